// Opening and closing the contest data files.
//
// Each file has one table variable and one record buffer variable; the
// current record of the file travels between windows in that buffer, and
// only the window working on it reads another record into it: lists read
// their rows into buffers of their own (see RecordDoor). A
// second open of an open file (found by its name) reuses its table and
// buffer and counts one more user in the table's UseCount; each close counts
// one user off, and the close that finds no further user destroys the table
// and frees the buffer. The open does not touch the files: the database
// opens (and creates) them at the first operation.
//
// An open returns false, with both variables left nil, when the buffer or
// the table cannot be made or when the set-up of the keys fails (the
// half-built table is destroyed).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "datafiles.h"

class DataTable;

extern DataTable* SetupTable;
extern std::uint8_t* SetupBuffer;
extern DataTable* LayoutTable;
extern std::uint8_t* LayoutBuffer;
extern DataTable* ContestTable;
extern std::uint8_t* ContestBuffer;
extern DataTable* ContestExtraTable;
extern std::uint8_t* ContestExtraBuffer;
extern DataTable* QsoTable;
extern std::uint8_t* QsoBuffer;
extern DataTable* TempLogTable;
extern std::uint8_t* TempLogBuffer;
extern DataTable* OldLogTable;
extern std::uint8_t* OldLogBuffer;
extern DataTable* CallListTable;
extern std::uint8_t* CallListBuffer;

// The protocol's steps. ReuseOpenTable finds a constructed table by name
// and counts a user; AllocRecordBuffer makes a zeroed buffer; ReleaseTable
// counts a user off or destroys the table and frees the buffer.
bool ReuseOpenTable(DataTable*& table, std::uint8_t*& buffer, const std::string& name);
bool AllocRecordBuffer(std::uint8_t*& buffer, std::size_t length);
void ReleaseTable(DataTable*& table, std::uint8_t*& buffer);

// Everything an open needs to construct a table.
struct TableSetup {
  std::string Name;  // file name and alias
  std::uint16_t RecordLength;
  std::uint16_t BufferSize;  // the record length unless the records vary
  bool VariableRecords;
  std::span<const DataFileKeyDefinition> Keys;
  std::uint16_t AutoNumberKey;  // numbers the LongInt at offset 4; 0 none
  FlushSetting Flush;
  BuildKeyFunction BuildKey;
};

// The whole open: reuse, buffer, construction and set-up.
bool OpenTableWith(const TableSetup& setup, DataTable*& table, std::uint8_t*& buffer);
// The same for a file of the contest data file set under the given name.
bool OpenDataFile(const DataFileDefinition& definition, const std::string& name,
                  DataTable*& table, std::uint8_t*& buffer);

// The rebuild callback of every table of the logbook data: it has no effect.
void RebuildProgress(const std::string& alias, int state, int keyNumber, int recordLength,
                     const std::uint8_t* record, std::int32_t written, std::int32_t read);

bool OpenSetupFile();
void CloseSetupFile();
bool OpenSetup2File();
void CloseSetup2File();
bool OpenContestFile();
void CloseContestFile();
bool OpenContestExtraFile();
void CloseContestExtraFile();
// False for an id outside 1..9999 and while the QSO file of another contest
// is open (there is one QSO table at a time: close it first).
bool OpenContestLog(std::int32_t contestNumber);
void CloseContestLog();
bool OpenTempLog();
void CloseTempLog();
// The predecessor's log of a contest; the same rules as OpenContestLog.
bool OpenOldContestLog(std::int32_t contestNumber);
void CloseOldContestLog();
bool OpenCallListFile();
void CloseCallListFile();
