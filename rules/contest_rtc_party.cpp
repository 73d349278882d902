// RTC-Party (contest code '4'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;

// The two one-hour periods put 08:00 to 09:00 on "b" and 09:00 to 10:00 on "c", and BandByTime
// takes the band from the QSO time. The second exchange field, captioned "RTC-Nr", is free text.
// Multipliers are LDKs counted per band.
const CatalogueData kRtcParty{
    .ProgramTitle = "KIV RTC-Party Version 2012-1.0",
    .ContestName = "RTC-Party ",
    .AppendStartYear = true,
    .WindowDateFrom = "16.12.2012",
    .WindowDateTo = "16.12.2012",
    .WindowTimeFrom = "08:00:00",
    .WindowTimeTo = "10:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6, 7},
    .Periods = {{"16.12.2012", "", "08:00:00", "09:00:00", "b"},
                {"16.12.2012", "", "09:00:00", "10:00:00", "c"}},
    .Categories = {{"alle", "", 0}},
    .Common = {.Modes = {"CW"},
               .Bands = "bc",
               .Received = {K::Ldk, K::FreeText},
               .Sent = {SendKind(K::Ldk), SendKind(K::FreeText)},
               .Captions = {"LDK", "RTC-Nr"},
               .MultiplierKinds = {MkLdk},
               .MultiplierNames = {"LDK"},
               .Dupe = DupeRule::Band,
               .BandByTime = true},
};

void RtcPartyRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // This passes field number 1 and the pattern "######" to SendExtraNumber, the same call the QCWA
  // rule makes.
  SendExtraNumber(inputs, build, 1, "######");
}

}  // namespace

// The dialog takes up to four characters for the RTC number. Refusal is split after \xFC because b
// and e would otherwise continue the hex escape.
constinit const CatalogueEntry kRtcPartyContest{
    .Code = '4',
    .Data = &kRtcParty,
    .Rule = RtcPartyRule,
    .Dialog = {
        .Kind = ExtraFieldKind::Number,
        .SecondCaption = "RTC-Nr:",
        .MaxLength = 4,
        .Refusal = "Sie haben keine Angabe \xFC" "ber die RTC-Mitgliedschaft get\xE4tigt.",
    },
    .Points = {qsopoints::RtcPartyQsoPoints, 2, 0},
};
