/*
 * Tests the contest list text and the conversion of an old contest log. Rows and headers depend on
 * the key number, which puts either the name or the start date first, and the headers follow the
 * global LanguageFlag. ConvertTest opens the contest file around each test. Its helpers store a
 * contest by id, add a QSO to that contest's log, and read back all calls in key 4 order.
 */
#include "contestlist.h"

#include <gtest/gtest.h>

#include "contestqsorecord.h"
#include "databasedir.h"
#include "datafileopen.h"
#include "datatable.h"
#include "keystr.h"
#include "language.h"
#include "oldcontestqsorecord.h"
#include "opdate.h"
#include "recorddoor.h"
#include "shellerror.h"

namespace {

TEST(ContestListText, RowsAndHeadersByIndex) {
  ContestRecord contest;
  contest.ContestName = "MVP-Contest 2013";
  contest.DateFrom = DateFromDMY(5, 2, 2013);
  contest.DateTo = 0;
  const std::string blanks13(13, ' ');
  // The name sits between blanks without being padded, and a zero end date becomes 13 blanks. A
  // 25-character name still ends with a blank before the separator.
  EXPECT_EQ(BuildContestListRow(contest, 1), " MVP-Contest 2013 ;05.02.2013   ;" + blanks13);
  EXPECT_EQ(BuildContestListRow(contest, 2), " 05.02.2013   ;MVP-Contest 2013 ;" + blanks13);
  contest.ContestName = std::string(25, 'N');
  EXPECT_EQ(BuildContestListRow(contest, 1).substr(0, 28), " " + std::string(25, 'N') + " ;");

  struct Case {
    std::uint8_t language;
    int keyNr;
    std::string start;
    std::string footer;
  };
  // Language 1 gives German texts and language 0 gives English ones. Key 2 moves the date column
  // to the front, and the footer names the first column.
  const Case cases[] = {
      {1, 1, "  Name                     ;Datum (von)  ;Datum (bis)  ", "Name"},
      {1, 2, " Datum (von)  ; Name                     ;Datum (bis)  ", "Datum"},
      {0, 2, " Date (from)  ; Name                     ; Date (to)   ", "Date"},
  };
  for (const Case& c : cases) {
    LanguageFlag = c.language;
    const ContestListHeader header = SetContestListHeader(c.keyNr);
    EXPECT_EQ(header.Header.substr(0, c.start.size()), c.start);
    // The header is padded to 255 characters in each case.
    EXPECT_EQ(header.Header.size(), 255u);
    EXPECT_EQ(header.Footer, c.footer);
  }
  // Restores the default language for later tests.
  LanguageFlag = 1;
}

class ConvertTest : public DatabaseDirTest {
 protected:
  void SetUp() override {
    DatabaseDirTest::SetUp();
    ASSERT_TRUE(OpenContestFile());
  }
  void TearDown() override {
    CloseContestFile();
    DatabaseDirTest::TearDown();
  }
  // Stores a contest whose record id is `id`; the buffer holds it.
  static void StoreContest(std::int32_t id) {
    ClearRecordBuffer(ContestTable);
    AddRecord(ContestTable);
    ASSERT_EQ(ShellStatus, 0);
    // The record just added is loaded and modified through ContestDoor, which gives it the id and
    // a name such as C5.
    ContestRecord contest = ContestDoor().Load();
    contest.RecordId = id;
    contest.ContestName = std::string("C").append(std::to_string(id));
    ASSERT_TRUE(ContestDoor().Modify(contest));
  }
  static void LogQso(std::int32_t id, const std::string& call) {
    ASSERT_TRUE(OpenContestLog(id));
    ClearRecordBuffer(QsoTable);
    ContestQsoRecord qso;
    qso.Call = call;
    qso.WriteTo(QsoBuffer);
    AddRecord(QsoTable);
    ASSERT_EQ(ShellStatus, 0);
    CloseContestLog();
  }
  static std::vector<std::string> Calls(std::int32_t id) {
    std::vector<std::string> calls;
    if (!OpenContestLog(id)) return calls;
    // Walks the log in key 4 order until ShellStatus becomes nonzero at the end.
    for (FirstRecord(QsoTable, 4); ShellStatus == 0; NextRecord(QsoTable, 4)) {
      ContestQsoRecord qso;
      qso.ReadFrom(QsoBuffer);
      calls.push_back(qso.Call);
    }
    CloseContestLog();
    return calls;
  }
};

TEST_F(ConvertTest, NothingIsConvertedWhileContest9999KeepsItsLogInTheWorkFile) {
  StoreContest(9999);
  LogQso(9999, "DL9999");
  StoreContest(5);
  // Gives contest 5 a log in the old format, which is later checked to exist as ZUBK0005.DAT.
  ASSERT_TRUE(OpenOldContestLog(5));
  ClearRecordBuffer(OldLogTable);
  OldContestQsoRecord old;
  old.Call = "DL1OLD";
  old.WriteTo(OldLogBuffer);
  AddRecord(OldLogTable);
  ASSERT_EQ(ShellStatus, 0);
  CloseOldContestLog();

  // While contest 9999 exists, conversion is refused. The 9999 log and the old file are left as
  // they were, and no QZLK0005.DAT is made.
  EXPECT_EQ(ConvertContestLog(5), ConvertOutcome::WorkLogInUse);
  EXPECT_EQ(ConvertFailureText(ConvertOutcome::WorkLogInUse),
            "Die Konvertierung ist nicht m\xF6glich, solange ein Contest mit der Nummer 9999 besteht.");
  EXPECT_EQ(Calls(9999), std::vector<std::string>{"DL9999"});
  EXPECT_TRUE(Exists("ZUBK0005.DAT"));
  EXPECT_FALSE(Exists("QZLK0005.DAT"));

  // Without contest 9999 the same log converts.
  FindRecord(ContestTable, kContestIdKey, LongToKeyStr(9999));
  ASSERT_EQ(ShellStatus, 0);
  DeleteRecord(ContestTable, 0);
  ASSERT_EQ(ShellStatus, 0);
  EXPECT_EQ(ConvertContestLog(5), ConvertOutcome::Converted);
  EXPECT_EQ(Calls(5), std::vector<std::string>{"DL1OLD"});
}

}  // namespace
