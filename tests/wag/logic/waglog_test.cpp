#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "contestqsorecord.h"
#include "databasedir.h"
#include "datafileopen.h"
#include "datatable.h"
#include "keystr.h"
#include "lookupfiles.h"
#include "prefixfilebuilder.h"
#include "shellerror.h"
#include "swapkill.h"
#include "wagentry.h"
#include "waglist.h"
#include "waglogsetup.h"
#include "wagrenumber.h"
#include "wagscoring.h"

namespace {

class WagLogTest : public DatabaseDirTest {
 protected:
  void SetUp() override {
    DatabaseDirTest::SetUp();
    ASSERT_TRUE(OpenContestLog(1));
  }
  // Saves a QSO on the score's current band; returns the result.
  WagSaveResult Save(const char* call, std::int32_t time, const char* prefix = "DL", const char* mode = "CW") {
    ContestQsoRecord q;
    q.Call = call;
    q.QsoDate = 1000;
    q.QsoTime = time;
    q.Mode = mode;
    q.Band = score_.CurrentBand;
    q.Prefix = prefix;
    RegisterWagMulti(score_, q, QsoTable);
    return SaveWagQso(QsoTable, score_, q, NextWagNumbers(QsoTable, score_.CurrentBand), 'Y');
  }
  struct Row {
    std::int32_t number;
    char band;
    char marker;
    std::string call;
    std::int32_t bandNumber;
    bool operator==(const Row&) const = default;
  };
  std::vector<Row> Rows() {
    std::vector<Row> rows;
    ContestQsoRecord q;
    for (FirstRecord(QsoTable, 4); ShellStatus == 0; NextRecord(QsoTable, 4)) {
      q.ReadFrom(QsoBuffer);
      rows.push_back({q.QsoNumber, q.Band, q.BandChangeMark, q.Call, q.BandQsoNumber});
    }
    return rows;
  }
  WagScore score_;
};

TEST_F(WagLogTest, SaveCountsOnlyStoredQsosAndRefusesDuplicates) {
  EXPECT_EQ(Save("DL1AAA", 0), WagSaveResult::Saved);  // 00:00:00 is a real time
  EXPECT_EQ(Save("DL1AAA/P", 10), WagSaveResult::Duplicate);
  EXPECT_EQ(Save("DL1AAA", 20, "DL", "SSB"), WagSaveResult::Saved);
  SelectWagBand(score_, 'c', QsoTable);
  EXPECT_EQ(Save("DL1AAA", 30), WagSaveResult::Saved);
  EXPECT_EQ(score_.QsosByBand, (std::array<std::int32_t, 5>{2, 1, 0, 0, 0}));
  EXPECT_EQ(score_.PointsByBand, (std::array<std::int32_t, 5>{2, 1, 0, 0, 0}));
  FindRecord(QsoTable, 13, LongToKeyStr(1));
  ASSERT_EQ(ShellStatus, 0);
  ContestQsoRecord q;
  q.ReadFrom(QsoBuffer);
  EXPECT_EQ(q.QsoTime, 0);
  EXPECT_EQ(q.MultiText1, "DL  ");
  EXPECT_EQ(q.QslSent, 'Y');
}

TEST_F(WagLogTest, WithdrawRestoresListAndCountersAndRecountRebuildsThem) {
  ASSERT_EQ(Save("OE1AA", 10, "OE"), WagSaveResult::Saved);
  ASSERT_EQ(Save("DL1AA", 20, "DL"), WagSaveResult::Saved);
  const WagScore before = score_;
  EXPECT_EQ(WithdrawWagMulti(score_), 0);  // nothing pending
  ContestQsoRecord entry;
  entry.Band = 'b';
  entry.Prefix = "F";
  const WagMultiShown shown = RegisterWagMulti(score_, entry, QsoTable);
  EXPECT_EQ(shown.Slot, 2);  // between "DL  " and "OE  "
  EXPECT_EQ(score_.BandMultipliers, 3);
  EXPECT_EQ(WithdrawWagMulti(score_), 2);
  EXPECT_EQ(score_.PrefixMultiList, before.PrefixMultiList);
  EXPECT_EQ(score_.BandMultipliers, before.BandMultipliers);
  EXPECT_EQ(score_.MultipliersByBand, before.MultipliersByBand);
  entry.Prefix = "OE";
  EXPECT_TRUE(RegisterWagMulti(score_, entry, QsoTable).Worked);

  WagScore recounted;
  RecountWagMultis(recounted, QsoTable, true);
  EXPECT_EQ(recounted.PrefixMultiList, before.PrefixMultiList);
  EXPECT_EQ(recounted.MultipliersByBand, before.MultipliersByBand);
  EXPECT_EQ(recounted.PointsByBand, before.PointsByBand);
  EXPECT_EQ(recounted.QsoCounter, 3);
}

TEST_F(WagLogTest, HundredthPrefixIsCountedButNotListed) {
  for (int i = 0; i < 100; ++i) {
    ContestQsoRecord entry;
    entry.Band = 'b';
    entry.Prefix = std::string("P").append(std::to_string(100 + i));
    RegisterWagMulti(score_, entry, QsoTable);
    score_.PendingPrefixMulti.clear();
  }
  EXPECT_EQ(score_.BandMultipliers, 100);
  EXPECT_EQ(score_.PrefixMultiList[98], "P198");
}

TEST_F(WagLogTest, TotalsGoIntoTheContestRecord) {
  Save("DL1AA", 10, "DL");
  Save("OE1AA", 20, "OE");
  Save("DL2AA", 30, "DL");
  SelectWagBand(score_, 'i', QsoTable);
  Save("F5AA", 40, "F");
  ContestRecord contest;
  contest.BandReserved = {9, 9, 9, 9, 9};
  RecountWagTotals(contest, score_);
  EXPECT_EQ(contest.BandQsos, (std::array<std::uint16_t, 5>{3, 0, 0, 0, 1}));
  EXPECT_EQ(contest.BandMultipliers, (std::array<std::uint16_t, 5>{2, 0, 0, 0, 1}));
  EXPECT_EQ(contest.BandPoints, (std::array<std::int32_t, 5>{7, 0, 0, 0, 5}));
  EXPECT_EQ(contest.BandReserved, (std::array<std::int16_t, 5>{}));
}

// A blank marker byte (as other programs of the family store it) is an
// ordinary QSO in every count and row, like 0.
TEST_F(WagLogTest, ABlankMarkerByteIsAnOrdinaryQso) {
  ASSERT_EQ(Save("DL1AA", 10, "DL"), WagSaveResult::Saved);
  ASSERT_EQ(Save("OE1AA", 20, "OE"), WagSaveResult::Saved);
  FindRecord(QsoTable, 13, LongToKeyStr(2));
  ASSERT_EQ(ShellStatus, 0);
  ContestQsoRecord q;
  q.ReadFrom(QsoBuffer);
  q.BandChangeMark = ' ';
  q.WriteTo(QsoBuffer);
  ModifyRecord(QsoTable);
  ASSERT_EQ(ShellStatus, 0);

  WagScore recounted;
  RecountWagMultis(recounted, QsoTable, true);
  EXPECT_EQ(recounted.QsosByBand, score_.QsosByBand);
  EXPECT_EQ(recounted.PointsByBand, score_.PointsByBand);
  EXPECT_EQ(recounted.MultipliersByBand, score_.MultipliersByBand);
  EXPECT_EQ(WagListRow(q, 'D').find("QSY"), std::string::npos);
  EXPECT_NE(WagListRow(q, 'D').find("OE1AA"), std::string::npos);
}

struct RenumberCase {
  std::uint8_t participationType;
  std::vector<char> markers;  // the bands switched to, in row order
};
// The case as its test names and messages show it, the same in every build.
std::string RenumberCaseName(const RenumberCase& c) {
  return "Type" + std::to_string(c.participationType) + "_" +
         (c.markers.empty() ? std::string("none") : std::string(c.markers.begin(), c.markers.end()));
}
void PrintTo(const RenumberCase& c, std::ostream* out) { *out << RenumberCaseName(c); }

class WagRenumberTest : public WagLogTest, public ::testing::WithParamInterface<RenumberCase> {};

TEST_P(WagRenumberTest, MarkersStandWhereTheBandChangesFallInTimeOrder) {
  WagRenumbering how;
  how.ContestNumber = 1;
  how.ParticipationType = GetParam().participationType;
  // 80 m -> 40 m -> 80 m; the last QSO was logged with an earlier time.
  Save("DL1AA", 100);
  SelectWagBand(score_, 'c', QsoTable);
  Save("DL2AA", 200);
  SelectWagBand(score_, 'b', QsoTable);
  Save("DL3AA", 300);
  Save("DL4AA", 50);
  ASSERT_TRUE(RenumberWagLog(how));
  std::vector<char> markers;
  std::vector<std::string> calls;
  for (const Row& r : Rows()) {
    if (r.marker != 0) markers.push_back(r.marker);
    else calls.push_back(r.call);
  }
  EXPECT_EQ(markers, GetParam().markers);
  EXPECT_EQ(calls, (std::vector<std::string>{"DL4AA", "DL1AA", "DL2AA", "DL3AA"}));
  // Only the first QSO of a multiplier on its band keeps its text.
  FindRecord(QsoTable, 13, LongToKeyStr(1));
  ContestQsoRecord q;
  q.ReadFrom(QsoBuffer);
  EXPECT_EQ(q.MultiText1, "DL  ");
  FindRecord(QsoTable, 13, LongToKeyStr(2));
  q.ReadFrom(QsoBuffer);
  EXPECT_EQ(q.MultiText1, "");
}

INSTANTIATE_TEST_SUITE_P(Participation, WagRenumberTest,
                         ::testing::Values(RenumberCase{6, {'c', 'b'}}, RenumberCase{3, {}}),
                         [](const ::testing::TestParamInfo<RenumberCase>& info) { return RenumberCaseName(info.param); });

std::string FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A log that the renumbering numbered before, then changed: the renumbering
// leaves byte for byte the files that writing the log anew leaves, and writes
// nothing while the log is in order (band-change records included).
TEST_P(WagRenumberTest, LogInOrderIsLeftAsTheRewriteWouldLeaveIt) {
  const auto files = [] { return FileBytes("QZLK0001.DAT") + "|" + FileBytes("QZLK0001.IX"); };
  struct Case {
    const char* what;
    std::int32_t time;  // of a QSO saved on 40 m after the numbering; 0 none
    bool written;
  };
  const Case cases[] = {
      {"as numbered", 0, false},
      {"a QSO saved after the last", 400, false},
      {"a QSO saved before the last", 150, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteTableFiles(QsoTable);
    score_ = WagScore();
    WagRenumbering how;
    how.ContestNumber = 1;
    how.ParticipationType = GetParam().participationType;
    // 80 m -> 40 m -> 80 m, the last QSO logged with an earlier time.
    Save("DL1AA", 100);
    SelectWagBand(score_, 'c', QsoTable);
    Save("DL2AA", 200, "OE");
    SelectWagBand(score_, 'b', QsoTable);
    Save("DL3AA", 300, "OE");
    Save("DL4AA", 50);
    ASSERT_TRUE(RenumberWagLog(how));
    if (c.time != 0) {
      // The band switch as the window makes it, then the QSO.
      const WagNumbers left = NextWagNumbers(QsoTable, 'b');
      if (WagWritesMarkers(how.ParticipationType)) AddWagBandMarker(QsoTable, 'b', 'c', left.BandNumber);
      SelectWagBand(score_, 'c', QsoTable);
      ASSERT_EQ(Save("DL5AA", c.time, "OE"), WagSaveResult::Saved);
    }
    CloseContestLog();
    const std::string before = files();
    const std::string data = FileBytes("QZLK0001.DAT"), index = FileBytes("QZLK0001.IX");

    ASSERT_TRUE(OpenContestLog(1));
    int steps = 0;
    how.AfterSwapStep = [&steps](int) { ++steps; };
    ASSERT_TRUE(RenumberWagLog(how));
    CloseContestLog();
    const std::string renumbered = files();
    EXPECT_EQ(steps > 0, c.written);
    if (!c.written) {
      EXPECT_TRUE(renumbered == before) << "the files are as they were";
    }

    std::ofstream("QZLK0001.DAT", std::ios::binary | std::ios::trunc) << data;
    std::ofstream("QZLK0001.IX", std::ios::binary | std::ios::trunc) << index;
    ASSERT_TRUE(OpenContestLog(1));
    how.AlwaysRewrite = true;
    ASSERT_TRUE(RenumberWagLog(how));
    CloseContestLog();
    EXPECT_TRUE(renumbered == files()) << "the files are the rewritten ones";
    ASSERT_TRUE(OpenContestLog(1));
  }
}

TEST_F(WagLogTest, DeletingQsoFiveOfTenClosesTheNumbers) {
  for (int i = 0; i < 10; ++i) Save(("DL" + std::to_string(i) + "AA").c_str(), 100 + i);
  FindRecord(QsoTable, 13, LongToKeyStr(5));
  ASSERT_EQ(ShellStatus, 0);
  DeleteRecord(QsoTable, 0);
  WagRenumbering how;
  how.ContestNumber = 1;
  ASSERT_TRUE(RenumberWagLog(how));
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 9u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].number, static_cast<std::int32_t>(i) + 1);
    EXPECT_EQ(rows[i].bandNumber, static_cast<std::int32_t>(i) + 1);
  }
  EXPECT_EQ(rows[4].call, "DL5AA");
}

// A deletion closes the gap in the QSO numbers; the serials sent stay, and
// the next serial lies above the highest one sent.
TEST_F(WagLogTest, HighestSentSerialSurvivesADeletion) {
  EXPECT_EQ(HighestWagSentSerial(QsoTable), 0);
  for (int i = 1; i <= 10; ++i) {
    ContestQsoRecord q;
    q.Call = "DL" + std::to_string(i) + "AA";
    q.QsoDate = 1000;
    q.QsoTime = 100 + i;
    q.Mode = "CW";
    q.Band = 'b';
    q.SentExchange1 = WagExchangePiece("599", WagSentNumberPreset('A', "", "", i));
    ASSERT_EQ(SaveWagQso(QsoTable, score_, q, NextWagNumbers(QsoTable, 'b'), 'N'), WagSaveResult::Saved);
  }
  FindRecord(QsoTable, 13, LongToKeyStr(4));
  DeleteRecord(QsoTable, 0);
  WagRenumbering how;
  how.ContestNumber = 1;
  ASSERT_TRUE(RenumberWagLog(how));
  EXPECT_EQ(NextWagNumbers(QsoTable, 'b').QsoNumber, 10);
  EXPECT_EQ(HighestWagSentSerial(QsoTable), 10);
  AddWagBandMarker(QsoTable, 'b', 'c', 11);
  EXPECT_EQ(HighestWagSentSerial(QsoTable), 10) << "a marker sends nothing";
}

TEST_F(WagLogTest, AnInterruptedReplacementLeavesACompleteLog) {
  for (int step = 1; step <= 6; ++step) {
    SCOPED_TRACE(step);
    if (UsedRecords(QsoTable) == 0)
      for (int i = 0; i < 4; ++i) Save(("DL" + std::to_string(i) + "AB").c_str(), 400 - i);
    WagRenumbering how;
    how.ContestNumber = 1;
    // A completed replacement leaves the log in order: it is written anew
    // all the same, so that each step is interrupted.
    how.AlwaysRewrite = true;
    how.AfterSwapStep = [step](int n) {
      if (n == step) throw std::runtime_error("crash");
    };
    EXPECT_THROW(RenumberWagLog(how), std::runtime_error);
    // Opening the log again completes or undoes the replacement.
    CloseContestLog();
    ASSERT_TRUE(OpenContestLog(1));
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(Exists("QZLK0001.OLD"));
    EXPECT_FALSE(Exists("QZLW0001.DAT"));
  }
}

// Category 'D' over a prefix file built from the country list of
// hamradio-files: a German QSO scores 1, one with a WAE country of the list
// or another European entity 3, a DX entity 5; each WAE country and entity
// is a multiplier of its own on the band.
class WagCountryListTest : public WagLogTest {
 protected:
  void SetUp() override {
    WagLogTest::SetUp();
    ASSERT_TRUE(OpenPrefixFile());
    ASSERT_TRUE(OpenPrefixSpecialFile());
    ASSERT_TRUE(BuildPrefixFileFromList("/usr/share/hamradio-files/cty.csv").Built);
  }
  void TearDown() override {
    ClosePrefixSpecialFile();
    ClosePrefixFile();
    WagLogTest::TearDown();
  }
};

TEST_F(WagCountryListTest, CategoryDScoresAndCountsTheListsEntities) {
  struct Case {
    const char* call;
    const char* prefix;
    int points;
    const char* multi;  // the list text of a new multiplier, "" when worked before
  };
  const Case cases[] = {
      {"DL1AAA", "DL", 1, "DL  "},    {"DO7XY", "DL", 1, ""},         {"IT9ABC", "IT9", 3, "IT9 "},
      {"I2ABC", "I", 3, "I   "},      {"2M0BDR", "GM/SH", 3, "GMsh"}, {"GM4ABC", "GM", 3, "GMsc"},
      {"F5ABC", "F", 3, "F   "},      {"R3ABC", "RA-EU", 3, "RAe "},  {"UA9ABC", "RA-AS", 5, "RAa "},
      {"W1XYZ", "K", 5, "K   "},      {"K2ABC", "K", 5, ""},          {"JA1ABC", "JA", 5, "JA  "},
  };
  int time = 0;
  for (const Case& c : cases) {
    ContestQsoRecord q;
    q.Call = c.call;
    q.QsoDate = 1000;
    q.QsoTime = time += 100;
    q.Mode = "CW";
    q.Band = score_.CurrentBand;
    ASSERT_TRUE(WagPrefixMulti(q, 'D')) << c.call;
    EXPECT_EQ(q.Prefix, c.prefix) << c.call;
    EXPECT_EQ(q.Points, c.points) << c.call;
    const WagMultiShown shown = RegisterWagMulti(score_, q, QsoTable);
    EXPECT_EQ(shown.Worked, std::string(c.multi).empty()) << c.call;
    EXPECT_EQ(q.MultiText1, c.multi) << c.call;
    ASSERT_EQ(SaveWagQso(QsoTable, score_, q, NextWagNumbers(QsoTable, score_.CurrentBand), 'Y'),
              WagSaveResult::Saved)
        << c.call;
  }
  EXPECT_EQ(score_.BandMultipliers, 10);
  EXPECT_EQ(score_.PointsByBand[0], 1 + 1 + 3 * 6 + 5 * 4);
  RecountWagMultis(score_, QsoTable, true);
  EXPECT_EQ(score_.MultipliersByBand[0], 10);
}

// Kills at every step of the replacement and of the recoveries after it
// (KIV_SWAP_KILLS=1000 for a longer run): the WAG log is whole every time.
TEST_F(WagLogTest, KillsDuringTheReplacementAndItsRecoveryLoseNothing) {
  // Entered against time, on two bands, so the rebuilt log differs.
  for (int i = 0; i < 40; ++i) {
    if (i == 20) SelectWagBand(score_, 'c', QsoTable);
    ASSERT_EQ(Save(("DL" + std::to_string(i) + "KW").c_str(), 4000 - i * 60), WagSaveResult::Saved);
  }
  CloseContestLog();
  CloseAllTables();
  const SwapKillResult r = KillRenumberings(
      [](int, const std::function<void(int)>& afterSwapStep) {
        WagRenumbering how;
        how.ContestNumber = 1;
        how.AfterSwapStep = afterSwapStep;
        return RenumberWagLog(how);
      },
      WantedSwapKills(200));
  ExpectNothingLost(r, 200);
  ASSERT_TRUE(OpenContestLog(1));  // as the fixture expects
}

}  // namespace
