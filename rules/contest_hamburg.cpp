// Hamburg (contest code 'J'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// One list serves both PointsDoks and Common.MultiplierDoks, so any edit here changes scoring and
// multipliers together.
const DokListData kHamburgDoks{{"Z07", "Z27", "Z28", "Z50", "Z56", "Z70", "Z72", "Z73", "HMB",
                                "FTG", "DVE", "40E13", "100SFO", "800LAU", "CW", "MF", "QCWA",
                                "YLE", "VO", "DARC"},
                               "E"};

// The four Periods split the contest day by band, one letter each: c from 10:00, k from 12:00, l
// from 14:30 and b from 16:00, leaving 14:00 to 14:30 in none. The two rows differ only in
// SwlEntry, yet both repeat the four multiplier kinds, which is why ByCategory names
// ColMultiplierKinds. The row at From 3 closes the list one past the two categories.
const CatalogueData kHamburg{
    .ProgramTitle = "KIV Hamburg Version 2013-1.0",
    .ContestName = "Hamburg Contest",
    .WindowDateFrom = "26.05.2013",
    .WindowDateTo = "26.05.2013",
    .WindowTimeFrom = "10:00:00",
    .WindowTimeTo = "18:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .SpecialDoksCount = true,
    .PointsDoks = kHamburgDoks,
    .TotalsInExtraRecord = true,
    .Periods = {{"26.05.2013", "", "10:00:00", "12:00:00", "c"},
                {"26.05.2013", "", "12:00:00", "14:00:00", "k"},
                {"26.05.2013", "", "14:30:00", "16:00:00", "l"},
                {"26.05.2013", "", "16:00:00", "18:00:00", "b"}},
    .Categories = {{"alle (au\xDF" "er SWL)", "single op", 0}, {"SWL", "SWL", 0}},
    .Common = {.Received = {K::Dok, K::Locator},
               .Sent = {SendKind(K::Dok, S::OwnDok), SendKind(K::Locator, S::OwnLocator)},
               .Captions = {"DOK", "LOC"},
               .MultiplierNames = {"DOK", "DXCC", "Loc"},
               .MultiplierDoks = kHamburgDoks,
               .Dupe = DupeRule::Band,
               .BandByTime = true},
    .ByCategory = ColModes | ColBands | ColMultiplierKinds | ColSwlEntry,
    .Rows = {{.From = 0,
              .Modes = {"SSB", "CW"},
              .Bands = "bckl",
              .MultiplierKinds = {MkPrefix, MkDlCounts, MkDok, MkLocatorSquare}},
             {.From = 2,
              .Modes = {"SSB", "CW"},
              .Bands = "bckl",
              .MultiplierKinds = {MkPrefix, MkDlCounts, MkDok, MkLocatorSquare},
              .SwlEntry = true},
             {.From = 3}},
};

}  // namespace

// With no Rule, the DOK and locator sent come straight from the OwnDok and OwnLocator sources
// named in Common.Sent.
constinit const CatalogueEntry kHamburgContest{
    .Code = 'J',
    .Data = &kHamburg,
    .Points = {qsopoints::HamburgQsoPoints, 3, 0},
};
