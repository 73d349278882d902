// DTC (contest code 'D'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// One entrant row exchanges QSO number and DOK under captions "Nr" and "DOK", with DOK and prefix
// multipliers. The SWL copy and the bare From 5 row complete the list.
const CatalogueData kDtc = [] {
  CategoryData entrant{.From = 0,
                       .Modes = {"CW"},
                       .Bands = "bc",
                       .Received = {K::QsoNumber, K::Dok},
                       .Sent = {SendKind(K::QsoNumber), SendKind(K::Dok, S::OwnDok)},
                       .Captions = {"Nr", "DOK"},
                       .MultiplierKinds = {MkPrefix, MkDlCounts, MkDok},
                       .MultiplierNames = {"DOK", "DXCC"}};
  CategoryData swl = entrant;
  swl.From = 4;
  // The SWL row keeps both kinds, but drops the OwnDok source that the entrant row uses for the
  // DOK.
  swl.Sent = {SendKind(K::QsoNumber), SendKind(K::Dok)};
  swl.SwlEntry = true;
  return CatalogueData{
      .ProgramTitle = "KIV DTC Version 2012-1.0",
      .ContestName = "DTC-Contest ",
      .AppendStartYear = true,
      .WindowDateFrom = "01.04.2013",
      .WindowDateTo = "01.04.2013",
      .WindowTimeFrom = "06:00:00",
      .WindowTimeTo = "09:00:00",
      .Scope = MultiplierScope::PerBand,
      .Outputs = {1, 2, 3, 4, 5, 6, 7},
      .Categories = {{"Klasse 1: mehr als 25 W Output", "Klasse 1", 0},
                     {"Klasse 2: 5 - 25 W Output", "Klasse 2", 0},
                     {"Klasse 3: max. 5 W Output (QRP)", "Klasse 3", 0},
                     {"Klasse 4: SWLs", "Klasse 4", 0}},
      .Common = {.Dupe = DupeRule::Band},
      .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions |
                    ColMultiplierKinds | ColMultiplierNames | ColSwlEntry,
      .Rows = {entrant, swl, CategoryData{.From = 5}},
  };
}();

}  // namespace

// Code 'D' uses no rule function and scores with qsopoints::DtcQsoPoints alone.
constinit const CatalogueEntry kDtcContest{
    .Code = 'D',
    .Data = &kDtc,
    .Points = {qsopoints::DtcQsoPoints},
};
