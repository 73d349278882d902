// Schwaben (contest code 'Q'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// An immediately invoked lambda builds the table, so the rows can be named and one can be copied
// before the literal.
const CatalogueData kSchwaben = [] {
  // The row from 0 serves category A (KW) with a single DOK field on bands "bc".
  CategoryData hf{.From = 0,
                  .Modes = {"CW", "SSB"},
                  .Bands = "bc",
                  .Received = {K::Dok},
                  .Sent = {SendKind(K::Dok, S::OwnDok)},
                  .Captions = {"DOK"}};
  // Category B (UKW) adds the locator as a second field on "kl", the bands of the second period.
  CategoryData ukw{.From = 2,
                   .Modes = {"CW", "SSB", "FM"},
                   .Bands = "kl",
                   .Received = {K::Dok, K::Locator},
                   .Sent = {SendKind(K::Dok, S::OwnDok), SendKind(K::Locator, S::OwnLocator)},
                   .Captions = {"DOK", "LOC"}};
  // The closing row copies hf's exchange and captions but clears modes and bands, so categories
  // from 3 upward keep the DOK field and get no modes or bands.
  CategoryData rest = hf;
  rest.From = 3;
  rest.Modes = {};
  rest.Bands = "";
  // Multipliers count over the whole contest. The periods split the day into "bc" from 07:00 to
  // 11:00 and "kl" from 12:00 to 16:00.
  return CatalogueData{
      .ProgramTitle = "KIV Schwaben Version 2013-1.0",
      .ContestName = "Schwaben-Contest 2013",
      .WindowDateFrom = "05.01.2013",
      .WindowDateTo = "05.01.2013",
      .WindowTimeFrom = "07:00:00",
      .WindowTimeTo = "16:00:00",
      .Scope = MultiplierScope::WholeContest,
      .Outputs = {1, 2, 3, 4, 5, 6, 7, 8, 10},
      .PointsDoks = {{"Z30", "DVT", "VO"}, "T"},
      .TotalsInExtraRecord = true,
      .Periods = {{"05.01.2013", "", "07:00:00", "11:00:00", "bc"},
                  {"05.01.2013", "", "12:00:00", "16:00:00", "kl"}},
      .Categories = {{"A: KW 80m, 40m", "A: KW 80m, 40m", 0},
                     {"B: UKW 2m, 70cm", "B: UKW 2m, 70cm", 0}},
      .Common = {.Dupe = DupeRule::BandAndMode},
      .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions,
      .Rows = {hf, ukw, rest},
  };
}();

// Only SentKinds[0] changes, and the received kinds stay DOK. For example, category 1 with an
// empty StationDok sends a QSO number in field 0, while category 2 keeps the DOK kind even when
// StationDok is empty.
void SchwabenRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // Without an own DOK the station sends a QSO number instead, except on UKW;
  // the caption stays "DOK".
  if (inputs.StationDok.empty() && inputs.Category != 2)
    build.Rules.SentKinds[0] = ExchangeKind::QsoNumber;
}

}  // namespace

// Code 'Q' pairs the lambda-built table with SchwabenRule.
constinit const CatalogueEntry kSchwabenContest{
    .Code = 'Q',
    .Data = &kSchwaben,
    .Rule = SchwabenRule,
    .Points = {qsopoints::SchwabenQsoPoints, 3, 1},
};
