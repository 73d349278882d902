// DataTable: one table of the database (data file FileName + ".DAT", index
// file FileName + ".IX") with its work record buffer, up to 110 keys built by
// the caller's BuildKeyProc, and its retry policy.
//
// Every operation runs inside the operation frame (tablepool.h): it resets
// ShellStatus and the error stack, checks the table, opens its files through
// the open-table pool when the operation needs them, and ends the program on
// a fatal class. After each call the caller reads ShellStatus: 0 success,
// 1 soft failure (not found, end of index, ...), 2 access error after the
// retries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "keystr.h"
#include "tableobject.h"

constexpr std::int32_t kLiveTableIdentity = 0x11915158;

class DataTable : public TableObject {
 public:
  std::int32_t Identity = 0;  // kLiveTableIdentity while alive
  DataTable* Next = nullptr;  // list of constructed tables
  bool CreateIfMissing = false;
  std::uint16_t PositionKeyNr = 0;  // index used last for positioning, 0 none
  ZKRKeyStr PositionKey;
  std::int32_t PositionRef = 0;
  bool OwnsBuffer = false;
  bool FlushAfterChange = false;
  std::uint16_t UseCount = 0;  // further opens, counted by the data-file openers

  int PoolSlot = -1;         // slot of the open-table pool, -1 while closed
  bool CursorMoved = false;  // a key-only operation moved the engine's cursor
};

// A saved place in a table: key number 0 means record-number order.
struct TablePosition {
  std::uint16_t KeyNr = 0;
  std::int32_t RecordNr = -1;
  ZKRKeyStr Key;
  DataTable* Table = nullptr;
};

// A DataTable pointer that is listed as constructed and alive. Never reads
// through a pointer that is not in the list.
bool IsLiveTable(const DataTable* table);
// The first constructed table (the list continues through Next).
DataTable* FirstTable();

// Construction and set-up. InitDataTable returns nullptr on error; the table
// from it is released by the caller with delete after DoneDataTable.
DataTable* InitDataTable(const std::string& alias, const std::string& fileName, bool saveMode,
                         bool shared, bool variableRecords, bool createIfMissing,
                         std::uint16_t recordLength, std::uint16_t keyCount,
                         std::uint8_t* recordBuffer, std::uint16_t bufferSize,
                         BuildKeyProc buildKeyProc, std::uint16_t retryCount);
void DoneDataTable(DataTable* table);
void DefineKey(DataTable* table, int keyNr, int keyLength, bool allowDuplicates);
void SetAutoNumberField(DataTable* table, int keyNr, std::int32_t* field);
void SetFlushAfterChange(DataTable* table, bool on);
void SetRetryHandler(DataTable* table, std::uint16_t retryCount, RetryHandlerProc handler);
void GetRetryHandler(DataTable* table, std::uint16_t& retryCount, RetryHandlerProc& handler);
void SetRebuildProgress(DataTable* table, RebuildProgressProc proc);
void SetVarReadLimit(DataTable* table, std::uint16_t limit);
std::uint8_t* GetRecordBuffer(DataTable* table);
void ClearRecordBuffer(DataTable* table);
ZKRKeyStr BuildKey(DataTable* table, int keyNr);
// The key of index keyNr built from a record the caller holds (the table's
// buffer size, as ReadRecordInto leaves it).
ZKRKeyStr BuildKeyOf(DataTable* table, int keyNr, const std::uint8_t* record);
// The handler that tables constructed afterwards receive.
void SetDefaultRetryHandler(RetryHandlerProc handler);

// Record changes.
void AddRecord(DataTable* table);
void ModifyRecord(DataTable* table);
// Repositioning after the delete: 0 none, 1 last, 2 first, 3 next,
// 4 previous (in the order of PositionKeyNr, or record-number order).
void DeleteRecord(DataTable* table, int mode);
void DeleteTableFiles(DataTable* table);
// Writes the table's changed pages and headers and syncs its files, in the
// engine's order (index before the data header that marks it consistent).
// Nothing to do while the table's files are closed.
void FlushTable(DataTable* table);
void EnsureTableOpen(DataTable* table);

// One durable step over several record changes (a QSO's add, its modify and
// the callbook's updates): while it is open, the tables that flush after
// each change defer that flush, and Commit makes every change of the step
// durable at once: per table changed, one sync of the changed mark (at its
// first change), then one of its index and one of its records, instead of
// up to four per change. Commit returns false with ShellStatus and the error set
// as a failed flush leaves them; only after it returned true may the caller
// report the changes as stored. The destructor commits a step that was not
// committed (a way out after an error), leaving its outcome in ShellStatus.
// A step opened inside another joins it: its Commit returns true at once
// and the outer step's Commit makes the changes durable.
class DurableStep {
 public:
  DurableStep();
  ~DurableStep();
  DurableStep(const DurableStep&) = delete;
  DurableStep& operator=(const DurableStep&) = delete;
  bool Commit();

 private:
  bool outer_;
  bool done_ = false;
};
void LockTable(DataTable* table);
void UnlockTable(DataTable* table);
bool TableShared(DataTable* table);
bool TableReadLocked(DataTable* table);
bool TableWriteLocked(DataTable* table);
// The constructed table of this alias (compared in upper case), or nullptr
// with ShellStatus 1.
DataTable* FindTable(const std::string& alias);
// The alias in upper case: a..z, and the code-page-850 bytes of the umlauts
// and a few other letters, mapped as the stored aliases are.
std::string UpperAlias(const std::string& alias);

// Reading and navigation.
void GetRecord(DataTable* table, std::int32_t recordNr);
// Reads record recordNr into the caller's `record` (resized to the table's
// buffer size; past a variable record's length the bytes are zero) and
// leaves the table's current record alone: the work and copy buffers,
// CurrentRef and CopyRef, the position that the next record step starts
// from, and a length set for the next write. A reader beside the owner of
// the current record (the rows of a list) reads through this.
void ReadRecordInto(DataTable* table, std::int32_t recordNr, std::vector<std::uint8_t>& record);
void FindRecord(DataTable* table, int keyNr, const ZKRKeyStr& key);
void SearchRecord(DataTable* table, int keyNr, const ZKRKeyStr& key);
void FirstRecord(DataTable* table, int keyNr);
void LastRecord(DataTable* table, int keyNr);
void NextRecord(DataTable* table, int keyNr);
void PrevRecord(DataTable* table, int keyNr);
void NextKey(DataTable* table, int keyNr, std::int32_t& recordNr, ZKRKeyStr& key);
void PrevKey(DataTable* table, int keyNr, std::int32_t& recordNr, ZKRKeyStr& key);
// direction: 0 exact, 1 next greater, -1 next smaller.
void FindKeyAndRef(DataTable* table, int keyNr, std::int32_t& recordNr, int direction,
                   ZKRKeyStr& key);
void ApproxKeyPosition(DataTable* table, int keyNr, std::uint16_t& position,
                       std::uint16_t scale, const ZKRKeyStr& key, std::int32_t recordNr);
void KeyAtApproxPosition(DataTable* table, int keyNr, std::uint16_t position,
                         std::uint16_t scale, std::int32_t& recordNr, ZKRKeyStr& key);
std::int32_t UsedRecords(DataTable* table);
std::int32_t UsedKeys(DataTable* table, int keyNr);
std::int32_t CurrentRef(DataTable* table);
void SavePosition(DataTable* table, int keyNr, TablePosition& position);
// mode: 0 exact; 1 exact or next, else previous; 2 exact or next;
// 3 exact or previous, else next; 4 exact or previous.
void RestorePosition(DataTable* table, TablePosition& position, int mode);
