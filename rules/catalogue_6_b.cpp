// Catalogue entries 6, 7, 8, m, 9, a, 4, b.
#include "catalogue_6_b.h"

#include "catalogueentry.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// ---- '6': HSC ----

const CatalogueData kHsc{
    .ProgramTitle = "KIV HSC Version 2013-1.0",
    .ContestName = "HSC-CW-Contest",
    .WindowDateFrom = "24.02.2013",
    .WindowDateTo = "03.11.2013",
    .WindowTimeFrom = "09:00:00",
    .WindowTimeTo = "17:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .TotalsInExtraRecord = true,
    .Periods = {{"24.02.2013", "", "09:00:00", "17:00:00", "bcgei"},
                {"03.11.2013", "", "09:00:00", "17:00:00", "bcgei"}},
    .Categories = {{"Febr. 1- HSC-Mitglieder (max. 150W Output)", "", 1},
                   {"Febr. 2- Nichtmitglieder (max. 150W Output)", "", 1},
                   {"Febr. 3- QRP Stationen (max. 5W Output)", "", 1},
                   {"Nov. 1- HSC-Mitglieder (max. 150W Output)", "", 2},
                   {"Nov. 2- Nichtmitglieder (max. 150W Output)", "", 2},
                   {"Nov. 3- QRP Stationen (max. 5W Output)", "", 2}},
    .Common = {.Modes = {"CW"},
               .Bands = "bcegi",
               .Received = {K::FreeText},
               .Sent = {SendText(K::FreeText, "NM")},
               .Dupe = DupeRule::BandAndDay},
};

// ---- '7': DIG ----

const CatalogueData kDig = [] {
  // Shared by the SSB and CW rows (through the copy) and by the catch-all row, so every HF
  // category and any category past the list count the same four multiplier kinds.
  const MultiplierKindSet hfKinds{MkPrefix, MkDlCounts, MkSecondPrefix, MkMemberNumber};
  // The SSB row is the template. From 0 serves categories 0 and 1, and category 1 is the first
  // listed, KW SSB; the same pairing holds in AGCW, where From 2 gives category 2, class A 70 cm,
  // band l.
  CategoryData ssb{.From = 0,
                   .Modes = {"SSB"},
                   .Bands = "bcegi",
                   .Received = {K::MemberNumber},
                   .Sent = {SendKind(K::MemberNumber)},
                   .MultiplierKinds = hfKinds,
                   .MultiplierNames = {"DXCC", "DIG"}};
  // cw inherits bands, exchange, multiplier kinds and names from ssb; only its first category (2,
  // KW CW) and its mode differ.
  CategoryData cw = ssb;
  cw.From = 2;
  cw.Modes = {"CW"};
  // VHF (category 3) exchanges the member number plus the own locator, and counts only the member
  // number as a multiplier.
  CategoryData vhf{.From = 3,
                   .Modes = {"SSB", "CW", "FM"},
                   .Bands = "k",
                   .Received = {K::MemberNumber, K::Locator},
                   .Sent = {SendKind(K::MemberNumber), SendKind(K::Locator, S::OwnLocator)},
                   .MultiplierKinds = {MkMemberNumber},
                   .MultiplierNames = {"DIG"}};
  // The UHF row copies VHF, moves to band l, and captions the second field "LOC", which the VHF
  // row leaves uncaptioned.
  CategoryData uhf = vhf;
  uhf.From = 4;
  uhf.Bands = "l";
  uhf.Captions = {"", "LOC"};
  // From 5 is one past the four categories. This row leaves Modes and Bands empty but keeps the HF
  // exchange and multipliers.
  CategoryData rest{.From = 5,
                    .Received = {K::MemberNumber},
                    .Sent = {SendKind(K::MemberNumber)},
                    .MultiplierKinds = hfKinds};
  // ByCategory names every field the rows set, so Common supplies only the dupe rule and
  // BandByTime. Each period pairs a time slot with band letters, e.g. on the second day b from
  // 07:00 to 09:00, then c from 09:00 to 11:00.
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

// ---- '8': AGCW ----

CategoryData AgcwRow(int from, std::string bands, std::string powerClass) {
  // One AGCW row: the given bands, and a fixed class letter sent between the QSO number and the
  // own locator. The class comes back in the received FreeText field. Empty strings make the
  // catch-all row.
  return CategoryData{.From = from,
                      .Bands = std::move(bands),
                      .Sent = {SendKind(K::QsoNumber), SendText(K::FreeText, std::move(powerClass)),
                               SendKind(K::Locator, S::OwnLocator)}};
}

// Categories pair with rows by From: category 1 (class A 2 m) falls under From 0, giving "k" and
// "A"; category 6 (class C 70 cm) gets "l" and "C"; From 7 lies past the six categories.
const CatalogueData kAgcw{
    .ProgramTitle = "KIV AGCW Version 2013-3.0",
    .ContestName = "AGCW - VHF/UHF-Contest 2013",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6, 7, 10, 13},
    .Categories = {{"A: bis 5 Watt Output VHF 2m", "Klasse A VHF 2m", 0},
                   {"A: bis 5 Watt Output UHF 70cm", "Klasse A UHF 70cm", 0},
                   {"B: 5-50W Output VHF 2m", "Klasse B VHF 2m", 0},
                   {"B: 5-50W Output UHF 70cm", "Klasse B UHF 70cm", 0},
                   {"C: mehr als 50W Output VHF 2m", "Klasse C VHF 2m", 0},
                   {"C: mehr als 50W Output UHF 70cm", "Klasse C UHF 70cm", 0}},
    .Common = {.Modes = {"CW"},
               .Received = {K::QsoNumber, K::FreeText, K::Locator},
               .Captions = {"", "", "LOC"},
               .Dupe = DupeRule::Band},
    .ByCategory = ColBands | ColSent,
    .Rows = {AgcwRow(0, "k", "A"), AgcwRow(2, "l", "A"), AgcwRow(3, "k", "B"),
             AgcwRow(4, "l", "B"), AgcwRow(5, "k", "C"), AgcwRow(6, "l", "C"),
             AgcwRow(7, "", "")},
};

// ---- 'm': Grossraum 80m ----

const CatalogueData kGrossraum80m{
    .ProgramTitle = "KIV Gro\xDFraum 80m Version 2010-1.0",
    .ContestName = "Gro\xDFraum-Mobilwettbewerb 80m ",
    .AppendStartYear = true,
    .WindowTimeFrom = "05:30",
    .WindowTimeTo = "07:30",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6, 7, 10},
    .Categories = {{"alle", "", 0}},
    .Common = {.Modes = {"CW", "SSB", "FM"},
               .Bands = "bkl",
               .Received = {K::FreeText, K::Locator},
               .Sent = {SendKind(K::FreeText), SendKind(K::Locator, S::OwnLocator)},
               .Captions = {"Teiln.Nr.", "LOC"},
               .Dupe = DupeRule::Band},
};

// ---- '9': Fieldday ----

const CatalogueData kFieldday{
    .ProgramTitle = "KIV Fieldday Version 2013-2.0",
    .ContestName = "IARU-Region-1-Fieldday ",
    .AppendStartYear = true,
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6, 7, 10},
    .Categories =
        {{"Portable, single operator, QRP, assisted", "Portable-single operator-QRP-assisted", 0},
         {"Portable, multi operator, low power, non-assisted",
          "Portable-multi operator-low power-non-assisted", 0},
         {"Portable, multi operator, low power, assisted",
          "Portable-multi operator-low power-assisted", 0},
         {"Portable, multi operator, QRP, assisted", "Portable-multi operator-QRP-assisted", 0},
         {"Portable, multi operator, high power, assisted",
          "Portable-multi operator-high power-assisted", 0},
         {"Fixed", "Fixed", 0}},
    .Common = {.Modes = {"CW", "SSB"},
               .Bands = "abcegi",
               .Received = {K::QsoNumber},
               .Sent = {SendKind(K::QsoNumber)},
               .MultiplierKinds = {MkPrefix, MkDlCounts, MkSecondPrefix},
               .MultiplierNames = {"DXCC"},
               .Dupe = DupeRule::Band},
};

// ---- 'a': Nordrhein ----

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

// ---- '4': RTC-Party ----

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

// ---- 'b': O-QRP ----

CatalogueData OqrpData(RuleDataVariant variant) {
  // Categories 0 and 4 (no QRO class) send the free-text field without a fixed text, while
  // categories 1 to 3 send their class name, e.g. category 2 sends "QRP".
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
    // Only the title and the window dates change; periods, categories and rows stay those of the
    // standard table.
    d.ProgramTitle = "KIV O-QRP Version 2013-1.0";
    d.WindowDateFrom = "28.12.2013";
    d.WindowDateTo = "29.12.2013";
  }
  // Returned by value, so each variant gets its own independent table.
  return d;
}

// Both tables are built once, at static initialisation, and live for the whole run; ApplyOqrp only
// picks one and never rebuilds.
const CatalogueData kOqrp = OqrpData(RuleDataVariant::Standard);
const CatalogueData kOqrpKivoqrp = OqrpData(RuleDataVariant::Kivoqrp);

}  // namespace

// Table first: SendExtraNumber then works on the sent fields the table has just filled.
void ApplyHsc(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kHsc, inputs, build);
  // Members send their member number, everyone else "NM".
  SendExtraNumber(inputs, build, 0, "#####");
}

// Sends the extra number with a six-place pattern, one place more than HSC's "#####".
void ApplyDig(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kDig, inputs, build);
  SendExtraNumber(inputs, build, 0, "######");
}

// Everything comes from the table's rows, including the class letter sent; no further input is
// read.
void ApplyAgcw(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kAgcw, inputs, build);
}

// The "@" pattern is the notation that NumberStyle::Age shows as "@@", here five places long. The
// third argument is 0, as in HSC and DIG.
void ApplyGrossraum80m(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kGrossraum80m, inputs, build);
  SendExtraNumber(inputs, build, 0, "@@@@@");
}

// Table only: one set of modes, bands, exchange and multipliers serves every category.
void ApplyFieldday(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kFieldday, inputs, build);
}

// The standard and kivoqrp variants get the same table here, since inputs.Variant is not read.
void ApplyNordrhein(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kNordrhein, inputs, build);
  // The kivoqrp build gives 'a' its name exchange in field 1 at this point
  // (RuleDataVariant::Kivoqrp); that form is not built yet.
}

// Passes 1 where HSC, DIG and Grossraum pass 0. The table's second sent field is the free text
// captioned "RTC-Nr".
void ApplyRtcParty(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kRtcParty, inputs, build);
  SendExtraNumber(inputs, build, 1, "######");
}

// Any variant other than Kivoqrp gets the standard table.
void ApplyOqrp(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(inputs.Variant == RuleDataVariant::Kivoqrp ? kOqrpKivoqrp : kOqrp, inputs,
                     build);
}
