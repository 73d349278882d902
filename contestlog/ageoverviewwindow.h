// Tpartyauswertungform ("Übersicht"): the bar chart of counted QSOs per
// partner age of the party contest, in steps of one, five or ten years. The
// chart is built by ageoverview.h; the window only places its labels and
// boxes on the chart panel and asks its owner for the counts of a step.
#pragma once

#include <QDialog>
#include <functional>

#include "ageoverview.h"

class QFrame;
class QPushButton;
class QRadioButton;

class Tpartyauswertungform : public QDialog {
 public:
  using CountAges = std::function<AgeCounts(int step)>;
  explicit Tpartyauswertungform(CountAges count, QWidget* owner = nullptr);

  // The step of the chosen radio button: 1, 5 or 10.
  int Step() const;
  void DrawAgeChart();
  void Panel1Resize();

  QFrame* Panel1;
  QPushButton* btnOK;
  QRadioButton* r1;
  QRadioButton* r5;
  QRadioButton* r10;
  QFrame* panelausw;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Place(const AgeChart& chart);

  CountAges count_;
};
