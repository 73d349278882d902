// Nordrhein (contest code 'a'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// Each of the six categories has its own row, so the row from 0 and the row from 7 carry no modes
// or bands. For example, category 4 (Klasse D) gets CW on band "c". The first sent field fills the
// free-text kind from the own DOK, and the second field, captioned "DOK", is the DOK kind used as
// multiplier. The ten-entry MultiplierDoks list is written inline, not shared with PointsDoks.
const CatalogueData kNordrhein{
    .ProgramTitle = "KIV Nordrhein Version 2013-1.0",
    .ContestName = "Nordrhein-Aktivit\xE4t 2013",
    .WindowDateFrom = "12.01.2013",
    .WindowDateTo = "12.01.2013",
    .WindowTimeFrom = "08:00",
    .WindowTimeTo = "17:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6, 7, 10},
    .Categories = {{"Klasse A:80m  SSB", "Klasse A", 0},
                   {"Klasse B:80m  CW", "Klasse B", 0},
                   {"Klasse C:40m  SSB", "Klasse C", 0},
                   {"Klasse D:40m  CW", "Klasse D", 0},
                   {"Klasse E:2m   SSB/CW", "Klasse E", 0},
                   {"Klasse F:70cm SSB/CW", "Klasse F", 0}},
    .Common = {.Received = {K::FreeText, K::Dok},
               .Sent = {SendKind(K::FreeText, S::OwnDok), SendKind(K::Dok)},
               .Captions = {"", "DOK"},
               .MultiplierKinds = {MkDok},
               .MultiplierNames = {"DOK"},
               .MultiplierDoks = {{"BY", "DIG", "DVR", "XRAY", "XX", "YL", "YLR", "CM86", "RDP",
                                   "VO"},
                                  "R"},
               .Dupe = DupeRule::Band},
    .ByCategory = ColModes | ColBands,
    .Rows = {{.From = 0},
             {.From = 1, .Modes = {"SSB"}, .Bands = "b"},
             {.From = 2, .Modes = {"CW"}, .Bands = "b"},
             {.From = 3, .Modes = {"SSB"}, .Bands = "c"},
             {.From = 4, .Modes = {"CW"}, .Bands = "c"},
             {.From = 5, .Modes = {"SSB", "CW"}, .Bands = "k"},
             {.From = 6, .Modes = {"SSB", "CW"}, .Bands = "l"},
             {.From = 7}},
};

// The kivoqrp build exchanges the name in field 1.
void NordrheinRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // Only the kivoqrp variant changes anything. The false argument leaves out the locator, whereas
  // ShRule passes true for the categories that add a "LOC" field.
  if (inputs.Variant == RuleDataVariant::Kivoqrp) SendNameExchange(inputs, build, false);
}

}  // namespace

// Code 'a' pairs the table with NordrheinRule and declares no dialog.
constinit const CatalogueEntry kNordrheinContest{
    .Code = 'a',
    .Data = &kNordrhein,
    .Rule = NordrheinRule,
    .Points = {qsopoints::OnePoint, 3, 0},
};
