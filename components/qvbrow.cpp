/*
 * Shows one page of a keyed table as a grid with a header row, its own scroll bars, a top strip
 * and a bottom bar with the sort list, a quick search field, six navigation buttons and close
 * buttons. Open runs the file hook, records table and key range in BrowseSetup and makes the
 * TKBrowser engine, which holds the page's rows and is handed the browser itself when it rebuilds,
 * grows, shrinks or repositions the page. Rows reach the grid as ';'-separated text split into
 * cells, and fitted columns widen to their widest text. Most operations call On... hooks, with
 * defaults when unset, and until Open succeeds IsReady is false, so positioning methods do
 * nothing.
 */
#include "qvbrow.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "browsepagemodel.h"
#include "constructorerror.h"
#include "datatablebrowse.h"
#include "messageboxes.h"
#include "opstring.h"
#include "qvedit.h"
#include "screentext.h"
#include "virtualkeys.h"

namespace {

// The header row, counted in CountVisibleRows' division along with the data rows and taken off
// afterwards.
constexpr int kFixedRows = 1;  // the header row
// Becomes a row's whole text when its record could not be read (see BuildRow).
constexpr const char* kUnreadableRow = " ***** Datensatz nicht lesbar *****";

// Splits at each ';' and keeps empty parts between them, so "a;;b" gives a, empty, b; a trailing
// ';' adds no empty part, and empty text gives no parts at all.
std::vector<std::string> SplitCells(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(';', start);
    if (end == std::string::npos) {
      parts.push_back(text.substr(start));
      break;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The drawings of the toolbar's, close buttons' and search field's bitmaps.
enum class Glyph { EndUp, PageUp, OneUp, OneDown, PageDown, EndDown, Close, Search };

// The shapes are laid out for a 10x10 area (triangles 9 wide and 4 high from x 0.5); only Close
// and Search use the size given, the others draw at the same coordinates whatever the pixmap's
// size.
QPixmap DrawGlyph(Glyph glyph, int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 128));
  // A triangle 9 wide and 4 high whose top edge (down) or apex (up) is at `top`; PageUp and
  // PageDown stack two, at 1 and 5.
  const auto triangle = [&p](double top, bool up) {
    QPainterPath path;
    if (up) {
      path.moveTo(5, top);
      path.lineTo(9.5, top + 4);
      path.lineTo(0.5, top + 4);
    } else {
      path.moveTo(0.5, top);
      path.lineTo(9.5, top);
      path.lineTo(5, top + 4);
    }
    path.closeSubpath();
    p.drawPath(path);
  };
  switch (glyph) {
    case Glyph::EndUp:
      p.drawRect(QRectF(0.5, 1, 9, 1.5));
      triangle(4, true);
      break;
    case Glyph::PageUp:
      triangle(1, true);
      triangle(5, true);
      break;
    case Glyph::OneUp:
      triangle(3, true);
      break;
    case Glyph::OneDown:
      triangle(3, false);
      break;
    case Glyph::PageDown:
      triangle(1, false);
      triangle(5, false);
      break;
    case Glyph::EndDown:
      triangle(2, false);
      p.drawRect(QRectF(0.5, 7.5, 9, 1.5));
      break;
    case Glyph::Close: {
      p.setPen(QPen(QColor(96, 0, 0), 1.6));
      const double m = 3;
      // A cross inset 3 from each edge of a height-by-height square: at 12x12 it runs from (3,3)
      // to (9,9).
      p.drawLine(QPointF(m, m), QPointF(height - m, height - m));
      p.drawLine(QPointF(height - m, m), QPointF(m, height - m));
      break;
    }
    case Glyph::Search:
      p.setPen(QPen(QColor(0, 0, 128), 1.5));
      p.setBrush(Qt::NoBrush);
      // A ring in the top-left 55 percent of the pixmap with a handle to its bottom-right corner.
      p.drawEllipse(QRectF(1, 1, width * 0.55, height * 0.55));
      p.drawLine(QPointF(width * 0.55, height * 0.55), QPointF(width - 1, height - 1));
      break;
  }
  return pixmap;
}

}  // namespace

// Builds all widgets once: a 15-high top strip with a hidden close button, the grid with separate
// scroll bars to its right and below it, and the bottom bar. No engine is made here, so nothing
// reads data until Open.
TqvBrow::TqvBrow(QWidget* owner) : QFrame(owner) {
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* topHolder = new QFrame(this);
  topHolder->setFixedHeight(15);
  auto* topLayout = new QVBoxLayout(topHolder);
  topLayout->setContentsMargins(0, 0, 0, 0);
  TopBar = new QFrame(topHolder);
  TopBar->setAutoFillBackground(true);
  topLayout->addWidget(TopBar);
  CloseButton = new QToolButton(TopBar);
  CloseButton->setAutoRaise(false);
  CloseButton->setGeometry(0, 1, 14, 14);
  CloseButton->setIcon(DrawGlyph(Glyph::Close, 12, 12));
  CloseButton->setToolTip(FromCp1252("Schlie\xDF" "en der Liste"));
  CloseButton->hide();
  layout->addWidget(topHolder);

  auto* client = new QFrame(this);
  auto* clientLayout = new QGridLayout(client);
  clientLayout->setContentsMargins(0, 0, 0, 0);
  clientLayout->setSpacing(0);
  Grid = new QTableView(client);
  model_ = new BrowsePageModel(Grid);
  Grid->setModel(model_);
  Grid->setFrameShape(QFrame::Box);
  Grid->setFrameShadow(QFrame::Plain);
  Grid->setLineWidth(1);
  // The grid's own scroll bars are off because it only ever holds the engine's page; VertScrollBar
  // and HorzScrollBar, ranged 0 to scrollMax_ with steps of 1, report their actions to
  // VertScrolled and HorzScrolled instead.
  Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  Grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setAutoScroll(false);
  Grid->setTabKeyNavigation(false);
  Grid->setWordWrap(false);
  Grid->verticalHeader()->hide();
  Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  Grid->horizontalHeader()->setMinimumSectionSize(1);
  Grid->horizontalHeader()->setSectionsClickable(false);
  Grid->horizontalHeader()->setHighlightSections(false);
  Grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Grid->horizontalHeader()->setMouseTracking(true);
  Grid->horizontalHeader()->viewport()->setMouseTracking(true);
  // A width the operator drags is kept: the column no longer follows its texts.
  connect(Grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int) {
    // settingWidths_ is set around every width the code sets itself, so only a drag by the
    // operator clears a column's fitted flag.
    if (!settingWidths_ && column >= 0 && column < static_cast<int>(fittedColumns_.size()))
      fittedColumns_[column] = false;
  });
  clientLayout->addWidget(Grid, 0, 0);
  VertScrollBar = new QScrollBar(Qt::Vertical, client);
  HorzScrollBar = new QScrollBar(Qt::Horizontal, client);
  for (QScrollBar* bar : {VertScrollBar, HorzScrollBar}) {
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setRange(0, scrollMax_);
    bar->setSingleStep(1);
    bar->setPageStep(1);
  }
  clientLayout->addWidget(VertScrollBar, 0, 1);
  clientLayout->addWidget(HorzScrollBar, 1, 0);
  layout->addWidget(client, 1);

  BottomBar = new QFrame(this);
  BottomBar->setAutoFillBackground(true);
  SortLabel = new QLabel("Sortierung:", BottomBar);
  SortLabel->adjustSize();
  SortLabel->move(2, 5);
  SortCombo = new QComboBox(BottomBar);
  SortCombo->setInsertPolicy(QComboBox::NoInsert);
  SortCombo->setPlaceholderText("Sortierung");
  SortCombo->setFixedWidth(80);
  SearchImage = new QLabel(BottomBar);
  SearchImage->setPixmap(DrawGlyph(Glyph::Search, 14, 14));
  SearchImage->adjustSize();
  SearchEdit = new TqvEdit(BottomBar);
  SearchEdit->setFixedWidth(80);
  NavToolBar = new QToolBar(BottomBar);
  NavToolBar->setIconSize(QSize(10, 10));
  NavToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  NavToolBar->setFloatable(false);
  NavToolBar->setMovable(false);
  NavToolBar->setStyleSheet("QToolBar { border: 0px; spacing: 0px; padding: 0px; }"
                            " QToolButton { width: 15px; height: 15px; padding: 0px; margin: 0px; }");
  const struct {
    Glyph glyph;
    const char* hint;
  } buttons[] = {
      {Glyph::EndUp, "Dateianfang"},
      {Glyph::PageUp, "vorige Seite"},
      {Glyph::OneUp, "voriger Datensatz"},
      {Glyph::OneDown, "n\xE4" "chster Datensatz"},
      {Glyph::PageDown, "n\xE4" "chste Seite"},
      {Glyph::EndDown, "Dateiende"},
  };
  // Button i, 0 to 5 from file start to file end, passes its index to ToolbarClick, so the order
  // of buttons[] is the index ToolbarClick receives.
  for (int i = 0; i < 6; ++i) {
    QAction* action = NavToolBar->addAction(DrawGlyph(buttons[i].glyph, 10, 10), FromCp1252(buttons[i].hint));
    action->setToolTip(FromCp1252(buttons[i].hint));
    connect(action, &QAction::triggered, this, [this, i] { ToolbarClick(i); });
  }
  NavToolBar->adjustSize();
  CloseButton2 = new QToolButton(BottomBar);
  CloseButton2->setGeometry(0, 1, 60, 15);
  CloseButton2->setIcon(DrawGlyph(Glyph::Close, 12, 12));
  CloseButton2->setToolTip(FromCp1252("Schlie\xDF" "en der Liste"));
  CloseButton2->hide();
  layout->addWidget(BottomBar);
  // The bar is as high as the sort combo plus 4.
  BottomBar->setFixedHeight(SortCombo->sizeHint().height() + 4);

  connect(CloseButton, &QToolButton::clicked, this, [this] {
    if (OnBrowCloseBtnKlick) OnBrowCloseBtnKlick(CloseButton);
  });
  connect(CloseButton2, &QToolButton::clicked, this, [this] {
    if (OnBrowCloseBtnKlick) OnBrowCloseBtnKlick(CloseButton2);
  });
  connect(SortCombo, &QComboBox::activated, this, [this] { SortChanged(); });
  connect(SearchEdit, &QLineEdit::textChanged, this, [this] { QuickSearch(); });
  connect(VertScrollBar, &QScrollBar::actionTriggered, this, [this](int action) { VertScrolled(action); });
  connect(HorzScrollBar, &QScrollBar::actionTriggered, this, [this](int action) { HorzScrolled(action); });
  // While the slider is dragged only the bar moves; on release the hook runs, the grid's leftmost
  // column jumps to the slider's position and UpdateHorzScrollBar sets the bar again.
  connect(HorzScrollBar, &QScrollBar::sliderReleased, this, [this] {
    if (OnBrowScroll) OnBrowScroll();
    SetLeftColumn(HorzScrollBar->sliderPosition());
    UpdateHorzScrollBar();
  });

  // The browser's keys are the grid's: the panel hands the focus on to it,
  // and a press on a scroll bar or the header gives it the focus as a press
  // on a row does.
  setFocusProxy(Grid);
  VertScrollBar->installEventFilter(this);
  HorzScrollBar->installEventFilter(this);
  Grid->installEventFilter(this);
  Grid->viewport()->installEventFilter(this);
  Grid->horizontalHeader()->viewport()->installEventFilter(this);
  SortCombo->installEventFilter(this);
  SearchEdit->installEventFilter(this);

  // The row height is 1.2 times the font height, rounded; each grid section and the header are one
  // higher for the grid line, which CountVisibleRows divides by. A font height of 13 gives 16 and
  // sections of 17.
  rowHeight_ = static_cast<int>(Grid->fontMetrics().height() * 1.2 + 0.5);
  Grid->verticalHeader()->setMinimumSectionSize(1);
  Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Grid->verticalHeader()->setDefaultSectionSize(rowHeight_ + 1);
  Grid->horizontalHeader()->setFixedHeight(rowHeight_ + 1);
  charWidth_ = fontMetrics().horizontalAdvance('X');
  // On a screen exactly 640 wide the character width is one less; SetHeaderFooter repeats this
  // rule.
  if (QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->size().width() == 640) --charWidth_;
  // A 20-row, 10-column model until AdjustRows and the header text set the real size.
  model_->SetSize(20, 10);
}

TqvBrow::~TqvBrow() {
  // Only tables that this browser opened are closed, and only once: the
  // data files count their users.
  if (filesOpen_) CloseFiles();
  engine_.reset();
}

// ---- properties

int TqvBrow::SortlistItemIndex() const { return SortCombo->currentIndex(); }
void TqvBrow::SetSortlistItemIndex(int index) { SortCombo->setCurrentIndex(index); }
bool TqvBrow::SortlistVisible() const { return !SortCombo->isHidden(); }
// The label follows the combo in visibility and, below, in enabled state.
void TqvBrow::SetSortlistVisible(bool visible) {
  SortCombo->setVisible(visible);
  SortLabel->setVisible(visible);
}
bool TqvBrow::SortlistEnabled() const { return SortCombo->isEnabled(); }
void TqvBrow::SetSortlistEnabled(bool enabled) {
  SortCombo->setEnabled(enabled);
  SortLabel->setEnabled(enabled);
}

// ---- opening

bool TqvBrow::Open(BrowseTable* table, int keyNr, std::int32_t value, std::int32_t,
                   const std::string& lowKey, const std::string& highKey) {
  // Set before anything can fail, so ProcessPostCommand and SetHeaderFooterText treat the browser
  // as opened even when Open throws.
  openCalled_ = true;
  // step records the stage reached; a std::exception leaving the body is rethrown as
  // EConstructorInvalid carrying it, e.g. a failure inside InitSortList reports FNr 12.
  int step = 0;
  // Closing the files also clears filesOpen_, so the destructor does not close them a second time.
  const auto fail = [this](bool close) {
    if (close) {
      CloseFiles();
      filesOpen_ = false;
    }
    throw EConstructorInvalid("");
  };
  try {
    step = 1;
    if (!InitFiles()) fail(true);
    filesOpen_ = true;
    step = 2;
    BrowseSetup.Table = table;
    BrowseSetup.Opened = 1;
    BrowseSetup.Value = value;
    BrowseSetup.KeyNr = keyNr;
    // Keys kept in BrowseSetup are cut to TKBrowser::MaxKeyLength.
    BrowseSetup.LowKey = lowKey.substr(0, TKBrowser::MaxKeyLength);
    BrowseSetup.HighKey = highKey.substr(0, TKBrowser::MaxKeyLength);
    step = 3;
    if (table == nullptr) fail(true);
    step = 4;
    try {
      engine_ = std::make_unique<TKBrowser>(*table, 1, 100, keyNr, lowKey, highKey);
    } catch (const std::exception&) {
      fail(true);
    }
    step = 6;
    // Only the first Open that gets this far sizes the rows before AfterFirstOpen runs; opened_
    // stays true through later Opens.
    if (!opened_) {
      AdjustRows();
      opened_ = true;
      AfterFirstOpen();
    }
    step = 7;
    closeArmed_ = false;
    AdjustRows();
    step = 9;
    AdjustRows();
    step = 10;
    update();
    step = 11;
    SetHeaderFooter();
    step = 12;
    InitSortList();
    step = 13;
    // With fewer than two entries the combo is disabled and a single entry is selected; step 15
    // then sets the index to -1, so the combo shows its placeholder until the operator picks an
    // entry.
    if (SortListCount() < 2) SetSortlistEnabled(false);
    if (SortListCount() == 1) SetSortlistItemIndex(0);
    step = 14;
    ClearSearchField();
    step = 15;
    SetSortlistItemIndex(-1);
    step = 16;
    ShowSortPrompt();
    step = 17;
    QPalette palette = Grid->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 239));
    palette.setColor(QPalette::Text, Qt::black);
    Grid->setPalette(palette);
  } catch (const std::exception&) {
    throw EConstructorInvalid("Fehler beim Erstellen der Liste! (FNr " + std::to_string(step) + ")");
  }
  return true;
}

// The DataTableBrowse wrapper is owned by tableView_ and lives until the next Open or the
// browser's end; a null table gives a null view, and the other Open then fails at step 3.
bool TqvBrow::Open(DataTable* table, int keyNr, std::int32_t value, std::int32_t unused,
                   const std::string& lowKey, const std::string& highKey) {
  tableView_ = table != nullptr ? std::make_unique<DataTableBrowse>(table) : nullptr;
  return Open(static_cast<BrowseTable*>(tableView_.get()), keyNr, value, unused, lowKey, highKey);
}

// The positioning and key methods below return early without it, so before a successful Open they
// do nothing.
bool TqvBrow::IsReady() const { return engine_ && opened_ && engine_->ReadyForUse(); }

int TqvBrow::GetKeyNr() const { return engine_ ? engine_->KeyNr : 0; }

void TqvBrow::SetKeyNr(int keyNr) {
  if (IsReady()) engine_->KeyNr = keyNr;
}

void TqvBrow::SetKeyRange(const std::string& lowKey, const std::string& highKey) {
  if (!IsReady()) return;
  engine_->LowKey = lowKey.substr(0, TKBrowser::MaxKeyLength);
  engine_->HighKey = highKey.substr(0, TKBrowser::MaxKeyLength);
}

// Positions the page so the key's entry lands on the engine's current row, with a page of at least
// one row; the scroll bars follow only when the engine reports a valid position afterwards.
void TqvBrow::GotoKey(const std::string& key, std::int32_t ref) {
  if (!IsReady()) return;
  engine_->PositionOnKey(*this, engine_->KeyNr, std::max(1, visibleRows_), engine_->CurrentRow, ref,
                         key.substr(0, TKBrowser::MaxKeyLength));
  RepaintRows(true);
  if (engine_->Valid) {
    UpdateVertScrollBar();
    UpdateHorzScrollBar();
  }
}

void TqvBrow::RefreshPage() {
  if (!IsReady()) return;
  engine_->RebuildPage(*this);
  RepaintRows(true);
  if (engine_->Valid) {
    UpdateVertScrollBar();
    UpdateHorzScrollBar();
  }
}

std::string TqvBrow::GetCurrentKey() const { return IsReady() ? engine_->CurrentKey() : std::string(); }

std::int32_t TqvBrow::GetCurrentRef() const { return IsReady() ? engine_->CurrentRef() : 0; }

// A ref of 0 means no current entry; that case and a failing LoadRecord both show the note and
// return false. When not ready the ref is 0, so BrowseSetup.Table is not touched.
bool TqvBrow::LoadCurrentRecord() {
  const std::int32_t ref = IsReady() ? engine_->CurrentRef() : 0;
  if (ref == 0 || BrowseSetup.Table->LoadRecord(ref) != 0) {
    ShowErrorNote("Datensatz konnte nicht gelesen werden");
    return false;
  }
  return true;
}

// ---- columns and rows

void TqvBrow::SetHeaderFooterText(const std::string& header, const std::string& footer,
                                  const std::array<std::uint8_t, 50>& columnKeys,
                                  const std::array<std::uint8_t, 50>& columnExtras) {
  BrowseSetup.ColumnKeys = columnKeys;
  BrowseSetup.ColumnExtras = columnExtras;
  headerText_ = header;
  // One caption per ';'-separated part of the header; the column count is the number of parts, at
  // least one.
  const std::vector<std::string> captions = SplitCells(headerText_);
  const int columns = std::max<int>(1, static_cast<int>(captions.size()));
  model_->SetSize(model_->rowCount(), columns);
  int sum = 5;
  fittedColumns_.assign(static_cast<std::size_t>(columns), false);
  settingWidths_ = true;
  for (int k = 1; k <= static_cast<int>(captions.size()); ++k) {
    const QString caption = FromCp1252(captions[k - 1]);
    int width = OnBrowColWidths ? OnBrowColWidths(k) : 0;
    // Without a width from OnBrowColWidths (k counts from 1), a column is one character wider than
    // its caption's bytes: 6 bytes at charWidth_ 7 give 49.
    if (width == 0) width = (static_cast<int>(captions[k - 1].size()) + 1) * charWidth_;
    // Every column but the last (which takes the rest of the grid) shows its
    // caption whole, and grows with the widest text it shows until the
    // operator drags its border.
    if (k < columns) {
      width = std::max(width, TextColumnWidth(caption));
      fittedColumns_[k - 1] = true;
    }
    SetColumnWidth(k - 1, width);
    model_->SetCaption(k - 1, caption);
    sum += width + 1;
  }
  const int clientWidth = Grid->width() - 2 * Grid->frameWidth();
  // sum starts at 5 and adds each width plus 1 for the grid line; whatever the grid's inside width
  // (frame excluded on both sides) has beyond that goes to the last column.
  if (clientWidth > sum) SetColumnWidth(columns - 1, ColumnWidth(columns - 1) + clientWidth - sum);
  settingWidths_ = false;
  // An empty footer and the one-byte marker compared here both leave no footer text.
  footerText_ = footer.empty() || footer == "\xFE" ? std::string() : footer;
  // With an engine the page is shrunk or grown to the new row count first; the refresh follows
  // only once Open was called.
  if (engine_) {
    const int old = visibleRows_;
    AdjustRows();
    if (visibleRows_ < old) {
      engine_->ShrinkPage(*this, visibleRows_);
    } else {
      engine_->GrowPage(*this, visibleRows_);
    }
    if (openCalled_) RefreshPage();
  }
}

// Rows that fit the grid's inside height, header included, minus the header: inside height 200
// with sections of 17 gives (200 - 1) / 17 = 11, less one is 10. When only the header fits, or
// nothing, the result is 0.
int TqvBrow::CountVisibleRows() const {
  const int clientHeight = Grid->height() - 2 * Grid->frameWidth();
  int rows = (clientHeight - 1) / (rowHeight_ + 1);
  if (rows > 0) rows -= kFixedRows;
  return rows;
}

// When not even one row fits, the browser grows by one row height at a time
// until one does (or its grid stops growing with it).
void TqvBrow::AdjustRows() {
  if (!engine_) return;
  ArrangeBottomBar();
  const int rows = CountVisibleRows();
  // visibleRows_ stays between 1 and the engine's buffer size, and the engine's page and the model
  // get exactly that many rows.
  visibleRows_ = std::clamp(rows, 1, engine_->BufferCount);
  engine_->PageRows = visibleRows_;
  model_->SetSize(visibleRows_, model_->columnCount());
  // growing_ keeps the resize events the loop causes from starting a nested growth loop.
  if (rows == 0 && !growing_) {
    growing_ = true;
    for (int before = -1; CountVisibleRows() == 0 && Grid->height() != before;) {
      before = Grid->height();
      resize(width(), height() + rowHeight_);
    }
    growing_ = false;
  }
  Grid->viewport()->update();
}

void TqvBrow::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // Every size change rearranges the bottom bar and, once ready, matches the page to the rows now
  // visible.
  Resize();
}

// The engine's page is shrunk or grown first so it holds the rows the new size shows; AdjustRows
// then gives the model the same count, and rows are repainted only when the count changed.
void TqvBrow::Resize() {
  ArrangeBottomBar();
  if (!IsReady()) return;
  const int old = visibleRows_;
  const int rows = std::clamp(CountVisibleRows(), 1, engine_->BufferCount);
  if (rows < old) {
    engine_->ShrinkPage(*this, rows);
  } else if (rows > old) {
    engine_->GrowPage(*this, rows);
  }
  AdjustRows();
  if (visibleRows_ != old) RepaintRows(false);
}

std::span<const std::uint8_t> TqvBrow::RowRecord() const {
  return engine_ ? engine_->RowRecord() : std::span<const std::uint8_t>();
}

// A row whose read failed (ReadStatus not 0) gets kUnreadableRow as its whole text and 1 is
// returned; otherwise OnBuildRow, when set, fills the row and 0 is returned.
int TqvBrow::BuildRow(RowRec& row, std::span<const std::uint8_t>) {
  if (row.ReadStatus != 0) {
    row.Text[0] = kUnreadableRow;
    return 1;
  }
  if (OnBuildRow) OnBuildRow(row);
  return 0;
}

// Every row is accepted, and 0 is returned.
int TqvBrow::FilterRow(RowRec&, bool& accept) {
  accept = true;
  return 0;
}

void TqvBrow::RepaintRows(bool invalidateGrid) {
  if (!Grid) return;
  if (invalidateGrid) Grid->viewport()->update();
  Paint();
}

void TqvBrow::Paint() {
  if (!engine_) return;
  // Rows count from 1 here: row i is model row i - 1, and the engine's CurrentRow is the one
  // highlighted.
  for (int i = 1; i <= visibleRows_; ++i) ShowRow(i, i == engine_->CurrentRow);
}

int TqvBrow::DataRows() const { return model_->rowCount(); }

void TqvBrow::ShowRow(int row, bool highlight) {
  if (!engine_ || row < 1 || row > engine_->BufferCount) return;
  // Highlighting keeps the grid's current column (0 when there is none) and selects the whole row.
  if (highlight && row <= DataRows()) {
    const int column = std::max(0, Grid->currentIndex().column());
    Grid->selectionModel()->setCurrentIndex(model_->index(row - 1, column),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  WriteRowToGrid(engine_->Row(row).Text[0], row);
}

void TqvBrow::WriteRowToGrid(const std::string& text, int row) {
  const int g = row - 1;
  // row counts from 1; row 0 and rows past the model are ignored.
  if (row == 0 || g >= DataRows()) return;
  const int columns = model_->columnCount();
  if (text.empty()) {
    for (int c = 0; c < columns; ++c) model_->SetCell(c, g, QString());
    return;
  }
  // A text with fewer parts than columns leaves the remaining cells as they were, so the last
  // column is cleared first; parts beyond the column count are dropped.
  model_->SetCell(columns - 1, g, QString());
  const std::vector<std::string> parts = SplitCells(text);
  for (int c = 0; c < columns && c < static_cast<int>(parts.size()); ++c) {
    const QString cell = FromCp1252(parts[c]);
    model_->SetCell(c, g, cell);
    if (c < static_cast<int>(fittedColumns_.size()) && fittedColumns_[c]) {
      const int width = TextColumnWidth(cell);
      // A fitted column only widens, never narrows, and settingWidths_ keeps that change from
      // clearing its fitted flag.
      if (width > ColumnWidth(c)) {
        settingWidths_ = true;
        SetColumnWidth(c, width);
        settingWidths_ = false;
      }
    }
  }
}

// The width a column needs to show `text` whole in the grid's font: the
// text, the cell's margins on both sides and the grid line.
int TqvBrow::TextColumnWidth(const QString& text) const {
  const QStyle* style = Grid->style();
  // Widths are cached per text; the cache starts over when the grid's style or font changes or
  // when it holds 4096 entries.
  if (style != textWidthsStyle_ || Grid->font() != textWidthsFont_ || textWidths_.size() >= 4096) {
    textWidths_.clear();
    textWidthsStyle_ = style;
    textWidthsFont_ = Grid->font();
  }
  if (const auto known = textWidths_.constFind(text); known != textWidths_.constEnd()) return *known;
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grid) + 1;
  // The margin is the style's focus-frame margin plus 1 on each side, plus 2: text 40 wide with a
  // metric of 2 gives 40 + 2 × 3 + 2 = 48.
  const int width = Grid->fontMetrics().horizontalAdvance(text) + 2 * margin + 2;
  textWidths_.insert(text, width);
  return width;
}

// After the grid's font changes, the columns that follow their texts fit
// their captions and shown cells again (they only grow).
void TqvBrow::FitColumnsToTexts() {
  // Each fitted column takes the widest of its current width, its caption and every cell in the
  // model.
  settingWidths_ = true;
  for (int c = 0; c < static_cast<int>(fittedColumns_.size()) && c < model_->columnCount(); ++c) {
    if (!fittedColumns_[c]) continue;
    int width = std::max(ColumnWidth(c), TextColumnWidth(model_->Caption(c)));
    for (int r = 0; r < model_->rowCount(); ++r) width = std::max(width, TextColumnWidth(model_->Cell(c, r)));
    SetColumnWidth(c, width);
  }
  settingWidths_ = false;
}

bool TqvBrow::ColumnFitsItsText(int column) const {
  return column >= 0 && column < static_cast<int>(fittedColumns_.size()) && fittedColumns_[column];
}

// With ScrollPerItem the grid's horizontal bar counts columns, so its value is the index of the
// leftmost column shown.
int TqvBrow::LeftColumn() const { return Grid->horizontalScrollBar()->value(); }

void TqvBrow::SetLeftColumn(int column) {
  // Clamped to 0 up to the last column; with no columns it is 0.
  Grid->horizontalScrollBar()->setValue(std::clamp(column, 0, std::max(0, ColumnCount() - 1)));
}

void TqvBrow::SetDefaultRowHeight(int height) {
  // At least 1; sections and the header are one higher for the grid line. A ready browser also
  // resizes the engine's page, otherwise only the model's rows are recounted, and without an
  // engine AdjustRows returns at once.
  rowHeight_ = std::max(1, height);
  Grid->verticalHeader()->setDefaultSectionSize(rowHeight_ + 1);
  Grid->horizontalHeader()->setFixedHeight(rowHeight_ + 1);
  if (IsReady()) {
    Resize();
  } else {
    AdjustRows();
  }
}

void TqvBrow::UseListWindowFont() {
  QFont font(QStringLiteral("ARIAL"), 8);
  font.setBold(true);
  Grid->setFont(font);
  // The row height comes from the 8-point bold font's height times 1.3, rounded, and the grid is
  // then shown at 10 points with that height kept.
  SetDefaultRowHeight(static_cast<int>(std::lround(QFontMetrics(font).height() * 1.3)));
  font.setPointSize(10);
  Grid->setFont(font);
}

int TqvBrow::ColumnCount() const { return model_->columnCount(); }

int TqvBrow::ColumnWidth(int column) const { return Grid->columnWidth(column); }

void TqvBrow::SetColumnWidth(int column, int width) { Grid->setColumnWidth(column, width); }

QString TqvBrow::CellText(int column, int row) const { return model_->Cell(column, row); }

QString TqvBrow::HeaderCaption(int column) const { return model_->Caption(column); }

// ---- the table of virtual operations

bool TqvBrow::QueryClose() {
  bool allowed = true;
  // Asks only when closeArmed_ is set and disarms it either way, so a second call right after
  // closes without asking.
  if (closeArmed_) allowed = AskYesNoText("Modul \"" + Caption + "\" beenden");
  closeArmed_ = false;
  return allowed;
}

// False until Open was called or when no hook is set.
bool TqvBrow::ProcessPostCommand() { return openCalled_ && OnProcessPostCommand ? OnProcessPostCommand() : false; }

// Without the hook the files count as opened.
bool TqvBrow::InitFiles() { return OnInit_brDats ? OnInit_brDats() : true; }

void TqvBrow::CloseFiles() {
  if (OnEntf_brDats) OnEntf_brDats();
}

// Tells whether a hook existed to set up the function keys.
bool TqvBrow::InitFunctionKeys() {
  if (!OnInit_F_Tasten) return false;
  OnInit_F_Tasten();
  return true;
}

void TqvBrow::SetHeaderFooter() {
  // The character width comes from the panel's font, not the grid's, before the hook runs.
  charWidth_ = fontMetrics().horizontalAdvance('X');
  if (QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->size().width() == 640) --charWidth_;
  if (OnSetHeaderFooter) OnSetHeaderFooter();
}

void TqvBrow::FurtherCommands() {
  if (OnWeitere_Befehle) OnWeitere_Befehle();
}

bool TqvBrow::BeforeDelete() { return OnBefore_Loesch ? OnBefore_Loesch() : true; }

// Without the hook the confirmation names "Datensatz".
std::string TqvBrow::DeleteFieldText() { return OnLoesch_Feld ? OnLoesch_Feld() : std::string("Datensatz"); }

// The hook replaces the default, which deletes the table's current record and succeeds when that
// returns 0.
bool TqvBrow::DeleteRecord() {
  if (OnDatensatz_Loeschen) return OnDatensatz_Loeschen();
  return BrowseSetup.Table != nullptr && BrowseSetup.Table->DeleteCurrentRecord() == 0;
}

bool TqvBrow::SearchInput() { return OnSuch_Eingabe ? OnSuch_Eingabe() : false; }

void TqvBrow::InitSortList() {
  if (OnInitSortList) OnInitSortList();
  // The sort list and its label show only with more than one entry.
  SetSortlistVisible(SortListCount() > 1);
}

int TqvBrow::SortListToKey(int index, std::string& lowKey, std::string& highKey) {
  lowKey.clear();
  highKey.clear();
  // Both keys are cleared before the hook; 0, also returned without a hook, means the entry has no
  // index, which SortChanged and ColumnSortIndex read as none.
  return OnSortList2Key ? OnSortList2Key(index, lowKey, highKey) : 0;
}

void TqvBrow::AddSelectRow(int mode) {
  if (OnAddSelectRow) OnAddSelectRow(mode);
}

// The row counts as selected only when the hook exists and returns 0 for the ref.
bool TqvBrow::IsRowSelected(std::int32_t ref) { return OnFindeSelectRow && OnFindeSelectRow(ref) == 0; }

std::string TqvBrow::SearchFieldToKey() {
  std::string text;
  SearchEdit->GetValue(text);
  std::string key = UpperCaseGerman(text);
  // The field's text upper-cased by UpperCaseGerman is the key, unless OnSuchFeld2KeyStr is set;
  // its result then replaces the key entirely.
  if (OnSuchFeld2KeyStr) key = OnSuchFeld2KeyStr();
  return key;
}

// ---- sort list and quick search

void TqvBrow::ClearSortList() { SortCombo->clear(); }

void TqvBrow::AddSortListEntry(const std::string& caption) { SortCombo->addItem(FromCp1252(caption)); }

int TqvBrow::SortListCount() const { return SortCombo->count(); }

void TqvBrow::ApplySortList() { SortChanged(); }

void TqvBrow::SortChanged() {
  if (!engine_) return;
  std::string low;
  std::string high;
  const int k = SortListToKey(SortlistItemIndex(), low, high);
  // A result of 0 leaves the order as it is.
  if (k == 0) return;
  BrowseTable& table = *BrowseSetup.Table;
  // Choosing the index already in use does nothing, except index 9 on a table aliased "QZCI",
  // which is always repositioned.
  if (k == engine_->KeyNr && !(k == 9 && table.Alias() == "QZCI")) return;
  const KeepsCurrentRecord kept(table, "The list's change of sort order");
  SetKeyNr(k);
  SetKeyRange(low, high);
  // The highlighted record stays highlighted in the new order: its key in
  // the new index is built from the row's record.
  std::string key;
  std::int32_t ref = 0;
  // When the row's record cannot be read, the key stays empty and the ref 0.
  if (engine_->ReadRowRecord(engine_->CurrentRow, true) == 0) {
    key = table.BuildKeyOf(k, engine_->RowRecord()).substr(0, TKBrowser::MaxKeyLength);
    ref = GetCurrentRef();
  }
  GotoKey(key, ref);
  SetHeaderFooter();
  // After repositioning, SetHeaderFooter runs, the view returns to the first column and the search
  // field is emptied without starting a quick search.
  FirstColumn();
  ClearSearchField();
}

int TqvBrow::ColumnSortIndex(int column) {
  // Maps a grid column to the sort-list entry whose index number equals ColumnKeys[column]; a
  // column out of range, a key of 0 or no matching entry give -1. Each entry's key is asked anew
  // through SortListToKey on every call.
  if (column < 0 || column >= static_cast<int>(BrowseSetup.ColumnKeys.size())) return -1;
  const int wanted = BrowseSetup.ColumnKeys[column];
  if (wanted == 0) return -1;
  for (int i = 0; i < SortListCount(); ++i) {
    std::string low;
    std::string high;
    if (SortListToKey(i, low, high) == wanted) return i;
  }
  return -1;
}

void TqvBrow::ClearSearchField() {
  // The lock stops the field's textChanged signal from starting QuickSearch while it is cleared.
  searchChangeLock_ = true;
  SearchEdit->clear();
  searchChangeLock_ = false;
}

void TqvBrow::QuickSearch() {
  // Runs on each change of the search text; an empty key or a lookup that fails leaves the page
  // where it was.
  if (!engine_ || searchChangeLock_) return;
  const std::string key = SearchFieldToKey();
  if (key.empty()) return;
  BrowseTable& table = *BrowseSetup.Table;
  const KeepsCurrentRecord kept(table, "The list's quick search");
  const int keyNr = engine_->KeyNr;
  // The first entry whose key begins with the text; without one, the entry
  // before the place where it would stand (the index alone is read).
  std::string found = key;
  std::int32_t ref = 0;
  if (table.FindKeyAndRef(keyNr, found, ref, +1) != 0) return;
  // A found key that does not begin with the typed text means no entry has that prefix, so the one
  // before is shown if PrevKey finds it: keys MAIER and MEYER with MB typed give MAIER. The ref
  // passed on is 0.
  if (found.compare(0, key.size(), key) != 0) {
    std::string before = found;
    std::int32_t beforeRef = ref;
    if (table.PrevKey(keyNr, before, beforeRef) == 0) found = before;
  }
  GotoKey(found, 0);
}

// ---- deletion and double click

void TqvBrow::DeleteCurrent() {
  // The record is loaded, BeforeDelete may refuse, and the operator must confirm; key and ref are
  // taken before deleting so the page can be positioned on the deleted entry afterwards.
  if (!LoadCurrentRecord()) return;
  if (!BeforeDelete()) return;
  if (!AskYesNoText(" L\xF6schen \"" + DeleteFieldText() + "\"")) return;
  const std::string key = engine_->CurrentKey();
  const std::int32_t ref = engine_->CurrentRef();
  if (!DeleteRecord()) return;
  // Positioned on the deleted entry, the page is built around the entry
  // that follows it in this list's order, else the one before it; which
  // record the table made current depends on the index it used last.
  GotoKey(key, ref);
  RefreshPage();
  update();
}

void TqvBrow::GridDoubleClick() {
  // Runs the hook only when one is set and the current record loads.
  if (OnBrowDoppelKlick && LoadCurrentRecord()) OnBrowDoppelKlick();
}
