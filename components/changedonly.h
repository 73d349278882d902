// Setters that touch a control only when what it shows changes. A palette,
// font or style sheet given anew makes Qt recompute the control's size and
// repaint it (a style sheet also repolishes it), even when it is the same
// (a text given anew Qt skips itself); the panels that are refreshed on
// every key and save set their labels through these. Each compares with the control's own state, so no value is
// remembered elsewhere that could go stale.
#pragma once

#include <QPalette>

class QColor;
class QString;
class QWidget;

// The colour of `role` in every colour group, set on the control itself.
void SetColourIfChanged(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

// Bold (or regular) and underlined (or not), set on the control itself.
void SetFontStyleIfChanged(QWidget& widget, bool bold, bool underline);

void SetStyleSheetIfChanged(QWidget& widget, const QString& styleSheet);
