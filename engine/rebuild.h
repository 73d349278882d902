// Restructure, reindex and rebuild of a table's files.
//
// Restructure copies the records of N.DAT into a fresh data file: N.DAT is
// renamed to N.SAV, a new N.DAT is built (records numbered 1, 2, 3 ... in the
// old order, empty free list, no index), and N.SAV is deleted when the copy
// succeeded (with the folder synced before and after the removal) or
// renamed back when it failed. Reindex builds every index of
// N.IX anew from the records, one pass per key, each tree written bottom-up
// from its sorted entries (see indexbuild.h). A record whose key is refused
// as a duplicate is logged to N.MSG and deleted with its keys.
//
// Duplicate-key log N.MSG: Windows-1252 text with CR LF line ends, created at
// the first entry (an old one is deleted when a reindex starts). Per refused
// key:
//   Key:<key> KeyNr: k Ref: n not added
//   Data record deleted - Dump follows
//   <the record's bytes as they are>, then CR LF CR LF
// A data file that ends in a partial record (a crash during an append) is
// copied from its whole slots; the dropped tail is logged as
//   Partial record of n bytes at the end of the data file dropped - Dump follows
//   <the tail's bytes>, then CR LF CR LF
// and whole records that the old data header counts beyond the file's end
// (a file cut at a record's border) as
//   n records missing at the end of the data file
//   CR LF
// A rebuild that finds N.SAV left by an earlier one that was cut off (N.SAV
// holds the whole old data: it is deleted only after the new data file is
// complete) discards any new N.DAT, N.IX and N.DIA beside it, copies N.SAV
// again and logs
//   Interrupted rebuild: partial new data file discarded, restructured again from <N.SAV>
//   then CR LF CR LF
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fileblock.h"

// Builds key keyNr of a record; false (or EngineOk left false) fails the
// reindex with 10470.
using BuildKeyCallback =
    std::function<bool(const std::uint8_t* record, std::int32_t length, int keyNr, std::string& key)>;

// Told after every record: key number (0 while copying records), records
// read, records written or keys added, record length, the record. Leaving
// EngineOk false stops the rebuild with 10460.
using RebuildProgressCallback = std::function<void(int keyNr, std::int32_t read, std::int32_t written,
                                                   std::int32_t recordLength, const std::uint8_t* record)>;

// Decides whether and how an old record goes into the new file: true writes
// newRecord with length bytes. Leaving EngineOk false fails with 10475.
using ChangeRecordCallback =
    std::function<bool(const std::uint8_t* oldRecord, std::uint8_t* newRecord, std::int32_t& length)>;

// What a rebuild dropped from a table's files: records deleted as
// duplicates and records cut off at the end of the data file (a partial one
// and whole ones the old header counts). Each rebuild that dropped anything
// leaves one entry until the program takes them to tell the user.
struct RebuildLoss {
  std::string Name;  // the table's file name, without extension
  std::int32_t Records = 0;
};
std::vector<RebuildLoss> TakeRebuildLosses();

// True when N.SAV is there: a restructure was cut off, and the table must be
// rebuilt from it before anything else touches its files.
bool RestructureInterrupted(std::string_view name);

// The progress hook of the engine, empty by default.
void SetRebuildProgressHook(RebuildProgressCallback hook);

// Copies a record whose first LongInt is 0 (a record in use); drops others.
bool CopyUsedRecord(const std::uint8_t* oldRecord, std::uint8_t* newRecord, std::int32_t& length);

bool RestructureFile(std::string_view name, std::int32_t newRecordLength, std::int32_t oldRecordLength,
                     const ChangeRecordCallback& change, bool variable);
bool ReindexFile(std::string_view name, int keyCount, const KeyDefinition* keys, bool& logWritten,
                 bool deleteDuplicates, const BuildKeyCallback& buildKey, bool variable);
// True for a record in use that its table never wrote: a power cut inside a
// save can leave a slot all zero when a later slot of the same save reached
// the disk and this one did not, and the table layer knows which of its
// fields are never 0 in a record it wrote (the auto-numbered ones).
using UnwrittenRecordCheck = std::function<bool(const std::uint8_t* record, std::int32_t length)>;

// A rebuild with an UnwrittenRecordCheck drops the records it names, logs
// each as
//   Record n without its number dropped - Dump follows
//   <the record's bytes>, then CR LF CR LF
// and counts them with the other records it drops.
bool RebuildFixedFile(std::string_view name, std::int32_t recordLength, int keyCount,
                      const BuildKeyCallback& buildKey, const KeyDefinition* keys,
                      const UnwrittenRecordCheck& unwritten = {});
bool RebuildVariableFile(std::string_view name, std::int32_t recordLength, int keyCount,
                         const BuildKeyCallback& buildKey, const KeyDefinition* keys,
                         const UnwrittenRecordCheck& unwritten = {});
