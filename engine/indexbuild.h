// Builds one key's B-tree of a fresh index bottom-up from all its entries,
// as a reindex does: the entries are gathered, sorted and written as full
// pages level by level, each page once, instead of being inserted one by one
// through the page pool. The tree holds the same (key, reference) pairs as
// one built by inserting them, keeps every page but the root at least half
// full and every leaf at one depth (see btree.h for the page layout), and is
// read and changed by the ordinary tree operations afterwards.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "fileblock.h"

class IndexBuilder {
 public:
  // For key keyNr of fb, whose tree must be empty with no page allocated;
  // expectedEntries sizes the memory taken up front.
  IndexBuilder(Fileblock* fb, int keyNr, std::int32_t expectedEntries);

  // Takes (key, reference). False (and nothing taken) when the key allows no
  // duplicates and holds the key already: the first taken stays, as with
  // inserts in the same order. key is at most the key length.
  bool Add(std::string_view key, std::int32_t reference);

  // Writes the pages and sets the key's header fields (written at close).
  bool Finish();

 private:
  struct Entry {
    std::uint64_t prefix;  // the first 8 key bytes, big-endian, for quick compares
    std::uint32_t offset;  // of the length byte in keys_
    std::int32_t reference;
  };
  struct Item {
    const std::uint8_t* key;  // length byte, then the bytes
    std::int32_t reference;
    std::int32_t child;
  };
  bool WriteLevelPage(std::int32_t page, std::int32_t leftChild, const Item* items, int count);

  Fileblock* fb_;
  int keyNr_;
  std::uint32_t stride_;
  std::vector<std::uint8_t> keys_;
  std::vector<Entry> entries_;
  std::unordered_set<std::string_view> seen_;  // keys taken, without duplicates only
};
