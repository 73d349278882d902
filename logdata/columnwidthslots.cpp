/*
 * Maps a browser's index number and column to one ColumnWidths entry inside its window's range;
 * the reader and the writer both go through ColumnWidthSlot and share its -1 rule.
 */
#include "columnwidthslots.h"

#include <tuple>

namespace {

struct SlotRange {
  int base;
  int first;
  int last;
};

SlotRange RangeOf(LayoutWindow window) {
  const int last = static_cast<int>(std::tuple_size_v<decltype(LayoutRecord::ColumnWidths)>) - 1;
  // WagLog keeps entries 0 to 199; WagList runs from 200 to the last entry of the array.
  return window == LayoutWindow::WagLog ? SlotRange{0, 0, 199} : SlotRange{200, 200, last};
}

}  // namespace

int ColumnWidthSlot(LayoutWindow window, int keyNr, int column) {
  if (keyNr < 0 || column < 1) return -1;
  const SlotRange range = RangeOf(window);
  // WagList, index 2, column 3 gives 200 + 20 + 3 = 223; WagLog, index 19, column 10 gives 200,
  // which is above 199 and so -1.
  const long slot = range.base + 10L * keyNr + column;
  return slot >= range.first && slot <= range.last ? static_cast<int>(slot) : -1;
}

std::int16_t StoredColumnWidth(const LayoutRecord& layout, LayoutWindow window, int keyNr, int column) {
  const int slot = ColumnWidthSlot(window, keyNr, column);
  return slot < 0 ? 0 : layout.ColumnWidths[slot];
}

void StoreColumnWidth(LayoutRecord& layout, LayoutWindow window, int keyNr, int column, std::int16_t width) {
  const int slot = ColumnWidthSlot(window, keyNr, column);
  if (slot >= 0) layout.ColumnWidths[slot] = width;
}
