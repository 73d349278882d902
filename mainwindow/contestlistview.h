// The list of the stored contests of one contest code: a grid of the QZKK
// records whose key begins with the code, in the order of index 1 (name) or
// index 2 (start date), with the sort choice below it. Reading the rows
// leaves the contest record buffer as it was; LoadCurrentRecord reads the
// highlighted contest into it.
#pragma once

#include <QFrame>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

class ContestListView : public QFrame {
 public:
  explicit ContestListView(QWidget* parent = nullptr);

  // Lists the contests of the code by the first sort, on its last entry.
  void Open(char contestCode);
  int KeyNr() const { return keyNr_; }
  int SortIndex() const;
  void SetSortIndex(int index);
  // Highlights the entry (key, ref) or, when it is not listed, the first one
  // after it (the last entry when none follows). Rebuilds the rows.
  void GotoKey(const std::string& key, std::int32_t ref);
  void RefreshPage();
  // Reads the highlighted contest into the record buffer; an error note and
  // false when there is none or it cannot be read.
  bool LoadCurrentRecord();
  std::int32_t CurrentRef() const;
  std::string CurrentKey() const;

  int RowCount() const { return static_cast<int>(rows_.size()); }
  int CurrentRow() const;
  void SetCurrentRow(int row);
  std::string RowText(int row) const { return rows_[row].text; }
  const std::string& HeaderText() const { return header_; }
  const std::string& FooterText() const { return footer_; }

  // Enter or a double click on a row; Del on a row.
  std::function<void()> OnBrowEnter;
  std::function<void()> OnBrowDelete;
  // Passes a key of the window to the list; true when the list used it.
  bool KeyDown(int key);

  QFrame* TopBar;
  QFrame* BottomBar;
  QTableWidget* Grid;
  QComboBox* SortCombo;
  QLabel* SortLabel;
  QLineEdit* SearchEdit;
  bool NoDrag = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Row {
    std::string key;
    std::int32_t ref = 0;
    std::string text;
  };
  void ReadRows();
  void ShowRows(int current);
  void ApplySort();
  void SearchChanged();

  char code_ = 0;
  int keyNr_ = 0;
  std::string lowKey_;
  std::string highKey_;
  std::vector<Row> rows_;
  std::string header_;
  std::string footer_;
  bool filling_ = false;
};
