#include "wagrenumber.h"

#include <array>

#include "contestqsorecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "logrebuild.h"
#include "shellerror.h"
#include "tablepool.h"
#include "wagentry.h"
#include "wagscoring.h"

namespace {

constexpr int kDateTimeKey = 1;
constexpr int kTempIdKey = 1;

// Band index of the renumbering: every letter that is no WAG band counts
// under 80 m.
int RenumberBandIndex(char band) {
  const int i = WagBandIndex(band);
  return i == 0 ? 1 : i;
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
  LogRebuild rebuild;
  rebuild.ContestNumber = how.ContestNumber;
  rebuild.CopyKey = kDateTimeKey;
  rebuild.Maximum = how.Maximum;
  rebuild.Position = how.Position;
  rebuild.Error = how.Error;
  rebuild.AfterSwapStep = how.AfterSwapStep;
  rebuild.Fill = [&how](DataTable* work, std::uint8_t* workBuffer) { return Rebuild(how, work, workBuffer); };
  return RebuildLogSafely(rebuild);
}
