// Typing into the log window over a QSO file of 10,000 QSOs, key by key as
// the operator does: each QSO's call is typed into the call field, Enter
// leaves it (the duplicate check, the prefix look-up, the entry's
// multipliers), the DOK is typed into the exchange field, Enter leads on to
// the time that the clock filled, and Enter there stores the QSO. Every key
// is timed with the events it leaves behind (the repaint of what it
// changed). The run reports the median and 95th percentile of a key in the
// call and exchange fields, the slowest key, the median leaving of the call
// and of the DOK field and the median save, with the CPU time of a save.
//
// The prefix file is built from the country list as at a first start, so
// that every call resolves. Runs on the offscreen platform in a temporary
// folder. BENCH_DIVISOR divides the file size and the number of QSOs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "benchcontest.h"
#include "benchfolder.h"
#include "benchlog.h"
#include "benchsize.h"
#include "contestlogstd.h"
#include "databaseerror.h"
#include "datafileopen.h"
#include "datatable.h"
#include "qtbenchmarks.h"
#include "qvedit.h"
#include "scriptedui.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

// The time of one step with the events it posted, in milliseconds.
template <typename Step>
[[gnu::noinline]] double Timed(Step step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  QApplication::processEvents();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_LogWindowKeys(benchmark::State& state) {
  const int stored = Scaled(static_cast<int>(state.range(0)));
  const int qsos = Scaled(200);
  std::vector<double> keys;
  std::vector<double> leaves;
  std::vector<double> dokLeaves;
  std::vector<double> saves;
  std::vector<double> saveCpu;
  for (auto _ : state) {
    BenchFolder folder;
    ScriptedUi ui;
    StartBenchDatabase();
    OpenBenchPrefixFiles();
    ContestRuleSet rules = BenchRules();
    rules.MultiplierKindSet = {MkDok};
    const std::int32_t id = StoreBenchLog(stored);
    {
      auto window = std::make_unique<TContestLogStd>(id, rules);
      window->PrepareNextQso();
      window->show();
      QApplication::setActiveWindow(window.get());
      QApplication::processEvents();
      // The clock ticks when the bench says, outside the timings.
      window->timerzeit->stop();
      for (int i = 0; i < qsos; ++i) {
        window->timerzeitTimer();
        QApplication::processEvents();
        Check(QApplication::focusWidget() == window->eCall, "the call field has the focus");
        for (const char c : BenchCall(stored + i)) keys.push_back(Timed([&] { QTest::keyClick(window->eCall, c); }));
        leaves.push_back(Timed([&] { QTest::keyClick(window->eCall, Qt::Key_Return); }));
        Check(QApplication::focusWidget() == window->eRSTr2, "Enter leads to the DOK");
        const std::string dok = std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(10 + i % 90);
        for (const char c : dok) keys.push_back(Timed([&] { QTest::keyClick(window->eRSTr2, c); }));
        dokLeaves.push_back(Timed([&] { QTest::keyClick(window->eRSTr2, Qt::Key_Return); }));
        Check(QApplication::focusWidget() == window->ezeit, "Enter leads to the time");
        const std::int32_t before = UsedRecords(QsoTable);
        const double cpuStart = ThreadCpuMs();
        saves.push_back(Timed([&] { QTest::keyClick(window->ezeit, Qt::Key_Return); }));
        saveCpu.push_back(ThreadCpuMs() - cpuStart);
        Check(UsedRecords(QsoTable) == before + 1, "saved");
      }
    }
    ClosePrefixChoiceFile();
    ClosePrefixSpecialFile();
    ClosePrefixFile();
    StopBenchDatabase();
  }
  state.counters["key_p50_ms"] = Percentile(keys, 0.5);
  state.counters["key_p95_ms"] = Percentile(keys, 0.95);
  state.counters["key_max_ms"] = Percentile(keys, 1.0);
  state.counters["leave_call_median_ms"] = Percentile(leaves, 0.5);
  state.counters["leave_dok_median_ms"] = Percentile(dokLeaves, 0.5);
  state.counters["save_median_ms"] = Percentile(saves, 0.5);
  state.counters["save_cpu_median_ms"] = Percentile(saveCpu, 0.5);
}

}  // namespace

BENCHMARK(BM_LogWindowKeys)->ArgName("stored")->Arg(10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
