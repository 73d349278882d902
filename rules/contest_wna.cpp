// WNA (contest code 'c'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"
#include "westfalennorddoks.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// There is a single category and no ByCategory, so everything comes from Common. No window dates
// or periods are set, only the evening times. Anywhere makes a repeat of the same base call a
// duplicate on either band.
const CatalogueData kWna{
    .ProgramTitle = "KIV WNA Version 2010-1.0",
    .ContestName = "Westfalen Nord Aktivit\xE4tstag",
    .WindowTimeFrom = "19:00",
    .WindowTimeTo = "21:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .TotalsInExtraRecord = true,
    .Categories = {{"alle", "", 0}},
    .Common = {.Modes = {"SSB", "CW", "FM"},
               .Bands = "kl",
               .Received = {K::Dok},
               .Sent = {SendKind(K::Dok, S::OwnDok)},
               .Captions = {"DOK"},
               .MultiplierKinds = {MkDok},
               .MultiplierNames = {"DOK"},
               .MultiplierDoks = {{"WN", "Z14", "Z41", "Z60", "Z80"}, "N"},
               .Dupe = DupeRule::Anywhere},
};

}  // namespace

// Ties code 'c' to this table and to WnaQsoPoints.
constinit const CatalogueEntry kWnaContest{
    .Code = 'c',
    .Data = &kWna,
    .Points = {qsopoints::WnaQsoPoints, 3, 1},
};
