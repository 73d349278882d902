// DSW (contest code 'p'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// The member code is sent from MemberText, and the other rows are copies of ssb that change only
// what differs.
const CatalogueData kDsw = [] {
  CategoryData ssb{.From = 0,
                   .Modes = {"SSB"},
                   .Bands = "b",
                   .Received = {K::MemberCode},
                   .Sent = {SendKind(K::MemberCode, S::MemberText)},
                   .MultiplierKinds = {MkMemberCode},
                   .MultiplierNames = {"DSW"}};
  CategoryData cw = ssb;
  cw.From = 2;
  cw.Modes = {"CW"};
  // vhf keeps the member code in slot 0 and fills slot 1 with the locator, both received and sent.
  // It also adds a locator-square multiplier beside the member code.
  CategoryData vhf = ssb;
  vhf.From = 3;
  vhf.Modes = {"SSB", "CW", "FM"};
  vhf.Bands = "k";
  vhf.Received[1] = K::Locator;
  vhf.Sent[1] = SendKind(K::Locator, S::OwnLocator);
  vhf.MultiplierKinds = {MkLocatorSquare, MkMemberCode};
  vhf.MultiplierNames = {"DSW", "Loc"};
  // swl keeps ssb's single member-code exchange, but spans bands "b" and "k" in all three modes.
  CategoryData swl = ssb;
  swl.From = 4;
  swl.Modes = {"SSB", "CW", "FM"};
  swl.Bands = "bk";
  swl.SwlEntry = true;
  // Closing row: a copy of ssb with modes and bands emptied, so it still carries the member-code
  // exchange.
  CategoryData rest = ssb;
  rest.From = 5;
  rest.Modes = {};
  rest.Bands = "";
  // Common holds only the caption and the dupe rule. ByCategory has no captions column, so every
  // row shows "DSW/Paddel". Multipliers are counted over the whole contest rather than per band.
  return CatalogueData{
      .ProgramTitle = "KIV DSW Version 2012-1.0",
      .ContestName = "DSW-Kurzcontest",
      .WindowDateFrom = "30.12.2012",
      .WindowDateTo = "30.12.2012",
      .WindowTimeFrom = "13:00:00",
      .WindowTimeTo = "18:00:00",
      .Scope = MultiplierScope::WholeContest,
      .Outputs = {1, 2, 4, 5, 6},
      .TotalsInExtraRecord = true,
      .Periods = {{"30.12.2012", "", "13:00:00", "14:30:00", "k"},
                  {"30.12.2012", "", "15:00:00", "17:00:00", "b"},
                  {"30.12.2012", "", "17:00:00", "18:00:00", "b"}},
      .Categories = {{"A - 80m (SSB)", "80m SSB", 2},
                     {"B - 80m (CW)", "80m CW", 3},
                     {"C - 2 m (SSB/CW/FM)", "2m", 1},
                     {"D - SWL (nur Nichtlizenzierte (DE))", "SWL", 0}},
      .Common = {.Captions = {"DSW/Paddel"}, .Dupe = DupeRule::BandAndMode},
      .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColMultiplierKinds |
                    ColMultiplierNames | ColSwlEntry,
      .Rows = {ssb, cw, vhf, swl, rest},
  };
}();

// Only slot 0 is touched, so on the VHF row the locator in slot 1 is still sent.
void DswRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // Without a member text nothing is sent in field 1.
  if (inputs.MemberText.empty()) build.Rules.SentKinds[0] = ExchangeKind::None;
}

}  // namespace

// A six-character text field whose start question and StartQuestionSkipCategory 4 go to the
// dialog. The points entry passes 0, 0 and false after qsopoints::DswQsoPoints.
constinit const CatalogueEntry kDswContest{
    .Code = 'p',
    .Data = &kDsw,
    .Rule = DswRule,
    .Dialog = {
        .Kind = ExtraFieldKind::Number,
        .Style = NumberStyle::Text,
        .Caption = "DSW oder Paddel-Nr:",
        .SecondCaption = "(max.6 Zeichen)",
        .MaxLength = 6,
        .StartQuestion = "Sie haben keine DSW- bzw. Paddel-Nummer eingegeben. Trotzdem fortsetzen?",
        .StartQuestionSkipCategory = 4,
    },
    .Points = {qsopoints::DswQsoPoints, 0, 0, false},
};
