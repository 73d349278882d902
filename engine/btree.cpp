/*
 * Keeps one B-tree per key of an index file: each page holds sorted entries (length-prefixed key,
 * record reference, child to its right) and a leftChild for the keys before its first entry.
 * Inserts recurse down and pass Overflow up, where a full child shares with a sibling or splits,
 * and a split root adds a level. Deletions pass Underflow up, where borrowing or merging repairs
 * it, and an emptied root drops a level. Each key's descriptor keeps a SearchPathState of (page,
 * index) levels that SearchPath fills and the step functions move, so browsing continues from the
 * last result; every insert or remove invalidates it.
 */
#include "btree.h"

#include <cassert>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "engineerror.h"
#include "pagepool.h"

namespace {

// Room for two full pages, the separator between them and the pending entry of an insert.
constexpr int kMaxCombined = 2 * kMaxEntriesPerPage + 2;

// Reports a tree shape that the rules exclude (depth, counts, mixed leaves) as kEngineShortRead
// and returns false, so callers can write return Defect().
bool Defect() {
  SetEngineError(kEngineShortRead);
  return false;
}

// Orders first by the key bytes, then puts a shorter key before a longer one with the same prefix
// ("AB" before "ABC"), and only in trees with duplicates then by reference. Without duplicates,
// equal keys compare equal whatever their references. Returns -1, 0 or 1.
int CompareEntry(std::string_view key, std::int32_t reference, const PageEntry& e, bool duplicates) {
  const std::size_t length = e.key[0];
  const std::size_t common = std::min(key.size(), length);
  int c = common ? std::memcmp(key.data(), e.key + 1, common) : 0;
  if (c != 0) return c < 0 ? -1 : 1;
  if (key.size() != length) return key.size() < length ? -1 : 1;
  if (!duplicates) return 0;
  return reference < e.reference ? -1 : (reference > e.reference ? 1 : 0);
}

// key[0] holds the length and the bytes follow it, which is the layout EntryKey reads back.
PageEntry MakeEntry(std::string_view key, std::int32_t reference, std::int32_t child) {
  PageEntry e;
  e.reference = reference;
  e.child = child;
  e.key[0] = static_cast<std::uint8_t>(key.size());
  if (!key.empty()) std::memcpy(e.key + 1, key.data(), key.size());
  return e;
}

std::string EntryKey(const PageEntry& e) {
  return std::string(reinterpret_cast<const char*>(e.key + 1), e.key[0]);
}

// Binary search of one page as the search of the tree does it: found gives
// the equal entry's index, otherwise index is the entry before the key.
bool SearchPage(PageBuffer* b, std::string_view key, std::int32_t reference, bool duplicates,
                int& index) {
  // Positions run from 1 to count. Example: for keys A, C, E and key D, middle 2 (C) sets low to
  // 3, then middle 3 (E) sets high to 2, so the search misses and index is 2.
  int low = 1, high = b->count, middle = 0;
  while (high >= low) {
    middle = (low + high) / 2;
    int c = CompareEntry(key, reference, b->Entry(middle), duplicates);
    if (c <= 0) high = middle - 1;
    if (c >= 0) low = middle + 1;
  }
  // On a match both bounds step past middle, so low - high is 2. On a miss low is high + 1, and
  // high is the last smaller entry, or 0 when the key sorts first.
  if (low - high >= 2) {
    index = middle;
    return true;
  }
  index = high;
  return false;
}

// MinFill, E div 2, is the fewest entries that a non-root page keeps after a change.
struct Tree {
  Fileblock* fb;
  int keyNr;
  Descriptor& d;
  int E() const { return d.entriesPerPage; }
  int MinFill() const { return d.entriesPerPage / 2; }
  PageBuffer* Page(std::int32_t page) { return GetPage(fb, page, keyNr); }
};

// Spreads the combined entries over two pages: leftCount entries to the
// left page, the next one as the separator that comes back (its child the
// right page), the rest to the right page under the separator's old child.
// Split, share and borrow all end here.
// The tree is read only by the assertion on the page sizes.
PageEntry Spread([[maybe_unused]] const Tree& t, PageBuffer* left, PageBuffer* right, const PageEntry* combined,
                 int total, int leftCount) {
  // Example: with total 9 and leftCount 4, entries 0-3 go to the left page, entry 4 becomes the
  // separator and entries 5-8 go to the right page.
  assert(leftCount >= 0 && leftCount < total);
  left->count = static_cast<std::uint16_t>(leftCount);
  std::copy(combined, combined + leftCount, left->entries);
  PageEntry separator = combined[leftCount];
  right->count = static_cast<std::uint16_t>(total - leftCount - 1);
  std::copy(combined + leftCount + 1, combined + total, right->entries);
  // The separator's old child held the keys between it and the right page's first entry, so it
  // becomes the right page's leftChild.
  right->leftChild = separator.child;
  separator.child = right->page;
  assert(left->count <= t.E() && right->count <= t.E());
  MarkPageDirty(left);
  MarkPageDirty(right);
  return separator;
}

// Spreads the combined entries (left page, separator, right page) over the
// two pages, the separator at sepIndex of the parent.
void Distribute(const Tree& t, PageBuffer* parent, int sepIndex, PageBuffer* left, PageBuffer* right,
                const PageEntry* combined, int total, int leftCount) {
  // The returned separator replaces the old one in place, so the parent's count stays the same.
  parent->Entry(sepIndex) = Spread(t, left, right, combined, total, leftCount);
  MarkPageDirty(parent);
}

// Left page entries, separator (taking the right page's leftmost child), right
// page entries; leftEntries/rightEntries override a page's own entries.
int Combine(PageBuffer* parent, int sepIndex, PageBuffer* left, PageBuffer* right,
            const PageEntry* leftEntries, int leftCount, const PageEntry* rightEntries,
            int rightCount, PageEntry* out) {
  int n = 0;
  for (int i = 0; i < leftCount; ++i) out[n++] = leftEntries ? leftEntries[i] : left->entries[i];
  // The separator comes down from the parent with right->leftChild as its child, so each entry in
  // out carries the subtree to its right, ready for Spread.
  out[n] = parent->Entry(sepIndex);
  out[n++].child = right->leftChild;
  for (int i = 0; i < rightCount; ++i) out[n++] = rightEntries ? rightEntries[i] : right->entries[i];
  return n;
}

enum class Ins { Done, Duplicate, Overflow, Error };

// Puts the pending entry after entry pos of the page when it has room.
Ins Place(Tree& t, std::int32_t page, const PageEntry& pending, int pos) {
  PageBuffer* b = t.Page(page);
  if (!b) return Ins::Error;
  // A full page is left unchanged, and Overflow makes the caller share or split it with the same
  // pos.
  if (b->count >= t.E()) return Ins::Overflow;
  // Slots pos..count-1 move up by one, so the pending entry lands in slot pos, right after entry
  // pos.
  for (int i = b->count; i > pos; --i) b->entries[i] = b->entries[i - 1];
  b->entries[pos] = pending;
  ++b->count;
  MarkPageDirty(b);
  return Ins::Done;
}

// The E entries of a full page with the pending entry put after entry pos.
void WithPending(PageBuffer* b, const PageEntry& pending, int pos, PageEntry* out) {
  // The result holds count + 1 entries, so the caller's array needs room for E + 1.
  int n = 0;
  for (int i = 0; i < pos; ++i) out[n++] = b->entries[i];
  out[n++] = pending;
  for (int i = pos; i < b->count; ++i) out[n++] = b->entries[i];
}

// Splits the full page holding the pending entry: the first E div 2 entries
// stay, the next becomes the new pending entry for the parent and the rest go
// to a new page.
Ins Split(Tree& t, std::int32_t page, PageEntry& pending, int pos) {
  PageBuffer* b = t.Page(page);
  if (!b) return Ins::Error;
  // b stays pinned while NewPage fetches a buffer for the new page.
  PagePin pin(b);
  PageEntry all[kMaxEntriesPerPage + 1];
  WithPending(b, pending, pos, all);
  // Example: with E 8, total is 9; 4 entries stay, the fifth goes up as pending with the new page
  // as its child, and 4 move to the new page. With E 7, 3 entries stay and 4 move.
  const int total = b->count + 1;
  PageBuffer* fresh = NewPage(t.fb, t.keyNr);
  if (!fresh) return Ins::Error;
  // A split page held E entries and the pending one: both halves are full
  // enough whatever the file held before.
  pending = Spread(t, b, fresh, all, total, t.MinFill());
  assert(b->count >= t.MinFill() && fresh->count >= t.MinFill());
  // Overflow tells the caller that pending, now the separator, still has to go into the parent.
  return Ins::Overflow;
}

// The child at position h of the parent is full and must take the pending
// entry after its entry pos: share with a sibling when one has room, else
// split it (then the pending entry goes to the parent after entry h).
Ins ShareOrSplit(Tree& t, std::int32_t parentPage, int h, PageEntry& pending, int pos) {
  {
    PageBuffer* parent = t.Page(parentPage);
    if (!parent) return Ins::Error;
    PagePin parentPin(parent);
    // A parent without entries has only its leftChild and so no sibling, and the code goes on to
    // split.
    if (parent->count > 0) {
      // A child with a right neighbour (h < count) shares with it across separator h + 1. The
      // rightmost child shares with its left neighbour across separator h.
      const bool childIsLeft = h < parent->count;
      const int sepIndex = childIsLeft ? h + 1 : h;
      PageBuffer* child = t.Page(parent->ChildAt(h));
      if (!child) return Ins::Error;
      PagePin childPin(child);
      PageBuffer* sibling = t.Page(parent->ChildAt(childIsLeft ? h + 1 : h - 1));
      if (!sibling) return Ins::Error;
      PagePin siblingPin(sibling);
      if (sibling->count < t.E()) {
        PageEntry full[kMaxEntriesPerPage + 1];
        WithPending(child, pending, pos, full);
        PageEntry combined[kMaxCombined];
        PageBuffer* left = childIsLeft ? child : sibling;
        PageBuffer* right = childIsLeft ? sibling : child;
        int total = childIsLeft
                        ? Combine(parent, sepIndex, left, right, full, child->count + 1, nullptr,
                                  sibling->count, combined)
                        : Combine(parent, sepIndex, left, right, nullptr, sibling->count, full,
                                  child->count + 1, combined);
        // The child's side keeps total / 2 entries on either side. Example: E 4, the child is on
        // the left and holds 4 entries plus the pending one, and the sibling holds 2. Then total
        // is 5 + 1 + 2 = 8, the child keeps 4, one entry goes up as separator and the sibling ends
        // with 3.
        const int keep = total / 2;
        const int leftCount = childIsLeft ? keep : total - 1 - keep;
        Distribute(t, parent, sepIndex, left, right, combined, total, leftCount);
        assert(left->count >= t.MinFill() && right->count >= t.MinFill());
        // Sharing leaves the parent's count unchanged, so nothing has to go up.
        return Ins::Done;
      }
    }
  }
  std::int32_t childPage;
  {
    // The pins ended with the block above. The parent is fetched again only to read the child's
    // page number for the split.
    PageBuffer* parent = t.Page(parentPage);
    if (!parent) return Ins::Error;
    childPage = parent->ChildAt(h);
  }
  return Split(t, childPage, pending, pos);
}

// Inserts below page. On Overflow, pending is the entry still to be placed, and pos is the entry
// of this page after which it belongs; the caller uses both for ShareOrSplit or the root split.
Ins InsertInto(Tree& t, std::int32_t page, int depth, std::string_view key, std::int32_t reference,
               PageEntry& pending, int& pos) {
  // Depth beyond kMaxPathDepth counts as a damaged tree, which also ends recursion through a cycle
  // of pages.
  if (depth >= kMaxPathDepth) return Defect(), Ins::Error;
  int h = 0;
  std::int32_t child = 0;
  {
    PageBuffer* b = t.Page(page);
    if (!b) return Ins::Error;
    // An entry that compares equal (key, and the reference too with duplicates) is left alone and
    // reported as Duplicate.
    if (SearchPage(b, key, reference, t.d.duplicates, h)) return Ins::Duplicate;
    // b is not used after this block: the child is reached by page number, and Place fetches this
    // page again.
    child = b->ChildAt(h);
  }
  // At a leaf the new entry becomes pending, with no child.
  if (child == 0) {
    pending = MakeEntry(key, reference, 0);
  } else {
    int childPos = 0;
    Ins r = InsertInto(t, child, depth + 1, key, reference, pending, childPos);
    if (r != Ins::Overflow) return r;
    // The child overflowed. Sharing ends the insert; a split turns pending into a separator that
    // goes into this page after entry h.
    r = ShareOrSplit(t, page, h, pending, childPos);
    if (r != Ins::Overflow) return r;
  }
  pos = h;
  return Place(t, page, pending, h);
}

enum class Del { NotFound, Done, Underflow, Error };

// Fetches the page again after a rebalance, which may have taken a separator from it, and reports
// whether it is now below MinFill.
Del FillResult(Tree& t, std::int32_t page) {
  PageBuffer* b = t.Page(page);
  if (!b) return Del::Error;
  return b->count < t.MinFill() ? Del::Underflow : Del::Done;
}

// Repairs the underfull child at position c of the page by borrowing from a
// sibling or merging with it.
bool Rebalance(Tree& t, std::int32_t page, int c) {
  PageBuffer* parent = t.Page(page);
  if (!parent) return false;
  PagePin parentPin(parent);
  // An inner page with no entries has only one child and no sibling to borrow from.
  if (parent->count == 0) return Defect();
  const bool childIsLeft = c < parent->count;
  const int sepIndex = childIsLeft ? c + 1 : c;
  // The pair is always child sepIndex - 1 on the left and child sepIndex on the right, with
  // separator sepIndex between them.
  PageBuffer* left = t.Page(parent->ChildAt(sepIndex - 1));
  if (!left) return false;
  PagePin leftPin(left);
  PageBuffer* right = t.Page(parent->ChildAt(sepIndex));
  if (!right) return false;
  PagePin rightPin(right);
  // A leaf paired with an inner page would mean leaves at different depths.
  if ((left->leftChild == 0) != (right->leftChild == 0)) return Defect();
  const int m = t.MinFill();
  const int s = childIsLeft ? right->count : left->count;
  // The sibling gives half its surplus over MinFill, rounded up. Example: E 8, MinFill 4, the
  // child fell to 3 and the sibling holds 7. Then move is 2, total is 3 + 1 + 7 = 11, and Spread
  // leaves 5 on each side. A sibling at exactly 4 gives move 0, which means a merge.
  const int move = (s - m + 1) / 2;
  PageEntry combined[kMaxCombined];
  const int total =
      Combine(parent, sepIndex, left, right, nullptr, left->count, nullptr, right->count, combined);
  if (move > 0) {
    // The child gains move entries, one of them the old separator.
    const int leftCount = childIsLeft ? left->count + move : left->count - move;
    Distribute(t, parent, sepIndex, left, right, combined, total, leftCount);
    return true;
  }
  // Merge: for example 3 + 1 + 4 = 8 fits E 8. A larger sum means the counts broke the fill rule.
  if (total > t.E()) return Defect();
  // The left page takes every entry, the separator included with right's leftChild as its child,
  // and the right page is released.
  left->count = static_cast<std::uint16_t>(total);
  std::copy(combined, combined + total, left->entries);
  MarkPageDirty(left);
  if (!ReleasePage(right)) return false;
  // The entries after the separator move down over it, and the parent may now be underfull for its
  // caller to repair.
  for (int i = sepIndex; i < parent->count; ++i) parent->entries[i - 1] = parent->entries[i];
  --parent->count;
  MarkPageDirty(parent);
  return true;
}

// Removes the last entry of the subtree's rightmost leaf into removed.
Del RemoveLast(Tree& t, std::int32_t page, int depth, PageEntry& removed) {
  if (depth >= kMaxPathDepth) return Defect(), Del::Error;
  std::int32_t child;
  int count;
  {
    PageBuffer* b = t.Page(page);
    if (!b) return Del::Error;
    // A page without entries has no last entry to give.
    if (b->count == 0) return Defect(), Del::Error;
    count = b->count;
    // ChildAt(count) is the rightmost subtree. At a leaf it is 0, and Entry(count) is the largest
    // entry.
    child = b->ChildAt(count);
    if (child == 0) {
      removed = b->Entry(count);
      --b->count;
      MarkPageDirty(b);
      return b->count < t.MinFill() ? Del::Underflow : Del::Done;
    }
  }
  Del r = RemoveLast(t, child, depth + 1, removed);
  if (r != Del::Underflow) return r;
  // Position count is the rightmost child, so Rebalance pairs it with its left neighbour.
  if (!Rebalance(t, page, count)) return Del::Error;
  return FillResult(t, page);
}

Del RemoveFrom(Tree& t, std::int32_t page, int depth, std::string_view key, std::int32_t reference) {
  if (depth >= kMaxPathDepth) return Defect(), Del::Error;
  int i = 0;
  bool found;
  std::int32_t child;
  {
    PageBuffer* b = t.Page(page);
    if (!b) return Del::Error;
    found = SearchPage(b, key, reference, t.d.duplicates, i);
    // Found in a leaf: the entries after it move down over it.
    if (found && b->leftChild == 0) {
      for (int j = i; j < b->count; ++j) b->entries[j - 1] = b->entries[j];
      --b->count;
      MarkPageDirty(b);
      return b->count < t.MinFill() ? Del::Underflow : Del::Done;
    }
    // On a match, ChildAt(i - 1), the subtree left of entry i, holds the predecessor. On a miss,
    // ChildAt(i) is where the key would lie.
    child = found ? b->ChildAt(i - 1) : b->ChildAt(i);
  }
  if (!found) {
    // Reaching a leaf without a match means the key (and the reference too, with duplicates) is
    // not in the tree.
    if (child == 0) return Del::NotFound;
    Del r = RemoveFrom(t, child, depth + 1, key, reference);
    if (r != Del::Underflow) return r;
    if (!Rebalance(t, page, i)) return Del::Error;
    return FillResult(t, page);
  }
  // Found in an inner page: its predecessor takes its place.
  PageEntry predecessor;
  // The last entry of the subtree left of entry i is the entry just before it in order.
  Del r = RemoveLast(t, child, depth + 1, predecessor);
  if (r == Del::Error) return r;
  {
    PageBuffer* b = t.Page(page);
    if (!b) return Del::Error;
    PageEntry& e = b->Entry(i);
    // Only the key and the reference are copied; entry i keeps its own child, the subtree to its
    // right.
    e.reference = predecessor.reference;
    std::memcpy(e.key, predecessor.key, sizeof e.key);
    MarkPageDirty(b);
  }
  // The replacement has to come first: child i - 1 always has a right neighbour here, so Rebalance
  // works across separator i, which must already hold the predecessor.
  if (r == Del::Underflow && !Rebalance(t, page, i - 1)) return Del::Error;
  return FillResult(t, page);
}

void SetResult(const PageEntry& e, std::int32_t& reference, std::string& key) {
  reference = e.reference;
  key = EntryKey(e);
}

bool Push(SearchPathState& path, std::int32_t page, int index) {
  if (path.depth >= kMaxPathDepth) return Defect();
  path.levels[path.depth].page = page;
  // The index is stored in one byte.
  path.levels[path.depth].index = static_cast<std::uint8_t>(index);
  ++path.depth;
  return true;
}

}  // namespace

// Records at each level the page and the index of the matching entry or of the entry before the
// key. A match also returns its reference, which matters where references are not compared.
SearchResult SearchPath(Fileblock* fb, int keyNr, std::int32_t& reference, std::string_view key,
                        SearchPathState& path) {
  Descriptor& d = fb->descriptors[keyNr];
  path.valid = false;
  path.depth = 0;
  std::int32_t page = d.root;
  bool found = false;
  while (page != 0) {
    if (path.depth >= kMaxPathDepth) return Defect(), SearchResult::Error;
    PageBuffer* b = GetPage(fb, page, keyNr);
    if (!b) return SearchResult::Error;
    int index = 0;
    found = SearchPage(b, key, reference, d.duplicates, index);
    Push(path, page, index);
    if (found) {
      reference = b->Entry(index).reference;
      break;
    }
    page = b->ChildAt(index);
  }
  if (!found)
    while (path.depth > 0 && path.levels[path.depth - 1].index == 0) --path.depth;
  path.valid = true;
  return found ? SearchResult::Found : SearchResult::NotFound;
}

bool InsertKeyEntry(Fileblock* fb, int keyNr, std::int32_t reference, std::string_view key,
                    bool& duplicate) {
  duplicate = false;
  Descriptor& d = fb->descriptors[keyNr];
  // The entry count is checked before the tree changes, so it never wraps.
  if (d.keyEntries < 0 || d.keyEntries == std::numeric_limits<std::int32_t>::max()) return Defect();
  // The change is marked and the saved path invalidated before the search, so this happens for a
  // duplicate as well.
  if (!MarkChanged(fb)) return false;
  d.path.valid = false;
  Tree t{fb, keyNr, d};
  // An empty tree gets a root leaf holding only the new entry.
  if (d.root == 0) {
    PageBuffer* root = NewPage(fb, keyNr);
    if (!root) return false;
    root->count = 1;
    root->entries[0] = MakeEntry(key, reference, 0);
    d.root = root->page;
  } else {
    PageEntry pending;
    int pos = 0;
    Ins r = InsertInto(t, d.root, 0, key, reference, pending, pos);
    if (r == Ins::Error) return false;
    // A duplicate leaves the tree and the count unchanged and still returns true, with duplicate
    // telling the caller.
    if (r == Ins::Duplicate) {
      duplicate = true;
      return true;
    }
    // The root overflowed and has no sibling, so it splits. The new root holds only the separator,
    // with the old root as its leftChild, which puts every leaf one level deeper.
    if (r == Ins::Overflow) {
      std::int32_t oldRoot = d.root;
      if (Split(t, oldRoot, pending, pos) == Ins::Error) return false;
      PageBuffer* root = NewPage(fb, keyNr);
      if (!root) return false;
      root->count = 1;
      root->entries[0] = pending;
      root->leftChild = oldRoot;
      d.root = root->page;
    }
  }
  ++d.keyEntries;
  d.headerChanged = true;
  return true;
}

bool RemoveKeyEntry(Fileblock* fb, int keyNr, std::int32_t reference, std::string_view key,
                    bool& notFound) {
  notFound = false;
  Descriptor& d = fb->descriptors[keyNr];
  // A non-empty tree whose count says empty is treated as damaged.
  if (d.root != 0 && d.keyEntries <= 0) return Defect();
  if (!MarkChanged(fb)) return false;
  d.path.valid = false;
  if (d.root == 0) {
    notFound = true;
    return true;
  }
  Tree t{fb, keyNr, d};
  Del r = RemoveFrom(t, d.root, 0, key, reference);
  if (r == Del::Error) return false;
  if (r == Del::NotFound) {
    notFound = true;
    return true;
  }
  PageBuffer* root = GetPage(fb, d.root, keyNr);
  if (!root) return false;
  // A root without entries (its last separator merged away, or its last leaf entry removed) gives
  // way to its leftChild. That child is 0 for a leaf, so the tree becomes empty.
  if (root->count == 0) {
    std::int32_t newRoot = root->leftChild;
    if (!ReleasePage(root)) return false;
    d.root = newRoot;
  }
  --d.keyEntries;
  d.headerChanged = true;
  return true;
}

// A level at index i stands at Entry(i) of its page (index 0: before the first entry), and an
// empty valid path stands before the first entry. An invalid path is rebuilt from key and
// reference first.
bool StepNextKey(Fileblock* fb, int keyNr, SearchPathState& path, std::int32_t& reference,
                 std::string& key) {
  Descriptor& d = fb->descriptors[keyNr];
  if (!path.valid) {
    std::int32_t ref = reference;
    if (SearchPath(fb, keyNr, ref, key, path) == SearchResult::Error) return false;
  }
  if (d.root == 0) {
    path.depth = 0;
    SetEngineError(kEngineEndOfIndex);
    return false;
  }
  std::int32_t child;
  if (path.depth == 0) {
    PageBuffer* root = GetPage(fb, d.root, keyNr);
    if (!root) return false;
    Push(path, d.root, 0);
    // From an empty path the walk enters the root's leftChild and so reaches the first entry.
    child = root->leftChild;
  } else {
    const PathLevel& level = path.levels[path.depth - 1];
    PageBuffer* b = GetPage(fb, level.page, keyNr);
    if (!b) return false;
    if (level.index > b->count) return Defect();
    // ChildAt(index) is the subtree right of the current entry, and the loop below goes down its
    // leftmost edge, pushing index 0 at each page.
    child = b->ChildAt(level.index);
  }
  while (child != 0) {
    PageBuffer* b = GetPage(fb, child, keyNr);
    if (!b || !Push(path, child, 0)) {
      path.depth = 0;
      return false;
    }
    child = b->leftChild;
  }
  for (;;) {
    PathLevel& level = path.levels[path.depth - 1];
    PageBuffer* b = GetPage(fb, level.page, keyNr);
    if (!b) return false;
    // A used-up page hands back to its parent level, whose index names the child just finished, so
    // the next parent entry comes next.
    if (level.index >= b->count && path.depth > 1) {
      --path.depth;
      continue;
    }
    if (level.index < b->count) {
      ++level.index;
      SetResult(b->Entry(level.index), reference, key);
      return true;
    }
    // Past the root's last entry: end of index, and the path is emptied.
    path.depth = 0;
    SetEngineError(kEngineEndOfIndex);
    return false;
  }
}

namespace {

// After a search that missed its key, the entry just before the place where
// the key would stand: the path's last level points at it.
bool EntryBeforeMissedKey(Fileblock* fb, int keyNr, const SearchPathState& path,
                          std::int32_t& reference, std::string& key) {
  // An empty path after a miss means that the key sorts before every entry.
  if (path.depth == 0) {
    SetEngineError(kEngineStartOfIndex);
    return false;
  }
  const PathLevel& level = path.levels[path.depth - 1];
  PageBuffer* b = GetPage(fb, level.page, keyNr);
  if (!b) return false;
  // Levels kept after trimming have index 1..count; any other value means the path no longer fits
  // the page.
  if (level.index < 1 || level.index > b->count) return Defect();
  SetResult(b->Entry(level.index), reference, key);
  return true;
}

}  // namespace

bool StepPrevKey(Fileblock* fb, int keyNr, SearchPathState& path, std::int32_t& reference,
                 std::string& key) {
  Descriptor& d = fb->descriptors[keyNr];
  if (!path.valid) {
    std::int32_t ref = reference;
    SearchResult r = SearchPath(fb, keyNr, ref, key, path);
    if (r == SearchResult::Error) return false;
    if (r == SearchResult::NotFound) {
      // After a miss the path already names the entry before the key, which is returned without a
      // step.
      return EntryBeforeMissedKey(fb, keyNr, path, reference, key);
    }
  }
  if (d.root == 0) {
    path.depth = 0;
    SetEngineError(kEngineStartOfIndex);
    return false;
  }
  if (path.depth == 0) {
    PageBuffer* root = GetPage(fb, d.root, keyNr);
    if (!root) return false;
    // Index count + 1 stands after the root's last entry, so the step reaches the tree's last
    // entry.
    Push(path, d.root, root->count + 1);
  }
  std::int32_t child;
  {
    PathLevel& level = path.levels[path.depth - 1];
    PageBuffer* b = GetPage(fb, level.page, keyNr);
    if (!b) return false;
    if (level.index == 0 || level.index > b->count + 1) return Defect();
    // Stepping back from Entry(i) enters ChildAt(i - 1), the subtree between Entry(i - 1) and
    // Entry(i), and then follows its rightmost edge.
    --level.index;
    child = b->ChildAt(level.index);
  }
  while (child != 0) {
    PageBuffer* b = GetPage(fb, child, keyNr);
    if (!b || !Push(path, child, b->count)) {
      path.depth = 0;
      return false;
    }
    child = b->ChildAt(b->count);
  }
  while (path.levels[path.depth - 1].index == 0 && path.depth > 1) --path.depth;
  // Levels at index 0 were dropped just above, so the remaining level's entry precedes everything
  // below it.
  const PathLevel& level = path.levels[path.depth - 1];
  if (level.index != 0) {
    PageBuffer* b = GetPage(fb, level.page, keyNr);
    if (!b) return false;
    if (level.index > b->count) return Defect();
    SetResult(b->Entry(level.index), reference, key);
    return true;
  }
  // Before the first entry: start of index, and the path is emptied.
  path.depth = 0;
  SetEngineError(kEngineStartOfIndex);
  return false;
}

// An empty valid path is where the next step, forward or back, yields the first or the last entry.
void TreeResetKey(Fileblock* fb, int keyNr) {
  SearchPathState& path = fb->descriptors[keyNr].path;
  path.depth = 0;
  path.valid = true;
}

namespace {

// The first entry of the key: with duplicates the one with the lowest
// reference. Uses the given path.
bool FirstOfKey(Fileblock* fb, int keyNr, SearchPathState& path, std::int32_t& reference,
                std::string_view key, bool& found) {
  const Descriptor& d = fb->descriptors[keyNr];
  std::int32_t ref = 0;
  // With duplicates, reference 0 sorts before every entry of the key (TreeCheck requires
  // references of at least 1), so the search misses and stands just before the first of them.
  SearchResult r = SearchPath(fb, keyNr, ref, key, path);
  if (r == SearchResult::Error) return false;
  if (r == SearchResult::Found || !d.duplicates) {
    found = r == SearchResult::Found;
    if (found) reference = ref;
    return true;
  }
  // key is a view, so the stepped key goes into a copy for the comparison.
  std::string next(key);
  if (!StepNextKey(fb, keyNr, path, ref, next)) {
    // Running off the end only means that no entry has the key; other errors pass on.
    if (EngineError != kEngineEndOfIndex) return false;
    ResetEngineError();
    found = false;
    return true;
  }
  found = next == key;
  if (found) reference = ref;
  return true;
}

}  // namespace

bool TreeFindKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string_view key) {
  bool found = false;
  // Uses the descriptor's own path, so later steps continue from the entry found.
  if (!FirstOfKey(fb, keyNr, fb->descriptors[keyNr].path, reference, key, found)) return false;
  if (!found) {
    SetEngineError(kEngineKeyNotFound);
    return false;
  }
  return true;
}

bool TreeSearchKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key) {
  SearchPathState& path = fb->descriptors[keyNr].path;
  std::int32_t ref = 0;
  // With reference 0 this matches only where references are not compared; otherwise the step below
  // gives the first entry at or after the key and writes that entry's key into key.
  SearchResult r = SearchPath(fb, keyNr, ref, key, path);
  if (r == SearchResult::Error) return false;
  if (r == SearchResult::Found) {
    reference = ref;
    return true;
  }
  if (!StepNextKey(fb, keyNr, path, ref, key)) {
    // Past the end becomes kEngineNoKeyGreaterOrEqual.
    if (EngineError == kEngineEndOfIndex) EngineError = kEngineNoKeyGreaterOrEqual;
    return false;
  }
  reference = ref;
  return true;
}

bool TreeFindKeyAndRef(Fileblock* fb, int keyNr, std::int32_t& reference, int direction,
                       std::string& key) {
  SearchPathState& path = fb->descriptors[keyNr].path;
  std::int32_t ref = reference;
  SearchResult r = SearchPath(fb, keyNr, ref, key, path);
  if (r == SearchResult::Error) return false;
  if (r == SearchResult::Found) {
    reference = ref;
    return true;
  }
  // On a miss, direction picks the next entry (> 0), the entry before (< 0) or failure (0).
  if (direction > 0) return StepNextKey(fb, keyNr, path, reference, key);
  if (direction < 0) {
    return EntryBeforeMissedKey(fb, keyNr, path, reference, key);
  }
  SetEngineError(kEngineKeyAndRefNotFound);
  return false;
}

bool TreeFindKeyAndRefOrNear(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key) {
  SearchPathState& path = fb->descriptors[keyNr].path;
  std::int32_t ref = reference;
  SearchResult r = SearchPath(fb, keyNr, ref, key, path);
  if (r == SearchResult::Error) return false;
  if (r == SearchResult::Found) {
    reference = ref;
    return true;
  }
  // Copies keep key and reference unchanged when no next entry exists.
  std::int32_t nextRef = reference;
  std::string nextKey = key;
  if (StepNextKey(fb, keyNr, path, nextRef, nextKey)) {
    reference = nextRef;
    key = nextKey;
    return true;
  }
  if (EngineError != kEngineEndOfIndex) return false;
  ResetEngineError();
  // With no entry after the key, an empty path stands after the last entry, so StepPrevKey returns
  // the tree's last entry.
  path.depth = 0;
  path.valid = true;
  return StepPrevKey(fb, keyNr, path, reference, key);
}

bool TreeKeyExists(Fileblock* fb, int keyNr, std::int32_t reference, std::string_view key) {
  const Descriptor& d = fb->descriptors[keyNr];
  // A local path leaves the descriptor's browsing position untouched.
  SearchPathState local;
  // With duplicates and a nonzero reference the exact pair must exist; otherwise any entry with
  // the key counts.
  if (d.duplicates && reference != 0) {
    std::int32_t ref = reference;
    return SearchPath(fb, keyNr, ref, key, local) == SearchResult::Found;
  }
  std::int32_t ref = 0;
  bool found = false;
  if (!FirstOfKey(fb, keyNr, local, ref, key, found)) return false;
  return found;
}

bool TreeKeyToPosition(Fileblock* fb, int keyNr, std::uint16_t& position, std::int32_t reference,
                       std::string_view key, std::uint16_t scale) {
  const Descriptor& d = fb->descriptors[keyNr];
  if (scale == 0) {
    SetEngineError(kEngineScaleZero);
    return false;
  }
  if (d.root == 0) {
    SetEngineError(kEngineEmptyIndexPosition);
    return false;
  }
  const std::int64_t E = d.entriesPerPage;
  // The estimate assumes F = E - E/4 entries in every child. The root is seen as count + 1 slots,
  // each F + 1 positions wide, counting the entry that leads the slot.
  const std::int64_t F = E - E / 4;
  PageBuffer* root = GetPage(fb, d.root, keyNr);
  if (!root) return false;
  int i1 = 0;
  bool inRoot = SearchPage(root, key, reference, d.duplicates, i1);
  const std::int64_t c1 = root->count;
  std::int64_t i2 = 0, c2 = F;
  // Only the root and one child level are read. A key found in the root, or a leaf root, leaves i2
  // at 0 and so gives M = (F + 1) * i1.
  if (!inRoot && root->leftChild != 0) {
    PageBuffer* child = GetPage(fb, root->ChildAt(i1), keyNr);
    if (!child) return false;
    int index = 0;
    SearchPage(child, key, reference, d.duplicates, index);
    i2 = index;
    c2 = child->count > 0 ? child->count : F;
  }
  std::int64_t M;
  if (i2 == 1 && i1 == 0) {
    M = 1;
  } else {
    // Q - Q/2 rounds i2 * (F + 1) / c2 half up. Example: E 8 so F 6; the root has 3 entries, and
    // the key lies after root entry 1 at child index 3 of 6. Then Q = 3 * 7 * 2 / 6 = 7 and M = 7
    // + 4 = 11, and with scale 100, p = 11 * 101 / (7 * 4) = 39.
    std::int64_t Q = i2 * (F + 1) * 2 / c2;
    M = (F + 1) * i1 + Q - Q / 2;
  }
  std::int64_t p = M * (scale + 1) / ((F + 1) * (c1 + 1));
  position = static_cast<std::uint16_t>(std::min<std::int64_t>(p, scale));
  return true;
}

bool TreePositionToKey(Fileblock* fb, int keyNr, std::uint16_t position, std::int32_t& reference,
                       std::string& key, std::uint16_t scale) {
  const Descriptor& d = fb->descriptors[keyNr];
  // A scale of 0 would divide by zero below.
  if (scale == 0 || position > scale) {
    SetEngineError(kEnginePositionAboveScale);
    return false;
  }
  if (d.root == 0) {
    SetEngineError(kEngineEmptyIndexNear);
    return false;
  }
  PageBuffer* root = GetPage(fb, d.root, keyNr);
  if (!root) return false;
  PagePin rootPin(root);
  const bool inner = root->leftChild != 0;
  const std::int64_t E = d.entriesPerPage;
  // For a leaf root F is 0, so each of the root's count + 1 slots is one position and slot g gives
  // root entry g.
  const std::int64_t F = inner ? E - E / 4 : 0;
  const std::int64_t G = (F + 1) * (root->count + 1);
  // The added term, G / scale less its half, shifts X by about half a step of the scale. Example:
  // E 8, F 6, an inner root with 3 entries, G 28, scale 100, position 39: X = 28 * 39 / 101 = 10,
  // giving g 1 and h 3.
  std::int64_t X = G * position / (scale + 1) + G / scale - (G / scale) / 2;
  if (X >= G) X = G - 1;
  const std::int64_t g = X / (F + 1);
  const std::int64_t h = X % (F + 1);
  if (inner && h > 0) {
    PageBuffer* child = GetPage(fb, root->ChildAt(static_cast<int>(g)), keyNr);
    if (!child) return false;
    if (child->count == 0) return Defect();
    std::int64_t j;
    if (h == 2 && g == 0) {
      j = 2;
    } else {
      // Z - Z/2 rounds h * count / F half up: h 3, count 6 and F 6 give Z 6 and j 3, which is
      // child 1, entry 3, the entry of the TreeKeyToPosition example.
      std::int64_t Z = h * child->count * 2 / F;
      j = Z - Z / 2;
    }
    j = std::clamp<std::int64_t>(j, 1, child->count);
    SetResult(child->Entry(static_cast<int>(j)), reference, key);
    return true;
  }
  // h 0 lands on root entry g itself.
  if (g > 0) {
    SetResult(root->Entry(static_cast<int>(g)), reference, key);
    return true;
  }
  // Slot 0 of the root stands before the first entry, shown as reference 0 and an empty key.
  reference = 0;
  key.clear();
  return true;
}

namespace {

// One walk over a key's tree for CheckIndexStructure. Pages are copied out
// of the pool, so that no buffer stays pinned while the children are read.
class TreeCheck {
 public:
  // seen_ is indexed by page number 1..slotsInUse, and tree pages and free pages share it.
  TreeCheck(Fileblock* fb, int keyNr)
      : fb_(fb), keyNr_(keyNr), d_(fb->descriptors[keyNr]),
        seen_(static_cast<std::size_t>(d_.slotsInUse) + 1, false) {}

  bool Run() {
    // An empty tree must still have a sound free list, with no tree pages.
    if (d_.root == 0) return FreeListFits(0);
    return Visit(d_.root, 0) && FreeListFits(pages_);
  }

 private:
  bool Visit(std::int32_t page, int depth) {
    // A page out of range or seen before (a cycle or a shared child) fails the check.
    if (depth >= kMaxPathDepth || page < 1 || page > d_.slotsInUse || seen_[page]) return false;
    seen_[page] = true;
    ++pages_;
    PageBuffer* b = GetPage(fb_, page, keyNr_);
    // Every page, the root included, needs 1..E entries; MinFill is not checked.
    if (!b || b->count < 1 || b->count > d_.entriesPerPage) return false;
    const std::vector<PageEntry> entries(b->entries, b->entries + b->count);
    const std::int32_t left = b->leftChild;
    const bool leaf = left == 0;
    // Every leaf has to lie at the depth of the first leaf reached.
    if (leaf) {
      if (leafDepth_ < 0) leafDepth_ = depth;
      if (leafDepth_ != depth) return false;
    } else if (!Visit(left, depth + 1)) {
      return false;
    }
    // The leftChild is visited before the entries and each entry's child after that entry, so
    // previous_ is the entry just before in the whole tree and each pair must be strictly
    // ascending.
    for (const PageEntry& e : entries) {
      // Leaf entries have no child and inner entries have one; key lengths stay within keyLength.
      if ((e.child == 0) != leaf || e.key[0] > d_.keyLength) return false;
      // References must lie in 1..slotsInUse of descriptor 0.
      if (e.reference < 1 || e.reference > fb_->descriptors[0].slotsInUse) return false;
      if (havePrevious_ && CompareEntry(previousKey_, previous_.reference, e, d_.duplicates) >= 0)
        return false;
      previous_ = e;
      previousKey_ = EntryKey(e);
      havePrevious_ = true;
      if (!leaf && !Visit(e.child, depth + 1)) return false;
    }
    return true;
  }

  // The free pages: a chain of freeCount distinct pages outside the tree,
  // ending at -1, and no page counted twice.
  bool FreeListFits(std::int64_t treePages) {
    if (treePages + d_.freeCount > d_.slotsInUse) return false;
    std::int32_t page = d_.firstFree;
    for (std::int32_t n = 0; n < d_.freeCount; ++n) {
      if (page < 1 || page > d_.slotsInUse || seen_[page]) return false;
      seen_[page] = true;
      std::uint8_t raw[4];
      // Each free page keeps the next free page number in 4 bytes at pageOffset within its index
      // record.
      const std::int64_t at = static_cast<std::int64_t>(page) * fb_->indexRecordSize + d_.pageOffset;
      if (!EngineFileRead(fb_->index, at, raw, 4)) return false;
      page = GetLong(raw);
    }
    // After exactly freeCount pages the chain must end at -1.
    return page == -1;
  }

  Fileblock* fb_;
  int keyNr_;
  const Descriptor& d_;
  std::vector<bool> seen_;
  std::int64_t pages_ = 0;
  int leafDepth_ = -1;
  bool havePrevious_ = false;
  PageEntry previous_;
  std::string previousKey_;
};

}  // namespace

bool CheckIndexStructure(Fileblock* fb) {
  // The first key whose tree fails ends the check.
  for (int k = 1; k <= fb->keyCount; ++k) {
    if (!TreeCheck(fb, k).Run()) {
      SavedEngineError state = SaveEngineError();
      // A failure that set no error, or that set the Defect code, is reported as
      // kEngineNotClosedProperly; other errors, such as failed reads, stay as they are.
      if (state.error == 0 || state.error == kEngineShortRead) {
        ResetEngineError();
        SetEngineError(kEngineNotClosedProperly);
      }
      return false;
    }
  }
  return true;
}
