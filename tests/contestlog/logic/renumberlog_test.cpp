#include "renumberlog.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "contestqsorecord.h"
#include "databasedir.h"
#include "qsologfixture.h"
#include "datafilekeys.h"
#include "datafileopen.h"
#include "datafiles.h"
#include "datatable.h"
#include "entrymultipliers.h"
#include "indexcheck.h"
#include "keystr.h"
#include "logrebuild.h"
#include "swapkill.h"
#include "tablepool.h"

namespace {

constexpr std::int32_t kTen = 10 * 3600;

struct Qso {
  const char* call;
  std::int32_t time;
  char band = 'b';
  const char* mode = "CW";
  char marker = 0;
};

struct Row {
  std::string call;
  std::int32_t id, number, bandNumber, bandSerial;
  std::uint16_t modeSerial;
  bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << r.call << " id " << r.id << " nr " << r.number << " band " << r.bandNumber << "/"
            << r.bandSerial << " mode " << r.modeSerial;
}

class RenumberLogTest : public QsoLogTest {
 protected:
  // Logs the QSOs in the given order with the numbers of their entry order.
  void Log(const std::vector<Qso>& qsos) {
    std::int32_t n = 0;
    for (const Qso& s : qsos) {
      ContestQsoRecord q;
      q.Call = s.call;
      q.QsoDate = 1000;
      q.QsoTime = s.time;
      q.Band = s.band;
      q.Mode = s.mode;
      q.BandChangeMark = s.marker;
      q.QsoNumber = q.BandQsoNumber = q.BandSerial = ++n;
      q.ModeSerial = static_cast<std::uint16_t>(100 + n);
      q.WriteTo(QsoBuffer);
      AddRecord(QsoTable);
      ASSERT_EQ(ShellStatus, 0);
    }
  }
  // The log in record-id order.
  static std::vector<Row> Rows() {
    std::vector<Row> rows;
    ContestQsoRecord q;
    for (FirstRecord(QsoTable, 4); ShellStatus == 0; NextRecord(QsoTable, 4)) {
      q.ReadFrom(QsoBuffer);
      rows.push_back({q.Call, q.RecordId, q.QsoNumber, q.BandQsoNumber, q.BandSerial, q.ModeSerial});
    }
    return rows;
  }
  static LogRenumbering How(std::array<std::uint8_t, 3> sent = {}) {
    LogRenumbering how;
    how.ContestNumber = 1;
    how.SentKinds = sent;
    return how;
  }
};

TEST_F(RenumberLogTest, QsoNumbersFollowTimeUnlessTheNumberWasSent) {
  struct Case {
    std::array<std::uint8_t, 3> sent;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {{}, {{"DL3CC", 1, 1, 1, 1, 1}, {"DL1AA", 2, 2, 2, 2, 2}, {"DL2BB", 3, 3, 3, 3, 3}}},
      // The station sent the running number: ids and numbers stay, the
      // per-band and per-mode numbers follow the ids.
      {{0, 7, 0}, {{"DL1AA", 1, 1, 1, 1, 1}, {"DL3CC", 2, 2, 2, 2, 2}, {"DL2BB", 3, 3, 3, 3, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent[1]);
    DeleteTableFiles(QsoTable);
    // A blank marker byte is an ordinary QSO: it is copied like the others.
    Log({{"DL1AA", kTen + 300}, {"DL3CC", kTen}, {"DL2BB", kTen + 600, 'b', "CW", ' '}});
    ASSERT_TRUE(RenumberLog(How(c.sent)));
    std::vector<Row> rows = Rows();
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.number < b.number; });
    EXPECT_EQ(rows, c.rows);
  }
}

TEST_F(RenumberLogTest, BandAndModeNumbersRestartAndSentSerialsStay) {
  struct Case {
    std::array<std::uint8_t, 3> sent;
    std::vector<Row> rows;
  };
  // Entered order: band serials 1..5 and mode serials 101..105.
  const Case cases[] = {
      {{},
       {{"DL1AA", 1, 1, 1, 1, 1}, {"DL2BB", 2, 2, 1, 1, 2}, {"DL3CC", 3, 3, 2, 2, 1},
        {"DL4DD", 4, 4, 3, 3, 3}}},
      {{13, 0, 0},
       {{"DL1AA", 1, 1, 1, 4, 1}, {"DL2BB", 2, 2, 1, 1, 2}, {"DL3CC", 3, 3, 2, 2, 1},
        {"DL4DD", 4, 4, 3, 3, 3}}},
      {{0, 0, 11},
       {{"DL1AA", 1, 1, 1, 1, 104}, {"DL2BB", 2, 2, 1, 1, 101}, {"DL3CC", 3, 3, 2, 2, 102},
        {"DL4DD", 4, 4, 3, 3, 103}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent[0] + c.sent[2]);
    DeleteTableFiles(QsoTable);
    Log({{"DL2BB", kTen, 'b', "CW"},
         {"DL3CC", kTen + 60, 'b', "SSB"},
         {"DL4DD", kTen + 120, 'b', "CW"},
         {"DL1AA", kTen - 60, 'c', "CW"},
         {"MARK", kTen + 30, 'c', "CW", 'c'}});
    ASSERT_TRUE(RenumberLog(How(c.sent)));
    EXPECT_EQ(Rows(), c.rows);
  }
}

TEST_F(RenumberLogTest, EmptyLogStaysOrIsRemovedWhenTheNumberIsSent) {
  EnsureTableOpen(QsoTable);
  ASSERT_TRUE(RenumberLog(How()));
  EXPECT_EQ(UsedRecords(QsoTable), 0);
  CloseTable(QsoTable);
  EXPECT_TRUE(Exists("QZLK0001.DAT"));
  ASSERT_TRUE(RenumberLog(How({7, 0, 0})));
  EXPECT_FALSE(Exists("QZLK0001.DAT"));
}

TEST_F(RenumberLogTest, MultiplierStepSeesTheQsosAddedBefore) {
  Log({{"DL1AA", kTen + 300}, {"DL2BB", kTen}, {"DL3CC", kTen + 600}});
  std::vector<std::int32_t> before;
  LogRenumbering how = How();
  how.DetermineMultiplier = [&](ContestQsoRecord&, RebuiltLog& rebuilt) {
    std::int32_t seen = 0;
    rebuilt.Walk(4, "", [&seen](const ContestQsoRecord&) { return ++seen, true; });
    before.push_back(seen);
  };
  ASSERT_TRUE(RenumberLog(how));
  // The check over the live log stops at its first QSO out of place; the
  // rebuild then sees 0, 1, 2 QSOs.
  EXPECT_EQ(before, (std::vector<std::int32_t>{0, 0, 1, 2}));
}

std::string FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The log's data and index file, byte by byte.
struct LogFiles {
  std::string Data, Index;
  bool operator==(const LogFiles&) const = default;
};
LogFiles ReadLogFiles() { return {FileBytes("QZLK0001.DAT"), FileBytes("QZLK0001.IX")}; }
void WriteLogFiles(const LogFiles& files) {
  std::ofstream("QZLK0001.DAT", std::ios::binary | std::ios::trunc) << files.Data;
  std::ofstream("QZLK0001.IX", std::ios::binary | std::ios::trunc) << files.Index;
}

// The multiplier step of the log window: a DOK counts on the first QSO of
// its band in time that carries it, searched among the QSOs rebuilt so far.
void DetermineDok(ContestQsoRecord& qso, RebuiltLog& rebuilt) {
  ScoringContext context;
  context.ContestCode = 'V';
  context.Rules.MultiplierKindSet = {MkDok};
  context.Rules.MultiplierNames = {"DOK", "", ""};
  context.Rules.BandLetters[0] = 'b';
  context.Rules.BandLetters[1] = 'c';
  RebuiltLogSearch search;
  search.Use(rebuilt);
  MultiplierTally tally(context);
  EntryMultipliers entry(context, tally, &search);
  const std::int32_t id = qso.RecordId;
  qso.RecordId = 0;
  entry.DetermineMultiplier(qso, qso.Band);
  qso.RecordId = id;
}

// A log that the renumbering numbered before, then changed: the renumbering
// leaves byte for byte the files that writing the log anew leaves, and
// writes nothing while the log is in order.
TEST_F(RenumberLogTest, LogInOrderIsLeftAsTheRewriteWouldLeaveIt) {
  // Appends a QSO numbered as the log window stores it.
  const auto append = [](const char* call, std::int32_t time, char band, const char* dok) {
    std::array<std::int32_t, 3> counts{};  // QSOs, on the band, in CW
    ContestQsoRecord q;
    for (FirstRecord(QsoTable, 4); ShellStatus == 0; NextRecord(QsoTable, 4)) {
      q.ReadFrom(QsoBuffer);
      ++counts[0];
      counts[1] += q.Band == band ? 1 : 0;
      counts[2] += q.Mode == "CW" ? 1 : 0;
    }
    q = ContestQsoRecord();
    q.Call = call;
    q.QsoDate = 1000;
    q.QsoTime = time;
    q.Band = band;
    q.Mode = "CW";
    q.DokPart1 = dok;
    q.QsoNumber = counts[0] + 1;
    q.BandQsoNumber = q.BandSerial = counts[1] + 1;
    q.ModeSerial = static_cast<std::uint16_t>(counts[2] + 1);
    q.MultiText1 = dok;  // the DOK is new: no earlier QSO of the band has it
    q.WriteTo(QsoBuffer);
    AddRecord(QsoTable);
  };
  const auto deleteLast = [] {
    LastRecord(QsoTable, 4);
    DeleteRecord(QsoTable, 0);
  };
  const auto modify = [](const std::function<void(ContestQsoRecord&)>& change) {
    return [change] {
      FindRecord(QsoTable, 4, LongToKeyStr(2));
      ContestQsoRecord q;
      q.ReadFrom(QsoBuffer);
      change(q);
      q.WriteTo(QsoBuffer);
      ModifyRecord(QsoTable);
    };
  };
  struct Case {
    const char* what;
    std::array<std::uint8_t, 3> sent;
    std::function<void()> change;
    bool written;
  };
  const Case cases[] = {
      {"as numbered", {}, [] {}, false},
      {"as numbered, running number sent", {7, 0, 0}, [] {}, false},
      {"a QSO stored after the last", {}, [&] { append("DL7GG", kTen + 900, 'c', "D07"); }, false},
      {"a QSO stored before the last", {}, [&] { append("DL7GG", kTen - 900, 'c', "D07"); }, true},
      {"a DOK stored as new that was worked", {}, [&] { append("DL7GG", kTen + 900, 'b', "A01"); }, true},
      {"the last QSO deleted", {}, deleteLast, true},
      {"a band number wrong", {}, modify([](ContestQsoRecord& q) { q.BandQsoNumber = 9; }), true},
      {"a DOK column emptied", {}, modify([](ContestQsoRecord& q) { q.MultiText1.clear(); }), true},
      {"a band-change record", {}, modify([](ContestQsoRecord& q) { q.BandChangeMark = 'c'; }), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteTableFiles(QsoTable);
    // Entered against time; two QSOs share DOK A01 on 80 m.
    const std::vector<std::pair<Qso, const char*>> entered = {{{"DL1AA", kTen + 300}, "A01"},
                                                              {{"DL2BB", kTen + 120, 'c'}, "B02"},
                                                              {{"DL3CC", kTen}, "A01"},
                                                              {{"DL4DD", kTen + 600}, "C03"}};
    for (const auto& [qso, dok] : entered) {
      ContestQsoRecord q;
      q.Call = qso.call;
      q.QsoDate = 1000;
      q.QsoTime = qso.time;
      q.Band = qso.band;
      q.Mode = qso.mode;
      q.DokPart1 = dok;
      q.WriteTo(QsoBuffer);
      AddRecord(QsoTable);
    }
    LogRenumbering how = How(c.sent);
    how.DetermineMultiplier = DetermineDok;
    ASSERT_TRUE(RenumberLog(how));
    c.change();
    ASSERT_EQ(ShellStatus, 0);
    CloseContestLog();
    const LogFiles before = ReadLogFiles();

    ASSERT_TRUE(OpenContestLog(1));
    int steps = 0;
    how.AfterSwapStep = [&steps](int) { ++steps; };
    ASSERT_TRUE(RenumberLog(how));
    CloseContestLog();
    const LogFiles renumbered = ReadLogFiles();
    EXPECT_EQ(steps > 0, c.written);
    if (!c.written) {
      EXPECT_TRUE(renumbered == before) << "the files are as they were";
    }

    WriteLogFiles(before);
    ASSERT_TRUE(OpenContestLog(1));
    how.AlwaysRewrite = true;
    ASSERT_TRUE(RenumberLog(how));
    CloseContestLog();
    EXPECT_TRUE(renumbered == ReadLogFiles()) << "the files are the rewritten ones";
    ASSERT_TRUE(OpenContestLog(1));
  }
}

// A renumbering killed at any moment leaves, at the next opening, the whole
// log: every QSO once, the indexes equal to a fresh build, no files left over
// from the replacement.
TEST_F(RenumberLogTest, KilledRenumberingLeavesACompleteLog) {
  constexpr int kQsos = 60;
  std::vector<Qso> qsos;
  std::vector<std::string> calls;
  for (int i = 0; i < kQsos; ++i) calls.push_back("DL" + std::to_string(i) + "XY");
  for (int i = 0; i < kQsos; ++i)
    qsos.push_back({calls[i].c_str(), kTen + ((i * 37) % kQsos) * 60, static_cast<char>('b' + i % 3),
                    i % 2 ? "CW" : "SSB"});
  Log(qsos);
  const std::set<std::string> expected(calls.begin(), calls.end());
  CloseContestLog();
  CloseAllTables();

  std::vector<KeyDefinition> keys;
  for (const DataFileKeyDefinition& k : ContestLogDefinition.Keys) keys.push_back({k.Length, k.AllowDuplicates});
  const BuildKeyCallback buildKey = [](const std::uint8_t* r, std::int32_t, int k, std::string& key) {
    BuildContestQsoKey(r, k, key);
    return true;
  };

  // KIV_CRASH_KILLS runs that many kills; by default a short run.
  const char* wanted = std::getenv("KIV_CRASH_KILLS");
  const int kills = wanted ? std::max(1, std::atoi(wanted)) : 12;
  std::mt19937 rng(23);
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(kill);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      SetShellExitHook([](int) { _exit(2); });
      if (!OpenContestLog(1)) _exit(3);
      for (int round = 0;; ++round) {
        // Alternate the orders, and write the log even when it is in order,
        // so that every round rewrites the files.
        LogRenumbering how = How({static_cast<std::uint8_t>(round % 2 ? 7 : 0), 0, 0});
        how.AlwaysRewrite = true;
        if (!RenumberLog(how)) _exit(4);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + rng() % 40000));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with " << WEXITSTATUS(status);

    ASSERT_TRUE(OpenContestLog(1));
    std::multiset<std::string> found;
    for (const Row& r : Rows()) found.insert(r.call);
    EXPECT_EQ(found, std::multiset<std::string>(expected.begin(), expected.end()));
    CloseContestLog();
    CloseAllTables();
    EXPECT_EQ(CompareWithReindexedCopy(ProgramDirectory + "QZLK0001", keys, buildKey), "");
    for (const char* left : {"QZLK0001.OLD", "QZLK0001.OIX", "QZLW0001.DAT", "QZLW0001.IX"})
      EXPECT_FALSE(Exists(left)) << left;
  }
}

// Kills at every step of the replacement and of the recoveries after it
// (KIV_SWAP_KILLS=1000 for a longer run): the log is whole every time.
TEST_F(RenumberLogTest, KillsDuringTheReplacementAndItsRecoveryLoseNothing) {
  std::vector<std::string> calls;
  for (int i = 0; i < 40; ++i) calls.push_back("DL" + std::to_string(i) + "KL");
  std::vector<Qso> qsos;
  for (int i = 0; i < 40; ++i)
    qsos.push_back({calls[i].c_str(), kTen + ((i * 17) % 40) * 60, static_cast<char>('b' + i % 3), i % 2 ? "CW" : "SSB"});
  Log(qsos);
  CloseContestLog();
  CloseAllTables();
  const SwapKillResult r = KillRenumberings(
      [](int round, const std::function<void(int)>& afterSwapStep) {
        LogRenumbering how = How({static_cast<std::uint8_t>(round % 2 ? 7 : 0), 0, 0});
        how.AfterSwapStep = afterSwapStep;
        return RenumberLog(how);
      },
      WantedSwapKills(200));
  ExpectNothingLost(r, 200);
}

}  // namespace
