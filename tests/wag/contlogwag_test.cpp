/*
 * Tests the WAG log window as RunWagLog runs it. Each test adds a contest record through the table
 * buffers and scripts the modal log window with ui_.AnswerModal. The callback inspects or drives
 * the window while it is open, and the QSO table is read there, before the window closes. After
 * the run the test checks what is left: the main window shown again, the log's tables closed, and
 * the stored records and totals. Tests that depend on the time fix it with SetFixedClock.
 */
#include "contlogwag.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

#include "clock.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "wagwindowfixture.h"
#include "globalsettings.h"
#include "keystr.h"
#include "language.h"
#include "opdate.h"
#include "layoutrecord.h"
#include "qtmodal.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "waglist.h"
#include "wagscoring.h"

namespace {

// Adds WAG contest records and raw QSO records for the log window tests, on top of WagWindowTest's
// started database and main window.
class WagLogWindowTest : public WagWindowTest {
 protected:
  // Adds the contest and leaves it in the buffer; its record id.
  std::int32_t AddContest(char category, std::uint8_t type, std::uint8_t oneField = 0, std::uint8_t clock = 0xFF) {
    ClearRecordBuffer(ContestTable);
    ContestRecord c;
    c.ContestCode = 'W';
    c.ContestName = "WAG 2013";
    c.WagCategory = category;
    c.Category = type;
    c.StartSsb = 0xFF;
    // `clock` sets both auto date and auto time. The layout test passes 0 when date and time are
    // typed (the edits show) and 0xFF when they come from the clock (the labels show).
    c.AutoDate = clock;
    c.AutoTime = clock;
    c.SingleEntryField = oneField;
    // Seven QSOs on the first band, so a test can see them replaced by the totals the window
    // recounts from the log.
    c.BandQsos = {7, 0, 0, 0, 0};
    c.WriteTo(ContestBuffer);
    AddRecord(ContestTable);
    EXPECT_EQ(ShellStatus, 0);
    // Reading the buffer back after AddRecord yields the record id that the add gave it.
    c.ReadFrom(ContestBuffer);
    return c.RecordId;
  }
  // Marker 0 makes a QSO; any other marker, such as 'c', makes a band-change record. Every record
  // is put on band 'b'.
  static void AddQso(const char* call, char marker, const char* prefix) {
    ClearRecordBuffer(QsoTable);
    ContestQsoRecord q;
    q.Call = call;
    q.Band = 'b';
    q.BandChangeMark = marker;
    q.Prefix = prefix;
    // A stored multiplier text: the log needs no renumbering at opening.
    if (marker == 0) q.MultiText1 = prefix;
    q.WriteTo(QsoBuffer);
    AddRecord(QsoTable);
    ASSERT_EQ(ShellStatus, 0);
  }

};

// Opens the window for each category and checks its caption, the mode, the number of multiplier
// edits and which entry fields show. After the close, the main window is back and both tables are
// closed.
TEST_F(WagLogWindowTest, OpensPerCategoryWithCaptionAndLayout) {
  struct Case {
    char category;
    std::uint8_t type;
    std::uint8_t oneField;
    const char* suffix;
    int multiEdits;
    bool modeButton;
    bool callEdit;
  };
  // The five columns after each caption suffix are the multiplier edits, the mode button, and
  // whether the call edit shows. The last case has a single entry field (0xFF), which hides the
  // call edit and the mode button.
  const Case cases[] = {
      {'D', 3, 0, "- Teilnehmer aus Deutschland", 99, true, true},
      {'A', 1, 0, "- Teilnehmer aus dem Ausland", 26, false, true},
      {'C', 4, 0, "- Ausbildungscontest / Starter", 26, true, true},
      {'E', 7, 0, "- SWL-Teilnehmer", 26, true, true},
      {'D', 2, 0xFF, "- Teilnehmer aus Deutschland", 99, false, false},
  };
  for (const Case& c : cases) {
    const std::int32_t id = AddContest(c.category, c.type, c.oneField);
    mainWindow_.show();
    bool checked = false;
    ui_.AnswerModal([&](ModalDialog& modal) {
      auto& w = dynamic_cast<TContestLogWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
      w.show();
      EXPECT_TRUE(mainWindow_.isHidden());
      EXPECT_EQ(w.windowTitle().toStdString(), std::string("DL1ABC  Logbuch (Contest : WAG 2013 )  ") + c.suffix);
      EXPECT_EQ(w.ContestNumber, id);
      EXPECT_EQ(w.Score.CurrentBand, 'b');
      // Types 1 and 2 log CW; the others log SSB.
      EXPECT_EQ(w.ModeText, c.type <= 2 ? "CW" : "SSB");
      EXPECT_EQ(w.btnMode->isHidden(), !c.modeButton);
      // An edit at the expected count and none one past it pins the count exactly: 99 for 'D', 26
      // for the rest.
      EXPECT_NE(w.MultiplierEdit(c.multiEdits), nullptr);
      EXPECT_EQ(w.MultiplierEdit(c.multiEdits + 1), nullptr);
      EXPECT_EQ(w.eCall->isHidden(), !c.callEdit);
      EXPECT_EQ(w.lCall->isHidden(), c.callEdit);
      EXPECT_EQ(w.lenter->text().isEmpty(), c.oneField != 0);
      // The second call edit shows only for category 'E' without the single entry field.
      EXPECT_EQ(w.eCall2->isHidden(), c.category != 'E' || c.oneField);
      EXPECT_EQ(w.lDatum->text().toStdString(), "19.10.2013");
      EXPECT_EQ(w.lZeit->text().toStdString(), "17:00:00");
      EXPECT_EQ(w.lbandzeit->text().toStdString(), "00:00");
      EXPECT_NE(QsoTable, nullptr);
      EXPECT_NE(CallListTable, nullptr);
      checked = true;
      // Closing through the end button, whose result becomes the modal result RunWagLog sees.
      w.btnbeendenClick();
      return w.result();
    });
    RunWagLog(&mainWindow_, id, c.category);
    EXPECT_TRUE(checked) << c.category;
    // Closed: the main window is back and the log's files are closed.
    EXPECT_FALSE(mainWindow_.isHidden()) << c.category;
    EXPECT_EQ(QsoTable, nullptr) << c.category;
    EXPECT_EQ(CallListTable, nullptr) << c.category;
    // The data file name pads the id to four digits, e.g. id 3 gives QZLK0003.DAT and id 12 gives
    // QZLK0012.DAT.
    EXPECT_TRUE(Exists("QZLK" + std::string(id < 10 ? "000" : "00") + std::to_string(id) + ".DAT")) << c.category;
  }
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
  EXPECT_TRUE(exits_.empty());
}

// Date and time carry their captions on their own row, left of them, whether
// they are typed (the edit shows) or come from the clock (the label shows);
// a caption shows its whole text, and neither it nor its field lies under
// or over any other control of the entry panel (the multiplier panel too).
TEST_F(WagLogWindowTest, DateAndTimeHaveTheirCaptionsLeftOfThem) {
  // A label's area also takes in its size hint from its position, so a label whose text runs past
  // its geometry still counts as overlapping.
  const auto extent = [](const QWidget* w) {
    // A label shows its text from its place on, whatever its size.
    return qobject_cast<const QLabel*>(w) ? w->geometry().united(QRect(w->pos(), w->sizeHint())) : w->geometry();
  };
  for (const char category : {'D', 'A', 'C', 'E'}) {
    for (const bool typed : {true, false}) {
      SCOPED_TRACE(std::string(1, category) + (typed ? " typed" : " from the clock"));
      const std::int32_t id = AddContest(category, 3, 0, typed ? 0 : 0xFF);
      bool checked = false;
      ui_.AnswerModal([&](ModalDialog& modal) {
        auto& w = dynamic_cast<TContestLogWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
        w.show();
        QApplication::processEvents();
        // Only the direct children of the entry panel are compared; widgets nested inside them are
        // not checked for overlap.
        const QList<QWidget*> panel = w.panelEingabe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const struct {
          QLabel* caption;
          QWidget* field;
          const char* text;
        } pairs[] = {{w.leDatum, typed ? static_cast<QWidget*>(w.eDatum) : w.lDatum, "Datum"},
                     {w.leZeit, typed ? static_cast<QWidget*>(w.ezeit) : w.lZeit, "UTC"}};
        for (const auto& [caption, field, text] : pairs) {
          SCOPED_TRACE(text);
          EXPECT_TRUE(field->isVisible());
          if (!caption) {
            ADD_FAILURE() << "no caption";
            continue;
          }
          EXPECT_TRUE(caption->isVisible());
          EXPECT_EQ(caption->text().toStdString(), text);
          EXPECT_GE(caption->width(), caption->sizeHint().width());
          const QRect c = extent(caption), f = field->geometry();
          // The caption must end strictly left of its field, and its vertical centre must fall
          // within the field's height.
          EXPECT_LT(c.right(), f.left());
          EXPECT_TRUE(c.center().y() >= f.top() && c.center().y() <= f.bottom())
              << "caption " << c.y() << "+" << c.height() << ", field " << f.y() << "+" << f.height();
          for (QWidget* other : panel) {
            // Hidden widgets cannot cover anything, and the pair itself is skipped.
            if (other == caption || other == field || other->isHidden()) continue;
            const QRect o = extent(other);
            EXPECT_FALSE(o.intersects(c) || o.intersects(extent(field)))
                << other->metaObject()->className() << " \"" << other->property("text").toString().toStdString()
                << "\"";
          }
        }
        checked = true;
        return mrCancel;
      });
      RunWagLog(&mainWindow_, id, category);
      EXPECT_TRUE(checked);
    }
  }
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

// Opening the log clears the prefix of band-change records and keeps that of QSOs. Its closing
// also recounts the contest's totals.
TEST_F(WagLogWindowTest, BandChangeRecordsLoseTheirPrefix) {
  const std::int32_t id = AddContest('D', 3);
  ASSERT_TRUE(OpenContestLog(id));
  AddQso("DL1XYZ", 0, "DL");
  AddQso("", 'c', "DL");
  std::vector<std::string> prefixes;
  ui_.AnswerModal([&](ModalDialog&) {
    for (FirstRecord(QsoTable, 4); ShellStatus == 0; NextRecord(QsoTable, 4)) {
      ContestQsoRecord q;
      q.ReadFrom(QsoBuffer);
      prefixes.push_back(q.Prefix);
    }
    return mrCancel;
  });
  RunWagLog(&mainWindow_, id, 'D');
  // Read through key 4, the QSO comes before the marker added after it.
  EXPECT_EQ(prefixes, (std::vector<std::string>{"DL", ""}));
  CloseContestLog();
  // The totals recounted from the log (one QSO, the marker skipped) were
  // written back into the stored contest record in place of the 7 before.
  FindRecord(ContestTable, 3, LongToKeyStr(id));
  ASSERT_EQ(ShellStatus, 0);
  ContestRecord c;
  c.ReadFrom(ContestBuffer);
  EXPECT_EQ(c.BandQsos[0], 1);
  EXPECT_EQ(c.BandMultipliers[0], 1);
}

TEST_F(WagLogWindowTest, ClockCountsTheTimeOnBand) {
  const std::int32_t id = AddContest('A', 3);
  ui_.AnswerModal([&](ModalDialog& modal) {
    auto& w = dynamic_cast<TContestLogWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
    // The contest starts at 17:00:00 on 19.10.2013, so 18:02:03 gives 1:02:03 on the band. The
    // entry time is 18*3600+2*60+3 = 64923 seconds.
    SetFixedClock({2013, 10, 19, 18, 2, 3, 0});
    w.timerzeitTimer();
    EXPECT_EQ(w.lbandzeit->text().toStdString(), "1:02:03");
    EXPECT_EQ(w.Entry.QsoTime, 18 * 3600 + 2 * 60 + 3);
    return mrCancel;
  });
  RunWagLog(&mainWindow_, id, 'A');
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

TEST_F(WagLogWindowTest, EntryAcrossMidnightWithBandChangeDuplicateAndDeletion) {
  const std::int32_t id = AddContest('A', 6);
  std::vector<std::string> rows, afterDeletion;
  ui_.AnswerModal([&](ModalDialog& modal) {
    auto& w = dynamic_cast<TContestLogWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
    // Hours of 12 and above fall on 19 October and earlier hours on the 20th, so 0:00 lies after
    // 23:59. EnterPressed set before leaving the received field makes that exit store the QSO.
    auto log = [&](const char* call, const char* dok, int hour, int minute) {
      SetFixedClock({2013, 10, hour >= 12 ? 19 : 20, hour, minute, 0, 0});
      w.timerzeitTimer();
      w.eCall->SetValue(call);
      w.WagFieldExit(w.eCall);
      w.eRSTr2->SetValue(dok);
      w.EnterPressed = 1;
      w.WagFieldExit(w.eRSTr2);
    };
    // The band totals of the band being logged are yellow, the others silver.
    auto expectBandColours = [&w](char band) {
      for (int i = 0; i < 5; ++i) {
        // i counts from 0 while WagBandIndex counts from 1, so band 'b' colours column 0.
        const QString sheet = i + 1 == WagBandIndex(band) ? "background: yellow" : "background: silver";
        for (const QLabel* label : {w.lQSO[i], w.lMulti[i], w.lpunkte[i]})
          EXPECT_EQ(label->styleSheet(), sheet) << band << ' ' << i;
      }
    };
    log("DL1AAA", "B01", 23, 58);
    expectBandColours('b');
    w.SwitchWagBand('c');
    expectBandColours('c');
    log("DL2BBB", "V01", 23, 59);
    log("DL1AAA", "B01", 0, 0);  // another band: no duplicate; midnight is a time
    log("DL2BBB/P", "V01", 0, 1);  // the same base call on band and mode: refused
    w.SwitchWagBand('b');
    expectBandColours('b');
    log("DF3CCC", "A01", 0, 2);
    for (FirstRecord(QsoTable, 4); ShellStatus == 0; NextRecord(QsoTable, 4)) {
      ContestQsoRecord q;
      q.ReadFrom(QsoBuffer);
      rows.push_back(WagListRow(q, 'A').substr(0, 46));
    }
    // Index 0 is band 'b' (80 m): DL1AAA and DF3CCC. Index 1 is band 'c' (40 m): DL2BBB and
    // DL1AAA. The refused DL2BBB/P counts nowhere.
    EXPECT_EQ(w.Score.QsosByBand[0], 2);
    EXPECT_EQ(w.Score.QsosByBand[1], 2);
    // Deleting the first QSO renumbers the rest by time; a marker stays
    // only where the band changes.
    w.Brow->GotoKey(LongToKeyStr(1), 0);
    EXPECT_TRUE(w.DeleteCurrentQso());
    for (FirstRecord(QsoTable, 4); ShellStatus == 0; NextRecord(QsoTable, 4)) {
      ContestQsoRecord q;
      q.ReadFrom(QsoBuffer);
      afterDeletion.push_back(WagListRow(q, 'A').substr(0, 46));
    }
    // Deleting the 80 m DL1AAA leaves one QSO on that band; the 40 m count is untouched.
    EXPECT_EQ(w.Score.QsosByBand[0], 1);
    EXPECT_EQ(w.Score.QsosByBand[1], 2);
    return mrCancel;
  });
  RunWagLog(&mainWindow_, id, 'A');
  // Each band change between consecutive QSOs gets one QSY marker. Once the first QSO is gone, the
  // log starts on 40 m and its first marker is dropped.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "     1; 19.10.13; 23:58; DL1AAA        ; 80 m ",
                      "      ;         ;      ; *** QSY 40 m ***; ; ;",
                      "     2; 19.10.13; 23:59; DL2BBB        ; 40 m ",
                      "     3; 20.10.13; 00:00; DL1AAA        ; 40 m ",
                      "      ;         ;      ; *** QSY 80 m ***; ; ;",
                      "     4; 20.10.13; 00:02; DF3CCC        ; 80 m ",
                  }));
  EXPECT_EQ(afterDeletion, (std::vector<std::string>{
                               "     1; 19.10.13; 23:59; DL2BBB        ; 40 m ",
                               "     2; 20.10.13; 00:00; DL1AAA        ; 40 m ",
                               "      ;         ;      ; *** QSY 80 m ***; ; ;",
                               "     3; 20.10.13; 00:02; DF3CCC        ; 80 m ",
                           }));
  // The entry the duplicate cleared, completed with Enter, says that its
  // call is missing.
  const auto texts = ui_.Texts(UiEventKind::Information);
  EXPECT_EQ(texts, (std::vector<std::string>{"Call bereits auf Band/Mode vorhanden", "Call fehlt"}));
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

}  // namespace
