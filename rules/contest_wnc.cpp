// WNC (contest code '3'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"
#include "westfalennorddoks.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// Copies the shared Westfalen Nord list before appending four DOKs, so WNQAC, which uses that list
// as it is, sees no change. Category 1 (SSB/CW) takes row 0 and category 2 takes the SwlEntry row.
// Row 3 covers anything beyond. No window is set.
const CatalogueData kWnc = [] {
  std::vector<std::string> doks = kWestfalenNordDoks;
  doks.insert(doks.end(), {"Z14", "Z41", "Z60", "Z80"});
  return CatalogueData{
      .ProgramTitle = "KIV WNC Version 2006-1.0",
      .ContestName = "WNC",
      .Scope = MultiplierScope::PerBand,
      .Outputs = {1, 2, 3, 4, 5, 6},
      .TotalsInExtraRecord = true,
      .Categories = {{"SSB/CW", "", 0}, {"SWL", "", 0}},
      .Common = {.Modes = {"SSB", "CW"},
                 .Bands = "bci",
                 .Received = {K::Dok},
                 .Sent = {SendKind(K::Dok, S::OwnDok)},
                 .Captions = {"DOK"},
                 .MultiplierKinds = {MkDok},
                 .MultiplierNames = {"DOK"},
                 .MultiplierDoks = {doks, "N"},
                 .Dupe = DupeRule::Band},
      .ByCategory = ColSwlEntry,
      .Rows = {{.From = 0}, {.From = 2, .SwlEntry = true}, {.From = 3}},
  };
}();

}  // namespace

// Ties code '3' to this table and to WncQsoPoints.
constinit const CatalogueEntry kWncContest{
    .Code = '3',
    .Data = &kWnc,
    .Points = {qsopoints::WncQsoPoints, 3, 1},
};
