// The record engine's public operations, as the table layer calls them.
//
// Every operation resets the engine error state, runs the guard
// (CheckFileblock), does its work only when the guard passed and ends with
// EndEngineCall. The outcome is in EngineOk and EngineError (engineerror.h);
// nothing throws. A Fileblock handle is a pointer to an open Fileblock; the
// table layer never looks inside it.
//
// Key numbers run from 1 to the Fileblock's key count; record references are
// record numbers 1..record slots; keys are Windows-1252 byte strings, cut to
// 50 bytes on entry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fileblock.h"

// Engine start and stop with the page pool. StartEngine returns the number of
// page buffers allocated (0 on failure); the table layer asks for 160.
int StartEngine(int pageBuffers);
bool StopEngine();
bool EngineStarted();

// Closes every Fileblock that is still open (writing back dirty pages and
// clean status bytes) when the engine is started. InstallEngineExitProc has
// it run when the program ends.
void EngineExitProc();
void InstallEngineExitProc();

// Create with one KeyDefinition (key length 1..50, duplicates) per key.
bool EngineCreateFileblock(std::string_view name, std::int32_t recordLength, int keyCount,
                           const KeyDefinition* keys);
bool EngineOpenFileblock(Fileblock*& handle, std::string_view name, bool readOnly, bool forceReadOnly,
                         bool saveMode, bool shared);
// Clears the handle when the Fileblock was released.
bool EngineCloseFileblock(Fileblock*& handle);
bool EngineDeleteFileblockFiles(std::string_view name);
bool EngineFlushFileblock(Fileblock* fb);
// SettleFileblockFiles (fileblock.h): durable, with the consistent mark's
// sync left to the next change or the close.
bool EngineSettleFileblock(Fileblock* fb);

// Fixed-length records of the record length. A reference outside 1..record
// slots gives 10135 (reading past the last slot included), reference 0 on a
// write 10130; deleting a slot that holds no record gives 10170.
bool EngineAddRecord(Fileblock* fb, std::int32_t& reference, const void* buffer);
bool EngineReadRecord(Fileblock* fb, std::int32_t reference, void* buffer);
// As EngineReadRecord; when the plain read is refused, the record is read
// without its first four bytes and 10205 reported.
bool EngineReadRecordTolerant(Fileblock* fb, std::int32_t reference, void* buffer);
bool EngineReadRecordHead(Fileblock* fb, std::int32_t reference, std::int32_t& head);
bool EngineWriteRecord(Fileblock* fb, std::int32_t reference, const void* buffer);
bool EngineDeleteRecord(Fileblock* fb, std::int32_t reference);
std::int32_t EngineUsedRecords(Fileblock* fb);
std::int32_t EngineSlotCount(Fileblock* fb);  // record slots + 1
// The structural look at every index (CheckIndexStructure, btree.h); 10010
// when an index does not fit its data.
bool EngineCheckIndexStructure(Fileblock* fb);
// The look at a variable-record data file's chains (CheckVariableChains,
// varrecord.h); 10010 when two chains share a section.
bool EngineCheckVariableChains(Fileblock* fb);
std::int32_t EngineRecordLength(Fileblock* fb);
// The record-slot count in the Fileblock's memory, for appending in bulk.
std::int32_t* RecordSlotCounter(Fileblock* fb);

// Variable-length records (up to 65520 bytes) in chains of sections.
bool SetVariableBuffer(std::int32_t size);
bool ReleaseVariableBuffer();
bool EnsureVariableBuffer(std::int32_t size);
bool EngineAddVariableRecord(Fileblock* fb, std::int32_t& reference, const void* record,
                             std::uint16_t length);
// Refuses (10170) to rewrite a slot that holds no record.
bool EngineWriteVariableRecord(Fileblock* fb, std::int32_t reference, const void* record,
                               std::uint16_t length);
bool EngineDeleteVariableRecord(Fileblock* fb, std::int32_t reference);
// length: in the most bytes wanted, out the bytes read.
bool EngineReadVariableRecord(Fileblock* fb, std::int32_t reference, void* buffer, std::uint16_t& length);
bool EngineReadVariableRecordTolerant(Fileblock* fb, std::int32_t reference, void* buffer,
                                      std::uint16_t& length);

// Keys. A failed call leaves the caller's reference and key as they were
// unless stated otherwise.
std::int32_t EngineUsedKeys(Fileblock* fb, int keyNr);
bool EngineAddKey(Fileblock* fb, int keyNr, std::int32_t reference, std::string_view key);
// Without duplicates the entry with the key is removed whatever its reference.
bool EngineDeleteKey(Fileblock* fb, int keyNr, std::int32_t reference, std::string_view key);
// The entry with exactly this key (with duplicates the lowest reference).
bool EngineFindKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string_view key);
// The first entry whose key is equal or greater; the key found is returned.
bool EngineSearchKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key);
// The entry after / before the index position; without a position the first
// / last entry. reference and key are the caller's last ones: they rebuild
// the position after the index was changed.
bool EngineNextKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key);
bool EnginePrevKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key);
bool EngineResetKey(Fileblock* fb, int keyNr);
// Exact (key, reference); when missing, direction > 0 gives the next entry,
// < 0 the one before, 0 reports 10270.
bool EngineFindKeyAndRef(Fileblock* fb, int keyNr, std::int32_t& reference, int direction,
                         std::string& key);
// The exact entry, else the next one, else the last entry of the index.
bool EngineFindKeyAndRefOrNear(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key);
// True when the key (with duplicates and a reference other than 0: the
// pair) is in the index; the index position is left alone.
bool EngineKeyExists(Fileblock* fb, int keyNr, std::int32_t reference, std::string_view key);
// Scroll-bar estimates: the position of a key on a scale, and a key near a
// position.
bool EngineKeyToPosition(Fileblock* fb, int keyNr, std::uint16_t& position, std::int32_t reference,
                         std::string_view key, std::uint16_t scale);
bool EnginePositionToKey(Fileblock* fb, int keyNr, std::uint16_t position, std::int32_t& reference,
                         std::string& key, std::uint16_t scale);

// Locks. The engine runs single-user: files are never shared and nothing is
// ever locked, but every entry point runs the guard. The queries answer
// false; with keepError they put back the error state of the call before
// them when they succeed.
bool EngineSingleUser();
bool FileblockWriteLocked(Fileblock* fb, bool keepError = false);
bool FileblockReadLocked(Fileblock* fb, bool keepError = false);
bool RecordLockedQuery(Fileblock* fb, bool keepError = false);
bool RecordLockedQuery(Fileblock* fb, std::int32_t reference, bool keepError = false);
bool FileblockLockedQuery(Fileblock* fb, bool keepError = false);
bool EngineReadLock(Fileblock* fb);
bool EngineWriteLock(Fileblock* fb);
bool EngineUnlock(Fileblock* fb);
bool EngineLockRecord(Fileblock* fb, std::int32_t reference);
bool EngineUnlockRecord(Fileblock* fb, std::int32_t reference);

// The guard. EngineGlobalMarker stands for no particular Fileblock (create,
// open, delete files).
extern Fileblock* const EngineGlobalMarker;
enum : unsigned { kGuardWrite = 1, kGuardKey = 2 };
bool CheckFileblock(Fileblock* fb, unsigned flags = 0, int keyNr = 0);
void EndEngineCall(Fileblock* fb);
