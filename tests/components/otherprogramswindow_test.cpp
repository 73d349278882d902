/*
 * Checks the two windows that list further programs, with a ScriptedUi that records link opens and
 * modal windows as events instead of acting on them. Clicking every link button of a window must
 * hand the button's address to the opener, and each window keeps its caption, size and labels. The
 * first window starts a one-second timer each time it is activated. The timer shows the second
 * window modally, and closing the first window stops the timer.
 */
#include "qtmodal.h"
#include "scriptedui.h"
#include "screentext.h"
#include "otherprogramswindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const std::string kCaption = "weitere AFU-Programme von Velmar";

template <typename Window>
std::vector<std::string> ClickAllLinks(Window& window, ScriptedUi& ui) {
  // Old events are cleared so that only the opens from this window's clicks are returned.
  ui.ClearEvents();
  for (QPushButton* link : window.LinkButtons()) link->click();
  return ui.Texts(UiEventKind::OpenAddress);
}

bool HasLabel(const QWidget& window, const QString& text) {
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->text() == text) return true;
  return false;
}

}  // namespace

TEST(Twagprogramme, LinkButtonsOpenTheirAddressesThroughTheOpener) {
  ScriptedUi ui;
  Twagprogramme first;
  EXPECT_EQ(ToCp1252(first.windowTitle()), kCaption);
  EXPECT_EQ(first.size(), QSize(700, 545));
  const std::vector<std::string> opened = ClickAllLinks(first, ui);
  ASSERT_EQ(opened.size(), 4u);
  EXPECT_EQ(opened.back(), "mailto:info@example.org");
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(opened[i].rfind("http://www.example.org/", 0), 0u) << opened[i];
    EXPECT_EQ("http://" + LinkAddress(*first.LinkButtons()[i]), opened[i]);
  }

  Twagprogramme2 second;
  EXPECT_EQ(ToCp1252(second.windowTitle()), kCaption);
  EXPECT_EQ(second.size(), QSize(629, 246));
  EXPECT_TRUE(HasLabel(second, QStringLiteral("Auswertungen f\u00FCr Diplome leicht gemacht !")));
  EXPECT_TRUE(HasLabel(second, QStringLiteral("NEU")));
  EXPECT_EQ(ClickAllLinks(second, ui),
            (std::vector<std::string>{"http://www.example.org/diplomauswertung", "mailto:info@example.org"}));
}

TEST(Twagprogramme, SecondWindowOpensAfterEachActivationUntilTheFirstCloses) {
  ScriptedUi ui;
  Twagprogramme first;
  first.show();
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&first, &activate);
  EXPECT_TRUE(first.Timer.isActive());
  EXPECT_EQ(first.Timer.interval(), 1000);

  // The answer is queued before the timer fires, so the modal second window returns at once with
  // cancel.
  ui.AnswerModal(mrCancel);
  first.TimerTimer();
  EXPECT_FALSE(first.Timer.isActive());
  EXPECT_EQ(ui.Texts(UiEventKind::Modal), std::vector<std::string>{kCaption});

  // Each activation restarts the timer after the second window has closed.
  QApplication::sendEvent(&first, &activate);  // active again after the second one closed
  EXPECT_TRUE(first.Timer.isActive());
  first.close();
  EXPECT_FALSE(first.Timer.isActive());
}
