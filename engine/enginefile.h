// Engine file primitives over POSIX calls.
//
// Every engine file (data, index, journal, saved copy) goes through these
// wrappers. They never throw: a failure sets EngineOk false and EngineError
// to the engine code that the failed call maps to, and latches the first
// failure (function code and Windows error number). A failure leaves the file
// as it was: an open file stays open, except that close marks it closed only
// on success.
//
// Files are opened without sharing: each open file holds an exclusive
// advisory lock (flock) for its lifetime, so a second open of the same file,
// by this or another program, is refused with the access-denied code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class EngineReadCache;

struct EngineFile {
  int handle = -1;  // -1 while closed
  std::string name;
  std::shared_ptr<EngineReadCache> cache;  // see EngineFileReadCached
};

// Creates a new empty file (an existing one is emptied), read and write.
bool EngineFileCreate(EngineFile& file, const std::string& name);
// Opens an existing file, read only or read and write.
bool EngineFileOpen(EngineFile& file, const std::string& name, bool readOnly);
bool EngineFileClose(EngineFile& file);
bool EngineFileDelete(const std::string& name);
bool EngineFileRename(const std::string& from, const std::string& to);

// Reads n bytes at the byte position; fewer bytes in the file give 10070.
bool EngineFileRead(EngineFile& file, std::int64_t position, void* buffer, std::size_t n);
// Reads like EngineFileRead, through the file's cache of whole blocks
// (32 KiB unless EngineFileUseCache says otherwise) once EngineFileUseCache
// has given it one: a block missing from the cache is read at once (so the
// bytes around the ones asked for are read ahead), up to maxBytes of blocks;
// past that, misses are read directly. Every write through EngineFileWrite
// that reaches the file is copied into the cached blocks it touches; a write
// that fails and a cut of the file drop them, and close drops them all, so a
// cached read never returns bytes other than the file's.
//
// With writeBack, a write whose blocks the cache holds or can read goes into
// them instead of the file, and the blocks are marked dirty; every read
// sees those bytes. The dirty blocks are written in block order, neighbours
// in one write, before a sync, a size query, a cut or a write that bypasses
// the cache, and at close. A failure of such a deferred write is reported by
// the call that made it as a failed write (the write fault sees the deferred
// writes, not the ones taken in); the blocks stay dirty, except at close,
// which drops them and fails. The observer sees both: a write taken in when
// the program makes it, and each deferred write when it reaches the file.
void EngineFileUseCache(EngineFile& file, std::size_t maxBytes, std::size_t blockBytes = 32768,
                        bool writeBack = false);
bool EngineFileReadCached(EngineFile& file, std::int64_t position, void* buffer, std::size_t n);

// Writes n bytes at the byte position; fewer bytes written give 10075, and
// so does a full disk or quota (ENOSPC, EDQUOT) met by any call, a deferred
// write of the write-back cache or a sync included.
// Writing 0 bytes cuts the file at the position instead.
bool EngineFileWrite(EngineFile& file, std::int64_t position, const void* buffer, std::size_t n);
// Writes n zero bytes at the byte position.
bool EngineFileWriteZeros(EngineFile& file, std::int64_t position, std::size_t n);
bool EngineFileSize(EngineFile& file, std::int64_t& size);
// Has the operating system write the file's data to disk.
bool EngineFileFlush(EngineFile& file);
// Starts writing the file's bytes in [position, position + n) to disk
// without waiting for them (nor for the disk's own cache); for bytes that a
// later sync makes durable anyway and that should not wait for it.
void EngineFileStartWriteBack(EngineFile& file, std::int64_t position, std::size_t n);

// Watches the writes and syncs that reach the disk, in their order (tests
// check with it that the consistency mark never overtakes the data), and the
// writes taken into a write-back cache (see EngineFileUseCache). A write
// reports its position and length; a sync reports length 0 at position -1.
using EngineFileObserver = void (*)(const EngineFile& file, std::int64_t position, std::size_t n);
void SetEngineFileObserver(EngineFileObserver observer);

// Has the operating system write the folder that holds the file `name` (its
// names: files created, renamed and removed in it) to disk. A file's own
// sync makes its bytes durable, not its name; without this a power cut may
// keep some changes of names and lose earlier ones, in any order.
bool EngineSyncFolderOf(const std::string& name);
// Tests: told of each folder sync after it, with the folder's name.
using EngineFolderSyncObserver = void (*)(const std::string& folder);
void SetEngineFolderSyncObserver(EngineFolderSyncObserver observer);

// Tests: while set, a write for which the fault returns true writes nothing
// and fails as on a full disk (a short write, 10075).
using EngineFileWriteFault = bool (*)(const EngineFile& file, std::int64_t position, std::size_t n);
void SetEngineFileWriteFault(EngineFileWriteFault fault);

// True when the file exists; a missing file latches the failure but sets no
// code.
bool EngineFileExists(const std::string& name);

// False, with the file error of the given function code (kFileFnCreateOrOpen,
// kFileFnDelete, kFileFnRename), when the platform cannot hold the name: a
// NUL byte in it, or a name or path component too long. Names are never cut.
bool EngineFileNameUsable(const std::string& name, std::uint16_t function, bool create);

// A block of n bytes, or nullptr when n <= 0 or memory is exhausted.
void* AllocateMemory(std::int64_t n);
void FreeMemory(void* block);

void EngineDelay(int milliseconds);
