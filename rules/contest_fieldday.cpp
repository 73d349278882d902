// Fieldday (contest code '9'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;

// There are no Rows, so all six categories share Common: CW and SSB on "abcegi", the QSO number
// both ways, prefix-based multipliers per band, and dupes by band. No window times or Periods are
// set.
const CatalogueData kFieldday{
    .ProgramTitle = "KIV Fieldday Version 2013-2.0",
    .ContestName = "IARU-Region-1-Fieldday ",
    .AppendStartYear = true,
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6, 7, 10},
    .Categories =
        {{"Portable, single operator, QRP, assisted", "Portable-single operator-QRP-assisted", 0},
         {"Portable, multi operator, low power, non-assisted",
          "Portable-multi operator-low power-non-assisted", 0},
         {"Portable, multi operator, low power, assisted",
          "Portable-multi operator-low power-assisted", 0},
         {"Portable, multi operator, QRP, assisted", "Portable-multi operator-QRP-assisted", 0},
         {"Portable, multi operator, high power, assisted",
          "Portable-multi operator-high power-assisted", 0},
         {"Fixed", "Fixed", 0}},
    .Common = {.Modes = {"CW", "SSB"},
               .Bands = "abcegi",
               .Received = {K::QsoNumber},
               .Sent = {SendKind(K::QsoNumber)},
               .MultiplierKinds = {MkPrefix, MkDlCounts, MkSecondPrefix},
               .MultiplierNames = {"DXCC"},
               .Dupe = DupeRule::Band},
};

}  // namespace

// Code '9' scores with qsopoints::FielddayQsoPoints and passes 3 and 0.
constinit const CatalogueEntry kFielddayContest{
    .Code = '9',
    .Data = &kFieldday,
    .Points = {qsopoints::FielddayQsoPoints, 3, 0},
};
