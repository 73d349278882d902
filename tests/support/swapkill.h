// The kill test of a log's renumbering (standard and WAG log). Each round
// starts from the same log, not in time order (so the rebuilt data file and
// index differ from the old ones), kills the renumbering (a child process,
// SIGKILL), then crashes the next opening's recovery and the one after it
// at one of their file operations; then the log is opened and checked:
// every QSO of the log once, every index equal to one built afresh from the
// data file (each key's entries name the records they belong to), no file
// of the replacement left.
//
// Rounds: first each step of the replacement with each pair of recovery
// steps; then kills at random moments of the renumbering (inside the copy,
// the rebuild and the replacement) with random recovery steps, until
// `wantedKills` kills and crashes have been made.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "contestqsorecord.h"
#include "datafilekeys.h"
#include "datafileopen.h"
#include "datafiles.h"
#include "datatable.h"
#include "indexcheck.h"
#include "logfileswap.h"
#include "shellerror.h"
#include "tablepool.h"

struct SwapKillResult {
  int Kills = 0;
  int Rounds = 0;
  int Lost = 0;        // QSOs missing after a round
  int Duplicated = 0;  // QSOs found more than once
  int UnsoundIndexes = 0;
  std::vector<std::string> Faults;  // the first few, for the failure message
};

// Prints the tally of a kill run and expects every QSO found once through
// sound indexes after at least `wantedKills` kills.
inline void ExpectNothingLost(const SwapKillResult& r, int wantedKills) {
  std::printf("%d kills in %d rounds: %d lost, %d duplicated, %d unsound indexes\n", r.Kills, r.Rounds, r.Lost,
              r.Duplicated, r.UnsoundIndexes);
  EXPECT_GE(r.Kills, wantedKills);
  EXPECT_EQ(r.Lost + r.Duplicated + r.UnsoundIndexes, 0);
  EXPECT_EQ(r.Faults, std::vector<std::string>{});
}

// The kills wanted: KIV_SWAP_KILLS when set (a longer run), else `ciKills`.
inline int WantedSwapKills(int ciKills) {
  const char* wanted = std::getenv("KIV_SWAP_KILLS");
  const int n = wanted ? std::atoi(wanted) : 0;
  return n > 0 ? n : ciKills;
}

// The calls of the log's QSOs (band-change records left out), read through
// key 4.
inline std::multiset<std::string> LoggedCalls() {
  std::multiset<std::string> calls;
  ContestQsoRecord q;
  for (FirstRecord(QsoTable, 4); ShellStatus == 0; NextRecord(QsoTable, 4)) {
    q.ReadFrom(QsoBuffer);
    if (q.BandChangeMark == 0) calls.insert(q.Call);
  }
  return calls;
}

// `renumber` renumbers the open log of contest 1 once (round counts the
// renumberings of one child), running its argument after each file
// operation of the replacement. The log of contest 1 in ProgramDirectory is
// closed; the database is started.
inline SwapKillResult KillRenumberings(const std::function<bool(int round, const std::function<void(int)>&)>& renumber,
                                       int wantedKills) {
  namespace fs = std::filesystem;
  // The rounds run in a folder in memory when there is one: a kill leaves
  // the same files there as on a disk, and the syncs cost nothing.
  const std::string home = ProgramDirectory;
  const fs::path homePath = fs::current_path();
  std::string memory = "/dev/shm/kivswapkillXXXXXX";
  std::error_code shm;
  if (fs::is_directory("/dev/shm", shm) && ::mkdtemp(memory.data())) {
    for (const char* ext : {".DAT", ".IX"})
      fs::copy_file(home + "QZLK0001" + ext, memory + "/QZLK0001" + ext, shm);
    ProgramDirectory = memory + "/";
    fs::current_path(memory);
  } else {
    memory.clear();
  }
  const std::string live = ProgramDirectory + "QZLK0001", work = ProgramDirectory + "QZLW0001";
  std::vector<KeyDefinition> keys;
  for (const DataFileKeyDefinition& k : ContestLogDefinition.Keys) keys.push_back({k.Length, k.AllowDuplicates});
  const BuildKeyCallback buildKey = [](const std::uint8_t* r, std::int32_t, int k, std::string& key) {
    BuildContestQsoKey(r, k, key);
    return true;
  };
  SwapKillResult result;
  if (!OpenContestLog(1)) {
    result.Faults.push_back("log does not open");
    return result;  // (the folder in memory stays; the test has failed)
  }
  const std::multiset<std::string> calls = LoggedCalls();
  CloseContestLog();
  CloseAllTables();
  fs::copy_file(live + ".DAT", live + ".KEEPDAT");
  fs::copy_file(live + ".IX", live + ".KEEPIX");

  // The renumbering runs in a child killed with SIGKILL: after step
  // `swapStep` of the replacement, or at a moment `delayMicros` after its
  // start. True when it was killed.
  const auto killRenumbering = [&](int swapStep, int delayMicros) {
    std::error_code ec;
    for (const char* ext : {".OLD", ".OIX"}) fs::remove(live + ext, ec);
    for (const char* ext : {".DAT", ".IX"}) fs::remove(work + ext, ec);
    fs::copy_file(live + ".KEEPDAT", live + ".DAT", fs::copy_options::overwrite_existing);
    fs::copy_file(live + ".KEEPIX", live + ".IX", fs::copy_options::overwrite_existing);
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
      SetShellExitHook([](int) { _exit(2); });
      if (!OpenContestLog(1)) _exit(3);
      const std::function<void(int)> afterStep = [swapStep](int n) {
        if (n == swapStep) ::raise(SIGKILL);
      };
      for (int n = 0;; ++n)
        if (!renumber(n, swapStep > 0 ? afterStep : std::function<void(int)>())) _exit(4);
    }
    if (swapStep <= 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
      ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  };
  // The next opening's recovery crashes after its file operation `step`
  // (the state it leaves lies on the disk only, so a crash injected there
  // leaves what a kill would). True when it got that far.
  const auto crashRecovery = [&](int step) {
    struct Crash {};
    try {
      RecoverLogFiles(live, work, [step](int n) {
        if (n == step) throw Crash{};
      });
    } catch (const Crash&) {
      return true;
    }
    return false;
  };
  const std::vector<std::string> names = {live + ".DAT", live + ".IX", live + ".OLD",
                                          live + ".OIX", work + ".DAT", work + ".IX"};
  using Snapshot = std::vector<std::pair<std::string, std::string>>;
  const auto snapshot = [&] {
    Snapshot files;
    for (const std::string& name : names) {
      std::ifstream in(name, std::ios::binary);
      if (in) files.push_back({name, std::string(std::istreambuf_iterator<char>(in), {})});
    }
    return files;
  };
  const auto restore = [&](const Snapshot& files) {
    std::error_code ec;
    for (const std::string& name : names) fs::remove(name, ec);
    for (const auto& [name, bytes] : files) std::ofstream(name, std::ios::binary) << bytes;
  };
  const auto fault = [&](const std::string& text) {
    if (result.Faults.size() < 5) result.Faults.push_back("round " + std::to_string(result.Rounds) + ": " + text);
  };
  // The opening after the kills, and the checks.
  const auto check = [&] {
    ++result.Rounds;
    if (!OpenContestLog(1)) {
      fault("log does not open");
      result.Lost += static_cast<int>(calls.size());
      return;
    }
    const std::multiset<std::string> found = LoggedCalls();
    CloseContestLog();
    CloseAllTables();
    for (const std::string& call : calls) {
      const auto n = found.count(call);
      if (n == 0) ++result.Lost;
      if (n > calls.count(call)) ++result.Duplicated;
    }
    if (found != calls) fault(std::to_string(found.size()) + " of " + std::to_string(calls.size()) + " QSOs");
    const std::string diff = CompareWithReindexedCopy(live, keys, buildKey);
    if (!diff.empty()) {
      ++result.UnsoundIndexes;
      fault(diff);
    }
    for (const std::string& left : {live + ".OLD", live + ".OIX", work + ".DAT", work + ".IX"})
      if (fs::exists(left)) fault(left + " left");
  };

  // Every step of the replacement, then each pair of recovery steps on the
  // files that kill left.
  constexpr int kReplaceSteps = 6, kRecoverySteps = 4;
  for (int swapStep = 1; swapStep <= kReplaceSteps; ++swapStep) {
    if (killRenumbering(swapStep, 0)) ++result.Kills;
    const Snapshot left = snapshot();
    for (int first = 0; first <= kRecoverySteps; ++first)
      for (int second = 0; second <= (first > 0 ? kRecoverySteps : 0); ++second) {
        restore(left);
        for (int step : {first, second})
          if (step > 0 && crashRecovery(step)) ++result.Kills;
        check();
      }
  }
  // Random moments of the renumbering (inside the copy, the rebuild and the
  // replacement), random recovery steps.
  std::mt19937 random(41);
  while (result.Kills < wantedKills) {
    const int swapStep = static_cast<int>(random() % 3) == 0 ? 1 + static_cast<int>(random() % kReplaceSteps) : 0;
    if (killRenumbering(swapStep, static_cast<int>(1000 + random() % 60000))) ++result.Kills;
    for (int n = 0; n < 2; ++n) {
      const int step = static_cast<int>(random() % (kRecoverySteps + 1));
      if (step > 0 && crashRecovery(step)) ++result.Kills;
    }
    check();
  }
  std::error_code ec;
  fs::remove(live + ".KEEPDAT", ec);
  fs::remove(live + ".KEEPIX", ec);
  if (!memory.empty()) {
    ProgramDirectory = home;
    fs::current_path(homePath);
    fs::remove_all(memory, ec);
  }
  return result;
}
