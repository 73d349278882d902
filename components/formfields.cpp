#include "formfields.h"

#include <QGridLayout>
#include <QList>
#include <algorithm>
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

// Each label of a panel takes the width up to the next control right of
// it on its line (or the panel's edge), at least that of its text, so that
// a value that grows later (points, counts, numbers) is shown whole.
void GiveLabelsTheirRoom(QWidget& panel) {
  const QList<QLabel*> labels = panel.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  const QList<QWidget*> widgets = panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QLabel* label : labels) {
    // A label standing on a control shows in its place only its own text.
    const bool onControl = std::any_of(widgets.begin(), widgets.end(), [label](const QWidget* other) {
      return !qobject_cast<const QLabel*>(other) && !other->isHidden() && other->geometry().contains(label->pos());
    });
    if (onControl) {
      label->adjustSize();
      continue;
    }
    const int top = label->y();
    const int bottom = top + label->fontMetrics().height();
    int right = panel.width() - 2;
    for (const QWidget* other : widgets) {
      if (other == label || other->isHidden() || other->x() <= label->x()) continue;
      const int otherBottom = qobject_cast<const QLabel*>(other) ? other->y() + other->fontMetrics().height()
                                                                 : other->y() + other->height();
      if (other->y() < bottom && otherBottom > top) right = std::min(right, other->x() - 2);
    }
    const QSize text = label->sizeHint();
    label->resize(std::max(text.width(), right - label->x()), text.height());
  }
}
