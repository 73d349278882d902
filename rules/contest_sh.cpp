// SH (contest code 'O'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// This builds a KW row that exchanges the QSO number and the own DOK and sets four multiplier
// kinds. Bands default to "cb" when the caller gives none.
CategoryData ShKwRow(int from, std::vector<std::string> modes, std::string bands = "cb") {
  return CategoryData{
      .From = from,
      .Modes = std::move(modes),
      .Bands = std::move(bands),
      .Received = {K::QsoNumber, K::Dok},
      .Sent = {SendKind(K::QsoNumber), SendKind(K::Dok, S::OwnDok)},
      .Captions = {"Nr", "DOK"},
      .MultiplierKinds = {MkPrefix, MkDlCounts, MkDok, MkSecondPrefix},
  };
}

// UKW rows add the locator as a third field and leave MultiplierKinds empty, which matters because
// the table takes that column from the rows.
CategoryData ShUkwRow(int from) {
  return CategoryData{
      .From = from,
      .Modes = {"SSB", "CW", "FM"},
      .Bands = "kl",
      .Received = {K::QsoNumber, K::Dok, K::Locator},
      .Sent = {SendKind(K::QsoNumber), SendKind(K::Dok, S::OwnDok),
               SendKind(K::Locator, S::OwnLocator)},
      .Captions = {"Nr", "DOK", "LOC"},
  };
}

// The lambda builds the SWL row first, because its flag has to be set after ShKwRow returns.
const CatalogueData kSh = [] {
  // Category 7 (G: SWL) reuses the KW exchange on all four bands "klcb" with SSB, CW and FM.
  CategoryData swl = ShKwRow(7, {"SSB", "CW", "FM"}, "klcb");
  swl.SwlEntry = true;
  // The row from 0 serves category 1 (A: KW CW). Categories 2, 3 and 5 are KW, categories 4 and 6
  // are UKW, and the empty row from 8 ends the list. ExcludedOwnDok takes its value from the own
  // DOK source, and ShRule clears it for kivoqrp.
  return CatalogueData{
      .ProgramTitle = "KIV SH Version 2012-2.0",
      .ContestName = "Aktivit\xE4tswochenende SH",
      .WindowDateFrom = "09.11.2012",
      .WindowDateTo = "11.11.2012",
      .WindowTimeFrom = "10:00:00",
      .WindowTimeTo = "23:00:00",
      .Scope = MultiplierScope::WholeContest,
      .Outputs = {1, 2, 3, 4, 5, 6},
      .ExcludedOwnDok = S::OwnDok,
      .TotalsInExtraRecord = true,
      .Categories = {{"A: KW CW", "", 0},
                     {"B: KW SSB", "", 0},
                     {"C: KW Mixed (CW,SSB)", "", 0},
                     {"D: UKW (CW/SSB/FM)", "", 0},
                     {"E: KW (Lizenzklasse E)", "", 0},
                     {"F: UKW (Lizenzklasse E)", "", 0},
                     {"G: SWL", "", 0}},
      .Common = {.MultiplierNames = {"DOK", "DXCC"},
                 .MultiplierDoks = {{"Z10", "Z71", "Z79", "DVM", "ITU", "MF", "SH", "SHF", "YLM",
                                     "30M31", "DSW", "IPA", "VO"},
                                    "M"},
                 .Dupe = DupeRule::BandAndMode},
      .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions |
                    ColMultiplierKinds | ColSwlEntry,
      .Rows = {ShKwRow(0, {"CW"}), ShKwRow(2, {"SSB"}), ShKwRow(3, {"CW", "SSB"}), ShUkwRow(4),
               ShKwRow(5, {"CW", "SSB"}), ShUkwRow(6), swl, ShKwRow(8, {}, "")},
  };
}();

// The kivoqrp build exchanges the name in field 1 (with the locator in
// field 3 for categories 3, 5 and 7), lets categories 6 and 7 enter as SWL,
// and lets the own DOK count.
void ShRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // Other variants keep the rows exactly as the table built them.
  if (inputs.Variant != RuleDataVariant::Kivoqrp) return;
  ContestRuleSet& r = build.Rules;
  const int c = inputs.Category;
  // For example, category 5 ends with the captions Name, DOK, LOC, while category 4 gets Name, DOK
  // and an empty third caption.
  const bool withLocator = c == 3 || c == 5 || c == 7;
  // The row's received kinds, sent kinds and sent texts are emptied before SendNameExchange runs,
  // so the name exchange starts from empty lists.
  r.ReceivedKinds = {};
  r.SentKinds = {};
  r.SentTexts = {};
  SendNameExchange(inputs, build, withLocator);
  r.ExchangeCaptions = {"Name", "DOK", withLocator ? "LOC" : ""};
  // The flag is replaced for every category: 1 for categories 6 and 7 and 0 for all others. The
  // table sets it only for category 7.
  r.SwlEntryFlag = c == 6 || c == 7 ? 1 : 0;
  r.ExcludedOwnDok.clear();
}

}  // namespace

// Code 'O' pairs the table with ShRule and ShQsoPoints and declares no dialog.
constinit const CatalogueEntry kShContest{
    .Code = 'O',
    .Data = &kSh,
    .Rule = ShRule,
    .Points = {qsopoints::ShQsoPoints, 3, 1},
};
