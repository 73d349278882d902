/*
 * Compares a widget's own palette, font or style sheet with the wanted value and calls the Qt
 * setter only when they differ.
 */
#include "changedonly.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

void SetColourIfChanged(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  const QPalette& current = widget.palette();
  bool same = true;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    same = same && current.isBrushSet(group, role) && current.color(group, role) == colour;
  if (same) return;
  QPalette palette = current;
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

void SetFontStyleIfChanged(QWidget& widget, bool bold, bool underline) {
  const QFont& current = widget.font();
  constexpr auto kStyle = QFont::WeightResolved | QFont::UnderlineResolved;
  // Weight and underline must both be resolved on the widget's own font, not inherited, before
  // equal values count as unchanged.
  if ((current.resolveMask() & kStyle) == kStyle && current.weight() == (bold ? QFont::Bold : QFont::Normal) &&
      current.underline() == underline)
    return;
  QFont font = current;
  font.setBold(bold);
  font.setUnderline(underline);
  widget.setFont(font);
}

void SetStyleSheetIfChanged(QWidget& widget, const QString& styleSheet) {
  if (widget.styleSheet() != styleSheet) widget.setStyleSheet(styleSheet);
}
