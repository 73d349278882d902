// Twagauswertungform ("Auswertung / Contest-Strategie"): two bar charts over
// the 24 hours of the WAG contest, QSOs per hour in blue and new
// multipliers per hour in red, built from plain labels and panels on the
// chart panel. The counting, the scale and the places of bars and labels
// come from wagchart.h. ShowWagEvaluation (TContestLogWAG) opens it.
#pragma once

#include <QDialog>
#include <cstdint>

#include "wagchart.h"

class QFrame;
class QLabel;
class QPushButton;

class Twagauswertungform : public QDialog {
 public:
  // The chart of the log's QSOs for the contest beginning on startDate.
  Twagauswertungform(QWidget* owner, const std::vector<WagChartQso>& qsos, std::int32_t startDate);

  QFrame* Panel1;
  QPushButton* btnOK;
  QFrame* panelausw;
  WagChart Chart;

  // One rectangle on the chart panel, pen and brush in the colour.
  QFrame* DrawWagChartBar(int left, int top, int right, int bottom, const QColor& colour);
  void Panel1Resize();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FormCreate(const std::vector<WagChartQso>& qsos, std::int32_t startDate);
  QLabel* Label(const std::string& text, int left, int top, const QColor& colour, bool bold);
};
