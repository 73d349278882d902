// The time dialogs that restrict the outputs: the best-hour finder of
// contest 'E' (Ttzeitraumeutag), its plain stand-in without a search
// (Ttzeitraum) and the four periods of contest 'O' (Ttzeitraum4). Thin
// windows over timerange.h: "OK" closes them only when every time reads as
// "hh:mm" or "hh:mm:ss" (and every date as "dd.mm.yyyy"); otherwise an
// input error names the field and the window stays open.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

#include "outputtarget.h"

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// "Zeitangabe" with "Zeitraum von" evon and "bis" ebis.
class Ttzeitraum : public QDialog {
 public:
  explicit Ttzeitraum(QWidget* parent = nullptr);
  // The window typed, after OK.
  std::optional<TimeWindow> Window() const { return window_; }

  QLineEdit* evon;
  QLineEdit* ebis;
  QPushButton* btnOK;

 protected:
  void OkClick();
  class QVBoxLayout* layout_;
  bool emptyCountsAll_ = false;  // both fields empty: no window

 private:
  std::optional<TimeWindow> window_;
};

// The same with the search of the best hour over the contest's QSO file.
class Ttzeitraumeutag : public Ttzeitraum {
 public:
  Ttzeitraumeutag(std::int32_t contestId, QWidget* parent = nullptr);
  // The search: the memo lists every window with its points, the fields
  // get the best one. Nothing when the QSO file cannot be opened.
  void FormShow();

  QProgressBar* ProgressBar1;
  QPlainTextEdit* Memo1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::int32_t contestId_;
  bool searched_ = false;
};

class Ttzeitraum4 : public QDialog {
 public:
  explicit Ttzeitraum4(QWidget* parent = nullptr);
  std::optional<TimeWindows> Windows() const { return windows_; }

  QLineEdit* dv[4];
  QLineEdit* zv[4];
  QLineEdit* db[4];
  QLineEdit* zb[4];
  QPushButton* btnOK;

 private:
  void OkClick();
  std::optional<TimeWindows> windows_;
};

// The periods of contest 'E' or 'O' for the outputs of the contest: the
// dialog of the build runs modally; all windows unused when it was
// cancelled and for other contests.
TimeWindows AskOutputTimeWindows(char contestCode, std::int32_t contestId, QWidget* owner);
