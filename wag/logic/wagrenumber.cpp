#include "wagrenumber.h"

#include <array>

#include "contestqsorecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "logrebuild.h"
#include "wagentry.h"
#include "wagscoring.h"

namespace {

constexpr int kDateTimeKey = 1;

// Band index of the renumbering: every letter that is no WAG band counts
// under 80 m.
int RenumberBandIndex(char band) {
  const int i = WagBandIndex(band);
  return i == 0 ? 1 : i;
}

// Rebuilds the log from its QSOs in date and time order.
bool Rebuild(const WagRenumbering& how, RebuildSource& from, RebuiltLog& to) {
  std::array<std::int32_t, 5> serial{}, number{};
  ContestQsoRecord r;
  char previousBand = 0;
  std::int32_t done = 0;
  while (from.Next(r)) {
    const std::int32_t id = r.RecordId;
    if (previousBand != 0 && r.Band != previousBand && WagWritesMarkers(how.ParticipationType)) {
      if (!to.Add(WagBandMarker(previousBand, r.Band, ++number[RenumberBandIndex(previousBand) - 1]))) return false;
    }
    previousBand = r.Band;
    r.MultiText1 = WagMultiText(to, r, how.Category);
    r.RecordId = 0;
    r.QsoNumber = id;
    const int b = RenumberBandIndex(r.Band) - 1;
    r.BandQsoNumber = ++number[b];
    r.BandSerial = ++serial[b];
    if (!to.Add(r)) return false;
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
  rebuild.AlwaysRewrite = how.AlwaysRewrite;
  rebuild.Fill = [&how](RebuildSource& from, RebuiltLog& to) { return Rebuild(how, from, to); };
  return RebuildLogSafely(rebuild);
}
