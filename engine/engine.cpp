/*
 * Public entry points of the record engine. Each one runs its work through Guarded, which clears
 * the engine error, checks the Fileblock with CheckFileblock, runs the body and lets EndEngineCall
 * refine the error, so callers read the outcome from the returned bool and EngineOk. StartEngine
 * has to succeed first, since every check fails with kEngineNotStarted until it does; StopEngine
 * or the atexit handler closes all files again. Calls that act on no single file pass
 * EngineGlobalMarker, which passes the check without being looked into. Key calls work on copies,
 * so apart from the cut to kMaxKeyLength the caller's reference and key change only on success;
 * the lock calls only check the handle.
 */
#include "engine.h"

#include <cassert>
#include <cstdlib>

#include "btree.h"
#include "engineerror.h"
#include "pagepool.h"
#include "varrecord.h"

namespace {

// Set by StartEngine only once the page pool holds at least 8 buffers, and cleared by StopEngine
// only after all files closed.
bool started = false;
// Only its address is used: CheckFileblock and EndEngineCall recognise EngineGlobalMarker before
// reading any field of it.
Fileblock globalMarkerBlock;

// Keeps at most kMaxKeyLength bytes; shorter keys pass unchanged.
std::string_view CutKey(std::string_view key) { return key.substr(0, kMaxKeyLength); }
// Cuts the caller's string in place, so a key passed by reference stays cut even when the call
// then fails.
void CutKey(std::string& key) {
  if (key.size() > kMaxKeyLength) key.resize(kMaxKeyLength);
}

// Runs the body between the guard and EndEngineCall.
template <typename Body>
bool Guarded(Fileblock* fb, unsigned flags, int keyNr, Body&& body) {
  ResetEngineError();
  if (CheckFileblock(fb, flags, keyNr)) {
    // A body that fails without setting an error of its own is reported as kEngineAccessDenied; an
    // error the body set is kept.
    if (!body() && EngineOk) SetEngineError(kEngineAccessDenied);
  }
  // Runs even when the check failed, so every call ends with the page-pool assertion.
  EndEngineCall(fb);
  return EngineOk;
}

// Returns 0 when the check fails, so a count of 0 is told apart from a failure only by EngineOk.
template <typename Body>
std::int32_t GuardedCount(Fileblock* fb, unsigned flags, int keyNr, Body&& body) {
  std::int32_t result = 0;
  Guarded(fb, flags, keyNr, [&] {
    result = body();
    return true;
  });
  return result;
}

// Always answers false, so no lock is ever reported. The empty guarded body only validates fb;
// with keepError and a valid fb the error from before the query is restored, while an invalid fb
// leaves its check error.
bool LockQuery(Fileblock* fb, bool keepError) {
  SavedEngineError saved = SaveEngineError();
  Guarded(fb, 0, 0, [] { return true; });
  if (keepError && EngineOk) RestoreEngineError(saved);
  return false;
}

}  // namespace

Fileblock* const EngineGlobalMarker = &globalMarkerBlock;

// Checks run in this order, and the first failure sets the error: engine started, non-null, global
// marker, listed and valid, writable, key number in range.
bool CheckFileblock(Fileblock* fb, unsigned flags, int keyNr) {
  if (!started) {
    SetEngineError(kEngineNotStarted);
    return false;
  }
  if (fb == nullptr) {
    SetEngineError(kEngineInvalidFileblock);
    return false;
  }
  if (fb == EngineGlobalMarker) return true;
  // Only a Fileblock of the open list is looked into.
  if (!IsOpenFileblock(fb) || fb->validity != kFileblockValid) {
    SetEngineError(kEngineInvalidFileblock);
    return false;
  }
  // Write operations on a file opened read-only fail here, before their body runs.
  if ((flags & kGuardWrite) && fb->readOnly) {
    SetEngineError(kEngineReadOnly);
    return false;
  }
  // Key numbers run from 1 to keyCount; descriptors[0] is read by the record counters below
  // instead.
  if ((flags & kGuardKey) && (keyNr < 1 || keyNr > fb->keyCount)) {
    SetEngineError(kEngineBadKeyNumber);
    return false;
  }
  return true;
}

void EndEngineCall(Fileblock* fb) {
  // Every engine call has to leave the page pool settled; this is checked only in builds with
  // assertions.
  assert(PagePoolSettled());
  // Only kEngineAccessDenied after a started call gets past this line. A body that failed without
  // its own error on a file opened read-only is then reported as kEngineReadOnlyAccessDenied.
  if (!started || EngineError == kEngineInvalidFileblock || EngineError != kEngineAccessDenied) return;
  if (fb && fb != EngineGlobalMarker && IsOpenFileblock(fb) && fb->readOnly)
    EngineError = kEngineReadOnlyAccessDenied;
}

int StartEngine(int pageBuffers) {
  ResetEngineError();
  if (started) {
    SetEngineError(kEngineAlreadyStarted);
    return 0;
  }
  // Asking for 64 buffers but getting only 5 frees the pool, sets kEngineTooFewBuffers and returns
  // 0; otherwise the number actually allocated is returned.
  if (pageBuffers < 8) {
    SetEngineError(kEngineTooFewBuffersAsked);
    return 0;
  }
  int allocated = AllocatePagePool(pageBuffers);
  if (allocated < 8) {
    FreePagePool();
    SetEngineError(kEngineTooFewBuffers);
    return 0;
  }
  started = true;
  return allocated;
}

bool StopEngine() {
  ResetEngineError();
  if (!started) {
    SetEngineError(kEngineNotStarted);
    return false;
  }
  // If closing fails, the pool stays allocated and the engine stays started, so StopEngine can be
  // called again.
  if (!CloseAllFileblockFiles()) return false;
  FreePagePool();
  started = false;
  return true;
}

bool EngineStarted() { return started; }

// At exit, close failures are ignored and the error is cleared.
void EngineExitProc() {
  if (!started) return;
  CloseAllFileblockFiles();
  ResetEngineError();
}

void InstallEngineExitProc() {
  static bool installed = false;
  // Marked installed only when atexit accepted the handler, so a failed registration is tried
  // again on the next call and the handler is never registered twice.
  if (!installed) installed = std::atexit(EngineExitProc) == 0;
}

bool EngineCreateFileblock(std::string_view name, std::int32_t recordLength, int keyCount,
                           const KeyDefinition* keys) {
  return Guarded(EngineGlobalMarker, 0, 0,
                 [&] { return CreateFileblockFiles(name, recordLength, keyCount, keys); });
}

bool EngineOpenFileblock(Fileblock*& handle, std::string_view name, bool readOnly, bool forceReadOnly,
                         bool saveMode, bool shared) {
  return Guarded(EngineGlobalMarker, 0, 0, [&] {
    handle = OpenFileblockFiles(name, readOnly, forceReadOnly, saveMode, shared);
    return handle != nullptr;
  });
}

bool EngineCloseFileblock(Fileblock*& handle) {
  Fileblock* fb = handle;
  return Guarded(fb, 0, 0, [&] {
    bool ok = CloseFileblockFiles(fb);
    // The handle is cleared only once the Fileblock has left the open list; a close that leaves it
    // open keeps the handle.
    if (!IsOpenFileblock(fb)) handle = nullptr;
    return ok;
  });
}

bool EngineDeleteFileblockFiles(std::string_view name) {
  return Guarded(EngineGlobalMarker, 0, 0, [&] {
    DeleteFileblockFileSet(name);
    return true;
  });
}

bool EngineFlushFileblock(Fileblock* fb) {
  return Guarded(fb, 0, 0, [&] { return FlushFileblockFiles(fb); });
}

bool EngineSettleFileblock(Fileblock* fb) {
  return Guarded(fb, 0, 0, [&] { return SettleFileblockFiles(fb); });
}

bool EngineCheckIndexStructure(Fileblock* fb) {
  return Guarded(fb, 0, 0, [&] { return CheckIndexStructure(fb); });
}

bool EngineCheckVariableChains(Fileblock* fb) {
  return Guarded(fb, 0, 0, [&] { return CheckVariableChains(fb); });
}

bool EngineAddRecord(Fileblock* fb, std::int32_t& reference, const void* buffer) {
  return Guarded(fb, kGuardWrite, 0, [&] { return AddDataRecord(fb, reference, buffer); });
}

bool EngineReadRecord(Fileblock* fb, std::int32_t reference, void* buffer) {
  return Guarded(fb, 0, 0, [&] { return ReadDataRecord(fb, reference, buffer); });
}

bool EngineReadRecordTolerant(Fileblock* fb, std::int32_t reference, void* buffer) {
  return Guarded(fb, 0, 0, [&] { return ReadDataRecordTolerant(fb, reference, buffer); });
}

bool EngineReadRecordHead(Fileblock* fb, std::int32_t reference, std::int32_t& head) {
  return Guarded(fb, 0, 0, [&] { return ReadDataRecordHead(fb, reference, head); });
}

bool EngineWriteRecord(Fileblock* fb, std::int32_t reference, const void* buffer) {
  return Guarded(fb, kGuardWrite, 0, [&] { return WriteDataRecord(fb, reference, buffer); });
}

bool EngineDeleteRecord(Fileblock* fb, std::int32_t reference) {
  return Guarded(fb, kGuardWrite, 0, [&] { return DeleteDataRecord(fb, reference); });
}

std::int32_t EngineUsedRecords(Fileblock* fb) {
  // With 10 slots in use and 3 of them on the free list, 7 records are reported.
  return GuardedCount(fb, 0, 0, [&] { return fb->descriptors[0].slotsInUse - fb->descriptors[0].freeCount; });
}

std::int32_t EngineSlotCount(Fileblock* fb) {
  // One more than the slots in use: 10 slots in use gives 11.
  return GuardedCount(fb, 0, 0, [&] { return fb->descriptors[0].slotsInUse + 1; });
}

std::int32_t EngineRecordLength(Fileblock* fb) {
  return GuardedCount(fb, 0, 0, [&] { return fb->descriptors[0].length; });
}

// Points into the open Fileblock, so it is valid only while that file stays open; nullptr when the
// check fails.
std::int32_t* RecordSlotCounter(Fileblock* fb) {
  std::int32_t* counter = nullptr;
  Guarded(fb, 0, 0, [&] {
    counter = &fb->descriptors[0].slotsInUse;
    return true;
  });
  return counter;
}

// An allocation failure is reported as kEngineNoSectionBuffer rather than as the generic access
// denial.
bool SetVariableBuffer(std::int32_t size) {
  return Guarded(EngineGlobalMarker, 0, 0, [&] {
    if (AllocateSectionBuffer(size)) return true;
    SetEngineError(kEngineNoSectionBuffer);
    return false;
  });
}

bool ReleaseVariableBuffer() {
  return Guarded(EngineGlobalMarker, 0, 0, [] {
    FreeSectionBuffer();
    return true;
  });
}

// Like SetVariableBuffer, with EnsureSectionBuffer in place of AllocateSectionBuffer, and the same
// kEngineNoSectionBuffer error when it fails.
bool EnsureVariableBuffer(std::int32_t size) {
  return Guarded(EngineGlobalMarker, 0, 0, [&] {
    if (EnsureSectionBuffer(size)) return true;
    SetEngineError(kEngineNoSectionBuffer);
    return false;
  });
}

bool EngineAddVariableRecord(Fileblock* fb, std::int32_t& reference, const void* record,
                             std::uint16_t length) {
  return Guarded(fb, kGuardWrite, 0, [&] { return AddVariableRecord(fb, reference, record, length); });
}

bool EngineWriteVariableRecord(Fileblock* fb, std::int32_t reference, const void* record,
                               std::uint16_t length) {
  return Guarded(fb, kGuardWrite, 0, [&] { return WriteVariableRecord(fb, reference, record, length); });
}

bool EngineDeleteVariableRecord(Fileblock* fb, std::int32_t reference) {
  return Guarded(fb, kGuardWrite, 0, [&] { return DeleteVariableRecord(fb, reference); });
}

bool EngineReadVariableRecord(Fileblock* fb, std::int32_t reference, void* buffer, std::uint16_t& length) {
  return Guarded(fb, 0, 0, [&] { return ReadVariableRecord(fb, reference, buffer, length, false); });
}

// Same read as EngineReadVariableRecord with the tolerant flag set.
bool EngineReadVariableRecordTolerant(Fileblock* fb, std::int32_t reference, void* buffer,
                                      std::uint16_t& length) {
  return Guarded(fb, 0, 0, [&] { return ReadVariableRecord(fb, reference, buffer, length, true); });
}

std::int32_t EngineUsedKeys(Fileblock* fb, int keyNr) {
  return GuardedCount(fb, kGuardKey, keyNr, [&] { return fb->descriptors[keyNr].keyEntries; });
}

bool EngineAddKey(Fileblock* fb, int keyNr, std::int32_t reference, std::string_view key) {
  return Guarded(fb, kGuardWrite | kGuardKey, keyNr, [&] {
    // The key is cut first and must then fit its index: with a key length of 20, a 25-byte key
    // fails with kEngineKeyTooLong.
    key = CutKey(key);
    if (key.size() > fb->descriptors[keyNr].keyLength) {
      SetEngineError(kEngineKeyTooLong);
      return false;
    }
    bool duplicate = false;
    if (!InsertKeyEntry(fb, keyNr, reference, key, duplicate)) return false;
    // A duplicate leaves the index without the new entry and fails with kEngineDuplicateKey.
    if (duplicate) SetEngineError(kEngineDuplicateKey);
    return !duplicate;
  });
}

bool EngineDeleteKey(Fileblock* fb, int keyNr, std::int32_t reference, std::string_view key) {
  return Guarded(fb, kGuardWrite | kGuardKey, keyNr, [&] {
    bool notFound = false;
    if (!RemoveKeyEntry(fb, keyNr, reference, CutKey(key), notFound)) return false;
    // Removing an entry that is not there fails with kEngineDeleteKeyNotFound.
    if (notFound) SetEngineError(kEngineDeleteKeyNotFound);
    return !notFound;
  });
}

bool EngineFindKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string_view key) {
  return Guarded(fb, kGuardKey, keyNr, [&] { return TreeFindKey(fb, keyNr, reference, CutKey(key)); });
}

// The tree search writes into copies, so the caller's reference and key are replaced only when a
// key was found.
bool EngineSearchKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key) {
  return Guarded(fb, kGuardKey, keyNr, [&] {
    CutKey(key);
    std::int32_t ref = reference;
    std::string k = key;
    if (!TreeSearchKey(fb, keyNr, ref, k)) return false;
    reference = ref;
    key = k;
    return true;
  });
}

namespace {

// Passes the key's stored path, so each step continues from where the last call on that index left
// off.
template <typename Step>
bool StepKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key, Step step) {
  return Guarded(fb, kGuardKey, keyNr, [&] {
    CutKey(key);
    std::int32_t ref = reference;
    std::string k = key;
    if (!step(fb, keyNr, fb->descriptors[keyNr].path, ref, k)) return false;
    reference = ref;
    key = k;
    return true;
  });
}

}  // namespace

bool EngineNextKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key) {
  return StepKey(fb, keyNr, reference, key, StepNextKey);
}

bool EnginePrevKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key) {
  return StepKey(fb, keyNr, reference, key, StepPrevKey);
}

// Always succeeds once the check passes.
bool EngineResetKey(Fileblock* fb, int keyNr) {
  return Guarded(fb, kGuardKey, keyNr, [&] {
    TreeResetKey(fb, keyNr);
    return true;
  });
}

bool EngineFindKeyAndRef(Fileblock* fb, int keyNr, std::int32_t& reference, int direction,
                         std::string& key) {
  return Guarded(fb, kGuardKey, keyNr, [&] {
    CutKey(key);
    std::int32_t ref = reference;
    std::string k = key;
    if (!TreeFindKeyAndRef(fb, keyNr, ref, direction, k)) return false;
    reference = ref;
    key = k;
    return true;
  });
}

bool EngineFindKeyAndRefOrNear(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key) {
  return Guarded(fb, kGuardKey, keyNr, [&] {
    CutKey(key);
    std::int32_t ref = reference;
    std::string k = key;
    if (!TreeFindKeyAndRefOrNear(fb, keyNr, ref, k)) return false;
    reference = ref;
    key = k;
    return true;
  });
}

// The body returns EngineOk, so a key that is simply absent is not turned into an access denial;
// true only when the key exists and no error was set.
bool EngineKeyExists(Fileblock* fb, int keyNr, std::int32_t reference, std::string_view key) {
  bool exists = false;
  Guarded(fb, kGuardKey, keyNr, [&] {
    exists = TreeKeyExists(fb, keyNr, reference, CutKey(key));
    return EngineOk;
  });
  return exists && EngineOk;
}

bool EngineKeyToPosition(Fileblock* fb, int keyNr, std::uint16_t& position, std::int32_t reference,
                         std::string_view key, std::uint16_t scale) {
  return Guarded(fb, kGuardKey, keyNr, [&] {
    return TreeKeyToPosition(fb, keyNr, position, reference, CutKey(key), scale);
  });
}

// The key is an output here and is not cut before the call.
bool EnginePositionToKey(Fileblock* fb, int keyNr, std::uint16_t position, std::int32_t& reference,
                         std::string& key, std::uint16_t scale) {
  return Guarded(fb, kGuardKey, keyNr, [&] {
    return TreePositionToKey(fb, keyNr, position, reference, key, scale);
  });
}

// Locking is a no-op in this engine: lock and unlock calls only validate the handle and succeed
// when it is valid.
bool EngineSingleUser() { return true; }
bool FileblockWriteLocked(Fileblock* fb, bool keepError) { return LockQuery(fb, keepError); }
bool FileblockReadLocked(Fileblock* fb, bool keepError) { return LockQuery(fb, keepError); }
bool RecordLockedQuery(Fileblock* fb, bool keepError) { return LockQuery(fb, keepError); }
bool RecordLockedQuery(Fileblock* fb, std::int32_t, bool keepError) { return LockQuery(fb, keepError); }
bool FileblockLockedQuery(Fileblock* fb, bool keepError) { return LockQuery(fb, keepError); }

bool EngineReadLock(Fileblock* fb) { return Guarded(fb, 0, 0, [] { return true; }); }
bool EngineWriteLock(Fileblock* fb) { return Guarded(fb, 0, 0, [] { return true; }); }
bool EngineUnlock(Fileblock* fb) { return Guarded(fb, 0, 0, [] { return true; }); }
bool EngineLockRecord(Fileblock* fb, std::int32_t) { return Guarded(fb, 0, 0, [] { return true; }); }
bool EngineUnlockRecord(Fileblock* fb, std::int32_t) { return Guarded(fb, 0, 0, [] { return true; }); }
