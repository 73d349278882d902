// NAC (contest code 'N'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// The table sets no window date, because NacRule fills both dates when the rules are built. Rows
// appear to be keyed by category number. The row from 0 also serves category 1 (2 m, band "k")
// because the next row starts at 2. The empty row from 6 ends the list.
const CatalogueData kNac{
    .ProgramTitle = "KIV NAC Version 2009-2.0",
    .ContestName = "Nordic Activity Contest",
    .WindowTimeFrom = "17:00:00",
    .WindowTimeTo = "21:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6, 13},
    .ScoreIsPoints = true,
    .TotalsInExtraRecord = true,
    .Categories = {{"1: erster Dienstag 2 m", "2m", 0},
                   {"2: zweiter Dienstag 70cm", "70cm", 0},
                   {"3: dritter Dienstag 23cm", "23cm", 0},
                   {"4: zweiter Donnerstag 6m", "6m", 0},
                   {"5: vierter Dienstag 13cm und h\xF6her", "13cm", 0}},
    .Common = {.Received = {K::Locator},
               .Sent = {SendKind(K::Locator, S::OwnLocator)},
               .Captions = {"LOC"},
               .MultiplierKinds = {MkLocatorSquare},
               .MultiplierNames = {"Loc"},
               .Dupe = DupeRule::Band},
    .ByCategory = ColModes | ColBands,
    .Rows = {BandRow(0, kSsbCwFm, "k"),
             BandRow(2, kSsbCwFm, "l"),
             BandRow(3, kSsbCwFm, "m"),
             BandRow(4, kSsbCwFm, "j"),
             BandRow(5, kSsbCwFm, "npqs"),
             BandRow(6, {}, "")},
};

void NacRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ContestRuleSet& r = build.Rules;
  // The contest runs every week: the window is today.
  r.WindowDateFrom = TodayText(inputs);
  // Both dates are the same day, so together with the times 17:00 and 21:00 the window is four
  // hours of one evening.
  r.WindowDateTo = r.WindowDateFrom;
  // Only the kivnac variant removes the EDI output and clears the exchange captions, which drops
  // the table's "LOC" caption. Other variants keep both as they came from the table.
  if (inputs.Variant == RuleDataVariant::Kivnac) {
    r.OutputSet.Exclude(OutEdi);
    r.ExchangeCaptions = {};
  }
}

}  // namespace

// Code 'N' pairs the static table with NacRule, which works on the rule set built from that table.
constinit const CatalogueEntry kNacContest{
    .Code = 'N',
    .Data = &kNac,
    .Rule = NacRule,
    .Points = {qsopoints::NacQsoPoints, 3, 0},
};
