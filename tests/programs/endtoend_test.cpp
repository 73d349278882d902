/*
 * Runs whole programs from an empty or damaged database: each standard build creates, starts and
 * deletes its own contest; the WAG build runs with its module installed; and a start after
 * QZKK.DAT has been cut in half is checked. Every test queues its modal answers on ui_ before
 * Start, then calls Settle, requires that every answer was used, and checks the stored records,
 * the files and that halts_ stays empty.
 */
#include "contlogwag.h"
#include "eingcontestwag.h"
#include "fillconfigdialog.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvedit.h"
#include "wagwindows.h"
#include "programfixture.h"
#include "wagrun.h"
#include "setuprecord.h"

#include <algorithm>
#include <filesystem>

#include "contestextrarecord.h"
#include "opdate.h"

namespace {

class EndToEndTest : public ProgramTest, public ::testing::WithParamInterface<KivBuild> {};

// FillAndStart first starts without a name, which must be refused and marked, then with valid
// data. Only Kivnac is given no after-contest answer, so an unused or missing answer fails the
// pending check.
TEST_P(EndToEndTest, CreateFindStartAndDeleteTheProgramsContest) {
  const KivBuild build = GetParam();
  nameRefusedAndColoured = false;
  ui_.AnswerModal(FillAndStart);
  if (build != KivBuild::Kivnac) ui_.AnswerModal(mrCancel);  // the after-contest dialog
  Start(build);
  Settle();
  ASSERT_EQ(ui_.PendingAnswers(), 0u) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));

  EXPECT_TRUE(nameRefusedAndColoured);
  const auto notes = ui_.Texts(UiEventKind::Information);
  EXPECT_NE(std::find(notes.begin(), notes.end(), "Eingabe eines Contest-Namens notwendig."), notes.end());
  // The setup file's first record gets the postcode and town from the dialog, joined by a blank.
  ASSERT_TRUE(OpenSetupFile());
  FirstRecord(SetupTable, 1);
  SetupRecord setup;
  setup.ReadFrom(SetupBuffer);
  CloseSetupFile();
  EXPECT_EQ(setup.PostcodeTown, "12345 Bad Doberan");

  ASSERT_EQ(Rows(), 1) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
  EXPECT_EQ(RowText(0).substr(0, 13), " Testcontest ");
  ASSERT_TRUE(List().LoadCurrentRecord());
  ContestRecord contest;
  contest.ReadFrom(ContestBuffer);
  // The contest carries its build's code, its log was started exactly once with its id, and its
  // companion record exists.
  EXPECT_EQ(contest.ContestCode, BuildProfileOf(build).ContestCode);
  EXPECT_EQ(windows_.stdLogs, std::vector<std::int32_t>{contest.RecordId});
  FindRecord(ContestExtraTable, 1, LongToKeyStr(contest.RecordId));
  EXPECT_EQ(ShellStatus, 0);

  // One yes deletes both the contest record and its companion.
  ui_.AnswerYesNo(true);
  Window().btnLoeschenQz3Click();
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(UsedRecords(ContestTable), 0);
  EXPECT_EQ(UsedRecords(ContestExtraTable), 0);
  EXPECT_TRUE(halts_.empty());
}

INSTANTIATE_TEST_SUITE_P(StandardPrograms, EndToEndTest,
                         ::testing::Values(KivBuild::Kivagcw, KivBuild::Kivoqrp, KivBuild::Kivbb, KivBuild::Kivmvp,
                                           KivBuild::Kivparty, KivBuild::Kivnac),
                         [](const auto& info) { return std::string(BuildName(info.param)); });

using WagEndToEndTest = ProgramTest;

TEST_F(WagEndToEndTest, NewCreatesAWagContestWhoseLogClosesIntoTheAfterContestDialog) {
  InstallWagModule();  // installed until the fixture puts the default back
  bool logShown = false;
  bool afterContestShown = false;
  // The three answers are used in order: the WAG configuration dialog, then the log window, then
  // the after-contest dialog. While the log window is shown, the main window must be hidden, and
  // the log is cancelled to end it. The after-contest dialog must be in AfterLogMode with its
  // start button hidden, and is confirmed with OK.
  ui_.AnswerModal([](ModalDialog& modal) { return FillWagAndStart(modal, WagStation{}); })
      .AnswerModal([&](ModalDialog& modal) {
        auto& w = dynamic_cast<TContestLogWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
        w.show();
        EXPECT_TRUE(Window().isHidden());
        EXPECT_EQ(w.windowTitle().toStdString(),
                  "DL1ABC  Logbuch (Contest : WAG 2013 )  - Teilnehmer aus Deutschland");
        logShown = true;
        return mrCancel;
      })
      .AnswerModal([&](ModalDialog& modal) {
        auto& d = dynamic_cast<TEingContestWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
        afterContestShown = d.AfterLogMode && d.btnstart->isHidden();
        d.btnOK->click();
        return d.result();
      });
  Start(KivBuild::Kivwag);
  Settle();
  ASSERT_EQ(ui_.PendingAnswers(), 0u) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
  EXPECT_TRUE(logShown);
  EXPECT_TRUE(afterContestShown);
  EXPECT_FALSE(Window().isHidden());
  ASSERT_EQ(Rows(), 1);
  ASSERT_TRUE(List().LoadCurrentRecord());
  ContestRecord contest;
  contest.ReadFrom(ContestBuffer);
  // Category 'D' and DOK "V01" are what this test expects FillWagAndStart to store for a default
  // WagStation. QZLK0001.DAT is the QSO file of contest 1.
  EXPECT_EQ(contest.ContestCode, 'W');
  EXPECT_EQ(contest.WagCategory, 'D');
  EXPECT_EQ(contest.StationDok, "V01");
  EXPECT_TRUE(Exists("QZLK0001.DAT"));
  EXPECT_EQ(OwnCall, "DL1ABC");
  EXPECT_TRUE(halts_.empty());
}

// QZKK.DAT cut to half its size after one contest was stored (with its
// companion and its QSO file): the start rebuilds it, says so, and the next
// contest gets an id that names none of the lost contest's files.
using RepairTest = ProgramTest;

TEST_F(RepairTest, ACutContestFileIsToldAndItsIdIsNotHandedOutAgain) {
  WithDatabase([&] {
    // The lost contest must get id 1 so that its QSO file is QZLK0001.DAT, whose existence is
    // checked after the database is closed.
    const std::int32_t lost = StoreContest('V', "Verloren", DateFromDMY(1, 2, 2013), 0);
    ASSERT_EQ(lost, 1);
    ClearRecordBuffer(ContestExtraTable);
    ContestExtraRecord extra;
    extra.RecordId = lost;
    extra.WriteTo(ContestExtraBuffer);
    AddRecord(ContestExtraTable);
    ASSERT_EQ(ShellStatus, 0);
    ASSERT_TRUE(OpenContestLog(lost));
    UsedRecords(QsoTable);
    CloseContestLog();
  });
  ASSERT_TRUE(Exists("QZLK0001.DAT"));
  const auto cut = dir_ / "QZKK.DAT";
  // Halving QZKK.DAT makes the start rebuild it and lose the one stored contest.
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);

  ui_.AnswerModal(FillAndStart);
  ui_.AnswerModal(mrCancel);  // the after-contest dialog
  Start(KivBuild::Kivmvp);
  Settle();
  ASSERT_EQ(ui_.PendingAnswers(), 0u) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));

  const auto notes = ui_.Texts(UiEventKind::Information);
  const std::string repair = "Die Datei QZKK.DAT war besch\xE4" "digt und wurde neu aufgebaut. Dabei ging 1 Datensatz "
                             "verloren. Was von ihm erhalten ist, steht in der Datei " + dir_.string() + "/QZKK.MSG.";
  // The note names QZKK.MSG by its full path in the test directory, and must appear exactly once.
  EXPECT_EQ(std::count(notes.begin(), notes.end(), repair), 1) << ::testing::PrintToString(notes);
  EXPECT_TRUE(Exists("QZKK.MSG"));
  ASSERT_EQ(Rows(), 1);
  ASSERT_TRUE(List().LoadCurrentRecord());
  ContestRecord contest;
  contest.ReadFrom(ContestBuffer);
  // The new contest gets id 2, not the lost contest's id 1, so it uses none of the files of
  // contest 1. The companion table then holds both companions.
  EXPECT_EQ(contest.RecordId, 2);
  EXPECT_EQ(windows_.stdLogs, std::vector<std::int32_t>{2});
  EXPECT_EQ(UsedRecords(ContestExtraTable), 2);  // the lost contest's companion is kept
  EXPECT_TRUE(halts_.empty());
}

}  // namespace
