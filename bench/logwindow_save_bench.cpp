// The log window's save latency over QSO files of 100, 1,000, 10,000 and
// 100,000 QSOs: the call is typed and its field left (the duplicate check,
// the prefix, the entry's multipliers), Enter stores and scores the QSO (its
// points, the multiplier lists and totals, the score panel), and the next
// entry is prepared. A save must not take longer in a longer log. Each save is timed alone;
// the run reports the median and the 95th percentile of the saves beside a
// plain flushed add of a QSO record to the same file, the median CPU time
// of a save (the kernel's time in its syncs included) and of the same save
// with flushing off, and the fsyncs each save makes (the flushes are the
// bulk of a save).
//
// Runs on the offscreen platform in a temporary folder. BENCH_DIVISOR
// divides the file sizes and the number of saves, for a quick run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFocusEvent>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "benchcontest.h"
#include "benchfolder.h"
#include "benchlog.h"
#include "benchsize.h"
#include "contestextrarecord.h"
#include "contestlogstd.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "databaseerror.h"
#include "datafileopen.h"
#include "datatable.h"
#include "enginefile.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "qtbenchmarks.h"
#include "qvedit.h"
#include "scriptedui.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

const int kSaves = Scaled(200);

std::int64_t syncs = 0;
void CountSyncs(const EngineFile&, std::int64_t position, std::size_t) {
  if (position < 0) ++syncs;
}

void BM_LogWindowSave(benchmark::State& state) {
  const int stored = Scaled(static_cast<int>(state.range(0)));
  std::vector<double> saves;
  std::vector<double> cpu;
  std::vector<double> unflushedCpu;
  std::vector<double> adds;
  std::int64_t savedSyncs = 0;
  for (auto _ : state) {
    BenchFolder folder;
    ScriptedUi ui;
    StartBenchDatabase();
    ContestRuleSet rules = BenchRules();
    rules.MultiplierKindSet = {MkDok};
    const std::int32_t id = StoreBenchLog(stored);
    {
      auto window = std::make_unique<TContestLogStd>(id, rules);
      window->PrepareNextQso();
      int next = stored;
      // One save as the operator makes it; its wall and CPU time.
      auto save = [&](std::vector<double>* wall, std::vector<double>& cpuTimes) {
        window->eCall->setText(QString::fromStdString(BenchCall(next++)));
        window->eRSTr2->setText("V01");
        window->timerzeitTimer();  // the clock's tick gives date and time
        const double cpuStart = ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        window->EntryToRecord();
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(window->eCall, &out);
        window->EnterPressed = 1;
        window->btnSpeichernClick();
        const auto end = std::chrono::steady_clock::now();
        cpuTimes.push_back(ThreadCpuMs() - cpuStart);
        if (wall) wall->push_back(std::chrono::duration<double, std::milli>(end - start).count());
        Check(window->eCall->text().isEmpty(), "saved");
      };
      for (int i = 0; i < kSaves; ++i) {
        syncs = 0;
        SetEngineFileObserver(CountSyncs);
        save(&saves, cpu);
        SetEngineFileObserver(nullptr);
        savedSyncs += syncs;
      }
      // The same saves without flushing: the CPU that a save spends beside
      // its syncs.
      for (DataTable* table : {QsoTable, CallbookTable})
        if (table) SetFlushAfterChange(table, false);
      for (int i = 0; i < kSaves; ++i) save(nullptr, unflushedCpu);
      for (DataTable* table : {QsoTable, CallbookTable}) {
        if (!table) continue;
        SetFlushAfterChange(table, true);
        FlushTable(table);
      }
      // A plain flushed add of the same record size to the same file.
      for (int i = 0; i < kSaves; ++i) {
        ContestQsoRecord q;
        q.Call = BenchCall(next++);
        q.Band = 'b';
        q.Mode = "CW";
        ClearRecordBuffer(QsoTable);
        q.WriteTo(QsoBuffer);
        const auto start = std::chrono::steady_clock::now();
        AddRecord(QsoTable);
        const auto end = std::chrono::steady_clock::now();
        adds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      }
    }
    StopBenchDatabase();
  }
  state.counters["save_median_ms"] = Percentile(saves, 0.5);
  state.counters["save_p95_ms"] = Percentile(saves, 0.95);
  state.counters["save_cpu_median_ms"] = Percentile(cpu, 0.5);
  state.counters["unflushed_save_cpu_median_ms"] = Percentile(unflushedCpu, 0.5);
  state.counters["flushed_add_median_ms"] = Percentile(adds, 0.5);
  state.counters["fsyncs_per_save"] = static_cast<double>(savedSyncs) / static_cast<double>(saves.size());
}

}  // namespace

BENCHMARK(BM_LogWindowSave)->ArgName("stored")->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
