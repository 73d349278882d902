// BB (contest code 'C'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// One list feeds both PointsDoks and MultiplierDoks, so an edit here changes scoring and
// multipliers together. The second member "DY" is kept alongside the names.
const DokListData kBbDoks{{"Z20", "Z86", "Z94", "BLN", "BRA", "DVD", "DVY", "YLY", "NOTY",
                           "NOTD", "YLD", "VO"},
                          "DY"};

// Row for a transmitting station: it sends only the own DOK under caption "DOK". bandByTime is
// passed through unchanged, so each call in Rows decides whether that row follows the clock
// periods.
CategoryData BbRow(int from, std::vector<std::string> modes, std::string bands, bool bandByTime) {
  return CategoryData{.From = from,
                      .Modes = std::move(modes),
                      .Bands = std::move(bands),
                      .Sent = {SendKind(K::Dok, S::OwnDok)},
                      .Captions = {"DOK"},
                      .BandByTime = bandByTime};
}

// Listeners log the partner's QSO number as well.
CategoryData BbSwlRow(int from, std::vector<std::string> modes, std::string bands,
                      bool bandByTime) {
  CategoryData row = BbRow(from, std::move(modes), std::move(bands), bandByTime);
  // Puts the QSO number into the second sent slot after the DOK inherited from BbRow. The caption
  // list is widened to match, so index 0 must stay "DOK" and index 1 becomes "Nr".
  row.Sent[1] = SendKind(K::QsoNumber);
  row.Captions = {"DOK", "Nr"};
  row.SwlEntry = true;
  return row;
}

// Rows follow the order of Categories, and the closing row has empty modes and bands. Each period
// gives a start and end time with band letters. For example, a QSO at 09:30 lies in the 09:00 to
// 10:00 period, which carries "c", while rows without bandByTime ignore the clock.
const CatalogueData kBb{
    .ProgramTitle = "KIV BB Version 2012-1.0",
    .ContestName = "Brandenburg-Berlin-Contest ",
    .AppendStartYear = true,
    .WindowDateFrom = "02.12.2012",
    .WindowDateTo = "02.12.2012",
    .WindowTimeFrom = "07:00:00",
    .WindowTimeTo = "11:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6, 7, 8, 10},
    .PointsDoks = kBbDoks,
    .TotalsInExtraRecord = true,
    .Periods = {{"02.12.2012", "", "07:00:00", "08:00:00", "b"},
                {"02.12.2012", "", "08:00:00", "09:00:00", "b"},
                {"02.12.2012", "", "09:00:00", "10:00:00", "c"},
                {"02.12.2012", "", "10:00:00", "11:00:00", "c"},
                {"02.12.2012", "", "08:00:00", "10:00:00", "kl"}},
    .Categories = {{"1: KW-Stationen", "Klasse 1", 0},
                   {"2: UKW-Stationen", "Klasse 2", 0},
                   {"3: KW-Stationen, nur Zeugnisklasse E", "Klasse 3", 0},
                   {"4: SWL KW", "Klasse 4", 0},
                   {"5: SWL UKW", "Klasse 5", 0}},
    .Common = {.Received = {K::Dok},
               .MultiplierKinds = {MkDok},
               .MultiplierNames = {"DOK"},
               .MultiplierDoks = kBbDoks,
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands | ColSent | ColCaptions | ColSwlEntry | ColBandByTime,
    .Rows = {BbRow(0, kSsbCw, "bc", true),
             BbRow(2, kSsbCwFm, "kl", false),
             BbRow(3, kSsbCw, "b", false),
             BbSwlRow(4, kSsbCw, "bc", true),
             BbSwlRow(5, kSsbCwFm, "kl", false),
             BbRow(6, {}, "", false)},
};

// Only slot 0, which the rows fill with the own DOK, is rewritten, and its caption is changed with
// it so the header matches the field. When a DOK is set, the exchange built from the table stays
// as it is.
void BbRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // A station without DOK sends a QSO number instead.
  if (inputs.StationDok.empty()) {
    build.Rules.SentKinds[0] = ExchangeKind::QsoNumber;
    build.Rules.ExchangeCaptions[0] = "Nr";
  }
}

}  // namespace

// Code 'C' applies BbRule after the table and scores with qsopoints::BbQsoPoints, with no further
// point values.
constinit const CatalogueEntry kBbContest{
    .Code = 'C',
    .Data = &kBb,
    .Rule = BbRule,
    .Points = {qsopoints::BbQsoPoints},
};
