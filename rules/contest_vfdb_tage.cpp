// VFDB-Tage (contest code 'o'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// The lambda lets the four rows share one modes list and two band strings: eight HF letters from
// "b" to "i" and seven VHF letters from "k" to "q". No periods are given, so every category keeps
// period number 0. Rows start at 0, 2, 3 and 4 for the KW, UKW, KW SWL and UKW SWL parts. Row 0
// also covers category 0, and row 5 leaves anything beyond empty. BandAndDay makes a repeat of the
// same base call a duplicate only on the same band and day.
const CatalogueData kVfdbTage = [] {
  const std::vector<std::string> modes{"SSB", "CW", "FM"};
  const std::string hf = "bcdefghi";
  const std::string ukw = "klmnopq";
  return CatalogueData{
      .ProgramTitle = "KIV VFDB-Tage Version 2013-2.0",
      .ContestName = "VFDB-Aktivit\xE4tstage",
      .WindowDateFrom = "06.05.2013",
      .WindowDateTo = "10.05.2013",
      .WindowTimeFrom = "16:00:00",
      .WindowTimeTo = "18:00:00",
      .Scope = MultiplierScope::WholeContest,
      .Outputs = {1, 2, 4, 5, 6},
      .PointsDoks = {{}, "Z"},
      .TotalsInExtraRecord = true,
      .Categories = {{"Teil 1: 06.05.-10.05.2013 KW", "KW", 0},
                     {"Teil 2: 04.11.-08.11.2013 UKW", "UKW", 0},
                     {"Teil 1: 06.05.-10.05.2013 KW SWL", "KW SWL", 0},
                     {"Teil 2: 04.11.-08.11.2013 UKW SWL", "UKW SWL", 0}},
      .Common = {.Received = {K::Dok},
                 .Sent = {SendKind(K::Dok, S::OwnDok)},
                 .Captions = {"DOK"},
                 .MultiplierKinds = {MkDok},
                 .MultiplierNames = {"DOK"},
                 // Entry 7 is a gap.
                 .MultiplierDoks = {{"VFDB", "DVZ", "CPU", "VFDB60", "VHV12", "15Z91", "", "VO",
                                     "BUGA2011", "MORSE", "15ZBAY", "MKF12", "20KRAKAU",
                                     "WFWC2011", "60Z07", "YLZ", "800WSO", "10TRG", "600WW"},
                                    "Z"},
                 .Dupe = DupeRule::BandAndDay},
      .ByCategory = ColModes | ColBands | ColSwlEntry,
      .Rows = {{.From = 0, .Modes = modes, .Bands = hf},
               {.From = 2, .Modes = modes, .Bands = ukw},
               {.From = 3, .Modes = modes, .Bands = hf, .SwlEntry = true},
               {.From = 4, .Modes = modes, .Bands = ukw, .SwlEntry = true},
               {.From = 5}},
  };
}();

}  // namespace

// Spells out the points function, with both numbers zero and the flag false.
constinit const CatalogueEntry kVfdbTageContest{
    .Code = 'o',
    .Data = &kVfdbTage,
    .Points = {qsopoints::VfdbTageQsoPoints, 0, 0, false},
};
