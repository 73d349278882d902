// The printer sink: lines drawn with a QPainter at printer-pixel positions
// (the top left of the text at the given point), pages broken on request.
// It draws on the program's QPrinter (a PDF file when printing to file) or
// on any paged device.
#pragma once

#include <QPainter>

#include "outputsink.h"

class QPagedPaintDevice;

class PrinterSink : public OutputSink {
 public:
  // Begins painting on the device with "Courier New" of that size.
  PrinterSink(QPagedPaintDevice& device, int pointSize);

  bool Active() const { return painter_.isActive(); }
  bool IsPrinter() const override { return true; }
  double PixelsPerInch() const override;
  int PageHeight() const override;
  void NewPage() override;
  void SetBold(bool bold) override;
  void SetUnderline(bool underline) override;
  void WriteLine(const std::string& line, int x, int y) override;
  bool Finish() override;

  // The list geometry: a left margin (1.4 cm unless given) and 1.1 text
  // heights a line.
  int Margin(double centimetres = 1.4) const;
  int LineHeight() const;

 private:
  QPagedPaintDevice& device_;
  QPainter painter_;
  bool failed_ = false;
};
