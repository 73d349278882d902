/*
 * Prints a WAG logbook, built from fifteen renamed copies of a small log, to a PDF through a
 * printer sink. It checks that the file starts with the PDF signature and that at least two pages
 * came out. It then replays page 1 from a RecordingSink onto an A4 image at 100 dpi, counting the
 * 40 m band-change lines, and saves it as PNG.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <filesystem>
#include <fstream>

#include "printersink.h"
#include "recordingsink.h"
#include "screentext.h"
#include "waglogexport.h"
#include "logic/wagoutput_fixture.h"

namespace {

// A log long enough for two pages, band changes included.
WagOutputFacts LongLog() {
  WagOutputFacts f;
  f.Contest.WagCategory = 'D';
  f.OwnCall = "DL1ABC";
  for (int round = 0; round < 15; ++round)
    for (ContestQsoRecord q : WagSmallLog()) {
      // Appending the round keeps the calls of each copy distinct; records with an empty call stay
      // empty.
      if (!q.Call.empty()) q.Call += std::to_string(round);
      f.ByRecordId.push_back(q);
    }
  return f;
}

TEST(WagPrintTest, LogbookPrintsToPdfAndRendersToPng) {
  const std::filesystem::path dir = KIV_TEST_OUTPUT_DIR;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const auto pdf = dir / "waglogbook.pdf";
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  {
    PrinterSink sink(printer, 11);
    ASSERT_TRUE(sink.Active());
    OutputTarget t = WagTarget(sink, 0, sink.Margin(1.5), sink.LineHeight());
    WriteWagLogExport(LongLog(), t);
    EXPECT_TRUE(sink.Finish());
    EXPECT_GE(t.Page, 2);
  }
  std::ifstream in(pdf, std::ios::binary);
  std::string head(5, '\0');
  in.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");

  // Page 1 drawn on an A4 image at 100 dpi.
  RecordingSink rec(100, 1169);
  OutputTarget t = WagTarget(rec, 0, 59, 20);
  WriteWagLogExport(LongLog(), t);
  // 827 by 1169 pixels is A4 (8.27 by 11.69 inches) at 100 dpi.
  QImage page(827, 1169, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.setFont(QFont("Courier New", 11));
  int changes = 0;
  for (const RecordingSink::Line& l : rec.Lines()) {
    if (l.Page != 1) continue;
    if (l.Text.find("*** QSY 40 m***") != std::string::npos) ++changes;
    QFont font = painter.font();
    font.setBold(l.Bold);
    painter.setFont(font);
    // drawText places text on its baseline, so the ascent is added to draw each recorded Y as the
    // top of the line.
    painter.drawText(l.X, l.Y + painter.fontMetrics().ascent(), FromCp1252(l.Text));
  }
  painter.end();
  EXPECT_GT(changes, 0) << "band-change lines on the page";
  ASSERT_TRUE(page.save(QString::fromStdString((dir / "waglogbook-page1.png").string())));
}

}  // namespace
