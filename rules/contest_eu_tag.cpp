// EU-Tag (contest code 'E'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// Rows vary only the bands: From 0 gets "kl", From 2 gets "abcegi", and the bare From 3 row closes
// the list. Everything else comes from Common, including the locator exchange, the ModeClass dupe
// rule and multipliers counted over the whole contest.
const CatalogueData kEuTag{
    .ProgramTitle = "KIV EU-Tag Version 2013-1.0",
    .ContestName = "Europatag der Schulstationen",
    .WindowDateFrom = "05.05.2013",
    .WindowDateTo = "05.05.2013",
    .WindowTimeFrom = "10:00:00",
    .WindowTimeTo = "16:00:00",
    .Scope = MultiplierScope::WholeContest,
    .Outputs = {1, 2, 4, 5, 6},
    .Categories = {{"A UHF/VHF", "UHF-VHF", 0}, {"B HF", "HF", 0}},
    .Common = {.Modes = {"SSB", "CW", "FM", "PR"},
               .Received = {K::Locator},
               .Sent = {SendKind(K::Locator, S::OwnLocator)},
               .Captions = {"LOC"},
               .MultiplierKinds = {MkPrefix, MkDlCounts, MkEuOnly},
               .MultiplierNames = {"DXCC"},
               .Dupe = DupeRule::ModeClass},
    .ByCategory = ColBands,
    .Rows = {{.From = 0, .Bands = "kl"}, {.From = 2, .Bands = "abcegi"}, {.From = 3}},
};

}  // namespace

// Code 'E' scores with qsopoints::EuTagQsoPoints and passes 3 and 0.
constinit const CatalogueEntry kEuTagContest{
    .Code = 'E',
    .Data = &kEuTag,
    .Points = {qsopoints::EuTagQsoPoints, 3, 0},
};
