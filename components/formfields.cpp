#include "formfields.h"

#include <QGridLayout>
#include <QList>
#include <algorithm>
#include <QLabel>
#include <QToolButton>
#include <QVariant>

#include "qvbitbtn.h"
#include "qvedit.h"
#include "screentext.h"

namespace {
// The property that holds a label's widest text.
constexpr const char* kWidestText = "kivWidestText";
// Where a control stood before GiveLabelsTheirRoom moved it, and where it
// put it: a later run starts again from the first, unless someone else has
// moved the control since.
constexpr const char* kHome = "kivHome";
constexpr const char* kPlaced = "kivPlaced";
}  // namespace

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

QToolButton* MakeSpeedButton(QWidget* parent, const std::string& caption) {
  auto* button = new QToolButton(parent);
  button->setAutoRaise(false);  // framed: a flat caption would pass for a label
  button->setText(FromCp1252(caption));
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QLabel* MakeLabel(QWidget* parent, const char* text) { return new QLabel(FromCp1252(text), parent); }

void ShowKeyCaption(QLabel& label, const std::string& caption) {
  const QString text = FromCp1252(caption);
  QString html;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&') {
        html += QStringLiteral("<u>") + QString(text[i]).toHtmlEscaped() + QStringLiteral("</u>");
        continue;
      }
    }
    html += QString(text[i]).toHtmlEscaped();
  }
  label.setTextFormat(Qt::RichText);
  label.setText(html);
}

void AddRow(QGridLayout* grid, int row, QWidget* parent, const char* caption, QWidget* field) {
  grid->addWidget(MakeLabel(parent, caption), row, 0);
  grid->addWidget(field, row, 1);
}

void ReserveLabelWidth(QLabel& label, const QString& widest) {
  const QString before = label.property(kWidestText).toString();
  if (label.fontMetrics().horizontalAdvance(widest) > label.fontMetrics().horizontalAdvance(before))
    label.setProperty(kWidestText, widest);
}

namespace {

// The width a label needs for its text and for the widest text it is to
// show.
int NeededWidth(const QLabel& label) {
  const QString widest = label.property(kWidestText).toString();
  const QFontMetrics metrics = label.fontMetrics();
  const int text = label.textFormat() == Qt::RichText ? 0 : metrics.horizontalAdvance(label.text());
  const int frame = label.sizeHint().width() - text;
  return std::max(label.sizeHint().width(), metrics.horizontalAdvance(widest) + std::max(0, frame));
}

// The line a widget takes: a label the height of its text, anything else
// its own height.
std::pair<int, int> LineOf(const QWidget& w) {
  const int bottom = qobject_cast<const QLabel*>(&w) ? w.y() + w.fontMetrics().height() : w.y() + w.height();
  return {w.y(), bottom};
}

bool OnLine(const QWidget& w, std::pair<int, int> line) {
  const auto [top, bottom] = LineOf(w);
  return top < line.second && bottom > line.first;
}

}  // namespace

// Each label of a panel takes the width up to the next control right of
// it on its line (or the panel's edge), at least that of its widest text.
// Where that text needs more room, what stands right of it on its line
// moves along as far as the panel allows, and the label itself moves left
// into the gap before it for the rest.
void GiveLabelsTheirRoom(QWidget& panel) {
  const QList<QWidget*> widgets = panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* w : widgets) {
    if (w->property(kPlaced).toPoint() == w->pos() && w->property(kHome).isValid())
      w->move(w->property(kHome).toPoint());
    else
      w->setProperty(kHome, w->pos());
  }
  QList<QLabel*> labels = panel.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
  const int edge = panel.width() - 2;
  for (QLabel* label : labels) {
    // A label standing on a control shows in its place only its own text.
    const bool onControl = std::any_of(widgets.begin(), widgets.end(), [label](const QWidget* other) {
      return !qobject_cast<const QLabel*>(other) && !other->isHidden() && other->geometry().contains(label->pos());
    });
    if (onControl) {
      label->adjustSize();
      continue;
    }
    const std::pair<int, int> line{label->y(), label->y() + label->fontMetrics().height()};
    QList<QWidget*> right;
    int rightEnd = label->x();
    int leftEnd = 0;
    for (QWidget* other : widgets) {
      // An empty label shows nothing to keep clear of, and is not moved.
      const auto* otherLabel = qobject_cast<const QLabel*>(other);
      if (other == label || other->isHidden() || !OnLine(*other, line) || (otherLabel && otherLabel->text().isEmpty()))
        continue;
      if (other->x() > label->x()) {
        right.push_back(other);
        rightEnd = std::max(rightEnd, other->x() + other->width());
      } else if (!qobject_cast<const QLabel*>(other) || other->x() < label->x()) {
        leftEnd = std::max(leftEnd, other->x() + (qobject_cast<const QLabel*>(other)
                                                     ? NeededWidth(*static_cast<QLabel*>(other))
                                                     : other->width()) + 2);
      }
    }
    int limit = edge;
    for (const QWidget* other : right) limit = std::min(limit, other->x() - 2);
    const int needed = NeededWidth(*label);
    int shortfall = label->x() + needed - limit;
    // Only a shown label with a widest text of its own moves others.
    if (label->isHidden() || !label->property(kWidestText).isValid()) shortfall = 0;
    if (shortfall > 0 && !right.isEmpty()) {
      const int push = std::min(shortfall, std::max(0, edge - rightEnd));
      for (QWidget* other : right) other->move(other->x() + push, other->y());
      limit += push;
      shortfall -= push;
    }
    if (shortfall > 0) label->move(std::min(label->x(), std::max(leftEnd, label->x() - shortfall)), label->y());
    const QSize text = label->sizeHint();
    label->resize(std::max(needed, limit - label->x()), text.height());
  }
  for (QWidget* w : widgets) w->setProperty(kPlaced, w->pos());
}
