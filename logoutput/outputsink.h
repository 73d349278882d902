// Where a writer's lines go: a printer page by page, a text file, or a
// recording for tests. The writers know only this interface; the program
// picks the sink per output.
#pragma once

#include <climits>
#include <string>

class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // True for a printer: lines sit at pixel positions on pages and titles
  // are bold. A file takes one line per call and ignores the positions.
  virtual bool IsPrinter() const { return false; }
  // Printer pixels per inch (horizontal) and the page's height in pixels.
  virtual double PixelsPerInch() const { return 1.0; }
  virtual int PageHeight() const { return INT_MAX; }
  virtual void NewPage() {}
  virtual void SetBold(bool /*bold*/) {}
  virtual void SetUnderline(bool /*underline*/) {}
  // One line of Windows-1252 text, without its line end; on a printer its
  // left end at (x, y).
  virtual void WriteLine(const std::string& line, int x, int y) = 0;
  // Ends the output; false when any write, the flush or the close failed.
  virtual bool Finish() = 0;
};
