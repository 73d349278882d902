/*
 * Rebuilds a table's files in two phases. RestructureImpl renames the old data file to N.SAV and
 * copies every readable record into a newly created data file through a change callback.
 * ReindexImpl empties the index and builds each key anew from the data. SlotReader reads old slots
 * in blocks, ReadChain gathers variable-length records from their section chains, and Appender
 * writes new slots in blocks. Rebuild runs both phases, logs what was dropped to N.MSG and records
 * the drop count in losses. TakeRebuildLosses hands out losses and clears it; progressHook,
 * droppedRecords and losses are shared module state.
 */
#include "rebuild.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "btree.h"
#include "engineerror.h"
#include "indexbuild.h"
#include "varrecord.h"

namespace {

// Called after each record. The first argument is 0 while restructuring and the key number while
// reindexing. The hook stops a run by leaving an engine error set.
RebuildProgressCallback progressHook;
// Only Rebuild resets and reads this; RestructureFile and ReindexFile add to it without resetting
// it.
std::int32_t droppedRecords = 0;  // by the rebuild under way
std::vector<RebuildLoss> losses;

constexpr std::int32_t kMaxFixedLength = 65535;
constexpr std::size_t kBlockBytes = 32768;
// Records longer than this are read and written one slot at a time.
constexpr std::int32_t kMaxBufferedRecord = 16384;

// Sets the code and returns false, so that return Fail(code) reports and fails in one step.
bool Fail(std::int32_t code) {
  SetEngineError(code);
  return false;
}

// Runs cleanup while keeping the engine error from before it, so a failing close or delete does
// not replace the code that caused the failure.
template <typename F>
void Quietly(F&& f) {
  SavedEngineError saved = SaveEngineError();
  f();
  RestoreEngineError(saved);
}

// Reads the slots of a data file in blocks of whole records.
class SlotReader {
 public:
  // Slot 0 is the header and slot n starts at n*r. With r = 100, one block holds 32768/100 = 327
  // slots; with r = 20000, each read fetches a single slot.
  SlotReader(EngineFile& file, std::int32_t recordLength, std::int32_t slots)
      : file_(file), r_(recordLength), slots_(slots) {
    if (r_ <= kMaxBufferedRecord && kBlockBytes / static_cast<std::size_t>(r_) >= 2)
      perBlock_ = static_cast<std::int32_t>(kBlockBytes / static_cast<std::size_t>(r_));
    block_.resize(static_cast<std::size_t>(perBlock_) * static_cast<std::size_t>(r_));
  }
  std::int32_t Slots() const { return slots_; }
  // The bytes of slot n (1..Slots()).
  const std::uint8_t* Slot(std::int32_t n) {
    // A slot outside the cached block loads a new block starting at n, cut off at the last slot.
    // For example, with 1000 slots and 327 per block, n = 900 loads 101 slots. A failed read
    // empties the cache.
    if (n < first_ || n >= first_ + count_) {
      first_ = n;
      count_ = std::min(perBlock_, slots_ - n + 1);
      if (!EngineFileRead(file_, static_cast<std::int64_t>(n) * r_, block_.data(),
                          static_cast<std::size_t>(count_) * static_cast<std::size_t>(r_))) {
        count_ = 0;
        return nullptr;
      }
    }
    return block_.data() + static_cast<std::size_t>(n - first_) * static_cast<std::size_t>(r_);
  }
  // Patches only the cached copy, writing -1 into the slot's first long so the rest of this pass
  // sees it as not in use. The file itself is changed by the delete calls.
  void MarkFree(std::int32_t n) {
    if (n >= first_ && n < first_ + count_) PutLong(block_.data() + static_cast<std::size_t>(n - first_) * r_, -1);
  }
  // Empties the cache so the next Slot call reads from the file afresh.
  void Rewind() { count_ = 0; }

 private:
  EngineFile& file_;
  std::int32_t r_;
  std::int32_t slots_;
  std::int32_t perBlock_ = 1;
  std::int32_t first_ = 0;
  std::int32_t count_ = 0;
  std::vector<std::uint8_t> block_;
};

// Ok means the record was gathered. Broken means it is unusable and is skipped or logged. Error
// means an I/O failure that aborts the run.
enum class Chain { Ok, Broken, Error };

bool CountReaderClaims(SlotReader& reader, std::int32_t r, std::vector<std::uint8_t>& claims) {
  // Rewinds afterwards so the main loop starts from a fresh read of the file.
  const bool ok = CountChainClaims(reader.Slots(), r, [&](std::int32_t n) { return reader.Slot(n); }, claims);
  reader.Rewind();
  return ok;
}

// Gathers a variable-length record from its sections; with claims (see
// CountChainClaims) a chain that shares a section is refused.
Chain ReadChain(EngineFile& file, std::int32_t r, std::int32_t slots, std::int32_t start,
                const std::uint8_t* firstSection, std::vector<std::uint8_t>& out,
                const std::vector<std::uint8_t>& claims) {
  out.clear();
  // Caps how many sections are followed, so a looping chain ends as Broken. With r = 100 the cap
  // is 65425/94 + 2 = 698.
  const std::int32_t limit = (65525 - r) / (r - 6) + 2;
  // A start slot with a nonzero claim count is refused here, and further down so is a next slot
  // claimed more than once.
  if (!claims.empty() && claims[start] != 0) return Chain::Broken;
  std::vector<std::uint8_t> section(firstSection, firstSection + r);
  std::int32_t slot = start;
  for (std::int32_t n = 1;; ++n) {
    const bool first = n == 1;
    // Each section ends with a count word at r-6 and a next-slot long at r-4. The first section
    // holds data from byte 0 (up to r-6 bytes); later sections start with the marker byte 1 and
    // hold up to r-7 bytes.
    const std::int32_t count = GetWord(section.data() + r - 6);
    const std::int32_t room = first ? r - 6 : r - 7;
    const std::int32_t next = GetLong(section.data() + r - 4);
    // Every section but the last is full (see varrecord.h).
    if (count == 0 || count > room || (next != 0 && count != room) || (!first && section[0] != 1))
      return Chain::Broken;
    out.insert(out.end(), section.begin() + (first ? 0 : 1), section.begin() + (first ? 0 : 1) + count);
    if (next == 0) return Chain::Ok;
    // The next link must lie within 1..slots and must not point back to the same slot.
    if (n >= limit || next < 1 || next > slots || next == slot) return Chain::Broken;
    if (!claims.empty() && claims[next] > 1) return Chain::Broken;
    if (!EngineFileRead(file, static_cast<std::int64_t>(next) * r, section.data(), section.size())) {
      // A short read counts as a broken chain and its error is cleared; any other read error
      // aborts.
      if (EngineError == kEngineShortRead) {
        ResetEngineError();
        return Chain::Broken;
      }
      return Chain::Error;
    }
    slot = next;
  }
}

// Collects records for the new data file and writes them in blocks at the
// next slots.
class Appender {
 public:
  Appender(Fileblock* fb) : fb_(fb), r_(fb->descriptors[0].length) {
    // Without a block (records over kMaxBufferedRecord), capacity_ stays 0 and every Append
    // flushes at once. With r = 100 the block holds 327*100 = 32700 bytes.
    if (r_ <= kMaxBufferedRecord && kBlockBytes / static_cast<std::size_t>(r_) >= 2)
      capacity_ = kBlockBytes / static_cast<std::size_t>(r_) * static_cast<std::size_t>(r_);
  }
  bool Append(const std::uint8_t* slotImage) {
    pending_.insert(pending_.end(), slotImage, slotImage + r_);
    return pending_.size() < capacity_ || Flush();
  }
  bool Flush() {
    if (pending_.empty()) return true;
    Descriptor& d = fb_->descriptors[0];
    // Writes just past the last slot on file, and slotsInUse grows only after the write succeeds.
    if (!EngineFileWrite(fb_->data, static_cast<std::int64_t>(d.slotsInUse + 1) * r_, pending_.data(),
                         pending_.size()))
      return false;
    d.slotsInUse += static_cast<std::int32_t>(pending_.size() / static_cast<std::size_t>(r_));
    pending_.clear();
    return true;
  }
  std::int32_t NextSlot() const {
    // Counts the pending records too, so chain links computed before a flush point to the slots
    // those sections will get.
    return fb_->descriptors[0].slotsInUse + 1 + static_cast<std::int32_t>(pending_.size() / static_cast<std::size_t>(r_));
  }

 private:
  Fileblock* fb_;
  std::int32_t r_;
  std::size_t capacity_ = 0;
  std::vector<std::uint8_t> pending_;
};

// Appends a variable-length record as sections in consecutive new slots.
bool AppendVariableRecord(Appender& out, std::int32_t r, const std::uint8_t* record, std::int32_t length) {
  // Sections take consecutive slots from NextSlot, so section i links to slot+i+1 and the last
  // links to 0. With r = 100, a 200-byte record fills 94, then 93, then 13 bytes.
  const std::int32_t sections = SectionCount(r, length);
  std::int32_t slot = out.NextSlot();
  std::vector<std::uint8_t> section(static_cast<std::size_t>(r));
  std::int32_t done = 0;
  for (std::int32_t i = 0; i < sections; ++i) {
    std::fill(section.begin(), section.end(), 0);
    const bool first = i == 0;
    const std::int32_t room = first ? r - 6 : r - 7;
    const std::int32_t count = std::min(room, length - done);
    if (!first) section[0] = 1;
    std::memcpy(section.data() + (first ? 0 : 1), record + done, static_cast<std::size_t>(count));
    done += count;
    PutWord(section.data() + r - 6, static_cast<std::uint16_t>(count));
    PutLong(section.data() + r - 4, i + 1 < sections ? slot + i + 1 : 0);
    if (!out.Append(section.data())) return false;
  }
  return true;
}

// The bytes are appended raw, with no escaping, between the line and a blank line.
std::string LogDump(const std::string& line, const std::uint8_t* bytes, std::size_t n) {
  std::string text = line + "\r\n";
  text.append(reinterpret_cast<const char*>(bytes), n);
  text += "\r\n\r\n";
  return text;
}

// Appends text to N.MSG (created when missing). A failure gives 9500 plus
// the I/O result.
bool AppendToLog(EngineFile& log, const std::string& msgName, const std::string& text) {
  SavedEngineError before = SaveEngineError();
  bool ok = true;
  if (log.handle < 0) {
    // N.MSG is opened or created on the first append. Any error from that step is replaced by the
    // earlier state, or cleared if the step failed.
    ok = EngineFileExists(msgName) ? EngineFileOpen(log, msgName, false) : EngineFileCreate(log, msgName);
    RestoreEngineError(before);
    if (!ok) ResetEngineError();
  }
  std::int64_t size = 0;
  if (ok) ok = EngineFileSize(log, size) && EngineFileWrite(log, size, text.data(), text.size());
  if (ok) return true;
  // A short write is reported as I/O result 101. Otherwise the latched system error is used, or 5
  // when none is latched, so a short write gives kEngineLogWriteBase + 101.
  std::int32_t ioResult = EngineError == kEngineShortWrite ? 101 : LatchedSystemError();
  if (ioResult == 0) ioResult = 5;
  return Fail(kEngineLogWriteBase + ioResult);
}

void CloseLog(EngineFile& log) {
  if (log.handle >= 0) Quietly([&] { EngineFileClose(log); });
}

// Fixed records hand change min(newR, oldR) bytes, with the rest of the new record zeroed when the
// lengths differ. Variable records hand over their whole gathered length. Records the callback
// rejects are left out, and unreadable records are logged into droppedLog.
bool RestructureImpl(std::string_view name, std::int32_t newR, std::int32_t oldR,
                     const ChangeRecordCallback& change, bool variable, std::string& droppedLog,
                     const UnwrittenRecordCheck& unwritten = {}) {
  const std::int32_t maxLength = variable ? kMaxVariableRecordLength : kMaxFixedLength;
  if (newR > maxLength || oldR > maxLength) return Fail(kEngineRebuildRecordTooLong);
  if (newR < kMinRecordLength || oldR < kMinRecordLength) return Fail(kEngineRecordLengthTooSmall);
  const std::string dataName = FileblockFileName(name, "DAT", false);
  const std::string savedName = FileblockFileName(name, "SAV", false);
  // N.SAV left by a restructure that was cut off holds the whole old data
  // (it is deleted only after the new file is complete); whatever new files
  // lie beside it are partial and are discarded, and the copy starts again.
  const bool savedExisted = EngineFileExists(savedName);
  if (savedExisted && EngineFileExists(dataName)) {
    DeleteFileblockFileSet(name);
    if (EngineFileExists(dataName)) return Fail(kEngineSavedAndDataExist);
    droppedLog += "Interrupted rebuild: partial new data file discarded, restructured again from " +
                  savedName + "\r\n\r\n";
  }
  // Clears whatever the existence checks and the deletion left behind.
  ResetEngineError();
  if (variable && !EnsureSectionBuffer(std::max(newR, oldR))) return Fail(kEngineRebuildNoMemory);

  // The rename happens only when no N.SAV was found; otherwise N.SAV already holds the old data.
  if (!savedExisted && !EngineFileRename(dataName, savedName)) {
    if (EngineError == kEngineAccessDenied) return Fail(kEngineRebuildRenameDenied);
    return Fail(kEngineRebuildNoRename);
  }

  Fileblock* fb = nullptr;
  EngineFile saved;
  // Closes and deletes the new file set and, when this run did the rename, puts the old data back
  // under N.DAT. An N.SAV that was found at the start is kept, so the next attempt begins again
  // from it.
  auto fail = [&]() {
    Quietly([&] {
      if (fb) CloseFileblockFiles(fb);
      if (saved.handle >= 0) EngineFileClose(saved);
      DeleteFileblockFileSet(name);
      if (!savedExisted && !EngineFileRename(savedName, dataName)) {
        // Copy the saved data back when it cannot be renamed.
        EngineFile from, to;
        std::int64_t size = 0;
        std::vector<std::uint8_t> buf(kBlockBytes);
        bool ok = EngineFileOpen(from, savedName, true) && EngineFileCreate(to, dataName) &&
                  EngineFileSize(from, size);
        for (std::int64_t pos = 0; ok && pos < size; pos += static_cast<std::int64_t>(buf.size())) {
          std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(size - pos, buf.size()));
          ok = EngineFileRead(from, pos, buf.data(), n) && EngineFileWrite(to, pos, buf.data(), n);
        }
        if (from.handle >= 0) EngineFileClose(from);
        if (to.handle >= 0) EngineFileClose(to);
        // The saved copy is removed only after a complete copy back.
        if (ok) EngineFileDelete(savedName);
      }
    });
    return false;
  };

  if (!CreateFileblockFiles(name, newR, 0, nullptr)) return fail();
  fb = OpenFileblockFiles(name, false, false, false, false);
  if (!fb) return fail();
  if (!EngineFileOpen(saved, savedName, false)) return fail();
  std::int64_t size = 0;
  if (!EngineFileSize(saved, size)) return fail();
  // Slot 0 is the header. For example, a size of 1050 with oldR = 100 gives whole = 10, slots = 9
  // and a 50-byte tail.
  const std::int64_t whole = size / oldR;
  const std::int32_t slots = static_cast<std::int32_t>(std::max<std::int64_t>(whole - 1, 0));
  const std::int64_t tail = whole >= 1 ? size - whole * oldR : 0;

  SlotReader reader(saved, oldR, slots);
  Appender appender(fb);
  std::vector<std::uint8_t> newRecord(static_cast<std::size_t>(variable ? kMaxVariableRecordLength : newR));
  std::vector<std::uint8_t> chain;
  std::int32_t read = 0, written = 0;
  std::vector<std::uint8_t> claims;
  if (variable && !CountReaderClaims(reader, oldR, claims)) return fail();
  if (!MarkChanged(fb)) return fail();
  for (std::int32_t n = 1; n <= slots; ++n) {
    const std::uint8_t* slot = reader.Slot(n);
    if (!slot) return fail();
    const std::uint8_t* record = slot;
    std::int32_t length = oldR;
    if (variable) {
      // Only a slot whose first long is 0 starts a record; a continuation section begins with the
      // byte 1, so it is skipped.
      if (GetLong(slot) != 0) continue;
      Chain c = ReadChain(saved, oldR, slots, n, slot, chain, claims);
      if (c == Chain::Error) return fail();
      if (c == Chain::Broken) {
        droppedLog += LogDump("Damaged record chain at record " + std::to_string(n) +
                                  " dropped - Dump of its first section follows",
                              slot, static_cast<std::size_t>(oldR));
        continue;
      }
      record = chain.data();
      length = static_cast<std::int32_t>(chain.size());
    }
    ++read;
    // A record whose first long is 0 and that the unwritten check accepts is logged, counted as
    // dropped and not copied.
    if (unwritten && GetLong(record) == 0 && unwritten(record, length)) {
      droppedLog += LogDump("Record " + std::to_string(n) + " without its number dropped - Dump follows", record,
                            static_cast<std::size_t>(length));
      ++droppedRecords;
      continue;
    }
    std::int32_t newLength = variable ? length : std::min(newR, oldR);
    if (!variable && newR != oldR) std::fill(newRecord.begin(), newRecord.end(), 0);
    bool keep = change(record, newRecord.data(), newLength);
    // The callback reports failure through the engine error, which is replaced here by
    // kEngineChangeRecordFailed.
    if (!EngineOk) {
      SetEngineError(kEngineChangeRecordFailed);
      return fail();
    }
    if (keep) {
      bool ok = variable ? AppendVariableRecord(appender, newR, newRecord.data(),
                                                std::clamp<std::int32_t>(newLength, 0, kMaxVariableRecordLength))
                         : appender.Append(newRecord.data());
      if (!ok) return fail();
      ++written;
    }
    if (progressHook) {
      progressHook(0, read, written, newR, newRecord.data());
      if (!EngineOk) {
        SetEngineError(kEngineRebuildStopped);
        return fail();
      }
    }
  }
  if (!appender.Flush()) return fail();
  if (tail > 0) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(tail));
    if (!EngineFileRead(saved, whole * oldR, bytes.data(), bytes.size())) return fail();
    droppedLog += LogDump("Partial record of " + std::to_string(tail) +
                              " bytes at the end of the data file dropped - Dump follows",
                          bytes.data(), bytes.size());
  }
  // The header counts the slots that were written; those past the end are
  // gone (the partial one among them).
  std::uint8_t counted[4];
  bool headerRead = false;
  // The long at offset 8 is the slot count, as CheckDataHeader reads it. An unreadable header is
  // ignored quietly.
  if (whole >= 1) Quietly([&] { headerRead = EngineFileRead(saved, 8, counted, sizeof counted); });
  std::int32_t missing = tail > 0 ? 1 : 0;
  // For example, a header count of 12 with 9 slots and a 50-byte tail gives 3 missing. That is
  // logged because it exceeds the single partial record.
  if (headerRead) missing = std::max(missing, GetLong(counted) - slots);
  if (missing > (tail > 0 ? 1 : 0))
    droppedLog += std::to_string(missing) + " records missing at the end of the data file\r\n\r\n";
  droppedRecords += missing;
  Fileblock* closing = fb;
  // Cleared so that fail() does not close the Fileblock a second time.
  fb = nullptr;
  if (!CloseFileblockFiles(closing)) return fail();
  if (!EngineFileClose(saved)) return fail();
  // The order on disk: N.DAT -> N.SAV renamed, the new N.DAT created and
  // synced (at its close), the folder synced, N.SAV removed, the folder
  // synced. The first folder sync makes the rename and the new file's name
  // durable before the saved copy goes; the second makes the removal durable
  // before anything is saved into the new file, which an N.SAV found at the
  // next start would be copied over again.
  if (!EngineSyncFolderOf(dataName)) return fail();
  // fail() is not used from here on: the new file is complete, and fail() would delete it. A
  // remaining N.SAV keeps RestructureInterrupted true.
  if (!EngineFileDelete(savedName)) return false;
  return EngineSyncFolderOf(dataName);
}

// The data header must describe the file: a record length, a size of whole
// records matching the slot count, and a free list that starts at a free slot.
bool CheckDataHeader(const std::string& dataName) {
  EngineFile f;
  if (!EngineFileOpen(f, dataName, true)) return false;
  std::uint8_t h[kDataHeaderSize];
  std::int64_t size = 0;
  bool ok = EngineFileRead(f, 0, h, sizeof h) && EngineFileSize(f, size);
  bool consistent = false;
  if (ok) {
    const std::int32_t firstFree = GetLong(h), slots = GetLong(h + 8), r = GetLong(h + 12);
    // For example, r = 100 with 9 slots needs a size of exactly 1000. A firstFree of -1 means the
    // free list is empty; any other value must name a slot whose first long is nonzero.
    consistent = r > 0 && size % r == 0 && size / r == static_cast<std::int64_t>(slots) + 1;
    if (consistent && firstFree != -1) {
      std::uint8_t head[4];
      consistent = firstFree >= 1 && firstFree <= slots &&
                   EngineFileRead(f, static_cast<std::int64_t>(firstFree) * r, head, 4) && GetLong(head) != 0;
    }
  }
  // The close must not disturb the result of the read; errors are cleared only when everything
  // checked out.
  SavedEngineError state = SaveEngineError();
  EngineFileClose(f);
  RestoreEngineError(state);
  if (!ok) return false;
  if (!consistent) return Fail(kEngineDataHeaderInconsistent);
  ResetEngineError();
  return true;
}

// Writes the key count at offset 16 and the status byte at offset 20. A failed write's error wins
// over one from the close.
bool WriteDataHeaderKeys(const std::string& dataName, int keyCount, std::uint8_t status) {
  EngineFile f;
  if (!EngineFileOpen(f, dataName, false)) return false;
  std::uint8_t raw[5];
  PutLong(raw, keyCount);
  raw[4] = status;
  bool ok = EngineFileWrite(f, 16, raw, sizeof raw);
  // A changed mark reaches the disk before the index it covers is touched.
  if (ok && status != 0) ok = EngineFileFlush(f);
  SavedEngineError state = SaveEngineError();
  bool closed = EngineFileClose(f);
  if (!ok) RestoreEngineError(state);
  return ok && closed;
}

bool MarkStatusChanged(const std::string& dataName) {
  EngineFile f;
  if (!EngineFileOpen(f, dataName, false)) return false;
  const std::uint8_t status = 1;
  // Sets the status byte at offset 20 to 1, the changed mark that WriteDataHeaderKeys also writes.
  bool ok = EngineFileWrite(f, 20, &status, 1);
  return EngineFileClose(f) && ok;
}

bool BuildKey(const BuildKeyCallback& buildKey, const std::uint8_t* record, std::int32_t length, int k,
              std::string& key) {
  key.clear();
  // A callback that returns false or leaves an engine error becomes kEngineBuildKeyFailed; the key
  // is then cut to kMaxKeyLength.
  if (!buildKey(record, length, k, key) || !EngineOk) return Fail(kEngineBuildKeyFailed);
  if (key.size() > kMaxKeyLength) key.resize(kMaxKeyLength);
  return true;
}

bool ReindexImpl(std::string_view name, int keyCount, const KeyDefinition* keys, bool& logWritten,
                 bool deleteDuplicates, const BuildKeyCallback& buildKey, bool variable) {
  logWritten = false;
  const std::string dataName = FileblockFileName(name, "DAT", false);
  const std::string msgName = FileblockFileName(name, "MSG", false);
  if (!CheckDataHeader(dataName)) return false;
  Fileblock* fb = nullptr;
  EngineFile log;
  // A reindex that fails leaves the table marked changed, so the next open
  // rebuilds it again instead of trusting a partial index.
  auto fail = [&]() {
    Quietly([&] {
      CloseLog(log);
      if (fb) CloseFileblockFiles(fb);
      // When the changed mark cannot be written, the index is deleted instead, so a partial index
      // never survives.
      if (!MarkStatusChanged(dataName)) EngineFileDelete(FileblockFileName(name, "IX", true));
    });
    return false;
  };

  // Old N.MSG and N.DIA files are removed; a missing file leaves no error.
  Quietly([&] {
    EngineFileDelete(msgName);
    EngineFileDelete(FileblockFileName(name, "DIA", false));
  });
  // Marked changed first: a power cut while the old index is emptied and
  // written anew leaves a table that is rebuilt again, never one that opens
  // on a partial index.
  if (!WriteDataHeaderKeys(dataName, keyCount, 1)) return fail();
  if (!CreateEmptyIndexFile(name, keyCount, keys)) return fail();
  fb = OpenFileblockFiles(name, false, false, false, false, true);
  if (!fb) return fail();
  const std::int32_t r = fb->descriptors[0].length;
  const std::int32_t maxLength = variable ? kMaxVariableRecordLength : kMaxFixedLength;
  // The comma operator sets the code through Fail, then returns fail(), which cleans up and gives
  // false.
  if (r > maxLength) return Fail(kEngineRebuildRecordTooLong), fail();
  if (variable && !EnsureSectionBuffer(r)) return Fail(kEngineRebuildNoMemory), fail();

  SlotReader reader(fb->data, r, fb->descriptors[0].slotsInUse);
  std::vector<std::uint8_t> chain;
  std::vector<std::uint8_t> claims;
  if (variable && !CountReaderClaims(reader, r, claims)) return fail();
  std::string key;
  std::int32_t read = 0, added = 0;
  // Makes one full pass over the data per key. Rewinding makes each pass read from the file, so
  // records deleted in an earlier pass are skipped.
  for (int k = 1; k <= keyCount; ++k) {
    reader.Rewind();
    IndexBuilder builder(fb, k, reader.Slots());
    for (std::int32_t n = 1; n <= reader.Slots(); ++n) {
      const std::uint8_t* slot = reader.Slot(n);
      if (!slot) return fail();
      if (GetLong(slot) != 0) continue;
      const std::uint8_t* record = slot;
      std::int32_t length = r;
      if (variable) {
        Chain c = ReadChain(fb->data, r, reader.Slots(), n, slot, chain, claims);
        if (c == Chain::Error) return fail();
        if (c == Chain::Broken) continue;
        record = chain.data();
        length = static_cast<std::int32_t>(chain.size());
      }
      ++read;
      if (!BuildKey(buildKey, record, length, k, key)) return fail();
      // The key is checked against this key's own length, which may be shorter than the
      // kMaxKeyLength cut in BuildKey.
      if (key.size() > fb->descriptors[k].keyLength) return Fail(kEngineKeyTooLong), fail();
      // Add returns false for a key that is already in the index.
      const bool duplicate = !builder.Add(key, n);
      if (!duplicate) {
        ++added;
      } else {
        std::string line = "Key:<" + key + "> KeyNr: " + std::to_string(k) + " Ref: " + std::to_string(n) +
                           " not added\r\n";
        if (deleteDuplicates) line += LogDump("Data record deleted - Dump follows", record,
                                              static_cast<std::size_t>(length));
        if (!AppendToLog(log, msgName, line)) return fail();
        logWritten = true;
        if (deleteDuplicates) {
          ++droppedRecords;
          // A deleted duplicate also loses the entries it got under keys 1..k-1, rebuilt with the
          // same callback. Failures there stay quiet so the run goes on.
          for (int j = 1; j < k; ++j) {
            Quietly([&] {
              std::string earlier;
              if (BuildKey(buildKey, record, length, j, earlier)) {
                bool notFound = false;
                RemoveKeyEntry(fb, j, n, earlier, notFound);
              }
            });
          }
          if (!(variable ? DeleteVariableRecord(fb, n) : DeleteDataRecord(fb, n))) return fail();
          // Lets the rest of this pass treat the slot as free.
          reader.MarkFree(n);
        }
      }
      if (progressHook) {
        progressHook(k, read, added, r, record);
        if (!EngineOk) return Fail(kEngineRebuildStopped), fail();
      }
    }
    if (!builder.Finish()) return fail();
  }
  CloseLog(log);
  Fileblock* closing = fb;
  // Cleared so that fail() does not close the Fileblock a second time.
  fb = nullptr;
  if (!CloseFileblockFiles(closing)) return fail();
  return true;
}

bool AppendDroppedLog(std::string_view name, const std::string& text) {
  // Nothing is written, and no N.MSG is created, for empty text.
  if (text.empty()) return true;
  EngineFile log;
  bool ok = AppendToLog(log, FileblockFileName(name, "MSG", false), text);
  CloseLog(log);
  return ok;
}

bool Rebuild(std::string_view name, std::int32_t recordLength, int keyCount, const BuildKeyCallback& buildKey,
             const KeyDefinition* keys, bool variable, const UnwrittenRecordCheck& unwritten) {
  std::string dropped;
  droppedRecords = 0;
  // The restructure's dropped text is held until after the reindex, because ReindexImpl deletes
  // N.MSG when it starts.
  if (!RestructureImpl(name, recordLength, recordLength, CopyUsedRecord, variable, dropped, unwritten))
    return false;
  if (keyCount > 0) {
    bool logWritten = false;
    if (!ReindexImpl(name, keyCount, keys, logWritten, true, buildKey, variable)) return false;
  }
  // A loss is recorded only when records were dropped, whether in the copy, at the end of the file
  // or as duplicates.
  if (droppedRecords > 0) losses.push_back({std::string(name), droppedRecords});
  return AppendDroppedLog(name, dropped);
}

}  // namespace

// Hands out the recorded losses and leaves the list empty.
std::vector<RebuildLoss> TakeRebuildLosses() { return std::exchange(losses, {}); }

void SetRebuildProgressHook(RebuildProgressCallback hook) { progressHook = std::move(hook); }

bool RestructureInterrupted(std::string_view name) {
  // The existence check leaves the engine error as it was.
  SavedEngineError before = SaveEngineError();
  const bool found = EngineFileExists(FileblockFileName(name, "SAV", false));
  RestoreEngineError(before);
  return found;
}

bool CopyUsedRecord(const std::uint8_t* oldRecord, std::uint8_t* newRecord, std::int32_t& length) {
  std::memcpy(newRecord, oldRecord, static_cast<std::size_t>(length));
  // Keeps only records whose first long is 0; the whole length is copied either way.
  return GetLong(oldRecord) == 0;
}

bool RestructureFile(std::string_view name, std::int32_t newRecordLength, std::int32_t oldRecordLength,
                     const ChangeRecordCallback& change, bool variable) {
  std::string dropped;
  if (!RestructureImpl(name, newRecordLength, oldRecordLength, change, variable, dropped)) return false;
  return AppendDroppedLog(name, dropped);
}

bool ReindexFile(std::string_view name, int keyCount, const KeyDefinition* keys, bool& logWritten,
                 bool deleteDuplicates, const BuildKeyCallback& buildKey, bool variable) {
  return ReindexImpl(name, keyCount, keys, logWritten, deleteDuplicates, buildKey, variable);
}

bool RebuildFixedFile(std::string_view name, std::int32_t recordLength, int keyCount,
                      const BuildKeyCallback& buildKey, const KeyDefinition* keys,
                      const UnwrittenRecordCheck& unwritten) {
  return Rebuild(name, recordLength, keyCount, buildKey, keys, false, unwritten);
}

bool RebuildVariableFile(std::string_view name, std::int32_t recordLength, int keyCount,
                         const BuildKeyCallback& buildKey, const KeyDefinition* keys,
                         const UnwrittenRecordCheck& unwritten) {
  return Rebuild(name, recordLength, keyCount, buildKey, keys, true, unwritten);
}
