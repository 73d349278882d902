#include <QKeyEvent>

#include "contestextrarecord.h"
#include "contestlogstd.h"
#include "contestqsorecord.h"
#include "fillconfigdialog.h"
#include "programfixture.h"
#include "stdcontestwindows.h"

namespace {

class LogWindowProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    SetContestWindows(&windows);
  }
  StdContestWindows windows;
};

void Type(QWidget& widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&widget, &press);
  }
}

TEST_F(LogWindowProgramTest, ContestStartenOpensTheLogWindowAndClosesIntoTheAfterContestDialog) {
  nameRefusedAndColoured = false;
  bool mainHidden = false;
  std::string caption;
  std::string typedCall;
  bool afterContestDialog = false;
  ui_.AnswerModal(FillAndStart);
  ui_.AnswerModal([&](ModalDialog& modal) {
    auto& log = dynamic_cast<TContestLogStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
    log.show();
    mainHidden = !Window().isVisible();
    caption = modal.Caption();
    Type(*log.eCall, "DL2XYZ-P");
    ContestQsoRecord entry;
    entry.ReadFrom(QsoBuffer);
    typedCall = entry.Call;
    log.hide();
    return 0;
  });
  ui_.AnswerModal([&](ModalDialog& modal) {
    afterContestDialog = dynamic_cast<TEingContestStd*>(&dynamic_cast<QtModalDialog&>(modal).Dialog()) != nullptr;
    return mrCancel;
  });
  Start(KivBuild::Kivmvp);
  Settle();
  ASSERT_EQ(ui_.PendingAnswers(), 0u) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));

  EXPECT_TRUE(mainHidden);
  EXPECT_EQ(caption, "DL1ABC  Logbuch (Contest : Testcontest )");
  EXPECT_EQ(typedCall, "DL2XYZ/P");
  EXPECT_TRUE(afterContestDialog);
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(QsoTable, nullptr);

  // Both records are stored as the buffers hold them.
  ASSERT_TRUE(List().LoadCurrentRecord());
  ContestRecord contest;
  contest.ReadFrom(ContestBuffer);
  EXPECT_EQ(contest.ContestName, "Testcontest");
  FindRecord(ContestExtraTable, 1, LongToKeyStr(contest.RecordId));
  EXPECT_EQ(ShellStatus, 0);
  EXPECT_TRUE(halts_.empty());
}

}  // namespace
