// Opening and closing the standard log window over QSO files of 10 and
// 10,000 QSOs of a DOK contest on two bands. Opening builds the window and
// shows it (the log is renumbered when its multiplier texts ask for it, and
// rescored in full); closing recounts the stored totals, renumbers the log
// and closes its files. The log has been through one opening and closing
// before the timed runs, as a log is that the operator opens again; the
// run reports the median opening and closing.
//
// Runs on the offscreen platform in a temporary folder. BENCH_DIVISOR
// divides the number of QSOs, for a quick run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "benchfolder.h"
#include "benchlog.h"
#include "benchsize.h"
#include "contestlogstd.h"
#include "databaseerror.h"
#include "datafileopen.h"
#include "datatable.h"
#include "qtbenchmarks.h"
#include "scriptedui.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

void BM_LogWindowOpenClose(benchmark::State& state) {
  const int qsos = Scaled(static_cast<int>(state.range(0)));
  BenchFolder folder;
  ScriptedUi ui;
  StartBenchDatabase();
  ContestRuleSet rules = BenchRules();
  rules.MultiplierKindSet = {MkDok};
  const std::int32_t id = StoreBenchLog(qsos);
  // The first opening and closing number, score and total the log.
  std::make_unique<TContestLogStd>(id, rules).reset();

  std::vector<double> opens, closes;
  for (auto _ : state) {
    const auto start = Clock::now();
    auto window = std::make_unique<TContestLogStd>(id, rules);
    window->PrepareNextQso();
    window->show();
    QCoreApplication::processEvents();
    const auto opened = Clock::now();
    window->hide();
    window.reset();
    const auto closed = Clock::now();
    opens.push_back(Ms(start, opened));
    closes.push_back(Ms(opened, closed));
    state.SetIterationTime((Ms(start, closed)) / 1000.0);
  }
  state.counters["open_ms"] = Percentile(opens, 0.5);
  state.counters["close_ms"] = Percentile(closes, 0.5);
  state.counters["qsos"] = qsos;
  StopBenchDatabase();
}

}  // namespace

BENCHMARK(BM_LogWindowOpenClose)->ArgName("qsos")->Arg(10)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
