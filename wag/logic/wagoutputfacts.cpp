/*
 * Gathers what the WAG writers read and gives them their paging helpers. LoadWagOutputFacts copies
 * the contest record from its buffer, the setup address, the settings and the clock, and reads the
 * open QSO file once per index order into vectors. It then recounts the per-band totals through
 * RecountOpenLog. RecountedWagTotals runs the same recount on a copy for a contest whose log file
 * exists, closing the log afterwards only if it was not open before. WagTarget, WagPageBreak and
 * WagNextPage keep the writing position at the top of a page and carry the page count from list to
 * list.
 */
#include "wagoutputfacts.h"

#include <filesystem>
#include <optional>

#include "datafiles.h"
#include "programdirectory.h"

#include "datafileopen.h"
#include "datatable.h"
#include "globalsettings.h"
#include "language.h"
#include "opdate.h"
#include "shellerror.h"
#include "storedrecords.h"
#include "wagscoring.h"

namespace {

// The per-band totals of the open QSO file (its QSOs in record order) into
// the contest record: the points as the QSOs carry them, the QSOs and
// multipliers counted. Returns the number of QSOs, band changes left out.
int RecountOpenLog(const std::vector<ContestQsoRecord>& byRecordId, ContestRecord& contest) {
  int qsos = 0;
  // The points are zeroed and summed from the QSOs; WagBandIndex 0 marks a band outside the table,
  // and those points are dropped, while index 2 adds to BandPoints[1].
  contest.BandPoints.fill(0);
  for (const ContestQsoRecord& q : byRecordId) {
    if (q.IsBandChangeMarker()) continue;
    ++qsos;
    if (const int band = WagBandIndex(q.Band); band != 0) contest.BandPoints[band - 1] += q.Points;
  }
  // The QSO and multiplier counts come from a walk of the table, not from the vector.
  CountWagBandTotals(QsoTable, contest.WagCategory, contest);
  return qsos;
}

}  // namespace

WagOutputFacts LoadWagOutputFacts() {
  WagOutputFacts f;
  // Without a contest buffer the record keeps its defaults.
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
    // An empty log leaves a nonzero status, and LastQsoNumber stays 0.
    LastRecord(QsoTable, 13);
    if (ShellStatus == 0) {
      ContestQsoRecord last;
      last.ReadFrom(QsoBuffer);
      f.LastQsoNumber = last.QsoNumber;
    }
    // The recount changes only the copy in the facts, not the stored record.
    f.ListedQsos = RecountOpenLog(f.ByRecordId, f.Contest);
  }
  return f;
}

ContestRecord RecountedWagTotals(const ContestRecord& contest) {
  ContestRecord recounted = contest;
  // A log never started has no file, and opening it would create one.
  const std::optional<std::string> log = ContestLogName(contest.RecordId);
  std::error_code ec;
  // The error_code overload does not throw, and a log counts as present when either its .DAT or
  // its .OLD file exists.
  if (!log || !(std::filesystem::exists(ProgramDirectory + *log + ".DAT", ec) ||
                std::filesystem::exists(ProgramDirectory + *log + ".OLD", ec)))
    return recounted;
  // Remembers whether the window already had the log open, so that log stays open after the
  // recount.
  const bool wasOpen = QsoTable != nullptr;
  if (!OpenContestLog(contest.RecordId)) return recounted;
  RecountOpenLog(QsosInKeyOrder(4), recounted);
  if (!wasOpen) CloseContestLog();
  return recounted;
}

std::string WagStationName(const WagOutputFacts& facts) {
  return facts.Contest.WagCategory == 'E' ? facts.SwlNumber : facts.OwnCall;
}

std::int64_t WagPointsSum(const ContestRecord& contest) {
  std::int64_t sum = 0;
  // The sum is 64 bits wide, so adding the bands' 32-bit points cannot overflow.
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
  // When the lines fit, nothing happens and false is returned; otherwise the caller gets true and
  // writes its page header.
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
