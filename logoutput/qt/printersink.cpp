/*
 * Draws a writer's lines on a paged device with a QPainter started in the constructor. When begin
 * fails, every drawing call does nothing and Finish reports failure. failed_ collects a failed
 * begin, page break or end, so the one Finish call tells whether the output succeeded.
 */
#include "printersink.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>

#include "screentext.h"

PrinterSink::PrinterSink(QPagedPaintDevice& device, int pointSize) : device_(device) {
  if (!painter_.begin(&device_)) {
    failed_ = true;
    return;
  }
  QFont font("Courier New");
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(pointSize);
  painter_.setFont(font);
}

double PrinterSink::PixelsPerInch() const { return device_.logicalDpiX(); }

int PrinterSink::PageHeight() const { return device_.height(); }

void PrinterSink::NewPage() {
  if (painter_.isActive() && !device_.newPage()) failed_ = true;
}

void PrinterSink::SetBold(bool bold) {
  if (!painter_.isActive()) return;
  QFont font = painter_.font();
  font.setBold(bold);
  painter_.setFont(font);
}

void PrinterSink::SetUnderline(bool underline) {
  if (!painter_.isActive()) return;
  QFont font = painter_.font();
  font.setUnderline(underline);
  painter_.setFont(font);
}

void PrinterSink::WriteLine(const std::string& line, int x, int y) {
  if (!painter_.isActive()) return;
  // drawText places text by its baseline, so the ascent is added to make y the top of the line.
  painter_.drawText(x, y + painter_.fontMetrics().ascent(), FromCp1252(line));
}

bool PrinterSink::Finish() {
  if (painter_.isActive() && !painter_.end()) failed_ = true;
  return !failed_;
}

// Example: at 600 dpi the default of 1.4 cm gives int(600 * 1.4 / 2.54) = 330 pixels.
int PrinterSink::Margin(double centimetres) const { return static_cast<int>(PixelsPerInch() * centimetres / 2.54); }

int PrinterSink::LineHeight() const {
  // Measures a sample with ascenders and descenders at the device's resolution, then adds 10% as
  // line spacing.
  return static_cast<int>(QFontMetrics(painter_.font(), &device_).boundingRect("XygW").height() * 1.1);
}
