// Where a writer's lines go: a printer page by page or a text file. The
// writers know only this interface; the program picks the sink per output.
#pragma once

#include <string>

class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // Starts a page (a file has one page that never ends early).
  virtual void BeginPage() = 0;
  // One line of Windows-1252 text, without its line end.
  virtual void WriteLine(const std::string& line) = 0;
  virtual void EndPage() = 0;
  // Ends the output; false when it could not be completed (a failed write).
  virtual bool Finish() = 0;
};
