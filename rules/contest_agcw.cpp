// AGCW (contest code '8'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// Builds one category row whose sent exchange has three fields in a fixed order: the running QSO
// number, the given power-class letter as fixed text, and the station's own locator. The closing
// row passes an empty band string and an empty class letter.
CategoryData AgcwRow(int from, std::string bands, std::string powerClass) {
  return CategoryData{.From = from,
                      .Bands = std::move(bands),
                      .Sent = {SendKind(K::QsoNumber), SendText(K::FreeText, std::move(powerClass)),
                               SendKind(K::Locator, S::OwnLocator)}};
}

// Common holds what every category shares, and ByCategory flags only the bands and sent columns,
// which are exactly the two fields AgcwRow varies. The rows pair classes A, B and C with bands "k"
// and "l" in the same order as Categories.
const CatalogueData kAgcw{
    .ProgramTitle = "KIV AGCW Version 2013-3.0",
    .ContestName = "AGCW - VHF/UHF-Contest 2013",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6, 7, 10, 13},
    .Categories = {{"A: bis 5 Watt Output VHF 2m", "Klasse A VHF 2m", 0},
                   {"A: bis 5 Watt Output UHF 70cm", "Klasse A UHF 70cm", 0},
                   {"B: 5-50W Output VHF 2m", "Klasse B VHF 2m", 0},
                   {"B: 5-50W Output UHF 70cm", "Klasse B UHF 70cm", 0},
                   {"C: mehr als 50W Output VHF 2m", "Klasse C VHF 2m", 0},
                   {"C: mehr als 50W Output UHF 70cm", "Klasse C UHF 70cm", 0}},
    .Common = {.Modes = {"CW"},
               .Received = {K::QsoNumber, K::FreeText, K::Locator},
               .Captions = {"", "", "LOC"},
               .Dupe = DupeRule::Band},
    .ByCategory = ColBands | ColSent,
    .Rows = {AgcwRow(0, "k", "A"), AgcwRow(2, "l", "A"), AgcwRow(3, "k", "B"),
             AgcwRow(4, "l", "B"), AgcwRow(5, "k", "C"), AgcwRow(6, "l", "C"),
             AgcwRow(7, "", "")},
};

}  // namespace

// Registers the table under code '8' and scores each QSO with qsopoints::DistancePoints, passing
// the extra values 3 and 0.
constinit const CatalogueEntry kAgcwContest{
    .Code = '8',
    .Data = &kAgcw,
    .Points = {qsopoints::DistancePoints, 3, 0},
};
