/*
 * Shows the party contest's age chart in a dialog with a white chart panel above a bar of step
 * radio buttons and OK. Each drawing deletes the panel's old widgets, places the empty frame for
 * the current step, then places the bars built from the owner's counts. Radio clicks redraw the
 * chart, and resizing keeps the button bar a fixed height at the bottom.
 */
#include "ageoverviewwindow.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include "screentext.h"

namespace {

// Height of the bottom button bar; the chart panel takes the rest of the dialog.
constexpr int kButtonPanelHeight = 29;

// Only Blue is told apart; every other colour is drawn black.
QColor ColourOf(ChartColour colour) { return colour == ChartColour::Blue ? QColor(Qt::blue) : QColor(Qt::black); }

}  // namespace

Tpartyauswertungform::Tpartyauswertungform(CountAges count, QWidget* owner)
    : QDialog(owner), count_(std::move(count)) {
  setObjectName("partyauswertungform");
  setWindowTitle(FromCp1252("\xDC" "bersicht"));
  resize(640, 360);

  panelausw = new QFrame(this);
  panelausw->setObjectName("panelausw");
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  // White behind the chart and the buttons, painted by each panel itself.
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(panelausw), static_cast<QWidget*>(Panel1)}) {
    w->setPalette(white);
    w->setAutoFillBackground(true);
  }
  r1 = new QRadioButton(FromCp1252("Ein-Jahres-Schritte"), Panel1);
  r5 = new QRadioButton(FromCp1252("5-Jahres-Schritte"), Panel1);
  r10 = new QRadioButton(FromCp1252("10-Jahres-Schritte"), Panel1);
  r1->setGeometry(8, 4, 150, 21);
  r5->setGeometry(160, 4, 150, 21);
  r10->setGeometry(312, 4, 150, 21);
  r1->setChecked(true);
  btnOK = new QPushButton("OK", Panel1);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnOK->resize(75, 25);
  // OK only closes the dialog; the window returns no result.
  connect(btnOK, &QPushButton::clicked, this, &QDialog::reject);
  for (QRadioButton* r : {r1, r5, r10})
    connect(r, &QRadioButton::clicked, this, [this] { DrawAgeChart(); });

  // The first layout is set here because resizeEvent runs only when the size later changes.
  panelausw->setGeometry(0, 0, width(), height() - kButtonPanelHeight);
  Panel1->setGeometry(0, height() - kButtonPanelHeight, width(), kButtonPanelHeight);
  Panel1Resize();
  DrawAgeChart();
}

// The 10-year button is tested first, then the 5-year one; with neither checked the step is 1.
int Tpartyauswertungform::Step() const { return r10->isChecked() ? 10 : r5->isChecked() ? 5 : 1; }

void Tpartyauswertungform::Place(const AgeChart& chart) {
  for (const ChartBox& b : chart.Boxes) {
    auto* box = new QFrame(panelausw);
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, ColourOf(b.Colour));
    box->setPalette(p);
    box->setGeometry(b.Left, b.Top, b.Width, b.Height);
    // Boxes with no width or height are still created but kept hidden.
    box->setVisible(b.Height > 0 && b.Width > 0);
  }
  for (const ChartLabel& l : chart.Labels) {
    auto* label = new QLabel(FromCp1252(l.Text), panelausw);
    // Every font other than Panel is bold; only BoldBlue is also blue.
    if (l.Font != ChartFont::Panel) {
      QFont font = label->font();
      font.setBold(true);
      label->setFont(font);
    }
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, l.Font == ChartFont::BoldBlue ? QColor(Qt::blue) : QColor(Qt::black));
    label->setPalette(p);
    label->move(l.X, l.Y);
    // The label is sized after the move; show is needed because it is added to a panel that is
    // already visible.
    label->adjustSize();
    label->show();
  }
}

void Tpartyauswertungform::DrawAgeChart() {
  // Takes a copy of the child list before deleting, which removes every box and label of the
  // previous drawing.
  const QObjectList drawn = panelausw->children();
  qDeleteAll(drawn);
  const int step = Step();
  Place(AgeChartFrame(step));
  // The axes show while the log is read.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  AgeChart bars;
  // Without a count function the bars are built from empty counts.
  AddAgeBars(count_ ? count_(step) : AgeCounts{}, step, bars);
  Place(bars);
}

// Keeps OK flush with the bar's right edge, 2 pixels below its top.
void Tpartyauswertungform::Panel1Resize() { btnOK->move(Panel1->width() - btnOK->width(), 2); }

void Tpartyauswertungform::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  panelausw->setGeometry(0, 0, width(), height() - kButtonPanelHeight);
  Panel1->setGeometry(0, height() - kButtonPanelHeight, width(), kButtonPanelHeight);
  Panel1Resize();
}
