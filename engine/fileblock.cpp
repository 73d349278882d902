/*
 * Manages a table's file set: a data file of fixed-length records whose record 0 holds the data
 * header, an index file whose record 0 holds one header per key and whose later records each hold
 * one page per key, and a journal. Creation writes these header records. Open checks them against
 * the file sizes, replays any journal left behind and links the fileblock into a list of open
 * ones, which close unlinks it from. Adding and deleting records first call MarkChanged, which
 * puts a changed status byte on disk; flush, settle and close write pages, key headers and then
 * the consistent status, in an order that keeps the mark behind the data. Freed slots in both
 * files are reused through free lists threaded through the first four bytes of each freed slot.
 */
#include "fileblock.h"

#include <cstring>
#include <new>
#include <vector>

#include "btree.h"
#include "engineerror.h"
#include "journal.h"
#include "pagepool.h"

namespace {

// Head of the open fileblocks in order of opening; AppendOpen adds at the tail, so
// CloseAllFileblockFiles closes them in that order.
Fileblock* openList = nullptr;

void AppendOpen(Fileblock* fb) {
  // Cleared first so that the appended block ends the list, whatever link it carried before.
  fb->nextOpen = nullptr;
  Fileblock** p = &openList;
  while (*p) p = &(*p)->nextOpen;
  *p = fb;
}

// Walks through a pointer to each link, so the head and inner nodes are unlinked the same way; a
// block that is not in the list is left untouched.
void RemoveOpen(Fileblock* fb) {
  for (Fileblock** p = &openList; *p; p = &(*p)->nextOpen) {
    if (*p == fb) {
      *p = fb->nextOpen;
      fb->nextOpen = nullptr;
      return;
    }
  }
}

// Bytes in one index page: E entries of the key length plus 9 bytes each, plus 6. For 10 entries
// of an 8-byte key that is 10*17+6 = 176. ReadKeyHeaders inverts this to find the key length.
std::int32_t PageLengthFor(int entriesPerPage, int keyLength) {
  return entriesPerPage * (keyLength + 9) + 6;
}

// Key header layout: longs at 0, 4, 8, 12 and 16 (free list head, free count, slots in use, page
// length, root), the duplicates flag in byte 20, the entry count at 22 and entries per page as a
// word at 26. Byte 21 and the rest of kKeyHeaderSize stay zero.
void PackKeyHeader(const Descriptor& d, std::uint8_t* out) {
  std::memset(out, 0, kKeyHeaderSize);
  PutLong(out + 0, d.firstFree);
  PutLong(out + 4, d.freeCount);
  PutLong(out + 8, d.slotsInUse);
  PutLong(out + 12, d.length);
  PutLong(out + 16, d.root);
  out[20] = d.duplicates ? 1 : 0;
  PutLong(out + 22, d.keyEntries);
  PutWord(out + 26, d.entriesPerPage);
}

// Data header layout: the same four longs, the key count as a long at 16 and the status byte at
// 20, which is 0 when consistent and 1 after MarkChanged. Only bytes 0 to 20 are filled; nothing
// is cleared here.
void PackDataHeader(const Descriptor& d, std::uint8_t keyCount, std::uint8_t status,
                    std::uint8_t* out) {
  PutLong(out + 0, d.firstFree);
  PutLong(out + 4, d.freeCount);
  PutLong(out + 8, d.slotsInUse);
  PutLong(out + 12, d.length);
  PutLong(out + 16, keyCount);
  out[20] = status;
}

// Runs a clean-up step without letting it replace the code of the failure
// being reported.
template <typename F>
void Quietly(F&& f) {
  SavedEngineError saved = SaveEngineError();
  f();
  RestoreEngineError(saved);
}

// Closes only a file that is still open, and keeps the error already being reported.
void CloseQuietly(EngineFile& f) {
  if (f.handle >= 0) Quietly([&] { EngineFileClose(f); });
}

// Frees the descriptor array (the data descriptor at index 0, then one per key) and the block
// itself; the callers close the files first.
void FreeFileblock(Fileblock* fb) {
  delete[] fb->descriptors;
  delete fb;
}

// The position of the record or page slot of descriptor k.
std::int64_t SlotPosition(const Fileblock* fb, int keyNr, std::int32_t slot) {
  // Data slot s starts at s record lengths, so record 0 is the header and references start at 1.
  // Index slot s is index record s, and key k's page lies pageOffset into it. With page lengths
  // 176 and 100, slot 3 of key 2 is at 3*276+176 = 1004.
  if (keyNr == 0) return static_cast<std::int64_t>(slot) * fb->descriptors[0].length;
  return static_cast<std::int64_t>(slot) * fb->indexRecordSize + fb->descriptors[keyNr].pageOffset;
}

// Data slots (key 0) live in the data file; the page slots of every key share the one index file.
EngineFile& SlotFile(Fileblock* fb, int keyNr) { return keyNr == 0 ? fb->data : fb->index; }

// Only slots already handed out pass: 0 is the header, and slots past slotsInUse hold nothing.
// Free slots also pass this check.
bool ReferenceInFile(const Fileblock* fb, std::int32_t reference) {
  return reference >= 1 && reference <= fb->descriptors[0].slotsInUse;
}

bool CreateIndexFileOnly(const std::string& indexName, int keyCount, const KeyDefinition* keys,
                         int entriesPerPage) {
  // Each index record holds one page per key, back to back, so its size is the sum of the page
  // lengths; record 0 uses the same layout for the key headers.
  std::int32_t indexRecordSize = 0;
  for (int k = 0; k < keyCount; ++k) indexRecordSize += PageLengthFor(entriesPerPage, keys[k].length);
  std::vector<std::uint8_t> indexRecord0(static_cast<std::size_t>(indexRecordSize), 0);
  std::int32_t offset = 0;
  for (int k = 0; k < keyCount; ++k) {
    Descriptor d;
    d.length = PageLengthFor(entriesPerPage, keys[k].length);
    d.duplicates = keys[k].duplicates;
    d.entriesPerPage = static_cast<std::uint16_t>(entriesPerPage);
    PackKeyHeader(d, indexRecord0.data() + offset);
    offset += d.length;
  }
  EngineFile index;
  bool ok = EngineFileCreate(index, indexName);
  if (ok) ok = EngineFileWrite(index, 0, indexRecord0.data(), indexRecord0.size());
  if (ok) ok = EngineFileClose(index);
  // On any failure the half-written index file is removed, and the error of the failed step is
  // kept.
  if (!ok) {
    CloseQuietly(index);
    Quietly([&] { EngineFileDelete(indexName); });
  }
  return ok;
}

}  // namespace

// For a name of the form data;index, the part before the semicolon names the data and journal
// files and the part after it names the index. The last extension of the file part is replaced:
// "dir/cust.old;idx" gives dir/cust.DAT, dir/cust.DIA and idx.IX. A dot that appears only in a
// folder name is kept.
std::string FileblockFileName(std::string_view name, std::string_view extension, bool indexFile) {
  std::string_view base = name;
  auto semicolon = name.find(';');
  if (semicolon != std::string_view::npos)
    base = indexFile ? name.substr(semicolon + 1) : name.substr(0, semicolon);
  std::string result(base);
  auto slash = result.rfind('/');
  auto dot = result.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) result.erase(dot);
  result += '.';
  result += extension;
  return result;
}

Fileblock* FirstOpenFileblock() { return openList; }

// Linear search; it lets close refuse a pointer that was never opened or has already been closed.
bool IsOpenFileblock(const Fileblock* fb) {
  for (Fileblock* p = openList; p; p = p->nextOpen)
    if (p == fb) return true;
  return false;
}

// Each of the three deletes runs whether or not the other files exist; any failure, including a
// missing file, leaves no error behind.
void DeleteFileblockFileSet(std::string_view name) {
  Quietly([&] {
    EngineFileDelete(FileblockFileName(name, "IX", true));
    EngineFileDelete(FileblockFileName(name, "DIA", false));
    EngineFileDelete(FileblockFileName(name, "DAT", false));
  });
}

bool CreateFileblockFiles(std::string_view name, std::int32_t recordLength, int keyCount,
                          const KeyDefinition* keys, int entriesPerPage) {
  if (recordLength < kMinRecordLength) {
    SetEngineError(kEngineRecordLengthTooSmall);
    return false;
  }
  // Zero keys is allowed: such a table has no index file.
  if (keyCount < 0 || keyCount > kMaxKeys) {
    SetEngineError(kEngineTooManyKeys);
    return false;
  }
  for (int k = 0; k < keyCount; ++k) {
    if (keys[k].length == 0 || keys[k].length > kMaxKeyLength) {
      SetEngineError(kEngineBadKeyLength);
      return false;
    }
  }
  // A page size out of range is not refused; the largest size is used instead.
  if (entriesPerPage < 1 || entriesPerPage > kMaxEntriesPerPage) entriesPerPage = kMaxEntriesPerPage;
  const std::string dataName = FileblockFileName(name, "DAT", false);
  const std::string indexName = FileblockFileName(name, "IX", true);
  const std::string journalName = FileblockFileName(name, "DIA", false);
  // Refuse a name the platform cannot hold before any file is touched.
  if (!EngineFileNameUsable(dataName, kFileFnCreateOrOpen, true) ||
      !EngineFileNameUsable(journalName, kFileFnCreateOrOpen, true) ||
      (keyCount > 0 && !EngineFileNameUsable(indexName, kFileFnCreateOrOpen, true)))
    return false;

  // Old files of the same set are removed first, so a set without keys keeps no stale index file.
  DeleteFileblockFileSet(name);

  EngineFile data;
  if (!EngineFileCreate(data, dataName)) return false;
  // Record 0 is one whole record long, zero apart from the header, so slot 1 starts at
  // recordLength; status 0 marks the new file consistent.
  std::vector<std::uint8_t> record0(static_cast<std::size_t>(recordLength), 0);
  Descriptor d0;
  d0.length = recordLength;
  PackDataHeader(d0, static_cast<std::uint8_t>(keyCount), 0, record0.data());
  bool ok = EngineFileWrite(data, 0, record0.data(), record0.size());
  if (ok) ok = EngineFileClose(data);
  if (!ok) {
    CloseQuietly(data);
    Quietly([&] { EngineFileDelete(dataName); });
    return false;
  }
  if (keyCount == 0) return true;

  // If the index cannot be made, the data file is removed too, so no key count is left on disk
  // without its index.
  if (!CreateIndexFileOnly(indexName, keyCount, keys, entriesPerPage)) {
    Quietly([&] { EngineFileDelete(dataName); });
    return false;
  }
  return true;
}

// Rewrites only the index file, with empty headers at the largest page size. Only the key lengths
// are checked here, and the data file is left as it is.
bool CreateEmptyIndexFile(std::string_view name, int keyCount, const KeyDefinition* keys) {
  for (int k = 0; k < keyCount; ++k) {
    if (keys[k].length == 0 || keys[k].length > kMaxKeyLength) {
      SetEngineError(kEngineBadKeyLength);
      return false;
    }
  }
  return CreateIndexFileOnly(FileblockFileName(name, "IX", true), keyCount, keys, kMaxEntriesPerPage);
}

// Loads descriptor keyNr from disk; a key's pageOffset must already be set. A failed or short read
// returns before any field is changed.
bool ReadHeader(Fileblock* fb, int keyNr) {
  Descriptor& d = fb->descriptors[keyNr];
  if (keyNr == 0) {
    std::uint8_t h[kDataHeaderSize];
    if (!EngineFileRead(fb->data, 0, h, sizeof h)) return false;
    d.firstFree = GetLong(h + 0);
    d.freeCount = GetLong(h + 4);
    d.slotsInUse = GetLong(h + 8);
    d.length = GetLong(h + 12);
    // The fields now match the disk, so nothing is owed back to it.
    d.headerChanged = false;
    return true;
  }
  std::uint8_t h[kKeyHeaderSize];
  if (!EngineFileRead(fb->index, d.pageOffset, h, sizeof h)) return false;
  d.firstFree = GetLong(h + 0);
  d.freeCount = GetLong(h + 4);
  d.slotsInUse = GetLong(h + 8);
  d.length = GetLong(h + 12);
  d.root = GetLong(h + 16);
  d.duplicates = h[20] != 0;
  d.keyEntries = GetLong(h + 22);
  d.entriesPerPage = GetWord(h + 26);
  d.headerChanged = false;
  return true;
}

// The status byte is stored only in the data header; a key header ignores it.
bool WriteHeader(Fileblock* fb, int keyNr, std::uint8_t status) {
  Descriptor& d = fb->descriptors[keyNr];
  if (keyNr == 0) {
    std::uint8_t h[kDataHeaderSize];
    PackDataHeader(d, fb->keyCount, status, h);
    if (!EngineFileWrite(fb->data, 0, h, sizeof h)) return false;
  } else {
    std::uint8_t h[kKeyHeaderSize];
    PackKeyHeader(d, h);
    if (!EngineFileWrite(fb->index, d.pageOffset, h, sizeof h)) return false;
  }
  d.headerChanged = false;
  return true;
}

namespace {

// Reads and checks the key headers; damage gives 10010 or the header codes.
bool ReadKeyHeaders(Fileblock* fb) {
  // Key headers sit back to back in index record 0, so each pageOffset is the sum of the page
  // lengths before it.
  std::int32_t offset = 0;
  std::int32_t present = 0;
  for (int k = 1; k <= fb->keyCount; ++k) {
    Descriptor& d = fb->descriptors[k];
    d.pageOffset = offset;
    if (!ReadHeader(fb, k)) {
      // An index file cut inside its headers is unusable, as a missing one.
      if (EngineError == kEngineShortRead) {
        ResetEngineError();
        SetEngineError(kEngineNotClosedProperly);
      }
      return false;
    }
    // A stored 0 is read as the largest page size.
    if (d.entriesPerPage == 0) d.entriesPerPage = kMaxEntriesPerPage;
    if (d.entriesPerPage > kMaxEntriesPerPage) {
      SetEngineError(kEngineHeaderEntriesPerPage);
      return false;
    }
    // The page length must be 6 plus a whole number of entries. For example, 176 with 10 entries
    // gives (170/10) - 9 = 8 bytes of key.
    if (d.length <= 6 || (d.length - 6) % d.entriesPerPage != 0) {
      SetEngineError(kEngineHeaderPageLength);
      return false;
    }
    int keyLength = (d.length - 6) / d.entriesPerPage - 9;
    if (keyLength < 1 || keyLength > kMaxKeyLength) {
      SetEngineError(kEngineHeaderKeyLength);
      return false;
    }
    d.keyLength = static_cast<std::uint8_t>(keyLength);
    // Header values are compared in 64 bits: none may overflow before it is
    // found out of range. A tree of p pages holds at most p*E entries.
    if (d.slotsInUse < 0 || d.root < 0 || d.root > d.slotsInUse || d.keyEntries < 0 ||
        d.keyEntries > static_cast<std::int64_t>(d.slotsInUse) * d.entriesPerPage ||
        d.freeCount < 0 || d.freeCount > d.slotsInUse ||
        (d.firstFree != -1 && (d.firstFree < 1 || d.firstFree > d.slotsInUse))) {
      SetEngineError(kEngineNotClosedProperly);
      return false;
    }
    // Each key starts with an empty search path.
    d.path = SearchPathState();
    offset += d.length;
    // The index file has as many records as its largest key has slots; keys with fewer slots use
    // only part of them.
    if (d.slotsInUse > present) present = d.slotsInUse;
  }
  fb->indexRecordSize = offset;
  fb->indexRecordsPresent = present;
  std::int64_t size = 0;
  if (!EngineFileSize(fb->index, size)) return false;
  // Record 0 plus one record per slot of the largest key must be present. With present 5 and
  // records of 276 bytes, that is at least 1656 bytes.
  if (size < (static_cast<std::int64_t>(present) + 1) * offset) {
    SetEngineError(kEngineNotClosedProperly);
    return false;
  }
  return true;
}

}  // namespace

// The steps run in a fixed order: journal, data file, data header checks, index and key headers,
// status byte, then journal replay. Any failure goes through fail, which undoes all steps taken so
// far.
Fileblock* OpenFileblockFiles(std::string_view name, bool readOnly, bool forceReadOnly,
                              bool saveMode, bool shared, bool acceptChanged) {
  (void)shared;  // files are never shared
  // Journal writing is not built: every table runs with save mode off, and a
  // journal left by another program is replayed and removed below.
  (void)saveMode;
  saveMode = false;
  if (forceReadOnly) readOnly = true;
  const std::string dataName = FileblockFileName(name, "DAT", false);
  const std::string indexName = FileblockFileName(name, "IX", true);
  const std::string journalName = FileblockFileName(name, "DIA", false);
  // Here create is false, so the names must be usable for opening; all three are checked before
  // any file is opened.
  if (!EngineFileNameUsable(dataName, kFileFnCreateOrOpen, false) ||
      !EngineFileNameUsable(indexName, kFileFnCreateOrOpen, false) ||
      !EngineFileNameUsable(journalName, kFileFnCreateOrOpen, false))
    return nullptr;

  auto* fb = new (std::nothrow) Fileblock;
  if (!fb) {
    SetEngineError(kEngineNoOpenMemory);
    return nullptr;
  }
  fb->readOnly = readOnly;
  fb->saveMode = saveMode;
  bool journalCreated = false;
  bool ok = true;

  // Undoes whatever has been done while keeping the error: pages are dropped, open files closed,
  // and the journal deleted only if this call created it.
  auto fail = [&]() -> Fileblock* {
    Quietly([&] {
      DropPages(fb);
      if (fb->journal.handle >= 0) EngineFileClose(fb->journal);
      if (fb->index.handle >= 0) EngineFileClose(fb->index);
      if (fb->data.handle >= 0) EngineFileClose(fb->data);
      if (journalCreated) EngineFileDelete(journalName);
    });
    FreeFileblock(fb);
    return nullptr;
  };

  // The journal: left by an interrupted operation, or kept in save mode.
  if (!EngineFileOpen(fb->journal, journalName, readOnly)) {
    // A missing journal is the normal case; any other failure to open it ends the open.
    if (EngineError != kEngineFileNotFound) return fail();
    ResetEngineError();
    if (saveMode) {
      const std::uint8_t status = 0;
      ok = EngineFileCreate(fb->journal, journalName);
      journalCreated = ok;
      if (ok) ok = EngineFileWrite(fb->journal, 0, &status, 1);
      if (!ok) return fail();
    }
  }

  if (!EngineFileOpen(fb->data, dataName, readOnly)) return fail();
  // Records are read through a read cache only. Writes go straight to the file and update the
  // blocks they touch.
  EngineFileUseCache(fb->data, kRecordCacheBytes);
  std::uint8_t header[kDataHeaderSize];
  if (!EngineFileRead(fb->data, 0, header, sizeof header)) return fail();
  // Only one byte of the long at offset 16 is used, so the count is at most 255 before kMaxKeys
  // bounds it.
  std::int32_t storedKeys = GetLong(header + 16) & 0xFF;
  if (storedKeys > kMaxKeys) {
    SetEngineError(kEngineTooManyKeysInFile);
    return fail();
  }
  fb->keyCount = static_cast<std::uint8_t>(storedKeys);
  // Index 0 describes the data file; indexes 1 to keyCount describe the keys.
  fb->descriptors = new (std::nothrow) Descriptor[fb->keyCount + 1];
  if (!fb->descriptors) {
    SetEngineError(kEngineNoDescriptorMemory);
    return fail();
  }
  if (!ReadHeader(fb, 0)) return fail();
  {
    const Descriptor& d = fb->descriptors[0];
    std::int64_t size = 0;
    if (!EngineFileSize(fb->data, size)) return fail();
    // A header that claims more slots than the file holds, or whose free list head is out of
    // range, is reported as a file not closed properly. For example, 10 slots of 100 bytes need at
    // least 1100 bytes.
    if (d.length < kMinRecordLength || d.slotsInUse < 0 || d.freeCount < 0 ||
        d.freeCount > d.slotsInUse ||
        (d.firstFree != -1 && (d.firstFree < 1 || d.firstFree > d.slotsInUse)) ||
        size < (static_cast<std::int64_t>(d.slotsInUse) + 1) * d.length) {
      SetEngineError(kEngineNotClosedProperly);
      return fail();
    }
  }

  if (fb->keyCount > 0) {
    if (!EngineFileOpen(fb->index, indexName, readOnly)) {
      // A missing or unreadable index is reported as a file not closed properly, except when there
      // are too many open files or the drive is not ready.
      if (EngineError != kEngineTooManyFiles && EngineError != kEngineDriveNotReady)
        EngineError = kEngineNotClosedProperly;
      return fail();
    }
    // Page writes wait in the cache until the index is synced or closed.
    // This is safe because every change of the index (MarkChanged before an
    // entry is inserted or removed, or an index is built) first puts the
    // data header's changed mark on disk, and the consistent mark is written
    // only after the index is synced: a process killed with writes still
    // waiting leaves a file marked changed, whose index the next start
    // rebuilds, as after a kill between two page writes. The records do not
    // go through this cache.
    EngineFileUseCache(fb->index, kIndexCacheBytes, kIndexCacheBlock, true);
    if (!ReadKeyHeaders(fb)) return fail();
  }

  // A set still marked changed opens only when the caller accepts that and opens for writing.
  // fb->changed then stays true, so the next flush or close writes the consistent mark.
  if (header[20] != 0 && !(acceptChanged && !readOnly)) {
    SetEngineError(kEngineNotClosedProperly);
    return fail();
  }
  fb->changed = header[20] != 0;
  fb->validity = kFileblockValid;
  // It is linked in before the journal work, so each failure below must unlink it before fail
  // frees it.
  AppendOpen(fb);

  if (fb->journal.handle >= 0) {
    bool replay = false;
    if (!JournalNeedsReplay(fb, replay)) {
      RemoveOpen(fb);
      return fail();
    }
    if (replay) {
      // Replaying writes the files, so a read-only open refuses a journal that needs replay.
      if (readOnly) {
        SetEngineError(kEngineJournalAtReadOnlyOpen);
        RemoveOpen(fb);
        return fail();
      }
      // An operation was cut off: the replayed index is trusted only after a
      // look at its structure.
      if (!ReplayJournal(fb) || (fb->keyCount > 0 && !CheckIndexStructure(fb))) {
        RemoveOpen(fb);
        return fail();
      }
    }
    // The journal is closed, and deleted when the open is writable; a read-only open leaves the
    // journal file in place.
    if (!saveMode) {
      ok = EngineFileClose(fb->journal);
      if (ok && !readOnly) ok = EngineFileDelete(journalName);
      if (!ok) {
        RemoveOpen(fb);
        return fail();
      }
    }
  }
  return fb;
}

namespace {

// Writes the data header with status 0. After changes the records are synced
// first and the header afterwards, so the header never reaches the disk
// ahead of what it vouches for (the index is synced before this is called).
// A header that a settle left unsynced is synced here too.
bool WriteConsistentHeader(Fileblock* fb) {
  // The records are synced first; only then is the header written with status 0.
  if (fb->changed && !EngineFileFlush(fb->data)) return false;
  if (!WriteHeader(fb, 0, 0)) return false;
  // When no records changed and no settled header is pending, there is no sync here;
  // FlushFileblockFiles adds one in that case.
  if (!fb->changed && !fb->headerUnsynced) return true;
  if (!EngineFileFlush(fb->data)) return false;
  fb->headerUnsynced = false;
  return true;
}

}  // namespace

bool CloseFileblockFiles(Fileblock* fb) {
  // A pointer that is not in the open list is refused before it is touched.
  if (!IsOpenFileblock(fb)) {
    SetEngineError(kEngineNotOpen);
    return false;
  }
  if (!fb->readOnly && !fb->saveMode) {
    if (fb->keyCount > 0) {
      // If any step of writing back fails, the fileblock stays open and in the list, with its
      // files open.
      if (!WriteBackPages(fb, true)) return false;
      for (int k = 1; k <= fb->keyCount; ++k)
        if (fb->descriptors[k].headerChanged && !WriteHeader(fb, k)) return false;
      // The index reaches the disk before the data header says consistent.
      if (fb->changed && !EngineFileFlush(fb->index)) return false;
    }
    if (!WriteConsistentHeader(fb)) return false;
  }
  bool ok = true;
  // From here each file is closed whatever happened to the others, and the block is freed even if
  // a close fails; any failure is then reported as kEngineCloseFailed.
  if (fb->journal.handle >= 0 && !EngineFileClose(fb->journal)) ok = false;
  DropPages(fb);
  if (fb->index.handle >= 0 && !EngineFileClose(fb->index)) ok = false;
  if (fb->data.handle >= 0 && !EngineFileClose(fb->data)) ok = false;
  RemoveOpen(fb);
  fb->validity = 0;
  FreeFileblock(fb);
  if (!ok) {
    SetEngineError(kEngineCloseFailed);
    return false;
  }
  return true;
}

// The next link is read before each close, because a close frees the block. Every block is tried,
// and the first failure's code and latched system error are restored at the end, so later failures
// do not replace them.
bool CloseAllFileblockFiles() {
  bool ok = true;
  SavedEngineError first;
  std::int32_t firstLatched = 0;
  Fileblock* fb = openList;
  while (fb) {
    Fileblock* next = fb->nextOpen;
    if (!CloseFileblockFiles(fb) && ok) {
      ok = false;
      first = SaveEngineError();
      firstLatched = LatchedSystemError();
    }
    fb = next;
  }
  if (!ok) {
    ResetEngineError();
    // The latch is restored only when the first failure had latched an I/O function.
    if (first.function != 0) LatchFirstIoError(first.function, firstLatched);
    SetEngineError(first.error);
  }
  return ok;
}

bool FlushFileblockFiles(Fileblock* fb) {
  // A read-only or save-mode set has nothing to flush.
  if (fb->saveMode || fb->readOnly) return true;
  if (fb->changed && fb->keyCount > 0) {
    if (!WriteBackPages(fb, false)) return false;
    for (int k = 1; k <= fb->keyCount; ++k)
      if (fb->descriptors[k].headerChanged && !WriteHeader(fb, k)) return false;
    if (!EngineFileFlush(fb->index)) return false;
  }
  // Unchanged files may hold records rewritten in place: the data file is
  // synced once in any case.
  const bool headerSyncs = fb->changed || fb->headerUnsynced;
  if (!WriteConsistentHeader(fb)) return false;
  if (!headerSyncs && !EngineFileFlush(fb->data)) return false;
  fb->changed = false;
  return true;
}

bool SettleFileblockFiles(Fileblock* fb) {
  // Only a changed, writable set without save mode is settled; any other set gets a plain flush.
  if (!fb->changed || fb->saveMode || fb->readOnly) return FlushFileblockFiles(fb);
  if (fb->keyCount > 0) {
    if (!WriteBackPages(fb, false)) return false;
    for (int k = 1; k <= fb->keyCount; ++k)
      if (fb->descriptors[k].headerChanged && !WriteHeader(fb, k)) return false;
    if (!EngineFileFlush(fb->index)) return false;
  }
  // As in a flush, records, pages and key headers are synced before status 0 is written. The
  // header itself is only started toward the disk, not waited for.
  if (!EngineFileFlush(fb->data)) return false;
  if (!WriteHeader(fb, 0, 0)) return false;
  fb->changed = false;
  // Recorded so that the next consistent-header write syncs it, and so that MarkChanged can note
  // that its own sync covered it.
  fb->headerUnsynced = true;
  EngineFileStartWriteBack(fb->data, 0, kDataHeaderSize);
  return true;
}

bool MarkChanged(Fileblock* fb) {
  // Runs once per run of changes: later calls cost nothing until a flush, settle or close clears
  // changed.
  if (fb->changed) return true;
  if (!fb->saveMode) {
    // The mark must be on disk before any record or page it covers is
    // written, or a power cut could leave changed files marked consistent.
    const std::uint8_t status = 1;
    // Only the status byte at offset 20 is written; the other header fields on disk keep their
    // last written values.
    if (!EngineFileWrite(fb->data, 20, &status, 1)) return false;
    if (!EngineFileFlush(fb->data)) return false;
    // The sync also carried any header that a settle had left unsynced.
    fb->headerUnsynced = false;
  }
  fb->changed = true;
  return true;
}

bool AllocateSlot(Fileblock* fb, int keyNr, std::int32_t& slot) {
  Descriptor& d = fb->descriptors[keyNr];
  // Set before anything can fail, so the header is written back later even after a failed
  // allocation.
  d.headerChanged = true;
  if (d.firstFree == -1) {
    std::int32_t newSlot = d.slotsInUse + 1;
    // Index records hold a page of every key, so the record may already exist because another key
    // grew. Only a slot past the largest present record adds a zeroed record at (present+1)*size.
    // For example, with key 1 at 5 slots, slot 4 of key 2 lies in record 4, which already exists.
    if (keyNr > 0 && fb->indexRecordsPresent < newSlot) {
      std::int64_t pos = (static_cast<std::int64_t>(fb->indexRecordsPresent) + 1) * fb->indexRecordSize;
      if (!EngineFileWriteZeros(fb->index, pos, static_cast<std::size_t>(fb->indexRecordSize)))
        return false;
      ++fb->indexRecordsPresent;
    }
    // slotsInUse is raised only after the zero fill has succeeded.
    d.slotsInUse = newSlot;
    d.tookFromFreeList = false;
    slot = newSlot;
    return true;
  }
  // Otherwise the head of the free list is reused; the first four bytes of a freed slot hold the
  // next free slot, and -1 ends the list.
  std::int32_t first = d.firstFree;
  if (first < 1 || first > d.slotsInUse || d.freeCount <= 0) {
    SetEngineError(kEngineFreeListDamaged);
    return false;
  }
  std::uint8_t raw[4];
  if (!EngineFileRead(SlotFile(fb, keyNr), SlotPosition(fb, keyNr, first), raw, 4)) return false;
  std::int32_t link = GetLong(raw);
  // A link of 0, below -1 or past the slots cannot be valid, so the list is refused rather than
  // followed.
  if (link == 0 || link < -1 || link > d.slotsInUse) {
    SetEngineError(kEngineFreeListDamaged);
    return false;
  }
  d.firstFree = link;
  --d.freeCount;
  // Tells AddDataRecord which change to undo if the record write fails.
  d.tookFromFreeList = true;
  slot = first;
  return true;
}

// Pushes the slot onto the head of the free list by writing the old head over the slot's first
// four bytes. The slot is not checked against the list here; DeleteDataRecord checks the record's
// head first.
bool FreeSlot(Fileblock* fb, std::int32_t slot, int keyNr) {
  Descriptor& d = fb->descriptors[keyNr];
  d.headerChanged = true;
  std::uint8_t raw[4];
  PutLong(raw, d.firstFree);
  if (!EngineFileWrite(SlotFile(fb, keyNr), SlotPosition(fb, keyNr, slot), raw, 4)) return false;
  d.firstFree = slot;
  ++d.freeCount;
  return true;
}

bool AddDataRecord(Fileblock* fb, std::int32_t& reference, const void* buffer) {
  // The changed mark is on disk before the slot is taken or the record written.
  if (!MarkChanged(fb)) return false;
  Descriptor& d = fb->descriptors[0];
  std::int32_t slot = 0;
  std::int32_t oldFirst = d.firstFree;
  if (!AllocateSlot(fb, 0, slot)) return false;
  if (!EngineFileWrite(fb->data, SlotPosition(fb, 0, slot), buffer,
                       static_cast<std::size_t>(d.length))) {
    // Only the descriptor is undone: a reused slot goes back to the list head it left, an appended
    // slot is dropped, and headerChanged stays set.
    if (d.tookFromFreeList) {
      d.firstFree = oldFirst;
      ++d.freeCount;
    } else {
      --d.slotsInUse;
    }
    return false;
  }
  reference = slot;
  return true;
}

bool ReadDataRecord(Fileblock* fb, std::int32_t reference, void* buffer) {
  if (!ReferenceInFile(fb, reference)) {
    SetEngineError(kEngineReferenceOutside);
    return false;
  }
  // Whole records are read through the data cache, which receives a copy of every write made
  // through EngineFileWrite.
  return EngineFileReadCached(fb->data, SlotPosition(fb, 0, reference), buffer,
                              static_cast<std::size_t>(fb->descriptors[0].length));
}

bool ReadDataRecordTolerant(Fileblock* fb, std::int32_t reference, void* buffer) {
  if (ReadDataRecord(fb, reference, buffer)) return true;
  // Only an access-denied read is retried. The record after its first four bytes is read directly,
  // and the call still fails with kEngineReadWithoutHead, so the caller knows bytes 0 to 3 of the
  // buffer were not filled.
  if (EngineError != kEngineAccessDenied) return false;
  ResetEngineError();
  if (!EngineFileRead(fb->data, SlotPosition(fb, 0, reference) + 4,
                      static_cast<std::uint8_t*>(buffer) + 4,
                      static_cast<std::size_t>(fb->descriptors[0].length - 4)))
    return false;
  SetEngineError(kEngineReadWithoutHead);
  return false;
}

bool ReadDataRecordHead(Fileblock* fb, std::int32_t reference, std::int32_t& head) {
  if (!ReferenceInFile(fb, reference)) {
    SetEngineError(kEngineReferenceOutside);
    return false;
  }
  std::uint8_t raw[4];
  if (!EngineFileReadCached(fb->data, SlotPosition(fb, 0, reference), raw, 4)) return false;
  head = GetLong(raw);
  return true;
}

bool WriteDataRecord(Fileblock* fb, std::int32_t reference, const void* buffer) {
  // Reference 0 is the header record and gets its own code, apart from other references outside
  // the slots.
  if (reference == 0) {
    SetEngineError(kEngineReferenceZero);
    return false;
  }
  if (!ReferenceInFile(fb, reference)) {
    SetEngineError(kEngineReferenceOutside);
    return false;
  }
  // A rewrite in place, with no MarkChanged and no descriptor change; this is why a flush syncs
  // the data file even when nothing is marked changed.
  return EngineFileWrite(fb->data, SlotPosition(fb, 0, reference), buffer,
                         static_cast<std::size_t>(fb->descriptors[0].length));
}

bool DeleteDataRecord(Fileblock* fb, std::int32_t reference, bool section) {
  if (!ReferenceInFile(fb, reference)) {
    SetEngineError(kEngineReferenceOutside);
    return false;
  }
  std::uint8_t raw[4];
  if (!EngineFileRead(fb->data, SlotPosition(fb, 0, reference), raw, 4)) return false;
  // A section is in use when its first byte is 1; any other record is in use when its head is 0.
  // For the latter, a freed slot holds a link, which is -1 or a slot number and never 0, so
  // deleting the same record twice is refused as free list damage.
  bool inUse = section ? raw[0] == 1 : GetLong(raw) == 0;
  if (!inUse) {
    SetEngineError(kEngineFreeListDamaged);
    return false;
  }
  // The check comes before the mark, so a refused delete leaves the status byte as it was.
  if (!MarkChanged(fb)) return false;
  return FreeSlot(fb, reference, 0);
}
