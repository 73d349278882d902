// What the WAG summary sheet, check lists, logbook and export files read,
// gathered once before a writer runs: the stored contest record, the
// station's address, the settings, the clock and the QSOs of the open QSO
// file in the index orders the writers walk. The writers (wagsummarysheet.h,
// wagchecklists.h, waglogexport.h) take these facts and an OutputTarget; the
// WAG files are written bare: no margin, case kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contestqsorecord.h"
#include "contestrecord.h"
#include "outputtarget.h"

struct WagOutputFacts {
  ContestRecord Contest;
  // Record 1 of the setup file.
  std::string Street, PostcodeTown, Country;
  // Settings.
  std::string OwnName, OwnCall, SwlNumber;
  bool German = true;  // LanguageFlag set
  std::string Today;   // "dd.mm.yyyy"
  std::string Now;     // "hh:mm", the local clock
  // The QSO number of the last record in QSO-number order (key 13), 0 for
  // an empty log.
  std::int32_t LastQsoNumber = 0;
  // The QSOs the files list: every record but the band-change markers.
  std::int32_t ListedQsos = 0;
  std::vector<ContestQsoRecord> ByRecordId;    // key 4, the order of entry
  std::vector<ContestQsoRecord> ByBandCall;    // key 9: band, base call, mode
  std::vector<ContestQsoRecord> ByPrefix;      // key 5
  std::vector<ContestQsoRecord> ByBandNumber;  // key 8: band, per-band number
  std::vector<ContestQsoRecord> ByDistrict;    // key 16: district letter, special letter
  bool AdifRstOnly = false;  // ADIF: the report apart from the rest of the exchange
};

// Gathers the facts from the contest record buffer, the open QSO file (none
// when it is not open), the setup file, the settings and the clock. The
// contest's per-band totals are counted again from the open QSO file: the
// stored ones are written when the log window closes, so after a crash they
// lag behind the log.
WagOutputFacts LoadWagOutputFacts();

// The contest's per-band totals counted again from its stored log as the
// outputs count them, for the configuration dialog's result group; only the
// copy returned changes. A contest without a log file (or whose log cannot
// be opened) keeps its stored totals.
ContestRecord RecountedWagTotals(const ContestRecord& contest);

// The station named in the list titles: the listener number in category
// 'E', else the own call.
std::string WagStationName(const WagOutputFacts& facts);
// Sums of the stored per-band points and multipliers.
std::int64_t WagPointsSum(const ContestRecord& contest);
std::int64_t WagMultipliersSum(const ContestRecord& contest);

// A target over the sink: bare file lines, the top of the first page.
OutputTarget WagTarget(OutputSink& sink, int kind, std::int32_t margin, std::int32_t lineHeight);
// Starts a new printer page when `lines` more lines do not fit; true when
// it did (the caller then writes its page header).
bool WagPageBreak(OutputTarget& target, int lines = 1);
// A new page between two lists of one print job; the page numbers run on.
void WagNextPage(OutputTarget& target);
