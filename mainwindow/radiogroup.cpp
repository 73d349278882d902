/*
 * A group box of radio buttons on an exclusive QButtonGroup whose button ids are the item indexes.
 * A user click on a new item and SetItemIndex both pass through Chosen, which records the index
 * and then runs OnClick. Arrange places the items on the grid column by column.
 */
#include "radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include "screentext.h"

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), layout_(new QGridLayout(this)) {
  group_->setExclusive(true);
  // A click on the item that is already chosen leaves OnClick alone.
  QObject::connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
    if (id != itemIndex_) Chosen(id);
  });
}

void TRadioGroup::SetItems(const std::vector<std::string>& items) {
  for (QRadioButton* button : buttons_) {
    group_->removeButton(button);
    delete button;
  }
  buttons_.clear();
  itemIndex_ = -1;
  // The items take the group's place in the window's Tab order, after the
  // control before the group, not the end of it, however late they are made.
  QWidget* before = previousInFocusChain();
  // Walks back through the focus chain to the nearest widget that takes Tab focus; if it reaches
  // the group itself, the Tab order is left as it is.
  while (before != this && (before->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
    before = before->previousInFocusChain();
  for (const std::string& text : items) {
    auto* button = new QRadioButton(FromCp1252(text), this);
    group_->addButton(button, static_cast<int>(buttons_.size()));
    buttons_.push_back(button);
    if (before != this) {
      QWidget::setTabOrder(before, button);
      before = button;
    }
  }
  Arrange();
}

std::string TRadioGroup::ItemText(int index) const { return ToCp1252(Item(index)->text()); }

void TRadioGroup::SetItemIndex(int index) {
  // An index out of range is treated as -1; for example, SetItemIndex(5) with three items clears
  // the choice.
  if (index < -1 || index >= Count()) index = -1;
  if (index == itemIndex_) return;
  if (index < 0) {
    // An exclusive group cannot uncheck its last button.
    group_->setExclusive(false);
    for (QRadioButton* button : buttons_) button->setChecked(false);
    group_->setExclusive(true);
    itemIndex_ = -1;
    return;
  }
  // setChecked does not emit idClicked, so Chosen is called directly to run OnClick.
  buttons_[static_cast<std::size_t>(index)]->setChecked(true);
  Chosen(index);
}

void TRadioGroup::SetColumns(int columns) {
  columns_ = columns < 1 ? 1 : columns;
  Arrange();
}

void TRadioGroup::Arrange() {
  const int count = Count();
  // The row count is rounded up. With 5 items and 2 columns there are 3 rows, so items 0 to 2 fill
  // column 0 and items 3 and 4 fill column 1.
  const int rows = (count + columns_ - 1) / columns_;
  for (int i = 0; i < count; ++i) {
    layout_->removeWidget(buttons_[static_cast<std::size_t>(i)]);
    layout_->addWidget(buttons_[static_cast<std::size_t>(i)], rows ? i % rows : 0, rows ? i / rows : 0);
  }
}

void TRadioGroup::Chosen(int index) {
  itemIndex_ = index;
  if (OnClick) OnClick();
}
