/*
 * Prints a QSO list long enough for two pages through the same writer the file output uses: once
 * to a PDF via QPrinter, and once to a recording sink whose page-1 lines are painted onto an
 * A4-sized image and saved as PNG. Both paths set Margin, LineHeight and PixelsPerInch before
 * WriteLogExport, which lays out lines with them. The last test drives the EDI header dialog
 * through a scripted answer.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "ediheaderdialog.h"
#include "logexport_fixture.h"
#include "printersink.h"
#include "qtmodal.h"
#include "recordingsink.h"
#include "screentext.h"
#include "scriptedui.h"

namespace {

// A longer log, so that the list runs over two pages.
LogExportFacts LongLog() {
  // Adds 90 copies of the first QSO, each with its own record id and call.
  LogExportFacts f = SmallLog();
  for (int i = 0; i < 90; ++i) {
    ContestQsoRecord q = f.Qsos[0];
    q.RecordId = 10 + i;
    q.Call = "DL" + std::to_string(i) + "XY";
    f.Qsos.push_back(q);
  }
  return f;
}

void Print(QPagedPaintDevice& device) {
  PrinterSink sink(device, 9);
  ASSERT_TRUE(sink.Active());
  OutputTarget t;
  t.Sink = &sink;
  t.Kind = ExportPrintedList;
  t.Margin = sink.Margin();
  t.LineHeight = sink.LineHeight();
  t.PixelsPerInch = sink.PixelsPerInch();
  WriteLogExport(LongLog(), t);
  EXPECT_TRUE(sink.Finish());
  // The writer counts pages in the target, and the list breaks exactly once.
  EXPECT_EQ(t.Page, 2);
}

TEST(PrintedListTest, PrintsToPdfAndRendersToPng) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const auto pdf = TestOutputPath("qsolist.pdf");
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  Print(printer);
  EXPECT_EQ(FileBytes(pdf).substr(0, 5), "%PDF-");

  // The same list drawn on an image of an A4 page at 100 dpi: page 1 as PNG.
  QImage page(827, 1169, QImage::Format_RGB32);
  // 827 × 1169 pixels is 8.27 × 11.69 inches at 100 pixels each.
  page.fill(Qt::white);
  const auto png = TestOutputPath("qsolist-page1.png");
  QPainter painter(&page);
  painter.setFont(QFont("Courier New", 9));
  const auto lines = [] {
    RecordingSink rec(100, 1169);
    OutputTarget t;
    t.Sink = &rec;
    t.Kind = ExportPrintedList;
    t.Margin = 55;
    t.LineHeight = 16;
    t.PixelsPerInch = 100;
    WriteLogExport(LongLog(), t);
    return rec.Lines();
  }();
  for (const RecordingSink::Line& l : lines) {
    if (l.Page != 1) continue;
    QFont font = painter.font();
    font.setBold(l.Bold);
    painter.setFont(font);
    // The recorded Y is the top of a line, while QPainter::drawText takes a baseline, so the font
    // ascent is added.
    painter.drawText(l.X, l.Y + painter.fontMetrics().ascent(), FromCp1252(l.Text));
  }
  painter.end();
  ASSERT_TRUE(page.save(QString::fromStdString(png.string())));
}

TEST(EdiHeaderDialogTest, ShowsThePrefillAndGivesBackTheEntries) {
  ScriptedUi ui;
  ui.AnswerModal([](ModalDialog& d) {
    auto& dialog = dynamic_cast<Tuhfteilnehmer&>(dynamic_cast<QtModalDialog&>(d).Dialog());
    EXPECT_EQ(dialog.pcall->text(), "DL0XYZ");
    EXPECT_EQ(dialog.pband->currentText(), "144MHz");
    EXPECT_EQ(dialog.psect->count(), 3);
    dialog.rpower->setText("100 W");
    // The dialog closes with cancel after the power field is changed.
    return static_cast<int>(mrCancel);
  });
  // The fifth field holds postcode and town together. The postcode is split off at the first
  // blank, as the check below shows.
  EdiHeaderData data = PrefillEdiHeader({"DL0XYZ", "JO62QM", "Hans", "Weg 1", "12345 Ort", "", "Z99", "Einmann 2m"});
  EditEdiHeader(data, "KIV MVP", '8', true);
  EXPECT_EQ(data.Power, "100 W") << "the export goes on however the dialog closed";
  EXPECT_EQ(data.PostCode, "12345");
  // The first recorded UI event carries the program title handed to EditEdiHeader.
  EXPECT_EQ(ui.Events()[0].text, "KIV MVP");
}

}  // namespace
