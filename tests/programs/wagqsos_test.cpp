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

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QCheckBox>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "callsearchwindow.h"
#include "contestqsorecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "opdate.h"
#include "eingabewag2.h"
#include "korrekturwag.h"
#include "qvbrow.h"
#include "shellerror.h"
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

// Twenty QSOs typed with keys by a station in Germany while the log list
// scrolls and the list windows, the call search and the edit dialog open
// and close in between: every stored field is what was typed and shown.
TEST_F(WagQsoProgramTest, TwentyQsosTypedWhileWindowsOpenAndCloseAreStoredAsTyped) {
  InstallWagModule();
  SetFixedClock({2013, 10, 19, 16, 0, 0, 0});
  struct Typed {
    std::string call, dok, sent, mode;
    char band;
  };
  std::vector<Typed> typed;
  ui_.AnswerModal([](ModalDialog& modal) { return FillWagAndStart(modal, {.Category = 0, .ParticipationType = 2}); })
      .AnswerModal([&](ModalDialog& modal) {
        auto& w = dynamic_cast<TContestLogWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        const char* const doks[] = {"B36", "V01", "F12", "A01", "R05", "012", "P40"};
        for (int i = 0; i < 20; ++i) {
          switch (i % 5) {
            case 1: {  // the list scrolls under the mouse wheel
              const QPointF at(20, 20);
              for (int delta : {120, -120, 120}) {
                QWheelEvent wheel(at, w.Brow->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(w.Brow, &wheel);
              }
              break;
            }
            case 2:  // the QSO list opens on its last rows and closes
              ui_.AnswerModal(mrCancel);
              QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
              break;
            case 3:  // the call search finds nothing and the list closes
              ui_.AnswerModal(mrCancel).AnswerModal(mrCancel);
              QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
              break;
            case 4:  // the first QSO opened in the edit dialog and closed unchanged
              w.btnListeClick();
              w.Brow->FirstPage();
              ui_.AnswerModal(mrOk);
              QTest::keyClick(w.Brow->Grid, Qt::Key_Return);
              QTest::keyClick(&w, Qt::Key_Escape);
              break;
            default: break;
          }
          if (i == 5) QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);  // SSB from here on
          if (i == 10) {  // 40 m from here on, chosen by keys
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
            QTest::keyClick(w.listband, Qt::Key_Down);
            QTest::keyClick(w.listband, Qt::Key_Return);
          }
          EXPECT_EQ(QApplication::focusWidget(), w.eCall) << i;
          Typed t{"DL" + std::to_string(i) + "ABC", doks[i % 7], w.lRSTs2->text().toStdString(),
                  w.ModeText, w.Score.CurrentBand};
          // Date and time come from the clock, a minute a QSO.
          SetFixedClock({2013, 10, 19, 16, i, 0, 0});
          w.timerzeitTimer();
          QTest::keyClicks(w.eCall, t.call.c_str());
          QTest::keyClick(w.eCall, Qt::Key_Return);
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the received RST as preset
          QTest::keyClicks(w.eRSTr2, t.dok.c_str());
          QTest::keyClick(w.eRSTr2, Qt::Key_Return);
          typed.push_back(t);
        }
        std::vector<ContestQsoRecord> stored;
        for (FirstRecord(QsoTable, 13); ShellStatus == 0; NextRecord(QsoTable, 13)) {
          ContestQsoRecord q;
          q.ReadFrom(QsoBuffer);
          stored.push_back(q);
        }
        EXPECT_EQ(stored.size(), typed.size());
        for (std::size_t i = 0; i < std::min(stored.size(), typed.size()); ++i) {
          const ContestQsoRecord& q = stored[i];
          const Typed& t = typed[i];
          EXPECT_EQ(q.Call, t.call) << i;
          EXPECT_EQ(q.QsoNumber, static_cast<std::int32_t>(i) + 1) << i;
          EXPECT_EQ(q.Band, t.band) << i;
          EXPECT_EQ(q.Mode, t.mode) << i;
          EXPECT_EQ(t.mode, i < 5 ? "CW" : "SSB") << i;
          EXPECT_EQ(q.QsoDate, DateFromDMY(19, 10, 2013)) << i;
          EXPECT_EQ(q.QsoTime, 16 * 3600 + static_cast<int>(i) * 60) << i;
          const std::string rst = t.mode == "CW" ? "599" : "59 ";
          EXPECT_EQ(q.SentExchange1, rst + t.sent) << i;
          EXPECT_EQ(q.ReceivedExchange1, rst + t.dok) << i;
          EXPECT_EQ(q.NameQth, ";") << i;
          EXPECT_EQ(q.Call2, "") << i;
        }
        // The dialog that comes back after the log is closed with OK.
        ui_.AnswerModal([&](ModalDialog& next) {
          auto& d = dynamic_cast<TEingContestWAG&>(dynamic_cast<QtModalDialog&>(next).Dialog());
          d.btnOK->click();
          return d.result();
        });
        return mrCancel;
      });
  Start(KivBuild::Kivwag);
  Settle();
  EXPECT_EQ(typed.size(), 20u);
  EXPECT_EQ(ui_.PendingAnswers(), 0u) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
  EXPECT_TRUE(halts_.empty());
}

}  // namespace
