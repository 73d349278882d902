/*
 * Builds and runs a modal dialog that lists the prefix table's entries sharing one prefix, lets
 * the operator highlight a row by click or the arrow keys, and takes it by double click, Enter or
 * the take button. The constructor places the caption labels, the buttons and the hints, then
 * FormCreate reads the rows through SearchRecord and NextRecord and BuildChoiceGrid gives each row
 * a framed panel of six labels. selected_ is shared by the key handling, the mouse handling and
 * the take button; it stays -1 until a row is highlighted, so before that the button is disabled
 * and Enter does nothing. Taking a row writes its entry into PrefixBuffer and accepts the dialog.
 */
#include "dxccchoicedialog.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "datatable.h"
#include "dxcc.h"
#include "globalsettings.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "opstring.h"
#include "qtmodal.h"
#include "screencolour.h"
#include "screentext.h"
#include "shellerror.h"
#include "textroutines.h"

namespace {

// FormCreate stops reading after this many rows, so further entries of the same prefix are not
// listed.
constexpr int kMaxRows = 30;
// Height in pixels of the header line and of each row panel; the grid's and the dialog's heights
// are multiples of it.
constexpr int kRowHeight = 18;
constexpr int kTop = 76;  // the header line; the rows follow it
// Unit columns of the six columns.
constexpr int kColumns[] = {2, 6, 14, 17, 21, 46};

// The labels are placed with move rather than by a layout, so each is sized to its text at once;
// the text is converted from Windows-1252.
QLabel* MakeLabel(QWidget* parent, const std::string& text) {
  auto* label = new QLabel(FromCp1252(text), parent);
  label->adjustSize();
  return label;
}

}  // namespace

TPrefAuswahl::TPrefAuswahl(const std::string& prefix, std::int32_t date,
                           const std::string& qsoDxccPrefix, const std::string& qsoText20,
                           const std::string& qsoText19, const std::string& call, QWidget* parent)
    : QDialog(parent), prefix_(prefix), date_(date > 0 ? date : CurrentDate()) {
  (void)qsoDxccPrefix;
  setWindowTitle("Auswahl DXCC");
  auto* qsoCaption = MakeLabel(this, "QSO:");
  qsoCaption->move(8, 6);
  std::string line1;
  std::string line2;
  // With a call the two QSO lines show the call with the date and then the two QSO texts; without
  // one the "QSO:" caption is hidden and only the prefix is shown.
  if (!call.empty()) {
    MakeLabel(this, call + "  " + FormatDatePicture("dd.mm.yyyy", date_))
        ->setObjectName("lQSO1");
    MakeLabel(this, qsoText19 + "  " + qsoText20)->setObjectName("lQSO2");
    line1 = "F\xFCr das aktuelle Rufzeichen stehen mehrere DXCC zur Auswahl. Durch Doppelklick auf";
    line2 = "einen der unteren Eintr\xE4ge wird dem QSO ein DXCC zugeordnet.";
  } else {
    qsoCaption->hide();
    MakeLabel(this, prefix)->setObjectName("lQSO1");
    line1 = "F\xFCr den Pr\xE4" "fix stehen mehrere DXCC zur Auswahl. Durch Doppelklick auf";
    line2 = "einen der unteren Eintr\xE4ge wird dem Pr\xE4" "fix ein DXCC zugeordnet.";
  }
  // Both branches name their labels, so one piece of code places them; "lQSO2" exists only when a
  // call was given, and otherwise the lookup finds nothing.
  if (auto* l = findChild<QLabel*>("lQSO1")) l->move(48, 6);
  if (auto* l = findChild<QLabel*>("lQSO2")) l->move(48, 22);
  MakeLabel(this, line1)->move(8, 38);
  MakeLabel(this, line2)->move(8, 52);

  // Stays disabled until SelectChoiceRow highlights a row.
  btnUebernehmen_ = new QPushButton(FromCp1252("\xDC" "bernehmen"), this);
  btnUebernehmen_->setEnabled(false);
  btnAbbrechen_ = new QPushButton("Abbrechen", this);
  hint1_ = MakeLabel(this, "Sie k\xF6nnen auch die Pfeiltasten ");
  hint2_ = MakeLabel(this, "<hoch> und <runter> nutzen.");
  connect(btnUebernehmen_, &QPushButton::clicked, this, [this] {
    if (selected_ >= 0) TakeChoiceRow(selected_);
  });
  connect(btnAbbrechen_, &QPushButton::clicked, this, &QDialog::reject);
  // Neither button makes itself the default by taking the focus: Enter on a
  // button presses that button (see eventFilter), elsewhere it takes the
  // highlighted row.
  btnUebernehmen_->setAutoDefault(false);
  btnAbbrechen_->setAutoDefault(false);
  // The buttons hold the focus; the arrow keys still move through the rows
  // rather than between the buttons.
  btnUebernehmen_->installEventFilter(this);
  btnAbbrechen_->installEventFilter(this);
  // Runs after the buttons and hints exist; resizeEvent positions them from the size that
  // BuildChoiceGrid sets.
  FormCreate();
}

// The rows: QZPREFIX's key 3 walked from the prefix's variant "1" while the
// entries carry the prefix.
void TPrefAuswahl::FormCreate() {
  if (PrefixTable) {
    // The search key is the prefix padded to six characters followed by variant "1", so the walk
    // starts at the first variant of this prefix on key 3.
    SearchRecord(PrefixTable, 3, PadString(prefix_, 6) + "1  ");
    // The walk ends when a search or step fails (ShellStatus not 0), when 30 rows are read, or at
    // the first entry of another prefix.
    while (ShellStatus == 0 && static_cast<int>(rows_.size()) < kMaxRows) {
      PrefixRecord entry;
      entry.ReadFrom(PrefixBuffer);
      if (entry.PrefixKey != prefix_) break;
      Row row;
      row.entry = entry;
      // Only the stored copy is adjusted to date_; the deleted test below uses the validity dates
      // as read.
      CheckPrefixValidity(row.entry, date_);
      // A ValidTo of 0 is treated as open-ended; otherwise an entry whose validity ended before
      // date_, or begins after it, is still listed but marked "(deleted)".
      const bool deleted =
          (entry.ValidTo > 0 && entry.ValidTo < date_) || date_ < entry.ValidFrom;
      // Rows are numbered from 1 with the "##" picture.
      const int number = static_cast<int>(rows_.size()) + 1;
      row.texts = {FormatLongByPicture("##", number), row.entry.DxccPrefix, row.entry.CqZone,
                   row.entry.ItuZone, row.entry.EntityName,
                   row.entry.Remark + (deleted ? "  (deleted)" : "")};
      rows_.push_back(std::move(row));
      // Sets ShellStatus and PrefixBuffer for the next pass of the loop.
      NextRecord(PrefixTable, 3);
    }
  }
  BuildChoiceGrid();
}

void TPrefAuswahl::BuildChoiceGrid() {
  // Column positions and the width scale with the width of the digit '8': 76 such units plus 20
  // pixels.
  const int unit = fontMetrics().horizontalAdvance('8');
  const int width = 76 * unit + 20;
  const char* headers[] = {"Nr", "DXCC", "CQ", "ITU", "Land", "Bemerkung"};
  for (int c = 0; c < 6; ++c) MakeLabel(this, headers[c])->move(kColumns[c] * unit, kTop);
  grid_ = new QWidget(this);
  // The grid starts one row height below the header line; with no rows it has zero height.
  grid_->setGeometry(0, kTop + kRowHeight, width, kRowHeight * RowCount());
  // The grid is a panel of the colour scheme.
  QPalette panel = grid_->palette();
  panel.setColor(QPalette::Window, ColourOf(PanelColour));
  grid_->setPalette(panel);
  grid_->setAutoFillBackground(true);
  for (int i = 0; i < RowCount(); ++i) {
    Row& row = rows_[static_cast<std::size_t>(i)];
    row.panel = new QFrame(grid_);
    row.panel->setGeometry(0, i * kRowHeight, width, kRowHeight);
    row.panel->setAutoFillBackground(true);
    // The filter on each panel and on its labels routes clicks anywhere on a row to eventFilter.
    row.panel->installEventFilter(this);
    for (int c = 0; c < 6; ++c) {
      QLabel* label = MakeLabel(row.panel, row.texts[static_cast<std::size_t>(c)]);
      label->move(kColumns[c] * unit, 1);
      label->installEventFilter(this);
      row.labels.push_back(label);
    }
  }
  // The 60 pixels below the rows leave room for the buttons and hints that resizeEvent places.
  resize(width, kTop + kRowHeight * (RowCount() + 1) + 60);
}

std::vector<std::string> TPrefAuswahl::RowTexts(int row) const {
  if (row < 0 || row >= RowCount()) return {};
  return rows_[static_cast<std::size_t>(row)].texts;
}

void TPrefAuswahl::SelectChoiceRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  selected_ = row;
  // Every row gets the grid's palette and only the chosen one gets the navy and white pair, which
  // clears the previous highlight.
  for (int i = 0; i < RowCount(); ++i) {
    QPalette palette = grid_->palette();
    if (i == row) {
      palette.setColor(QPalette::Window, QColor(0, 0, 128));
      palette.setColor(QPalette::WindowText, Qt::white);
    }
    rows_[static_cast<std::size_t>(i)].panel->setPalette(palette);
    for (QLabel* label : rows_[static_cast<std::size_t>(i)].labels) label->setPalette(palette);
  }
  btnUebernehmen_->setEnabled(true);
  btnUebernehmen_->setDefault(true);
  // A highlighted row leaves the focus on the button that takes it.
  btnUebernehmen_->setFocus(Qt::OtherFocusReason);
}

void TPrefAuswahl::TakeChoiceRow(int row) {
  // Without PrefixBuffer nothing can be handed over, and the dialog stays open.
  if (row < 0 || row >= RowCount() || !PrefixBuffer) return;
  rows_[static_cast<std::size_t>(row)].entry.WriteTo(PrefixBuffer);
  accept();
}

bool TPrefAuswahl::RowKey(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter takes the highlighted row; without one it does nothing.
    if (selected_ >= 0) TakeChoiceRow(selected_);
    return true;
  }
  if (RowCount() == 0) return false;
  if (key == Qt::Key_Down) {
    // Down from no selection (-1) goes to row 0, and from the last row it wraps to 0; with 3 rows,
    // row 2 goes to row 0.
    SelectChoiceRow(selected_ + 1 >= RowCount() ? 0 : selected_ + 1);
    return true;
  }
  if (key == Qt::Key_Up) {
    // Up from no selection or from row 0 wraps to the last row.
    SelectChoiceRow(selected_ <= 0 ? RowCount() - 1 : selected_ - 1);
    return true;
  }
  return false;
}

void TPrefAuswahl::keyPressEvent(QKeyEvent* event) {
  // Keys that RowKey does not handle, such as Escape, get the dialog's own handling.
  if (!RowKey(event->key())) QDialog::keyPressEvent(event);
}

bool TPrefAuswahl::eventFilter(QObject* watched, QEvent* event) {
  // The buttons hold the focus, so their keys are seen here before the buttons act on them.
  if (event->type() == QEvent::KeyPress && (watched == btnUebernehmen_ || watched == btnAbbrechen_)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter presses the button that has the focus ("Abbrechen" cancels).
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      static_cast<QPushButton*>(watched)->click();
      return true;
    }
    // The arrows move the highlight instead of moving the focus between the buttons.
    if (RowKey(key)) return true;
  }
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    for (int i = 0; i < RowCount(); ++i) {
      const Row& row = rows_[static_cast<std::size_t>(i)];
      bool hit = watched == row.panel;
      for (QLabel* label : row.labels) hit = hit || watched == label;
      // A single press highlights the row and a double click takes it; returning true keeps the
      // panel or label from handling the click itself.
      if (!hit) continue;
      if (event->type() == QEvent::MouseButtonDblClick)
        TakeChoiceRow(i);
      else
        SelectChoiceRow(i);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// "Übernehmen" at the bottom right, "Abbrechen" left of it, the hint beside.
void TPrefAuswahl::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const QSize take = btnUebernehmen_->sizeHint();
  const QSize cancel = btnAbbrechen_->sizeHint();
  // Both buttons share the bottom line, 10 pixels from the bottom edge.
  const int y = height() - 10 - take.height();
  btnUebernehmen_->setGeometry(width() - 10 - take.width(), y, take.width(), take.height());
  btnAbbrechen_->setGeometry(btnUebernehmen_->x() - 10 - cancel.width(), y, cancel.width(),
                             cancel.height());
  hint1_->move(10, y);
  hint2_->move(10, y + hint1_->height());
}

bool RunDxccChoiceDialog(const std::string& prefix, std::int32_t date,
                         const std::string& qsoDxccPrefix, const std::string& qsoText20,
                         const std::string& qsoText19, const std::string& call) {
  TPrefAuswahl dialog(prefix, date, qsoDxccPrefix, qsoText20, qsoText19, call);
  return ShowModal(dialog) == mrOk;
}

bool DxccChoiceDialogChooser::Choose(const std::string& prefix, std::int32_t date,
                                     const std::string& qsoDxccPrefix, const std::string& qsoText20,
                                     const std::string& qsoText19, const std::string& call) {
  return RunDxccChoiceDialog(prefix, date, qsoDxccPrefix, qsoText20, qsoText19, call);
}
