#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QToolBar>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>

#include "callsearchwindow.h"
#include "clock.h"
#include "columnwidthslots.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "contlogwag.h"
#include "wagwindowfixture.h"
#include "eingabewag2.h"
#include "globalsettings.h"
#include "keystr.h"
#include "korrekturwag.h"
#include "language.h"
#include "layoutrecord.h"
#include "opdate.h"
#include "qtmodal.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "wagauswertung.h"

namespace {

const std::int32_t kDay = DateFromDMY(19, 10, 2013);

struct Qso {
  const char* call;
  char band;
  int day, hour, minute;
  const char* dok;
};

template <typename T>
T& DialogOf(ModalDialog& modal) {
  return dynamic_cast<T&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
}

class WagListsTest : public WagWindowTest {
 protected:
  void SetUp() override {
    WagWindowTest::SetUp();
    SetFixedClock({2013, 10, 20, 17, 0, 0, 0});
  }

  // A contest of category 'A' (single operator) with the QSOs, stored with
  // numbers in the order given and their multiplier texts, so that opening
  // the log renumbers nothing.
  std::int32_t AddContest(const std::vector<Qso>& qsos, std::int32_t dateFrom = kDay) {
    const std::int32_t id = AddWagContest(dateFrom);
    int number = 0;
    for (const Qso& s : qsos) {
      ClearRecordBuffer(QsoTable);
      ContestQsoRecord q;
      q.Call = s.call;
      q.Band = s.band;
      q.Mode = "CW";
      q.QsoDate = kDay + s.day;
      q.QsoTime = s.hour * 3600 + s.minute * 60 + 7;
      q.ReceivedExchange1 = std::string("599") + s.dok;
      q.SentExchange1 = "599001";
      q.DokPart1 = s.dok;
      q.DistrictLetter = s.dok[0];
      q.MultiText1 = std::string(1, s.dok[0]);
      q.Points = 3;
      q.QsoNumber = ++number;
      q.BandSerial = number;
      q.BandQsoNumber = number;
      q.NameQth = "Otto;Berlin";
      q.Frequency = s.band == 'b' ? 3.55f : 7.02f;
      q.WriteTo(QsoBuffer);
      AddRecord(QsoTable);
      EXPECT_EQ(ShellStatus, 0);
    }
    return id;
  }

  // Runs the log window and, inside it, the test's steps.
  void InLogWindow(std::int32_t id, const std::function<void(TContestLogWAG&)>& steps) {
    bool ran = false;
    ui_.AnswerModal([&](ModalDialog& modal) {
      auto& w = DialogOf<TContestLogWAG>(modal);
      steps(w);
      ran = true;
      return mrCancel;
    });
    RunWagLog(&mainWindow_, id, 'A');
    EXPECT_TRUE(ran);
    CloseContestLog();
  }

  static ContestQsoRecord Stored(std::int32_t recordId) {
    FindRecord(QsoTable, 4, LongToKeyStr(recordId));
    EXPECT_EQ(ShellStatus, 0);
    ContestQsoRecord q;
    q.ReadFrom(QsoBuffer);
    return q;
  }
  static std::array<std::uint8_t, ContestQsoRecord::Size> StoredBytes(std::int32_t recordId) {
    Stored(recordId);
    std::array<std::uint8_t, ContestQsoRecord::Size> bytes{};
    std::memcpy(bytes.data(), QsoBuffer, bytes.size());
    return bytes;
  }
  // Calls of the log in the order of the QSO numbers.
  static std::vector<std::string> CallsByNumber() {
    std::vector<std::string> calls;
    for (FirstRecord(QsoTable, 13); ShellStatus == 0; NextRecord(QsoTable, 13)) {
      ContestQsoRecord q;
      q.ReadFrom(QsoBuffer);
      calls.push_back(q.Call);
    }
    return calls;
  }

};

// The second QSO was worked before the first: a renumbering puts it first.
const std::vector<Qso> kLog = {
    {"DL1AAA", 'b', 0, 18, 0, "B01"},
    {"DL2BBB", 'b', 0, 17, 0, "V01"},
    {"DL3CCC", 'b', 0, 19, 0, "F12"},
};

TEST_F(WagListsTest, EditDialogWritesOnlyWhatChangedAndRescoresOnBandChange) {
  const std::int32_t id = AddContest(kLog);
  InLogWindow(id, [&](TContestLogWAG& w) {
    const auto before = StoredBytes(1);
    auto edit = [&](const std::function<void(Teingabewag2&)>& type, bool enterInList = false) {
      w.Brow->GotoKey(LongToKeyStr(1), 0);
      ui_.AnswerModal([&](ModalDialog& modal) {
        auto& d = DialogOf<Teingabewag2>(modal);
        type(d);
        return mrOk;
      });
      if (enterInList) {
        w.btnListeClick();
        w.Brow->OnBrowEnter();
        w.SetWagEntryMode(true);
      } else {
        w.btnAendernClick();
      }
    };

    // Enter in the list opens the QSO. Shown and closed, the QSO keeps its
    // bytes, seconds included.
    edit([&](Teingabewag2& d) {
      EXPECT_EQ(d.windowTitle().toStdString(), "QSO \xC3\xA4ndern");
      EXPECT_EQ(d.lnummer->text().toStdString(), "Nummer:   1");
      EXPECT_EQ(d.ezeit->text().toStdString(), "18:00");
      EXPECT_TRUE(d.eCall2->isHidden());
      EXPECT_TRUE(d.eMulti->isHidden());
      EXPECT_FALSE(d.eRSTr->isHidden());
      d.show();
      EXPECT_TRUE(d.grab().save(KIV_TEST_OUTPUT_DIR "/wag_qso_edit.png"));
    }, true);
    EXPECT_EQ(StoredBytes(1), before);

    // The name and, with the key S in the mode field, the mode: written
    // back, no renumbering (the numbers stay out of time order).
    edit([](Teingabewag2& d) {
      d.eName->SetValue("Anna");
      QKeyEvent s(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, "S");
      QApplication::sendEvent(d.eMode, &s);
      EXPECT_EQ(d.eMode->text().toStdString(), "SSB");
      EXPECT_EQ(d.eRSTr->text().toStdString(), "59 B01");
    });
    EXPECT_EQ(Stored(1).NameQth, "Anna;Berlin");
    EXPECT_EQ(Stored(1).Mode, "SSB");
    EXPECT_EQ(Stored(1).ReceivedExchange1, "59 B01");
    EXPECT_EQ(Stored(1).QsoTime, 18 * 3600 + 7);
    EXPECT_EQ(CallsByNumber(), (std::vector<std::string>{"DL1AAA", "DL2BBB", "DL3CCC"}));

    // A frequency of 40 m moves the band: the log is renumbered by time and
    // the band totals recounted.
    EXPECT_EQ(w.Score.QsosByBand[0], 3);
    edit([](Teingabewag2& d) {
      d.eFreq->SetValue(7.05f);
      d.eFreqExit();
      EXPECT_EQ(d.comboband->currentIndex(), 1);
    });
    EXPECT_EQ(CallsByNumber(), (std::vector<std::string>{"DL2BBB", "DL1AAA", "DL3CCC"}));
    EXPECT_EQ(w.Score.QsosByBand[0], 2);
    EXPECT_EQ(w.Score.QsosByBand[1], 1);
    EXPECT_EQ(w.Score.PointsByBand[1], 3);
    ContestRecord contest;
    contest.ReadFrom(ContestBuffer);
    EXPECT_EQ(contest.BandQsos[1], 1);

    // Esc closes the dialog and still takes over what was typed; a short
    // received exchange drops the multiplier and the points.
    ASSERT_EQ(Stored(3).Call, "DL3CCC");  // renumbered: ids in time order
    w.Brow->GotoKey(LongToKeyStr(3), 0);
    ui_.AnswerModal([&](ModalDialog& modal) {
      auto& d = DialogOf<Teingabewag2>(modal);
      d.eRSTr->SetValue("599");
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(d.eRSTr, &esc);
      return d.result();
    });
    w.btnAendernClick();
    EXPECT_EQ(w.Score.QsosByBand[0], 2);
    EXPECT_EQ(w.Score.PointsByBand[0], 3);
    EXPECT_EQ(w.Score.MultipliersByBand[0], 1);
  });
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

TEST_F(WagListsTest, BandChangeRecordsAreNeitherEditedNorDeleted) {
  const std::int32_t id = AddContest(kLog);
  FindRecord(ContestTable, 3, LongToKeyStr(id));
  ContestRecord contest;
  contest.ReadFrom(ContestBuffer);
  contest.Category = 6;  // multi operator: band changes are recorded
  contest.WriteTo(ContestBuffer);
  ModifyRecord(ContestTable);
  InLogWindow(id, [&](TContestLogWAG& w) {
    w.SwitchWagBand('c');
    LastRecord(QsoTable, 4);
    ContestQsoRecord marker;
    marker.ReadFrom(QsoBuffer);
    ASSERT_EQ(marker.BandChangeMark, 'c');
    const auto before = StoredBytes(marker.RecordId);
    // No dialog opens (the script has no answer for one) and nothing is
    // asked or deleted.
    w.Brow->GotoKey(LongToKeyStr(marker.RecordId), 0);
    w.btnAendernClick();
    w.Brow->GotoKey(LongToKeyStr(marker.RecordId), 0);
    w.btnLoeschenClick();
    EXPECT_EQ(StoredBytes(marker.RecordId), before);
  });
  EXPECT_TRUE(ui_.Texts(UiEventKind::Question).empty());
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

TEST_F(WagListsTest, QsoListKeepsColumnWidthsAndPlaceAndDeletes) {
  const std::int32_t id = AddContest(kLog);
  InLogWindow(id, [&](TContestLogWAG& w) {
    ui_.AnswerModal([&](ModalDialog& modal) {
      auto& list = DialogOf<TKorrekturwag>(modal);
      EXPECT_EQ(list.windowTitle().toStdString(), "QSO - Liste (\xC3\x84ndern mit Eingabetaste oder Doppelklick)");
      EXPECT_EQ(list.Brow->GetKeyNr(), 13);
      EXPECT_EQ(list.Brow->HeaderCaption(3).toStdString(), "  CALL  ");
      list.Brow->SetColumnWidth(3, 123);
      list.setGeometry(30, 40, 700, 420);
      // Deleting QSO 2 of 3 closes the gap and lowers the band's totals.
      list.Brow->GotoKey(LongToKeyStr(2), 0);
      ui_.AnswerYesNo(true);
      EXPECT_FALSE(list.BrowDatensatz_Loeschen());
      return mrCancel;
    });
    w.btnKorrekturClick();
    EXPECT_EQ(w.ListWindowBounds, (std::array<int, 4>{30, 40, 700, 420}));
    EXPECT_EQ(CallsByNumber(), (std::vector<std::string>{"DL1AAA", "DL3CCC"}));
    EXPECT_EQ(w.Score.QsosByBand[0], 2);
    EXPECT_EQ(w.Score.PointsByBand[0], 6);

    // The width reached the layout record, under the list windows' entries
    // of index 13, and the next list opens with it at the same place.
    LayoutRecord layout;
    layout.ReadFrom(LayoutBuffer);
    EXPECT_EQ(StoredColumnWidth(layout, LayoutWindow::WagList, 13, 4), 123);
    EXPECT_EQ(StoredColumnWidth(layout, LayoutWindow::WagLog, 13, 4), 0);
    ui_.AnswerModal([&](ModalDialog& modal) {
      auto& list = DialogOf<TKorrekturwag>(modal);
      EXPECT_EQ(list.Brow->ColumnWidth(3), 123);
      EXPECT_EQ(list.geometry(), QRect(30, 40, 700, 420));
      // Esc in the grid closes the window, before the browser sees it.
      list.Brow->Grid->setFocus();
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(list.Brow->Grid, &esc);
      EXPECT_EQ(list.result(), mrCancel);
      return list.result();
    });
    w.btnKorrekturClick();
  });
  const auto texts = ui_.Texts(UiEventKind::Information);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "Durch das L\xF6schen eines Eintrages werden die Nummern aller nachfolgenden Eintr\xE4ge um 1 "
                      "verringert.");
  EXPECT_EQ(ui_.Texts(UiEventKind::Question), (std::vector<std::string>{"Eintrag DL2BBB l\xF6schen?"}));
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

// The QSO list, call search and band log draw their grid in ARIAL bold at
// 10 points, each row 1.3 times as high as a line at 8 points; the
// browser's navigation tool bar stays hidden when the window shows.
TEST_F(WagListsTest, EveryListWindowDrawsItsGridInTheListFontWithoutTheToolBar) {
  const std::int32_t id = AddContest(kLog);
  QFont eightPoints(QStringLiteral("ARIAL"), 8);
  eightPoints.setBold(true);
  const int rowHeight = static_cast<int>(std::lround(QFontMetrics(eightPoints).height() * 1.3));
  int checked = 0;
  const auto check = [&](ModalDialog& modal) {
    auto& list = DialogOf<TKorrekturwag>(modal);
    SCOPED_TRACE(list.windowTitle().toStdString());
    const QFont font = list.Brow->Grid->font();
    EXPECT_EQ(font.family().toStdString(), "ARIAL");
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.pointSize(), 10);
    EXPECT_EQ(list.Brow->DefaultRowHeight(), rowHeight);
    list.show();
    QApplication::processEvents();
    EXPECT_FALSE(list.Brow->NavToolBar->isVisible());
    ++checked;
    return mrCancel;
  };
  InLogWindow(id, [&](TContestLogWAG& w) {
    ui_.AnswerModal(check);
    w.btnKorrekturClick();
    ui_.AnswerModal([](ModalDialog&) { return mrCancel; }).AnswerModal(check);
    w.btnCallsucheClick();
    ui_.AnswerModal([](ModalDialog&) { return mrOk; }).AnswerModal(check);
    w.btnBandlisteClick();
  });
  EXPECT_EQ(checked, 3);
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

TEST_F(WagListsTest, BandLogOfTheChosenBandAndCallSearch) {
  const std::int32_t id = AddContest({{"DL1AAA", 'b', 0, 18, 0, "B01"},
                                      {"DL2BBB", 'c', 0, 19, 0, "V01"},
                                      {"DL2BBB", 'e', 0, 20, 0, "V01"},
                                      {"DL3CCC", 'e', 0, 21, 0, "F12"}});
  InLogWindow(id, [&](TContestLogWAG& w) {
    w.SwitchWagBand('e');
    std::vector<std::string> calls;
    auto visibleCalls = [&](TKorrekturwag& list) {
      list.show();
      QApplication::processEvents();
      list.Brow->FirstPage();
      calls.clear();
      for (int row = 0; !list.Brow->CellText(3, row).isEmpty(); ++row)
        calls.push_back(list.Brow->CellText(3, row).trimmed().toStdString());
    };
    // The picker preselects the current band; Esc still opens the band
    // log of the band selected.
    ui_.AnswerModal([&](ModalDialog& modal) {
         auto& picker = DialogOf<Twagband>(modal);
         EXPECT_EQ(picker.listband->currentRow(), 2);
         picker.listband->setCurrentRow(1);
         return mrCancel;
       })
        .AnswerModal([&](ModalDialog& modal) {
          auto& list = DialogOf<TKorrekturwag>(modal);
          EXPECT_EQ(list.windowTitle().toStdString(),
                    "Band - Log (\xC3\x84ndern mit Eingabetaste oder Doppelklick)");
          visibleCalls(list);
          return mrCancel;
        });
    w.btnBandlisteClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"DL2BBB"}));

    // The call search narrows the list to one base call.
    ui_.AnswerModal([&](ModalDialog& modal) {
         auto& search = DialogOf<TSucheQE>(modal);
         search.eSuche->SetValue("dl2bbb/p");
         search.btnStartClick();
         return search.result();
       })
        .AnswerModal([&](ModalDialog& modal) {
          visibleCalls(DialogOf<TKorrekturwag>(modal));
          return mrCancel;
        });
    w.btnCallsucheClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"DL2BBB", "DL2BBB"}));
  });
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

TEST_F(WagListsTest, EvaluationChartsAndTheirPlace) {
  const std::int32_t id = AddContest({{"DL1AAA", 'b', 0, 14, 59, "B01"},
                                      {"DL2BBB", 'b', 0, 15, 0, "V01"},
                                      {"DL3CCC", 'b', 0, 15, 10, "F12"},
                                      {"DL4DDD", 'c', 0, 23, 40, "B02"},
                                      {"DL5EEE", 'c', 1, 2, 0, "R01"},
                                      {"DL6FFF", 'c', 2, 9, 0, "A01"}});
  InLogWindow(id, [&](TContestLogWAG& w) {
    ui_.AnswerModal([&](ModalDialog& modal) {
      auto& chart = DialogOf<Twagauswertungform>(modal);
      EXPECT_EQ(chart.windowTitle().toStdString(), "Auswertung / Contest-Strategie");
      EXPECT_EQ(chart.Chart.Qsos[0], 2);
      EXPECT_EQ(chart.Chart.Qsos[8], 1);   // 23:40
      EXPECT_EQ(chart.Chart.Qsos[11], 1);  // 02:00 the next day
      EXPECT_EQ(chart.Chart.Scale, 10);
      // A blue bar for each hour with QSOs, scaled to 10.
      const auto qsoBars = chart.panelausw->findChildren<QFrame*>("qsobar");
      EXPECT_EQ(qsoBars.size(), 3);
      for (QFrame* bar : qsoBars) {
        if (bar->x() == 56) {
          EXPECT_EQ(bar->geometry(), QRect(56, 210, 6, 40));
        }
      }
      chart.show();
      EXPECT_TRUE(chart.grab().save(KIV_TEST_OUTPUT_DIR "/wag_evaluation.png"));
      chart.setGeometry(20, 30, 640, 360);
      return mrCancel;
    });
    w.btnauswertungClick();
    EXPECT_EQ(w.EvaluationWindowBounds, (std::array<int, 4>{20, 30, 640, 360}));
    ui_.AnswerModal([&](ModalDialog& modal) {
      EXPECT_EQ(DialogOf<Twagauswertungform>(modal).geometry(), QRect(20, 30, 640, 360));
      return mrCancel;
    });
    w.btnauswertungClick();
  });
  const auto texts = ui_.Texts(UiEventKind::Information);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "    1 QSO wurden vor Beginn des Contestes gef\xFChrt und werden deshalb nicht angezeigt!");
  EXPECT_EQ(texts[1],
            "Ein oder mehrere QSO wurden nach Ende des Contestes gef\xFChrt und werden deshalb nicht angezeigt!");
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

TEST_F(WagListsTest, EvaluationNeedsTheStartDate) {
  const std::int32_t id = AddContest(kLog, 0);
  InLogWindow(id, [&](TContestLogWAG& w) { w.btnauswertungClick(); });
  EXPECT_EQ(ui_.Texts(UiEventKind::Information),
            (std::vector<std::string>{"Der Beginn des Contestes wurde nicht angegeben."}));
}

}  // namespace
