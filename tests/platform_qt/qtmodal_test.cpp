#include "helpcontext.h"
#include "qtmodal.h"
#include "scriptedui.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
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
