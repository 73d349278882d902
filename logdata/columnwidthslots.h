// The column widths of the WAG module's record browsers in the layout
// record: column c (from 1) of a browser paged by index k is entry 10k + c
// of ColumnWidths for the WAG log window and entry 200 + 10k + c for the WAG
// list windows. Each window reads and writes only entries of its own range,
// so a high index or column number never reaches another window's widths or
// beyond the array.
#pragma once

#include <cstdint>

#include "layoutrecord.h"

enum class LayoutWindow { WagLog, WagList };

// The entry of the column, or -1 when it lies outside the window's range.
int ColumnWidthSlot(LayoutWindow window, int keyNr, int column);
// The stored width; 0 (none stored) outside the window's range.
std::int16_t StoredColumnWidth(const LayoutRecord& layout, LayoutWindow window, int keyNr, int column);
// Stores the width; does nothing outside the window's range.
void StoreColumnWidth(LayoutRecord& layout, LayoutWindow window, int keyNr, int column, std::int16_t width);
