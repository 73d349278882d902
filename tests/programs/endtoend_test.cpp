#include "fillconfigdialog.h"
#include "programfixture.h"
#include "setuprecord.h"

#include <algorithm>

namespace {

class EndToEndTest : public ProgramTest, public ::testing::WithParamInterface<KivBuild> {};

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
  EXPECT_EQ(contest.ContestCode, BuildProfileOf(build).ContestCode);
  EXPECT_EQ(windows_.stdLogs, std::vector<std::int32_t>{contest.RecordId});
  FindRecord(ContestExtraTable, 1, LongToKeyStr(contest.RecordId));
  EXPECT_EQ(ShellStatus, 0);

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

TEST_F(WagEndToEndTest, NewGoesToTheWagDialogWhichOpensNothingYet) {
  Start(KivBuild::Kivwag);
  Settle();
  EXPECT_EQ(windows_.wagDialogs, 1);
  EXPECT_TRUE(ui_.Texts(UiEventKind::Modal).empty());
  EXPECT_TRUE(windows_.wagLogs.empty());
}

}  // namespace
