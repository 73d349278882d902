// NAVAL (contest code 'i'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// The window runs from 16:00 on 10.12 to 15:59 on 11.12, one minute short of 24 hours. Multipliers
// count over the whole contest, and the member code is both exchange and multiplier. The five
// bands in Common serve every category, and the rows vary only the modes. Categories 1 and 4 allow
// CW and SSB, 2 allows only CW, and 3 allows only SSB. The row from 4 also covers 5.
const CatalogueData kNaval{
    .ProgramTitle = "KIV NAVAL Version 2011-1.0",
    .ContestName = "Naval-Contest",
    .WindowDateFrom = "10.12.2011",
    .WindowDateTo = "11.12.2011",
    .WindowTimeFrom = "16:00:00",
    .WindowTimeTo = "15:59:00",
    .Scope = MultiplierScope::WholeContest,
    .Outputs = {1, 2, 4, 5, 6, 10},
    .MultiplierClubText = "Naval",
    .TotalsInExtraRecord = true,
    .Categories = {{"A = All band mixed mode (single op)", "Klasse A", 0},
                   {"B = All band CW (single op)", "Klasse B", 0},
                   {"C = All band SSB (single op)", "Klasse C", 0},
                   {"E = Naval-Club-Station (multi op)", "Klasse E", 0},
                   {"F = Non Naval", "Klasse F", 0}},
    .Common = {.Bands = "bcgei",
               .Received = {K::MemberCode},
               .Sent = {SendKind(K::MemberCode, S::MemberText)},
               .MultiplierKinds = {MkMemberCode},
               .MultiplierNames = {"Naval"},
               .Dupe = DupeRule::Band},
    .ByCategory = ColModes,
    .Rows = {{.From = 0, .Modes = {"CW", "SSB"}},
             {.From = 2, .Modes = {"CW"}},
             {.From = 3, .Modes = {"SSB"}},
             {.From = 4, .Modes = {"CW", "SSB"}}},
};

}  // namespace

// The dialog takes up to six characters of club text. CategoryWithoutValue names
// kNavalNonMemberCategory for the case of no value. Refusal is split after \xFC because b and e
// are hex digits and would otherwise continue the escape.
constinit const CatalogueEntry kNavalContest{
    .Code = 'i',
    .Data = &kNaval,
    .Dialog = {
        .Kind = ExtraFieldKind::Number,
        .Style = NumberStyle::Text,
        .Caption = "Naval Club-K\xFCrzel und Nr:",
        .SecondCaption = "(max.6 Zeichen)",
        .MaxLength = 6,
        .Refusal = "Sie haben keine Angabe \xFC" "ber die Naval-Mitgliedschaft get\xE4tigt.",
        .CategoryWithoutValue = kNavalNonMemberCategory,
    },
    .Points = {qsopoints::NavalQsoPoints},
};
