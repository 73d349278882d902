// The pool of page buffers shared by all open Fileblocks.
//
// The buffers form a ring ordered by last use (the head is the least recently
// used buffer) and are found by a hash from (Fileblock, key, page), so a
// lookup costs no scan of the ring. A page is read once while it stays in
// the pool; a dirty page reaches its file when it is evicted, flushed or
// closed. Buffers in use by a running tree operation are pinned and never
// evicted.
//
// A buffer holds one page of one key, decoded into its entries; the page
// layout in N.IX is in btree.h.
#pragma once

#include <cassert>
#include <cstdint>

#include "fileblock.h"

struct PageEntry {
  std::int32_t reference = 0;
  std::int32_t child = 0;
  std::uint8_t key[kMaxKeyLength + 1] = {};  // length byte, then the bytes
};

struct PageBuffer {
  PageBuffer* prev = nullptr;
  PageBuffer* next = nullptr;
  PageBuffer* hashNext = nullptr;
  Fileblock* owner = nullptr;  // nullptr for a free buffer
  std::int32_t page = 0;
  std::uint16_t keyNr = 0;
  bool dirty = false;
  bool journaled = false;
  int pins = 0;
  std::uint16_t count = 0;
  std::int32_t leftChild = 0;
  PageEntry entries[kMaxEntriesPerPage];  // entry i is entries[i - 1]

  PageEntry& Entry(int i) { return entries[i - 1]; }
  std::int32_t ChildAt(int i) { return i == 0 ? leftChild : entries[i - 1].child; }
  void SetChildAt(int i, std::int32_t child) {
    if (i == 0) leftChild = child; else entries[i - 1].child = child;
  }
};

// Allocates up to n buffers; returns how many could be had.
int AllocatePagePool(int n);
void FreePagePool();
int PagePoolSize();

// The buffer holding the page, read from the file when not in the pool.
// nullptr on failure; a page number outside the key's pages or a page that
// does not fit its key's layout gives the index-defect code 10070.
PageBuffer* GetPage(Fileblock* fb, std::int32_t page, int keyNr);
// Allocates a page slot for the key and an empty buffer for it.
PageBuffer* NewPage(Fileblock* fb, int keyNr);
void MarkPageDirty(PageBuffer* buffer);
// Frees the page's slot and detaches its buffer without writing it.
bool ReleasePage(PageBuffer* buffer);
// Writes the whole page slot: the used entries, then zeros.
bool WritePage(PageBuffer* buffer);
bool WriteBackPages(Fileblock* fb, bool release);
void DropPages(Fileblock* fb);

// True when the pool is at rest, as it must be between engine operations:
// the ring holds every buffer once, none is pinned, each page buffer is found
// under its page and no free buffer is dirty. Walks the whole pool (for
// debug assertions).
bool PagePoolSettled();

// Packs a page image into its file form of P = E*(L+9)+6 bytes.
void PackPage(const PageBuffer& buffer, int keyLength, std::uint8_t* out, int pageLength);

// Keeps a buffer from being evicted while a tree operation holds it.
class PagePin {
 public:
  explicit PagePin(PageBuffer* b) : b_(b) { if (b_) ++b_->pins; }
  ~PagePin() {
    if (!b_) return;
    assert(b_->pins > 0);
    --b_->pins;
  }
  PagePin(const PagePin&) = delete;
  PagePin& operator=(const PagePin&) = delete;
 private:
  PageBuffer* b_;
};
