// Februar-QSO-Party (contest code 'P'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"
#include "opstring.h"

namespace {

using K = ExchangeKind;

// The sent text defaults to "XX", and FebruarPartyRule overwrites it once an age is known. The
// rows come from BandRow with modes and bands, and the fourth row passes an extra true, matching
// the ColSwlEntry flag.
const CatalogueData kFebruarParty{
    .ProgramTitle = "KIV Party Februar-QSO-Party 2013 1.0",
    .ContestName = "KIV Party Februar-QSO-Party 2013 Version 1",
    .WindowDateFrom = "03.02.2013",
    .WindowDateTo = "03.02.2013",
    .WindowTimeFrom = "07:00:00",
    .WindowTimeTo = "16:00:00",
    .Scope = MultiplierScope::WholeContest,
    .Outputs = {3, 4, 5, 6},
    .ScoreIsPoints = true,
    .AgeOverviewOffered = true,
    .Categories =
        {{"Kategorie A:  Sendeamateure Allband  ( 3,5 MHz bis 440 MHz )", "Klasse A", 0},
         {"Kategorie B:  Sendeamateure UKW  ( 144 MHz bis 440 MHz )", "Klasse B", 0},
         {"Kategorie C:  Sendeamateure nur Digital ( 3,5 MHz bis 440 MHz )", "Klasse C", 0},
         {"Kategorie D:  SWL ( 3,5 MHz bis 440 MHz )", "Klasse D", 0}},
    .Common = {.Received = {K::FreeText},
               .Sent = {SendText(K::FreeText, "XX")},
               .MultiplierKinds = {MkOwnPrefix, MkPrefix},
               .MultiplierNames = {"Prefix"},
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands | ColSwlEntry,
    .Rows = {BandRow(0, kAllModes, "bcegikl"),
             BandRow(2, kAllModes, "kl"),
             BandRow(3, {"DIGITAL"}, "bcegikl"),
             BandRow(4, kAllModes, "bcegikl", true),
             BandRow(5, kAllModes, "")},
};

// An ExtraNumber of -1 leaves the "XX" from Common.Sent in place. Any other value replaces slot 0
// with the number formatted by the "@@" picture.
void FebruarPartyRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // The sent exchange is the operator's age, two digits; "XX" when unknown.
  if (inputs.ExtraNumber != -1)
    build.Rules.SentTexts[0] = FormatLongByPicture("@@", inputs.ExtraNumber);
}

}  // namespace

// The two-digit age limit matches the "@@" picture in FebruarPartyRule. FourthModeCaption "DIGI"
// is given to the dialog, and points come from qsopoints::FebruarPartyQsoPoints with 3 and 0.
constinit const CatalogueEntry kFebruarPartyContest{
    .Code = 'P',
    .Data = &kFebruarParty,
    .Rule = FebruarPartyRule,
    .Dialog = {
        .Kind = ExtraFieldKind::Number,
        .Style = NumberStyle::Age,
        .SecondCaption = "Lebensalter:",
        .MaxLength = 2,
        .Refusal = "Sie haben keine Angabe \xFC" "ber Ihr Lebensalter get\xE4tigt.",
        .FourthModeCaption = "DIGI",
    },
    .Points = {qsopoints::FebruarPartyQsoPoints, 3, 0},
};
