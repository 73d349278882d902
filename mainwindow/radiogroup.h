// TRadioGroup: a framed group of radio items of which at most one is chosen.
// Choosing an item, by the user or by SetItemIndex, runs OnClick, as the
// class library's radio group did; setting the index it already has does not.
#pragma once

#include <QGroupBox>
#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class TRadioGroup : public QGroupBox {
 public:
  explicit TRadioGroup(QWidget* parent = nullptr);

  std::function<void()> OnClick;

  // Replaces the items (Windows-1252 texts); none is chosen afterwards.
  void SetItems(const std::vector<std::string>& items);
  int Count() const { return static_cast<int>(buttons_.size()); }
  std::string ItemText(int index) const;
  QRadioButton* Item(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
  // The chosen item, -1 when none.
  int ItemIndex() const { return itemIndex_; }
  // -1 clears the choice (without OnClick).
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int columns);

 private:
  void Arrange();
  void Chosen(int index);

  QButtonGroup* group_;
  QGridLayout* layout_;
  std::vector<QRadioButton*> buttons_;
  int itemIndex_ = -1;
  int columns_ = 1;
};
