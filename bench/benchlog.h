// A stored contest log for the benchmarks that drive the log window: the
// bench contest with a QSO file of a given size, distinct calls, the
// thread's CPU time and the percentiles of a run's timings.
#pragma once

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchcontest.h"
#include "contestqsorecord.h"
#include "datafileopen.h"
#include "databaseerror.h"
#include "datatable.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "prefixfilebuilder.h"
#include "shellerror.h"
#include "tablepool.h"

// Distinct calls DL0XAAA, DL1XAAA, ... for i up to 175,760.
inline std::string BenchCall(int i) {
  return "DL" + std::to_string(i % 10) + "X" + std::string(1, 'A' + i / 10 % 26) + std::string(1, 'A' + i / 260 % 26) +
         std::string(1, 'A' + i / 6760 % 26);
}

// The CPU time of the calling thread in milliseconds, the kernel's part
// (such as that of the syncs) included.
inline double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The value at fraction p (0..1) of the sorted values.
inline double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[at];
}

// Starts the database for a bench run; a fatal error aborts the run.
inline void StartBenchDatabase() {
  SetShellExitHook([](int) { std::abort(); });
  Check(StartDatabase(), "database");
}

// Closes the contest files and stops the database again.
inline void StopBenchDatabase() {
  CloseContestExtraFile();
  CloseContestFile();
  StopFileManager();
  SetShellExitHook(nullptr);
}

// The prefix files open as the main window keeps them, the prefix file built
// from the country list as at a first start.
inline void OpenBenchPrefixFiles() {
  Check(OpenPrefixFile() && OpenPrefixChoiceFile() && OpenPrefixSpecialFile(), "prefix files");
  Check(BuildPrefixFileFromList(kDefaultCountryList).Built, "prefix file from the country list");
}

// A contest of two bands and two modes with a DOK received, its QSO file
// filled with `qsos` QSOs without flushing: up to 2,340 DOKs, each QSO with
// the points that the contest's rule gives it (so that the opening's rescore
// has nothing to rewrite). The contest files stay open; the QSO file is
// closed again.
inline std::int32_t StoreBenchLog(int qsos) {
  ContestRecord contest = BenchContest();
  contest.AutoDate = contest.AutoTime = 255;
  const std::int32_t id = StoreBenchContest(contest);

  Check(OpenContestLog(id), "QSO file");
  SetFlushAfterChange(QsoTable, false);
  for (int i = 0; i < qsos; ++i) {
    ContestQsoRecord q;
    q.Call = BenchCall(i);
    q.Band = i % 2 ? 'b' : 'c';
    q.Mode = "CW";
    q.QsoDate = DateFromDMY(5, 2, 2013);
    q.QsoTime = i % 86400;
    q.QsoNumber = i + 1;
    q.BandSerial = q.BandQsoNumber = i / 2 + 1;
    q.ModeSerial = static_cast<std::uint16_t>(i + 1);
    q.MultiText1.assign(1, 'x');
    q.MultiText2.assign(1, 'x');
    q.DokPart1 = std::string(1, static_cast<char>('A' + i / 100 % 26)) + std::to_string(10 + i % 90);
    q.Points = 1;
    ClearRecordBuffer(QsoTable);
    q.WriteTo(QsoBuffer);
    AddRecord(QsoTable);
  }
  Check(ShellStatus == 0, "fill");
  SetFlushAfterChange(QsoTable, true);
  CloseContestLog();
  return id;
}
