/*
 * Keeps the page buffers for B-tree index pages in two structures at once: a circular doubly
 * linked ring ordered by last use, and a chained hash table keyed by owning Fileblock, key number
 * and page. GetPage first looks the page up in the hash. On a miss it takes the least recently
 * used unpinned buffer through TakeBuffer, writing that buffer back if it is dirty, then reads the
 * page, unpacks it and attaches it at the most recent end. NewPage works the same way with a newly
 * allocated slot and no read. ReleasePage detaches a buffer and moves it to the head so that it is
 * reused first. AllocatePagePool must run first: until the bucket table exists, GetPage and
 * NewPage fail with kEngineTooFewBuffers.
 */
#include "pagepool.h"

#include <cstring>
#include <new>

#include "engineerror.h"

namespace {

// The ring is circular. head->next leads toward more recently used buffers, a lone buffer links to
// itself, and nullptr means the pool holds no buffers.
PageBuffer* head = nullptr;  // least recently used; head->prev is the most recent
int poolSize = 0;
// The table size is a power of two, so bucketMask (size minus one) picks a bucket with a single
// AND.
PageBuffer** buckets = nullptr;
std::size_t bucketMask = 0;

// Mixes the pointer, key number and page with two multiplicative constants and a shift, then masks
// to the table size. Equal triples always land in the same bucket, which is all that Lookup and
// HashRemove rely on.
std::size_t Bucket(const Fileblock* fb, int keyNr, std::int32_t page) {
  auto h = reinterpret_cast<std::uintptr_t>(fb);
  h ^= static_cast<std::uintptr_t>(keyNr) * 0x9E3779B1u;
  h ^= static_cast<std::uintptr_t>(static_cast<std::uint32_t>(page)) * 0x85EBCA77u;
  h ^= h >> 15;
  return static_cast<std::size_t>(h) & bucketMask;
}

// Pushes onto the front of the chain. Attach calls this only on buffers that TakeBuffer has just
// detached, so no buffer is chained twice.
void HashInsert(PageBuffer* b) {
  std::size_t i = Bucket(b->owner, b->keyNr, b->page);
  b->hashNext = buckets[i];
  buckets[i] = b;
}

// The bucket is recomputed from owner, keyNr and page, so this must run while they still hold the
// values used at insertion. Detach calls it before clearing owner.
void HashRemove(PageBuffer* b) {
  std::size_t i = Bucket(b->owner, b->keyNr, b->page);
  for (PageBuffer** p = &buckets[i]; *p; p = &(*p)->hashNext) {
    if (*p == b) {
      *p = b->hashNext;
      b->hashNext = nullptr;
      return;
    }
  }
}

// Removing the head advances head to the next least recent buffer. Leaving b self-linked keeps a
// later Unlink or InsertBeforeHead on it consistent.
void Unlink(PageBuffer* b) {
  if (b->next == b) {
    head = nullptr;
  } else {
    b->prev->next = b->next;
    b->next->prev = b->prev;
    if (head == b) head = b->next;
  }
  b->prev = b->next = b;
}

// Because head->prev is the most recent buffer, inserting just before head makes b the most
// recent.
void InsertBeforeHead(PageBuffer* b) {
  if (!head) {
    head = b;
    b->prev = b->next = b;
    return;
  }
  b->next = head;
  b->prev = head->prev;
  head->prev->next = b;
  head->prev = b;
}

// Needs b to be in the ring, so head is non-null. The early return skips relinking a buffer that
// is already most recent.
void MakeMostRecent(PageBuffer* b) {
  if (head->prev == b) return;
  Unlink(b);
  InsertBeforeHead(b);
}

// Reinserting before head and then moving head onto b makes b the least recent buffer, so
// TakeBuffer picks it first.
void MakeLeastRecent(PageBuffer* b) {
  Unlink(b);
  InsertBeforeHead(b);
  head = b;
}

// The buffer keeps its place in the ring. Only an owned buffer is in the hash, and its dirty flag
// is dropped without writing, so callers that need the data written must write first.
void Detach(PageBuffer* b) {
  if (b->owner) HashRemove(b);
  b->owner = nullptr;
  b->dirty = false;
  b->journaled = false;
}

void Attach(PageBuffer* b, Fileblock* fb, int keyNr, std::int32_t page) {
  b->owner = fb;
  b->keyNr = static_cast<std::uint16_t>(keyNr);
  b->page = page;
  HashInsert(b);
  MakeMostRecent(b);
}

// All three fields are compared because different triples can share a bucket.
PageBuffer* Lookup(const Fileblock* fb, int keyNr, std::int32_t page) {
  for (PageBuffer* b = buckets[Bucket(fb, keyNr, page)]; b; b = b->hashNext)
    if (b->owner == fb && b->keyNr == keyNr && b->page == page) return b;
  return nullptr;
}

// The least recently used buffer that no operation holds, written back when
// dirty and detached.
PageBuffer* TakeBuffer() {
  if (!head) {
    SetEngineError(kEngineTooFewBuffers);
    return nullptr;
  }
  PageBuffer* b = head;
  // Walks from least toward most recent and skips pinned buffers. Coming back round to head means
  // every buffer is pinned.
  while (b->pins > 0) {
    b = b->next;
    if (b == head) {
      SetEngineError(kEngineTooFewBuffers);
      return nullptr;
    }
  }
  // If the write-back fails, the buffer stays attached and dirty and nothing is taken.
  if (b->owner && b->dirty && !WritePage(b)) return nullptr;
  Detach(b);
  return b;
}

// Page slots lie indexRecordSize bytes apart, and each key's page sits at its own pageOffset
// within a slot. For example, page 3 with a record size of 1024 and an offset of 512 starts at
// 3*1024+512 = 3584.
std::int64_t PagePosition(const Fileblock* fb, int keyNr, std::int32_t page) {
  return static_cast<std::int64_t>(page) * fb->indexRecordSize + fb->descriptors[keyNr].pageOffset;
}

// Unpacks a page read from the file; false when it does not fit the key.
bool UnpackPage(PageBuffer& b, const Descriptor& d, const std::uint8_t* raw) {
  const int keyLength = d.keyLength;
  // The file page has a 6-byte header (count word, then left child long), followed by entries of 4
  // reference bytes, 4 child bytes, a length byte and keyLength key bytes.
  const int stride = keyLength + 9;
  std::uint16_t count = GetWord(raw);
  if (count > d.entriesPerPage) return false;
  b.count = count;
  b.leftChild = GetLong(raw + 2);
  const bool leaf = b.leftChild == 0;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* e = raw + 6 + i * stride;
    PageEntry& entry = b.entries[i];
    entry.reference = GetLong(e);
    entry.child = GetLong(e + 4);
    std::uint8_t length = e[8];
    // Refuses a key longer than the key length. It also refuses a mix of leaf and inner entries:
    // under a zero leftChild every entry's child must be 0, and otherwise none may be.
    if (length > keyLength || (entry.child == 0) != leaf) return false;
    // The key bytes past the length are never read, so they are left as
    // they are.
    std::memcpy(entry.key, e + 8, static_cast<std::size_t>(length) + 1);
  }
  return true;
}

}  // namespace

int AllocatePagePool(int n) {
  FreePagePool();
  // Picks the smallest power of two that is at least 16 and at least 2n. For n = 100 this is 256,
  // because 128 is still below 200.
  std::size_t buckets_n = 16;
  while (buckets_n < static_cast<std::size_t>(n) * 2) buckets_n *= 2;
  // The trailing () zero-fills the table, so every bucket starts empty. If this allocation fails,
  // the pool is left with no buffers.
  buckets = new (std::nothrow) PageBuffer*[buckets_n]();
  if (!buckets) return 0;
  bucketMask = buckets_n - 1;
  for (int i = 0; i < n; ++i) {
    auto* b = new (std::nothrow) PageBuffer;
    // When a buffer allocation fails, the buffers already made are kept and the smaller count is
    // returned.
    if (!b) break;
    InsertBeforeHead(b);
    ++poolSize;
  }
  return poolSize;
}

void FreePagePool() {
  while (head) {
    PageBuffer* b = head;
    Unlink(b);
    delete b;
  }
  delete[] buckets;
  buckets = nullptr;
  bucketMask = 0;
  poolSize = 0;
}

int PagePoolSize() { return poolSize; }

bool PagePoolSettled() {
  int n = 0;
  if (PageBuffer* b = head) {
    do {
      if (++n > poolSize || b->pins != 0 || b->next->prev != b) return false;
      if (b->owner ? Lookup(b->owner, b->keyNr, b->page) != b : b->dirty) return false;
      b = b->next;
    } while (b != head);
  }
  return n == poolSize;
}

// The whole page is zeroed first, so the bytes past the used entries and past each key's length
// are zero in the file. key[0] is the length, so length plus one bytes are copied.
void PackPage(const PageBuffer& b, int keyLength, std::uint8_t* out, int pageLength) {
  std::memset(out, 0, static_cast<std::size_t>(pageLength));
  const int stride = keyLength + 9;
  PutWord(out, b.count);
  PutLong(out + 2, b.leftChild);
  for (int i = 0; i < b.count; ++i) {
    std::uint8_t* e = out + 6 + i * stride;
    PutLong(e, b.entries[i].reference);
    PutLong(e + 4, b.entries[i].child);
    std::memcpy(e + 8, b.entries[i].key, static_cast<std::size_t>(b.entries[i].key[0]) + 1);
  }
}

PageBuffer* GetPage(Fileblock* fb, std::int32_t page, int keyNr) {
  const Descriptor& d = fb->descriptors[keyNr];
  // Valid page numbers run from 1 to slotsInUse; 0 is never a page.
  if (page < 1 || page > d.slotsInUse) {
    SetEngineError(kEngineShortRead);
    return nullptr;
  }
  if (!buckets) {
    SetEngineError(kEngineTooFewBuffers);
    return nullptr;
  }
  if (PageBuffer* hit = Lookup(fb, keyNr, page)) {
    MakeMostRecent(hit);
    return hit;
  }
  PageBuffer* b = TakeBuffer();
  if (!b) return nullptr;
  // Sized for the largest possible page; only d.length bytes are read into it.
  std::uint8_t raw[kMaxEntriesPerPage * (kMaxKeyLength + 9) + 6];
  if (!EngineFileReadCached(fb->index, PagePosition(fb, keyNr, page), raw,
                            static_cast<std::size_t>(d.length)))
    return nullptr;
  // On failure the taken buffer stays detached in the ring and can be reused.
  if (!UnpackPage(*b, d, raw)) {
    SetEngineError(kEngineShortRead);
    return nullptr;
  }
  Attach(b, fb, keyNr, page);
  return b;
}

PageBuffer* NewPage(Fileblock* fb, int keyNr) {
  if (!buckets) {
    SetEngineError(kEngineTooFewBuffers);
    return nullptr;
  }
  PageBuffer* b = TakeBuffer();
  if (!b) return nullptr;
  std::int32_t slot = 0;
  // If no slot can be had, the taken buffer simply stays free.
  if (!AllocateSlot(fb, keyNr, slot)) return nullptr;
  b->count = 0;
  b->leftChild = 0;
  Attach(b, fb, keyNr, slot);
  // Marked dirty so that a new page reaches its slot even if it is never changed afterwards.
  b->dirty = true;
  return b;
}

void MarkPageDirty(PageBuffer* b) { b->dirty = true; }

bool ReleasePage(PageBuffer* b) {
  // If freeing the slot fails, the buffer is left untouched. Otherwise the buffer is not written,
  // because its slot no longer holds the page.
  if (!FreeSlot(b->owner, b->page, b->keyNr)) return false;
  Detach(b);
  MakeLeastRecent(b);
  return true;
}

// Needs an owned buffer, since the descriptor comes from b->owner.
bool WritePage(PageBuffer* b) {
  Fileblock* fb = b->owner;
  const Descriptor& d = fb->descriptors[b->keyNr];
  std::uint8_t raw[kMaxEntriesPerPage * (kMaxKeyLength + 9) + 6];
  PackPage(*b, d.keyLength, raw, d.length);
  if (!EngineFileWrite(fb->index, PagePosition(fb, b->keyNr, b->page), raw,
                       static_cast<std::size_t>(d.length)))
    return false;
  b->dirty = false;
  return true;
}

// Walks the whole ring once from head. With release, each buffer is detached but stays in its
// place. The walk stops at the first failed write, leaving later buffers unwritten.
bool WriteBackPages(Fileblock* fb, bool release) {
  if (!head) return true;
  PageBuffer* b = head;
  do {
    PageBuffer* next = b->next;
    if (b->owner == fb) {
      if (b->dirty && !WritePage(b)) return false;
      if (release) Detach(b);
    }
    b = next;
  } while (b != head);
  return true;
}

// Discards the Fileblock's pages without writing them; Detach also clears their dirty flags.
void DropPages(Fileblock* fb) {
  if (!head) return;
  PageBuffer* b = head;
  do {
    if (b->owner == fb) Detach(b);
    b = b->next;
  } while (b != head);
}
