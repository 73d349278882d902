// Renumbering a standard contest log of 10,000 QSOs logged out of time
// order: the copy into QZLKTEMP, the rebuild under the work name with one
// flush, and the replacement of the log's files. Each iteration renumbers
// the log that the previous one left, written anew ("rewrite"), or as the
// renumbering goes on its own ("in_order": the log is in order after the
// first renumbering, which is not timed, and is only read).
//
// BENCH_DIVISOR divides the number of QSOs, for a quick run.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "benchfolder.h"
#include "benchsize.h"
#include "contestqsorecord.h"
#include "databaseerror.h"
#include "datafileopen.h"
#include "datatable.h"
#include "programdirectory.h"
#include "renumberlog.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

void BM_RenumberLog(benchmark::State& state) {
  const int count = Scaled(static_cast<int>(state.range(0)));
  BenchFolder folder;
  SetShellExitHook([](int) { std::abort(); });
  if (!StartDatabase() || !OpenContestLog(1)) std::abort();
  SetFlushAfterChange(QsoTable, false);
  for (int i = 0; i < count; ++i) {
    ContestQsoRecord q;
    q.Call = "DL" + std::to_string(i % 10) + std::string(1, static_cast<char>('A' + i % 26)) + "BC";
    q.QsoDate = 41350 + i / 5000;
    q.QsoTime = (i * 7919) % 86400;
    q.Mode = i % 3 ? "CW" : "SSB";
    q.Band = static_cast<char>('a' + i % 5);
    q.WriteTo(QsoBuffer);
    AddRecord(QsoTable);
  }
  FlushTable(QsoTable);
  LogRenumbering how;
  how.ContestNumber = 1;
  how.AlwaysRewrite = state.range(1) == 0;
  if (!how.AlwaysRewrite && !RenumberLog(how)) state.SkipWithError("renumbering failed");
  for (auto _ : state)
    if (!RenumberLog(how)) state.SkipWithError("renumbering failed");
  state.counters["qsos"] = count;
  CloseContestLog();
  while (FirstTable()) {
    DataTable* t = FirstTable();
    DoneDataTable(t);
    delete t;
  }
  StopFileManager();
}

BENCHMARK(BM_RenumberLog)
    ->ArgNames({"qsos", "in_order"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
