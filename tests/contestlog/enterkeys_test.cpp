// Enter in a log with dates and times typed by hand: it walks the entry
// without a box until the Enter that stores, a refusal names the faulty
// field once and leaves the focus there with its text selected, and what
// was typed stays. And keys typed as soon as a new entry starts (the window
// shown, a list window closed, a duplicate refused) land whole in the entry
// and, with the clock on, store their QSO.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "runloop.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "contestlogstd.h"
#include "datatable.h"
#include "korrekturstd.h"
#include "logwindowfixture.h"
#include "opdate.h"
#include "qtmodal.h"
#include "qvedit.h"
#include "recorddoor.h"

namespace {

constexpr int kRecordIdKey = 4;

class EnterKeysTest : public LogWindowTest {
 protected:
  void SetUp() override {
    LogWindowTest::SetUp();
    contest.AutoDate = contest.AutoTime = 0;
  }

  std::unique_ptr<TContestLogStd> OpenShown() {
    auto w = Open();
    w->PrepareNextQso();
    w->show();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    return w;
  }

  static ContestQsoRecord LastStored() {
    ContestQsoRecord q;
    LastRecord(QsoTable, kRecordIdKey);
    if (ShellStatus == 0) q = QsoDoor().Load();
    return q;
  }
  static int Stored() { return UsedRecords(QsoTable); }
};

// The entry fields by name, for the expected focus and the texts.
std::map<std::string, TqvEdit*> FieldsOf(TContestLogStd& w) {
  return {{"Call", w.eCall},   {"RSTs", w.eRSTs1}, {"RSTr", w.eRSTr1}, {"DOK", w.eRSTr2},
          {"Loc", w.eRSTr3},   {"Zeit", w.ezeit},  {"Datum", w.eDatum}};
}

std::string FocusName(TContestLogStd& w) {
  for (const auto& [name, edit] : FieldsOf(w))
    if (QApplication::focusWidget() == edit) return name;
  return "elsewhere";
}

std::map<std::string, QString> TextsOf(TContestLogStd& w) {
  std::map<std::string, QString> texts;
  for (const auto& [name, edit] : FieldsOf(w)) texts[name] = edit->text();
  return texts;
}

// One Enter: the text typed into the focused field before it ("" types
// nothing), the field that has the focus after it, and the box it gives
// ("" none).
struct Step {
  const char* typed;
  const char* focus;
  const char* box = "";
};

TEST_F(EnterKeysTest, EnterWalksTheEntryAndOnlyTheStoringEnterAsks) {
  struct Case {
    const char* name;
    bool laterQso;  // one QSO stored before: its date and time are shown
    std::vector<Step> steps;
    const char* time;  // the QSO stored at the end
    const char* date;
  } cases[] = {
      {"first QSO, typed date after the time",
       false,
       {{"DL1ABC", "RSTs"},
        {"", "RSTr"},
        {"579", "DOK"},
        {"V01", "Loc"},
        {"JO62QM", "Zeit"},
        {"1012", "Datum"},
        {"05.02.2013", "Call"}},
       "10:12:00",
       "05.02.2013"},
      {"a QSO later stores with Enter in the time",
       true,
       {{"DL1ABC", "RSTs"}, {"", "RSTr"}, {"579", "DOK"}, {"V01", "Loc"}, {"JO62QM", "Zeit"}, {"1020", "Call"}},
       "10:20:00",
       "05.02.2013"},
      {"first QSO, a bad time told when the date is typed",
       false,
       {{"DL1ABC", "RSTs"},
        {"", "RSTr"},
        {"579", "DOK"},
        {"V01", "Loc"},
        {"JO62QM", "Zeit"},
        {"25:70", "Datum"},
        {"05.02.2013", "Zeit", "Fehler bei Zeit-Angabe"},
        {"1015", "Call"}},
       "10:15:00",
       "05.02.2013"},
      {"a QSO later, a bad time told at once",
       true,
       {{"DL1ABC", "RSTs"},
        {"", "RSTr"},
        {"579", "DOK"},
        {"V01", "Loc"},
        {"JO62QM", "Zeit"},
        {"25:70", "Zeit", "Fehler bei Zeit-Angabe"},
        {"1030", "Call"}},
       "10:30:00",
       "05.02.2013"},
  };
  // The QSO typed first when the row's QSO comes later.
  const std::vector<Step> first = {{"DL9ZZ", "RSTs"}, {"", "RSTr"},   {"599", "DOK"},       {"V09", "Loc"},
                                   {"JO40AA", "Zeit"}, {"1000", "Datum"}, {"05.02.2013", "Call"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    contest.RecordId = 0;  // a contest of its own: an empty log
    auto w = OpenShown();
    ASSERT_EQ(FocusName(*w), "Call");
    std::vector<Step> steps = c.steps;
    if (c.laterQso) steps.insert(steps.begin(), first.begin(), first.end());
    int before = Stored();
    for (std::size_t n = 0; n < steps.size(); ++n) {
      const Step& step = steps[n];
      // The row's QSO after the first one: the first is stored, and the
      // entry shows its date and time.
      if (c.laterQso && n == first.size()) {
        ASSERT_EQ(Stored(), before + 1);
        EXPECT_EQ(w->eDatum->text(), "05.02.2013");
        EXPECT_EQ(w->ezeit->text(), "10:00:00");
        before = Stored();
      }
      SCOPED_TRACE(step.typed);
      QWidget* field = QApplication::focusWidget();
      ASSERT_NE(field, nullptr);
      ui_.ClearEvents();
      QTest::keyClicks(field, step.typed);
      const std::map<std::string, QString> typed = TextsOf(*w);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      EXPECT_EQ(FocusName(*w), step.focus);
      const std::vector<std::string> boxes = ui_.Texts(UiEventKind::Information);
      if (*step.box == 0) {
        EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
        continue;
      }
      EXPECT_EQ(boxes, std::vector<std::string>{step.box});
      EXPECT_EQ(Stored(), before);
      // Nothing typed is erased, and the faulty field's text is selected.
      EXPECT_EQ(TextsOf(*w), typed);
      auto* edit = static_cast<TqvEdit*>(QApplication::focusWidget());
      EXPECT_EQ(edit->selectedText(), edit->text());
      EXPECT_FALSE(edit->text().isEmpty());
    }
    ASSERT_EQ(Stored(), before + 1);
    const ContestQsoRecord q = LastStored();
    EXPECT_EQ(q.Call, "DL1ABC");
    EXPECT_EQ(q.GetReceivedExchange(), "579V01/JO62QM");
    EXPECT_EQ(FormatTimePicture("hh:mm:ss", q.QsoTime), c.time);
    EXPECT_EQ(FormatDatePicture("dd.mm.yyyy", q.QsoDate), c.date);
  }
}

// With the clock on and no QSO stored since the window opened, a QSO typed
// at once behind whatever started its entry is stored with the clock's date
// and time, no tick of the clock between: the new entry carries them from
// its start.
TEST_F(EnterKeysTest, AQsoTypedAtOnceBehindANewEntryIsStoredWithTheClocksDate) {
  contest.AutoDate = contest.AutoTime = 255;
  rules.DupeRule = DupeRule::BandAndMode;
  const struct {
    const char* name;
    std::function<void()> cause;  // runs in the shown window, focus in the call
    std::vector<std::string> boxes;
  } cases[] = {
      {"the window opened", [] {}, {}},
      {"the QSO list opened and closed",
       [this] {
         ui_.AnswerModal(mrCancel);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
       },
       {}},
      {"a duplicate refused",
       [] {
         QTest::keyClicks(QApplication::focusWidget(), "DL9ZZ");
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
       },
       {"Call DL9ZZ bereits auf Band/Mode vorhanden"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    contest.RecordId = 0;  // a contest of its own, with one QSO from before
    StoreContestIfNeeded();
    ContestQsoRecord earlier;
    earlier.Call = "DL9ZZ";
    earlier.Band = 'b';
    earlier.Mode = "CW";
    earlier.QsoNumber = earlier.BandSerial = earlier.BandQsoNumber = earlier.ModeSerial = 1;
    earlier.QsoDate = DateFromDMY(4, 2, 2013);
    earlier.QsoTime = 9 * 3600;
    AddQso(earlier);
    ui_.ClearEvents();
    int stored = -1;
    ContestQsoRecord last;
    std::string focus;
    ui_.AnswerModal([&](ModalDialog& modal) {
      auto& w = dynamic_cast<TContestLogStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
      w.show();
      QApplication::setActiveWindow(&w);
      w.timerzeit->stop();
      c.cause();
      focus = FocusName(w);
      for (const char* typed : {"DL1ABC", "", "579", "V01", "JO62QM", ""}) {
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      }
      stored = Stored();
      last = LastStored();
      return mrOk;
    });
    RunStdContestLog(nullptr, contest.RecordId, rules);
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
    EXPECT_EQ(focus, "Call");
    EXPECT_EQ(ui_.Texts(UiEventKind::Information), c.boxes);
    EXPECT_EQ(stored, 2);
    EXPECT_EQ(last.Call, "DL1ABC");
    EXPECT_EQ(FormatDatePicture("dd.mm.yyyy", last.QsoDate), "05.02.2013");
    EXPECT_EQ(FormatTimePicture("hh:mm:ss", last.QsoTime), "10:07:00");
  }
}

// Keys typed at machine speed after Esc: the window system still sends them
// to the closing QSO list. They reach the call field of the new entry whole
// and in order.
TEST_F(EnterKeysTest, KeysTypedAsEscClosesTheQsoListReachTheCallFieldWhole) {
  StoreContestIfNeeded();
  auto w = Open();
  w->PrepareNextQso();
  w->setWindowModality(Qt::ApplicationModal);  // as RunStdContestLog shows it
  w->show();
  QApplication::setActiveWindow(w.get());
  QTest::keyClicks(w->eCall, "DL1AB");
  ui_.AnswerModal([](ModalDialog& modal) {
    QDialog& list = dynamic_cast<QtModalDialog&>(modal).Dialog();
    list.show();
    QWindow* window = list.windowHandle();
    const auto send = [window](int key, const QString& text) {
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(window, new QKeyEvent(type, key, Qt::NoModifier, text));
    };
    send(Qt::Key_Escape, QString());
    for (const QChar c : QStringLiteral("DL2XYZ")) send(c.unicode(), c);
    return modal.RunModal();
  });
  QTest::keyClick(w->eCall, Qt::Key_F12);
  RunLoopUntil([&] { return w->eCall->text() == "DL2XYZ"; }, 3000);
  EXPECT_EQ(w->eCall->text(), "DL2XYZ");
  EXPECT_EQ(w->focusWidget(), w->eCall);
}

}  // namespace
