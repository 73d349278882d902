// Nordsee (contest code 'l'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// The same list feeds PointsDoks and MultiplierDoks of kNordsee, so a change here moves both.
const DokListData kNordseeDoks{
    {"Z02", "Z31", "Z36", "Z43", "Z53", "Z65", "ND", "DVI", "VO"}, "I"};

// The four periods run back to back from 08:00 to 14:00, stepping through bands "b", "i", "k" and
// "l". The window stays open until 16:00. The third member of each category, 1 to 4, matches the
// position of its band's period. The row from 0 serves category 1 on "b". Category 2 uses the "i"
// row, the only one allowing FM and DIGITAL. Dupes are counted per band and mode.
const CatalogueData kNordsee{
    .ProgramTitle = "KIV Nordsee Version 2013-1.0",
    .ContestName = "Aktivit\xE4tstag des Distriktes Nordsee",
    .WindowDateFrom = "03.10.2013",
    .WindowDateTo = "03.10.2013",
    .WindowTimeFrom = "08:00:00",
    .WindowTimeTo = "16:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6},
    .PointsDoks = kNordseeDoks,
    .TotalsInExtraRecord = true,
    .Periods = {{"03.10.2013", "", "08:00:00", "10:00:00", "b"},
                {"03.10.2013", "", "10:00:00", "11:00:00", "i"},
                {"03.10.2013", "", "11:00:00", "13:00:00", "k"},
                {"03.10.2013", "", "13:00:00", "14:00:00", "l"}},
    .Categories = {{"Sektion A: 80 m CW+SSB", "Sektion A", 1},
                   {"Sektion B: 10 m ALL", "Sektion B", 2},
                   {"Sektion C: 2 m CW+SSB", "Sektion C", 3},
                   {"Sektion D: 70 cm CW+SSB", "Sektion D", 4}},
    .Common = {.Received = {K::Dok},
               .Sent = {SendKind(K::Dok, S::OwnDok)},
               .Captions = {"DOK"},
               .MultiplierKinds = {MkDok},
               .MultiplierNames = {"DOK"},
               .MultiplierDoks = kNordseeDoks,
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands,
    .Rows = {BandRow(0, {"CW", "SSB"}, "b"),
             BandRow(2, {"SSB", "CW", "FM", "DIGITAL"}, "i"),
             BandRow(3, {"CW", "SSB"}, "k"),
             BandRow(4, {"CW", "SSB"}, "l"),
             BandRow(5, {}, "")},
};

}  // namespace

// Code 'l' has no rule or dialog, and points come from KwNordseeQsoPoints.
constinit const CatalogueEntry kNordseeContest{
    .Code = 'l',
    .Data = &kNordsee,
    .Points = {qsopoints::KwNordseeQsoPoints, 3, 0},
};
