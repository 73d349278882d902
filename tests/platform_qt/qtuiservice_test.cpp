/*
 * Tests the Qt user-interface service by answering its modal boxes from inside their own event
 * loops. Each test registers an action with WhenModalShows before the blocking call, and the
 * action then works on whatever modal widget is active, finding buttons by their exact label.
 */
#include "qtmodal.h"
#include "qtuiservice.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `act` on the modal window as soon as it shows.
void WhenModalShows(std::function<void(QWidget&)> act) {
  // The timer fires only once an event loop runs, here the modal's own nested loop, so the call
  // that opens the box must come after this one.
  QTimer::singleShot(0, [act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    act(*modal);
  });
}

// Compares the whole label, so a mnemonic ampersand as in "&Ja" must be part of the text; gives
// nullptr when no button matches.
QAbstractButton* ButtonWithText(QWidget& window, const QString& text) {
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

}  // namespace

TEST(QtUiService, QuestionShowsTheDecodedTextAndAnswersByTheButton) {
  QtUiService ui;
  for (const bool yes : {true, false}) {
    QString shown;
    WhenModalShows([&](QWidget& box) {
      shown = static_cast<QMessageBox&>(box).text();
      ButtonWithText(box, yes ? "&Ja" : "&Nein")->click();
    });
    // The argument holds a raw single byte where the expected text has a Unicode character, so the
    // box must show decoded text with its spaces kept.
    EXPECT_EQ(ui.AskYesNo(" Satz bereits gel\xF6scht. Neuanlegen? "), yes);
    EXPECT_EQ(shown, QString::fromUtf8(" Satz bereits gel\u00F6scht. Neuanlegen? "));
  }
}

// A box with a short text is still as wide as its title needs, so that the
// window system shows the title whole.
TEST(QtUiService, ShortBoxesAreAtLeastAsWideAsTheirTitle) {
  QtUiService ui;
  int width = 0;
  WhenModalShows([&](QWidget& box) {
    width = box.width();
    box.close();
  });
  ui.ShowInformation("OK");
  EXPECT_GE(width, MessageBoxWidthForTitle("Information"));
  WhenModalShows([&](QWidget& box) {
    width = box.width();
    ButtonWithText(box, "&Nein")->click();
  });
  EXPECT_FALSE(ui.AskYesNo("Ja?"));
  EXPECT_GE(width, MessageBoxWidthForTitle(QString::fromUtf8("Best\u00E4tigung")));
}

TEST(QtUiService, ModalResultsPassAndAClosedDialogCancels) {
  QtUiService ui;
  // SetUiService hands back the service it replaces, which is put back at the end.
  UiService* before = SetUiService(&ui);
  QDialog dialog;
  WhenModalShows([](QWidget& d) { static_cast<QDialog&>(d).done(mrYes); });
  EXPECT_EQ(ShowModal(dialog), mrYes);
  WhenModalShows([](QWidget& d) { d.close(); });
  EXPECT_EQ(ShowModal(dialog), mrCancel);
  SetUiService(before);
}

TEST(QtUiService, FiltersOfTheClassLibraryBecomeQtFilters) {
  // Each "description|patterns" pair becomes "description (patterns)" with semicolons turned into
  // spaces, pairs are joined by ";;", and an empty filter stays empty.
  const std::pair<std::string, QString> cases[] = {
      {"ADIF-Datei (*.adi, *.adif)|*.ADI;*.ADIF", "ADIF-Datei (*.adi, *.adif) (*.ADI *.ADIF)"},
      {"EDI-Datei (*.EDI)|DL1ABC.EDI|Alle|*.*", "EDI-Datei (*.EDI) (DL1ABC.EDI);;Alle (*.*)"},
      {"", ""},
  };
  for (const auto& [filter, expected] : cases) EXPECT_EQ(QtFileFilter(filter), expected) << filter;
}

// Qt's own file dialog speaks the program's language, switching both ways.
TEST(QtUiService, FileDialogFollowsTheProgramsLanguage) {
  bool german = true;
  QtUiService ui([&german] { return german; });
  for (const bool inGerman : {true, false, true}) {
    german = inGerman;
    bool found = false;
    WhenModalShows([&](QWidget& dialog) {
      QAbstractButton* cancel = ButtonWithText(dialog, inGerman ? "Abbrechen" : "Cancel");
      found = cancel != nullptr;
      // Without the label the dialog is still rejected, so ChooseSaveFile returns and the loop
      // goes on; the miss shows in found.
      if (cancel)
        cancel->click();
      else
        static_cast<QDialog&>(dialog).reject();
    });
    FileDialogRequest request;
    request.title = "Speichern";
    EXPECT_EQ(ui.ChooseSaveFile(request), std::nullopt);
    EXPECT_TRUE(found) << inGerman;
  }
}
