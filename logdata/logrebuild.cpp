#include "logrebuild.h"

#include "contestqsorecord.h"
#include "datafileopen.h"
#include "datafiles.h"
#include "datatable.h"
#include "logfileswap.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

const char* const kTempBuildFailed = "Fehler beim Aufbau der tempor\xE4ren Datenbank";
const char* const kRebuildFailed = "Fehler beim Neuaufbau der Datenbank";

void Report(const LogRebuild& how, const char* text) {
  if (how.Error) how.Error(text);
}

// Copies the QSOs of the live log into the emptied QZLKTEMP.
bool CopyToTemp(const LogRebuild& how) {
  ContestQsoRecord r;
  std::int32_t read = 0;
  for (FirstRecord(QsoTable, how.CopyKey); ShellStatus == 0; NextRecord(QsoTable, how.CopyKey)) {
    r.ReadFrom(QsoBuffer);
    if (++read % 10 == 0 && how.Position) how.Position(read);
    if (r.IsBandChangeMarker()) continue;
    const std::int32_t id = r.RecordId;
    r.RecordId = 0;
    r.WriteTo(TempLogBuffer);
    AddRecord(TempLogTable);
    if (ShellStatus != 0) return false;
    if (how.KeepIds && !KeepQsoRecordId(TempLogTable, TempLogBuffer, id)) return false;
  }
  return true;
}

}  // namespace

bool KeepQsoRecordId(DataTable* table, std::uint8_t* buffer, std::int32_t id) {
  ContestQsoRecord r;
  r.ReadFrom(buffer);
  r.RecordId = id;
  r.WriteTo(buffer);
  ModifyRecord(table);
  return ShellStatus == 0;
}

bool RebuildLogSafely(const LogRebuild& how) {
  const auto workName = ContestLogWorkName(how.ContestNumber);
  if (!QsoTable || !workName || !how.Fill) return false;
  if (!OpenTempLog()) return false;
  // QZLKTEMP only ever holds a copy: the live log stays complete until the
  // rebuilt one replaces it.
  DeleteTableFiles(TempLogTable);
  if (how.Maximum) how.Maximum(UsedRecords(QsoTable));
  if (!CopyToTemp(how)) {
    Report(how, kTempBuildFailed);
    CloseTempLog();
    return false;
  }
  if (how.Maximum) how.Maximum(UsedRecords(TempLogTable));

  DataTable* work = nullptr;
  std::uint8_t* workBuffer = nullptr;
  if (!OpenDataFile(ContestLogDefinition, *workName, work, workBuffer)) {
    Report(how, kRebuildFailed);
    CloseTempLog();
    return false;
  }
  DeleteTableFiles(work);
  EnsureTableOpen(work);  // an empty log still gets its files
  SetFlushAfterChange(work, false);
  bool rebuilt = how.Fill(work, workBuffer);
  if (rebuilt) {
    FlushTable(work);
    rebuilt = ShellStatus == 0;
  }
  const std::string workFile = work->FileName;
  if (rebuilt) {
    CloseTable(work);
  } else {
    Report(how, kRebuildFailed);
    DeleteTableFiles(work);
  }
  ReleaseTable(work, workBuffer);
  CloseTempLog();
  if (!rebuilt) return false;

  const std::string liveFile = QsoTable->FileName;
  CloseTable(QsoTable);
  const bool replaced = ReplaceLogFiles(liveFile, workFile, how.AfterSwapStep);
  if (!replaced) Report(how, kRebuildFailed);
  return replaced;
}
