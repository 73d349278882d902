// Paints a window in the colours of the global settings: the window, its
// labels (by their Tag), the side-menu texts, its panels with the record
// browsers in them, and the side picture.
//
// A widget's Tag is its integer property "Tag" (0 when not set): 99 marks
// headings, 98 labels that keep their colour, 0 to 97 other labels, 100 to
// 1999 the entries of the side menu; an inner panel with Tag 99 takes the
// panel colour.
#pragma once

#include <cstdint>

#include "screencolour.h"

class QLabel;
class QWidget;

// The notice naming the maker, shown in the notice label.
extern const char* const MakerNotice;

int WidgetTag(const QWidget& widget);
void SetWidgetTag(QWidget& widget, int tag);

void ApplyColourScheme(QWidget& window, QLabel* sideImage, QLabel* noticeLabel);

// A side-menu entry as every window with the side picture shows it: white
// bold italic Arial at 10 points, readable on the picture's dark stripe.
void StyleSideMenuEntry(QLabel& label);
