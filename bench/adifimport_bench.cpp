// The ADIF import of 10,000 QSOs into an empty contest log: reading the
// file (also one with 10,000 to 100,000 distinct tag names), and storing its records through the log window's entry, checks
// and saving (one flush at the end), with the prefix files open as the main
// window keeps them and the prefix file built from the country list.
// Reports the time per record and the fsyncs of the whole import.
//
// Runs on the offscreen platform in a temporary folder. BENCH_DIVISOR
// divides the number of records, for a quick run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "adifimport.h"
#include "adifreader.h"
#include "benchcontest.h"
#include "benchfolder.h"
#include "benchlog.h"
#include "benchsize.h"
#include "contestextrarecord.h"
#include "contestlogstd.h"
#include "contestrecord.h"
#include "databaseerror.h"
#include "datafileopen.h"
#include "datatable.h"
#include "enginefile.h"
#include "qtbenchmarks.h"
#include "scriptedui.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

int Records() { return Scaled(10000); }

std::string Field(const std::string& name, const std::string& value) {
  return "<" + name + ":" + std::to_string(value.size()) + ">" + value + " ";
}

// Distinct calls, alternately on 80 and 40 m in CW, a minute apart.
std::string AdifLog(int records) {
  std::string adif = "Generated <ADIF_VER:5>3.1.0 <EOH>\r\n";
  for (int i = 0; i < records; ++i) {
    const std::string call = "DL" + std::to_string(i % 10) + static_cast<char>('A' + i / 10 % 26) +
                             static_cast<char>('A' + i / 260 % 26) + static_cast<char>('A' + i / 6760 % 26);
    char time[5];
    std::snprintf(time, sizeof time, "%02d%02d", i / 60 % 24, i % 60);
    adif += Field("CALL", call) + Field("QSO_DATE", "20130205") + Field("TIME_ON", time) +
            Field("FREQ", i % 2 ? "3.530" : "7.020") + Field("MODE", "CW") + Field("RST_SENT", "599") +
            Field("RST_RCVD", "579") + Field("STATE", "V01") + "<EOR>\r\n";
  }
  return adif;
}

std::int64_t syncs = 0;
void CountSyncs(const EngineFile&, std::int64_t position, std::size_t) {
  if (position < 0) ++syncs;
}

void BM_ReadAdif(benchmark::State& state) {
  const std::string adif = AdifLog(Records());
  for (auto _ : state) benchmark::DoNotOptimize(ReadAdif(adif));
  state.counters["records"] = Records();
}

// A file whose records carry many distinct tag names (one of its own per
// record besides CALL): reading it and listing its tags for the mapping
// should grow linearly with their number.
void BM_ReadAdifManyTags(benchmark::State& state) {
  const int tags = Scaled(static_cast<int>(state.range(0)));
  std::string adif = "<ADIF_VER:5>3.1.0 <EOH>\r\n";
  for (int i = 0; i < tags; ++i)
    adif += Field("CALL", "DL1AB") + Field("APP_X_" + std::to_string(i), "1") + "<EOR>\r\n";
  for (auto _ : state) {
    const AdifFile file = ReadAdif(adif);
    AdifFieldMap map({"DOK", "", ""});
    map.SetFileTags(file.Tags);
    benchmark::DoNotOptimize(map.FileTags().size());
  }
  state.counters["tags"] = tags;
  state.SetComplexityN(tags);
}

void BM_AdifImport(benchmark::State& state) {
  const AdifFile file = ReadAdif(AdifLog(Records()));
  std::int64_t importSyncs = 0;
  double importMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      BenchFolder folder;
      ScriptedUi ui;
      StartBenchDatabase();
      OpenBenchPrefixFiles();
      ContestRuleSet rules = BenchRules();
      rules.ExchangeCaptions = {"DOK", "", ""};
      const std::int32_t id = StoreBenchContest(BenchContest());
      {
        auto window = std::make_unique<TContestLogStd>(id, rules);
        window->PrepareNextQso();
        AdifFieldMap map(rules.ExchangeCaptions);
        map.SetFileTags(file.Tags);
        for (const char* tag : {"CALL", "QSO_DATE", "TIME_ON", "FREQ", "MODE", "RST_SENT", "RST_RCVD"})
          map.Map(tag, tag);
        map.Map("DOK", "STATE");
        syncs = 0;
        SetEngineFileObserver(CountSyncs);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        window->ImportAdifRecords(file.Records, map, false);
        importMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        SetEngineFileObserver(nullptr);
        importSyncs += syncs;
        Check(UsedRecords(QsoTable) == static_cast<std::int32_t>(file.Records.size()), "all imported");
      }
      ClosePrefixChoiceFile();
      ClosePrefixSpecialFile();
      ClosePrefixFile();
      StopBenchDatabase();
    }
    state.ResumeTiming();
  }
  state.counters["records"] = static_cast<double>(file.Records.size());
  state.counters["per_record_ms"] =
      importMs / static_cast<double>(file.Records.size()) / static_cast<double>(state.iterations());
  state.counters["fsyncs"] = static_cast<double>(importSyncs) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_ReadAdif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAdifManyTags)->Arg(10000)->Arg(40000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdifImport)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
