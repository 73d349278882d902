/*
 * Builds the QColor from the value's three low bytes; the top byte is dropped.
 */
#include "screencolour.h"

QColor ColourOf(std::uint32_t colourRef) {
  return QColor(colourRef & 0xFF, (colourRef >> 8) & 0xFF, (colourRef >> 16) & 0xFF);
}
