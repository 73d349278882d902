// The log's full rescore: every QSO's points recomputed through its
// contest's rule and written back, and the multiplier lists and totals
// rebuilt, over a 10,000-QSO log of a DOK contest; and the save's share of
// the scoring (one QSO joining the tally) at 1,000, 10,000 and 100,000
// QSOs. BENCH_DIVISOR divides the QSO counts, for a quick run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "benchfolder.h"
#include "benchsize.h"
#include "databaseerror.h"
#include "datafileopen.h"
#include "datatable.h"
#include "logscoring.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

ScoringSetup DokContest() {
  ScoringSetup s;
  s.Context.ContestCode = 'V';
  s.Context.Rules.MultiplierKindSet = {MkDok, MkPrefix, MkDlCounts};
  s.Context.Rules.MultiplierNames = {"DOK", "Prefix", ""};
  s.Context.Rules.BandLetters[0] = 'b';
  s.Context.Rules.BandLetters[1] = 'c';
  s.Category = 1;
  return s;
}

ContestQsoRecord QsoNumber(int i) {
  ContestQsoRecord q;
  q.Call = "DL" + std::to_string(i % 10) + "A" + std::to_string(i);
  q.Band = i % 2 ? 'b' : 'c';
  q.Mode = "CW";
  q.DokPart1.assign(1, static_cast<char>('A' + i % 26));
  q.DokPart1 += std::to_string(10 + i % 90);
  q.Prefix = i % 3 ? "DL" : "F";
  q.QsoDate = 1000;
  q.QsoTime = i;
  return q;
}

void BM_FullRescore(benchmark::State& state) {
  BenchFolder folder;
  if (!StartDatabase() || !OpenContestLog(1)) std::abort();
  SetFlushAfterChange(QsoTable, false);
  const int count = 10000 / BenchDivisor();
  for (int i = 1; i <= count; ++i) {
    std::memset(QsoBuffer, 0, ContestQsoRecord::Size);
    QsoNumber(i).WriteTo(QsoBuffer);
    AddRecord(QsoTable);
  }
  LogScoring scoring(DokContest());
  for (auto _ : state) {
    scoring.RescoreLog(true);
    ContestRecord contest;
    ContestExtraRecord extra;
    scoring.RecountContestTotals(contest, extra);
    benchmark::DoNotOptimize(contest.BandMultipliers[0]);
  }
  state.counters["qsos"] = count;
  CloseContestLog();
  while (FirstTable()) {
    DataTable* t = FirstTable();
    DoneDataTable(t);
    delete t;
  }
  StopFileManager();
}
BENCHMARK(BM_FullRescore)->Unit(benchmark::kMillisecond);

// One saved QSO joining the window's lists and totals of a log of the given
// size; flat in the size of the log.
void BM_SaveJoinsTally(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0)) / BenchDivisor();
  const ScoringSetup setup = DokContest();
  MultiplierTally tally(setup.Context);
  for (int i = 1; i <= count; ++i) tally.Add(QsoNumber(i));
  int next = count + 1;
  for (auto _ : state) {
    tally.Add(QsoNumber(next++));
    benchmark::DoNotOptimize(tally.CurrentMultipliers('b'));
    benchmark::DoNotOptimize(tally.BandMultipliers());
  }
}
BENCHMARK(BM_SaveJoinsTally)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
