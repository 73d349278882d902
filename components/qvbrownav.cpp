// The record browser's navigation: the key dispatcher, the routing of keys
// from the grid, the sort combobox and the quick-search field, the toolbar,
// the mouse, the wheel and the two scroll bars.
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

#include "browsepagemodel.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "virtualkeys.h"

namespace {

// One notch of a standard mouse wheel in Qt's angle-delta units (eighths of a degree). WheelSteps
// turns each full notch into one line move.
constexpr int kWheelNotch = 120;

// Keys that the quick-search field keeps for itself (with no shift state):
// digits, letters and the codes 97 to 122.
bool SearchFieldKeepsKey(int key, int shift) {
  return shift == 0 && ((key >= 48 && key <= 57) || (key >= 65 && key <= 90) || (key >= 97 && key <= 122));
}

}  // namespace

// Asks the widget's window for its focus widget, which the window keeps even while another window
// is active. A null widget counts as unfocused.
bool TqvBrow::HasFocus(const QWidget* widget) const {
  return widget != nullptr && widget->window()->focusWidget() == widget;
}

// Only the panel itself and its grid count. With the sort combobox or the search field focused,
// Enter, Escape, Delete and plain Left/Right take their other branches in ProcessKey.
bool TqvBrow::BrowserFocused() const { return HasFocus(this) || HasFocus(Grid); }

// Zeroes key when ProcessKey consumed it, so a caller that passes the key on finds nothing left.
// The flag sent is always false, so Escape in the browser always sets closeArmed_.
bool TqvBrow::KeyDown(int& key, int shift) {
  if (ProcessKey(shift, key, false)) {
    key = 0;
    return true;
  }
  return false;
}

// Maps a virtual key and shift state to a browser action. Each branch either moves the browser or
// hands the key to ProcessPostCommand, and a handled key also empties the quick-search field
// unless the branch keeps it. Example: plain Enter in the search field with OnBrowSuchfeldEnter
// set calls that handler and leaves the typed text standing.
bool TqvBrow::ProcessKey(int shift, int key, bool flag) {
  if (!engine_) return false;
  const bool plain = shift == 0;
  // Only Ctrl alone counts as ctrl. Ctrl+Shift is neither plain nor ctrl, so it always falls to
  // ProcessPostCommand.
  const bool ctrl = shift == ssCtrl;
  bool handled = false;
  bool clearSearch = true;
  switch (key) {
    case VK_RETURN:
      if (!plain) {
        handled = ProcessPostCommand();
      } else if (BrowserFocused() && OnBrowEnter) {
        OnBrowEnter();
        handled = true;
      } else if (HasFocus(SearchEdit)) {
        if (OnBrowSuchfeldEnter) {
          OnBrowSuchfeldEnter();
          handled = true;
          clearSearch = false;
        } else if (OnBrowEnter) {
          OnBrowEnter();
          handled = true;
        } else {
          handled = ProcessPostCommand();
        }
      } else {
        handled = ProcessPostCommand();
      }
      break;
    case VK_ESCAPE:
      if (plain && BrowserFocused()) {
        // The result of the post command is ignored here: Escape in the browser always counts as
        // handled.
        closeArmed_ = !flag;
        ProcessPostCommand();
        handled = true;
      } else {
        handled = ProcessPostCommand();
      }
      break;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME: {
      // Used only by the Ctrl branch: Ctrl+PgDn and Ctrl+End both jump to the last page, Ctrl+PgUp
      // and Ctrl+Home to the first. Plain Home and End move columns, not records.
      const bool forward = key == VK_NEXT || key == VK_END;
      if (plain) {
        if (key == VK_PRIOR) PageUp();
        if (key == VK_NEXT) PageDown();
        if (key == VK_END) LastColumn();
        if (key == VK_HOME) FirstColumn();
        handled = true;
      } else if (ctrl) {
        forward ? LastPage() : FirstPage();
        handled = true;
      } else {
        handled = ProcessPostCommand();
      }
      break;
    }
    case VK_LEFT:
    case VK_RIGHT:
      if (plain) {
        // Outside the grid and panel, plain Left/Right stay unhandled and are not passed on. The
        // event filter then lets the search field or combobox move its own cursor.
        if (BrowserFocused()) {
          key == VK_LEFT ? ColumnLeft() : ColumnRight();
          handled = true;
        }
      } else if (ctrl) {
        // Ctrl+Left/Right scroll columns whichever child has the focus.
        key == VK_LEFT ? ScrollLeft() : ScrollRight();
        handled = true;
      } else {
        handled = ProcessPostCommand();
      }
      break;
    case VK_UP:
    case VK_DOWN:
      if (plain) {
        // The combobox keeps Up and Down to step through its entries. From anywhere else, the
        // search field included, they move the record.
        if (!HasFocus(SortCombo)) {
          key == VK_UP ? LineUp() : LineDown();
          handled = true;
        }
      } else {
        handled = ProcessPostCommand();
      }
      break;
    case VK_DELETE:
      if (plain && BrowserFocused()) {
        DeleteCurrent();
        handled = true;
      } else {
        handled = ProcessPostCommand();
        // A plain Delete taken by the post command outside the browser still leaves the search
        // text alone.
        if (plain) clearSearch = false;
      }
      break;
    default:
      handled = ProcessPostCommand();
      break;
  }
  if (handled && clearSearch) ClearSearchField();
  return handled;
}

// ---- pages and lines

void TqvBrow::FirstPage() {
  if (!engine_) return;
  // Every page move lets the engine refill the rows, repaints them all and resyncs both scroll
  // bars.
  engine_->FirstPage(*this);
  RepaintRows(true);
  UpdateVertScrollBar();
  UpdateHorzScrollBar();
}

void TqvBrow::LastPage() {
  if (!engine_) return;
  engine_->LastPage(*this);
  RepaintRows(true);
  UpdateVertScrollBar();
  UpdateHorzScrollBar();
}

void TqvBrow::PageDown() {
  if (!engine_) return;
  int count = 0;
  // Scrolls by one screen of visibleRows_ rows. The count the engine reports is not used here.
  engine_->ScrollDown(*this, visibleRows_, 1, true, count);
  RepaintRows(true);
  UpdateVertScrollBar();
  UpdateHorzScrollBar();
}

void TqvBrow::PageUp() {
  if (!engine_) return;
  int count = 0;
  engine_->ScrollUp(*this, visibleRows_, 1, true, count);
  RepaintRows(true);
  UpdateVertScrollBar();
  UpdateHorzScrollBar();
}

void TqvBrow::LineDown() {
  if (!engine_) return;
  // The left column is saved and restored, so a vertical move never shifts the horizontal
  // position.
  const int left = LeftColumn();
  const int last = engine_->LastFilledRow();
  // Rows are 1-based. Only when the cursor sits on the last filled row, or nothing is filled, does
  // the engine scroll one record. Otherwise the cursor just steps down a row.
  if (engine_->CurrentRow == last || last == 0) {
    int count = 0;
    engine_->ScrollDown(*this, 1, 0, true, count);
    if (engine_->Valid) {
      if (engine_->Rebuilt) {
        RepaintRows(true);
      } else if (count == 1 && visibleRows_ > 1) {
        if (engine_->LastFilledRow() == last) {
          RepaintRows(true);
        } else {
          engine_->SetCurrentRow(engine_->CurrentRow + 1);
        }
      }
    }
  } else {
    engine_->SetCurrentRow(engine_->CurrentRow + 1);
  }
  SetLeftColumn(left);
  RepaintRows(false);
  UpdateVertScrollBar();
  UpdateHorzScrollBar();
}

void TqvBrow::LineUp() {
  if (!engine_) return;
  const int left = LeftColumn();
  // At row 1 (or 0 with nothing filled) the engine scrolls one record up instead of the cursor
  // moving.
  if (engine_->CurrentRow <= 1) {
    int count = 0;
    engine_->ScrollUp(*this, 1, 0, true, count);
    if (engine_->Valid && (engine_->Rebuilt || (count == 1 && visibleRows_ > 1))) RepaintRows(true);
  } else {
    engine_->SetCurrentRow(engine_->CurrentRow - 1);
  }
  SetLeftColumn(left);
  RepaintRows(false);
  UpdateVertScrollBar();
  UpdateHorzScrollBar();
}

// ---- columns

void TqvBrow::ColumnLeft() {
  if (!engine_) return;
  SetLeftColumn(LeftColumn() - 1);
  UpdateHorzScrollBar();
}

void TqvBrow::ColumnRight() {
  // Clamped to the last column. For example, with 5 columns and column 4 at the left, the left
  // column stays 4.
  SetLeftColumn(std::min(LeftColumn() + 1, ColumnCount() - 1));
  UpdateHorzScrollBar();
}

void TqvBrow::FirstColumn() {
  if (!engine_) return;
  SetLeftColumn(0);
  UpdateHorzScrollBar();
}

void TqvBrow::LastColumn() {
  if (!engine_) return;
  SetLeftColumn(ColumnCount() - 1);
  UpdateHorzScrollBar();
}

// Ctrl+Left/Right and the horizontal bar's steps move by one column, the same as ColumnLeft and
// ColumnRight.
void TqvBrow::ScrollLeft() {
  if (engine_) ColumnLeft();
}

void TqvBrow::ScrollRight() {
  if (engine_) ColumnRight();
}

// ---- scroll bars

void TqvBrow::UpdateVertScrollBar() {
  if (!engine_ || !VertScrollBar || !BrowseSetup.Table || !Grid || VertScrollBar->isHidden()) return;
  std::int32_t used = 0;
  // A failing count reads as 0 records, giving the range 0 to 0.
  if (BrowseSetup.Table->UsedRecords(used) != 0) used = 0;
  scrollMax_ = used > 0 ? used - 1 : 0;
  if (scrollMax_ > 3000) scrollMax_ = 247;
  VertScrollBar->setRange(0, scrollMax_);
  // One row less than the visible rows, at least 1. For example, 20 visible rows give a page step
  // of 19.
  VertScrollBar->setPageStep(std::max(1, visibleRows_ - 1));
  VertScrollBar->setSingleStep(1);
  int position = 0;
  // The engine maps the current record's reference and key to a slider position within 0 to
  // scrollMax_.
  engine_->ScrollPosOfKey(position, scrollMax_, engine_->CurrentRef(), engine_->CurrentKey());
  VertScrollBar->setValue(position);
}

void TqvBrow::UpdateHorzScrollBar() {
  if (!Grid || !HorzScrollBar || HorzScrollBar->isHidden()) return;
  // One position per column. For example, 8 columns give the range 0 to 7, and the value is the
  // left column.
  HorzScrollBar->setRange(0, std::max(0, ColumnCount() - 1));
  HorzScrollBar->setValue(LeftColumn());
}

void TqvBrow::VertScrolled(int) {
  // OnBrowScroll fires even without an engine.
  if (OnBrowScroll) OnBrowScroll();
  if (!engine_) return;
  // sliderPosition follows the thumb while it is dragged. The engine finds the key and reference
  // at that position, and GotoKey moves the browser there.
  const int position = std::max(0, VertScrollBar->sliderPosition());
  std::string key;
  std::int32_t ref = 0;
  engine_->KeyAtScrollPos(*this, position, scrollMax_, key, ref);
  GotoKey(key, ref);
}

void TqvBrow::HorzScrolled(int action) {
  if (OnBrowScroll) OnBrowScroll();
  // Bar actions map to column moves: single and page steps both move one column. Any other action,
  // such as SliderMove, is ignored here.
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub:
      ScrollLeft();
      break;
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd:
      ScrollRight();
      break;
    case QAbstractSlider::SliderToMinimum:
      FirstColumn();
      break;
    case QAbstractSlider::SliderToMaximum:
      LastColumn();
      break;
    default:
      break;
  }
}

void TqvBrow::ToolbarClick(int index) {
  if (OnBrowScroll) OnBrowScroll();
  // Button indices run from first page through page up, line up, line down and page down to last
  // page. Any other index only fires OnBrowScroll.
  switch (index) {
    case 0: FirstPage(); break;
    case 1: PageUp(); break;
    case 2: LineUp(); break;
    case 3: LineDown(); break;
    case 4: PageDown(); break;
    case 5: LastPage(); break;
    default: break;
  }
}

// ---- mouse, wheel and keys of the children

void TqvBrow::WheelSteps(int delta) {
  // Deltas are summed so that high-resolution wheels sending small deltas still move one line per
  // full notch. For example, 60 then 60 gives one LineUp, and -250 gives two LineDown with -10
  // left over.
  wheelRemainder_ += delta;
  while (std::abs(wheelRemainder_) >= kWheelNotch) {
    const bool down = wheelRemainder_ < 0;
    wheelRemainder_ += down ? kWheelNotch : -kWheelNotch;
    if (OnBrowScroll) OnBrowScroll();
    down ? LineDown() : LineUp();
  }
}

void TqvBrow::wheelEvent(QWheelEvent* event) {
  // Shares the remainder with the grid viewport's wheel, which the event filter routes here too.
  WheelSteps(event->angleDelta().y());
  event->accept();
}

bool TqvBrow::GridMousePress(QMouseEvent* event) {
  // Disarmed first, so a press that hits no row never leaves an earlier drag armed. Each path
  // returns true, so the grid never handles a press itself.
  dragArmed_ = false;
  if (!IsReady()) return true;
  const QModelIndex index = Grid->indexAt(event->position().toPoint());
  if (!index.isValid()) return true;
  Grid->setFocus();
  // Qt rows are 0-based and engine rows 1-based.
  engine_->SetCurrentRow(index.row() + 1);
  const bool right = event->button() == Qt::RightButton;
  const int shift = ShiftStateOf(event->modifiers());
  // Selection mode: Ctrl or the right button gives 1, Shift alone gives 2, and a plain press gives
  // 0.
  AddSelectRow((shift & ssCtrl) || right ? 1 : (shift & ssShift) ? 2 : 0);
  if (right && OnGetSelectRow) OnGetSelectRow();
  ShowRow(engine_->CurrentRow, true);
  UpdateVertScrollBar();
  UpdateHorzScrollBar();
  // The drag itself starts only once the mouse has moved far enough.
  dragArmed_ = !NoDrag && !right;
  dragStart_ = event->position().toPoint();
  RepaintRows(false);
  return true;
}

bool TqvBrow::GridMouseMove(QMouseEvent* event) {
  // Returns false while no drag is armed, so the grid gets its ordinary moves.
  if (!dragArmed_) return false;
  // No button held means the release went elsewhere, so the drag is dropped.
  if (event->buttons() == Qt::NoButton) {
    dragArmed_ = false;
    return false;
  }
  // Manhattan distance from the press. For example, a move of (3, 4) counts as 7 against Qt's
  // start-drag distance.
  if ((event->position().toPoint() - dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
    dragArmed_ = false;
    BeginDrag();
  }
  return true;
}

void TqvBrow::BeginDrag() {
  auto* drag = new QDrag(this);  // disposed of by Qt when the drag ends
  auto* data = new QMimeData;
  // The payload is empty: a drop target recognises the browser by the format alone. exec runs the
  // drag until it is dropped or cancelled.
  data->setData(kBrowserDragFormat, QByteArray());
  drag->setMimeData(data);
  drag->exec(Qt::MoveAction);
}

void TqvBrow::keyPressEvent(QKeyEvent* event) {
  // Keys that a child left unhandled pass by here on their way to the form;
  // only the panel's own keys are the browser's.
  int key = VirtualKeyCode(*event);
  // Unhandled keys go to QFrame, which passes them up to the parent.
  if (HasFocus(this) && KeyDown(key, ShiftStateOf(event->modifiers()))) {
    event->accept();
    return;
  }
  QFrame::keyPressEvent(event);
}

bool TqvBrow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Keys from the grid, combobox and search field go through KeyDown. The search field first keeps
  // plain letters and digits for typing, and keys the grid leaves unhandled are swallowed except
  // Tab and Backtab, so focus can still leave it.
  if (type == QEvent::KeyPress) {
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    int key = VirtualKeyCode(*keyEvent);
    const int shift = ShiftStateOf(keyEvent->modifiers());
    if (watched == SearchEdit && SearchFieldKeepsKey(key, shift)) return false;
    if (watched == Grid || watched == SortCombo || watched == SearchEdit) {
      if (KeyDown(key, shift)) return true;
      // The grid moves only as the browser moves it.
      if (watched == Grid) return keyEvent->key() != Qt::Key_Tab && keyEvent->key() != Qt::Key_Backtab;
      return false;
    }
  }
  if (watched == Grid && type == QEvent::FontChange) FitColumnsToTexts();
  // A press on a scroll bar or the header moves the focus to the grid, so the following keys reach
  // the browser.
  if (type == QEvent::MouseButtonPress &&
      (watched == VertScrollBar || watched == HorzScrollBar || watched == Grid->horizontalHeader()->viewport()))
    Grid->setFocus(Qt::MouseFocusReason);
  if (watched == Grid->viewport()) {
    if (type == QEvent::MouseButtonPress) return GridMousePress(static_cast<QMouseEvent*>(event));
    if (type == QEvent::MouseMove) return GridMouseMove(static_cast<QMouseEvent*>(event));
    // The release is also passed on to the grid.
    if (type == QEvent::MouseButtonRelease) dragArmed_ = false;
    if (type == QEvent::MouseButtonDblClick) {
      GridDoubleClick();
      return true;
    }
    if (type == QEvent::Wheel) {
      // Consumed, so the grid never scrolls itself. The browser moves by lines instead.
      WheelSteps(static_cast<QWheelEvent*>(event)->angleDelta().y());
      return true;
    }
  }
  if (watched == Grid->horizontalHeader()->viewport()) {
    auto* header = Grid->horizontalHeader();
    if (type == QEvent::MouseButtonPress) {
      // A press on the border between two captions drags the column's width.
      if (HeaderHandleAt(static_cast<QMouseEvent*>(event)->position().toPoint())) return false;
      // When the browser isn't ready, header clicks are swallowed without effect.
      if (!IsReady()) return true;
      const int column = header->logicalIndexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      if (column < 0) return true;
      // -1 marks a column with no sort order. A sortable column selects its sort-list entry and
      // applies it.
      const int index = ColumnSortIndex(column);
      if (index != -1) {
        SetSortlistItemIndex(index);
        ApplySortList();
      }
      return true;
    }
    if (type == QEvent::MouseMove) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      const int column = header->logicalIndexAt(at);
      const bool sortable = column >= 0 && ColumnSortIndex(column) != -1;
      // Split cursor on a resize border, pointing hand over a sortable caption, arrow otherwise.
      // Returning false keeps the header's own handling.
      header->viewport()->setCursor(HeaderHandleAt(at) ? Qt::SplitHCursor
                                    : sortable         ? Qt::PointingHandCursor
                                                       : Qt::ArrowCursor);
      return false;
    }
  }
  return QFrame::eventFilter(watched, event);
}

// Whether a point of the header's viewport lies on the border after a
// caption, where the header itself resizes the column.
bool TqvBrow::HeaderHandleAt(const QPoint& at) const {
  const QHeaderView* header = Grid->horizontalHeader();
  const int grip = header->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, header);
  const int column = header->logicalIndexAt(at);
  if (column < 0) return false;
  const int left = header->sectionViewportPosition(column);
  const int right = left + header->sectionSize(column);
  // The press lies in the grip margin before the column's right border, or after its left border
  // for any column but the first. For example, with a margin of 4 and a column spanning 100 to
  // 180, x from 176 on or below 104 counts.
  if (at.x() >= right - grip) return true;
  return column > 0 && at.x() < left + grip;
}

// ---- bottom bar

void TqvBrow::SetSortComboEditable(bool editable) {
  // A call that changes nothing does nothing.
  if (SortCombo->isEditable() == editable) return;
  SortCombo->setEditable(editable);
  ShowSortPrompt();
}

// With no order chosen the combobox reads "Sortierung".
void TqvBrow::ShowSortPrompt() {
  SortCombo->setPlaceholderText("Sortierung");
  // The placeholder covers the non-editable combobox. An editable one with no current item gets
  // the word as its edit text instead.
  if (SortCombo->isEditable() && SortCombo->currentIndex() < 0) {
    SortCombo->setEditText("Sortierung");
    SortCombo->lineEdit()->setCursorPosition(0);  // the word's start in view
  }
}

void TqvBrow::ArrangeBottomBar() {
  if (!BottomBar) return;
  const int width = BottomBar->width();
  const QSize toolbar = NavToolBar->sizeHint();
  // The toolbar is first placed at the bar's right edge and then moved if the rest does not fit.
  NavToolBar->resize(toolbar);
  NavToolBar->move(width - toolbar.width() - 4, 2);
  const int comboHeight = SortCombo->sizeHint().height();
  const int editHeight = SearchEdit->sizeHint().height();
  int barHeight = comboHeight + 4;
  int fieldTop = 2;
  int comboTop = 2;
  const int free = width - toolbar.width();
  // Widths follow the room left of the toolbar. For example, 250 free pixels give 100 and 100, 210
  // give 80 and 100, and 190 give 75 and 60.
  const int comboWidth = free > 220 ? 100 : free > 200 ? 80 : 75;
  const int fieldWidth = free > 200 ? 100 : 60;

  SortLabel->setVisible(!SortCombo->isHidden());
  SortLabel->move(2, 5);
  int comboLeft = SortLabel->x() + SortLabel->width() + 9;
  // Without room for the label, the combobox stands in its place as an
  // editable field that names itself "Sortierung".
  const bool narrow = comboLeft + comboWidth + SearchImage->width() + 8 + fieldWidth + toolbar.width() > width;
  if (narrow) {
    comboLeft = 2;
    SortLabel->hide();
  }
  SetSortComboEditable(narrow);
  SortLabel->setEnabled(SortCombo->isEnabled());
  int fieldLeft = comboLeft + comboWidth + SearchImage->width() + 8;
  // Without room for the field beside the toolbar, the toolbar is centred on a row of its own
  // above the rest, and the bar grows by its height.
  if (fieldLeft + fieldWidth + toolbar.width() > width) {
    NavToolBar->move((width - toolbar.width()) / 2, 2);
    barHeight += toolbar.height() + 2;
    fieldTop += toolbar.height() + 2;
    comboTop += toolbar.height() + 2;
  }
  // If the field still doesn't fit, it takes its own row at the combobox's left, and the combobox
  // moves down below it.
  if (fieldLeft + fieldWidth > width) {
    barHeight += editHeight + 2;
    comboTop += editHeight + 2;
    fieldLeft = comboLeft;
  }
  SearchImage->move(comboLeft + comboWidth + 5, fieldTop + 3);
  BottomBar->setFixedHeight(barHeight);
  SortCombo->setFixedWidth(comboWidth);
  SortCombo->setGeometry(comboLeft, comboTop, comboWidth, comboHeight);
  SearchEdit->setFixedWidth(fieldWidth);
  SearchEdit->setGeometry(fieldLeft, fieldTop, fieldWidth, editHeight);
  CloseButton->move(TopBar->width() - CloseButton->width(), 1);
  // The toolbar is hidden here only for want of room; a form that hid it
  // keeps it hidden.
  if (NavToolBar->property("hiddenForRoom").toBool()) {
    NavToolBar->setProperty("hiddenForRoom", false);
    NavToolBar->show();
  }
  CloseButton2->hide();
  // Under 200 pixels, the toolbar gives way to CloseButton2 on the search image's row. The
  // combobox, field and image are then pulled up to the toolbar's row.
  if (width < 200) {
    if (!NavToolBar->isHidden()) {
      NavToolBar->hide();
      NavToolBar->setProperty("hiddenForRoom", true);
    }
    CloseButton2->setGeometry(SearchEdit->x(), SearchImage->y() + 2, SearchEdit->width(), 15);
    CloseButton2->show();
    SortCombo->move(SortCombo->x(), NavToolBar->y());
    SearchEdit->move(SearchEdit->x(), SortCombo->y());
    SearchImage->move(SearchImage->x(), SearchEdit->y() + 3);
  }
}
