// HappyNewYear (contest code 'f'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;

// Only CW on bands b, c and e is allowed. Both sides exchange a QSO number and then a member
// number, and that member number is also the one multiplier. ByCategory names only SwlEntry, so
// rows differ in nothing else, and the row at From 4 is the one marked for listeners.
const CatalogueData kHappyNewYear{
    .ProgramTitle = "KIV HappyNewYear Version 2013-1.0",
    .ContestName = "Happy New Year-Contest ",
    .AppendStartYear = true,
    .WindowDateFrom = "01.01.2013",
    .WindowDateTo = "01.01.2013",
    .WindowTimeFrom = "09:00:00",
    .WindowTimeTo = "12:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6, 7},
    .TotalsInExtraRecord = true,
    .Categories = {{"1: \xFC" "ber 150W Output oder 300W Input", "Klasse 1", 0},
                   {"2: max. 150W Output oder 300W Input", "Klasse 2", 0},
                   {"3: max. 5W Output oder 10W Input", "Klasse 3", 0}},
    .Common = {.Modes = {"CW"},
               .Bands = "bce",
               .Received = {K::QsoNumber, K::MemberNumber},
               .Sent = {SendKind(K::QsoNumber), SendKind(K::MemberNumber)},
               .MultiplierKinds = {MkMemberNumber},
               .MultiplierNames = {"AGCW"},
               .Dupe = DupeRule::Band},
    .ByCategory = ColSwlEntry,
    .Rows = {{.From = 0}, {.From = 4, .SwlEntry = true}, {.From = 5}},
};

// Slot 1 is the MemberNumber entry in Common.Sent; slot 0 holds the QSO number.
void HappyNewYearRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // The member number, right-aligned in six places.
  SendExtraNumber(inputs, build, 1, "######");
}

}  // namespace

// The Number dialog takes at most four characters, which the rule then places right-aligned in
// six. Refusal is the text tied to the dialog when no answer is given.
constinit const CatalogueEntry kHappyNewYearContest{
    .Code = 'f',
    .Data = &kHappyNewYear,
    .Rule = HappyNewYearRule,
    .Dialog = {
        .Kind = ExtraFieldKind::Number,
        .SecondCaption = "AGCW-Nr:",
        .MaxLength = 4,
        .Refusal = "Sie haben keine Angabe \xFC" "ber die AGCW-Mitgliedschaft get\xE4tigt.",
        .CallDataField = 2,
    },
    .Points = {qsopoints::OnePoint},
};
