/*
 * Holds one table and one record buffer per contest data file, and opens and closes them. Every
 * open ends in OpenTableWith. It reuses a table already open under the same name, or else
 * allocates a zeroed buffer, constructs the table and sets up flushing, keys, auto-numbering and
 * the rebuild callback. Every close goes through ReleaseTable. The two numbered logs take their
 * file name from the contest id and refuse a different id while their table is open.
 */
#include "datafileopen.h"

#include <new>

#include "datatable.h"
#include "logfileswap.h"
#include "programdirectory.h"
#include "shellerror.h"

DataTable* SetupTable = nullptr;
std::uint8_t* SetupBuffer = nullptr;
DataTable* LayoutTable = nullptr;
std::uint8_t* LayoutBuffer = nullptr;
DataTable* ContestTable = nullptr;
std::uint8_t* ContestBuffer = nullptr;
DataTable* ContestExtraTable = nullptr;
std::uint8_t* ContestExtraBuffer = nullptr;
DataTable* QsoTable = nullptr;
std::uint8_t* QsoBuffer = nullptr;
DataTable* TempLogTable = nullptr;
std::uint8_t* TempLogBuffer = nullptr;
DataTable* OldLogTable = nullptr;
std::uint8_t* OldLogBuffer = nullptr;
DataTable* CallListTable = nullptr;
std::uint8_t* CallListBuffer = nullptr;

namespace {

// DoneDataTable runs before the delete. Both variables end as null, so a later close or open sees
// no table.
void DestroyTable(DataTable*& table, std::uint8_t*& buffer) {
  DoneDataTable(table);
  delete table;
  table = nullptr;
  delete[] buffer;
  buffer = nullptr;
}

// The numbered files hold one table at a time: another number is refused
// while one is open.
bool OpenNumberedFile(const DataFileDefinition& definition, std::int32_t contestNumber,
                      DataTable*& table, std::uint8_t*& buffer) {
  if (!IsContestLogId(contestNumber)) return false;
  // The id check above means the optional holds a name here. Any definition other than the QSO
  // file's takes the predecessor's name.
  const std::string name = definition.Name == ContestLogDefinition.Name
                               ? *ContestLogName(contestNumber)
                               : *OldContestLogName(contestNumber);
  // For example, with QZLK0012 open, opening contest 7 compares against QZLK0007 and fails without
  // touching the variables. Opening 12 again goes on and is counted as one more user.
  if (table && table->Alias != UpperAlias(name)) return false;
  return OpenDataFile(definition, name, table, buffer);
}

}  // namespace

bool ReuseOpenTable(DataTable*& table, std::uint8_t*& buffer, const std::string& name) {
  DataTable* found = FindTable(name);
  // On a miss the caller's variables are cleared, so OpenTableWith continues from null even if
  // they held stale pointers.
  if (!found) {
    table = nullptr;
    buffer = nullptr;
    return false;
  }
  // The found table's own buffer is shared, and no new buffer is made.
  ++found->UseCount;
  table = found;
  buffer = GetRecordBuffer(found);
  return true;
}

bool AllocRecordBuffer(std::uint8_t*& buffer, std::size_t length) {
  // The () sets every byte to zero, and nothrow turns an allocation failure into a null result
  // instead of an exception.
  buffer = new (std::nothrow) std::uint8_t[length]();
  return buffer != nullptr;
}

void ReleaseTable(DataTable*& table, std::uint8_t*& buffer) {
  if (!table) return;
  // A count above 0 means other users remain; only the release that finds 0 destroys the table.
  if (table->UseCount > 0) {
    --table->UseCount;
    return;
  }
  DestroyTable(table, buffer);
}

bool OpenTableWith(const TableSetup& setup, DataTable*& table, std::uint8_t*& buffer) {
  if (ReuseOpenTable(table, buffer, setup.Name)) return true;
  if (!AllocRecordBuffer(buffer, setup.BufferSize)) return false;
  const auto keyCount = static_cast<std::uint16_t>(setup.Keys.size());
  table = InitDataTable(setup.Name, setup.Name, false, false, setup.VariableRecords, true,
                        setup.RecordLength, keyCount, buffer, setup.BufferSize, setup.BuildKey,
                        DataFileRetryCount);
  if (!table) {
    // No table was made, so only the buffer is freed; table is already null.
    delete[] buffer;
    buffer = nullptr;
    return false;
  }
  // BeforeKeys files get flush-after-change before any key is defined, while AfterSetUp files get
  // it at the end.
  if (setup.Flush == FlushSetting::BeforeKeys) SetFlushAfterChange(table, true);
  for (const DataFileKeyDefinition& key : setup.Keys) {
    // Each step runs only while ShellStatus is 0, so the first failure skips all later steps.
    if (ShellStatus == 0) DefineKey(table, key.Number, key.Length, key.AllowDuplicates);
  }
  // This is skipped for AutoNumberKey 0. Otherwise the table gets the key number and a pointer to
  // the LongInt at AutoNumberOffset inside this same buffer.
  if (setup.AutoNumberKey != 0 && ShellStatus == 0)
    SetAutoNumberField(table, setup.AutoNumberKey,
                       reinterpret_cast<std::int32_t*>(buffer + AutoNumberOffset));
  if (ShellStatus == 0) SetRebuildProgress(table, RebuildProgress);
  // Each call begins with a clean error state: the outcome of the set-up is
  // taken before the flush setting that follows it regardless.
  bool failed = ShellStatus != 0;
  if (setup.Flush == FlushSetting::AfterSetUp) {
    SetFlushAfterChange(table, true);
    failed = failed || ShellStatus != 0;
  }
  // A table with an incomplete key layout would rebuild the family's index
  // files to that layout at its first use.
  if (failed) {
    DestroyTable(table, buffer);
    return false;
  }
  return true;
}

bool OpenDataFile(const DataFileDefinition& definition, const std::string& name,
                  DataTable*& table, std::uint8_t*& buffer) {
  // A fixed-length file: the buffer is exactly one record long, and the records do not vary.
  const TableSetup setup{name,
                         definition.RecordLength,
                         definition.RecordLength,
                         false,
                         definition.Keys,
                         definition.AutoNumberKey,
                         definition.Flush,
                         definition.BuildKey};
  return OpenTableWith(setup, table, buffer);
}

void RebuildProgress(const std::string&, int, int, int, const std::uint8_t*, std::int32_t,
                     std::int32_t) {}

bool OpenSetupFile() {
  return OpenDataFile(SetupFileDefinition, std::string(SetupFileDefinition.Name), SetupTable,
                      SetupBuffer);
}
void CloseSetupFile() { ReleaseTable(SetupTable, SetupBuffer); }

bool OpenSetup2File() {
  return OpenDataFile(Setup2FileDefinition, std::string(Setup2FileDefinition.Name), LayoutTable,
                      LayoutBuffer);
}
void CloseSetup2File() { ReleaseTable(LayoutTable, LayoutBuffer); }

bool OpenContestFile() {
  return OpenDataFile(ContestFileDefinition, std::string(ContestFileDefinition.Name),
                      ContestTable, ContestBuffer);
}
void CloseContestFile() { ReleaseTable(ContestTable, ContestBuffer); }

bool OpenContestExtraFile() {
  return OpenDataFile(ContestExtraFileDefinition, std::string(ContestExtraFileDefinition.Name),
                      ContestExtraTable, ContestExtraBuffer);
}
void CloseContestExtraFile() { ReleaseTable(ContestExtraTable, ContestExtraBuffer); }

bool OpenContestLog(std::int32_t contestNumber) {
  // A renumbering interrupted while it replaced the log's files is finished
  // or undone before the log is used.
  if (!QsoTable) {
    // Recovery runs only while no QSO table is open, so this call never replaces the files of a
    // log in use. For an invalid id both names are empty, recovery is skipped and the open below
    // fails.
    const auto live = ContestLogName(contestNumber), work = ContestLogWorkName(contestNumber);
    if (live && work) RecoverLogFiles(ProgramDirectory + *live, ProgramDirectory + *work);
  }
  return OpenNumberedFile(ContestLogDefinition, contestNumber, QsoTable, QsoBuffer);
}
void CloseContestLog() { ReleaseTable(QsoTable, QsoBuffer); }

bool OpenTempLog() {
  return OpenDataFile(TempLogDefinition, std::string(TempLogDefinition.Name), TempLogTable,
                      TempLogBuffer);
}
void CloseTempLog() { ReleaseTable(TempLogTable, TempLogBuffer); }

bool OpenOldContestLog(std::int32_t contestNumber) {
  return OpenNumberedFile(OldContestLogDefinition, contestNumber, OldLogTable, OldLogBuffer);
}
void CloseOldContestLog() { ReleaseTable(OldLogTable, OldLogBuffer); }

bool OpenCallListFile() {
  return OpenDataFile(CallListFileDefinition, std::string(CallListFileDefinition.Name),
                      CallListTable, CallListBuffer);
}
void CloseCallListFile() { ReleaseTable(CallListTable, CallListBuffer); }
