// Each export kind of a 10,000-QSO log (BENCH_DIVISOR divides the count),
// written into a sink that counts the bytes and keeps nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "benchsize.h"
#include "countingsink.h"
#include "logexport.h"
#include "opdate.h"

namespace {

// Builds the facts in memory, with no files. Calls repeat every 130 QSOs, bands cycle over five
// letters, modes alternate and times step by 7 s, wrapping at 86,400; for i = 3 that is DL3AD,
// band 'k', CW, 21 s.
LogExportFacts GeneratedLog(int count) {
  LogExportFacts f;
  f.Rules.ContestName = "Benchmark";
  f.Rules.ProgramTitle = "KIV MVP Version 2013-1.0";
  f.Rules.MultiplierKindSet = {MkDok};
  f.Rules.MultiplierNames[0] = "DOK";
  f.Contest.ContestCode = 'M';
  f.Contest.StationCall = "DL0XYZ";
  const char bands[] = {'b', 'c', 'e', 'k', 'n'};
  for (int i = 0; i < count; ++i) {
    ContestQsoRecord q;
    q.RecordId = i + 1;
    q.QsoNumber = i + 1;
    q.Call = "DL" + std::to_string(i % 10) + "A" + std::string(1, static_cast<char>('A' + i % 26));
    q.QsoDate = DateFromDMY(10, 6, 2023);
    q.QsoTime = (i * 7) % 86400;
    q.Mode = i % 2 ? "CW" : "SSB";
    q.Band = bands[i % 5];
    q.SetSentExchange("599" + std::to_string(i + 1));
    // The received serial cycles from 1 to 999.
    q.SetReceivedExchange("579" + std::to_string(i % 999 + 1) + "/B36");
    q.Locator = "JO62QM";
    q.Prefix = "DL";
    q.MultiText1 = "B36";
    q.DokPart1 = "B36";
    q.Points = static_cast<std::int16_t>(i % 10);
    q.NameQth = "Hans;Berlin";
    f.Qsos.push_back(q);
  }
  return f;
}

void BM_LogExport(benchmark::State& state) {
  // Plain division, not Scaled: a divisor above 10,000 gives an empty log.
  const LogExportFacts facts = GeneratedLog(10000 / BenchDivisor());
  for (auto _ : state) {
    CountingSink sink;
    OutputTarget t;
    t.Sink = &sink;
    t.Kind = static_cast<int>(state.range(0));
    WriteLogExport(facts, t);
    benchmark::DoNotOptimize(sink.bytes);
  }
}
// One benchmark per export kind, from ExportElogList to ExportEdi inclusive; the kind arrives as
// range(0).
BENCHMARK(BM_LogExport)->DenseRange(ExportElogList, ExportEdi)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
