// The windows that the WAG log window opens, each checked as the operator
// sees it (tests/support/layoutcheck.h): at its default size and on a
// 1366x768 screen, over a log whose texts are as long as they get.
#include <QApplication>
#include <QToolButton>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>

#include "contestqsorecord.h"
#include "contestrecord.h"
#include "contlogwag.h"
#include "keystr.h"
#include "layoutcheck.h"
#include "qtmodal.h"
#include "qvbrow.h"
#include "scriptedui.h"
#include "wagwindowfixture.h"

namespace {

const std::int32_t kDay = DateFromDMY(19, 10, 2013);

class WagWindowLayoutTest : public WagWindowTest {
 protected:
  // A contest of category 'A' with long calls, exchanges and points.
  std::int32_t AddContest(char category = 'A', bool oneField = false, bool clock = false) {
    const std::int32_t id = AddWagContest(kDay, category, oneField, clock);
    const char* const calls[] = {"OE/DL2ABCD/MM", "DL1AAA", "DM9ZZZ/P"};
    for (int n = 1; n <= 3; ++n) {
      ClearRecordBuffer(QsoTable);
      ContestQsoRecord q;
      q.Call = calls[n - 1];
      q.Band = 'b';
      q.Mode = "SSB";
      q.QsoDate = kDay;
      q.QsoTime = 17 * 3600 + n * 60;
      q.ReceivedExchange1 = "59WMW36";
      q.SentExchange1 = "591234";
      q.DokPart1 = "WMW36";
      q.DistrictLetter = 'W';
      q.MultiText1.assign(1, 'W');
      q.Points = 3;
      q.QsoNumber = n;
      q.BandSerial = n;
      q.BandQsoNumber = n;
      q.WriteTo(QsoBuffer);
      AddRecord(QsoTable);
      EXPECT_EQ(ShellStatus, 0);
    }
    return id;
  }
  ScriptedUi::ModalHandler Checked(const std::string& name) {
    return [name](ModalDialog& modal) {
      CheckWindowLayout(dynamic_cast<QtModalDialog&>(modal).Dialog(), name);
      return mrCancel;
    };
  }
};

using CheckAs = std::function<ScriptedUi::ModalHandler(const char* suffix)>;

struct WagWindowCase {
  const char* name;
  std::function<void(TContestLogWAG&, ScriptedUi&, const CheckAs&)> open;
};

TEST_F(WagWindowLayoutTest, EveryWindowOfTheLogShowsItsTextsAndControls) {
  const std::int32_t id = AddContest();
  const WagWindowCase cases[] = {
      {"wag_qso_list", [](TContestLogWAG& w, ScriptedUi& ui, const CheckAs& check) {
         ui.AnswerModal(check(""));
         w.btnKorrekturClick();
       }},
      {"wag_band_log", [](TContestLogWAG& w, ScriptedUi& ui, const CheckAs& check) {
         ui.AnswerModal(check("_picker")).AnswerModal(check(""));
         w.btnBandlisteClick();
       }},
      {"wag_call_search", [](TContestLogWAG& w, ScriptedUi& ui, const CheckAs& check) {
         ui.AnswerModal(check("_search")).AnswerModal(check(""));
         w.btnCallsucheClick();
       }},
      {"wag_qso_edit", [](TContestLogWAG& w, ScriptedUi& ui, const CheckAs& check) {
         w.Brow->GotoKey(LongToKeyStr(1), 0);
         ui.AnswerModal(check(""));
         w.btnAendernClick();
       }},
      {"wag_evaluation", [](TContestLogWAG& w, ScriptedUi& ui, const CheckAs& check) {
         ui.AnswerModal(check(""));
         w.btnauswertungClick();
       }},
  };
  bool ran = false;
  ui_.AnswerModal([&](ModalDialog& modal) {
    auto& w = dynamic_cast<TContestLogWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
    for (const WagWindowCase& c : cases) {
      SCOPED_TRACE(c.name);
      c.open(w, ui_, [this, &c](const char* suffix) { return Checked(std::string(c.name) + suffix); });
      EXPECT_EQ(ui_.PendingAnswers(), 0u);
    }
    ran = true;
    return mrCancel;
  });
  RunWagLog(&mainWindow_, id, 'A');
  EXPECT_TRUE(ran);
  CloseContestLog();
}

// The WAG log window itself, for each category with and without the
// one-field entry, date and time typed or from the clock, as it opens
// (maximized) on the small screen: in entry mode, with the frequency, name
// and QTH row open (F9), and in list mode.
TEST_F(WagWindowLayoutTest, LogWindowShowsEveryTextAndControl) {
  const std::tuple<char, bool, bool> cases[] = {
      {'D', false, false}, {'A', false, false}, {'C', false, false}, {'E', false, false},
      {'D', true, false},  {'A', true, false},  {'C', true, false},  {'E', true, false},
      {'D', false, true},  {'A', false, true},  {'C', false, true},  {'E', false, true},
      {'A', true, true}};
  for (const auto& [category, oneField, clock] : cases) {
    const std::string name =
        std::string("wag_log_window_") + category + (oneField ? "_onefield" : "") + (clock ? "_clock" : "");
    SCOPED_TRACE(name);
    const std::int32_t id = AddContest(category, oneField, clock);
    bool ran = false;
    ui_.AnswerModal([&](ModalDialog& modal) {
      auto& w = dynamic_cast<TContestLogWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
      w.show();
      QApplication::processEvents();
      // The window opens maximized: on the small screen, that is its size.
      w.resize(kSmallScreen.width(), kSmallScreen.height() - kWindowFrameHeight);
      QApplication::processEvents();
      const auto check = [&](const char* state) {
        QApplication::processEvents();
        const std::vector<std::string> faults = LayoutFaults(w);
        EXPECT_TRUE(faults.empty()) << state << ":" << FaultText(faults);
        SaveLayoutShot(w, name + "_" + state);
      };
      check("entry");
      if (w.btnNameqth->isVisible()) {
        w.btnNameqthClick();
        check("name_qth");
        w.btnNameqthClick();
      }
      w.SetWagEntryMode(false);
      check("list");
      ran = true;
      return mrCancel;
    });
    RunWagLog(&mainWindow_, id, category);
    EXPECT_TRUE(ran);
    CloseContestLog();
  }
}

}  // namespace
