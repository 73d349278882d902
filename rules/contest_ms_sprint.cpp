// MSSprint (contest code 'j'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// The from and to times are both 12:00 on consecutive dates, so the window spans 24 hours. The
// rows at From 0 and 4 allow FSK441, while the TEAM row at 3 allows only CW and SSB. All rows use
// band k with a locator exchange.
const CatalogueData kMsSprint{
    .ProgramTitle = "KIV MSSprint Version 2012-1.0",
    .ContestName = "MSSprint-Contest",
    .WindowDateFrom = "12.08.2012",
    .WindowDateTo = "13.08.2012",
    .WindowTimeFrom = "12:00:00",
    .WindowTimeTo = "12:00:00",
    .Scope = MultiplierScope::WholeContest,
    .Outputs = {1, 2, 4, 5, 6, 10},
    .TotalsInExtraRecord = true,
    .Categories = {{"QRP (maximal 1,5 KW ERP/2.5KW EIRP)", "", 0},
                   {"QRO (gr\xF6\xDF" "er 1,5 KW ERP/12KW EIRP)", "", 0},
                   {"TEAM (ohne Leistungbegrenzung)", "", 0}},
    .Common = {.Bands = "k",
               .Received = {K::Locator},
               .Sent = {SendKind(K::Locator, S::OwnLocator)},
               .Captions = {"LOC"},
               .Dupe = DupeRule::Band},
    .ByCategory = ColModes,
    .Rows = {{.From = 0, .Modes = {"CW", "SSB", "FSK441"}},
             {.From = 3, .Modes = {"CW", "SSB"}},
             {.From = 4, .Modes = {"CW", "SSB", "FSK441"}}},
};

}  // namespace

// The Station dialog, with its file prefix and FreeReports, replaces the number or question
// dialogs other entries use. DistancePoints goes with the locator exchange.
constinit const CatalogueEntry kMsSprintContest{
    .Code = 'j',
    .Data = &kMsSprint,
    .Dialog = {
        .Kind = ExtraFieldKind::Station,
        .StationFilePrefix = "mssprint",
        .FreeReports = true,
    },
    .Points = {qsopoints::DistancePoints, 3, 0},
};
