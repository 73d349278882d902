// O-QRP (contest code 'b'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;

// One literal builds the table for either variant, so the two tables differ only in the title and
// dates changed below.
CatalogueData OqrpData(RuleDataVariant variant) {
  // The window from 29.12 15:00 to 30.12 15:00 spans 24 hours. Rows vary only the sent fields, and
  // every row sends the QSO number first. Categories 1 to 3 then send the fixed text VLP, QRP or
  // MP. Category 4 and the row from 0 send the free-text kind without a fixed text. CW on bands
  // "bce" is common to all categories.
  CatalogueData d{
      .ProgramTitle = "KIV O-QRP Version 2012-3.0",
      .ContestName = "Original-QRP-Contest ",
      .AppendStartYear = true,
      .WindowDateFrom = "29.12.2012",
      .WindowDateTo = "30.12.2012",
      .WindowTimeFrom = "15:00",
      .WindowTimeTo = "15:00",
      .Scope = MultiplierScope::PerBand,
      .Outputs = {1, 2, 3, 4, 5, 6, 7, 10},
      .Categories = {{"V L P  (1W out / 2W in)", "VLP", 0},
                     {"Q R P  (5W out / 10W in)", "QRP", 0},
                     {"M P    (20W out / 40W in)", "MP", 0},
                     {"Keine QRO-Klasse", "keine QRO-Klasse", 0}},
      .Common = {.Modes = {"CW"},
                 .Bands = "bce",
                 .Received = {K::QsoNumber, K::FreeText},
                 .Captions = {"", "Klasse"},
                 .MultiplierKinds = {MkPrefix, MkDlCounts},
                 .MultiplierNames = {"DXCC"},
                 .Dupe = DupeRule::Band},
      .ByCategory = ColSent,
      .Rows = {{.From = 0, .Sent = {SendKind(K::QsoNumber), SendKind(K::FreeText)}},
               {.From = 1, .Sent = {SendKind(K::QsoNumber), SendText(K::FreeText, "VLP")}},
               {.From = 2, .Sent = {SendKind(K::QsoNumber), SendText(K::FreeText, "QRP")}},
               {.From = 3, .Sent = {SendKind(K::QsoNumber), SendText(K::FreeText, "MP")}},
               {.From = 4, .Sent = {SendKind(K::QsoNumber), SendKind(K::FreeText)}}},
  };
  // The kivoqrp build carries the later contest of this entry.
  if (variant == RuleDataVariant::Kivoqrp) {
    // Only the title and both dates change. The times stay at 15:00, so the later window is 28.12
    // to 29.12, again 24 hours.
    d.ProgramTitle = "KIV O-QRP Version 2013-1.0";
    d.WindowDateFrom = "28.12.2013";
    d.WindowDateTo = "29.12.2013";
  }
  return d;
}

// Both tables are built once during static initialization. The entry points at kOqrp, and OqrpRule
// applies kOqrpKivoqrp at rule-build time.
const CatalogueData kOqrp = OqrpData(RuleDataVariant::Standard);
const CatalogueData kOqrpKivoqrp = OqrpData(RuleDataVariant::Kivoqrp);

// For kivoqrp the whole later table is applied to the build. Other variants are left as built from
// the entry's Data.
void OqrpRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // The kivoqrp build carries the later contest of this entry.
  if (inputs.Variant == RuleDataVariant::Kivoqrp) ApplyCatalogueData(kOqrpKivoqrp, inputs, build);
}

}  // namespace

// The dialog is of station kind with file prefix "OQRP" and BuildKinds set.
constinit const CatalogueEntry kOqrpContest{
    .Code = 'b',
    .Data = &kOqrp,
    .Rule = OqrpRule,
    .Dialog = {
        .Kind = ExtraFieldKind::Station,
        .StationFilePrefix = "OQRP",
        .BuildKinds = true,
    },
    .Points = {qsopoints::OnePoint, 3, 0},
};
