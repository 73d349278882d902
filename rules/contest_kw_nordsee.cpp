// KW Nordsee (contest code 'I'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// The DOK lists for points and for multipliers hold no entries and carry only the second value I.
// Two Periods split the morning, band b until 10:00 and c until 11:30, matching the two rows at
// From 0 and 2. Both categories have 0 as their third value, and no MultiplierNames are set.
const CatalogueData kKwNordsee{
    .ProgramTitle = "KIV KW Nordsee Version 2008-1.0",
    .ContestName = "Kurzwellenaktivit\xE4tstag des Distriktes Nordsee",
    .WindowDateFrom = "03.10.2008",
    .WindowDateTo = "03.10.2008",
    .WindowTimeFrom = "08:00:00",
    .WindowTimeTo = "11:30:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .PointsDoks = {{}, "I"},
    .TotalsInExtraRecord = true,
    .Periods = {{"03.10.2008", "", "08:00:00", "10:00:00", "b"},
                {"03.10.2008", "", "10:00:00", "11:30:00", "c"}},
    .Categories = {{"A: 80 m", "Klasse A", 0}, {"B: 40 m", "Klasse B", 0}},
    .Common = {.Received = {K::Dok},
               .Sent = {SendKind(K::Dok, S::OwnDok)},
               .Captions = {"DOK"},
               .MultiplierKinds = {MkDok},
               .MultiplierDoks = {{}, "I"},
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands,
    .Rows = {BandRow(0, {"SSB", "CW", "DIGITAL"}, "b"),
             BandRow(2, {"SSB", "CW", "DIGITAL"}, "c"),
             BandRow(3, {}, "")},
};

}  // namespace

// KwNordseeQsoPoints scores the QSOs, and there is no Rule.
constinit const CatalogueEntry kKwNordseeContest{
    .Code = 'I',
    .Data = &kKwNordsee,
    .Points = {qsopoints::KwNordseeQsoPoints, 3, 0},
};
