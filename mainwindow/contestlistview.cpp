/*
 * Shows the stored contests of one code as a grid built from rows read out of the contest table.
 * ReadRows walks the chosen index from the code's low key while keys begin with the code, keeping
 * each record's key, reference and row text, and then puts the contest buffer back. ShowRows
 * rebuilds the grid from those rows and the header captions. The grid's row number indexes rows_,
 * so the current key and reference come from the stored rows. Keys pressed in the grid or in the
 * search field go through eventFilter to Enter and KeyDown.
 */
#include "contestlistview.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "contestlist.h"
#include "contestrecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "messageboxes.h"
#include "screentext.h"
#include "shellerror.h"

namespace {

// Splits at every ';' and keeps empty pieces. Text without ';' gives one column, and "a;;b" gives
// three.
std::vector<std::string> SplitColumns(const std::string& text) {
  std::vector<std::string> columns;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(';', start);
    columns.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return columns;
    start = end + 1;
  }
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  // An empty prefix matches any text.
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin());
}

}  // namespace

ContestListView::ContestListView(QWidget* parent) : QFrame(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  TopBar = new QFrame(this);
  TopBar->setAutoFillBackground(true);
  auto* top = new QHBoxLayout(TopBar);
  top->setContentsMargins(4, 2, 4, 2);
  SearchEdit = new QLineEdit(TopBar);
  SearchEdit->setObjectName("SearchEdit");
  top->addWidget(SearchEdit);
  layout->addWidget(TopBar);

  Grid = new QTableWidget(this);
  Grid->setObjectName("Grid");
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->verticalHeader()->hide();
  Grid->horizontalHeader()->setStretchLastSection(true);
  // A fixed-pitch font, to match the blank-padded widths of the row texts.
  Grid->setFont(QFont("Courier New"));
  layout->addWidget(Grid, 1);

  BottomBar = new QFrame(this);
  BottomBar->setAutoFillBackground(true);
  auto* bottom = new QHBoxLayout(BottomBar);
  bottom->setContentsMargins(4, 2, 4, 2);
  SortLabel = new QLabel(BottomBar);
  SortCombo = new QComboBox(BottomBar);
  SortCombo->setObjectName("SortCombo");
  for (const std::string& entry : InitContestListSorts()) SortCombo->addItem(FromCp1252(entry));
  bottom->addWidget(SortLabel);
  bottom->addStretch(1);
  bottom->addWidget(SortCombo);
  layout->addWidget(BottomBar);

  // Open sets the index with filling_ raised, so only the operator's choice re-sorts.
  connect(SortCombo, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) ApplySort();
  });
  // A double click acts like Enter. Nothing happens while no handler is set.
  connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] {
    if (OnBrowEnter) OnBrowEnter();
  });
  // textEdited fires only for the operator's typing, not for text set by code.
  connect(SearchEdit, &QLineEdit::textEdited, this, [this] { SearchChanged(); });
  // Both widgets are filtered, so the arrow keys and Enter work while typing in the search field
  // too.
  Grid->installEventFilter(this);
  SearchEdit->installEventFilter(this);
}

void ContestListView::Open(char contestCode) {
  code_ = contestCode;
  filling_ = true;
  SortCombo->setCurrentIndex(0);
  filling_ = false;
  // Open reads with sort 0 directly instead of waiting for the combo's signal.
  keyNr_ = ContestListKeyRange(0, code_, lowKey_, highKey_);
  ReadRows();
  // The list starts on the last entry. With no rows, ShowRows clamps to 0 and SetCurrentRow
  // ignores it.
  ShowRows(RowCount() - 1);
}

int ContestListView::SortIndex() const { return SortCombo->currentIndex(); }

void ContestListView::SetSortIndex(int index) { SortCombo->setCurrentIndex(index); }

void ContestListView::ApplySort() {
  // The reference is taken before ReadRows replaces rows_, which CurrentRef reads. The same
  // contest is then highlighted in the new order, or row 0 when it is not listed.
  const std::int32_t ref = CurrentRef();
  keyNr_ = ContestListKeyRange(SortIndex(), code_, lowKey_, highKey_);
  ReadRows();
  int current = 0;
  for (int i = 0; i < RowCount(); ++i)
    if (rows_[i].ref == ref) current = i;
  ShowRows(current);
}

void ContestListView::ReadRows() {
  rows_.clear();
  // Without an open table, a buffer or a key number, the list stays empty.
  if (!ContestTable || !ContestBuffer || keyNr_ == 0) return;
  // SearchRecord and NextRecord load each record into the buffer. The copy restored at the end
  // leaves the caller's current record unchanged.
  std::array<std::uint8_t, ContestRecord::Size> saved;
  std::copy(ContestBuffer, ContestBuffer + saved.size(), saved.begin());
  for (SearchRecord(ContestTable, keyNr_, lowKey_); ShellStatus == 0; NextRecord(ContestTable, keyNr_)) {
    const ZKRKeyStr key = BuildKey(ContestTable, keyNr_);
    // The walk stops at the first key outside the code.
    if (!StartsWith(key, highKey_)) break;
    ContestRecord contest;
    contest.ReadFrom(ContestBuffer);
    // The global CurrentRef, which gives the table's reference of the record just read, not the
    // member function.
    rows_.push_back({key, ::CurrentRef(ContestTable), BuildContestListRow(contest, keyNr_)});
  }
  std::copy(saved.begin(), saved.end(), ContestBuffer);
}

void ContestListView::ShowRows(int current) {
  const ContestListHeader texts = SetContestListHeader(keyNr_);
  header_ = texts.Header;
  footer_ = texts.Footer;
  const std::vector<std::string> captions = SplitColumns(header_);
  filling_ = true;
  Grid->clear();
  Grid->setColumnCount(static_cast<int>(captions.size()));
  QStringList labels;
  for (const std::string& caption : captions) labels << FromCp1252(caption).trimmed();
  Grid->setHorizontalHeaderLabels(labels);
  Grid->setRowCount(RowCount());
  for (int r = 0; r < RowCount(); ++r) {
    const std::vector<std::string> columns = SplitColumns(rows_[r].text);
    // Cells beyond the caption count are dropped.
    for (int c = 0; c < static_cast<int>(columns.size()) && c < Grid->columnCount(); ++c)
      Grid->setItem(r, c, new QTableWidgetItem(FromCp1252(columns[c])));
  }
  Grid->resizeColumnsToContents();
  SortLabel->setText(FromCp1252(footer_));
  filling_ = false;
  // The clamp keeps the row within 0 to RowCount() - 1. With no rows, SetCurrentRow ignores the 0.
  SetCurrentRow(std::clamp(current, 0, std::max(0, RowCount() - 1)));
}

void ContestListView::GotoKey(const std::string& key, std::int32_t ref) {
  ReadRows();
  int current = RowCount() - 1;
  for (int i = 0; i < RowCount(); ++i) {
    const Row& row = rows_[i];
    // Takes the first row whose key is greater, or equal with a reference at or above ref; ref 0
    // takes the first row with that key. Example: key "B1", ref 6 among (B1,5), (B1,7), (C1,2)
    // picks row 1.
    if (row.key > key || (row.key == key && (ref == 0 || row.ref >= ref))) {
      current = i;
      break;
    }
  }
  ShowRows(current);
}

// Rereads the table and keeps the highlighted contest, or the next one when it is gone.
void ContestListView::RefreshPage() { GotoKey(CurrentKey(), CurrentRef()); }

// Returns -1 when there are no rows, whatever the grid reports.
int ContestListView::CurrentRow() const { return rows_.empty() ? -1 : Grid->currentRow(); }

void ContestListView::SetCurrentRow(int row) {
  if (row >= 0 && row < RowCount()) Grid->setCurrentCell(row, 0);
}

std::int32_t ContestListView::CurrentRef() const {
  const int row = CurrentRow();
  return row < 0 || row >= RowCount() ? 0 : rows_[row].ref;
}

std::string ContestListView::CurrentKey() const {
  const int row = CurrentRow();
  // Without a row it falls back to the low key, so GotoKey starts at the code's first entry.
  return row < 0 || row >= RowCount() ? lowKey_ : rows_[row].key;
}

bool ContestListView::LoadCurrentRecord() {
  const std::int32_t ref = CurrentRef();
  if (ref != 0 && ContestTable) {
    // GetRecord loads the contest into the record buffer.
    GetRecord(ContestTable, ref);
    if (ShellStatus == 0) return true;
  }
  ShowErrorNote("Datensatz konnte nicht gelesen werden");
  return false;
}

void ContestListView::SearchChanged() {
  const std::string typed = ToCp1252(SearchEdit->text());
  // Searching works only in name order. The key is the code followed by the typed text.
  if (keyNr_ != kContestNameKey || typed.empty()) return;
  const std::string key = highKey_ + typed;
  for (int i = 0; i < RowCount(); ++i)
    if (rows_[i].key.compare(0, key.size(), key) >= 0) {
      SetCurrentRow(i);
      return;
    }
}

bool ContestListView::KeyDown(int key) {
  switch (key) {
    case Qt::Key_Delete:
      // Del is taken even when there is no handler or no row.
      if (OnBrowDelete && CurrentRef() != 0) OnBrowDelete();
      return true;
    case Qt::Key_Up:
      // A step past either end is ignored by SetCurrentRow.
      SetCurrentRow(CurrentRow() - 1);
      return true;
    case Qt::Key_Down:
      SetCurrentRow(CurrentRow() + 1);
      return true;
    case Qt::Key_Home:
      SetCurrentRow(0);
      return true;
    case Qt::Key_End:
      SetCurrentRow(RowCount() - 1);
      return true;
    default:
      return false;
  }
}

bool ContestListView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter is taken only while a handler is set. Otherwise it reaches KeyDown, which does not use
    // it.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && OnBrowEnter) {
      OnBrowEnter();
      return true;
    }
    if (KeyDown(key)) return true;
  }
  return QFrame::eventFilter(watched, event);
}
