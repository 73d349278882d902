// An output sink for the writer benchmarks: it counts the bytes of the
// lines (each with its CR LF) and keeps nothing. As a printer it has 600
// pixels per inch and pages 7,000 pixels high.
#pragma once

#include <cstddef>
#include <string>

#include "outputsink.h"

class CountingSink : public OutputSink {
 public:
  explicit CountingSink(bool printer = false) : printer_(printer) {}
  bool IsPrinter() const override { return printer_; }
  double PixelsPerInch() const override { return printer_ ? 600 : 1; }
  int PageHeight() const override { return printer_ ? 7000 : OutputSink::PageHeight(); }
  void WriteLine(const std::string& line, int, int) override { bytes += line.size() + 2; }
  bool Finish() override { return true; }
  std::size_t bytes = 0;

 private:
  bool printer_;
};
