/*
 * Builds one key's B-tree from gathered pairs without going through the page pool. Add stores each
 * key in keys_ as a length byte plus zero-padded bytes, with an Entry holding its 8-byte prefix
 * and offset; for a unique key, seen_ holds views into keys_ to refuse repeats. Finish sorts the
 * entries, writes the pages level by level through WriteLevelPage, extends the index file if
 * needed and fills the key's descriptor.
 */
#include "indexbuild.h"

#include <algorithm>
#include <cstring>

#include "engineerror.h"
#include "pagepool.h"

namespace {

// Big-endian with zeros past the length, so comparing two prefixes as numbers orders the keys by
// their first 8 bytes; "ab" gives 0x6162000000000000.
std::uint64_t Prefix(const std::uint8_t* bytes, std::size_t length) {
  std::uint64_t p = 0;
  for (std::size_t i = 0; i < 8; ++i) p = (p << 8) | (i < length ? bytes[i] : 0);
  return p;
}

}  // namespace

// stride_ is the length byte plus keyLength bytes, so a 10-byte key takes 11.
IndexBuilder::IndexBuilder(Fileblock* fb, int keyNr, std::int32_t expectedEntries)
    : fb_(fb), keyNr_(keyNr), stride_(fb->descriptors[keyNr].keyLength + 1u) {
  const std::size_t n = expectedEntries > 0 ? static_cast<std::size_t>(expectedEntries) : 0;
  keys_.reserve(n * stride_);
  entries_.reserve(n);
  if (!fb->descriptors[keyNr].duplicates) seen_.reserve(n);
}

bool IndexBuilder::Add(std::string_view key, std::int32_t reference) {
  const bool unique = !fb_->descriptors[keyNr_].duplicates;
  if (unique && seen_.count(key)) return false;
  // Growing here, before any append, means the appends below never reallocate, so the view added
  // to seen_ at the end stays valid.
  if (keys_.size() + stride_ > keys_.capacity()) {
    // The views in seen_ point into keys_: take them again after it moved.
    keys_.reserve(std::max<std::size_t>(keys_.capacity() * 2, 64 * stride_));
    if (unique) {
      seen_.clear();
      for (const Entry& e : entries_)
        seen_.insert(std::string_view(reinterpret_cast<const char*>(keys_.data() + e.offset + 1),
                                      keys_[e.offset]));
    }
  }
  const auto offset = static_cast<std::uint32_t>(keys_.size());
  keys_.push_back(static_cast<std::uint8_t>(key.size()));
  keys_.insert(keys_.end(), key.begin(), key.end());
  keys_.resize(offset + stride_, 0);
  const std::uint8_t* bytes = keys_.data() + offset + 1;
  entries_.push_back({Prefix(bytes, key.size()), offset, reference});
  if (unique) seen_.insert(std::string_view(reinterpret_cast<const char*>(bytes), key.size()));
  return true;
}

bool IndexBuilder::WriteLevelPage(std::int32_t page, std::int32_t leftChild, const Item* items,
                                  int count) {
  const Descriptor& d = fb_->descriptors[keyNr_];
  PageBuffer buffer;
  buffer.count = static_cast<std::uint16_t>(count);
  buffer.leftChild = leftChild;
  for (int i = 0; i < count; ++i) {
    PageEntry& e = buffer.entries[i];
    e.reference = items[i].reference;
    e.child = items[i].child;
    std::memcpy(e.key, items[i].key, static_cast<std::size_t>(items[i].key[0]) + 1);
  }
  // Room for the largest page: 6 bytes plus 62 entries of 50 + 9 bytes; only d.length bytes of it
  // are written.
  std::uint8_t raw[kMaxEntriesPerPage * (kMaxKeyLength + 9) + 6];
  PackPage(buffer, d.keyLength, raw, d.length);
  const std::int64_t position = static_cast<std::int64_t>(page) * fb_->indexRecordSize + d.pageOffset;
  return EngineFileWrite(fb_->index, position, raw, static_cast<std::size_t>(d.length));
}

bool IndexBuilder::Finish() {
  Descriptor& d = fb_->descriptors[keyNr_];
  // Only an empty tree with no page allocated is built into.
  if (d.root != 0 || d.slotsInUse != 0) {
    SetEngineError(kEngineShortRead);
    return false;
  }
  if (!MarkChanged(fb_)) return false;
  const std::uint8_t* keys = keys_.data();
  // Orders by prefix, then by the bytes past the eighth, then shorter key first, then by
  // reference, so equal keys stay in reference order; "abc" sorts before "abcd" because its prefix
  // has 0 where the other has 'd'.
  std::sort(entries_.begin(), entries_.end(), [keys](const Entry& a, const Entry& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    const std::uint8_t* ka = keys + a.offset;
    const std::uint8_t* kb = keys + b.offset;
    const std::size_t common = std::min(ka[0], kb[0]);
    // Equal prefixes mean the first min(8, common) bytes match; ka + 9 skips the length byte and
    // those eight.
    if (common > 8) {
      const int c = std::memcmp(ka + 9, kb + 9, common - 8);
      if (c != 0) return c < 0;
    }
    if (ka[0] != kb[0]) return ka[0] < kb[0];
    return a.reference < b.reference;
  });

  std::vector<Item> items;
  items.reserve(entries_.size());
  for (const Entry& e : entries_) items.push_back({keys + e.offset, e.reference, 0});
  const int E = d.entriesPerPage;
  std::int32_t next = 1;        // the next page number
  std::int32_t leftmost = 0;    // leftmost child of the level being built
  std::int32_t root = 0;
  std::vector<Item> upper;
  // Each level: p pages and p - 1 separators going up, with the entries
  // spread evenly, so that every page holds between E div 2 and E entries.
  while (!items.empty()) {
    const std::size_t n = items.size();
    if (n <= static_cast<std::size_t>(E)) {
      root = next;
      if (!WriteLevelPage(next++, leftmost, items.data(), static_cast<int>(n))) return false;
      break;
    }
    // The least page count with pages * (E + 1) - 1 >= n; for E = 4 and n = 11 this gives 3 pages
    // of 3 entries and 2 separators, which then fit one root page, page 4.
    const std::size_t pages = (n + 1 + E) / (E + 1);
    const std::size_t total = n - (pages - 1);
    const std::size_t base = total / pages, extra = total % pages;
    const std::int32_t first = next;
    upper.clear();
    std::size_t at = 0;
    std::int32_t left = leftmost;
    for (std::size_t j = 0; j < pages; ++j) {
      const std::size_t count = base + (j < extra ? 1 : 0);
      if (!WriteLevelPage(next, left, items.data() + at, static_cast<int>(count))) return false;
      at += count;
      ++next;
      if (j + 1 < pages) {
        // The separator's old child, the page to its right one level down, becomes the next page's
        // left child, and the separator now points at that next page.
        Item separator = items[at++];
        left = separator.child;
        separator.child = next;
        upper.push_back(separator);
      }
    }
    items.swap(upper);
    leftmost = first;
  }

  // Pages run from 1 upward, leaves first and root last; with no entries nothing is written and
  // the root stays 0.
  const std::int32_t pagesUsed = next - 1;
  if (pagesUsed > fb_->indexRecordsPresent) {
    // Whole index records up to the last page: the file is set to that
    // length (the bytes between the pages read as zeros).
    const std::int64_t end = static_cast<std::int64_t>(pagesUsed + 1) * fb_->indexRecordSize;
    std::int64_t size = 0;
    if (!EngineFileSize(fb_->index, size)) return false;
    if (size < end && !EngineFileWrite(fb_->index, end, nullptr, 0)) return false;
    fb_->indexRecordsPresent = pagesUsed;
  }
  d.slotsInUse = pagesUsed;
  d.firstFree = -1;
  d.freeCount = 0;
  d.root = root;
  d.keyEntries = static_cast<std::int32_t>(entries_.size());
  d.path.valid = false;
  d.headerChanged = true;
  return true;
}
