// Building the 27 keys of one saved QSO as the table asks for them: the add
// builds each key of the new record, the modify that follows (the QSO's
// points and numbers filled in) builds each key of the changed and of the
// stored record in turn. Every record is another QSO, as in a running log.
//
// BENCH_DIVISOR divides the number of QSOs, for a quick run.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchsize.h"
#include "contestqsorecord.h"
#include "datafilekeys.h"

namespace {

constexpr int kKeys = 27;

using Bytes = std::array<std::uint8_t, ContestQsoRecord::Size>;

// The record as added and as modified after it.
struct SavedQso {
  Bytes added{};
  Bytes modified{};
};

std::vector<SavedQso> MakeQsos(int count) {
  std::vector<SavedQso> qsos(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    ContestQsoRecord r;
    r.RecordId = i + 1;
    r.Call = "DL" + std::to_string(i % 10) + std::string(1, static_cast<char>('A' + i % 26)) + "BC";
    r.Locator = "JO62QM";
    r.QsoDate = 41350 + i / 1000;
    r.QsoTime = (i * 7) % 86400;
    r.Mode = "CW";
    r.Band = '4';
    r.Prefix = "DL";
    r.MatchedPrefix = "DL";
    r.SetReceivedExchange("599001V11");
    r.DokPart1 = "V11";
    r.StateOrPlz = "MV";
    r.WriteTo(qsos[static_cast<std::size_t>(i)].added.data());
    r.QsoNumber = i + 1;
    r.BandQsoNumber = i + 1;
    r.BandSerial = i + 1;
    r.ModeSerial = static_cast<std::uint16_t>(i + 1);
    r.Points = 2;
    r.WriteTo(qsos[static_cast<std::size_t>(i)].modified.data());
  }
  return qsos;
}

void BM_QsoKeysOfOneSave(benchmark::State& state) {
  const std::vector<SavedQso> qsos = MakeQsos(Scaled(10000));
  std::string key;
  for (auto _ : state) {
    for (const SavedQso& q : qsos) {
      for (int k = 1; k <= kKeys; ++k) {
        BuildContestQsoKey(q.added.data(), k, key);
        benchmark::DoNotOptimize(key);
      }
      for (int k = 1; k <= kKeys; ++k) {
        BuildContestQsoKey(q.modified.data(), k, key);
        benchmark::DoNotOptimize(key);
        BuildContestQsoKey(q.added.data(), k, key);
        benchmark::DoNotOptimize(key);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(qsos.size()));
  state.SetLabel("items = saved QSOs (81 key builds each)");
}
BENCHMARK(BM_QsoKeysOfOneSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
