// TFormadifimport: the dialog "ADIF-Import". It reads an ADIF file, lists
// the file's tags on the left and the log's fields on the right, and lets
// the operator drag a tag onto a field to map it; "Start" closes it with OK
// once a field is mapped. The mapping and the records are then the log
// window's to import.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPoint>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "adifimport.h"

class QCheckBox;
class QLabel;
class QTabWidget;
class QWidget;
class QPushButton;

// The right list: takes drops of the left list's items.
class AdifFieldList : public QListWidget {
 public:
  explicit AdifFieldList(QWidget* parent) : QListWidget(parent) {}
  // Called with the row an item was dropped on.
  std::function<void(int row)> OnDropOnRow;
  // A drop at the point of the viewport (what a drop event carries out;
  // Qt delivers drop events only from a real drag).
  void DropAt(QPoint point);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

class TFormadifimport : public QDialog {
 public:
  explicit TFormadifimport(const std::array<std::string, 3>& exchangeCaptions, QWidget* parent = nullptr);

  // Chooses a file through the open dialog and reads it: its tags go to
  // the left list. A missing file is told ("Datei existiert nicht").
  void btndateiClick();
  // Maps the tag to the field (as a drop of the tag on the field does);
  // false when either is not available.
  bool MapField(const std::string& field, const std::string& tag);
  // A drop on row `row` of the right list: the left list's current tag.
  void ListeRechtsLBDragDrop(int row);

  const AdifFieldMap& FieldMap() const { return map_; }
  const std::vector<AdifRecord>& Records() const { return file_.Records; }
  bool NoModeBandCheck() const;

  QLabel* Label2;
  QPushButton* btndatei;
  QLabel* ldatei;
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QLabel* Label1;
  QListWidget* ListeLinks;
  AdifFieldList* ListeRechtsLB;
  QCheckBox* checkkeincheck;
  QPushButton* btnimportstart;
  QPushButton* BitBtn1;

 private:
  void ShowLists();

  AdifFieldMap map_;
  AdifFile file_;
};
