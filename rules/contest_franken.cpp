// Franken (contest code 'F'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// One list feeds both PointsDoks and MultiplierDoks, so scoring and multipliers always see the
// same DOKs.
const DokListData kFrankenDoks{{"Z15", "Z42", "Z51", "Z52", "Z61", "DC", "DVB", "YLB", "VO"},
                               "B"};

// Default row: QSO number plus own DOK, with a DOK-only multiplier. swl defaults to false, so
// entrant rows can leave it out.
CategoryData FrankenRow(int from, std::vector<std::string> modes, std::string bands,
                        bool swl = false) {
  return CategoryData{.From = from,
                      .Modes = std::move(modes),
                      .Bands = std::move(bands),
                      .Received = {K::QsoNumber, K::Dok},
                      .Sent = {SendKind(K::QsoNumber), SendKind(K::Dok, S::OwnDok)},
                      .MultiplierKinds = {MkDok},
                      .MultiplierNames = {"DOK"},
                      .SwlEntry = swl};
}

CategoryData FrankenVhfRow(int from, std::string bands) {
  CategoryData row = FrankenRow(from, {"SSB", "CW", "FM", "PR"}, std::move(bands));
  // Slot 2 follows the number and DOK set by FrankenRow, so VHF and UHF rows exchange three fields
  // ending with the own locator, and they add a locator-square multiplier.
  row.Received[2] = K::Locator;
  row.Sent[2] = SendKind(K::Locator, S::OwnLocator);
  row.MultiplierKinds = {MkDok, MkLocatorSquare};
  row.MultiplierNames = {"DOK", "Loc"};
  return row;
}

// The window runs from 16:00 on one day to 10:00 on the next, so the first day's periods give "k"
// then "l", and the second day's period gives "cb" from 07:00. The VHF/UHF SWL row is a plain
// FrankenRow with no locator slot. Captions come only from Common, since ByCategory has no
// captions column.
const CatalogueData kFranken{
    .ProgramTitle = "KIV Franken Version 2013-1.0",
    .ContestName = "Aktivit\xE4tswettbewerb Franken",
    .WindowDateFrom = "11.05.2013",
    .WindowDateTo = "12.05.2013",
    .WindowTimeFrom = "16:00:00",
    .WindowTimeTo = "10:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6},
    .PointsDoks = kFrankenDoks,
    .TotalsInExtraRecord = true,
    .Periods = {{"12.05.2013", "", "07:00:00", "10:00:00", "cb"},
                {"11.05.2013", "", "16:00:00", "18:00:00", "k"},
                {"11.05.2013", "", "18:00:00", "19:00:00", "l"}},
    .Categories = {{"A- KW 80/40m CW", "Klasse A", 1},
                   {"B- KW 80/40m SSB", "Klasse B", 1},
                   {"C- 2m (alle Betriebsarten)", "Klasse C", 2},
                   {"D- 70cm (alle Betriebsarten)", "Klasse D", 3},
                   {"E- SWL, 80/40m, CW/SSB", "Klasse E", 1},
                   {"F- SWL, 2m/70cm (alle Betriebsarten)", "Klasse F", 0}},
    .Common = {.Captions = {"Nr", "DOK"},
               .MultiplierDoks = kFrankenDoks,
               .Dupe = DupeRule::Band},
    .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColMultiplierKinds |
                  ColMultiplierNames | ColSwlEntry,
    .Rows = {FrankenRow(0, {"CW"}, "bc"),
             FrankenRow(2, {"SSB"}, "bc"),
             FrankenVhfRow(3, "k"),
             FrankenVhfRow(4, "l"),
             FrankenRow(5, {"SSB", "CW"}, "bc", true),
             FrankenRow(6, {"SSB", "CW", "FM", "PR"}, "kl", true),
             FrankenRow(7, {}, "")},
};

}  // namespace

// Code 'F' scores with qsopoints::FrankenQsoPoints and passes 3 and 0.
constinit const CatalogueEntry kFrankenContest{
    .Code = 'F',
    .Data = &kFranken,
    .Points = {qsopoints::FrankenQsoPoints, 3, 0},
};
