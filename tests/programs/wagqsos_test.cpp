#include "contestrecord.h"
#include "contlogwag.h"
#include "eingcontestwag.h"
#include "clock.h"
#include "programfixture.h"
#include "wagrun.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvedit.h"
#include "radiogroup.h"
#include "wagwindows.h"

#include <QCheckBox>
#include <algorithm>
#include <QPushButton>
#include <QRadioButton>

namespace {

using WagQsoProgramTest = ProgramTest;

// A multi-operator station abroad logs across midnight on two bands; the
// totals that the closing log stores in the contest record are read back
// from the record's bytes.
TEST_F(WagQsoProgramTest, QsosOnTwoBandsAcrossMidnightEndInTheStoredTotals) {
  InstallWagModule();
  SetFixedClock({2013, 10, 19, 23, 50, 0, 0});
  bool logged = false;
  ui_.AnswerModal([](ModalDialog& modal) {
       // A multi-operator station abroad.
       return FillWagAndStart(modal, {.Call = "OE1XYZ", .Dok = nullptr, .Category = 1, .ParticipationType = 5,
                                      .Town = "1010 Wien", .Street = "Ring 1", .ClockDateAndTime = true});
     })
      .AnswerModal([&](ModalDialog& modal) {
        auto& w = dynamic_cast<TContestLogWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
        w.show();
        auto log = [&](const char* call, const char* dok, int day, int hour, int minute) {
          LogWagQso(w, call, dok, {2013, 10, day, hour, minute, 0, 0});
        };
        log("DL1AAA", "B01", 19, 23, 58);
        log("DK2BBB", "B02", 19, 23, 59);          // same district letter: no new multiplier
        w.eFreq->SetValue(7.02);                     // a 40 m frequency switches the band
        w.WagFieldExit(w.eFreq);
        EXPECT_EQ(w.Score.CurrentBand, 'c');
        log("DL1AAA", "B01", 20, 0, 0);            // midnight on another band
        log("DL1AAA/P", "B01", 20, 0, 1);          // duplicate: refused
        log("DF3CCC", "V01", 20, 0, 2);
        logged = true;
        return mrCancel;
      })
      .AnswerModal([&](ModalDialog& modal) {
        auto& d = dynamic_cast<TEingContestWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
        d.btnOK->click();
        return d.result();
      });
  Start(KivBuild::Kivwag);
  Settle();
  ASSERT_EQ(ui_.PendingAnswers(), 0u) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
  EXPECT_TRUE(logged);
  const auto texts = ui_.Texts(UiEventKind::Information);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Call bereits auf Band/Mode vorhanden"), 1);
  ASSERT_TRUE(List().LoadCurrentRecord());
  ContestRecord contest;
  contest.ReadFrom(ContestBuffer);
  const auto& b = contest.Bytes;
  auto word = [&](int at) { return b[at] | b[at + 1] << 8; };
  auto longint = [&](int at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24; };
  // QSOs per band from offset 196, multipliers from 206, points from 226.
  EXPECT_EQ(word(196), 2);
  EXPECT_EQ(word(198), 2);
  EXPECT_EQ(word(206), 1);
  EXPECT_EQ(word(208), 2);
  EXPECT_EQ(longint(226), 6);
  EXPECT_EQ(longint(230), 6);
  for (int at : {200, 202, 204, 210, 212, 214, 216, 218, 220, 222, 224}) EXPECT_EQ(word(at), 0) << at;
  EXPECT_TRUE(halts_.empty());
}

}  // namespace
