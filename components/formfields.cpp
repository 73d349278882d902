#include "formfields.h"

#include <QGridLayout>
#include <QLabel>

#include "qvbitbtn.h"
#include "qvedit.h"
#include "screentext.h"

std::string FieldText(TqvEdit& edit) {
  std::string text;
  edit.GetValue(text);
  return text;
}

TqvEdit* MakeEdit(QWidget* parent, int maxLength, bool upperCase) {
  auto* edit = new TqvEdit(parent);
  if (maxLength > 0) edit->setMaxLength(maxLength);
  if (upperCase) edit->SetCharCase(ecUpperCase);
  return edit;
}

TqvBitBtn* MakeButton(QWidget* parent, const char* caption) {
  auto* button = new TqvBitBtn(parent);
  button->SetCaption(caption);
  return button;
}

QLabel* MakeLabel(QWidget* parent, const char* text) { return new QLabel(FromCp1252(text), parent); }

void AddRow(QGridLayout* grid, int row, QWidget* parent, const char* caption, QWidget* field) {
  grid->addWidget(MakeLabel(parent, caption), row, 0);
  grid->addWidget(field, row, 1);
}
