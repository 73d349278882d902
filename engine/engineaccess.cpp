/*
 * Wraps the engine's internals (page pool, Fileblock files, key trees) as the Access operations
 * the table layer calls. Each operation first runs Guard or GlobalGuard, which reset the error
 * state and refuse with a code when the engine is not started, the Fileblock is null or not open,
 * or a key number lies outside 1..keyCount; the work runs only after the guard passes. The shared
 * state is the file-scope flag started, so AccessStartEngine must succeed before any other call.
 * Descriptor 0 describes the data file and descriptors 1..keyCount the indexes. Variable records
 * and rebuilds only report an error once the guard passes.
 */
#include "engineaccess.h"

#include "btree.h"
#include "engineerror.h"
#include "fileblock.h"
#include "pagepool.h"

namespace {

// Set only by AccessStartEngine after the pool is allocated, cleared only by AccessStopEngine
// after every Fileblock closed.
bool started = false;

// The checks that precede every engine operation on a Fileblock.
bool Guard(Fileblock* fb, int keyNr = -1) {
  ResetEngineError();
  if (!started) {
    SetEngineError(kEngineNotStarted);
    return false;
  }
  if (!fb || !IsOpenFileblock(fb)) {
    SetEngineError(kEngineInvalidFileblock);
    return false;
  }
  if (keyNr != -1 && (keyNr < 1 || keyNr > fb->keyCount)) {
    SetEngineError(kEngineBadKeyNumber);
    return false;
  }
  return true;
}

// For calls that name files rather than an open Fileblock: only the started check.
bool GlobalGuard() {
  ResetEngineError();
  if (!started) SetEngineError(kEngineNotStarted);
  return started;
}

// The index position kept per key, which the next and previous steps move; keyNr is not checked
// here, so Guard must have passed with it first.
SearchPathState& PathOf(Fileblock* fb, int keyNr) { return fb->descriptors[keyNr].path; }

}  // namespace

// Asking for fewer than 8 is refused before any allocation; a pool that comes out below 8 is freed
// again, e.g. 160 asked, 5 allocated gives 10000 and leaves the engine stopped.
bool AccessStartEngine(int pageBuffers) {
  ResetEngineError();
  if (started) {
    SetEngineError(kEngineAlreadyStarted);
    return false;
  }
  if (pageBuffers < 8) {
    SetEngineError(kEngineTooFewBuffersAsked);
    return false;
  }
  if (AllocatePagePool(pageBuffers) < 8) {
    FreePagePool();
    SetEngineError(kEngineTooFewBuffers);
    return false;
  }
  started = true;
  return true;
}

bool AccessStopEngine() {
  if (!GlobalGuard()) return false;
  // When closing fails the pool is kept and started stays true, so the stop can be called again.
  if (!CloseAllFileblockFiles()) return false;
  FreePagePool();
  started = false;
  return true;
}

bool AccessEngineStarted() { return started; }

void AccessReleaseVariableBuffer() {}

bool AccessOpenFileblock(Fileblock*& fb, const std::string& name, bool saveMode, bool shared) {
  if (!GlobalGuard()) return false;
  // Both read-only flags are false, so the files are opened for writing; on failure fb is nullptr.
  fb = OpenFileblockFiles(name, false, false, saveMode, shared);
  return fb != nullptr;
}

bool AccessCloseFileblock(Fileblock*& fb) {
  if (!Guard(fb)) return false;
  const bool ok = CloseFileblockFiles(fb);
  // The handle is cleared after a good close and after kEngineCloseFailed; any other failure
  // leaves it for another try.
  if (ok || EngineError == kEngineCloseFailed) fb = nullptr;
  return ok;
}

bool AccessCreateFileblock(const std::string& name, int recordLength,
                           const std::vector<AccessKeyDefinition>& keys) {
  if (!GlobalGuard()) return false;
  std::vector<KeyDefinition> table;
  // Key number k comes from keys[k-1]; the key count passed on is the vector's size.
  for (const auto& k : keys) table.push_back({k.length, k.duplicates});
  return CreateFileblockFiles(name, recordLength, static_cast<int>(table.size()), table.data());
}

bool AccessDeleteFileblockFiles(const std::string& name) {
  if (!GlobalGuard()) return false;
  // Its outcome is not used and the error state is reset afterwards, so deleting succeeds whenever
  // the engine is started.
  DeleteFileblockFileSet(name);
  ResetEngineError();
  return true;
}

bool AccessFlushFileblock(Fileblock* fb) { return Guard(fb) && FlushFileblockFiles(fb); }

bool AccessRebuildFiles(const std::string&, int, const std::vector<AccessKeyDefinition>&,
                        const AccessBuildKey&, const AccessProgress&, bool) {
  if (!GlobalGuard()) return false;
  // The arguments are not used; once the guard passes this reports 10410.
  SetEngineError(kEngineRebuildNoRename);
  return false;
}

std::int32_t AccessRecordLength(Fileblock* fb) {
  return Guard(fb) ? fb->descriptors[0].length : 0;
}

std::vector<AccessKeyDefinition> AccessKeyLayout(Fileblock* fb) {
  std::vector<AccessKeyDefinition> keys;
  if (!Guard(fb)) return keys;
  for (int k = 1; k <= fb->keyCount; ++k)
    keys.push_back({fb->descriptors[k].keyLength, fb->descriptors[k].duplicates});
  return keys;
}

bool AccessAddRecord(Fileblock* fb, std::int32_t& reference, const void* buffer) {
  return Guard(fb) && AddDataRecord(fb, reference, buffer);
}

bool AccessReadRecord(Fileblock* fb, std::int32_t reference, void* buffer) {
  return Guard(fb) && ReadDataRecord(fb, reference, buffer);
}

bool AccessReadRecordHead(Fileblock* fb, std::int32_t reference, std::int32_t& head) {
  return Guard(fb) && ReadDataRecordHead(fb, reference, head);
}

bool AccessWriteRecord(Fileblock* fb, std::int32_t reference, const void* buffer) {
  return Guard(fb) && WriteDataRecord(fb, reference, buffer);
}

bool AccessDeleteRecord(Fileblock* fb, std::int32_t reference) {
  return Guard(fb) && DeleteDataRecord(fb, reference);
}

bool AccessAddVariableRecord(Fileblock* fb, std::int32_t&, const void*, std::uint16_t) {
  // The four variable-record operations do no work: they report kEngineNoSectionBuffer when the
  // guard passes and return false either way.
  if (Guard(fb)) SetEngineError(kEngineNoSectionBuffer);
  return false;
}

bool AccessReadVariableRecord(Fileblock* fb, std::int32_t, void*, std::uint16_t&) {
  if (Guard(fb)) SetEngineError(kEngineNoSectionBuffer);
  return false;
}

bool AccessWriteVariableRecord(Fileblock* fb, std::int32_t, const void*, std::uint16_t) {
  if (Guard(fb)) SetEngineError(kEngineNoSectionBuffer);
  return false;
}

bool AccessDeleteVariableRecord(Fileblock* fb, std::int32_t) {
  if (Guard(fb)) SetEngineError(kEngineNoSectionBuffer);
  return false;
}

std::int32_t AccessUsedRecords(Fileblock* fb) {
  if (!Guard(fb)) return 0;
  // Slots ever used less the free ones: 10 slots with 3 free give 7.
  return fb->descriptors[0].slotsInUse - fb->descriptors[0].freeCount;
}

std::int32_t AccessSlotCount(Fileblock* fb) {
  // 10 slots give 11; 0 only on a refused call.
  return Guard(fb) ? fb->descriptors[0].slotsInUse + 1 : 0;
}

std::int32_t AccessUsedKeys(Fileblock* fb, int keyNr) {
  return Guard(fb, keyNr) ? fb->descriptors[keyNr].keyEntries : 0;
}

bool AccessAddKey(Fileblock* fb, int keyNr, std::int32_t reference, const std::string& key) {
  if (!Guard(fb, keyNr)) return false;
  // The cut comes before the length check: with key length 20 a 30-byte key gives 10125, and so
  // does a 60-byte one cut to 50.
  const std::string cut = key.substr(0, kMaxKeyLength);
  if (cut.size() > fb->descriptors[keyNr].keyLength) {
    SetEngineError(kEngineKeyTooLong);
    return false;
  }
  bool duplicate = false;
  if (!InsertKeyEntry(fb, keyNr, reference, cut, duplicate)) return false;
  // The tree reports a refused duplicate through the flag with success; it becomes 10230 here.
  if (duplicate) {
    SetEngineError(kEngineDuplicateKey);
    return false;
  }
  return true;
}

bool AccessDeleteKey(Fileblock* fb, int keyNr, std::int32_t reference, const std::string& key) {
  if (!Guard(fb, keyNr)) return false;
  bool notFound = false;
  // No length check against the key length here, only the cut to the maximum.
  if (!RemoveKeyEntry(fb, keyNr, reference, key.substr(0, kMaxKeyLength), notFound)) return false;
  if (notFound) {
    SetEngineError(kEngineDeleteKeyNotFound);
    return false;
  }
  return true;
}

bool AccessFindKey(Fileblock* fb, int keyNr, std::int32_t& reference, const std::string& key) {
  return Guard(fb, keyNr) && TreeFindKey(fb, keyNr, reference, key.substr(0, kMaxKeyLength));
}

bool AccessSearchKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key) {
  if (!Guard(fb, keyNr)) return false;
  // The cut is written back into the caller's key before the search, so a key over the maximum
  // returns shortened even when the search fails.
  key = key.substr(0, kMaxKeyLength);
  return TreeSearchKey(fb, keyNr, reference, key);
}

bool AccessFindKeyAndRef(Fileblock* fb, int keyNr, std::int32_t& reference, int direction,
                         std::string& key) {
  if (!Guard(fb, keyNr)) return false;
  key = key.substr(0, kMaxKeyLength);
  return TreeFindKeyAndRef(fb, keyNr, reference, direction, key);
}

bool AccessFindKeyAndRefOrNear(Fileblock* fb, int keyNr, std::int32_t& reference,
                               std::string& key) {
  if (!Guard(fb, keyNr)) return false;
  key = key.substr(0, kMaxKeyLength);
  return TreeFindKeyAndRefOrNear(fb, keyNr, reference, key);
}

bool AccessNextKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key) {
  // The position kept in the key's descriptor is moved; reference and key go to the tree along
  // with it.
  return Guard(fb, keyNr) && StepNextKey(fb, keyNr, PathOf(fb, keyNr), reference, key);
}

bool AccessPrevKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key) {
  return Guard(fb, keyNr) && StepPrevKey(fb, keyNr, PathOf(fb, keyNr), reference, key);
}

void AccessResetKey(Fileblock* fb, int keyNr) {
  // No result: the outcome is only in EngineOk and EngineError.
  if (Guard(fb, keyNr)) TreeResetKey(fb, keyNr);
}

bool AccessKeyToPosition(Fileblock* fb, int keyNr, std::uint16_t& position,
                         std::int32_t reference, const std::string& key, std::uint16_t scale) {
  // The key is passed on without the cut the other key operations make.
  return Guard(fb, keyNr) && TreeKeyToPosition(fb, keyNr, position, reference, key, scale);
}

bool AccessPositionToKey(Fileblock* fb, int keyNr, std::uint16_t position,
                         std::int32_t& reference, std::string& key, std::uint16_t scale) {
  return Guard(fb, keyNr) && TreePositionToKey(fb, keyNr, position, reference, key, scale);
}
