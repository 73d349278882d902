// The shell around the tables: the operation frame of every table operation,
// the pool of open tables that keeps the open file handles under a limit by
// closing the least recently used tables, the start and stop of the file
// manager, and the fatal halt.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "operationcodes.h"
#include "programdirectory.h"

class DataTable;

// The frame of a table operation. Begin returns true when the operation may
// do its work: it resets the error state, refuses a nested call (28770),
// checks that the table is live for codes from $1000 on and opens it through
// the pool for codes from $2000 on. End halts the program when ShellStatus
// exceeds 2.
bool BeginTableOperation(DataTable* table, std::uint16_t code);
void EndTableOperation(DataTable* table);
bool BeginGlobalOperation(std::uint16_t code);
void EndGlobalOperation();
// True while an operation runs (a callback must not call the database).
bool ShellOperationActive();
bool FileManagerStarted();

// Makes the table's files open inside the pool; false with an error pushed.
bool OpenThroughPool(DataTable* table);
// Closes one table and frees its pool slot.
bool CloseTable(DataTable* table);
// Closes every table of the pool; the tables stay constructed.
void CloseAllTables();
// The same without an operation frame (used inside operations).
bool CloseAllPoolTables();
// Handles in use by the open tables (at most MaxOpenFiles - 1).
int PoolHandlesInUse();

// Starts the engine with the page buffers and sets up a pool of maxOpenFiles
// slots (the program passes 160 and 32).
void InitFileManager(int pageBuffers, int maxOpenFiles);
// Refused while any table is still constructed.
void ExitFileManager();

// The ending of the program after a fatal class: the error handler reports
// (standard output and dump file), every table's files are closed, and the
// index files that may be damaged are deleted so that the next start
// rebuilds them; then the exit hook runs with status 1. The default hook
// ends the process; tests install one that records the halt and throws, so
// that the failed operation never goes on.
void SetShellExitHook(std::function<void(int status)> hook);
// The exit work of program end: the handler reports and every constructed
// table's files are closed. InstallShellExitProc runs it at process exit.
void ShellExitProc();
void InstallShellExitProc();
