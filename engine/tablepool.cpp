// The operation frame, the open-table pool, the file manager and the halt.
#include "tablepool.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <vector>

#include "datatable.h"
#include "engine.h"
#include "engineerror.h"
#include "rebuild.h"
#include "shellerror.h"
#include "tableinternal.h"

namespace {

constexpr const char* kShellVersion = "05.53";
constexpr const char* kTableLayerVersion = "05.53";

bool operationActive = false;
bool fileManagerStarted = false;
std::function<void(int)> exitHook;

// The pool: slots holding a table and its handle count, and the order of
// use from the least recently used slot to the most recently used one.
struct PoolSlotState {
  DataTable* table = nullptr;
  int handles = 0;
};
std::vector<PoolSlotState> slots;
std::vector<int> useOrder;  // slot numbers, least recently used first
int handlesInUse = 0;
int maxOpenFiles = 0;

// The table of the record change in progress (see MarkWritingOperation).
DataTable* writingTable = nullptr;
// The halt has done the exit work; the exit procedure does not repeat it.
bool haltReported = false;

void MakeMostRecent(int slot) {
  for (auto it = useOrder.begin(); it != useOrder.end(); ++it) {
    if (*it == slot) {
      useOrder.erase(it);
      break;
    }
  }
  useOrder.push_back(slot);
}

void FreeSlot(int slot) {
  PoolSlotState& s = slots[slot];
  if (s.table) s.table->PoolSlot = -1;
  handlesInUse -= s.handles;
  s = PoolSlotState{};
}

int HandlesOf(const DataTable* t) { return 1 + (t->KeyCount > 0 ? 1 : 0) + (t->SaveMode ? 1 : 0); }

// Codes that mean the index does not fit the data: the index is dropped and
// built anew at the next start.
bool IsIndexDamageCode(std::int32_t code) {
  switch (code) {
    case kEngineNotClosedProperly:
    case kEngineReferenceZero:
    case kEngineReferenceOutside:
    case kEngineShortRead:
    case kEngineHeaderPageLength:
    case kEngineHeaderKeyLength:
    case kEngineHeaderEntriesPerPage:
    case kEngineFreeListDamaged:
    case kEngineJournalReplayFailed:
    case kEngineDataHeaderInconsistent:
    case kEngineChainBroken:
    case kShellUndoFailed:
    case kShellUndoCountMismatch:
      return true;
    default:
      return false;
  }
}

// Closes the Fileblock of every constructed table directly, without the
// pool's bookkeeping.
void CloseEveryFileblock() {
  for (DataTable* t = FirstTable(); t; t = t->Next)
    if (t->Fileblock) EngineCloseFileblock(t->Fileblock);
}

// The index files that may be damaged: that of a record change the halt
// interrupts, and that of every table an index-damage code names.
std::set<std::string> SuspectIndexFiles() {
  std::set<std::string> names;
  if (IsLiveTable(writingTable)) names.insert(writingTable->FileName);
  const ShellErrorHandler& h = ErrorHandler();
  for (int i = 0; i < h.Stack.count; ++i) {
    const ErrorEntry& e = h.Stack.entries[i];
    if (!IsIndexDamageCode(e.code)) continue;
    DataTable* t = e.table ? e.table : h.InitialTable;
    if (IsLiveTable(t)) names.insert(t->FileName);
  }
  return names;
}

[[noreturn]] void ExitProcess(int status) { std::exit(status); }

// Ends the program after a fatal class.
void FatalHalt() {
  const std::set<std::string> suspects = SuspectIndexFiles();
  ShellExitProc();
  for (const std::string& name : suspects) {
    std::error_code ec;
    std::filesystem::remove(name + ".IX", ec);
  }
  // For a hook that does not end the process (tests unwind from it), the
  // shell is left idle with every table closed.
  for (std::size_t slot = 0; slot < slots.size(); ++slot) FreeSlot(static_cast<int>(slot));
  operationActive = false;
  writingTable = nullptr;
  haltReported = true;
  if (exitHook)
    exitHook(1);
  else
    ExitProcess(1);
}

// Opens the table's files, creating a missing data file or rebuilding a
// damaged index as the table's RetryHandlerProc grants; repeated until it
// ends. False with the error pushed.
bool OpenTableFiles(DataTable* t) {
  const std::uint16_t previous = SetSubOperation(kSubOpOpenTableFiles);
  bool opened = false;
  // A rebuild cut off while copying left the data in N.SAV: it is finished
  // before any file of the table is opened, let alone created anew.
  bool interrupted = RestructureInterrupted(t->FileName);
  for (;;) {
    const int cls = interrupted ? 1 : t->OpenTableFileblock();
    if (cls == 0) {
      opened = true;
      break;
    }
    if (cls == 2) {
      PushEngineError(t, 1);
      break;
    }
    const std::int32_t code = interrupted ? kEngineNotClosedProperly : EngineError;
    interrupted = false;
    if (code == kEngineNotClosedProperly || code == kEngineHeaderPageLength ||
        code == kShellKeyLayoutDiffers) {
      if (!t->RetryHandlerProc || !t->RetryHandlerProc(t->Alias, kRetryRebuildIndex)) {
        PushError(t, 4, 3, 0, 0, code);
        break;
      }
      CloseAllPoolTables();
      if (t->RebuildTableFiles() != 0) {
        PushEngineError(t, 2);
        break;
      }
      continue;
    }
    if (code == kEngineFileNotFound) {
      if (!t->CreateIfMissing) {
        PushCode(t, kShellDataFileMissing, 4);
        break;
      }
      if (!t->RetryHandlerProc || !t->RetryHandlerProc(t->Alias, kRetryCreateDataFile)) {
        PushCode(t, kShellCreateRefused, 5);
        break;
      }
      if (t->Fileblock) t->CloseRaw();
      if (t->CreateTableFileblock() != 0) {
        PushEngineError(t, 1);
        break;
      }
      continue;
    }
    PushEngineError(t, 6);
    break;
  }
  RestoreSubOperation(previous);
  return opened;
}

}  // namespace

void MarkWritingOperation(DataTable* table) { writingTable = table; }

bool ShellOperationActive() { return operationActive; }
bool FileManagerStarted() { return fileManagerStarted; }
int PoolHandlesInUse() { return handlesInUse; }

bool BeginTableOperation(DataTable* table, std::uint16_t code) {
  ShellErrorHandler& h = ErrorHandler();
  h.SubOperation = kSubOpNone;
  h.OperationCode = code;
  ResetErrorStack();
  if (!h.InitialTable) h.InitialTable = table;
  if (operationActive) {
    PushCode(table, kShellNested, 1);
    return false;
  }
  operationActive = true;
  if (code >= kOpClassLive && !IsLiveTable(table)) {
    // The step tells which class refused: 2 live, 3 open, 4 index, 5 record.
    const int step = code >= kOpClassRecord ? 5 : (code >> 12) + 1;
    PushCode(nullptr, kShellNotLiveTable, step);
    return false;
  }
  if (code >= kOpClassOpen) return OpenThroughPool(table);
  return true;
}

void EndTableOperation(DataTable*) {
  if (ShellStatus > 2) {
    FatalHalt();
    return;
  }
  ErrorHandler().InitialTable = nullptr;
  ErrorHandler().OperationCode = 0;
  operationActive = false;
  writingTable = nullptr;
}

bool BeginGlobalOperation(std::uint16_t code) {
  ShellErrorHandler& h = ErrorHandler();
  h.SubOperation = kSubOpNone;
  h.OperationCode = code;
  ResetErrorStack();
  if (!fileManagerStarted && code != kOpInitFileManager) {
    PushCode(nullptr, kShellNotStarted, 1);
    return false;
  }
  if (operationActive) {
    PushCode(nullptr, kShellNested, 2);
    return false;
  }
  operationActive = true;
  return true;
}

void EndGlobalOperation() {
  if (ShellStatus > 2) {
    FatalHalt();
    return;
  }
  ErrorHandler().OperationCode = 0;
  operationActive = false;
}

bool OpenThroughPool(DataTable* table) {
  if (table->PoolSlot >= 0) {
    MakeMostRecent(table->PoolSlot);
    return true;
  }
  const std::uint16_t previous = SetSubOperation(kSubOpOpenThroughPool);
  const int need = HandlesOf(table);
  const int shortage = handlesInUse + need - (maxOpenFiles - 1);
  if (shortage > 0) {
    std::vector<DataTable*> victims;
    int freed = 0;
    for (int slot : useOrder) {
      if (freed >= shortage) break;
      if (!slots[slot].table) continue;
      victims.push_back(slots[slot].table);
      freed += slots[slot].handles;
    }
    if (freed < shortage) {
      PushCode(table, kShellPoolFull, 1);
      RestoreSubOperation(previous);
      return false;
    }
    for (DataTable* victim : victims) {
      if (!CloseTable(victim)) {
        RestoreSubOperation(previous);
        return false;
      }
    }
  }
  const bool opened = OpenTableFiles(table);
  if (opened) {
    // The first free slot from the least recently used end.
    for (int slot : useOrder) {
      if (slots[slot].table) continue;
      slots[slot] = PoolSlotState{table, need};
      table->PoolSlot = slot;
      handlesInUse += need;
      MakeMostRecent(slot);
      break;
    }
  }
  RestoreSubOperation(previous);
  return opened;
}

bool CloseTable(DataTable* table) {
  const std::uint16_t previous = SetSubOperation(kSubOpCloseTable);
  bool ok = true;
  if (table->Fileblock && table->CloseRaw() != 0) {
    PushEngineError(table, 1);
    ok = EngineError == kEngineCloseFailed;
  }
  if (ok) {
    if (table->PoolSlot >= 0) FreeSlot(table->PoolSlot);
    table->PositionKeyNr = 0;
  }
  RestoreSubOperation(previous);
  return ok;
}

bool CloseAllPoolTables() {
  const std::vector<int> order = useOrder;
  for (int slot : order) {
    DataTable* t = slots[slot].table;
    if (!t) continue;
    if (!IsLiveTable(t)) {
      PushCode(t, kShellNotLiveTable, 2);
      return false;
    }
    if (!CloseTable(t)) return false;
  }
  return true;
}

void CloseAllTables() {
  if (BeginGlobalOperation(kOpCloseAllTables)) CloseAllPoolTables();
  EndGlobalOperation();
}

void InitFileManager(int pageBuffers, int maxOpen) {
  if (BeginGlobalOperation(kOpInitFileManager)) {
    if (fileManagerStarted) {
      PushCode(nullptr, kShellStartedTwice, 1);
    } else if (std::string(kShellVersion) != kTableLayerVersion) {
      PushCode(nullptr, kShellVersionDiffers, 2);
    } else if (maxOpen <= 6) {
      PushCode(nullptr, kShellTooFewOpenFiles, 3);
    } else if (StartEngine(pageBuffers) == 0) {
      PushError(nullptr, -1, EngineError == 10310 ? 5 : 6, 0, 0,
                EngineError == 10310 ? kShellEngineStartFailed310 : kShellEngineStartFailed);
    } else {
      slots.assign(maxOpen, PoolSlotState{});
      useOrder.clear();
      for (int i = 0; i < maxOpen; ++i) useOrder.push_back(i);
      handlesInUse = 0;
      maxOpenFiles = maxOpen;
      ErrorHandler().DumpFileName = "ZKRErr.Dmp";
      AttemptCounter = 0;
      SeedRetryRandom(std::random_device{}());
      fileManagerStarted = true;
    }
  }
  EndGlobalOperation();
}

void ExitFileManager() {
  if (BeginGlobalOperation(kOpExitFileManager)) {
    if (FirstTable()) {
      PushCode(nullptr, kShellTablesRemain, 1);
    } else {
      fileManagerStarted = false;
      slots.clear();
      useOrder.clear();
      handlesInUse = 0;
      ReleaseVariableBuffer();
      StopEngine();
    }
  }
  EndGlobalOperation();
}

void SetShellExitHook(std::function<void(int)> hook) { exitHook = std::move(hook); }

void ShellExitProc() {
  ErrorHandler().ReportErrors(true, true);
  CloseEveryFileblock();
}

void InstallShellExitProc() {
  static bool installed = false;
  if (!installed) std::atexit([] {
    if (!haltReported) ShellExitProc();
  });
  installed = true;
}
