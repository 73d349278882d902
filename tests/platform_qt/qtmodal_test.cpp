#include "helpcontext.h"
#include "qtmodal.h"
#include "scriptedui.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

TEST(QtModal, ScriptReachesTheQtDialog) {
  ScriptedUi ui;
  QDialog dialog;
  dialog.setWindowTitle(QString::fromUtf8("Zeitangabe \u00DCbersicht"));
  auto* field = new QLineEdit(&dialog);
  ui.AnswerModal([](ModalDialog& d) {
    auto& qt = dynamic_cast<QtModalDialog&>(d).Dialog();
    qt.findChild<QLineEdit*>()->setText("12:00");
    return mrOk;
  });
  EXPECT_EQ(ShowModal(dialog), mrOk);
  EXPECT_EQ(field->text(), "12:00");
  EXPECT_EQ(ui.Texts(UiEventKind::Modal), std::vector<std::string>{"Zeitangabe \xDC" "bersicht"});
}

// A modal window run by its own loop: keys still sent to it as it closes
// reach the field that has the focus once the caller is done, in order; and
// its close as the last shown window ends nothing when the caller shows the
// next window.
TEST(QtModal, AClosingWindowHandsItsKeysOnAndQuitsNothing) {
  QWidget owner;
  owner.setWindowModality(Qt::ApplicationModal);
  auto* field = new QLineEdit(&owner);
  owner.show();
  field->setFocus();
  QDialog dialog;
  dialog.setModal(true);
  // Inside the application's own loop, as in the programs: only there does
  // the close of the last shown window ask to quit.
  QTimer::singleShot(0, [&] {
    owner.hide();  // the dialog is the only window shown
    QTimer::singleShot(0, &dialog, [&dialog] {
      // Closed as by its title bar, the keys typed behind still on their way.
      QWindow* window = dialog.windowHandle();
      for (const QChar c : QStringLiteral("DL2XYZ"))
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, c.unicode(), Qt::NoModifier, c));
      dialog.close();
    });
    EXPECT_EQ(ExecModal(dialog), QDialog::Rejected);
    owner.show();
    field->clear();
    QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
  });
  EXPECT_EQ(QApplication::exec(), 7) << "the application quit";
  EXPECT_EQ(field->text(), "DL2XYZ");
}

// Keys the window system sends as a modal window closes, and keys that come
// in while the held ones are handed on, reach the next focused field whole and
// in order; an Enter handed on that opens a box hands the keys behind it to the
// box, and those behind the box's own Enter come back to the field.
struct HandOnCase {
  const char* name;
  QString toClosingWindow;  // sent to the dialog's window as it closes
  QString duringHandOn;     // sent to the owner's window once the caller goes on
  QString field;            // the owner's field at the end
  QStringList boxes;        // the text of each box the field's Enter opened
};

class QtModalHandOn : public ::testing::TestWithParam<HandOnCase> {};

TEST_P(QtModalHandOn, KeysReachTheNextFocusInOrder) {
  const HandOnCase& c = GetParam();
  QWidget owner;
  owner.setWindowModality(Qt::ApplicationModal);  // as a log window runs
  auto* field = new QLineEdit(&owner);
  QStringList boxes;
  QObject::connect(field, &QLineEdit::returnPressed, &owner, [&] {
    QDialog box(&owner);
    auto* boxField = new QLineEdit(&box);
    QObject::connect(boxField, &QLineEdit::returnPressed, &box, &QDialog::accept);
    QTimer::singleShot(3000, &box, &QDialog::reject);  // a box whose Enter never comes
    ExecModal(box);
    boxes << boxField->text();
  });
  owner.show();
  QApplication::setActiveWindow(&owner);
  field->setFocus();

  const auto send = [](QWindow* window, const QString& keys) {
    for (const QChar c : keys) {
      const int key = c == QLatin1Char('\r') ? int(Qt::Key_Return) : int(c.toUpper().unicode());
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(window, new QKeyEvent(type, key, Qt::NoModifier, QString(c)));
    }
  };
  QDialog dialog(&owner);
  QTimer::singleShot(0, &dialog, [&] {
    send(dialog.windowHandle(), c.toClosingWindow);
    dialog.done(QDialog::Accepted);
  });
  EXPECT_EQ(ExecModal(dialog), QDialog::Accepted);
  send(owner.windowHandle(), c.duringHandOn);
  EXPECT_TRUE(QTest::qWaitFor([&] { return field->text() == c.field && boxes == c.boxes; }, 3000))
      << "field \"" << field->text().toStdString() << "\", boxes \"" << boxes.join('|').toStdString() << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QtModalHandOn,
    ::testing::Values(HandOnCase{"AfterTheClose", "DL1ABC", "", "DL1ABC", {}},
                      HandOnCase{"AfterTheCloseAndDuringTheHandOn", "DL1", "ABC", "DL1ABC", {}},
                      HandOnCase{"AnEnterThatOpensABox", "DL1\r599\rAB", "C", "DL1ABC", {"599"}},
                      HandOnCase{"TwoBoxesInTurn", "A\rB\rC\rD\rE", "", "ACE", {"B", "D"}}),
    [](const ::testing::TestParamInfo<HandOnCase>& info) { return info.param.name; });

TEST(QtModal, PopupItemsLeaveOutSeparatorsAndDisabledActionsAndTheChoiceRuns) {
  ScriptedUi ui;
  QMenu menu;
  int triggered = 0;
  menu.addAction("Papierlog", [&] { triggered = 1; });
  menu.addSeparator();
  menu.addAction("STF-Datei", [&] { triggered = 2; })->setEnabled(false);
  menu.addAction(QString::fromUtf8("EDI-Datei (empfohlen)"), [&] { triggered = 3; });
  ui.AnswerPopup(1);
  EXPECT_EQ(PopupMenu(menu, QPoint(5, 5)), 1);
  EXPECT_EQ(triggered, 3);
  EXPECT_EQ(ui.Texts(UiEventKind::Popup), std::vector<std::string>{"Papierlog|EDI-Datei (empfohlen)"});
}

TEST(HelpContext, NearestParentWithAContextAnswersAndTheHookShowsIt) {
  QWidget form;
  QWidget panel(&form);
  QWidget button(&panel);
  EXPECT_EQ(InheritedHelpContext(button), 0);
  SetHelpContext(form, 1);
  EXPECT_EQ(InheritedHelpContext(button), 1);
  SetHelpContext(panel, 100200003);
  EXPECT_EQ(InheritedHelpContext(button), 100200003);

  int shown = 0;
  const HelpHook before = SetHelpHook([&](int context) { shown = context; });
  ShowHelpContext(7);
  EXPECT_EQ(shown, 7);
  SetHelpHook(before);
}
