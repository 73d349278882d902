#include "renumberlog.h"

#include <array>

#include "contestqsorecord.h"
#include "datafileopen.h"
#include "datafiles.h"
#include "datatable.h"
#include "logfileswap.h"
#include "modecode.h"
#include "programdirectory.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

constexpr int kDateTimeKey = 1;
constexpr int kRecordIdKey = 4;
constexpr int kTempIdKey = 1;
constexpr std::uint8_t kSentQsoNumber = 7;
constexpr std::uint8_t kSentModeSerial = 11;
constexpr std::uint8_t kSentBandSerial = 13;
const char* const kTempBuildFailed = "Fehler beim Aufbau der tempor\xE4ren Datenbank";
const char* const kRebuildFailed = "Fehler beim Neuaufbau der Datenbank";

void Report(const LogRenumbering& how, const char* text) {
  if (how.Error) how.Error(text);
}

// Rewrites the record id of the record just added and writes it again.
bool KeepRecordId(DataTable* table, std::uint8_t* buffer, ContestQsoRecord& r, std::int32_t id) {
  r.ReadFrom(buffer);
  r.RecordId = id;
  r.WriteTo(buffer);
  ModifyRecord(table);
  return ShellStatus == 0;
}

// Copies the QSOs of the live log into the emptied QZLKTEMP.
bool CopyToTemp(const LogRenumbering& how, bool keepIds) {
  ContestQsoRecord r;
  std::int32_t read = 0;
  const int key = keepIds ? kRecordIdKey : kDateTimeKey;
  for (FirstRecord(QsoTable, key); ShellStatus == 0; NextRecord(QsoTable, key)) {
    r.ReadFrom(QsoBuffer);
    if (++read % 10 == 0 && how.Position) how.Position(read);
    if (r.BandChangeMark != 0) continue;
    const std::int32_t id = r.RecordId;
    r.RecordId = 0;
    r.WriteTo(TempLogBuffer);
    AddRecord(TempLogTable);
    if (ShellStatus != 0) return false;
    if (keepIds && !KeepRecordId(TempLogTable, TempLogBuffer, r, id)) return false;
  }
  return true;
}

// Fills the work log from QZLKTEMP in the order of its record ids.
bool Rebuild(const LogRenumbering& how, const RenumberKeeps& keeps, DataTable* work,
             std::uint8_t* workBuffer) {
  std::array<std::int32_t, 256> bandSerial{}, bandNumber{}, modeSerial{};
  ContestQsoRecord r;
  std::int32_t done = 0;
  for (FirstRecord(TempLogTable, kTempIdKey); ShellStatus == 0; NextRecord(TempLogTable, kTempIdKey)) {
    r.ReadFrom(TempLogBuffer);
    const std::int32_t id = r.RecordId;
    if (how.DetermineMultiplier) how.DetermineMultiplier(r, work);
    const auto band = static_cast<std::uint8_t>(r.Band);
    const auto group = static_cast<std::uint8_t>(ModeNameToCode(r.Mode));
    r.RecordId = 0;
    r.QsoNumber = id;
    r.BandQsoNumber = ++bandNumber[band];
    ++bandSerial[band];
    ++modeSerial[group];
    if (!keeps.BandSerials) r.BandSerial = bandSerial[band];
    if (!keeps.ModeSerials) r.ModeSerial = static_cast<std::uint16_t>(modeSerial[group]);
    r.WriteTo(workBuffer);
    AddRecord(work);
    if (ShellStatus != 0) return false;
    if (keeps.QsoNumbers && !KeepRecordId(work, workBuffer, r, id)) return false;
    if (++done % 10 == 0 && how.Position) how.Position(done);
  }
  return true;
}

}  // namespace

RenumberKeeps KeptNumbers(const std::array<std::uint8_t, 3>& sentKinds) {
  RenumberKeeps keeps;
  for (const std::uint8_t kind : sentKinds) {
    keeps.QsoNumbers = keeps.QsoNumbers || kind == kSentQsoNumber;
    keeps.ModeSerials = keeps.ModeSerials || kind == kSentModeSerial;
    keeps.BandSerials = keeps.BandSerials || kind == kSentBandSerial;
  }
  return keeps;
}

bool RenumberLog(const LogRenumbering& how) {
  const auto workName = ContestLogWorkName(how.ContestNumber);
  if (!QsoTable || !workName) return false;
  const RenumberKeeps keeps = KeptNumbers(how.SentKinds);
  if (keeps.QsoNumbers && UsedRecords(QsoTable) == 0) {
    DeleteTableFiles(QsoTable);
    return true;
  }
  if (!OpenTempLog()) return false;
  // QZLKTEMP only ever holds a copy: the live log stays complete until the
  // rebuilt one replaces it.
  DeleteTableFiles(TempLogTable);
  if (how.Maximum) how.Maximum(UsedRecords(QsoTable));
  if (!CopyToTemp(how, keeps.QsoNumbers)) {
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
  bool rebuilt = Rebuild(how, keeps, work, workBuffer);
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
