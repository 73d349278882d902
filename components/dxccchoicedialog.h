// The choice dialog "Auswahl DXCC": lists the entities that share a prefix
// (the variants of QZPREFIX's key 3 from variant "1", at most 30 rows, each
// as it applies at the dialog's date) and puts the row the operator takes
// into the PrefixBuffer.
#pragma once

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

#include "dxcc.h"
#include "prefixrecord.h"

class QFrame;
class QLabel;
class QPushButton;

class TPrefAuswahl : public QDialog {
  Q_OBJECT

 public:
  // A date of 0 or less means today. With a call the dialog names the QSO,
  // without one the prefix.
  TPrefAuswahl(const std::string& prefix, std::int32_t date, const std::string& qsoDxccPrefix,
               const std::string& qsoText20, const std::string& qsoText19,
               const std::string& call, QWidget* parent = nullptr);

  int RowCount() const { return static_cast<int>(rows_.size()); }
  // The texts of row i (from 0): number, DXCC, CQ, ITU, name, remark.
  std::vector<std::string> RowTexts(int row) const;
  // The highlighted row, -1 when none.
  int SelectedRow() const { return selected_; }
  void SelectChoiceRow(int row);
  // Puts the row's entry into the PrefixBuffer and closes with OK.
  void TakeChoiceRow(int row);
  QPushButton* TakeButton() const { return btnUebernehmen_; }
  // The panel that holds the rows.
  QWidget* GridPanel() const { return grid_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Row {
    PrefixRecord entry;  // as it applies at the date
    QFrame* panel = nullptr;
    std::vector<QLabel*> labels;
    std::vector<std::string> texts;
  };
  void FormCreate();
  void BuildChoiceGrid();
  // Up and Down move the highlight through the rows (round at the ends),
  // Enter takes the highlighted row; false for other keys.
  bool RowKey(int key);

  std::string prefix_;
  std::int32_t date_;
  std::vector<Row> rows_;
  int selected_ = -1;
  QWidget* grid_ = nullptr;
  QPushButton* btnUebernehmen_ = nullptr;
  QPushButton* btnAbbrechen_ = nullptr;
  QLabel* hint1_ = nullptr;
  QLabel* hint2_ = nullptr;
};

// Shows the dialog modally through the user-interface service; true when a
// row was taken.
bool RunDxccChoiceDialog(const std::string& prefix, std::int32_t date,
                         const std::string& qsoDxccPrefix, const std::string& qsoText20,
                         const std::string& qsoText19, const std::string& call);

// The chooser that shows the dialog; the program installs it with
// SetDxccChooser.
class DxccChoiceDialogChooser : public DxccChooser {
 public:
  bool Choose(const std::string& prefix, std::int32_t date, const std::string& qsoDxccPrefix,
              const std::string& qsoText20, const std::string& qsoText19, const std::string& call) override;
};
