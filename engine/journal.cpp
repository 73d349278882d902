/*
 * Restores a table's index pages and headers from its journal after an interrupted run. The
 * journal is a status byte followed by records: page images tagged with their entry count,
 * descriptor images tagged 1000 and an end tag 2000. JournalNeedsReplay judges from the size and
 * first tag whether replay is due. ReplayJournal reads the whole journal and has ParseJournal
 * check every record before ApplyPage and ApplyHeader write any. It then extends the index file to
 * the restored page counts and cuts the journal back to its status byte.
 */
#include "journal.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engineerror.h"
#include "pagepool.h"

namespace {

constexpr std::uint16_t kTagHeader = 1000;
constexpr std::uint16_t kTagEnd = 2000;
// Tag and key number, 2 bytes each, then a 32-byte image of the descriptor.
constexpr int kHeaderRecordSize = 36;

bool ReplayFailed() {
  SetEngineError(kEngineJournalReplayFailed);
  return false;
}

struct JournalRecord {
  std::uint16_t tag = 0;
  std::uint16_t keyNr = 0;
  std::size_t body = 0;  // offset of the entries or of the header image
};

// Splits the journal into records and checks each before anything is
// written. A record cut off by the end of the file ends the journal before
// it: its page was not yet written when the journal stopped.
bool ParseJournal(const Fileblock* fb, const std::vector<std::uint8_t>& j, std::int64_t dataSize,
                  std::vector<JournalRecord>& records, bool& endTag) {
  endTag = false;
  // Byte 0 is the status byte. A single stray byte at the end stops the loop, as a cut-off record
  // does.
  std::size_t pos = 1;
  while (pos + 2 <= j.size()) {
    JournalRecord r;
    r.tag = GetWord(&j[pos]);
    if (r.tag == kTagEnd) {
      endTag = true;
      return true;
    }
    // A page record holds its tag (the entry count), the key number, two more bytes, entries of
    // keyLength + 9 bytes each, then the page number and the left child; a 10-byte key with 3
    // entries takes 6 + 57 + 8 = 71 bytes.
    if (r.tag >= 1 && r.tag <= kMaxEntriesPerPage) {
      if (pos + 4 > j.size()) return true;
      r.keyNr = GetWord(&j[pos + 2]);
      if (r.keyNr < 1 || r.keyNr > fb->keyCount) return ReplayFailed();
      const Descriptor& d = fb->descriptors[r.keyNr];
      const std::size_t stride = d.keyLength + 9u;
      const std::size_t size = 6 + r.tag * stride + 8;
      // The cut-off is checked first, so a truncated last record is dropped even when its count
      // exceeds the key's page capacity.
      if (pos + size > j.size()) return true;
      if (r.tag > d.entriesPerPage) return ReplayFailed();
      r.body = pos + 6;
      for (int i = 0; i < r.tag; ++i)
        if (j[r.body + i * stride + 8] > d.keyLength) return ReplayFailed();
      std::int32_t page = GetLong(&j[r.body + r.tag * stride]);
      // A page may lie at most one record past those the index file holds.
      if (page < 1 || page > fb->indexRecordsPresent + 1) return ReplayFailed();
      records.push_back(r);
      pos += size;
    } else if (r.tag == kTagHeader) {
      if (pos + kHeaderRecordSize > j.size()) return true;
      r.keyNr = GetWord(&j[pos + 2]);
      if (r.keyNr > fb->keyCount) return ReplayFailed();
      r.body = pos + 4;
      const std::uint8_t* img = &j[r.body];
      const Descriptor& d = fb->descriptors[r.keyNr];
      // Image offsets: first free at 0, free count at 4, slots at 8, length at 12 and link at 28;
      // link -2 means there is no link to restore.
      std::int32_t firstFree = GetLong(img), freeCount = GetLong(img + 4), slots = GetLong(img + 8);
      std::int32_t link = GetLong(img + 28);
      // Counts are compared in 64 bits, so that no value overflows before it
      // is found not to fit the files.
      bool sane = GetLong(img + 12) == d.length && slots >= 0 && freeCount >= 0 &&
                  freeCount <= slots &&
                  (firstFree == -1 || (firstFree >= 1 && firstFree <= slots)) &&
                  (link == -2 || link == -1 || (link >= 1 && link <= slots)) &&
                  (link == -2 || firstFree >= 1);
      // For the data file, offset 16 is the key count and the slots must fit the file: 10 slots of
      // 40 bytes need 440 bytes.
      if (r.keyNr == 0) {
        sane = sane && (GetLong(img + 16) & 0xFF) == fb->keyCount &&
               (static_cast<std::int64_t>(slots) + 1) * d.length <= dataSize;
      } else {
        // For a key, offset 16 is the root, 22 the entry count and 26 the entries per page, where
        // 0 means 62.
        const std::int32_t entries = GetLong(img + 22);
        const std::uint16_t perPage = GetWord(img + 26) == 0 ? kMaxEntriesPerPage : GetWord(img + 26);
        sane = sane && GetLong(img + 16) >= 0 && GetLong(img + 16) <= slots &&
               static_cast<std::int64_t>(slots) <= static_cast<std::int64_t>(fb->indexRecordsPresent) + 1 &&
               entries >= 0 && entries <= static_cast<std::int64_t>(slots) * perPage;
      }
      if (!sane) return ReplayFailed();
      records.push_back(r);
      pos += kHeaderRecordSize;
    } else {
      return ReplayFailed();
    }
  }
  return true;
}

bool ApplyPage(Fileblock* fb, const std::vector<std::uint8_t>& j, const JournalRecord& r) {
  const Descriptor& d = fb->descriptors[r.keyNr];
  const std::size_t stride = d.keyLength + 9u;
  const std::size_t entries = r.tag * stride;
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(d.length), 0);
  PutWord(raw.data(), r.tag);
  PutLong(raw.data() + 2, GetLong(&j[r.body + entries + 4]));
  std::memcpy(raw.data() + 6, &j[r.body], entries);
  // Key bytes past each key's length are written as zeros.
  for (std::size_t i = 0; i < r.tag; ++i) {
    std::uint8_t* key = raw.data() + 6 + i * stride + 8;
    // key[0] <= keyLength was checked in ParseJournal, so this count cannot wrap.
    std::memset(key + 1 + key[0], 0, d.keyLength - key[0]);
  }
  std::int32_t page = GetLong(&j[r.body + entries]);
  std::int64_t pos = static_cast<std::int64_t>(page) * fb->indexRecordSize + d.pageOffset;
  return EngineFileWrite(fb->index, pos, raw.data(), raw.size());
}

bool ApplyHeader(Fileblock* fb, const std::vector<std::uint8_t>& j, const JournalRecord& r) {
  const std::uint8_t* img = &j[r.body];
  Descriptor& d = fb->descriptors[r.keyNr];
  std::int32_t link = GetLong(img + 28);
  if (link != -2) {
    // The slot named first free lost its link when it was taken: give it back.
    std::uint8_t raw[4];
    PutLong(raw, link);
    std::int32_t slot = GetLong(img);
    // A data slot lies at slot times the record length; an index page lies at its index record
    // plus the key's offset.
    std::int64_t pos = r.keyNr == 0 ? static_cast<std::int64_t>(slot) * d.length
                                    : static_cast<std::int64_t>(slot) * fb->indexRecordSize + d.pageOffset;
    if (!EngineFileWrite(r.keyNr == 0 ? fb->data : fb->index, pos, raw, 4)) return false;
  }
  d.firstFree = GetLong(img);
  d.freeCount = GetLong(img + 4);
  d.slotsInUse = GetLong(img + 8);
  d.length = GetLong(img + 12);
  if (r.keyNr > 0) {
    d.root = GetLong(img + 16);
    d.duplicates = img[20] != 0;
    d.keyEntries = GetLong(img + 22);
  }
  return WriteHeader(fb, r.keyNr, 0);
}

}  // namespace

bool JournalNeedsReplay(Fileblock* fb, bool& replay) {
  std::int64_t size = 0;
  if (!EngineFileSize(fb->journal, size)) return false;
  replay = false;
  // A journal without its status byte was never written to.
  if (size <= 1) return true;
  // Only the status byte, the end tag and (keyCount + 1) / 8 + 1 more bytes mean a clean end: 3
  // keys give 4 bytes. Any other length is replayed.
  if (size == 3 + ((fb->keyCount + 1) / 8 + 1)) {
    std::uint8_t tag[2];
    if (!EngineFileRead(fb->journal, 1, tag, 2)) return false;
    if (GetWord(tag) == kTagEnd) return true;
  }
  replay = true;
  return true;
}

bool ReplayJournal(Fileblock* fb) {
  if (fb->readOnly) {
    SetEngineError(kEngineJournalReadOnly);
    return false;
  }
  DropPages(fb);
  std::int64_t size = 0;
  if (!EngineFileSize(fb->journal, size)) return false;
  std::vector<std::uint8_t> j(static_cast<std::size_t>(size));
  if (size > 0 && !EngineFileRead(fb->journal, 0, j.data(), j.size())) return ReplayFailed();
  std::vector<JournalRecord> records;
  bool endTag = false;
  std::int64_t dataSize = 0;
  if (!EngineFileSize(fb->data, dataSize)) return ReplayFailed();
  // All records are checked before any is applied, so a bad one fails the replay with the files
  // untouched.
  if (!ParseJournal(fb, j, dataSize, records, endTag)) return false;
  // Records are applied in journal order, so a later image of the same page or header wins.
  for (const JournalRecord& r : records) {
    bool ok = r.tag == kTagHeader ? ApplyHeader(fb, j, r) : ApplyPage(fb, j, r);
    if (!ok) return ReplayFailed();
  }
  // The index file holds every page that the restored headers count.
  std::int32_t present = 0;
  for (int k = 1; k <= fb->keyCount; ++k) {
    fb->descriptors[k].path = SearchPathState();
    present = std::max(present, fb->descriptors[k].slotsInUse);
  }
  if (fb->keyCount > 0) {
    std::int64_t indexSize = 0;
    if (!EngineFileSize(fb->index, indexSize)) return ReplayFailed();
    // Pages are numbered from 1, so 5 pages need 6 index records.
    std::int64_t needed = (static_cast<std::int64_t>(present) + 1) * fb->indexRecordSize;
    if (indexSize < needed &&
        !EngineFileWriteZeros(fb->index, indexSize, static_cast<std::size_t>(needed - indexSize)))
      return ReplayFailed();
    fb->indexRecordsPresent = std::max(present, fb->indexRecordsPresent);
  }
  // Only a journal that reached its end tag rewrites the data header as consistent and flushes
  // both files.
  if (endTag) {
    if (!WriteHeader(fb, 0, 0) || !EngineFileFlush(fb->data) ||
        (fb->keyCount > 0 && !EngineFileFlush(fb->index)))
      return ReplayFailed();
  }
  // A write of nothing sets the length: the journal is cut to its status byte, so
  // JournalNeedsReplay next finds size 1.
  if (!EngineFileWrite(fb->journal, 1, nullptr, 0)) return ReplayFailed();
  // An empty journal is given a status byte of 0.
  if (size == 0) {
    const std::uint8_t status = 0;
    if (!EngineFileWrite(fb->journal, 0, &status, 1)) return ReplayFailed();
  }
  return true;
}
