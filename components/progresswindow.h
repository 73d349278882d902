// TFortschrittAusgabe: the progress window of long jobs (recounting the
// totals, renumbering a log): four centred text lines and a progress bar.
// Its user sets the caption, the texts, the bar's maximum and position; the
// window has no behaviour of its own.
#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;

class TFortschrittAusgabe : public QDialog {
  Q_OBJECT

 public:
  explicit TFortschrittAusgabe(QWidget* owner = nullptr);
  ~TFortschrittAusgabe() override;

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;

  // Moves the bar. A long job reports every tenth record, far more often
  // than the eye can follow, and each drawing of the bar costs more than the
  // records between: the bar is drawn at most every 40 ms, and at once at its
  // maximum. True when it was drawn.
  bool MoveBar(int position);

 private:
  QElapsedTimer drawn_;
};

// The progress window while it is shown, else nullptr.
extern TFortschrittAusgabe* FortschrittAusgabe;
