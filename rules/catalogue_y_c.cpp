// Catalogue entries Y, o, O, Q, 1, 2, 3, c.
#include "catalogue_y_c.h"

#include "catalogueentry.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// ---- 'Y': VFDB ----

CategoryData VfdbRow(int from, std::vector<std::string> modes, std::string bands) {
  // Builds one VFDB category row. It receives the partner's DOK in field 1 and sends the station's
  // own DOK, with DOK as the only multiplier. Fields 2 and 3 keep their defaults: no kind, no text
  // and no caption.
  return CategoryData{.From = from,
                      .Modes = std::move(modes),
                      .Bands = std::move(bands),
                      .Received = {K::Dok},
                      .Sent = {SendKind(K::Dok, S::OwnDok)},
                      .Captions = {"DOK"},
                      .MultiplierKinds = {MkDok},
                      .MultiplierNames = {"DOK"}};
}

// Starts from the plain DOK row with SSB and CW. It fills index 1 (the second field) with the
// four-character locator square, sent from the first four characters of the own locator. That
// square becomes a second multiplier named "Loc".
CategoryData VfdbUkwRow(int from, std::string bands) {
  CategoryData row = VfdbRow(from, {"SSB", "CW"}, std::move(bands));
  row.Received[1] = K::LocatorSquare;
  row.Sent[1] = SendKind(K::LocatorSquare, S::OwnLocatorSquare);
  row.Captions[1] = "LOC";
  row.MultiplierKinds = {MkDok, MkLocatorSquare};
  row.MultiplierNames[1] = "Loc";
  return row;
}

// Only modes, bands, exchange, captions and multiplier kinds and names vary by category. The DOK
// list with district letters "Z" and the band-and-mode dupe rule come from Common for every
// category. The From 0 row covers categories 0 and 1. The rows From 2 to 6 each cover exactly
// their own number, and the From 7 row covers 7 and above.
const CatalogueData kVfdb = [] {
  // Categories 7 and up keep the DOK exchange but get an empty mode list, an empty band string and
  // an empty multiplier kind set.
  CategoryData rest = VfdbRow(7, {}, "");
  rest.MultiplierKinds = {};
  // PointsDoks has no entries, only the district letters "Z". The six categories carry period
  // numbers 1 to 6, one per listed period and in the same order, and each period names the band
  // letters of its row.
  return CatalogueData{
      .ProgramTitle = "KIV VFDB Version 2013-4.0",
      .ContestName = "VFDB-Contest",
      .WindowDateFrom = "12.10.2013",
      .WindowDateTo = "12.10.2013",
      .WindowTimeFrom = "07:00:00",
      .WindowTimeTo = "11:00:00",
      .Scope = MultiplierScope::PerBand,
      .Outputs = {1, 2, 4, 5, 6},
      .PointsDoks = {{}, "Z"},
      .TotalsInExtraRecord = true,
      .Periods = {{"09.02.2013", "", "07:00:00", "09:00:00", "b"},
                  {"09.02.2013", "", "09:00:00", "11:00:00", "c"},
                  {"08.06.2013", "", "12:00:00", "14:00:00", "k"},
                  {"08.06.2013", "", "14:00:00", "15:00:00", "l"},
                  {"12.10.2013", "", "06:00:00", "08:00:00", "b"},
                  {"12.10.2013", "", "08:00:00", "10:00:00", "c"}},
      .Categories = {{"1: 09.02. 07.00-09.00 80 m SSB", "", 1},
                     {"2: 09.02. 09.00-11.00 40 m SSB", "", 2},
                     {"3: 08.06. 12.00-14.00 2 m SSB/CW", "", 3},
                     {"4: 08.06. 14.00-15.00 70 cm SSB/CW", "", 4},
                     {"5: 12.10. 06.00-08.00 80 m CW", "", 5},
                     {"6: 12.10. 08.00-10.00 40 m CW", "", 6}},
      .Common = {.MultiplierDoks = {{"VFDB", "DVZ", "CPU", "VO", "MORSE", "YLZ", "600WW"}, "Z"},
                 .Dupe = DupeRule::BandAndMode},
      .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions |
                    ColMultiplierKinds | ColMultiplierNames,
      .Rows = {VfdbRow(0, {"SSB"}, "b"), VfdbRow(2, {"SSB"}, "c"), VfdbUkwRow(3, "k"),
               VfdbUkwRow(4, "l"), VfdbRow(5, {"CW"}, "b"), VfdbRow(6, {"CW"}, "c"), rest},
  };
}();

// ---- 'o': VFDB-Tage ----

const CatalogueData kVfdbTage = [] {
  // Every row offers the same three modes. hf and ukw are the band-letter strings of the two
  // contest parts, and the listener rows reuse them.
  const std::vector<std::string> modes{"SSB", "CW", "FM"};
  const std::string hf = "bcdefghi";
  const std::string ukw = "klmnopq";
  // Only modes, bands and the listener flag vary by category. The DOK exchange, the multiplier
  // list and the band-and-day dupe rule come from Common. From 0 covers categories 0 and 1 and
  // From 2 covers part 2. From 3 and From 4 are the listener entries of parts 1 and 2, and From 5
  // upward gets no modes or bands. Every category here has period number 0.
  return CatalogueData{
      .ProgramTitle = "KIV VFDB-Tage Version 2013-2.0",
      .ContestName = "VFDB-Aktivit\xE4tstage",
      .WindowDateFrom = "06.05.2013",
      .WindowDateTo = "10.05.2013",
      .WindowTimeFrom = "16:00:00",
      .WindowTimeTo = "18:00:00",
      .Scope = MultiplierScope::WholeContest,
      .Outputs = {1, 2, 4, 5, 6},
      .PointsDoks = {{}, "Z"},
      .TotalsInExtraRecord = true,
      .Categories = {{"Teil 1: 06.05.-10.05.2013 KW", "KW", 0},
                     {"Teil 2: 04.11.-08.11.2013 UKW", "UKW", 0},
                     {"Teil 1: 06.05.-10.05.2013 KW SWL", "KW SWL", 0},
                     {"Teil 2: 04.11.-08.11.2013 UKW SWL", "UKW SWL", 0}},
      .Common = {.Received = {K::Dok},
                 .Sent = {SendKind(K::Dok, S::OwnDok)},
                 .Captions = {"DOK"},
                 .MultiplierKinds = {MkDok},
                 .MultiplierNames = {"DOK"},
                 // Entry 7 is a gap.
                 .MultiplierDoks = {{"VFDB", "DVZ", "CPU", "VFDB60", "VHV12", "15Z91", "", "VO",
                                     "BUGA2011", "MORSE", "15ZBAY", "MKF12", "20KRAKAU",
                                     "WFWC2011", "60Z07", "YLZ", "800WSO", "10TRG", "600WW"},
                                    "Z"},
                 .Dupe = DupeRule::BandAndDay},
      .ByCategory = ColModes | ColBands | ColSwlEntry,
      .Rows = {{.From = 0, .Modes = modes, .Bands = hf},
               {.From = 2, .Modes = modes, .Bands = ukw},
               {.From = 3, .Modes = modes, .Bands = hf, .SwlEntry = true},
               {.From = 4, .Modes = modes, .Bands = ukw, .SwlEntry = true},
               {.From = 5}},
  };
}();

// ---- 'O': SH ----

CategoryData ShKwRow(int from, std::vector<std::string> modes, std::string bands = "cb") {
  // KW row for SH. Field 1 is a QSO number with an empty fixed text, because its source is None.
  // Field 2 is the own DOK, and four multiplier kinds apply. The bands default to "cb", so most
  // callers pass only the modes.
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

// UKW row that adds the full own locator as a third sent field. It sets no MultiplierKinds, and
// kSh lists ColMultiplierKinds in ByCategory, so the UKW categories end with an empty multiplier
// kind set.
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

// The listener row takes the KW exchange and the four multiplier kinds. It offers all three modes
// and both the UKW and the KW band letters, and it is the only SH row with SwlEntry set.
const CatalogueData kSh = [] {
  CategoryData swl = ShKwRow(7, {"SSB", "CW", "FM"}, "klcb");
  swl.SwlEntry = true;
  // The row order gives categories 0-1 CW, 2 SSB, 3 CW/SSB, 4 UKW, 5 CW/SSB, 6 UKW, 7 listener,
  // and 8 and up nothing. Multiplier names, the DOK list with district letter "M" and the dupe
  // rule are shared by all categories. ExcludedOwnDok is read from the station's own DOK when the
  // table is applied.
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

// ---- 'Q': Schwaben ----

const CatalogueData kSchwaben = [] {
  // HF row with the DOK exchange only, CW and SSB, on band letters "bc", the same letters as the
  // morning period.
  CategoryData hf{.From = 0,
                  .Modes = {"CW", "SSB"},
                  .Bands = "bc",
                  .Received = {K::Dok},
                  .Sent = {SendKind(K::Dok, S::OwnDok)},
                  .Captions = {"DOK"}};
  // UKW row that adds the full own locator in field 2 and allows FM. Its band letters "kl" are
  // those of the afternoon period.
  CategoryData ukw{.From = 2,
                   .Modes = {"CW", "SSB", "FM"},
                   .Bands = "kl",
                   .Received = {K::Dok, K::Locator},
                   .Sent = {SendKind(K::Dok, S::OwnDok), SendKind(K::Locator, S::OwnLocator)},
                   .Captions = {"DOK", "LOC"}};
  // Categories 3 and above copy the HF exchange but get no modes or bands.
  CategoryData rest = hf;
  rest.From = 3;
  rest.Modes = {};
  rest.Bands = "";
  // With rows From 0, 2 and 3, categories 0 and 1 use the HF row and category 2 uses the UKW row;
  // ApplySchwaben relies on this when it tests for category 2. The points DOK list has three
  // entries and district letters "T".
  return CatalogueData{
      .ProgramTitle = "KIV Schwaben Version 2013-1.0",
      .ContestName = "Schwaben-Contest 2013",
      .WindowDateFrom = "05.01.2013",
      .WindowDateTo = "05.01.2013",
      .WindowTimeFrom = "07:00:00",
      .WindowTimeTo = "16:00:00",
      .Scope = MultiplierScope::WholeContest,
      .Outputs = {1, 2, 3, 4, 5, 6, 7, 8, 10},
      .PointsDoks = {{"Z30", "DVT", "VO"}, "T"},
      .TotalsInExtraRecord = true,
      .Periods = {{"05.01.2013", "", "07:00:00", "11:00:00", "bc"},
                  {"05.01.2013", "", "12:00:00", "16:00:00", "kl"}},
      .Categories = {{"A: KW 80m, 40m", "A: KW 80m, 40m", 0},
                     {"B: UKW 2m, 70cm", "B: UKW 2m, 70cm", 0}},
      .Common = {.Dupe = DupeRule::BandAndMode},
      .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions,
      .Rows = {hf, ukw, rest},
  };
}();

// ---- '1': DARC 10 m ----

const CatalogueData kDarc10{
    .ProgramTitle = "KIV DARC10 Version 2013-2.0",
    .ContestName = "DARC 10-m-Contest ",
    .AppendStartYear = true,
    .WindowDateFrom = "13.01.2013",
    .WindowDateTo = "13.01.2013",
    .WindowTimeFrom = "09:00:00",
    .WindowTimeTo = "11:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6, 7, 8, 10},
    .TotalsInExtraRecord = true,
    .Categories = {{"Single operator, mixed, low power", "DL_mixed_low", 0},
                   {"Single operator, mixed, high power", "DL_mixed_high", 0},
                   {"Single operator, CW, low power", "DL_CW_low", 0},
                   {"Single operator, CW, high power", "DL_CW_high", 0},
                   {"Single operator, mixed", "Ausland_mixed", 0},
                   {"Single operator, CW", "Ausland_CW", 0}},
    .Common = {.Modes = {"CW", "SSB"},
               .Bands = "i",
               .Received = {K::QsoNumber, K::Dok},
               .Sent = {SendKind(K::QsoNumber), SendKind(K::Dok, S::OwnDok)},
               .Captions = {"", "DOK"},
               .MultiplierKinds = {MkPrefix, MkDlCounts, MkDok, MkSecondPrefix},
               .MultiplierNames = {"DOK", "DXCC"},
               .Dupe = DupeRule::Band},
};

// ---- '2': WNQAC, '3': WNC, 'c': WNA ----

const std::vector<std::string> kWestfalenNordDoks{
    "1N", "2N", "3N", "4N", "5N", "6N", "7N", "8N", "9N", "10N", "11N", "12N", "13N", "WN"};

// Only a daily time window is set, so the window dates stay empty. ByCategory is 0, so every
// category takes all fields from Common. The shared Westfalen Nord list is used with no district
// letters.
const CatalogueData kWnqac{
    .ProgramTitle = "KIV WNQAC Version 2006-1.0",
    .ContestName = "WNQAC",
    .WindowTimeFrom = "19:00:00",
    .WindowTimeTo = "21:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .TotalsInExtraRecord = true,
    .Categories = {{"alle", "", 0}},
    .Common = {.Modes = {"SSB", "CW", "FM"},
               .Bands = "k",
               .Received = {K::Dok, K::LocatorSquare},
               .Sent = {SendKind(K::Dok, S::OwnDok),
                        SendKind(K::LocatorSquare, S::OwnLocatorSquare)},
               .Captions = {"DOK", "LOC"},
               .MultiplierKinds = {MkDok, MkLocatorSquare},
               .MultiplierNames = {"DOK", "Loc"},
               .MultiplierDoks = {kWestfalenNordDoks, ""},
               .Dupe = DupeRule::Band},
};

// The multiplier list is the shared Westfalen Nord list with four entries appended, 18 in all,
// plus district letters "N".
const CatalogueData kWnc = [] {
  std::vector<std::string> doks = kWestfalenNordDoks;
  doks.insert(doks.end(), {"Z14", "Z41", "Z60", "Z80"});
  // Only the listener flag varies by category: 0 and 1 are regular, 2 (the "SWL" category) sets
  // SwlEntry, and 3 and up are regular again. No window is given, so its dates and times stay
  // empty.
  return CatalogueData{
      .ProgramTitle = "KIV WNC Version 2006-1.0",
      .ContestName = "WNC",
      .Scope = MultiplierScope::PerBand,
      .Outputs = {1, 2, 3, 4, 5, 6},
      .TotalsInExtraRecord = true,
      .Categories = {{"SSB/CW", "", 0}, {"SWL", "", 0}},
      .Common = {.Modes = {"SSB", "CW"},
                 .Bands = "bci",
                 .Received = {K::Dok},
                 .Sent = {SendKind(K::Dok, S::OwnDok)},
                 .Captions = {"DOK"},
                 .MultiplierKinds = {MkDok},
                 .MultiplierNames = {"DOK"},
                 .MultiplierDoks = {doks, "N"},
                 .Dupe = DupeRule::Band},
      .ByCategory = ColSwlEntry,
      .Rows = {{.From = 0}, {.From = 2, .SwlEntry = true}, {.From = 3}},
  };
}();

// The times here are hours and minutes only, and the Anywhere dupe rule applies. The DOK list is
// "WN" from the shared list plus the four entries that WNC appends.
const CatalogueData kWna{
    .ProgramTitle = "KIV WNA Version 2010-1.0",
    .ContestName = "Westfalen Nord Aktivit\xE4tstag",
    .WindowTimeFrom = "19:00",
    .WindowTimeTo = "21:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .TotalsInExtraRecord = true,
    .Categories = {{"alle", "", 0}},
    .Common = {.Modes = {"SSB", "CW", "FM"},
               .Bands = "kl",
               .Received = {K::Dok},
               .Sent = {SendKind(K::Dok, S::OwnDok)},
               .Captions = {"DOK"},
               .MultiplierKinds = {MkDok},
               .MultiplierNames = {"DOK"},
               .MultiplierDoks = {{"WN", "Z14", "Z41", "Z60", "Z80"}, "N"},
               .Dupe = DupeRule::Anywhere},
};

}  // namespace

void ApplyVfdb(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // The table is applied first so that the line below wins. ApplyCatalogueData sets SwlEntryFlag
  // from the category values, and for VFDB that is always 0 because ColSwlEntry is not in
  // ByCategory. Only extra number 2 turns the flag on.
  ApplyCatalogueData(kVfdb, inputs, build);
  // Extra number 2 is the listener group of the contest's extra field.
  if (inputs.ExtraNumber == 2) build.Rules.SwlEntryFlag = 1;
}

void ApplyVfdbTage(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // There are no input-dependent changes, so the table alone defines the rules.
  ApplyCatalogueData(kVfdbTage, inputs, build);
}

void ApplySh(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // Only the table is applied, so ExcludedOwnDok holds the own DOK read through the table's OwnDok
  // source.
  ApplyCatalogueData(kSh, inputs, build);
  // The kivoqrp build gives 'O' its name exchange in field 1 at this point
  // and leaves ExcludedOwnDok empty (RuleDataVariant::Kivoqrp); that form is
  // not built yet.
}

void ApplySchwaben(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // This runs after the table, so it overwrites only field 1's kind. That field's text stays as
  // the table set it: the own DOK, which is empty here. Example: with no own DOK, category 1 sends
  // a QSO number, while category 2 keeps DOK and locator.
  ApplyCatalogueData(kSchwaben, inputs, build);
  // Without an own DOK the station sends a QSO number instead, except on UKW;
  // the caption stays "DOK".
  if (inputs.StationDok.empty() && inputs.Category != 2)
    build.Rules.SentKinds[0] = ExchangeKind::QsoNumber;
}

void ApplyDarc10(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kDarc10, inputs, build);
  // Without an own DOK only the QSO number is sent.
  if (inputs.StationDok.empty()) {
    // Field 2 loses both its kind and its text, so the QSO number in field 1 is the only sent
    // item. The captions still read "" and "DOK".
    build.Rules.SentKinds[1] = ExchangeKind::None;
    build.Rules.SentTexts[1].clear();
  }
}

void ApplyWnqac(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kWnqac, inputs, build);
}

void ApplyWnc(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kWnc, inputs, build);
}

void ApplyWna(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kWna, inputs, build);
}
