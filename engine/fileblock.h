// The Fileblock: one open table of the engine, with its data file of
// fixed-length records (N.DAT), its index file (N.IX, one B-tree per key;
// see btree.h) and its journal (N.DIA; see journal.h).
//
// Data file N.DAT, all integers little-endian (LongInt = int32, word = uint16):
//   The file is an array of records of the record length R (at least 21):
//   record n occupies bytes n*R .. n*R+R-1. Record 0 is the header record;
//   records 1..S hold data or free slots, and the file is (S+1)*R bytes long.
//   Header, the first 21 bytes of record 0 (the rest of record 0 is zero):
//     0  LongInt  first free record number, -1 when the free list is empty
//     4  LongInt  number of free records
//     8  LongInt  record slots S
//    12  LongInt  record length R
//    16  LongInt  number of keys (0..110; only its low byte is read)
//    20  byte     status: 0 consistent on disk, 1 changed since the last
//                 flush or close
//   A record in use holds 0 in its first LongInt. A free slot holds the
//   number of the next free slot there (-1 at the end; never 0); the rest of
//   a free slot keeps its old bytes. The free list is last in, first out.
//
// Index file N.IX: its key headers, pages and page free lists are laid out
// in btree.h.
//
// The functions here are the engine's internal operations: they report
// through EngineOk/EngineError but run no guard (see engine.h for the public
// entry points).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "enginefile.h"

constexpr int kMaxKeys = 110;
constexpr int kMaxKeyLength = 50;
constexpr int kMaxEntriesPerPage = 62;
constexpr int kMaxPathDepth = 8;
constexpr int kMinRecordLength = 21;
constexpr int kDataHeaderSize = 21;
constexpr int kKeyHeaderSize = 28;
// The most of a data file kept in memory for reading records (see
// EngineFileReadCached); a larger file is read record by record beyond it.
constexpr std::size_t kRecordCacheBytes = 16u << 20;
// The most of an index file kept in memory below the page pool, in blocks
// of 4 KiB: a page evicted from the pool and needed again is copied from
// there instead of read from the file.
constexpr std::size_t kIndexCacheBytes = 32u << 20;
constexpr std::size_t kIndexCacheBlock = 4096;

struct PathLevel {
  std::int32_t page = 0;
  std::uint8_t index = 0;  // 0 = before entry 1
};

// A position in one B-tree: the pages from the root down and the entry index
// within each.
struct SearchPathState {
  PathLevel levels[kMaxPathDepth];
  std::uint8_t depth = 0;  // 0 = before the first key
  bool valid = false;
};

// Descriptor 0 describes the data file, descriptor k key k.
struct Descriptor {
  std::int32_t keyEntries = 0;
  std::int32_t firstFree = -1;
  std::int32_t freeCount = 0;
  std::int32_t slotsInUse = 0;  // record slots, or the highest page number
  std::int32_t length = 0;      // record length, or page length
  std::int32_t root = 0;
  std::uint16_t entriesPerPage = kMaxEntriesPerPage;
  bool duplicates = false;
  bool headerChanged = false;
  bool tookFromFreeList = false;
  std::uint8_t keyLength = 0;
  std::int32_t pageOffset = 0;
  SearchPathState path;
};

struct Fileblock {
  std::uint32_t validity = 0;
  EngineFile data;
  EngineFile index;
  EngineFile journal;
  std::uint8_t keyCount = 0;
  std::int32_t indexRecordSize = 0;
  std::int32_t indexRecordsPresent = 0;
  Descriptor* descriptors = nullptr;  // keyCount + 1 of them
  bool changed = false;
  // The data header in the file says consistent, but on disk it may still
  // say changed: its sync is left to the next change or the close.
  bool headerUnsynced = false;
  bool readOnly = false;
  bool saveMode = false;
  Fileblock* nextOpen = nullptr;
};

constexpr std::uint32_t kFileblockValid = 0x4B49564Bu;

// One key of a table as given to create: key length 1..50 and whether equal
// keys are allowed.
struct KeyDefinition {
  std::uint8_t length = 0;
  bool duplicates = false;
};

// File names of a Fileblock name: a name with a semicolon names the data file
// and journal by the part before it and the index file by the part after it.
// The extension replaces one that the last path component already has.
std::string FileblockFileName(std::string_view name, std::string_view extension, bool indexFile);

// Creates empty data and index files. entriesPerPage other than 62 only for
// exercising the tree with small pages.
bool CreateFileblockFiles(std::string_view name, std::int32_t recordLength, int keyCount,
                          const KeyDefinition* keys, int entriesPerPage = kMaxEntriesPerPage);
// acceptChanged opens a data file whose status byte says changed (a table
// being reindexed) instead of refusing it.
Fileblock* OpenFileblockFiles(std::string_view name, bool readOnly, bool forceReadOnly,
                              bool saveMode, bool shared, bool acceptChanged = false);
// Writes a fresh N.IX holding only the key headers.
bool CreateEmptyIndexFile(std::string_view name, int keyCount, const KeyDefinition* keys);
bool CloseFileblockFiles(Fileblock* fb);
bool CloseAllFileblockFiles();
void DeleteFileblockFileSet(std::string_view name);
bool FlushFileblockFiles(Fileblock* fb);
// Makes the changes since the last flush durable as FlushFileblockFiles does
// (the pages and key headers written, the index synced, then the records),
// but the data header that marks the files consistent, written after them,
// is not waited for: that third sync is left to the next change's
// mark or the close syncs it. A power cut before then leaves the files
// marked changed over records and an index that are whole on disk, and the
// next start rebuilds them. Unchanged files are flushed as FlushFileblockFiles
// does (records rewritten in place).
bool SettleFileblockFiles(Fileblock* fb);

// The open Fileblocks, in the order opened.
Fileblock* FirstOpenFileblock();
bool IsOpenFileblock(const Fileblock* fb);

bool AllocateSlot(Fileblock* fb, int keyNr, std::int32_t& slot);
bool FreeSlot(Fileblock* fb, std::int32_t slot, int keyNr);
bool ReadHeader(Fileblock* fb, int keyNr);
bool WriteHeader(Fileblock* fb, int keyNr, std::uint8_t status = 0);
bool MarkChanged(Fileblock* fb);

bool AddDataRecord(Fileblock* fb, std::int32_t& reference, const void* buffer);
bool ReadDataRecord(Fileblock* fb, std::int32_t reference, void* buffer);
bool ReadDataRecordTolerant(Fileblock* fb, std::int32_t reference, void* buffer);
bool ReadDataRecordHead(Fileblock* fb, std::int32_t reference, std::int32_t& head);
bool WriteDataRecord(Fileblock* fb, std::int32_t reference, const void* buffer);
// Frees a record slot. A record in use holds 0 in its first LongInt; a
// continuation section of a variable-length record (section true) holds 1 in
// its first byte. Any other slot is not in use and is refused with 10170.
bool DeleteDataRecord(Fileblock* fb, std::int32_t reference, bool section = false);

// Little-endian field access (inline: every page entry goes through them).
inline std::int32_t GetLong(const std::uint8_t* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) |
                                   (static_cast<std::uint32_t>(p[1]) << 8) |
                                   (static_cast<std::uint32_t>(p[2]) << 16) |
                                   (static_cast<std::uint32_t>(p[3]) << 24));
}

inline std::uint16_t GetWord(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline void PutLong(std::uint8_t* p, std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  p[0] = static_cast<std::uint8_t>(u);
  p[1] = static_cast<std::uint8_t>(u >> 8);
  p[2] = static_cast<std::uint8_t>(u >> 16);
  p[3] = static_cast<std::uint8_t>(u >> 24);
}

inline void PutWord(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

