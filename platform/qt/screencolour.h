// Colours at the screen's edge: a stored Windows colour value (red in the
// low byte, green in the second, blue in the third) as a QColor.
#pragma once

#include <QColor>
#include <cstdint>

QColor ColourOf(std::uint32_t colourRef);
