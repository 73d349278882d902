// The WAG E-Log list, STF and ADIF files and the printed band list of a
// 10,000-QSO log (BENCH_DIVISOR divides the count), written into a sink
// that counts the bytes and keeps nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "benchsize.h"
#include "countingsink.h"
#include "opdate.h"
#include "wagchecklists.h"
#include "waglogexport.h"

namespace {

// Builds the facts in memory only; nothing touches a table. Bands cycle through five letters by i
// % 5, and i / 5 + 1 numbers each band's QSOs from 1. For example, i = 7 falls on band 'e' with
// number 2.
WagOutputFacts GeneratedLog(int count) {
  WagOutputFacts f;
  f.Contest.WagCategory = 'A';
  f.Contest.Category = 6;
  f.OwnCall = "OE1XYZ";
  const char bands[] = {'b', 'c', 'e', 'g', 'i'};
  for (int i = 0; i < count; ++i) {
    ContestQsoRecord q;
    q.RecordId = i + 1;
    q.QsoNumber = i + 1;
    q.BandSerial = q.BandQsoNumber = i / 5 + 1;
    q.Call = "DL" + std::to_string(i % 10) + "A" + std::string(1, static_cast<char>('A' + i % 26));
    q.QsoDate = DateFromDMY(19, 10, 2013);
    q.QsoTime = (i * 7) % 86400;
    q.Mode = i % 2 ? "CW" : "SSB";
    q.Band = bands[i % 5];
    q.SentExchange1 = "599" + std::to_string(i % 999 + 1);
    q.ReceivedExchange1 = "599B36";
    q.DistrictLetter = static_cast<char>('A' + i % 26);
    q.MultiText1 = std::string(1, q.DistrictLetter);
    q.Points = 3;
    q.NameQth = "Hans;Berlin";
    f.ByRecordId.push_back(q);
  }
  // The same QSO list serves as both orders.
  f.ByBandNumber = f.ByRecordId;
  return f;
}

void BM_WagLogExport(benchmark::State& state) {
  const WagOutputFacts facts = GeneratedLog(10000 / BenchDivisor());
  for (auto _ : state) {
    // A fresh sink each iteration, so the byte count covers one export only.
    CountingSink sink(false);
    // DenseRange(1, 3) passes 1, 2 and 3 as WagTarget's second value, one run each.
    OutputTarget t = WagTarget(sink, static_cast<int>(state.range(0)), 1, 1);
    WriteWagLogExport(facts, t);
    benchmark::DoNotOptimize(sink.bytes);
  }
}
BENCHMARK(BM_WagLogExport)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void BM_WagBandList(benchmark::State& state) {
  const WagOutputFacts facts = GeneratedLog(10000 / BenchDivisor());
  for (auto _ : state) {
    CountingSink sink(true);
    // The band list passes 0 for that value, together with the two further values 350 and 100.
    OutputTarget t = WagTarget(sink, 0, 350, 100);
    WriteWagBandList(facts, t);
    benchmark::DoNotOptimize(sink.bytes);
  }
}
BENCHMARK(BM_WagBandList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
