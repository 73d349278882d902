#include "helpcontext.h"
#include "qtmodal.h"
#include "scriptedui.h"

#include <QAction>
#include <QDialog>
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
