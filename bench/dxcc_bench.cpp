// The prefix file built from the country list of hamradio-files, as a
// program does at its first start in an empty data folder; and the DXCC
// look-up of a call over that file with the three prefix files open, as the
// log window does when the call field is left (time per look-up, over calls
// behind the list's prefixes and its whole calls). BENCH_DIVISOR keeps every
// n-th line of the list only, for a quick run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "benchfolder.h"
#include "benchsize.h"
#include "databaseerror.h"
#include "datafileopen.h"
#include "datatable.h"
#include "dxcc.h"
#include "lookupfiles.h"
#include "prefixfilebuilder.h"
#include "tablepool.h"

namespace {

// The list of hamradio-files cut by BENCH_DIVISOR, written into the folder.
std::string ListInFolder() {
  std::ifstream in(kDefaultCountryList, std::ios::binary);
  if (!in) std::abort();
  const std::string path = (std::filesystem::current_path() / "cty-bench.csv").string();
  std::ofstream out(path, std::ios::binary);
  int n = 0;
  for (std::string line; std::getline(in, line);)
    if (n++ % BenchDivisor() == 0) out << line << '\n';
  return path;
}

void OpenPrefixFiles() {
  if (!StartDatabase() || !OpenPrefixFile() || !OpenPrefixChoiceFile() || !OpenPrefixSpecialFile())
    std::abort();
}

void CloseEverything() {
  ClosePrefixFile();
  ClosePrefixSpecialFile();
  ClosePrefixChoiceFile();
  while (FirstTable()) {
    DataTable* t = FirstTable();
    DoneDataTable(t);
    delete t;
  }
  StopFileManager();
}

void BM_BuildPrefixFile(benchmark::State& state) {
  int records = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      BenchFolder folder;
      const std::string list = ListInFolder();
      OpenPrefixFiles();
      state.ResumeTiming();
      const PrefixFileBuild build = BuildPrefixFileFromList(list);
      state.PauseTiming();
      if (!build.Built) std::abort();
      records = build.Prefixes + build.WholeCalls;
      CloseEverything();
    }
    state.ResumeTiming();
  }
  state.counters["records"] = records;
}
BENCHMARK(BM_BuildPrefixFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LookUpCall(benchmark::State& state) {
  BenchFolder folder;
  const std::string list = ListInFolder();
  OpenPrefixFiles();
  std::vector<std::string> calls;
  {
    std::ifstream in(list, std::ios::binary);
    const CountryListEntries entries = ReadCountryList(in);
    for (const PrefixRecord& r : entries.Prefixes) calls.push_back(r.PrefixKey + "1ABC");
    for (const PrefixRecord& r : entries.WholeCalls) calls.push_back(r.PrefixKey);
  }
  if (!BuildPrefixFileFromList(list).Built || calls.empty()) std::abort();
  std::size_t next = 0;
  std::int64_t found = 0;
  for (auto _ : state) {
    std::uint8_t made = 0;
    found += FindDxccForCall(calls[next], 0, 0, made) == 0;
    next = (next + 1) % calls.size();
  }
  if (found != state.iterations()) state.SkipWithError("a call of the list was not found");
  state.counters["calls"] = static_cast<double>(calls.size());
  CloseEverything();
}
BENCHMARK(BM_LookUpCall)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
