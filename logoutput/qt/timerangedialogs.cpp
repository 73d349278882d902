/*
 * Asks for the contest periods of an output. Ttzeitraum reads one time-of-day window,
 * Ttzeitraumeutag adds a best-hour finder that prefills it from the contest log, and Ttzeitraum4
 * reads up to four dated periods. AskOutputTimeWindows picks the dialog by contest code and
 * returns every window unused unless the dialog ended with OK and gave a window. On invalid input,
 * OK keeps the dialog open, shows an error and focuses the field in question.
 */
#include "timerangedialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "buildprofile.h"
#include "datafileopen.h"
#include "messageboxes.h"
#include "opstring.h"
#include "programbuild.h"
#include "qtmodal.h"
#include "screentext.h"
#include "storedrecords.h"
#include "timerange.h"

namespace {

constexpr const char* kTimeError = "Bitte die Zeit als hh:mm oder hh:mm:ss eingeben.";
constexpr const char* kPeriodError =
    "Bitte Datum als dd.mm.yyyy und Zeit als hh:mm oder hh:mm:ss eingeben, im Zeitraum ";

std::string Text(const QLineEdit* edit) { return ToCp1252(edit->text()); }

}  // namespace

Ttzeitraum::Ttzeitraum(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Zeitangabe");
  layout_ = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  evon = new QLineEdit(this);
  ebis = new QLineEdit(this);
  grid->addWidget(new QLabel("Zeitraum von", this), 0, 0);
  grid->addWidget(evon, 0, 1);
  grid->addWidget(new QLabel("bis", this), 0, 2);
  grid->addWidget(ebis, 0, 3);
  grid->addWidget(new QLabel("Angabe hh:mm", this), 1, 1);
  layout_->addLayout(grid);
  btnOK = new QPushButton("OK", this);
  connect(btnOK, &QPushButton::clicked, this, [this] { OkClick(); });
  layout_->addWidget(btnOK);
}

void Ttzeitraum::OkClick() {
  // The finder leaves both fields empty when no hour has points: OK then
  // restricts nothing.
  if (emptyCountsAll_ && TrimBlanks(Text(evon)).empty() && TrimBlanks(Text(ebis)).empty()) {
    // After reset, Window() is empty, so AskOutputTimeWindows leaves window 1 unused and every QSO
    // counts.
    window_.reset();
    done(mrOk);
    return;
  }
  window_ = TimesOnlyWindow(Text(evon), Text(ebis));
  if (!window_) {
    ShowInputError("Zeitangabe", kTimeError);
    (ReadClockText(Text(evon)) ? ebis : evon)->setFocus();
    return;
  }
  done(mrOk);
}

Ttzeitraumeutag::Ttzeitraumeutag(std::int32_t contestId, QWidget* parent)
    : Ttzeitraum(parent), contestId_(contestId) {
  layout_->addWidget(new QLabel("Entscheidungshilfe:", this));
  ProgressBar1 = new QProgressBar(this);
  // The bar has a fixed range of 300 and is set full only when the search ends.
  ProgressBar1->setMaximum(300);
  layout_->addWidget(ProgressBar1);
  Memo1 = new QPlainTextEdit(this);
  QFont courier("Courier New");
  courier.setStyleHint(QFont::Monospace);
  courier.setPointSize(9);
  Memo1->setFont(courier);
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout_->addWidget(Memo1);
}

void Ttzeitraumeutag::FormShow() {
  // Set first so that showEvent does not search again, even when the log cannot be opened.
  searched_ = true;
  Memo1->clear();
  // When the log cannot be opened, the fields keep their text and the memo stays empty.
  if (!OpenContestLog(contestId_)) return;
  // The log is closed right after the search, before the result is shown.
  const BestHourResult best = FindBestHour(QsosInKeyOrder(1));
  CloseContestLog();
  QStringList lines;
  for (const std::string& line : best.Lines) lines << FromCp1252(line);
  Memo1->setPlainText(lines.join('\n'));
  ProgressBar1->setValue(300);
  evon->setText(FromCp1252(best.From));
  ebis->setText(FromCp1252(best.To));
  // An empty From, meaning no hour has points, lets OK accept two empty fields as no restriction.
  emptyCountsAll_ = best.From.empty();
}

void Ttzeitraumeutag::showEvent(QShowEvent* event) {
  Ttzeitraum::showEvent(event);
  // AskOutputTimeWindows runs FormShow before showing the finder, so showEvent searches only for a
  // finder shown without that call.
  if (!searched_) FormShow();
}

Ttzeitraum4::Ttzeitraum4(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Zeitangabe");
  QFont arial("Arial");
  arial.setPointSize(9);
  setFont(arial);
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  const char* captions[] = {"Datum", "Zeit", "Datum", "Zeit"};
  const int columns[] = {1, 2, 4, 5};
  for (int i = 0; i < 4; ++i) grid->addWidget(new QLabel(captions[i], this), 0, columns[i]);
  for (int k = 0; k < 4; ++k) {
    grid->addWidget(new QLabel(QString::number(k + 1) + ".Zeitraum von", this), k + 1, 0);
    dv[k] = new QLineEdit(this);
    zv[k] = new QLineEdit(this);
    db[k] = new QLineEdit(this);
    zb[k] = new QLineEdit(this);
    grid->addWidget(dv[k], k + 1, 1);
    grid->addWidget(zv[k], k + 1, 2);
    grid->addWidget(new QLabel("bis", this), k + 1, 3);
    grid->addWidget(db[k], k + 1, 4);
    grid->addWidget(zb[k], k + 1, 5);
  }
  layout->addLayout(grid);
  layout->addWidget(new QLabel("Datumsangaben:dd.mm.yyyy", this));
  layout->addWidget(new QLabel("Zeitangaben: hh:mm", this));
  btnOK = new QPushButton("OK", this);
  connect(btnOK, &QPushButton::clicked, this, [this] { OkClick(); });
  layout->addWidget(btnOK);
}

void Ttzeitraum4::OkClick() {
  PeriodRow rows[4];
  // Each row is passed as typed; ReadPeriodRows decides which rows are used, and bad, as used
  // below, is the zero-based index of the row to report.
  for (int k = 0; k < 4; ++k) rows[k] = {Text(dv[k]), Text(zv[k]), Text(db[k]), Text(zb[k])};
  int bad = 0;
  windows_ = ReadPeriodRows(rows, &bad);
  if (!windows_) {
    // Example: bad 1 names "2." in the message and focuses the second row's start date.
    ShowInputError("Zeitangabe", kPeriodError + std::to_string(bad + 1) + ".");
    dv[bad]->setFocus();
    return;
  }
  done(mrOk);
}

TimeWindows AskOutputTimeWindows(char contestCode, std::int32_t contestId, QWidget* owner) {
  // Value-initialised, so every window is unused; this is what comes back for other contest codes
  // or a cancelled dialog.
  TimeWindows windows{};
  if (contestCode == 'E') {
    std::unique_ptr<Ttzeitraum> dialog;
    if (CurrentBuildProfile().BestHourFinder) {
      auto finder = std::make_unique<Ttzeitraumeutag>(contestId, owner);
      // The search runs before the dialog opens, so the dialog appears already prefilled.
      finder->FormShow();
      dialog = std::move(finder);
    } else {
      dialog = std::make_unique<Ttzeitraum>(owner);
    }
    // Only window 1 is set; windows 2-4 stay unused.
    if (ShowModal(*dialog) == mrOk && dialog->Window()) windows[0] = *dialog->Window();
  } else if (contestCode == 'O') {
    Ttzeitraum4 dialog(owner);
    if (ShowModal(dialog) == mrOk && dialog.Windows()) windows = *dialog.Windows();
  }
  return windows;
}
