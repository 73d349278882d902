// A sink that keeps what it was given: the lines with their positions and
// boldness, and the page breaks. Tests and benchmarks write into it; as a
// printer it has a page of the given height.
#pragma once

#include <string>
#include <vector>

#include "outputsink.h"

class RecordingSink : public OutputSink {
 public:
  struct Line {
    std::string Text;
    int X = 0, Y = 0;
    bool Bold = false;
    int Page = 1;
    bool Underline = false;
  };

  RecordingSink() = default;
  // A printer of that resolution and page height.
  RecordingSink(double pixelsPerInch, int pageHeight)
      : printer_(true), pixelsPerInch_(pixelsPerInch), pageHeight_(pageHeight) {}

  bool IsPrinter() const override { return printer_; }
  double PixelsPerInch() const override { return printer_ ? pixelsPerInch_ : 1.0; }
  int PageHeight() const override { return printer_ ? pageHeight_ : OutputSink::PageHeight(); }
  void NewPage() override { ++page_; }
  void SetBold(bool bold) override { bold_ = bold; }
  void SetUnderline(bool underline) override { underline_ = underline; }
  void WriteLine(const std::string& line, int x, int y) override { lines_.push_back({line, x, y, bold_, page_, underline_}); }
  bool Finish() override { return !failFinish_; }

  void FailFinish() { failFinish_ = true; }
  const std::vector<Line>& Lines() const { return lines_; }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const Line& l : lines_) out.push_back(l.Text);
    return out;
  }
  int Pages() const { return page_; }

 private:
  bool printer_ = false;
  double pixelsPerInch_ = 1.0;
  int pageHeight_ = 0;
  bool bold_ = false;
  bool underline_ = false;
  bool failFinish_ = false;
  int page_ = 1;
  std::vector<Line> lines_;
};
