/*
 * Tests the contest list of the Kivmvp build through the ProgramTest fixture. Contests, their QSO
 * files and old logs are stored with WithDatabase before Start, then buttons, keys or list calls
 * are driven on the running window. The test checks the rows, the highlighted row, the sort
 * footer, and which records and files remain. Answers to dialogs and questions are queued on ui_
 * before the action that opens them, and a PendingAnswers of zero shows that each queued answer
 * was used.
 */
#include <QComboBox>
#include <fstream>

#include "contestextrarecord.h"
#include "contestlist.h"
#include "contestqsorecord.h"
#include "fillconfigdialog.h"
#include "oldcontestqsorecord.h"
#include "opdate.h"
#include "programfixture.h"

namespace {

using ContestListTest = ProgramTest;

// Three contests are stored, but only the two of code 'V' come back as rows, so the 'P' contest is
// left out of this build's list. Each row is name, start date and end date joined by ';', and an
// unset end date shows as 13 blanks.
TEST_F(ContestListTest, ListsOwnContestsSortedByNameOrDate) {
  WithDatabase([&] {
    StoreContest('V', "Zeta", DateFromDMY(1, 1, 2012), DateFromDMY(2, 1, 2012));
    StoreContest('P', "Party", DateFromDMY(1, 2, 2013), 0);
    StoreContest('V', "Alpha", DateFromDMY(1, 6, 2013), 0);
  });
  Start(KivBuild::Kivmvp);
  ASSERT_EQ(Rows(), 2);
  EXPECT_EQ(RowText(0), " Alpha ;01.06.2013   ;" + std::string(13, ' '));
  EXPECT_EQ(RowText(1), " Zeta ;01.01.2012   ;02.01.2012   ");
  EXPECT_EQ(CurrentRow(), 1);  // opened on the last contest
  EXPECT_EQ(List().FooterText(), "Name");

  // Sort item 1 selects key 2, the start date, so the date column moves first. Zeta (2012) now
  // sorts before Alpha (2013), which moves the highlight from row 1 to row 0.
  List().SetSortlistItemIndex(1);
  List().ApplySortList();
  EXPECT_EQ(List().GetKeyNr(), 2);
  EXPECT_EQ(List().FooterText(), "Datum");
  ASSERT_EQ(Rows(), 2);
  EXPECT_EQ(RowText(0), " 01.01.2012   ;Zeta ;02.01.2012   ");
  EXPECT_EQ(CurrentRow(), 0);  // the same contest stays highlighted
}

TEST_F(ContestListTest, NewStartsTheNewContestNotTheHighlightedOne) {
  WithDatabase([&] {
    StoreContest('V', "Alpha", DateFromDMY(1, 6, 2013), 0);
    StoreContest('V', "Zeta", DateFromDMY(1, 1, 2012), 0);
  });
  Start(KivBuild::Kivmvp);
  Highlight(0);
  // The answers are used in order: FillAndStart fills and starts the configuration dialog, then
  // mrCancel closes the after-contest dialog that follows the log.
  ui_.AnswerModal(FillAndStart).AnswerModal(mrCancel);
  Window().btnNeuqz3Click();
  ASSERT_EQ(ui_.PendingAnswers(), 0u);
  ASSERT_EQ(Rows(), 3);
  ASSERT_EQ(windows_.stdLogs.size(), 1u);
  // The new row is highlighted, and the one log started carries its record id rather than that of
  // Alpha, which was highlighted before "Neu".
  EXPECT_EQ(RowText(CurrentRow()).substr(0, 13), " Testcontest ");
  ASSERT_TRUE(List().LoadCurrentRecord());
  ContestRecord contest;
  contest.ReadFrom(ContestBuffer);
  EXPECT_EQ(windows_.stdLogs[0], contest.RecordId);
  EXPECT_EQ(contest.ContestName, "Testcontest");
}

// Stores a contest with a QSO file and its companion.
std::int32_t ContestWithLog(ProgramTest& test, char code, const std::string& name) {
  // One blank QSO record is added so the contest has a QSO file on disk, and ShellStatus 0
  // confirms the add. EnsureContestExtraRecord then gives the contest the companion record that
  // ExtraRecords counts.
  const std::int32_t id = test.StoreContest(code, name, DateFromDMY(5, 2, 2013), 0);
  EXPECT_TRUE(OpenContestLog(id));
  ClearRecordBuffer(QsoTable);
  AddRecord(QsoTable);
  EXPECT_EQ(ShellStatus, 0);
  CloseContestLog();
  EXPECT_TRUE(EnsureContestExtraRecord());
  return id;
}

// Each contest made by ContestWithLog adds one record to this count.
std::int32_t ExtraRecords() { return UsedRecords(ContestExtraTable); }

TEST_F(ContestListTest, DeleteAsksThenRemovesFilesAndRecords) {
  std::int32_t first = 0;
  std::int32_t second = 0;
  WithDatabase([&] {
    first = ContestWithLog(*this, 'V', "Alpha");
    second = ContestWithLog(*this, 'V', "Beta");
  });
  const std::string log1 = *ContestLogName(first);
  Start(KivBuild::Kivmvp);
  Highlight(0);

  // Answering no must leave both the row and the QSO file in place.
  ui_.AnswerYesNo(false);
  Window().btnLoeschenQz3Click();
  EXPECT_EQ(Rows(), 2);
  EXPECT_TRUE(Exists(log1 + ".DAT"));

  ui_.AnswerYesNo(true);
  Window().btnLoeschenQz3Click();
  EXPECT_EQ(ui_.Texts(UiEventKind::Question).back(), "Eintrag Alpha l\xF6schen?");
  // All three files of the QSO log go, not only the .DAT.
  for (const char* ext : {".DAT", ".IX", ".DIA"}) EXPECT_FALSE(Exists(log1 + ext)) << ext;
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(RowText(CurrentRow()).substr(0, 6), " Beta ");  // on the next contest
  EXPECT_EQ(ExtraRecords(), 1);

  // Del in the list deletes the same way.
  ui_.AnswerYesNo(true);
  // Del asks the same question, which the queued yes answers; the last contest then takes its QSO
  // file and companion with it.
  List().DeleteCurrent();
  EXPECT_EQ(Rows(), 0);
  EXPECT_FALSE(Exists(*ContestLogName(second) + ".DAT"));
  EXPECT_EQ(ExtraRecords(), 0);
  EXPECT_EQ(UsedRecords(ContestTable), 0);
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

// The main window resized while the question is open: the contest named in
// it goes with its QSO file, the others keep theirs and their records.
TEST_F(ContestListTest, DeleteRemovesTheAskedContestWhileTheWindowIsResized) {
  std::vector<std::int32_t> ids;
  WithDatabase([&] {
    for (const char* name : {"Alpha", "Mitte", "Zulu"}) ids.push_back(ContestWithLog(*this, 'V', name));
  });
  Start(KivBuild::Kivmvp);
  Highlight(0);
  const StoredContests before = Stored();

  // The callback resizes the main window while the question is still open. This checks that the
  // contest deleted is the one named in the question, not whatever the list holds after the
  // resize.
  ui_.AnswerYesNo(true, [this] { ResizeMainWindow(); });
  Window().btnLoeschenQz3Click();
  EXPECT_EQ(ui_.Texts(UiEventKind::Question).back(), "Eintrag Alpha l\xF6schen?");
  EXPECT_FALSE(Exists(*ContestLogName(ids[0]) + ".DAT"));
  const StoredContests after = Stored();
  EXPECT_EQ(after.contests.count(ids[0]), 0u);
  EXPECT_EQ(after.extras.count(ids[0]), 0u);
  for (const std::int32_t kept : {ids[1], ids[2]}) {
    EXPECT_TRUE(Exists(*ContestLogName(kept) + ".DAT")) << kept;
    // The kept contests' records must match the snapshot taken before the delete, field for field.
    EXPECT_EQ(after.contests.at(kept), before.contests.at(kept)) << kept;
    EXPECT_EQ(after.extras.at(kept), before.extras.at(kept)) << kept;
  }
  ASSERT_EQ(Rows(), 2);
  EXPECT_EQ(RowText(CurrentRow()).substr(0, 7), " Mitte ");  // on the next contest
}

TEST_F(ContestListTest, StartingAContestRunsItsLogWindowAndAContestOfWNoWindow) {
  std::int32_t id = 0;
  WithDatabase([&] { id = StoreContest('V', "MVP", DateFromDMY(5, 2, 2013), 0); });
  Start(KivBuild::Kivmvp);
  ui_.AnswerModal(mrCancel);
  // F10 opens the configuration dialog, which is cancelled: one modal event and no log started.
  EXPECT_TRUE(Window().FormKeyDown(Qt::Key_F10));  // "Starten", the dialog cancelled
  EXPECT_EQ(ui_.Texts(UiEventKind::Modal).size(), 1u);
  EXPECT_TRUE(windows_.stdLogs.empty());

  // The start button opens the highlighted contest's log without a dialog.
  Window().btnStartClick();
  EXPECT_EQ(windows_.stdLogs, std::vector<std::int32_t>{id});

  // The stored contest turns into one of code 'W': a build without the WAG
  // module opens nothing for it.
  FindRecord(ContestTable, 3, LongToKeyStr(id));
  ASSERT_EQ(ShellStatus, 0);
  ContestRecord contest;
  contest.ReadFrom(ContestBuffer);
  contest.ContestCode = 'W';
  contest.WriteTo(ContestBuffer);
  ModifyRecord(ContestTable);
  ASSERT_EQ(ShellStatus, 0);
  Window().btnStartClick();
  Window().btnAendernQz3Click();
  EXPECT_EQ(windows_.stdLogs.size(), 1u);
  EXPECT_TRUE(windows_.wagLogs.empty());
  EXPECT_EQ(windows_.wagDialogs, 0);
  // Neither button opens a window or dialog for the 'W' contest, so the counts stay as they were
  // after the first start.
  EXPECT_EQ(ui_.Texts(UiEventKind::Modal).size(), 1u);
}

// Writes the predecessor's log of a contest with two QSOs.
void WriteOldLog(std::int32_t id) {
  // The two QSOs are written on band 'b' so that the conversion can be checked to keep the band.
  ASSERT_TRUE(OpenOldContestLog(id));
  for (const char* call : {"DL1ABC", "DL2XYZ"}) {
    ClearRecordBuffer(OldLogTable);
    OldContestQsoRecord qso;
    qso.Call = call;
    qso.QsoDate = DateFromDMY(5, 2, 2013);
    qso.Band = 'b';
    qso.WriteTo(OldLogBuffer);
    AddRecord(OldLogTable);
    ASSERT_EQ(ShellStatus, 0);
  }
  CloseOldContestLog();
}

TEST_F(ContestListTest, StartingOnAnEmptyListSaysThereIsNoContest) {
  // With only a 'P' contest stored, the list is empty. Both "Ändern" and F10 then give the same
  // note and open no dialog.
  WithDatabase([&] { StoreContest('P', "Party", DateFromDMY(1, 2, 2013), 0); });  // not this program's
  Start(KivBuild::Kivmvp);
  ASSERT_EQ(Rows(), 0);
  ui_.ClearEvents();
  Window().btnAendernQz3Click();
  Window().FormKeyDown(Qt::Key_F10);
  const std::string note = "Die Liste enth\xE4lt keinen Contest, der gestartet werden kann. Mit \"Neu\" legen Sie "
                           "einen an.";
  EXPECT_EQ(ui_.Texts(UiEventKind::Information), (std::vector<std::string>{note, note}));
  EXPECT_TRUE(ui_.Texts(UiEventKind::Modal).empty());
  EXPECT_TRUE(windows_.stdLogs.empty());
}

TEST_F(ContestListTest, ConvertTurnsTheOldLogIntoTheQsoFile) {
  std::int32_t id = 0;
  WithDatabase([&] {
    id = StoreContest('V', "Alt", DateFromDMY(5, 2, 2013), 0);
    WriteOldLog(id);
  });
  Start(KivBuild::Kivmvp);
  ui_.AnswerYesNo(true);
  Window().btnKonvertierenClick();
  // A successful conversion removes the old log's .DAT, leaves no QZLK9999.DAT behind, and builds
  // the QSO file with its index.
  EXPECT_EQ(ui_.Texts(UiEventKind::Information).back(), "Konvertierung erfolgreich!");
  EXPECT_FALSE(Exists(*OldContestLogName(id) + ".DAT"));
  EXPECT_FALSE(Exists("QZLK9999.DAT"));
  EXPECT_TRUE(Exists(*ContestLogName(id) + ".IX"));

  ASSERT_TRUE(OpenContestLog(id));
  std::vector<std::string> calls;
  // Key 4 returns the QSOs in the order in which they were written, each with band 'b'.
  for (FirstRecord(QsoTable, 4); ShellStatus == 0; NextRecord(QsoTable, 4)) {
    ContestQsoRecord qso;
    qso.ReadFrom(QsoBuffer);
    calls.push_back(qso.Call);
    EXPECT_EQ(qso.Band, 'b');
  }
  CloseContestLog();
  EXPECT_EQ(calls, (std::vector<std::string>{"DL1ABC", "DL2XYZ"}));

  // A second conversion finds the QSO file and keeps everything.
  WriteOldLog(id);
  ui_.AnswerYesNo(true);
  Window().btnKonvertierenClick();
  EXPECT_NE(ui_.Texts(UiEventKind::Information).back(), "Konvertierung erfolgreich!");
  EXPECT_TRUE(Exists(*OldContestLogName(id) + ".DAT"));
}

}  // namespace
