// TqvBrow: the record browser that every list of the programs is made of.
// A panel that pages through one index of one table between a low and a
// high key (the paging engine TKBrowser) and shows the rows of the current
// page in a grid, one grid row per page row, the columns of a row separated
// by ";". The grid's model holds only the visible page. The form supplies
// everything that depends on the table through the events below: row texts,
// column headers, sort orders and their keys, the deletion of a record.
// Around the grid: a sort-order combobox, a quick-search field, a six-button
// navigation toolbar and two scroll bars of its own.
//
// Events are assignable callbacks: whether one is assigned changes what the
// browser does (see each).
#pragma once

#include <QFont>
#include <QFrame>
#include <QHash>
#include <QPoint>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "browsetable.h"
#include "kbrowser.h"

class QComboBox;
class QLabel;
class QScrollBar;
class QStyle;
class QTableView;
class QToolBar;
class QToolButton;
class QAction;
class TqvEdit;
class BrowsePageModel;
class DataTable;
class DataTableBrowse;

// The format of the data that a dragged browser carries (none: a drop
// target takes the browser from the drop event's source).
inline constexpr const char* kBrowserDragFormat = "application/x-kiv-record-browser";

struct BrowseSetupRec {
  BrowseTable* Table = nullptr;
  std::uint8_t Opened = 0;
  std::int32_t Value = 0;
  int KeyNr = 0;
  std::string LowKey;
  std::string HighKey;
  std::array<std::uint8_t, 50> ColumnKeys{};    // index number per data column, 0 = none
  std::array<std::uint8_t, 50> ColumnExtras{};  // stored with the header, not used
};

class TqvBrow : public QFrame, public TKBrowserOwner {
  Q_OBJECT

 public:
  explicit TqvBrow(QWidget* owner = nullptr);
  ~TqvBrow() override;

  // ---- events
  // Fills the row's first text line from the row's record (RowRecord), never
  // from the table's record buffer: that is the current record of the
  // window that works on the table, which the list leaves alone.
  std::function<void(RowRec&)> OnBuildRow;
  std::function<void()> OnSetHeaderFooter;   // calls SetHeaderFooterText
  std::function<void()> OnBrowDoppelKlick;
  std::function<void(QObject*)> OnBrowCloseBtnKlick;
  std::function<void()> OnBrowEnter;
  std::function<void()> OnBrowScroll;
  std::function<void()> OnBrowSuchfeldEnter;
  std::function<bool()> OnInit_brDats;      // opens the form's tables
  std::function<void()> OnEntf_brDats;      // closes them
  std::function<void()> OnInit_F_Tasten;
  std::function<void()> OnWeitere_Befehle;
  std::function<bool()> OnDatensatz_Loeschen;
  std::function<std::string()> OnLoesch_Feld;
  std::function<bool()> OnSuch_Eingabe;
  std::function<bool()> OnBefore_Loesch;
  std::function<void()> OnInitSortList;     // fills the sort list
  std::function<int(int, std::string&, std::string&)> OnSortList2Key;
  std::function<bool()> OnProcessPostCommand;
  std::function<int(int)> OnBrowColWidths;  // width of data column i (from 1)
  std::function<void(int)> OnAddSelectRow;
  std::function<int(std::int32_t)> OnFindeSelectRow;
  std::function<bool()> OnGetSelectRow;
  std::function<std::string()> OnSuchFeld2KeyStr;

  // ---- properties
  int SortlistItemIndex() const;
  void SetSortlistItemIndex(int index);
  bool SortlistVisible() const;
  void SetSortlistVisible(bool visible);
  bool SortlistEnabled() const;
  void SetSortlistEnabled(bool enabled);
  std::string Caption;  // the panel's caption, named in the close question
  bool NoDrag = false;

  // ---- child controls
  QFrame* TopBar = nullptr;
  QToolButton* CloseButton = nullptr;
  QFrame* BottomBar = nullptr;
  QLabel* SortLabel = nullptr;
  QComboBox* SortCombo = nullptr;
  QLabel* SearchImage = nullptr;
  TqvEdit* SearchEdit = nullptr;
  QToolBar* NavToolBar = nullptr;
  QToolButton* CloseButton2 = nullptr;
  QTableView* Grid = nullptr;
  QScrollBar* VertScrollBar = nullptr;
  QScrollBar* HorzScrollBar = nullptr;
  BrowseSetupRec BrowseSetup;

  // ---- public operations
  bool Open(BrowseTable* table, int keyNr, std::int32_t value, std::int32_t unused,
            const std::string& lowKey, const std::string& highKey);
  // The same over a table of the database.
  bool Open(DataTable* table, int keyNr, std::int32_t value, std::int32_t unused,
            const std::string& lowKey, const std::string& highKey);
  int GetKeyNr() const;
  void SetKeyNr(int keyNr);
  void SetKeyRange(const std::string& lowKey, const std::string& highKey);
  void GotoKey(const std::string& key, std::int32_t ref);
  void RefreshPage();
  std::string GetCurrentKey() const;
  std::int32_t GetCurrentRef() const;
  // Makes the highlighted row's record the table's current record (read
  // into the table's record buffer): the operator chose it.
  bool LoadCurrentRecord();
  // The record of the row being built, in the list's own buffer: what
  // OnBuildRow reads.
  std::span<const std::uint8_t> RowRecord() const;
  // The same decoded as a record of the table (a type with ReadFrom).
  template <class Record>
  Record RowRecordAs() const {
    Record record;
    if (const auto bytes = RowRecord(); bytes.size() >= Record::Size) record.ReadFrom(bytes.data());
    return record;
  }
  void SetHeaderFooterText(const std::string& header, const std::string& footer,
                           const std::array<std::uint8_t, 50>& columnKeys,
                           const std::array<std::uint8_t, 50>& columnExtras);
  void ClearSortList();
  void AddSortListEntry(const std::string& caption);
  void ApplySortList();
  int SortListCount() const;
  void RepaintRows(bool invalidateGrid);

  // ---- virtual operations
  virtual void EmptyHookA() {}
  virtual void AfterFirstOpen() {}
  virtual bool IsReady() const;
  virtual void FirstPage();
  virtual void LastPage();
  virtual void ColumnLeft();
  virtual void LastColumn();
  virtual void ScrollRight();
  virtual void ScrollLeft();
  virtual void PageDown();
  virtual void PageUp();
  virtual bool ProcessKey(int shift, int key, bool flag);
  virtual void AdjustRows();
  virtual bool QueryClose();
  virtual void ShowRow(int row, bool highlight);
  virtual void FirstColumn();
  int FilterRow(RowRec& row, bool& accept) override;
  int BeforeRefreshRows() override { return 0; }
  void RefreshRowsFailed() override {}
  virtual void LineDown();
  virtual void LineUp();
  virtual void ColumnRight();
  virtual bool ProcessPostCommand();
  virtual bool EmptyQueryB() { return false; }
  virtual void EmptyHookC() {}
  virtual bool InitFiles();
  virtual void CloseFiles();
  virtual bool InitFunctionKeys();
  int BuildRow(RowRec& row, std::span<const std::uint8_t> record) override;
  virtual void SetHeaderFooter();
  virtual void FurtherCommands();
  virtual bool BeforeDelete();
  virtual std::string DeleteFieldText();
  virtual bool DeleteRecord();
  virtual bool SearchInput();
  virtual void InitSortList();
  virtual int SortListToKey(int index, std::string& lowKey, std::string& highKey);
  virtual void AddSelectRow(int mode);
  virtual bool IsRowSelected(std::int32_t ref);
  virtual std::string SearchFieldToKey();
  virtual void WriteRowToGrid(const std::string& text, int row);

  // The key-down of the panel (also reached from the grid, the combobox and
  // the search field): true when the key was consumed.
  bool KeyDown(int& key, int shift);
  void DeleteCurrent();
  void UpdateVertScrollBar();
  void UpdateHorzScrollBar();
  int ColumnSortIndex(int column);
  void ArrangeBottomBar();
  void Paint();
  // Starts dragging the browser (the drag's source is the browser): run by
  // a left button held on a data row and moved past the system's drag
  // distance, unless NoDrag is set.
  virtual void BeginDrag();

  // ---- state, read by forms and tests
  TKBrowser* Engine() const { return engine_.get(); }
  int VisibleRows() const { return visibleRows_; }
  int ScrollMax() const { return scrollMax_; }
  int CharWidth() const { return charWidth_; }
  int DefaultRowHeight() const { return rowHeight_; }
  // A row height of the form's choice (grid lines not counted); the page
  // is fitted to it.
  void SetDefaultRowHeight(int height);
  // The list windows' grid (QSO list, call search, band log): ARIAL bold,
  // rows 1.3 times the height of a line at 8 points, the text at 10 points.
  void UseListWindowFont();
  const std::string& HeaderText() const { return headerText_; }
  const std::string& FooterText() const { return footerText_; }
  bool Opened() const { return opened_; }
  bool CloseArmed() const { return closeArmed_; }
  // The grid's left data column (0-based) and the text of a data cell.
  int LeftColumn() const;
  void SetLeftColumn(int column);
  int ColumnCount() const;
  int ColumnWidth(int column) const;
  void SetColumnWidth(int column, int width);
  QString CellText(int column, int row) const;
  // Whether a column grows with the widest text it shows (every column but
  // the last, until the operator drags its border).
  bool ColumnFitsItsText(int column) const;
  QString HeaderCaption(int column) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Resize();
  int CountVisibleRows() const;
  bool BrowserFocused() const;
  bool HasFocus(const QWidget* widget) const;
  void ClearSearchField();
  void SortChanged();
  void QuickSearch();
  void VertScrolled(int action);
  void HorzScrolled(int action);
  void ToolbarClick(int index);
  void WheelSteps(int delta);
  bool GridMousePress(QMouseEvent* event);
  bool GridMouseMove(QMouseEvent* event);
  void SetSortComboEditable(bool editable);
  void ShowSortPrompt();
  void GridDoubleClick();
  int DataRows() const;
  int TextColumnWidth(const QString& text) const;
  void FitColumnsToTexts();
  bool HeaderHandleAt(const QPoint& at) const;

  std::unique_ptr<DataTableBrowse> tableView_;
  std::unique_ptr<TKBrowser> engine_;
  BrowsePageModel* model_ = nullptr;
  int visibleRows_ = 0;
  int scrollMax_ = 63;
  int charWidth_ = 8;
  int rowHeight_ = 16;
  std::string headerText_;
  std::string footerText_;
  bool opened_ = false;
  bool openCalled_ = false;
  bool filesOpen_ = false;  // the form's tables were opened for this browser
  bool closeArmed_ = false;
  bool searchChangeLock_ = false;
  int wheelRemainder_ = 0;
  bool growing_ = false;    // the browser is growing to fit one row
  bool dragArmed_ = false;  // a left press on a row may become a drag
  QPoint dragStart_;
  std::vector<bool> fittedColumns_;  // per column: width follows its texts
  bool settingWidths_ = false;       // the browser itself sets column widths
  // The widths that TextColumnWidth measured, for the grid's font and style
  // they were measured in: every repaint writes each shown row into the grid
  // again, and measuring a text is slow.
  mutable QHash<QString, int> textWidths_;
  mutable QFont textWidthsFont_;
  mutable const QStyle* textWidthsStyle_ = nullptr;
};
