// The WAG log window's entry fields under key and mouse events: where Enter,
// leaving the call and Alt+keypad 1 put the focus, the frequency, name and
// QTH row, the caption highlights and the one-field entry line.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "bandtable.h"
#include "clock.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "contlogwag.h"
#include "databasedir.h"
#include "datafileopen.h"
#include "globalsettings.h"
#include "language.h"
#include "qtmodal.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "runloop.h"
#include "waglist.h"
#include "windowclosing.h"

namespace {

const QColor kTeal(0, 128, 128);
const QColor kMaroon(128, 0, 0);
const QColor kRed(255, 0, 0);

QColor ColourOf(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

class WagEntryFieldsTest : public DatabaseDirTest {
 protected:
  void SetUp() override {
    DatabaseDirTest::SetUp();
    SetFixedClock({2013, 10, 19, 17, 0, 0, 0});
    OwnCall = "DL1ABC";
    ASSERT_TRUE(OpenContestFile());
  }
  void TearDown() override {
    CloseContestFile();
    ClearFixedClock();
    OwnCall.clear();
    DatabaseDirTest::TearDown();
  }
  // Runs the window of a new contest of a participant abroad (date and time
  // from the clock, both RSTs typed) and hands it, shown and active, to
  // `check`.
  void Run(std::uint8_t oneField, const std::function<void(TContestLogWAG&)>& check) {
    ClearRecordBuffer(ContestTable);
    ContestRecord c;
    c.ContestCode = 'W';
    c.ContestName = "WAG 2013";
    c.WagCategory = 'A';
    c.Category = 3;
    c.AutoDate = 0xFF;
    c.AutoTime = 0xFF;
    c.SentRstFree = 0xFF;
    c.ReceivedRstFree = 0xFF;
    c.SingleEntryField = oneField;
    c.WriteTo(ContestBuffer);
    AddRecord(ContestTable);
    ASSERT_EQ(ShellStatus, 0);
    c.ReadFrom(ContestBuffer);
    bool ran = false;
    ui_.AnswerModal([&](ModalDialog& modal) {
      auto& w = dynamic_cast<TContestLogWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
      w.show();
      w.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
      w.PrepareNextWagQso();
      check(w);
      ran = true;
      return mrCancel;
    });
    RunWagLog(nullptr, c.RecordId, 'A');
    EXPECT_TRUE(ran);
  }
  static void Type(TqvEdit* field, const char* text) {
    field->clear();
    QTest::keyClicks(field, text);
  }
};

TEST_F(WagEntryFieldsTest, EnterAndTheCallMoveTheFocusByTypableFields) {
  Run(0, [](TContestLogWAG& w) {
    ASSERT_EQ(QApplication::focusWidget(), w.eCall);
    Type(w.eCall, "DL1AAA");
    QTest::keyClick(w.eCall, Qt::Key_Return);
    // Leaving the call skips the preset sent number for the received RST.
    EXPECT_EQ(QApplication::focusWidget(), w.eRSTr1);
    QTest::keyClick(w.eRSTr1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.eRSTr2);
    // An incomplete entry is not saved; with date and time from the clock
    // no field follows the number, so Enter there asks to store: the number
    // that lacks keeps the focus, and the typed call stays.
    QTest::keyClick(w.eRSTr2, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.eRSTr2);
    EXPECT_EQ(w.eCall->text().toStdString(), "DL1AAA");
    EXPECT_TRUE(w.btnListe->isEnabled());  // still entry mode, not the list

    // With the frequency row shown Enter goes through frequency, name and
    // QTH; Enter in the QTH asks to store and leads back to the number.
    QTest::keyClick(&w, Qt::Key_F9);
    ASSERT_TRUE(w.eFreq->isVisible());
    w.eCall->setFocus();
    const QWidget* const expected[] = {w.eRSTr1, w.eRSTr2, w.eFreq, w.eName, w.eQTH, w.eRSTr2};
    for (const QWidget* field : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      EXPECT_EQ(QApplication::focusWidget(), field) << field->objectName().toStdString();
    }

    // Tab from the call moves on to the exchange as Enter does; a field
    // chosen by Alt with keypad 1 (the received number) is kept, and the
    // shortcut types nothing.
    w.eCall->setFocus();
    QTest::keyClick(w.eCall, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.eRSTr1);
    w.eCall->setFocus();
    QTest::keyClick(w.eCall, Qt::Key_1, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.eRSTr2);
    EXPECT_EQ(w.eCall->text().toStdString(), "DL1AAA");
  });
  EXPECT_EQ(ui_.Texts(UiEventKind::Information), (std::vector<std::string>{"DOK fehlt", "DOK fehlt"}));
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

// The row opens in a row of its own: the call row stays, the rows below it
// move down one row (nothing stands on the frequency, name and QTH fields),
// and all return when it closes.
TEST_F(WagEntryFieldsTest, F9TogglesTheFrequencyRowInARowOfItsOwn) {
  Run(0, [](TContestLogWAG& w) {
    const int callTop = w.eCall->y(), rstTop = w.eRSTr2->y(), captionTop = w.leCall->y();
    const int modeTop = w.leMode->y(), panelHeight = w.panelEingabe->height();
    ASSERT_FALSE(w.eFreq->isVisible());
    ASSERT_TRUE(w.lcallname->isVisible());
    QTest::keyClick(&w, Qt::Key_F9);
    for (const QWidget* field : {static_cast<QWidget*>(w.eFreq), static_cast<QWidget*>(w.eName),
                                 static_cast<QWidget*>(w.eQTH), static_cast<QWidget*>(w.leFreq),
                                 static_cast<QWidget*>(w.leName), static_cast<QWidget*>(w.leQTH)})
      EXPECT_TRUE(field->isVisible());
    EXPECT_FALSE(w.lcallname->isVisible());
    EXPECT_EQ(w.eCall->y(), callTop);
    EXPECT_EQ(w.eRSTr2->y(), rstTop);
    EXPECT_EQ(w.leCall->y(), captionTop);
    EXPECT_GE(w.leMode->y(), w.eFreq->y() + w.eFreq->height());
    EXPECT_EQ(w.panelEingabe->height(), panelHeight + w.leMode->y() - modeTop);
    QTest::keyClick(&w, Qt::Key_F9);
    EXPECT_FALSE(w.eFreq->isVisible());
    EXPECT_FALSE(w.leQTH->isVisible());
    EXPECT_TRUE(w.lcallname->isVisible());
    EXPECT_EQ(w.eCall->y(), callTop);
    EXPECT_EQ(w.leCall->y(), captionTop);
    EXPECT_EQ(w.leCall->y(), callTop + 3);
    EXPECT_EQ(w.leMode->y(), modeTop);
    EXPECT_EQ(w.panelEingabe->height(), panelHeight);
  });
}

TEST_F(WagEntryFieldsTest, CaptionsShowTheFocusedAndTheHoveredField) {
  Run(0, [](TContestLogWAG& w) {
    EXPECT_EQ(ColourOf(w.leCall), kRed);
    EXPECT_EQ(ColourOf(w.leRSTr), kTeal);
    w.eRSTr2->setFocus();
    EXPECT_EQ(ColourOf(w.leRSTr), kRed);
    EXPECT_EQ(ColourOf(w.leCall), kTeal);
    // The mouse over another field marks its caption; over the focused
    // field's twin it changes nothing; the next hover resets the first.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w.eCall, &enter);
    EXPECT_EQ(ColourOf(w.leCall), kMaroon);
    QApplication::sendEvent(w.eRSTr1, &enter);
    EXPECT_EQ(ColourOf(w.leRSTr), kRed);
    EXPECT_EQ(ColourOf(w.leCall), kTeal);
    QApplication::sendEvent(w.leRSTs, &enter);
    EXPECT_EQ(ColourOf(w.leRSTs), kMaroon);
  });
}

TEST_F(WagEntryFieldsTest, OneFieldEntryStartsOnTheEntryLine) {
  Run(0xFF, [](TContestLogWAG& w) {
    EXPECT_EQ(QApplication::focusWidget(), w.ewagcall);
    EXPECT_EQ(ColourOf(w.lewagcall), kRed);
    EXPECT_FALSE(w.eCall->isVisible());
    Type(w.ewagcall, "DL1AAA 599 B01");
    QTest::keyClick(w.ewagcall, Qt::Key_Tab);
    EXPECT_EQ(w.EntryLineText, "DL1AAA 599 B01");
  });
}

TEST_F(WagEntryFieldsTest, TheEntrysMultiplierIsRedWhenNewAndGreenWhereWorked) {
  Run(0, [](TContestLogWAG& w) {
    w.timerzeitTimer();
    auto enter = [&](const char* call, const char* dok, bool save) {
      Type(w.eCall, call);
      QTest::keyClick(w.eCall, Qt::Key_Return);
      QTest::keyClick(w.eRSTr1, Qt::Key_Return);
      Type(w.eRSTr2, dok);
      if (save) QTest::keyClick(w.eRSTr2, Qt::Key_Return);
      else QTest::keyClick(w.eRSTr2, Qt::Key_Tab);
    };
    auto text = [](const QLineEdit* e) { return e->palette().color(QPalette::Text); };
    enter("DL1AAA", "B01", true);
    // B is worked: its slot is marked green and underlined.
    enter("DK2BBB", "B02", false);
    EXPECT_EQ(text(w.MultiplierEdit(1)), QColor(0, 128, 0));
    EXPECT_TRUE(w.MultiplierEdit(1)->font().underline());
    // V is new: it stands in slot 2 in red until the entry changes.
    w.eRSTr2->setFocus();
    Type(w.eRSTr2, "V01");
    QTest::keyClick(w.eRSTr2, Qt::Key_Tab);
    EXPECT_EQ(w.MultiplierEdit(2)->text().toStdString(), "V");
    EXPECT_EQ(text(w.MultiplierEdit(2)), QColor(255, 0, 0));
    EXPECT_FALSE(w.MultiplierEdit(1)->font().underline());
    QTest::keyClick(&w, Qt::Key_Escape);  // a new entry withdraws it
    EXPECT_EQ(w.MultiplierEdit(2)->text().toStdString(), ".");
    EXPECT_NE(text(w.MultiplierEdit(2)), QColor(255, 0, 0));
  });
}

TEST_F(WagEntryFieldsTest, TheNoteWithoutATypedCallNamesTheLastPartner) {
  Run(0, [this](TContestLogWAG& w) {
    w.timerzeitTimer();
    Type(w.eCall, "DL1AAA");
    QTest::keyClick(w.eCall, Qt::Key_Return);
    QTest::keyClick(w.eRSTr1, Qt::Key_Return);
    Type(w.eRSTr2, "B01");
    QTest::keyClick(w.eRSTr2, Qt::Key_Return);
    ASSERT_EQ(w.Score.QsosByBand[0], 1);
    ASSERT_TRUE(w.eCall->text().isEmpty());
    ui_.AnswerModal(mrOk);  // the note window
    QTest::keyClick(&w, Qt::Key_F6);
  });
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
  std::ifstream note(dir_ / "WAG 2013.TXT");
  std::string first;
  ASSERT_TRUE(std::getline(note, first));
  EXPECT_NE(first.find("DL1AAA"), std::string::npos) << first;
}

// Whichever way the operator closes the windows that "weitere" opens, the
// keys are back with the call field: the call typed next lands there.
TEST_F(WagEntryFieldsTest, TheClosedWindowsOfTheOtherProgramsGiveTheKeysBackToTheCallField) {
  Run(0, [this](TContestLogWAG& w) {
    for (const Closing how : {Closing::Escape, Closing::CloseBox}) {
      SCOPED_TRACE(ClosingName(how));
      w.eCall->clear();
      ASSERT_EQ(QApplication::focusWidget(), w.eCall);
      AnswerOtherProgramsWindows(ui_, how);
      QTest::mouseClick(w.btnweitere, Qt::LeftButton);
      EXPECT_EQ(ui_.PendingAnswers(), 0u);
      EXPECT_TRUE(RunLoopUntil([&w] { return QApplication::focusWidget() == w.eCall; }, 1000));
      if (QWidget* focused = QApplication::focusWidget()) QTest::keyClicks(focused, "dl1aaa");
      EXPECT_EQ(w.eCall->text().toStdString(), "DL1AAA");
    }
  });
}

}  // namespace

TEST_F(WagEntryFieldsTest, AFrequencyOfNoBandTakesTheBandsDefaultAndTheListSpeaksTheLanguage) {
  for (const std::uint8_t language : {std::uint8_t{1}, std::uint8_t{0}}) {
    LanguageFlag = language;
    Run(0, [&](TContestLogWAG& w) {
      const std::string header = w.Brow->HeaderText();
      EXPECT_EQ(header, WagListHeader('A', language == 1)) << int(language);
      QTest::keyClick(&w, Qt::Key_F9);
      Type(w.eFreq, "1234");
      w.WagFieldExit(w.eFreq);
      EXPECT_NE(ToBaender::CodeOfFrequency(w.Entry.Frequency), ' ') << w.Entry.Frequency;
    });
  }
  LanguageFlag = 1;
}
