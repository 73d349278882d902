// DIG (contest code '7'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

const CatalogueData kDig = [] {
  // HF multiplier kinds, shared by the SSB and CW rows and by the closing row.
  const MultiplierKindSet hfKinds{MkPrefix, MkDlCounts, MkSecondPrefix, MkMemberNumber};
  CategoryData ssb{.From = 0,
                   .Modes = {"SSB"},
                   .Bands = "bcegi",
                   .Received = {K::MemberNumber},
                   .Sent = {SendKind(K::MemberNumber)},
                   .MultiplierKinds = hfKinds,
                   .MultiplierNames = {"DXCC", "DIG"}};
  // cw differs from ssb only in From and mode, keeping the same bands, exchange and multipliers.
  CategoryData cw = ssb;
  cw.From = 2;
  cw.Modes = {"CW"};
  // The VHF row sends the member number plus the own locator, but counts only the member number as
  // a multiplier.
  CategoryData vhf{.From = 3,
                   .Modes = {"SSB", "CW", "FM"},
                   .Bands = "k",
                   .Received = {K::MemberNumber, K::Locator},
                   .Sent = {SendKind(K::MemberNumber), SendKind(K::Locator, S::OwnLocator)},
                   .MultiplierKinds = {MkMemberNumber},
                   .MultiplierNames = {"DIG"}};
  CategoryData uhf = vhf;
  uhf.From = 4;
  // uhf copies vhf with band "l" and adds captions, which vhf leaves unset.
  uhf.Bands.assign(1, 'l');
  uhf.Captions = {"", "LOC"};
  // Closing row: no modes or bands, but the same member-number exchange and HF multiplier kinds.
  CategoryData rest{.From = 5,
                    .Received = {K::MemberNumber},
                    .Sent = {SendKind(K::MemberNumber)},
                    .MultiplierKinds = hfKinds};
  // Common switches BandByTime on for every row. The periods span several separate days, each slot
  // tied to its bands, so the 09:00 to 11:00 slot on the second day carries "c".
  return CatalogueData{
      .ProgramTitle = "KIV DIG Version 2013-2.0",
      .ContestName = "DIG-QSO-Party",
      .Scope = MultiplierScope::PerBand,
      .Outputs = {1, 2, 3, 4, 5, 6},
      .TotalsInExtraRecord = true,
      .Periods = {{"09.03.2013", "", "12:00:00", "17:00:00", "egi"},
                  {"10.03.2013", "", "07:00:00", "09:00:00", "b"},
                  {"10.03.2013", "", "09:00:00", "11:00:00", "c"},
                  {"13.04.2013", "", "12:00:00", "17:00:00", "egi"},
                  {"14.04.2013", "", "07:00:00", "09:00:00", "b"},
                  {"14.04.2013", "", "09:00:00", "11:00:00", "c"},
                  {"14.05.2013", "", "13:00:00", "16:00:00", "k"},
                  {"14.05.2013", "", "16:00:00", "18:00:00", "l"}},
      .Categories = {{"KW Sendeamateure SSB", "KW-SSB", 0},
                     {"KW Sendeamateure CW", "KW-CW", 0},
                     {"VHF Sendeamateure", "VHF", 0},
                     {"UHF Sendeamateure ", "UHF", 0}},
      .Common = {.Dupe = DupeRule::BandAndMode, .BandByTime = true},
      .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions |
                    ColMultiplierKinds | ColMultiplierNames,
      .Rows = {ssb, cw, vhf, uhf, rest},
  };
}();

// Fills sent slot 0, the member number, through SendExtraNumber with the picture "######". All
// formatting is done in that helper.
void DigRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  SendExtraNumber(inputs, build, 0, "######");
}

}  // namespace

// A number dialog limited to four characters, whose Refusal text and CallDataField 1 are passed to
// the dialog. Points come from qsopoints::DigQsoPoints with the values 3 and 10.
constinit const CatalogueEntry kDigContest{
    .Code = '7',
    .Data = &kDig,
    .Rule = DigRule,
    .Dialog = {
        .Kind = ExtraFieldKind::Number,
        .SecondCaption = "DIG-Nr:",
        .MaxLength = 4,
        .Refusal = "Sie haben keine Angabe \xFC" "ber die DIG-Mitgliedschaft get\xE4tigt.",
        .CallDataField = 1,
    },
    .Points = {qsopoints::DigQsoPoints, 3, 10},
};
