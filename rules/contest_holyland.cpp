// Holyland (contest code 'H'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// This helper builds a row where every class receives an area under the Area caption; only the
// modes, the one sent field and the listener flag vary. No bands are set, and ByCategory lacks
// ColBands, so rows use Common's abcegi.
CategoryData HolylandRow(int from, std::vector<std::string> modes, SentField sent,
                         bool swl = false) {
  return CategoryData{.From = from,
                      .Modes = std::move(modes),
                      .Received = {K::Area},
                      .Sent = {std::move(sent)},
                      .Captions = {"Area"},
                      .SwlEntry = swl};
}

// The rows at From 0, 2, 3 and 5 send a QSO number with the OwnDok source. The multi-op row at
// From 6 drops that source, and the listener row at From 7 sends an area instead. From 8 closes
// the seven classes. The window spans a whole day by time but names no dates.
const CatalogueData kHolyland{
    .ProgramTitle = "KIV Holyland Version 2010-1.0",
    .ContestName = "Holyland-Contest ",
    .AppendStartYear = true,
    .WindowTimeFrom = "00:00:01",
    .WindowTimeTo = "23:59:59",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6, 7, 10},
    .Categories = {{"1A: Single Op All Band, Mix", "Klasse 1A", 0},
                   {"1B: Single Op All Band, SSB", "Klasse 1B", 0},
                   {"1C: Single Op All Band, CW", "Klasse 1C", 0},
                   {"1D: Single Op All Band, Digital (RTTY, PSK)", "Klasse 1D", 0},
                   {"1E: Single Op QRP (10W)", "Klasse 1E", 0},
                   {"2: Multi Op, All Band, Single Tx, Mix", "Klasse 2", 0},
                   {"3: SWL", "Klasse 3", 0}},
    .Common = {.Bands = "abcegi",
               .MultiplierKinds = {MkArea},
               .MultiplierNames = {"Area"},
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColReceived | ColSent | ColCaptions | ColSwlEntry,
    .Rows = {HolylandRow(0, {"SSB", "CW"}, SendKind(K::QsoNumber, S::OwnDok)),
             HolylandRow(2, {"SSB"}, SendKind(K::QsoNumber, S::OwnDok)),
             HolylandRow(3, {"CW"}, SendKind(K::QsoNumber, S::OwnDok)),
             HolylandRow(5, {"SSB", "CW", "DIGITAL"}, SendKind(K::QsoNumber, S::OwnDok)),
             HolylandRow(6, {"SSB", "CW", "DIGITAL"}, SendKind(K::QsoNumber)),
             HolylandRow(7, {"SSB", "CW", "DIGITAL"}, SendKind(K::Area), true),
             CategoryData{.From = 8}},
};

// The inputs go unused; the only change to the build is the language setting.
void HolylandRule(const ContestRuleInputs&, ContestRuleBuild& build) {
  // The program speaks English for this contest.
  build.SetLanguageEnglish = true;
}

}  // namespace

// There is no Dialog, so no extra number or question is asked before the rule runs.
constinit const CatalogueEntry kHolylandContest{
    .Code = 'H',
    .Data = &kHolyland,
    .Rule = HolylandRule,
    .Points = {qsopoints::HolylandQsoPoints},
};
