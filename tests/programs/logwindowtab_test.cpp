// Tab in the log windows as the programs open them: from the call field it
// walks the window's focus chain round and never stops on a command button,
// so the keys stay with the entry.
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "contestlogstd.h"
#include "contlogwag.h"
#include "fillconfigdialog.h"
#include "programfixture.h"
#include "qvedit.h"
#include "stdcontestwindows.h"
#include "wagrun.h"
#include "wagwindows.h"

namespace {

// Runs once per build; a WAG build gets a fixed clock and the WAG module, any other build the
// standard window.
class LogWindowTabTest : public ProgramTest, public ::testing::WithParamInterface<KivBuild> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (Wag()) {
      SetFixedClock({2013, 10, 19, 16, 0, 0, 0});
      InstallWagModule();
    } else {
      SetContestWindows(&stdWindows_);
    }
  }
  // The profile's WagModule flag decides both the set-up path and which filler answers the
  // configuration dialog.
  bool Wag() const { return BuildProfileOf(GetParam()).WagModule; }

  StdContestWindows stdWindows_;
};

// The window's command buttons (MakeSpeedButton), shown or not.
template <class LogWindow>
std::vector<QToolButton*> CommandButtons(LogWindow& w) {
  // Lists hidden buttons as well, because a hidden button that still took the focus would also be
  // a stop.
  return {w.btnClear,   w.btnListe,     w.btnNotiz,     w.btnBand,       w.btnMode,
          w.btnNameqth, w.btnKorrektur, w.btnCallsuche, w.btnauswertung, w.btnHilfe,
          w.btnbeenden, w.btnSpeichern, w.btnAendern,   w.btnLoeschen,   w.btnBandliste};
}

TEST_P(LogWindowTabTest, TabFromTheCallFieldNeverStopsOnACommandButton) {
  bool walked = false;
  ui_.AnswerModal([this](ModalDialog& modal) { return Wag() ? FillWagAndStart(modal, {}) : FillAndStart(modal); })
      .AnswerModal([&walked](ModalDialog& modal) {
        QDialog& log = dynamic_cast<QtModalDialog&>(modal).Dialog();
        QWidget* call = nullptr;
        std::vector<QToolButton*> buttons;
        if (auto* wag = dynamic_cast<TContestLogWAG*>(&log)) {
          call = wag->eCall;
          buttons = CommandButtons(*wag);
        } else {
          auto& standard = dynamic_cast<TContestLogStd&>(log);
          call = standard.eCall;
          buttons = CommandButtons(standard);
        }
        log.show();
        // Focus moves with Tab only in an active window, so the test waits for activation; the
        // call field must hold the focus on opening.
        log.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&log));
        EXPECT_EQ(QApplication::focusWidget(), call);
        std::vector<QWidget*> stops;
        // Forty presses, ending early only if no widget holds the focus. The size check that
        // follows shows the focus was never lost, and finding the call field among the stops shows
        // the walk came round.
        for (int i = 0; i < 40 && QApplication::focusWidget(); ++i) {
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          stops.push_back(QApplication::focusWidget());
        }
        EXPECT_EQ(stops.size(), 40u);
        EXPECT_NE(std::find(stops.begin(), stops.end(), call), stops.end()) << "Tab comes round to the call field";
        std::vector<std::string> buttonStops;
        for (QToolButton* button : buttons)
          if (std::find(stops.begin(), stops.end(), button) != stops.end())
            buttonStops.push_back(button->text().toStdString());
        // Compared with an empty vector so that a failure prints the captions of the buttons that
        // were reached.
        EXPECT_EQ(buttonStops, std::vector<std::string>{});
        walked = true;
        log.hide();
        return mrCancel;
      })
      .AnswerModal(mrCancel);  // the after-contest dialog
  Start(GetParam());
  Settle();
  EXPECT_EQ(ui_.PendingAnswers(), 0u) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
  EXPECT_TRUE(walked);
}

INSTANTIATE_TEST_SUITE_P(LogWindows, LogWindowTabTest,
                         // The standard log window and the WAG module's.
                         ::testing::Values(KivBuild::Kivmvp, KivBuild::Kivwag),
                         [](const auto& info) { return std::string(BuildName(info.param)); });

}  // namespace
