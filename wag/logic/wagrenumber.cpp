#include "wagrenumber.h"

#include <array>

#include "contestqsorecord.h"
#include "datafileopen.h"
#include "datafiles.h"
#include "datatable.h"
#include "logfileswap.h"
#include "programdirectory.h"
#include "shellerror.h"
#include "tablepool.h"
#include "wagentry.h"
#include "wagscoring.h"

namespace {

constexpr int kDateTimeKey = 1;
constexpr int kTempIdKey = 1;
const char* const kTempBuildFailed = "Fehler beim Aufbau der tempor\xE4ren Datenbank";
const char* const kRebuildFailed = "Fehler beim Neuaufbau der Datenbank";

// Band index of the renumbering: every letter that is no WAG band counts
// under 80 m.
int RenumberBandIndex(char band) {
  const int i = WagBandIndex(band);
  return i == 0 ? 1 : i;
}

void Report(const WagRenumbering& how, const char* text) {
  if (how.Error) how.Error(text);
}

// Copies the QSOs of the live log in date and time order into QZLKTEMP.
bool CopyToTemp(const WagRenumbering& how) {
  ContestQsoRecord r;
  std::int32_t read = 0;
  for (FirstRecord(QsoTable, kDateTimeKey); ShellStatus == 0; NextRecord(QsoTable, kDateTimeKey)) {
    r.ReadFrom(QsoBuffer);
    if (++read % 10 == 0 && how.Position) how.Position(read);
    if (r.BandChangeMark != 0) continue;
    r.RecordId = 0;
    r.WriteTo(TempLogBuffer);
    AddRecord(TempLogTable);
    if (ShellStatus != 0) return false;
  }
  return true;
}

// Fills the work log from QZLKTEMP.
bool Rebuild(const WagRenumbering& how, DataTable* work, std::uint8_t* workBuffer) {
  std::array<std::int32_t, 5> serial{}, number{};
  ContestQsoRecord r;
  char previousBand = 0;
  std::int32_t done = 0;
  for (FirstRecord(TempLogTable, kTempIdKey); ShellStatus == 0; NextRecord(TempLogTable, kTempIdKey)) {
    r.ReadFrom(TempLogBuffer);
    const std::int32_t id = r.RecordId;
    if (previousBand != 0 && r.Band != previousBand && WagWritesMarkers(how.ParticipationType)) {
      if (!AddWagBandMarker(work, previousBand, r.Band, ++number[RenumberBandIndex(previousBand) - 1]))
        return false;
    }
    previousBand = r.Band;
    r.MultiText1 = WagMultiText(work, r, how.Category);
    r.RecordId = 0;
    r.QsoNumber = id;
    const int b = RenumberBandIndex(r.Band) - 1;
    r.BandQsoNumber = ++number[b];
    r.BandSerial = ++serial[b];
    r.WriteTo(workBuffer);
    AddRecord(work);
    if (ShellStatus != 0) return false;
    if (++done % 10 == 0 && how.Position) how.Position(done);
  }
  return true;
}

}  // namespace

bool RenumberWagLog(const WagRenumbering& how) {
  if (!QsoTable) return false;
  // An empty log has nothing to renumber; its files stay as they are.
  if (UsedRecords(QsoTable) == 0) return true;
  if (!OpenTempLog()) return false;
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
  if (!OpenDataFile(ContestLogDefinition, kWagWorkLogName, work, workBuffer)) {
    Report(how, kRebuildFailed);
    CloseTempLog();
    return false;
  }
  DeleteTableFiles(work);
  SetFlushAfterChange(work, false);
  const bool rebuilt = Rebuild(how, work, workBuffer);
  const std::string workName = work->FileName;
  if (!rebuilt) {
    Report(how, kRebuildFailed);
    DeleteTableFiles(work);
  } else {
    CloseTable(work);
  }
  ReleaseTable(work, workBuffer);
  CloseTempLog();
  if (!rebuilt) return false;

  const std::string liveName = QsoTable->FileName;
  CloseTable(QsoTable);
  const bool replaced = ReplaceLogFiles(liveName, workName, how.AfterSwapStep);
  if (!replaced) Report(how, kRebuildFailed);
  return replaced;
}

void RecoverWagLog(std::int32_t contestNumber) {
  const auto name = ContestLogName(contestNumber);
  if (!name) return;
  RecoverLogFiles(ProgramDirectory + *name, ProgramDirectory + kWagWorkLogName);
}
