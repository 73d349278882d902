// WNQAC (contest code '2'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"
#include "westfalennorddoks.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// Uses the shared Westfalen Nord list unchanged, while WNC appends four DOKs. The exchange is DOK,
// then locator square, and Sent, Captions and MultiplierNames follow that same order. With one
// category and no Rows, all of it comes from Common on the single band "k".
const CatalogueData kWnqac{
    .ProgramTitle = "KIV WNQAC Version 2006-1.0",
    .ContestName = "WNQAC",
    .WindowTimeFrom = "19:00:00",
    .WindowTimeTo = "21:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .TotalsInExtraRecord = true,
    .Categories = {{"alle", "", 0}},
    .Common = {.Modes = {"SSB", "CW", "FM"},
               .Bands = "k",
               .Received = {K::Dok, K::LocatorSquare},
               .Sent = {SendKind(K::Dok, S::OwnDok),
                        SendKind(K::LocatorSquare, S::OwnLocatorSquare)},
               .Captions = {"DOK", "LOC"},
               .MultiplierKinds = {MkDok, MkLocatorSquare},
               .MultiplierNames = {"DOK", "Loc"},
               .MultiplierDoks = {kWestfalenNordDoks, ""},
               .Dupe = DupeRule::Band},
};

}  // namespace

// Ties code '2' to this table and to WnqacQsoPoints.
constinit const CatalogueEntry kWnqacContest{
    .Code = '2',
    .Data = &kWnqac,
    .Points = {qsopoints::WnqacQsoPoints, 3, 1},
};
