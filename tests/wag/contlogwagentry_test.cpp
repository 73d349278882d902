// The WAG log window owns the QSO being typed: whatever the log list, a
// list window or a dialog reads, a QSO typed with keys is stored as typed
// and shown; every list deletes the row it highlights; the next entry
// starts clean; the band plan and the focus as the operator meets them.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "clock.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "contlogwag.h"
#include "datafileopen.h"
#include "datatable.h"
#include "eingabewag2.h"
#include "enginefile.h"
#include "keystr.h"
#include "korrekturwag.h"
#include "opdate.h"
#include "qtmodal.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "shellerror.h"
#include "wagwindowfixture.h"

namespace {

template <typename T>
T& DialogOf(ModalDialog& modal) {
  return dynamic_cast<T&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
}

const std::int32_t kDay = DateFromDMY(20, 10, 2013);

// The call field's text at each sync of the disk during a save.
const TContestLogWAG* savingWindow = nullptr;
std::vector<std::string> callAtSync;
void NoteSync(const EngineFile&, std::int64_t position, std::size_t) {
  if (position < 0) callAtSync.push_back(savingWindow->eCall->text().toStdString());
}

class WagEntryOwnershipTest : public WagWindowTest {
 protected:
  void SetUp() override {
    WagWindowTest::SetUp();
    SetFixedClock({2013, 10, 20, 17, 0, 0, 0});
  }

  // A contest of the category in CW with the date from the clock and the
  // time typed; for 'A' and 'D' a log of `qsos` stored QSOs in SSB on 40 m
  // and 80 m, the last on 80 m, with name, locator, frequency and QSL marks
  // that a typed QSO must not take over.
  std::int32_t AddContest(char category, int qsos, bool autoTime = false) {
    ClearRecordBuffer(ContestTable);
    ContestRecord c;
    c.ContestCode = 'W';
    c.ContestName = "WAG 2013";
    c.WagCategory = category;
    c.Category = 3;
    c.AutoDate = 0xFF;
    c.AutoTime = autoTime ? 0xFF : 0;
    c.ReceivedRstFree = 0xFF;
    c.WriteTo(ContestBuffer);
    AddRecord(ContestTable);
    EXPECT_EQ(ShellStatus, 0);
    c.ReadFrom(ContestBuffer);
    EXPECT_TRUE(OpenContestLog(c.RecordId));
    const char* const doks[] = {"B01", "V01", "F12", "A01", "R05"};
    for (int i = 1; i <= qsos; ++i) {
      ClearRecordBuffer(QsoTable);
      ContestQsoRecord q;
      q.Call = "DK" + std::to_string(i) + "ZZ";
      q.Band = i == qsos || i % 2 != 0 ? 'b' : 'c';
      q.Mode = "SSB";
      q.QsoDate = kDay;
      q.QsoTime = 10 * 3600 + i * 60;
      const std::string dok = doks[i % 5];
      q.ReceivedExchange1 = "59 " + dok;
      q.SentExchange1 = "59 " + std::string(4 - std::to_string(i).size(), '0') + std::to_string(i);
      q.DokPart1 = dok;
      q.DistrictLetter = dok[0];
      q.Points = 3;
      q.QsoNumber = i;
      q.NameQth = "Otto;Berlin";
      q.Locator = "JO31AA";
      q.QslSent = 'J';
      q.QslReceived = 'J';
      q.Frequency = q.Band == 'b' ? 3.55f : 7.02f;
      q.WriteTo(QsoBuffer);
      AddRecord(QsoTable);
      EXPECT_EQ(ShellStatus, 0);
    }
    // Opened, the log is renumbered: numbers, serials and multipliers.
    CloseContestLog();
    return c.RecordId;
  }

  // Runs the log window shown and active and, inside it, the steps.
  void InLogWindow(std::int32_t id, char category, const std::function<void(TContestLogWAG&)>& steps) {
    bool ran = false;
    ui_.AnswerModal([&](ModalDialog& modal) {
      auto& w = DialogOf<TContestLogWAG>(modal);
      w.show();
      w.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
      steps(w);
      ran = true;
      return mrCancel;
    });
    RunWagLog(&mainWindow_, id, category);
    EXPECT_TRUE(ran);
  }

  static std::vector<std::string> CallsByNumber() {
    std::vector<std::string> calls;
    for (FirstRecord(QsoTable, 13); ShellStatus == 0; NextRecord(QsoTable, 13)) {
      ContestQsoRecord q;
      q.ReadFrom(QsoBuffer);
      if (q.BandChangeMark == 0) calls.push_back(q.Call);
    }
    return calls;
  }
  static ContestQsoRecord StoredByCall(const std::string& call) {
    for (FirstRecord(QsoTable, 4); ShellStatus == 0; NextRecord(QsoTable, 4)) {
      ContestQsoRecord q;
      q.ReadFrom(QsoBuffer);
      if (q.Call == call) return q;
    }
    ADD_FAILURE() << call << " not stored";
    return {};
  }
  // The grid row of the log list that shows the call; -1 when none does.
  static int RowOf(TqvBrow& brow, const std::string& call) {
    for (int row = 0; !brow.CellText(0, row).isEmpty(); ++row)
      if (brow.CellText(3, row).trimmed().toStdString() == call) return row;
    return -1;
  }
  static void ClickRow(TqvBrow& brow, int row) {
    const QRect cell = brow.Grid->visualRect(brow.Grid->model()->index(row, 3));
    QTest::mouseClick(brow.Grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  }
  static void Type(QWidget* field, const char* text) {
    if (auto* edit = dynamic_cast<TqvEdit*>(field)) edit->clear();
    QTest::keyClicks(field, text);
  }
  static QWidget* Focused() { return QApplication::focusWidget(); }
};

// After each action a QSO is typed with keys, call, received DOK and time,
// and stored exactly as typed and shown: on the window's band and mode, with
// the number shown, and nothing of a stored QSO (name, locator, QSL mark,
// frequency, mode of the rows the list or a dialog read).
TEST_F(WagEntryOwnershipTest, QsoTypedAfterAnyActionIsStoredAsTyped) {
  const std::int32_t id = AddContest('A', 9);
  struct Action {
    const char* what;
    std::function<void(TContestLogWAG&)> run;
  };
  const std::vector<Action> actions = {
      {"first show", [](TContestLogWAG&) {}},
      {"list refresh", [](TContestLogWAG& w) { w.Brow->RefreshPage(); }},
      {"resize",
       [](TContestLogWAG& w) {
         w.showNormal();
         w.resize(700, 500);
         QApplication::processEvents();
         w.resize(900, 700);
         QApplication::processEvents();
       }},
      {"wheel",
       [](TContestLogWAG& w) {
         const QPointF at(20, 20);
         QWheelEvent up(at, w.Brow->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                        false);
         QApplication::sendEvent(w.Brow, &up);
         QWheelEvent down(at, w.Brow->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
         QApplication::sendEvent(w.Brow, &down);
       }},
      {"scroll bars, then Esc",
       [](TContestLogWAG& w) {
         // A press on either bar of the list gives it the keys in list mode;
         // Esc returns to the entry.
         for (QScrollBar* bar : {w.Brow->VertScrollBar, w.Brow->HorzScrollBar}) {
           QTest::keyClicks(w.eCall, "DL9XA");
           QTest::mouseClick(bar, Qt::LeftButton);
           EXPECT_FALSE(w.btnClear->isEnabled()) << "list mode";
           EXPECT_EQ(w.eCall->text().toStdString(), "") << "the typed call is discarded";
           ASSERT_NE(Focused(), nullptr);
           QTest::keyClick(Focused(), Qt::Key_Escape);
           EXPECT_TRUE(w.btnClear->isEnabled()) << "entry mode";
         }
       }},
      {"list-window delete",
       [this](TContestLogWAG& w) {
         ui_.AnswerModal([&](ModalDialog& modal) {
           auto& list = DialogOf<TKorrekturwag>(modal);
           list.Brow->GotoKey(LongToKeyStr(2), 0);  // a 40 m QSO
           ui_.AnswerYesNo(true);
           list.BrowDatensatz_Loeschen();
           return mrCancel;
         });
         w.btnKorrekturClick();
       }},
      {"edit dialog closed",
       [this](TContestLogWAG& w) {
         w.btnListeClick();
         w.Brow->GotoKey(LongToKeyStr(2), 0);
         ui_.AnswerModal([](ModalDialog& modal) {
           QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
           QApplication::sendEvent(&DialogOf<Teingabewag2>(modal), &esc);
           return mrOk;
         });
         QTest::keyClick(w.Brow->Grid, Qt::Key_Return);
         // Back to the entry as the operator does, by Esc.
         QTest::keyClick(w.Brow->Grid, Qt::Key_Escape);
       }},
  };
  InLogWindow(id, 'A', [&](TContestLogWAG& w) {
    int n = 0;
    for (const Action& a : actions) {
      ++n;
      a.run(w);
      EXPECT_TRUE(QTest::qWaitForWindowActive(&w)) << a.what;
      ASSERT_EQ(Focused(), w.eCall) << a.what;
      const std::string call = "DL" + std::to_string(n) + "XA";
      const std::string sent = w.lRSTs2->text().toStdString();
      Type(w.eCall, call.c_str());
      QTest::keyClick(w.eCall, Qt::Key_Return);
      ASSERT_EQ(Focused(), w.eRSTr1) << a.what;
      QTest::keyClick(w.eRSTr1, Qt::Key_Return);
      Type(w.eRSTr2, "B36");
      QTest::keyClick(w.eRSTr2, Qt::Key_Return);
      ASSERT_EQ(Focused(), w.ezeit) << a.what;
      Type(w.ezeit, "1234");
      QTest::keyClick(w.ezeit, Qt::Key_Return);

      const ContestQsoRecord q = StoredByCall(call);
      EXPECT_EQ(q.Band, 'b') << a.what;
      EXPECT_EQ(q.Mode, "CW") << a.what;
      EXPECT_EQ(q.QsoDate, kDay) << a.what;
      EXPECT_EQ(q.QsoTime, 12 * 3600 + 34 * 60) << a.what;
      EXPECT_EQ(q.ReceivedExchange1, "599B36") << a.what;
      EXPECT_EQ(q.SentExchange1, "599" + sent) << a.what;
      EXPECT_EQ(q.DokPart1, "B36") << a.what;
      EXPECT_EQ(q.DistrictLetter, 'B') << a.what;
      EXPECT_EQ(q.NameQth, ";") << a.what;
      EXPECT_EQ(q.Locator, "") << a.what;
      EXPECT_EQ(q.QslReceived, 0) << a.what;
      EXPECT_EQ(q.Call2, "") << a.what;
      EXPECT_EQ(q.Points, 3) << a.what;
      // A fresh entry follows, with the focus on the call.
      EXPECT_EQ(w.eCall->text().toStdString(), "") << a.what;
      EXPECT_EQ(Focused(), w.eCall) << a.what;
    }
  });
  EXPECT_EQ(ui_.Texts(UiEventKind::Information),
            (std::vector<std::string>{"Durch das L\xF6schen eines Eintrages werden die Nummern aller nachfolgenden "
                                      "Eintr\xE4ge um 1 verringert."}));
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

// Del in the log window's own list, after a delete in the QSO list window,
// deletes the QSO it highlights, asks by its call, renumbers and rescores.
TEST_F(WagEntryOwnershipTest, DelDeletesTheHighlightedRowAfterADeleteElsewhere) {
  const std::int32_t id = AddContest('A', 6);
  InLogWindow(id, 'A', [&](TContestLogWAG& w) {
    ui_.AnswerModal([&](ModalDialog& modal) {
      auto& list = DialogOf<TKorrekturwag>(modal);
      list.Brow->GotoKey(LongToKeyStr(1), 0);  // QSO number 1: DK1ZZ
      ui_.AnswerYesNo(true);
      list.BrowDatensatz_Loeschen();
      return mrCancel;
    });
    w.btnKorrekturClick();
    ASSERT_EQ(CallsByNumber(), (std::vector<std::string>{"DK2ZZ", "DK3ZZ", "DK4ZZ", "DK5ZZ", "DK6ZZ"}));

    QTest::keyClick(&w, Qt::Key_F5);
    EXPECT_EQ(w.leCall->palette().color(QPalette::WindowText), QColor(0, 128, 128)) << "no red caption in the list";
    ASSERT_EQ(RowOf(*w.Brow, "DK1ZZ"), -1) << "the list shows the log as it is now";
    const int row = RowOf(*w.Brow, "DK4ZZ");
    ASSERT_GE(row, 0);
    ClickRow(*w.Brow, row);
    ui_.AnswerYesNo(true);
    QTest::keyClick(w.Brow->Grid, Qt::Key_Delete);
    EXPECT_EQ(CallsByNumber(), (std::vector<std::string>{"DK2ZZ", "DK3ZZ", "DK5ZZ", "DK6ZZ"}));
    // The points of the panel are the stored log's: four QSOs of 3 points,
    // one of them on 40 m.
    EXPECT_EQ(w.Score.QsosByBand[0] + w.Score.QsosByBand[1], 4);
    EXPECT_EQ(w.Score.PointsByBand[0] + w.Score.PointsByBand[1], 12);
    EXPECT_EQ(w.lNummer->text().trimmed().toStdString(), "5") << "the next QSO number";
    ContestRecord contest;
    contest.ReadFrom(ContestBuffer);
    EXPECT_EQ(contest.BandQsos[0] + contest.BandQsos[1], 4);
    // Enter on a row opens that row's QSO.
    ClickRow(*w.Brow, RowOf(*w.Brow, "DK5ZZ"));
    std::string edited;
    ui_.AnswerModal([&](ModalDialog& modal) {
      edited = DialogOf<Teingabewag2>(modal).eCall->text().toStdString();
      return mrOk;
    });
    QTest::keyClick(w.Brow->Grid, Qt::Key_Return);
    EXPECT_EQ(edited, "DK5ZZ");
  });
  EXPECT_EQ(ui_.Texts(UiEventKind::Question),
            (std::vector<std::string>{"Eintrag DK1ZZ l\xF6schen?", "Eintrag DK4ZZ l\xF6schen?"}));
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

// After a save the entry keeps nothing of the last QSO but its date: no
// time, name, QTH or call 2. Without a time Enter says why nothing is
// stored.
TEST_F(WagEntryOwnershipTest, NextEntryHasNoTimeNameOrCall2OfTheLast) {
  for (const char category : {'A', 'E'}) {
    const std::int32_t id = AddContest(category, 0);
    InLogWindow(id, category, [&](TContestLogWAG& w) {
      QTest::keyClick(&w, Qt::Key_F9);  // the frequency, name and QTH row
      w.eCall->SetValue("DL1ABD");
      w.WagFieldExit(w.eCall);
      if (category == 'E') {
        w.eRSTs2->SetValue("B36");
        w.eCall2->SetValue("DL7XYZ");
      } else {
        w.eRSTr2->SetValue("B36");
      }
      w.eName->SetValue("Jan");
      w.eQTH->SetValue("Kiel");
      w.ezeit->SetValue("12:34");
      w.EnterPressed = 1;
      w.WagFieldExit(w.ezeit);
      ASSERT_EQ(StoredByCall("DL1ABD").NameQth, "Jan;Kiel") << category;

      EXPECT_EQ(w.ezeit->text().toStdString(), "") << category;
      EXPECT_EQ(w.eName->text().toStdString(), "") << category;
      EXPECT_EQ(w.eQTH->text().toStdString(), "") << category;
      EXPECT_EQ(w.eCall2->text().toStdString(), "") << category;
      EXPECT_EQ(w.eDatum->text().toStdString(), "20.10.2013") << category;
      EXPECT_EQ(w.Entry.QsoTime, -1) << category;
      EXPECT_EQ(w.Entry.Call2, "") << category;
      EXPECT_EQ(w.PartnerName, "") << category;

      // The next QSO without a time is not stored, and the operator is told.
      w.eCall->SetValue("DL2ABD");
      w.WagFieldExit(w.eCall);
      if (category == 'E') {
        w.eRSTs2->SetValue("B36");
        w.eCall2->SetValue("DL7XYZ");
      } else {
        w.eRSTr2->SetValue("B36");
      }
      w.EnterPressed = 1;
      w.WagFieldExit(w.ezeit);
      EXPECT_EQ(CallsByNumber(), (std::vector<std::string>{"DL1ABD"})) << category;
    });
    CloseContestLog();
  }
  EXPECT_EQ(ui_.Texts(UiEventKind::Information), (std::vector<std::string>{"Uhrzeit fehlt", "Uhrzeit fehlt"}));
}

// The add and the callbook's DOK of a save reach the disk as one step of at
// most three syncs, and the entry clears only after them.
TEST_F(WagEntryOwnershipTest, ASaveSyncsAtMostThriceAndClearsTheEntryOnlyAfterwards) {
  const std::int32_t id = AddContest('A', 0);
  InLogWindow(id, 'A', [&](TContestLogWAG& w) {
    for (const char* call : {"DL1ABD", "DL2ABD"}) {
      const bool watched = std::string(call) == "DL2ABD";  // the callbook's first change marks it once
      w.eCall->SetValue(call);
      w.WagFieldExit(w.eCall);
      w.eRSTr2->SetValue("B36");
      w.ezeit->SetValue(watched ? "12:35" : "12:34");
      savingWindow = &w;
      callAtSync.clear();
      if (watched) SetEngineFileObserver(NoteSync);
      w.EnterPressed = 1;
      w.WagFieldExit(w.ezeit);
      SetEngineFileObserver(nullptr);
      EXPECT_EQ(w.eCall->text().toStdString(), "") << call;
    }
    EXPECT_GE(callAtSync.size(), 1u);
    EXPECT_LE(callAtSync.size(), 3u);
    for (const std::string& call : callAtSync) EXPECT_EQ(call, "DL2ABD");
    EXPECT_EQ(CallsByNumber(), (std::vector<std::string>{"DL1ABD", "DL2ABD"}));
  });
  CloseContestLog();
}

// The band plan: the frequency shows as typed, red inside a segment; the
// note comes once for a new call and never for an empty call field, so F8
// from it reaches the band list; in 'D' an empty call lets the focus go;
// after a band change by keys a field has the focus. A starter without a
// district sends a blank, no NUL byte.
TEST_F(WagEntryOwnershipTest, BandPlanNoteFrequencyAndFocus) {
  for (const char category : {'A', 'D'}) {
    const std::int32_t id = AddContest(category, 0, true);
    InLogWindow(id, category, [&](TContestLogWAG& w) {
      QTest::keyClick(&w, Qt::Key_F9);
      Type(w.eFreq, "3.580");
      QTest::keyClick(w.eFreq, Qt::Key_Tab);
      EXPECT_EQ(w.eFreq->text().toStdString(), "3.58") << category;
      EXPECT_EQ(w.eFreq->palette().color(QPalette::Text), QColor(255, 0, 0)) << category;

      // An empty call field: no note, and the focus goes where it was sent.
      w.eCall->setFocus();
      w.eFreq->setFocus(Qt::TabFocusReason);
      EXPECT_EQ(Focused(), w.eFreq) << category;
      w.eCall->setFocus();
      QTest::keyClick(w.eCall, Qt::Key_F8);
      EXPECT_EQ(Focused(), w.listband) << category;
      // 40 m chosen by keys: the focus is back on the call field.
      QTest::keyClick(w.listband, Qt::Key_Down);
      QTest::keyClick(w.listband, Qt::Key_Return);
      EXPECT_EQ(w.Score.CurrentBand, 'c') << category;
      EXPECT_FALSE(w.listband->isVisible()) << category;
      EXPECT_EQ(Focused(), w.eCall) << category;

      // Back on 80 m inside a segment: a new call gets the note once.
      QTest::keyClick(w.eCall, Qt::Key_F8);
      QTest::keyClick(w.listband, Qt::Key_Up);
      QTest::keyClick(w.listband, Qt::Key_Return);
      Type(w.eFreq, "3.560");
      QTest::keyClick(w.eFreq, Qt::Key_Tab);
      w.eCall->setFocus();
      Type(w.eCall, "DL1ABD");
      w.eFreq->setFocus(Qt::MouseFocusReason);
      w.eCall->setFocus(Qt::MouseFocusReason);
      w.eFreq->setFocus(Qt::MouseFocusReason);
      Type(w.eFreq, "3.620");
      EXPECT_EQ(w.eFreq->palette().color(QPalette::Text), QColor(0, 0, 128)) << category;
    });
    CloseContestLog();
  }
  const auto texts = ui_.Texts(UiEventKind::Information);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Bitte beachten Sie die Bandplanempfehlungen in der "
                                                   "Contest-Ausschreibung."),
            2);
}

}  // namespace
