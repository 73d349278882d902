// HSC (contest code '6'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;

// There are two Periods, one per contest day, each running 09:00 to 17:00 on bcgei. The third
// Categories value 1 ties the three February classes to the first period, and 2 ties the three
// November classes to the second. The window spans both days, and duplicates are judged per band
// and per day.
const CatalogueData kHsc{
    .ProgramTitle = "KIV HSC Version 2013-1.0",
    .ContestName = "HSC-CW-Contest",
    .WindowDateFrom = "24.02.2013",
    .WindowDateTo = "03.11.2013",
    .WindowTimeFrom = "09:00:00",
    .WindowTimeTo = "17:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .TotalsInExtraRecord = true,
    .Periods = {{"24.02.2013", "", "09:00:00", "17:00:00", "bcgei"},
                {"03.11.2013", "", "09:00:00", "17:00:00", "bcgei"}},
    .Categories = {{"Febr. 1- HSC-Mitglieder (max. 150W Output)", "", 1},
                   {"Febr. 2- Nichtmitglieder (max. 150W Output)", "", 1},
                   {"Febr. 3- QRP Stationen (max. 5W Output)", "", 1},
                   {"Nov. 1- HSC-Mitglieder (max. 150W Output)", "", 2},
                   {"Nov. 2- Nichtmitglieder (max. 150W Output)", "", 2},
                   {"Nov. 3- QRP Stationen (max. 5W Output)", "", 2}},
    .Common = {.Modes = {"CW"},
               .Bands = "bcegi",
               .Received = {K::FreeText},
               .Sent = {SendText(K::FreeText, "NM")},
               .Dupe = DupeRule::BandAndDay},
};

// Slot 0 is the FreeText entry, whose table default is the text NM; the pattern has five places.
void HscRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // Members send their member number, everyone else "NM".
  SendExtraNumber(inputs, build, 0, "#####");
}

}  // namespace

// NumberStyle::Hsc and MaxLength 4 shape the number typed in the dialog, which reaches HscRule as
// the extra number.
constinit const CatalogueEntry kHscContest{
    .Code = '6',
    .Data = &kHsc,
    .Rule = HscRule,
    .Dialog = {
        .Kind = ExtraFieldKind::Number,
        .Style = NumberStyle::Hsc,
        .SecondCaption = "HSC-Nr:",
        .MaxLength = 4,
        .Refusal = "Sie haben keine Angabe \xFC" "ber die HSC-Mitgliedschaft get\xE4tigt.",
    },
    .Points = {qsopoints::HscQsoPoints},
};
