/*
 * Drives the time-range dialogs that choose which QSOs an output counts, the EDI header dialog and
 * the printed summary sheet. Each dialog test queues a scripted answer that runs while the modal
 * dialog is open: it types into fields, clicks OK and returns the dialog's result.
 * AskOutputTimeWindows or EditEdiHeader then turns that result into windows or header data for the
 * test to check. Which dialog appears depends on the contest code and the current program build,
 * so the fixture saves the build before each test and restores it afterwards. The summary sheet is
 * printed to PDF and drawn onto a 100 dpi A4 image whose ink is counted.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ediheaderdialog.h"
#include "layoutcheck.h"
#include "outputlog_fixture.h"
#include "programbuild.h"
#include "qtmodal.h"
#include "screentext.h"
#include "timerangedialogs.h"

namespace {

// Unwraps the Qt dialog behind a modal. The reference casts throw if the dialog is of another
// type, which fails the test.
template <class Dialog>
Dialog& DialogOf(ModalDialog& modal) {
  return dynamic_cast<Dialog&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
}

class TimeDialogTest : public OutputLogTest {
 protected:
  void SetUp() override {
    OutputLogTest::SetUp();
    // Saved because the tests switch builds, and the next test must start under the build it
    // expects.
    previous_ = CurrentBuild();
  }
  void TearDown() override {
    SetCurrentBuild(previous_);
    OutputLogTest::TearDown();
  }
  KivBuild previous_{};
};

TEST_F(TimeDialogTest, PlainDialogRefusesAShortTimeAndTakesBothLengths) {
  // The kivmvp build asks with the plain dialog.
  SetCurrentBuild(KivBuild::Kivmvp);
  ui_.AnswerModal([this](ModalDialog& modal) {
    EXPECT_EQ(modal.Caption(), "Zeitangabe");
    auto& d = DialogOf<Ttzeitraum>(modal);
    EXPECT_EQ(dynamic_cast<Ttzeitraumeutag*>(&d), nullptr) << "no best-hour finder in kivmvp";
    d.evon->setText("10:00");
    // Minutes need two digits, so 10:3 is refused with a message and the dialog stays open.
    d.ebis->setText("10:3");
    d.btnOK->click();
    EXPECT_EQ(d.result(), 0) << "still open";
    EXPECT_EQ(ui_.Texts(UiEventKind::Information),
              std::vector<std::string>{"Bitte die Zeit als hh:mm oder hh:mm:ss eingeben."});
    d.ebis->setText("10:30:30");
    d.btnOK->click();
    return d.result();
  });
  // For 'E' the single dialog fills window 0 with times only (start date 0), and window 1 stays
  // unused.
  const TimeWindows w = AskOutputTimeWindows('E', facts_.Contest.RecordId, nullptr);
  EXPECT_TRUE(w[0].Used);
  EXPECT_EQ(w[0].StartDate, 0);
  EXPECT_EQ(w[0].StartTime, TimeFromHMS(10, 0, 0));
  EXPECT_EQ(w[0].EndTime, TimeFromHMS(10, 30, 30));
  EXPECT_FALSE(w[1].Used);
}

TEST_F(TimeDialogTest, BestHourFinderProposesTheFirstBestWindow) {
  // Under kivagcw the dialog also lists the points of each one-hour span of the contest's QSOs and
  // proposes the first best span.
  SetCurrentBuild(KivBuild::Kivagcw);
  ui_.AnswerModal([](ModalDialog& modal) {
    auto& d = DialogOf<Ttzeitraumeutag>(modal);
    const QStringList lines = d.Memo1->toPlainText().split('\n');
    // The two checked lines fit one line per start minute from 10:00: index 71 is 71 minutes
    // later, 11:11, and index 300 is 15:00.
    EXPECT_EQ(lines.size(), 301);
    EXPECT_EQ(lines.value(71).toStdString(), "11:11:00 -> 12:10:59 = 17");
    EXPECT_EQ(lines.value(300).toStdString(), "15:00:00 -> 15:59:59 = 0");
    EXPECT_EQ(d.evon->text().toStdString(), "11:11:00");
    EXPECT_EQ(d.ebis->text().toStdString(), "12:10:59");
    d.btnOK->click();
    return d.result();
  });
  const TimeWindows w = AskOutputTimeWindows('E', facts_.Contest.RecordId, nullptr);
  EXPECT_EQ(w[0].StartTime, TimeFromHMS(11, 11, 0));
  // The search opened the QSO file itself and must close it again.
  EXPECT_FALSE(QsoTable) << "the QSO file is closed after the search";

  // Cancel leaves window 0 unused, so the output keeps every QSO.
  ui_.AnswerModal(mrCancel);
  EXPECT_FALSE(AskOutputTimeWindows('E', facts_.Contest.RecordId, nullptr)[0].Used) << "cancelled: every QSO counts";
}

TEST_F(TimeDialogTest, BestHourFinderWithoutPointsProposesNoWindowAndEveryQsoCounts) {
  SetCurrentBuild(KivBuild::Kivagcw);
  // Stores a fresh contest with no QSOs. The record id is cleared before AddRecord, the record is
  // read back from the buffer afterwards, and opening and closing its log makes the log exist for
  // the search.
  ContestRecord empty = facts_.Contest;
  empty.RecordId = 0;
  ClearRecordBuffer(ContestTable);
  empty.WriteTo(ContestBuffer);
  AddRecord(ContestTable);
  ASSERT_EQ(ShellStatus, 0);
  empty.ReadFrom(ContestBuffer);
  ASSERT_TRUE(OpenContestLog(empty.RecordId));
  CloseContestLog();
  ui_.AnswerModal([](ModalDialog& modal) {
    auto& d = DialogOf<Ttzeitraumeutag>(modal);
    // With no points there is no best hour, so both fields stay empty, and OK on them gives no
    // window.
    EXPECT_EQ(d.evon->text().toStdString(), "");
    EXPECT_EQ(d.ebis->text().toStdString(), "");
    d.btnOK->click();
    return d.result();
  });
  EXPECT_FALSE(AskOutputTimeWindows('E', empty.RecordId, nullptr)[0].Used);
}

TEST_F(TimeDialogTest, FourPeriodsFillTheWindows) {
  // Contest 'O' asks for four periods, each with its own start and end date and time.
  ui_.AnswerModal([this](ModalDialog& modal) {
    auto& d = DialogOf<Ttzeitraum4>(modal);
    d.dv[0]->setText("10.06.2023");
    d.zv[0]->setText("12:00");
    d.db[0]->setText("10.06.2023");
    d.zb[0]->setText("12:3");
    d.btnOK->click();
    // The short end time is refused as in the plain dialog: one message, and the dialog still
    // open.
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(ui_.Texts(UiEventKind::Information).size(), 1u);
    d.zb[0]->setText("12:30");
    // Period 2 is left empty so that its window stays unused while period 3 is used.
    d.dv[2]->setText("11.06.2023");
    d.zv[2]->setText("08:00:00");
    d.db[2]->setText("11.06.2023");
    d.zb[2]->setText("09:00");
    d.btnOK->click();
    return d.result();
  });
  const TimeWindows w = AskOutputTimeWindows('O', facts_.Contest.RecordId, nullptr);
  EXPECT_TRUE(w[0].Used);
  EXPECT_EQ(w[0].EndTime, TimeFromHMS(12, 30, 0));
  EXPECT_FALSE(w[1].Used);
  EXPECT_TRUE(w[2].Used);
  EXPECT_EQ(w[2].StartDate, DateFromDMY(11, 6, 2023));
  // Only one dialog was shown. 'V' opens none and gets unused windows.
  EXPECT_TRUE(ui_.Texts(UiEventKind::Modal).size() == 1);
  EXPECT_FALSE(AskOutputTimeWindows('V', facts_.Contest.RecordId, nullptr)[0].Used) << "no dialog for others";
}

}  // namespace

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include "printersink.h"
#include "recordingsink.h"
#include "summarysheet.h"

namespace {

// Uses the list log, taking its QSOs also as the date-and-time order.
SummaryFacts SheetFacts() {
  SummaryFacts f;
  f.Log = ListLog();
  f.ByDateTime = f.Log.Qsos;
  return f;
}

TEST(SummarySheetPrintTest, PrintsToPdfAndItsPageRendersToPng) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const auto pdf = TestOutputPath("summary.pdf");
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  {
    PrinterSink sink(printer, 9);
    ASSERT_TRUE(sink.Active());
    OutputTarget t;
    t.Sink = &sink;
    t.Kind = 1;
    t.Margin = sink.Margin();
    t.LineHeight = sink.LineHeight();
    t.PixelsPerInch = sink.PixelsPerInch();
    WriteSummarySheet(SheetFacts(), t);
    // The block destroys the sink before the file's first bytes are read.
    EXPECT_TRUE(sink.Finish());
  }
  EXPECT_EQ(FileBytes(pdf).substr(0, 5), "%PDF-");

  // The same sheet on an A4 page at 100 dpi, saved as PNG.
  RecordingSink rec(100, 1169);
  OutputTarget t;
  t.Sink = &rec;
  t.Kind = 1;
  t.Margin = 55;
  t.LineHeight = 16;
  t.PixelsPerInch = 100;
  WriteSummarySheet(SheetFacts(), t);
  // The whole sheet fits on one page.
  EXPECT_EQ(rec.Pages(), 1);
  QImage page(827, 1169, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.setFont(QFont("Courier New", 9));
  for (const RecordingSink::Line& l : rec.Lines()) {
    QFont font = painter.font();
    font.setBold(l.Bold);
    painter.setFont(font);
    painter.drawText(l.X, l.Y + painter.fontMetrics().ascent(), FromCp1252(l.Text));
  }
  painter.end();
  int ink = 0;  // dark pixels of the name line
  // Counts pixels darker than mid-gray in a band one line height tall, starting three line heights
  // (48) below row 39, from the margin at 55 across 200 pixels. More than 20 means text was drawn
  // there.
  for (int y = 39 + 16 * 3; y < 39 + 16 * 4; ++y)
    for (int x = 55; x < 255; ++x) ink += qGray(page.pixel(x, y)) < 128;
  EXPECT_GT(ink, 20);
  const auto png = TestOutputPath("summary-page1.png");
  ASSERT_TRUE(page.save(QString::fromStdString(png.string())));
}

}  // namespace

namespace {

// Each time dialog (the plain one, the best-hour finder with its list, the
// four periods) and the EDI header dialog fit a 1366x768 screen with every
// text whole and every control in reach.
TEST_F(TimeDialogTest, EachDialogShowsItsTextsAndControls) {
  // A code of 0 picks the EDI header dialog instead of a period question.
  struct Case {
    const char* name;
    KivBuild build;
    char code;  // the contest whose periods are asked; 0: the EDI header
  };
  const Case cases[] = {{"time_plain", KivBuild::Kivmvp, 'E'},
                        {"time_besthour", KivBuild::Kivagcw, 'E'},
                        {"time_four_periods", KivBuild::Kivmvp, 'O'},
                        {"edi_header", KivBuild::Kivmvp, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCurrentBuild(c.build);
    // Each dialog is checked while open and then cancelled, since only its layout is under test.
    ui_.AnswerModal([&c](ModalDialog& modal) {
      CheckWindowLayout(dynamic_cast<QtModalDialog&>(modal).Dialog(), c.name);
      return mrCancel;
    });
    if (c.code) {
      AskOutputTimeWindows(c.code, facts_.Contest.RecordId, nullptr);
    } else {
      EdiHeaderData data = PrefillEdiHeader({"OE/DL0XYZ/P", "JO62QM", "Hans-Joachim Mustermann",
                                             "Lange Strasse 123", "12345 Neubrandenburg", "", "Z99", "Einmann 2m"});
      EditEdiHeader(data, "KIV MVP", '8', true);
    }
    // No answer left over proves the dialog was actually shown.
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
  }
}

// The station dialog's two lists stand on the item they show, so that the
// opened list highlights it and Return keeps it; a section that is not an
// item stays as typed text.
TEST_F(TimeDialogTest, EdiHeaderListsStandOnTheItemTheyShow) {
  // The category text begins with the section and names the band. For '8' with replaceSections
  // true, both become list items. For 'N' neither is an item, so the section stays typed text and
  // the band is empty.
  struct Case {
    char code;
    bool replaceSections;
    const char* category;
    const char* section;
    const char* band;
  } const cases[] = {
      {'8', true, "A: bis 5 Watt Output UHF 70cm", "A", "432MHz"},
      {'8', true, "B: 5-50W Output VHF 2m", "B", "144MHz"},
      {'8', true, "C: mehr als 50W Output UHF 70cm", "C", "432MHz"},
      {'N', false, "5: vierter Dienstag 13cm", "5", ""},  // neither is an item
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    EdiPrefillFacts facts;
    facts.CategoryText = c.category;
    EdiHeaderData data = PrefillEdiHeader(facts);
    ui_.AnswerModal([&c](ModalDialog& modal) {
      auto& d = DialogOf<Tuhfteilnehmer>(modal);
      for (const auto& [box, text] : {std::pair{d.psect, c.section}, std::pair{d.pband, c.band}}) {
        EXPECT_EQ(ToCp1252(box->currentText()), text);
        // currentIndex must equal findText. For an item both give its row; for typed text both
        // give -1.
        EXPECT_EQ(box->currentIndex(), box->findText(FromCp1252(text)));
      }
      // The band list opened and closed with Return keeps the band.
      if (*c.band) {
        // Return in the opened view picks the highlighted row, so keeping the band proves that the
        // row was the shown item.
        d.pband->showPopup();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(d.pband->view(), &enter);
        d.pband->hidePopup();
      }
      return mrOk;
    });
    // After OK, the section and band come back exactly as shown.
    EditEdiHeader(data, "KIV AGCW", c.code, c.replaceSections);
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
    EXPECT_EQ(data.Section, c.section);
    EXPECT_EQ(data.Band, c.band);
  }
}

}  // namespace
