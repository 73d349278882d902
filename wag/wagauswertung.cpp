/*
 * Builds a modal dialog with hourly QSO and multiplier bar charts for a WAG contest, drawn from
 * plain Qt frames and labels at fixed pixel positions. The constructor lays out a chart panel
 * above a fixed-height strip holding the OK button, then FormCreate draws axes, ticks and hour
 * labels. It lets the empty frame paint, counts the log with CountWagChart and shows its messages,
 * then adds bars and scale labels. TContestLogWAG::ShowWagEvaluation reads the contest record,
 * opens the dialog modally and keeps its geometry for the next opening.
 */
#include "wagauswertung.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "contestrecord.h"
#include "contlogwag.h"
#include "datafileopen.h"
#include "messageboxes.h"
#include "opdate.h"
#include "qtmodal.h"
#include "screentext.h"

namespace {

constexpr int kPanelHeight = 29;
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

}  // namespace

Twagauswertungform::Twagauswertungform(QWidget* owner, const std::vector<WagChartQso>& qsos,
                                       std::int32_t startDate)
    : QDialog(owner) {
  setWindowTitle("Auswertung / Contest-Strategie");
  setAutoFillBackground(true);
  // The selectors match the object names set just below, so the style sheet depends on those
  // names.
  setStyleSheet("QDialog#Twagauswertungform, QFrame#panelausw, QFrame#Panel1 { background: white; }");
  setObjectName("Twagauswertungform");
  resize(615, 342);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  panelausw = new QFrame(this);
  panelausw->setObjectName("panelausw");
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFixedHeight(kPanelHeight);
  btnOK = new QPushButton("OK", Panel1);
  btnOK->setDefault(true);
  btnOK->resize(75, 25);
  // OK closes with mrCancel, the same result as Escape.
  connect(btnOK, &QPushButton::clicked, this, [this] { done(mrCancel); });
  layout->addWidget(panelausw, 1);
  layout->addWidget(Panel1);
  FormCreate(qsos, startDate);
}

QLabel* Twagauswertungform::Label(const std::string& text, int left, int top, const QColor& colour, bool bold) {
  // Text arrives as Windows-1252 and is converted; adjustSize fits each label to its text.
  auto* label = new QLabel(FromCp1252(text), panelausw);
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->move(left, top);
  label->adjustSize();
  return label;
}

QFrame* Twagauswertungform::DrawWagChartBar(int left, int top, int right, int bottom, const QColor& colour) {
  auto* bar = new QFrame(panelausw);
  // Right and bottom are inclusive, so 40..42 gives a width of 3.
  bar->setGeometry(left, top, right - left + 1, bottom - top + 1);
  bar->setStyleSheet(QString("background: %1; border: none;").arg(colour.name()));
  return bar;
}

void Twagauswertungform::FormCreate(const std::vector<WagChartQso>& qsos, std::int32_t startDate) {
  Label("QSO pro Stunde", 0, 0, kBlue, true);
  Label("Multi pro Stunde", 0, 20, kRed, true);
  Label("UTC", 300, 290, kBlack, true);
  Label(FormatDatePicture("dd.mm.yyyy", startDate), 40, 285, kBlack, true);
  Label(FormatDatePicture("dd.mm.yyyy", startDate + 1), 495, 285, kBlack, true);
  DrawWagChartBar(40, 50, 42, 260, kBlack);
  // Ten y-axis ticks spaced 20 pixels apart: i = 1 spans y 230..233 and i = 10 spans y 50..53.
  for (int i = 1; i <= 10; ++i) DrawWagChartBar(30, 250 - 20 * i, 40, 253 - 20 * i, kBlack);
  DrawWagChartBar(40, 250, 570, 252, kBlack);
  // The x-axis ticks fall every 22 pixels, the first at x = 62.
  for (int i = 1; i <= kWagChartSlots; ++i) DrawWagChartBar(22 * i + 40, 250, 22 * i + 42, 260, kBlack);
  for (const WagChartLabel& hour : WagChartHourLabels()) Label(hour.Text, hour.Left, hour.Top, kBlack, false);
  // The frame shows while the log is counted.
  QApplication::processEvents();

  Chart = CountWagChart(qsos, startDate);
  for (const std::string& message : WagChartMessages(Chart)) ShowNote(message);
  // A zero scale means there is nothing to draw: a note replaces the bars, and no scale labels are
  // added.
  if (Chart.Scale == 0) {
    Label(kWagChartNoQso, 200, 170, kBlack, true);
    return;
  }
  for (int slot = 1; slot <= kWagChartSlots; ++slot) {
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    // Each slot yields one blue QSO bar and one red multiplier bar, each 6 pixels wide (Left to
    // Left + 5); a bar with no height is skipped.
    for (const auto& [bar, colour] : {std::pair{WagQsoBar(slot, Chart.Qsos[i], Chart.Scale), kBlue},
                                      std::pair{WagMultiBar(slot, Chart.Multis[i], Chart.Scale), kRed}}) {
      if (bar.Height <= 0) continue;
      auto* panel = DrawWagChartBar(bar.Left, bar.Top, bar.Left + 5, bar.Top + bar.Height - 1, colour);
      panel->setObjectName(colour == kBlue ? "qsobar" : "multibar");
    }
  }
  for (const WagChartLabel& value : WagChartScaleLabels(Chart.Scale))
    Label(value.Text, value.Left, value.Top, kBlack, false);
}

// Centres OK horizontally, 2 pixels from the strip's top; resizeEvent calls it after the base
// handler.
void Twagauswertungform::Panel1Resize() { btnOK->move((Panel1->width() - btnOK->width()) / 2, 2); }

void Twagauswertungform::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Panel1Resize();
}

void Twagauswertungform::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    done(mrCancel);
    return;
  }
  QDialog::keyPressEvent(event);
}

void TContestLogWAG::ShowWagEvaluation() {
  ContestRecord contest;
  if (ContestBuffer) contest.ReadFrom(ContestBuffer);
  // Without a buffer the record keeps its defaults, and a start date of zero or below counts as
  // missing, so only a note appears.
  if (contest.DateFrom <= 0) {
    ShowNote("Der Beginn des Contestes wurde nicht angegeben.");
    return;
  }
  Twagauswertungform window(nullptr, ReadWagChartQsos(QsoTable), contest.DateFrom);
  // A positive stored width marks a saved geometry, which is restored before the dialog shows.
  if (EvaluationWindowBounds[2] > 0)
    window.setGeometry(EvaluationWindowBounds[0], EvaluationWindowBounds[1], EvaluationWindowBounds[2],
                       EvaluationWindowBounds[3]);
  ShowModal(window);
  // The geometry is saved whichever way the dialog closed.
  const QRect bounds = window.geometry();
  EvaluationWindowBounds = {bounds.left(), bounds.top(), bounds.width(), bounds.height()};
}
