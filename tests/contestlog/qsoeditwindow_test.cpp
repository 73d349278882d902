/*
 * Tests the QSO edit dialog and the age overview chart that the standard contest log window opens.
 * Each test stores a contest and its QSOs through the LogWindowTest fixture and opens the window.
 * It then queues a handler with ui.AnswerModal and calls EditQso or ShowAgeOverview, which runs
 * that handler against the live modal dialog. Afterwards it reads back the stored record, the
 * window's entry bytes or the recorded messages. A handler must be queued before the call that
 * opens its dialog, and PendingAnswers of 0 shows every queued handler was used.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <vector>

#include "ageoverviewwindow.h"
#include "bandtable.h"
#include "keystr.h"
#include "logwindowfixture.h"
#include "qsoeditdialog.h"
#include "qtmodal.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "scriptedui.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class QsoEditWindowTest : public LogWindowTest {
 protected:
  void SetUp() override {
    LogWindowTest::SetUp();
    // Gives the band at index 2 the letter 'k', the band that the frequency test expects 145,5 to
    // select.
    rules.BandLetters[2] = 'k';
  }
  // Builds a one-point CW QSO on band 'b' at 09:30:17 on 05.02.2013, where only the number, call
  // and received exchange vary; QsoTime counts seconds of the day, so 9*3600 + 30*60 + 17 = 34217.
  ContestQsoRecord Qso(std::int32_t number, const char* call, const char* received) const {
    ContestQsoRecord q;
    q.QsoNumber = number;
    q.Call = call;
    q.Mode = "CW";
    q.Band = 'b';
    q.QsoDate = ParseDatePicture("dd.mm.yyyy", "05.02.2013");
    q.QsoTime = 9 * 3600 + 30 * 60 + 17;
    q.Frequency = 3.5321f;
    q.Prefix = "DL";
    q.DokPart1 = "F12";
    q.Points = 1;
    q.NameQth = "Hans;Berlin";
    q.SetSentExchange("599001");
    q.SetReceivedExchange(received);
    return q;
  }
  // The stored bytes of the QSO with the record id.
  static Bytes StoredBytes(std::int32_t recordId) {
    // The lookup by key 4 leaves the record in QsoBuffer; checking the status makes a failed
    // lookup fail the test instead of comparing whatever the buffer still held.
    FindRecord(QsoTable, 4, LongToKeyStr(recordId));
    EXPECT_EQ(ShellStatus, 0);
    return Bytes(QsoBuffer, QsoBuffer + ContestQsoRecord::Size);
  }
  // The bytes of the window's entry.
  static Bytes EntryBytes(const TContestLogStd& w) {
    // Sized to the record size, so it compares byte for byte with StoredBytes.
    Bytes bytes(ContestQsoRecord::Size);
    w.EntryQso().WriteTo(bytes.data());
    return bytes;
  }
  // Unlike StoredBytes, this does not check the lookup's status.
  static ContestQsoRecord StoredQso(std::int32_t recordId) {
    FindRecord(QsoTable, 4, LongToKeyStr(recordId));
    ContestQsoRecord q;
    q.ReadFrom(QsoBuffer);
    return q;
  }
  static Teingabecontstd2& DialogOf(ModalDialog& modal) {
    // A dialog of another class makes the reference dynamic_cast throw std::bad_cast, which fails
    // the test.
    return dynamic_cast<Teingabecontstd2&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
  }

  // Holds the queued modal answers and records the information messages and modal captions the
  // window shows.
  ScriptedUi ui;
};

TEST_F(QsoEditWindowTest, ClosingWithoutAChangeLeavesTheStoredBytesAndTheEntry) {
  StoreContestIfNeeded();
  AddQso(Qso(1, "DL1ABC", "579F12"));
  auto w = Open();
  const Bytes before = StoredBytes(1);
  // A half-typed entry that must come through the edit dialog unchanged.
  w->eCall->setText("OK1XY");
  w->EntryToRecord();
  const Bytes entry = EntryBytes(*w);

  ui.AnswerModal([](ModalDialog& modal) {
    Teingabecontstd2& d = DialogOf(modal);
    EXPECT_EQ(modal.Caption(), "QSO \xE4ndern");
    EXPECT_EQ(ToCp1252(d.lnummer->text()), "Nummer:   1");
    EXPECT_EQ(ToCp1252(d.eCall->text()), "DL1ABC");
    EXPECT_EQ(ToCp1252(d.ezeit->text()), "09:30");
    EXPECT_EQ(ToCp1252(d.eRSTr[1]->text()), "F12");
    EXPECT_EQ(ToCp1252(d.comboband->currentText()), ToBaender::NameOfCode('b', false));
    EXPECT_TRUE(d.grab().save(KIV_TEST_OUTPUT_DIR "/qsoedit.png"));
    d.reject();  // Esc
    EXPECT_EQ(d.result(), QDialog::Accepted);
    return mrOk;
  });
  // Opens the dialog for the browser's current QSO and runs the queued handler.
  w->EditQso(w->Brow);
  EXPECT_EQ(ui.PendingAnswers(), 0u);
  EXPECT_EQ(EntryBytes(*w), entry);
  EXPECT_EQ(StoredBytes(1), before);
}

TEST_F(QsoEditWindowTest, AFrequencyOfAnotherBandSwitchesTheBandAndIsStored) {
  StoreContestIfNeeded();
  AddQso(Qso(1, "DL1ABC", "579F12"));
  auto w = Open();
  ui.AnswerModal([](ModalDialog& modal) {
    Teingabecontstd2& d = DialogOf(modal);
    // The comma is the decimal separator here; eFreqExit is called by hand, as leaving the field
    // would, to pick the band whose range holds the value.
    d.eFreq->setText("145,5");
    d.eFreqExit();
    EXPECT_EQ(ToCp1252(d.comboband->currentText()), ToBaender::NameOfCode('k', false));
    // Another band whose range does not hold the frequency shows its default.
    d.comboband->setCurrentIndex(1);
    float frequency = 0;
    d.eFreq->GetValue(frequency);
    EXPECT_FLOAT_EQ(frequency, 7.15f);
    d.comboband->setCurrentIndex(2);
    d.eFreq->setText("145,5");
    d.eFreqExit();
    return mrOk;
  });
  w->EditQso(w->Brow);
  const ContestQsoRecord q = StoredQso(1);
  EXPECT_EQ(q.Band, 'k');
  EXPECT_FLOAT_EQ(q.Frequency, 145.5f);
  EXPECT_EQ(q.QsoTime, 9 * 3600 + 30 * 60 + 17);  // the seconds stay
  EXPECT_EQ(q.NameQth, "Hans;Berlin");
}

TEST_F(QsoEditWindowTest, ARefusedDokIsReportedAndTheRestIsStored) {
  StoreContestIfNeeded();
  ContestQsoRecord imported = Qso(1, "DL1ABC", "579F12");
  imported.Mode = "RTTY";  // a mode the contest does not know
  AddQso(imported);
  auto w = Open();
  ui.AnswerModal([](ModalDialog& modal) {
    Teingabecontstd2& d = DialogOf(modal);
    // A mode the contest does not list leaves the combo with no selection.
    EXPECT_EQ(d.combomode->currentIndex(), -1);
    d.eRSTr[1]->setText("J12");
    d.eName->setText("Otto");
    return mrOk;
  });
  w->EditQso(w->Brow);
  // "J12" is refused as a DOK: DokText keeps "F12", while the received exchange takes "579J12".
  EXPECT_EQ(ui.Texts(UiEventKind::Information), (std::vector<std::string>{"Fehler bei DOK-Angabe"}));
  const ContestQsoRecord q = StoredQso(1);
  EXPECT_EQ(q.DokText(), "F12");
  EXPECT_EQ(q.GetReceivedExchange(), "579J12");
  // NameQth holds "name;QTH", so only the part before the semicolon changes.
  EXPECT_EQ(q.NameQth, "Otto;Berlin");
  EXPECT_EQ(q.Mode, "RTTY");  // kept until the operator chooses one
}

TEST_F(QsoEditWindowTest, TheDialogFollowsTheContestsModesAndStations) {
  // A third mode name makes the dialog show the free-text mode field instead of the combo;
  // SwlEntryFlag shows a second call field.
  rules.ModeNames[2] = "DIGITAL";
  rules.SwlEntryFlag = 1;
  StoreContestIfNeeded();
  AddQso(Qso(1, "DL1ABC", "579F12"));
  auto w = Open();
  ui.AnswerModal([](ModalDialog& modal) {
    Teingabecontstd2& d = DialogOf(modal);
    EXPECT_TRUE(d.emode->isVisibleTo(&d));
    EXPECT_FALSE(d.combomode->isVisibleTo(&d));
    EXPECT_TRUE(d.eCall2->isVisibleTo(&d));
    EXPECT_EQ(ToCp1252(d.lerstr->text()), "RST2");
    EXPECT_EQ(ToCp1252(d.eRSTs[1]->text()), "F12");  // what was received, beside the call
    d.emode->setText("PSK");
    return mrOk;
  });
  w->EditQso(w->Brow);
  EXPECT_EQ(StoredQso(1).Mode, "PSK");
}

TEST_F(QsoEditWindowTest, ModeChangesAdaptTheReports) {
  StoreContestIfNeeded();
  // A two-digit report padded with a blank, as SSB reports are stored.
  AddQso(Qso(1, "DL1ABC", "57 F12"));
  auto w = Open();
  ui.AnswerModal([](ModalDialog& modal) {
    Teingabecontstd2& d = DialogOf(modal);
    // SSB shortens the sent report to "59 "; going back to CW restores "599" and pads the received
    // "57 " to "579".
    d.combomode->setCurrentIndex(1);  // SSB
    EXPECT_EQ(ToCp1252(d.eRSTs[0]->text()), "59 ");
    d.combomode->setCurrentIndex(0);  // CW
    EXPECT_EQ(ToCp1252(d.eRSTs[0]->text()), "599");
    EXPECT_EQ(ToCp1252(d.eRSTr[0]->text()), "579");
    return mrOk;
  });
  w->EditQso(w->Brow);
  // The CW report is what gets stored.
  EXPECT_EQ(StoredQso(1).GetReceivedExchange(), "579F12");
}

// --- the age overview ---------------------------------------------------------

class AgeOverviewTest : public QsoEditWindowTest {
 protected:
  // Contest 'P' needs a start date for its overview; the first received field is free text, and
  // the QSOs' received numbers are taken from it.
  void SetUp() override {
    QsoEditWindowTest::SetUp();
    contest.ContestCode = 'P';
    contest.DateFrom = ParseDatePicture("dd.mm.yyyy", "05.02.2013");
    rules.ReceivedKinds = {ExchangeKind::FreeText, ExchangeKind::None, ExchangeKind::None};
  }
  static Tpartyauswertungform& FormOf(ModalDialog& modal) {
    return dynamic_cast<Tpartyauswertungform&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
  }
  static std::vector<std::string> Labels(const Tpartyauswertungform& f) {
    std::vector<std::string> texts;
    for (const QLabel* l : f.panelausw->findChildren<QLabel*>()) texts.push_back(ToCp1252(l->text()));
    return texts;
  }
  // The heights of the visible blue bars, left to right.
  static std::vector<int> BarHeights(const Tpartyauswertungform& f) {
    std::vector<std::pair<int, int>> bars;
    for (const QFrame* b : f.panelausw->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
      if (!qobject_cast<const QLabel*>(b) && b->palette().color(QPalette::Window) == QColor(Qt::blue) &&
          b->height() > 0)
        bars.emplace_back(b->x(), b->height());
    std::sort(bars.begin(), bars.end());
    std::vector<int> heights;
    for (const auto& [x, h] : bars) heights.push_back(h);
    return heights;
  }
};

TEST_F(AgeOverviewTest, WithoutAStartDateThereIsNoOverview) {
  // A DateFrom of 0 means no start date, so only a message appears and no modal opens.
  contest.DateFrom = 0;
  auto w = Open();
  w->ShowAgeOverview();
  EXPECT_EQ(ui.Texts(UiEventKind::Information),
            (std::vector<std::string>{"Der Beginn des Contestes wurde nicht angegeben."}));
  EXPECT_TRUE(ui.Texts(UiEventKind::Modal).empty());
}

TEST_F(AgeOverviewTest, ALogWithoutPointsHasNoBars) {
  StoreContestIfNeeded();
  // The window scores its log when it opens: a QSO that does not count
  // keeps 0 points.
  ContestQsoRecord q = Qso(1, "DL1ABC", "59930");
  // Points stays 0 only because the QSO is marked not counted when the window scores the log.
  q.Points = 0;
  q.NotCounted = 1;
  AddQso(q);
  auto w = Open();
  ui.AnswerModal([](ModalDialog& modal) {
    const Tpartyauswertungform& f = FormOf(modal);
    const std::vector<std::string> labels = Labels(f);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "keine g\xFCltigen QSO im Log"), labels.end());
    EXPECT_TRUE(BarHeights(f).empty());
    return mrCancel;
  });
  w->ShowAgeOverview();
  // Each opened modal is recorded by its caption.
  EXPECT_EQ(ui.Texts(UiEventKind::Modal), (std::vector<std::string>{"\xDC" "bersicht"}));
}

TEST_F(AgeOverviewTest, TheChartCountsTheLogByStepAndReopensWhereItWasClosed) {
  StoreContestIfNeeded();
  AddQso(Qso(1, "DL1ABC", "59989"));
  AddQso(Qso(2, "DL2ABC", "59986"));
  AddQso(Qso(3, "DL3ABC", "599XX"));
  auto w = Open();
  w->eCall->setText("DL9ZZ");
  w->EntryToRecord();
  const Bytes entry = EntryBytes(*w);

  ui.AnswerModal([](ModalDialog& modal) {
    Tpartyauswertungform& f = FormOf(modal);
    // One QSO each in slots 1, 86 and 89: bars of 20 pixels on the scale 1..10.
    EXPECT_EQ(BarHeights(f), (std::vector<int>{20, 20, 20}));
    // Five slots per bar: 86 and 89 fall into 85-89, so two QSOs make one bar of 2 x 20 = 40
    // pixels.
    f.r5->click();
    EXPECT_EQ(BarHeights(f), (std::vector<int>{20, 40}));  // slot 1 and 85-89
    // Ten slots per bar: 86 and 89 now share 80-89, still 40 pixels.
    f.r10->click();
    EXPECT_EQ(BarHeights(f), (std::vector<int>{20, 40}));  // slot 1 and 80-89
    const std::vector<std::string> labels = Labels(f);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "80-89"), labels.end());
    f.r1->click();
    // The size and place set here before closing are stored as x, y, width, height in
    // AgeOverviewBounds.
    f.resize(700, 420);
    EXPECT_TRUE(f.grab().save(KIV_TEST_OUTPUT_DIR "/ageoverview.png"));
    f.move(40, 30);
    return mrCancel;
  });
  w->ShowAgeOverview();
  // Showing the overview leaves the half-typed entry as it was.
  EXPECT_EQ(EntryBytes(*w), entry);
  EXPECT_EQ(w->AgeOverviewBounds, (std::array<std::int32_t, 4>{40, 30, 700, 420}));

  // The second opening must come back at the bounds saved by the first.
  ui.AnswerModal([](ModalDialog& modal) {
    const Tpartyauswertungform& f = FormOf(modal);
    EXPECT_EQ(f.pos(), QPoint(40, 30));
    EXPECT_EQ(f.size(), QSize(700, 420));
    return mrCancel;
  });
  w->ShowAgeOverview();
  EXPECT_EQ(ui.PendingAnswers(), 0u);
}

}  // namespace
