#include "wagoutputfacts.h"

#include "datafileopen.h"
#include "datatable.h"
#include "globalsettings.h"
#include "language.h"
#include "opdate.h"
#include "shellerror.h"
#include "storedrecords.h"
#include "wagscoring.h"

WagOutputFacts LoadWagOutputFacts() {
  WagOutputFacts f;
  if (ContestBuffer) f.Contest.ReadFrom(ContestBuffer);
  if (const std::optional<SetupRecord> setup = ReadSetupRecord()) {
    f.Street = setup->Street;
    f.PostcodeTown = setup->PostcodeTown;
    f.Country = setup->Country;
  }
  f.OwnName = OwnName;
  f.OwnCall = OwnCall;
  f.SwlNumber = SwlNumber;
  f.German = LanguageFlag != 0;
  f.Today = TodayString("dd.mm.yyyy");
  f.Now = NowString("hh:mm");
  f.ByRecordId = QsosInKeyOrder(4);
  f.ByBandCall = QsosInKeyOrder(9);
  f.ByPrefix = QsosInKeyOrder(5);
  f.ByBandNumber = QsosInKeyOrder(8);
  f.ByDistrict = QsosInKeyOrder(16);
  if (QsoTable) {
    LastRecord(QsoTable, 13);
    if (ShellStatus == 0) {
      ContestQsoRecord last;
      last.ReadFrom(QsoBuffer);
      f.LastQsoNumber = last.QsoNumber;
    }
    // The points as the QSOs listed carry them.
    f.Contest.BandPoints.fill(0);
    for (const ContestQsoRecord& q : f.ByRecordId) {
      if (q.IsBandChangeMarker()) continue;
      ++f.ListedQsos;
      if (const int band = WagBandIndex(q.Band); band != 0) f.Contest.BandPoints[band - 1] += q.Points;
    }
    CountWagBandTotals(QsoTable, f.Contest.WagCategory, f.Contest);
  }
  return f;
}

std::string WagStationName(const WagOutputFacts& facts) {
  return facts.Contest.WagCategory == 'E' ? facts.SwlNumber : facts.OwnCall;
}

std::int64_t WagPointsSum(const ContestRecord& contest) {
  std::int64_t sum = 0;
  for (std::int32_t p : contest.BandPoints) sum += p;
  return sum;
}

std::int64_t WagMultipliersSum(const ContestRecord& contest) {
  std::int64_t sum = 0;
  for (std::uint16_t m : contest.BandMultipliers) sum += m;
  return sum;
}

OutputTarget WagTarget(OutputSink& sink, int kind, std::int32_t margin, std::int32_t lineHeight) {
  OutputTarget t = MakeOutputTarget(sink, kind, margin, lineHeight, FileLineForm::Bare);
  t.X = margin;
  t.Y = t.TopPosition();
  return t;
}

bool WagPageBreak(OutputTarget& target, int lines) {
  if (target.Fits(lines)) return false;
  WagNextPage(target);
  return true;
}

void WagNextPage(OutputTarget& target) {
  target.Sink->NewPage();
  ++target.Page;
  target.Y = target.TopPosition();
  target.X = target.Margin;
}
