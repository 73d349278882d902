#include "scorepanel.h"

#include <algorithm>

std::vector<ShownMultiplier> MergedPanelValues(const EntryMultipliers& entry, char band, std::size_t limit) {
  struct Item {
    ShownMultiplier Shown;
    int Kind;
  };
  std::vector<Item> items;
  // MultiKind's order is the order among equal values.
  for (int kind = 0; kind < kMultiKindCount; ++kind)
    for (ShownMultiplier& v : entry.List(static_cast<MultiKind>(kind), band, limit))
      items.push_back({std::move(v), kind});
  // Each kind's list is ascending already: a stable sort by value, then
  // kind, takes them as a merge would.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.Shown.Value != b.Shown.Value ? a.Shown.Value < b.Shown.Value : a.Kind < b.Kind;
  });
  std::vector<ShownMultiplier> merged;
  for (std::size_t i = 0; i < items.size() && i < limit; ++i) merged.push_back(std::move(items[i].Shown));
  return merged;
}
