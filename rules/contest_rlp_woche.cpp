// RLP-Woche (contest code 'h'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

const DokListData kRlpDoks{
    {"Z11", "Z22", "Z74", "Z77", "Z82", "JR", "DVK", "RP", "CPU", "EPG", "YLK", "BUGA2011",
     "AKNZ", "VO", "LUNA", "RAN5", "IPAMZ", "60K09", "60K12", "35K35", "30K47", "KWT", "65RLP",
     "40BN", "NOTK"},
    "K"};

// The listener category: its row is filled in, then the category is refused.
constexpr int kRlpSwlCategory = 7;

// Club and special-event calls that count as "Callmulti". Their calls are
// not known here, so the list stays empty.
const std::vector<std::string> kRlpSpecialCalls{};

CategoryData RlpKwRow(int from, std::vector<std::string> modes, std::string bands,
                      MultiplierKindSet kinds = {MkDok, MkSpecialCalls, MkDistrictDok}) {
  CategoryData row = DokRow(from, std::move(modes), std::move(bands));
  row.MultiplierKinds = std::move(kinds);
  row.MultiplierNames = {"DOK", "Callmulti"};
  row.MultiplierDoks = kRlpDoks;
  row.SpecialCalls = kRlpSpecialCalls;
  return row;
}

CategoryData RlpUkwRow(int from, std::string bands) {
  return CategoryData{
      .From = from,
      .Modes = {"SSB", "CW", "FM", "DIGITAL"},
      .Bands = std::move(bands),
      .Received = {K::Dok, K::LocatorSquare},
      .Sent = {SendKind(K::Dok, S::OwnDok), SendKind(K::LocatorSquare),
               SendKind(K::None, S::OwnLocatorSquare)},
      .Captions = {"DOK", "LOC"},
      .MultiplierKinds = {MkPrefix, MkDlCounts, MkDok, MkLocatorSquare, MkSpecialCalls},
      .MultiplierNames = {"DOK", "Callmulti", "Loc"},
      .SpecialCalls = kRlpSpecialCalls};
}

const CatalogueData kRlpWoche{
    .ProgramTitle = "KIV RLP-Woche Version 2013-1.0",
    .ContestName = "Rheinland-Pfalz - Aktivit\xE4tswoche",
    .WindowDateFrom = "01.01.2013",
    .WindowDateTo = "07.01.2013",
    .WindowTimeFrom = "00:00:00",
    .WindowTimeTo = "23:59:59",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    // Categories 0 to 4 only; the entry's function clears it for the others.
    .PointsDoks = kRlpDoks,
    .TotalsInExtraRecord = true,
    .Categories = {{"KW Sektion A: 80 m nur SSB", "", 0},
                   {"KW Sektion B: 80 m nur CW", "", 0},
                   {"KW Sektion C: 80 m nur Digital", "", 0},
                   {"KW Sektion D: 10 m alle Betriebsarten", "", 0},
                   {"VHF Sektion E: 2 m alle Betriebsarten", "", 0},
                   {"UHF Sektion F: 70/23/12cm alle Betriebsarten", "", 0},
                   {"SWL Sektion G: 80/10/2 m, 70/23/12 cm alle Betriebsarten", "", 0}},
    .Common = {.Dupe = DupeRule::BandAndDay},
    .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions |
                  ColMultiplierKinds | ColMultiplierNames | ColSwlEntry | ColSpecialCalls |
                  ColMultiplierDoks,
    .Rows = {RlpKwRow(0, {"SSB"}, "b"),
             RlpKwRow(2, {"CW"}, "b"),
             RlpKwRow(3, {"DIGITAL"}, "b"),
             RlpKwRow(4, {"SSB", "CW", "FM", "DIGITAL"}, "i",
                      {MkPrefix, MkDlCounts, MkDok, MkSpecialCalls, MkDistrictDok}),
             RlpUkwRow(5, "k"),
             RlpUkwRow(6, "lmn"),
             {.From = kRlpSwlCategory,
              .Modes = {"SSB", "CW", "FM", "DIGITAL"},
              .Bands = "biklmn",
              .SwlEntry = true},
             {.From = 8}},
};

void RlpWocheRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // The home-area DOKs earn more points on KW only.
  if (inputs.Category >= 5) build.Rules.PointsDokList = {};
  // Listeners are not supported: the rules of their row stay, but the
  // contest record falls back to no category.
  if (inputs.Category == kRlpSwlCategory) {
    build.InputErrors.push_back("SWL wird nicht unterst\xFCtzt");
    build.ResetCategory = true;
  }
}

}  // namespace

constinit const CatalogueEntry kRlpWocheContest{
    .Code = 'h',
    .Data = &kRlpWoche,
    .Rule = RlpWocheRule,
    .Points = {qsopoints::RlpWocheQsoPoints, 3, 0},
};
