// TFortschrittAusgabe: the progress window of long jobs (recounting the
// totals, renumbering a log): four centred text lines and a progress bar.
// Its user sets the caption, the texts, the bar's maximum and position; the
// window has no behaviour of its own.
#pragma once

#include <QDialog>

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
};

// The progress window while it is shown, else nullptr.
extern TFortschrittAusgabe* FortschrittAusgabe;
