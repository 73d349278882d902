// DARC 10 m (contest code '1'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// There are no Rows or ByCategory, so all six categories share Common. That means CW and SSB on
// band "i", a QSO-number-plus-DOK exchange both ways, four multiplier kinds, and dupes judged per
// band.
const CatalogueData kDarc10{
    .ProgramTitle = "KIV DARC10 Version 2013-2.0",
    .ContestName = "DARC 10-m-Contest ",
    .AppendStartYear = true,
    .WindowDateFrom = "13.01.2013",
    .WindowDateTo = "13.01.2013",
    .WindowTimeFrom = "09:00:00",
    .WindowTimeTo = "11:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6, 7, 8, 10},
    .TotalsInExtraRecord = true,
    .Categories = {{"Single operator, mixed, low power", "DL_mixed_low", 0},
                   {"Single operator, mixed, high power", "DL_mixed_high", 0},
                   {"Single operator, CW, low power", "DL_CW_low", 0},
                   {"Single operator, CW, high power", "DL_CW_high", 0},
                   {"Single operator, mixed", "Ausland_mixed", 0},
                   {"Single operator, CW", "Ausland_CW", 0}},
    .Common = {.Modes = {"CW", "SSB"},
               .Bands = "i",
               .Received = {K::QsoNumber, K::Dok},
               .Sent = {SendKind(K::QsoNumber), SendKind(K::Dok, S::OwnDok)},
               .Captions = {"", "DOK"},
               .MultiplierKinds = {MkPrefix, MkDlCounts, MkDok, MkSecondPrefix},
               .MultiplierNames = {"DOK", "DXCC"},
               .Dupe = DupeRule::Band},
};

void Darc10Rule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // Without an own DOK only the QSO number is sent.
  if (inputs.StationDok.empty()) {
    // Slot 1 is the DOK slot from Common.Sent. Setting its kind to None and emptying its text
    // together leaves slot 0, the QSO number, as the whole exchange, and keeps kind and text
    // consistent.
    build.Rules.SentKinds[1] = ExchangeKind::None;
    build.Rules.SentTexts[1].clear();
  }
}

}  // namespace

// Code '1' runs Darc10Rule after the table and gives every QSO qsopoints::OnePoint.
constinit const CatalogueEntry kDarc10Contest{
    .Code = '1',
    .Data = &kDarc10,
    .Rule = Darc10Rule,
    .Points = {qsopoints::OnePoint},
};
