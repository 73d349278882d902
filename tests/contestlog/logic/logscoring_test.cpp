#include <gtest/gtest.h>

#include <cstring>

#include "databasedir.h"
#include "qsologfixture.h"
#include "datafileopen.h"
#include "datatable.h"
#include "keystr.h"
#include "logscoring.h"
#include "shellerror.h"
#include "storedrecords.h"

namespace {

class LogScoringTest : public QsoLogTest {
 protected:
  std::int32_t Store(const std::string& call, char band, const std::string& dok, std::int32_t time) {
    ContestQsoRecord q;
    q.Call = call;
    q.Band = band;
    q.Mode = "CW";
    q.DokPart1 = dok;
    q.QsoTime = time;
    q.QsoDate = 1000;
    std::memset(QsoBuffer, 0, ContestQsoRecord::Size);
    q.WriteTo(QsoBuffer);
    AddRecord(QsoTable);
    EXPECT_EQ(ShellStatus, 0);
    q.ReadFrom(QsoBuffer);
    return q.RecordId;
  }
  static ScoringSetup Setup(char code, MultiplierScope scope) {
    ScoringSetup s;
    s.Context.ContestCode = code;
    s.Context.Rules.MultiplierKindSet = {MkDok};
    s.Context.Rules.MultiplierScope = scope;
    s.Context.Rules.MultiplierNames[0] = "DOK";
    s.Context.Rules.BandLetters[0] = 'b';
    s.Context.Rules.BandLetters[1] = 'c';
    s.Context.Build = KivBuild::Kivagcw;
    s.Context.OwnDok = "K01";
    s.Category = 1;
    return s;
  }
};

// Contest 'R' scores the own DOK on the first QSO of the DOK index, where
// equal DOKs stand in the order of their places in the file: a QSO stored in
// the place of a deleted one comes first, although its record id is the
// highest.
TEST_F(LogScoringTest, FirstQsoWithOwnDokIsFirstInTheIndexNotByRecordId) {
  const std::int32_t first = Store("DL1AAA", 'b', "K01", 100);
  Store("DL2BBB", 'b', "K01", 200);
  FindRecord(QsoTable, 4, LongToKeyStr(first));
  DeleteRecord(QsoTable, 0);
  Store("DL3CCC", 'b', "K01", 300);
  ASSERT_EQ(CurrentRef(QsoTable), 1) << "the deleted QSO's place";
  LogScoring scoring(Setup('R', MultiplierScope::PerBand));
  scoring.RescoreLog(true);
  const std::vector<ContestQsoRecord> log = QsosInKeyOrder(4);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].Call, "DL2BBB");
  EXPECT_EQ(log[0].Points, 0);
  EXPECT_EQ(log[1].Points, 5);
  EXPECT_EQ(scoring.Tally().BandPoints()['b'], 5);
}

// Contest 'R': only the first stored QSO with the own DOK scores; the search
// leaves the record buffer as it found it.
TEST_F(LogScoringTest, FirstQsoWithOwnDokScoresAndBufferIsRestored) {
  Store("DL1AAA", 'b', "K01", 100);
  Store("DL2BBB", 'b', "K01", 200);
  Store("DL3CCC", 'c', "A01", 300);
  LogScoring scoring(Setup('R', MultiplierScope::PerBand));
  scoring.RescoreLog(true);
  const std::vector<ContestQsoRecord> log = QsosInKeyOrder(4);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].Points, 5);
  EXPECT_EQ(log[1].Points, 0);
  EXPECT_EQ(log[2].Points, 5);
  EXPECT_EQ(scoring.Tally().BandPoints()['b'], 5);
  EXPECT_EQ(scoring.Tally().QsoCounter(), 4);

  std::uint8_t before[ContestQsoRecord::Size];
  std::memcpy(before, QsoBuffer, sizeof before);
  ContestQsoRecord second;
  second.ReadFrom(QsoBuffer);
  EXPECT_EQ(scoring.Points(log[1]), 0);
  EXPECT_EQ(std::memcmp(before, QsoBuffer, sizeof before), 0);
}

TEST_F(LogScoringTest, StoredTotalsAtTheirOffsets) {
  Store("DL1AAA", 'b', "A01", 100);
  Store("DL2BBB", 'b', "A02", 200);
  Store("DL3CCC", 'c', "A01", 300);
  struct Case {
    MultiplierScope scope;
    std::uint16_t qsosB, qsosC, multisB, multisC;
  };
  for (const Case& k : {Case{MultiplierScope::PerBand, 2, 1, 2, 1}, Case{MultiplierScope::WholeContest, 2, 1, 2, 0}}) {
    LogScoring scoring(Setup('V', k.scope));
    scoring.RescoreLog(true);
    ContestRecord contest;
    ContestExtraRecord extra;
    contest.BandQsos[4] = 99;  // cleared: no band at position 5
    scoring.RecountContestTotals(contest, extra);
    std::vector<std::uint8_t> bytes(1024);
    contest.WriteTo(bytes.data());
    auto u16 = [&](int at) { return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8); };
    auto i32 = [&](int at) { return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24); };
    EXPECT_EQ(u16(194 + 2), k.qsosB);
    EXPECT_EQ(u16(194 + 4), k.qsosC);
    EXPECT_EQ(u16(194 + 10), 0);
    EXPECT_EQ(u16(204 + 2), k.multisB);
    EXPECT_EQ(u16(204 + 4), k.multisC);
    EXPECT_EQ(i32(222 + 4), 2);  // 'V' category 1 scores 1 per QSO
    EXPECT_EQ(u16(259 + 2), k.multisB);
  }
}

TEST_F(LogScoringTest, ExtendedTotalsGoToTheExtraRecord) {
  Store("DL1AAA", 'l', "A01", 100);
  ScoringSetup s = Setup('V', MultiplierScope::PerBand);
  s.Context.Rules.BandLetters[11] = 'l';
  LogScoring scoring(s);
  scoring.RescoreLog(true);
  ContestRecord contest;
  contest.TotalsInExtraRecord = 255;
  ContestExtraRecord extra;
  scoring.RecountContestTotals(contest, extra);
  std::vector<std::uint8_t> bytes(ContestExtraRecord::Size);
  extra.WriteTo(bytes.data());
  auto i32 = [&](int at) { return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24); };
  EXPECT_EQ(i32(4 + 4 * 12), 1);
  EXPECT_EQ(i32(404 + 4 * 12), 1);
  EXPECT_EQ(i32(804 + 4 * 12), 1);
  EXPECT_EQ(bytes[1206 + 2 * 12], 1);
  EXPECT_EQ(contest.BandQsos[0], 0);
}

}  // namespace

namespace {

// The entry in QsoBuffer evaluated against the QSO file's indexes: a DOK
// worked on the band is no new multiplier, one worked only on another band
// is; the buffer keeps the entry with its columns.
TEST_F(LogScoringTest, EntryRefreshSearchesTheQsoFile) {
  Store("DL1AAA", 'b', "A01", 100);
  Store("DL2BBB", 'c', "B02", 200);
  LogScoring scoring(Setup('V', MultiplierScope::PerBand));
  scoring.RescoreLog(true);
  struct Case { const char* dok; const char* column; std::int64_t count; };
  for (const Case& k : {Case{"B02", "", 1}, Case{"A01", "A01", 2}, Case{"C03", "C03", 2}}) {
    ContestQsoRecord entry;
    entry.Call = "DL9ZZZ";
    entry.Band = 'c';
    entry.Mode = "CW";
    entry.DokPart1 = k.dok;
    std::memset(QsoBuffer, 0, ContestQsoRecord::Size);
    entry.WriteTo(QsoBuffer);
    scoring.RefreshEntryMultiplier('c');
    ContestQsoRecord after;
    after.ReadFrom(QsoBuffer);
    EXPECT_EQ(after.Call, "DL9ZZZ") << k.dok;
    EXPECT_EQ(after.MultiText1, k.column) << k.dok;
    EXPECT_EQ(scoring.Entry().CurrentMultipliers('c'), k.count) << k.dok;
  }
  scoring.Entry().WithdrawEntryMultipliers();
  EXPECT_EQ(scoring.Entry().CurrentMultipliers('c'), 1);
}

}  // namespace
