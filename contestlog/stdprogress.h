// The progress window of the log window's long jobs (recount, renumbering)
// for as long as the object lives: the caption, labels 3 and 4 hidden, the
// bar at the top of label 4; shown with the message queue served once, and
// the hourglass cursor meanwhile.
#pragma once

#include <memory>

class QWidget;
class TFortschrittAusgabe;

class StdProgress {
 public:
  StdProgress(QWidget* owner, const char* caption, int maximum);
  ~StdProgress();
  StdProgress(const StdProgress&) = delete;
  StdProgress& operator=(const StdProgress&) = delete;

  void Maximum(int maximum);
  void Position(int position);

 private:
  std::unique_ptr<TFortschrittAusgabe> window_;
};
