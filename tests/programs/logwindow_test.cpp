/*
 * Two end-to-end tests run kivmvp from its configuration dialog into the real standard log window.
 * The ScriptedUi answers are queued before Start() and are used in order: the first fills the
 * configuration and starts the contest, the second works in the log window and hides it, and the
 * third meets the after-contest dialog. The first test checks the handover between the main
 * window, the log window and that dialog. The second types QSOs field by field, then reopens the
 * contest log to read back the stored records and the contest's recounted totals.
 */
#include <QKeyEvent>
#include <QTest>
#include <cstring>
#include <vector>

#include "contestextrarecord.h"
#include "contestlogstd.h"
#include "contestqsorecord.h"
#include "datafileopen.h"
#include "opdate.h"
#include "qvedit.h"
#include "fillconfigdialog.h"
#include "logtyping.h"
#include "lookupfiles.h"
#include "prefixfixture.h"
#include "prefixrecord.h"
#include "programfixture.h"
#include "stdcontestwindows.h"

namespace {

// Installs StdContestWindows over the base fixture's RecordingWindows, so starting a contest opens
// the real standard log window instead of only recording the call.
class LogWindowProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    SetContestWindows(&windows);
  }
  StdContestWindows windows;
};

// Sends one key press per character, with the character as text and key code 0, and nothing else:
// no release, no Enter, no focus change. What the field does on each press alone decides what the
// test then reads from QsoBuffer.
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
    // Read while the log window is shown: the main window must be hidden for the log's duration
    // and visible again once the run is over.
    mainHidden = !Window().isVisible();
    caption = modal.Caption();
    // Typed with '-' but expected in QsoBuffer as "DL2XYZ/P": the entry buffer already holds the
    // converted call before any Enter.
    Type(*log.eCall, "DL2XYZ-P");
    ContestQsoRecord entry;
    entry.ReadFrom(QsoBuffer);
    typedCall = entry.Call;
    log.hide();
    return 0;
  });
  ui_.AnswerModal([&](ModalDialog& modal) {
    // A pointer dynamic_cast yields null for another dialog type instead of throwing, so a wrong
    // dialog fails the expectation rather than aborting the answer.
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
  // Looks up the extra record by key 1 with the contest's record id; the ShellStatus of 0 checked
  // next shows that it was stored.
  FindRecord(ContestExtraTable, 1, LongToKeyStr(contest.RecordId));
  EXPECT_EQ(ShellStatus, 0);
  EXPECT_TRUE(halts_.empty());
}

struct TypedQso {
  QString call, dok, qth, time;
};

TEST_F(LogWindowProgramTest, QsosTypedIntoKivmvpAreStoredAndADuplicateIsRefused) {
  // The third row repeats DL1AAA on the same band and mode and must be refused, and "DL4DDD-P" is
  // stored as "DL4DDD/P", so five of the six rows become records.
  const TypedQso typed[] = {
      {"DL1AAA", "V01", "AB", "1000"}, {"DL2BBB", "V02", "CD", "1001"}, {"DL1AAA", "V01", "AB", "1002"},
      {"DK3CCC", "Y12", "EF", "1003"}, {"DL4DDD-P", "V03", "GH", "1004"}, {"DL5EEE", "V04", "IJ", "1005"},
  };
  std::vector<std::string> messages;
  std::int32_t contestId = 0;
  ui_.AnswerModal(FillAndStart);
  ui_.AnswerModal([&](ModalDialog& modal) {
    auto& log = dynamic_cast<TContestLogStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
    log.show();
    // Kept so the same contest log can be reopened after the program has closed it.
    contestId = log.ContestNumber;
    ui_.ClearEvents();  // the start's notes
    for (const TypedQso& q : typed) {
      TypeAndEnter(log, *log.eCall, q.call);
      if (log.eCall->text().isEmpty()) continue;  // refused
      TypeAndEnter(log, *log.eRSTr2, q.dok);
      TypeAndEnter(log, *log.eRSTr3, q.qth);
      // The date stays for the next entries; Enter in the time stores.
      if (log.eDatum->text().isEmpty()) TypeAndEnter(log, *log.eDatum, "05.02.2013");
      TypeAndEnter(log, *log.ezeit, q.time);
    }
    messages = ui_.Texts(UiEventKind::Information);
    log.hide();
    return 0;
  });
  ui_.AnswerModal(mrCancel);  // the after-contest dialog
  // The prefix file knows the German calls.
  WithDatabase([] {
    ASSERT_TRUE(OpenPrefixFile());
    for (const char* key : {"DL", "DK"})
      prefixfixture::Add(PrefixTable, PrefixBuffer, prefixfixture::Entry(key, "DL", 230, "Germany"));
    ClosePrefixFile();
  });
  Start(KivBuild::Kivmvp);
  Settle();
  ASSERT_EQ(ui_.PendingAnswers(), 0u);
  EXPECT_EQ(messages, std::vector<std::string>{"Call DL1AAA bereits auf Band/Mode vorhanden"});
  ASSERT_EQ(QsoTable, nullptr);  // closed with the window

  ASSERT_TRUE(OpenContestLog(contestId));
  std::vector<ContestQsoRecord> stored;
  FirstRecord(QsoTable, 4);
  // Walks the records in key 4 order until ShellStatus turns nonzero at the end; the expectations
  // take that order to be the entry order.
  while (ShellStatus == 0) {
    stored.emplace_back().ReadFrom(QsoBuffer);
    NextRecord(QsoTable, 4);
  }
  CloseContestLog();
  // MVP: a DOK of district V scores 3, another DOK 1.
  const struct {
    const char* call;
    const char* received;
    std::int16_t points;
  } expected[] = {
      {"DL1AAA", "599V01/AB", 3}, {"DL2BBB", "599V02/CD", 3}, {"DK3CCC", "599Y12/EF", 1},
      {"DL4DDD/P", "599V03/GH", 3}, {"DL5EEE", "599V04/IJ", 3},
  };
  ASSERT_EQ(stored.size(), std::size(expected));
  for (std::size_t i = 0; i < stored.size(); ++i) {
    SCOPED_TRACE(i);
    const ContestQsoRecord& q = stored[i];
    // With the duplicate refused, record ids and every counter run 1 to 5 without a gap.
    const auto number = static_cast<std::int32_t>(i + 1);
    EXPECT_EQ(q.RecordId, number);
    EXPECT_EQ(q.Call, expected[i].call);
    EXPECT_EQ(q.QsoDate, DateFromDMY(5, 2, 2013));
    EXPECT_EQ(q.QsoTime, CurrentTimeUTC());  // automatic time: the clock's at storing
    EXPECT_EQ(q.Mode, "CW");
    EXPECT_EQ(q.Band, 'a');
    EXPECT_EQ(q.QsoNumber, number);
    EXPECT_EQ(q.BandSerial, number);
    EXPECT_EQ(q.BandQsoNumber, number);
    EXPECT_EQ(q.ModeSerial, number);
    EXPECT_EQ(q.GetReceivedExchange(), expected[i].received);
    EXPECT_EQ(q.GetSentExchange(), "599V01/12345");
    // substr(3, 3) of "599V01/AB" skips the RST and gives "V01", the DOK.
    EXPECT_EQ(q.DokPart1, std::string(expected[i].received).substr(3, 3));
    EXPECT_EQ(q.Points, expected[i].points);
  }

  // The totals recounted at closing are stored with the contest.
  ASSERT_TRUE(List().LoadCurrentRecord());
  ContestRecord contest;
  contest.ReadFrom(ContestBuffer);
  EXPECT_NE(contest.AutoTime, 0);
  EXPECT_EQ(contest.BandQsos, (std::array<std::uint16_t, 5>{5, 0, 0, 0, 0}));
  // 13 = 3 + 3 + 1 + 3 + 3, with DK3CCC's Y12 the only DOK outside district V.
  EXPECT_EQ(contest.BandPoints, (std::array<std::int32_t, 5>{13, 0, 0, 0, 0}));
  EXPECT_EQ(contest.BandMultipliers, (std::array<std::uint16_t, 5>{5, 0, 0, 0, 0}));  // five DOKs
  EXPECT_EQ(contest.Band6Qsos, 0);
  EXPECT_EQ(contest.Band7Qsos, 0);
  EXPECT_TRUE(halts_.empty());
}

}  // namespace
