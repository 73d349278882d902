// Catalogue entries U, I, l, Z, C, K, A, f.
#include "catalogue_u_f.h"

#include "catalogueentry.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// Local copies of the mode lists. This file has no all-modes list, so the Nordsee 10 m row spells
// out its four modes.
const std::vector<std::string> kSsbCw{"SSB", "CW"};
const std::vector<std::string> kSsbCwFm{"SSB", "CW", "FM"};

// Same helper as in catalogue_r_l.cpp. Each copy lives in its file's unnamed namespace, so the two
// definitions do not clash when linked.
CategoryData BandRow(int from, std::vector<std::string> modes, std::string bands,
                     bool swl = false) {
  return CategoryData{.From = from, .Modes = std::move(modes), .Bands = std::move(bands),
                      .SwlEntry = swl};
}

// ---- 'U': BOC ----

// Short wave: DOK only; the band can follow the clock.
CategoryData BocHfRow(int from, std::vector<std::string> modes, std::string bands, bool swl) {
  // Every BOC short-wave row sets BandByTime and carries its own DOK multiplier, because Common
  // holds only the duplicate rule. The closing row at 13 is built here too, so it also has
  // BandByTime set.
  return CategoryData{.From = from,
                      .Modes = std::move(modes),
                      .Bands = std::move(bands),
                      .Received = {K::Dok},
                      .Sent = {SendKind(K::Dok, S::OwnDok)},
                      .Captions = {"DOK"},
                      .MultiplierKinds = {MkDok},
                      .MultiplierNames = {"DOK"},
                      .SwlEntry = swl,
                      .BandByTime = true};
}

// VHF and UHF: DOK and locator square.
CategoryData BocVhfRow(int from, std::string bands, bool swl) {
  // Modes are fixed to SSB, CW and FM. The exchange and the second multiplier use the locator
  // square rather than the full locator, and BandByTime keeps its default.
  return CategoryData{
      .From = from,
      .Modes = kSsbCwFm,
      .Bands = std::move(bands),
      .Received = {K::Dok, K::LocatorSquare},
      .Sent = {SendKind(K::Dok, S::OwnDok), SendKind(K::LocatorSquare, S::OwnLocatorSquare)},
      .Captions = {"DOK", "LOC"},
      .MultiplierKinds = {MkDok, MkLocatorSquare},
      .MultiplierNames = {"DOK", "Loc"},
      .SwlEntry = swl};
}

// Six entrant categories, mirrored by six listener categories at From 7 to 12. 80 m and 40 m are
// separate classes with category number 0, while the 2 m and 70 cm classes carry 5 and 6, matching
// the "k" and "l" periods. Each short-wave band has two one-hour periods on the first day. Since
// Common sets only the duplicate rule, ByCategory lists every column the rows fill, multipliers
// included.
const CatalogueData kBoc{
    .ProgramTitle = "KIV BOC Version 2013-1.0",
    .ContestName = "Bayern-Ost-Contest",
    .WindowDateFrom = "19.10.2013",
    .WindowDateTo = "20.10.2013",
    .WindowTimeFrom = "06:00:00",
    .WindowTimeTo = "10:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6},
    .TotalsInExtraRecord = true,
    .Periods = {{"19.10.2013", "", "06:00:00", "07:00:00", "b"},
                {"19.10.2013", "", "07:00:00", "08:00:00", "b"},
                {"19.10.2013", "", "08:00:00", "09:00:00", "c"},
                {"19.10.2013", "", "09:00:00", "10:00:00", "c"},
                {"20.10.2013", "", "07:00:00", "08:30:00", "k"},
                {"20.10.2013", "", "09:00:00", "10:00:00", "l"}},
    .Categories = {{"A 80m-KW (CW)", "Klasse A80", 0},
                   {"A 40m-KW (CW)", "Klasse A40", 0},
                   {"B 80m-KW (SSB)", "Klasse B80", 0},
                   {"B 40m-KW (SSB)", "Klasse B40", 0},
                   {"C 2m - VHF", "Klasse C", 5},
                   {"D 70cm - UHF", "Klasse D", 6},
                   {"A-SWL: KW80 (CW)", "Klasse A80-SWL", 0},
                   {"A-SWL: KW40 (CW)", "Klasse A40-SWL", 0},
                   {"B-SWL: KW80 (SSB)", "Klasse B80-SWL", 0},
                   {"B-SWL: KW40 (SSB)", "Klasse B40-SWL", 0},
                   {"C-SWL: VHF", "Klasse C-SWL", 5},
                   {"D-SWL: UHF", "Klasse D-SWL", 6}},
    .Common = {.Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions |
                  ColMultiplierKinds | ColMultiplierNames | ColSwlEntry | ColBandByTime,
    .Rows = {BocHfRow(0, {"CW"}, "b", false),
             BocHfRow(2, {"CW"}, "c", false),
             BocHfRow(3, {"SSB"}, "b", false),
             BocHfRow(4, {"SSB"}, "c", false),
             BocVhfRow(5, "k", false),
             BocVhfRow(6, "l", false),
             BocHfRow(7, {"CW"}, "b", true),
             BocHfRow(8, {"CW"}, "c", true),
             BocHfRow(9, {"SSB"}, "b", true),
             BocHfRow(10, {"SSB"}, "c", true),
             BocVhfRow(11, "k", true),
             BocVhfRow(12, "l", true),
             BocHfRow(13, {}, "", false)},
};

// ---- 'I': KW Nordsee ----

const CatalogueData kKwNordsee{
    .ProgramTitle = "KIV KW Nordsee Version 2008-1.0",
    .ContestName = "Kurzwellenaktivit\xE4tstag des Distriktes Nordsee",
    .WindowDateFrom = "03.10.2008",
    .WindowDateTo = "03.10.2008",
    .WindowTimeFrom = "08:00:00",
    .WindowTimeTo = "11:30:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .PointsDoks = {{}, "I"},
    .TotalsInExtraRecord = true,
    .Periods = {{"03.10.2008", "", "08:00:00", "10:00:00", "b"},
                {"03.10.2008", "", "10:00:00", "11:30:00", "c"}},
    .Categories = {{"A: 80 m", "Klasse A", 0}, {"B: 40 m", "Klasse B", 0}},
    .Common = {.Received = {K::Dok},
               .Sent = {SendKind(K::Dok, S::OwnDok)},
               .Captions = {"DOK"},
               .MultiplierKinds = {MkDok},
               .MultiplierDoks = {{}, "I"},
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands,
    .Rows = {BandRow(0, {"SSB", "CW", "DIGITAL"}, "b"),
             BandRow(2, {"SSB", "CW", "DIGITAL"}, "c"),
             BandRow(3, {}, "")},
};

// ---- 'l': Nordsee ----

const DokListData kNordseeDoks{
    {"Z02", "Z31", "Z36", "Z43", "Z53", "Z65", "ND", "DVI", "VO"}, "I"};

// Four sections, each on one band. Section B on 10 m takes all four modes; the others take CW and
// SSB. The section numbers 1 to 4 match the period positions, and Outputs omits 3.
const CatalogueData kNordsee{
    .ProgramTitle = "KIV Nordsee Version 2013-1.0",
    .ContestName = "Aktivit\xE4tstag des Distriktes Nordsee",
    .WindowDateFrom = "03.10.2013",
    .WindowDateTo = "03.10.2013",
    .WindowTimeFrom = "08:00:00",
    .WindowTimeTo = "16:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6},
    .PointsDoks = kNordseeDoks,
    .TotalsInExtraRecord = true,
    .Periods = {{"03.10.2013", "", "08:00:00", "10:00:00", "b"},
                {"03.10.2013", "", "10:00:00", "11:00:00", "i"},
                {"03.10.2013", "", "11:00:00", "13:00:00", "k"},
                {"03.10.2013", "", "13:00:00", "14:00:00", "l"}},
    .Categories = {{"Sektion A: 80 m CW+SSB", "Sektion A", 1},
                   {"Sektion B: 10 m ALL", "Sektion B", 2},
                   {"Sektion C: 2 m CW+SSB", "Sektion C", 3},
                   {"Sektion D: 70 cm CW+SSB", "Sektion D", 4}},
    .Common = {.Received = {K::Dok},
               .Sent = {SendKind(K::Dok, S::OwnDok)},
               .Captions = {"DOK"},
               .MultiplierKinds = {MkDok},
               .MultiplierNames = {"DOK"},
               .MultiplierDoks = kNordseeDoks,
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands,
    .Rows = {BandRow(0, {"CW", "SSB"}, "b"),
             BandRow(2, {"SSB", "CW", "FM", "DIGITAL"}, "i"),
             BandRow(3, {"CW", "SSB"}, "k"),
             BandRow(4, {"CW", "SSB"}, "l"),
             BandRow(5, {}, "")},
};

// ---- 'Z': IPARC ----

const CatalogueData kIparc{
    .ProgramTitle = "KIV IPARC Version 2013-1.0",
    .ContestName = "IPARC-Contest",
    .WindowDateFrom = "03.11.2012",
    .WindowDateTo = "04.11.2012",
    .WindowTimeFrom = "06:00:00",
    .WindowTimeTo = "18:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .ScoreIsBandSum = true,
    .MultiplierClubText = "IPA",
    .PointsClubText = "IPA",
    .TotalsInExtraRecord = true,
    .Categories = {{"A: Multi /Multi  Multi/Single, sowie Klub- und Sonderstationen ", "Klasse A", 0},
                   {"B: Single Op./ Single TRX", "Klasse B", 0},
                   {"C: SWL", "Klasse C", 0}},
    .Common = {.Received = {K::SerialPerMode, K::FreeText, K::UsState},
               .Sent = {SendKind(K::SerialPerMode), SendKind(K::FreeText)},
               .Captions = {"", "", "US-State"},
               .MultiplierKinds = {MkPrefix, MkDlCounts, MkUsState},
               .MultiplierNames = {"DXCC", "US-State"},
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands | ColSwlEntry,
    .Rows = {BandRow(0, kSsbCw, "bcegi"), BandRow(3, kSsbCw, "bcegi", true), BandRow(4, {}, "")},
};

// ---- 'C': BB ----

const DokListData kBbDoks{{"Z20", "Z86", "Z94", "BLN", "BRA", "DVD", "DVY", "YLY", "NOTY",
                           "NOTD", "YLD", "VO"},
                          "DY"};

// Sets the sent DOK and caption but no received kind; kBb gives the received DOK in Common and
// leaves ColReceived out of ByCategory. bandByTime is true only for the rows covering "bc".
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
  // Starts from the entrant row, so the first sent field stays the own DOK.
  CategoryData row = BbRow(from, std::move(modes), std::move(bands), bandByTime);
  row.Sent[1] = SendKind(K::QsoNumber);
  // The captions follow the two sent fields: DOK first, then Nr.
  row.Captions = {"DOK", "Nr"};
  // Marks the row as a listener entry; the two callers pass From 4 and 5, beside the two SWL
  // classes.
  row.SwlEntry = true;
  return row;
}

// Five classes: short-wave entrants on "bc" with the band following the clock, VHF entrants on
// "kl", class 3 limited to 80 m, and two listener classes. The VHF period from 08:00 to 10:00
// overlaps the short-wave ones. AppendStartYear is set, and as in every table here that sets it,
// ContestName ends in a space.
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

// ---- 'K': Koeln-Aachen ----

const CatalogueData kKoelnAachen{
    .ProgramTitle = "KIV K\xF6ln-Aachen Version 2012-1.0",
    .ContestName = "Herbst-Contest K\xF6ln-Aachen ",
    .AppendStartYear = true,
    .WindowDateFrom = "17.11.2012",
    .WindowDateTo = "18.11.2012",
    .WindowTimeFrom = "08:30:00",
    .WindowTimeTo = "20:30:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .TotalsInExtraRecord = true,
    .Periods = {{"17.11.2012", "", "15:30:00", "17:00:00", "k"},
                {"17.11.2012", "", "17:00:00", "18:00:00", "k"},
                {"17.11.2012", "", "18:00:00", "19:30:00", "l"},
                {"17.11.2012", "", "19:30:00", "20:30:00", "l"},
                {"18.11.2012", "", "08:30:00", "10:00:00", "i"},
                {"18.11.2012", "", "10:00:00", "11:00:00", "i"},
                {"18.11.2012", "", "14:00:00", "15:30:00", "b"},
                {"18.11.2012", "", "15:30:00", "16:30:00", "b"}},
    .Categories = {{"A: 80m  SSB", "Klasse A", 7},
                   {"B: 10m  SSB", "Klasse B", 5},
                   {"C:  2m (Fonie)SSB/FM", "Klasse C", 1},
                   {"D: 70cm (Fonie)SSB/FM", "Klasse D", 3},
                   {"E: 80m  CW", "Klasse E", 8},
                   {"F: 10m  CW", "Klasse F", 6},
                   {"G:  2m  CW", "Klasse G", 2},
                   {"H: 70cm CW", "Klasse H", 4}},
    .Common = {.Received = {K::SerialPerBand, K::Dok},
               .Sent = {SendKind(K::SerialPerBand), SendKind(K::Dok, S::OwnDok)},
               .Captions = {"", "DOK"},
               .MultiplierKinds = {MkDok},
               .MultiplierNames = {"DOK"},
               .MultiplierDoks = {{"Z12", "Z32", "Z37", "KA", "DVG", "VO", "YLG"}, "G"},
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands,
    .Rows = {BandRow(0, {"SSB"}, "b"),
             BandRow(2, {"SSB"}, "i"),
             BandRow(3, {"SSB", "FM"}, "k"),
             BandRow(4, {"SSB", "FM"}, "l"),
             BandRow(5, {"CW"}, "b"),
             BandRow(6, {"CW"}, "i"),
             BandRow(7, {"CW"}, "k"),
             BandRow(8, {"CW"}, "l"),
             BandRow(9, {}, "")},
};

// ---- 'A': CW ----

const CatalogueData kCw = [] {
  // The entrant row: CW on "bc" with the caption LDK.
  CategoryData entrant = BandRow(0, {"CW"}, "bc");
  entrant.Captions = {"LDK"};
  // The listener row is a copy of the entrant row. It shares modes, bands and caption and differs
  // only in From and the SWL flag.
  CategoryData swl = entrant;
  swl.From = 4;
  swl.SwlEntry = true;
  // Common gives only the duplicate rule, per band. The third row, at From 5 after the four
  // classes, sets nothing but From.
  return CatalogueData{
      .ProgramTitle = "KIV CW Version 2013-1.0",
      .ContestName = "Deutscher Telegraphie-Contest ",
      .AppendStartYear = true,
      .WindowDateFrom = "03.10.2013",
      .WindowDateTo = "03.10.2013",
      .WindowTimeFrom = "07:00:00",
      .WindowTimeTo = "10:00:00",
      .Scope = MultiplierScope::PerBand,
      .Outputs = {1, 2, 3, 4, 5, 6, 7},
      .Categories = {{"1. QRP = bis 5 W Output", "Klasse 1", 0},
                     {"2. LP = 5 bis 100 W Output (low Power)", "Klasse 2", 0},
                     {"3. HP = mehr als 100 W Output (high Power)", "Klasse 3", 0},
                     {"4. SWL", "Klasse 4", 0}},
      .Common = {.Dupe = DupeRule::Band},
      .ByCategory = ColModes | ColBands | ColCaptions | ColSwlEntry,
      .Rows = {entrant, swl, CategoryData{.From = 5}},
  };
}();

// ---- 'f': HappyNewYear ----

const CatalogueData kHappyNewYear{
    .ProgramTitle = "KIV HappyNewYear Version 2013-1.0",
    .ContestName = "Happy New Year-Contest ",
    .AppendStartYear = true,
    .WindowDateFrom = "01.01.2013",
    .WindowDateTo = "01.01.2013",
    .WindowTimeFrom = "09:00:00",
    .WindowTimeTo = "12:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6, 7},
    .TotalsInExtraRecord = true,
    .Categories = {{"1: \xFC" "ber 150W Output oder 300W Input", "Klasse 1", 0},
                   {"2: max. 150W Output oder 300W Input", "Klasse 2", 0},
                   {"3: max. 5W Output oder 10W Input", "Klasse 3", 0}},
    .Common = {.Modes = {"CW"},
               .Bands = "bce",
               .Received = {K::QsoNumber, K::MemberNumber},
               .Sent = {SendKind(K::QsoNumber), SendKind(K::MemberNumber)},
               .MultiplierKinds = {MkMemberNumber},
               .MultiplierNames = {"AGCW"},
               .Dupe = DupeRule::Band},
    .ByCategory = ColSwlEntry,
    .Rows = {{.From = 0}, {.From = 4, .SwlEntry = true}, {.From = 5}},
};

}  // namespace

// BOC needs nothing beyond its table; the rows carry the whole exchange.
void ApplyBoc(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kBoc, inputs, build);
}

void ApplyKwNordsee(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kKwNordsee, inputs, build);
}

void ApplyNordsee(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kNordsee, inputs, build);
}

// The catalogue call comes first. The club word then replaces sent field 1, the FreeText entry of
// Common.Sent, only when YesNo is non-zero. The same "IPA" text is the table's club text for both
// points and multipliers.
void ApplyIparc(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kIparc, inputs, build);
  // Members of the club send their club word.
  if (inputs.YesNo != 0) build.Rules.SentTexts[1] = "IPA";
}

// Runs after the catalogue call, so the changes below act on the rules that call produced.
void ApplyBb(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kBb, inputs, build);
  // A station without DOK sends a QSO number instead.
  if (inputs.StationDok.empty()) {
    // An empty StationDok switches sent field 0 from DOK to a QSO number.
    build.Rules.SentKinds[0] = ExchangeKind::QsoNumber;
    // Caption 0 follows the kind. A listener row already has "Nr" as its second caption, so both
    // captions then read "Nr".
    build.Rules.ExchangeCaptions[0] = "Nr";
  }
}

// Koeln-Aachen needs no adjustment. Its eight classes each pair one band with SSB (plus FM on 2 m
// and 70 cm) or with CW. Their category numbers point at the eight periods: class A, 80 m SSB,
// carries 7, the 14:00 to 15:30 "b" slot.
void ApplyKoelnAachen(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kKoelnAachen, inputs, build);
}

void ApplyCw(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kCw, inputs, build);
}

// Field 1 is the MemberNumber entry of Common.Sent, after the QSO number at 0. The call follows
// the catalogue call so it acts on the filled rules.
void ApplyHappyNewYear(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kHappyNewYear, inputs, build);
  // The member number, right-aligned in six places.
  SendExtraNumber(inputs, build, 1, "######");
}
