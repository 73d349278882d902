// IPARC (contest code 'Z'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;

// Points and multipliers both key on the club text IPA, the same word IparcRule sends. The third
// received field is a US state with its own caption, and serials count per mode. Entrant classes
// share the From 0 row, listeners use From 3, and From 4 closes the three classes.
const CatalogueData kIparc{
    .ProgramTitle = "KIV IPARC Version 2013-1.0",
    .ContestName = "IPARC-Contest",
    .WindowDateFrom = "03.11.2012",
    .WindowDateTo = "04.11.2012",
    .WindowTimeFrom = "06:00:00",
    .WindowTimeTo = "18:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .ScoreIsBandSum = true,
    .MultiplierClubText = "IPA",
    .PointsClubText = "IPA",
    .TotalsInExtraRecord = true,
    .Categories = {{"A: Multi /Multi  Multi/Single, sowie Klub- und Sonderstationen ", "Klasse A", 0},
                   {"B: Single Op./ Single TRX", "Klasse B", 0},
                   {"C: SWL", "Klasse C", 0}},
    .Common = {.Received = {K::SerialPerMode, K::FreeText, K::UsState},
               .Sent = {SendKind(K::SerialPerMode), SendKind(K::FreeText)},
               .Captions = {"", "", "US-State"},
               .MultiplierKinds = {MkPrefix, MkDlCounts, MkUsState},
               .MultiplierNames = {"DXCC", "US-State"},
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands | ColSwlEntry,
    .Rows = {BandRow(0, kSsbCw, "bcegi"), BandRow(3, kSsbCw, "bcegi", true), BandRow(4, {}, "")},
};

// YesNo comes from the Question dialog, and any non-zero value counts as yes. Slot 1 is the
// FreeText entry in Common.Sent; a no leaves it as the table built it.
void IparcRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // Members of the club send their club word.
  if (inputs.YesNo != 0) build.Rules.SentTexts[1] = "IPA";
}

}  // namespace

constinit const CatalogueEntry kIparcContest{
    .Code = 'Z',
    .Data = &kIparc,
    .Rule = IparcRule,
    .Dialog = {
        .Kind = ExtraFieldKind::Question,
        .Caption = "IPARC",
        .SecondCaption = "IPARC-Mitglied ?",
    },
    .Points = {qsopoints::IparcQsoPoints, 3, 0},
};
