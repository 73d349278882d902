// Record engine: key inserts, exact finds and index walks on one table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine.h"
#include "engineerror.h"

namespace {

// Each benchmark's own one-key fileblock, made in a fresh temporary folder; the destructor closes
// it and removes the folder with its files, so no run sees another's data.
struct Table {
  std::filesystem::path dir;
  Fileblock* fb = nullptr;
  explicit Table(int keyLength) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kivbenchXXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    dir = pattern;
    // The engine is started only once per process; every later Table reuses it.
    if (!EngineStarted()) StartEngine(160);
    KeyDefinition key[1] = {{static_cast<std::uint8_t>(keyLength), true}};
    std::string name = (dir / "B").string();
    EngineCreateFileblock(name, 216, 1, key);
    EngineOpenFileblock(fb, name, false, false, false, false);
  }
  ~Table() {
    EngineCloseFileblock(fb);
    std::filesystem::remove_all(dir);
  }
};

// The seed 5 gives every run the same key sequence. Keys are "DL" plus six digits drawn from 0 to
// 999,999, so among 10,000 of them some can repeat.
std::vector<std::string> Keys(int n) {
  std::mt19937 rng(5);
  std::vector<std::string> keys;
  char buf[16];
  for (int i = 0; i < n; ++i) {
    // "DL" plus six digits plus the terminator takes 9 bytes, well inside the 16.
    std::snprintf(buf, sizeof buf, "DL%06u", static_cast<unsigned>(rng() % 1000000));
    keys.emplace_back(buf);
  }
  return keys;
}

void BM_AddKeys(benchmark::State& state) {
  const auto keys = Keys(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A new Table each iteration, so the timing includes creating, filling, flushing and removing
    // the file.
    Table t(14);
    for (std::size_t i = 0; i < keys.size(); ++i) EngineAddKey(t.fb, 1, static_cast<std::int32_t>(i + 1), keys[i]);
    EngineFlushFileblock(t.fb);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddKeys)->Arg(1000)->Arg(10000);

// Keys are added once before timing; the finds then cycle through them in their insertion order.
void BM_FindKey(benchmark::State& state) {
  const auto keys = Keys(10000);
  Table t(14);
  for (std::size_t i = 0; i < keys.size(); ++i) EngineAddKey(t.fb, 1, static_cast<std::int32_t>(i + 1), keys[i]);
  std::size_t i = 0;
  for (auto _ : state) {
    std::int32_t ref = 0;
    benchmark::DoNotOptimize(EngineFindKey(t.fb, 1, ref, keys[i++ % keys.size()]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindKey);

void BM_WalkIndex(benchmark::State& state) {
  const auto keys = Keys(10000);
  Table t(14);
  for (std::size_t i = 0; i < keys.size(); ++i) EngineAddKey(t.fb, 1, static_cast<std::int32_t>(i + 1), keys[i]);
  for (auto _ : state) {
    // The reset puts the walk back at the start of the index, so each walk counts every key again.
    EngineResetKey(t.fb, 1);
    std::int32_t ref = 0;
    std::string key;
    std::int64_t n = 0;
    while (EngineNextKey(t.fb, 1, ref, key)) ++n;
    benchmark::DoNotOptimize(n);
  }
  // Each walk is counted as 10,000 items, one per added key.
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_WalkIndex);

}  // namespace

BENCHMARK_MAIN();
