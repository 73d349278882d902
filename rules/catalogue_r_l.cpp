// Catalogue entries R, 5, P, G, N, S, T, L.
#include "catalogue_r_l.h"

#include "catalogueentry.h"
#include "opstring.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// kAllModes is the only list here that has DIGITAL. The all-mode rows of Rheinland-Pfalz,
// Funkertag and Februar-Party use it, while the DIGITAL-only rows spell out {"DIGITAL"} in place.
const std::vector<std::string> kAllModes{"SSB", "CW", "FM", "DIGITAL"};
// SSB and CW without FM. Hessen, Thueringen and Ruhrgebiet use it where the category text names
// only those two modes.
const std::vector<std::string> kSsbCw{"SSB", "CW"};
// Adds FM for categories whose text lists FM beside CW and SSB, as in NAC, HSW and Thueringen
// class G.
const std::vector<std::string> kSsbCwFm{"SSB", "CW", "FM"};

// A row with the given modes and bands and nothing else of its own.
CategoryData BandRow(int from, std::vector<std::string> modes, std::string bands,
                     bool swl = false) {
  // Every field except From, Modes, Bands and SwlEntry keeps its default. Tables built only from
  // BandRow therefore keep their exchange and multipliers in Common, and list just modes, bands
  // and, where used, the SWL flag in ByCategory.
  return CategoryData{.From = from, .Modes = std::move(modes), .Bands = std::move(bands),
                      .SwlEntry = swl};
}

// ---- 'R': Rheinland-Pfalz ----

const DokListData kRheinlandPfalzDoks{
    {"Z11", "Z22", "Z74", "Z77", "Z82", "JR", "DVK", "RP", "CPU", "EPG",
     "YLK", "BUGA2012", "AKNZ", "VO", "LUNA", "RAN5", "IPAMZ", "60K09", "60K12", "35K35",
     "30K47", "KWT", "65RLP", "40BN", "NOTK", "20K54", "50K19", "80LU"},
    "K"};

// VHF and UHF rows: the locator is received in field 2 and sent as a fixed
// text in field 3, so the sent exchange reads own DOK "/" own locator.
CategoryData RheinlandPfalzVhfRow(int from, std::vector<std::string> modes, std::string bands) {
  // Modes and bands are moved in from the by-value parameters. The two captions line up with the
  // two received kinds. Sent has three entries because the own-locator text is a field of its own.
  return CategoryData{.From = from,
                      .Modes = std::move(modes),
                      .Bands = std::move(bands),
                      .Received = {K::Dok, K::Locator},
                      .Sent = {SendKind(K::Dok, S::OwnDok), SendKind(K::Locator),
                               SendKind(K::None, S::OwnLocator)},
                      .Captions = {"DOK", "LOC"}};
}

// The VHF row minus the locator: one received kind, one sent DOK and one caption. It is used for
// the 10 m and 80/40 m evenings.
CategoryData RheinlandPfalzHfRow(int from, std::vector<std::string> modes, std::string bands) {
  return CategoryData{.From = from,
                      .Modes = std::move(modes),
                      .Bands = std::move(bands),
                      .Received = {K::Dok},
                      .Sent = {SendKind(K::Dok, S::OwnDok)},
                      .Captions = {"DOK"}};
}

// Four evenings, one per band group. Each period gives a date, an empty second field, start and
// end times and the band letters in use. By the category texts beside them, k is 2 m, l is 70 cm,
// i is 10 m and bc is 80/40 m. Each category's last number matches the 1-based position of its
// period: the 2 m classes carry 1 and the 80/40 m classes carry 4. The rows run From 0, 2 … 12
// beside twelve categories, and the row at 13 has no modes or bands.
const CatalogueData kRheinlandPfalz{
    .ProgramTitle = "KIV Rheinland-Pfalz Version 2013-4.0",
    .ContestName = "Rheinland-Pfalz - Aktivit\xE4tsabende",
    .WindowDateFrom = "31.08.2013",
    .WindowDateTo = "31.08.2013",
    .WindowTimeFrom = "18:00:00",
    .WindowTimeTo = "20:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .PointsDoks = kRheinlandPfalzDoks,
    .TotalsInExtraRecord = true,
    .Periods = {{"08.05.2013", "", "18:00:00", "20:00:00", "k"},
                {"18.05.2013", "", "18:00:00", "20:00:00", "l"},
                {"31.08.2013", "", "18:00:00", "20:00:00", "i"},
                {"20.09.2013", "", "18:00:00", "20:00:00", "b"}},
    .Categories = {{"08.05.2013  2 m CW", "", 1},
                   {"08.05.2013  2 m DIGI", "", 1},
                   {"08.05.2013  2 m alle Modi", "", 1},
                   {"18.05.2013 70 cm CW", "", 2},
                   {"18.05.2013 70 cm DIGI", "", 2},
                   {"18.05.2013 70 cm alle Modi", "", 2},
                   {"31.08.2013 10 m CW", "", 3},
                   {"31.08.2013 10 m DIGI", "", 3},
                   {"31.08.2013 10 m alle Modi", "", 3},
                   {"20.09.2013  80/40 m CW", "", 4},
                   {"20.09.2013  80/40 m DIGI", "", 4},
                   {"20.09.2013  80/40 m alle Modi", "", 4}},
    // The special call list (eight club and special-event stations named by
    // the contest's rules) is not known and stays empty.
    .Common = {.MultiplierKinds = {MkDok, MkSpecialCalls},
               .MultiplierNames = {"DOK", "Callmulti"},
               .MultiplierDoks = kRheinlandPfalzDoks,
               .Dupe = DupeRule::Band},
    .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions,
    .Rows = {RheinlandPfalzVhfRow(0, {"CW"}, "k"),
             RheinlandPfalzVhfRow(2, {"DIGITAL"}, "k"),
             RheinlandPfalzVhfRow(3, kAllModes, "k"),
             RheinlandPfalzVhfRow(4, {"CW"}, "l"),
             RheinlandPfalzVhfRow(5, {"DIGITAL"}, "l"),
             RheinlandPfalzVhfRow(6, kAllModes, "l"),
             RheinlandPfalzHfRow(7, {"CW"}, "i"),
             RheinlandPfalzHfRow(8, {"DIGITAL"}, "i"),
             RheinlandPfalzHfRow(9, kAllModes, "i"),
             RheinlandPfalzHfRow(10, {"CW"}, "bc"),
             RheinlandPfalzHfRow(11, {"DIGITAL"}, "bc"),
             RheinlandPfalzHfRow(12, kAllModes, "bc"),
             RheinlandPfalzHfRow(13, {}, "")},
};

// ---- '5': Funkertag QSO-Party ----

const CatalogueData kFunkertag{
    .ProgramTitle = "KIV Funkertag QSO-Party 2013 Version 3.0",
    .ContestName = "Funkertag-QSO-Party 2013",
    .WindowDateFrom = "08.06.2013",
    .WindowDateTo = "08.06.2013",
    .WindowTimeFrom = "06:00:00",
    .WindowTimeTo = "16:00:00",
    .Scope = MultiplierScope::WholeContest,
    .Outputs = {3, 4, 5, 6},
    .ScoreIsPoints = true,
    .Categories = {{"Kategorie A: Sendeamateure Allband (3,5 MHz bis 440 MHz)", "Klasse A", 0},
                   {"Kategorie B: Sendeamateure UKW (144 u. 440 MHz)", "Klasse B", 0},
                   {"Kategorie C: Sendeamateure Digital (3,5 MHz bis 440 MHz)", "Klasse C", 0},
                   {"Kategorie D: SWL (3,5 MHz bis 440 MHz)", "Klasse D", 0},
                   {"Checklog", "Checklog", 0}},
    .Common = {.Received = {K::PlzArea},
               .Sent = {SendKind(K::PlzArea, S::PostCodeArea)},
               .MultiplierKinds = {MkPlzArea},
               .MultiplierNames = {"PLZ"},
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands | ColSwlEntry,
    .Rows = {BandRow(0, kAllModes, "bcegikl"),
             BandRow(2, kAllModes, "kl"),
             BandRow(3, {"DIGITAL"}, "bcegikl"),
             BandRow(4, kAllModes, "bcegikl", true),
             BandRow(5, kAllModes, "bcegikl"),
             BandRow(6, kAllModes, "")},
};

// ---- 'P': Februar-QSO-Party ----

const CatalogueData kFebruarParty{
    .ProgramTitle = "KIV Party Februar-QSO-Party 2013 1.0",
    .ContestName = "KIV Party Februar-QSO-Party 2013 Version 1",
    .WindowDateFrom = "03.02.2013",
    .WindowDateTo = "03.02.2013",
    .WindowTimeFrom = "07:00:00",
    .WindowTimeTo = "16:00:00",
    .Scope = MultiplierScope::WholeContest,
    .Outputs = {3, 4, 5, 6},
    .ScoreIsPoints = true,
    .AgeOverviewOffered = true,
    .Categories =
        {{"Kategorie A:  Sendeamateure Allband  ( 3,5 MHz bis 440 MHz )", "Klasse A", 0},
         {"Kategorie B:  Sendeamateure UKW  ( 144 MHz bis 440 MHz )", "Klasse B", 0},
         {"Kategorie C:  Sendeamateure nur Digital ( 3,5 MHz bis 440 MHz )", "Klasse C", 0},
         {"Kategorie D:  SWL ( 3,5 MHz bis 440 MHz )", "Klasse D", 0}},
    .Common = {.Received = {K::FreeText},
               .Sent = {SendText(K::FreeText, "XX")},
               .MultiplierKinds = {MkOwnPrefix, MkPrefix},
               .MultiplierNames = {"Prefix"},
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands | ColSwlEntry,
    .Rows = {BandRow(0, kAllModes, "bcegikl"),
             BandRow(2, kAllModes, "kl"),
             BandRow(3, {"DIGITAL"}, "bcegikl"),
             BandRow(4, kAllModes, "bcegikl", true),
             BandRow(5, kAllModes, "")},
};

// ---- 'G': Hessen ----

const DokListData kHessenDoks{
    {"Z05", "Z21", "Z25", "Z33", "Z54", "Z62", "CW", "DARC", "DVF", "ATV", "JK", "JR",
     "HSC", "FIH", "HES", "YL", "YLCW", "YLF", "YLUKW", "SWL", "MPK", "NOTF", "RDP", "MAR",
     "VO", "10TRG", "40F43", "60DW", "AFZ", "CM11", "HBN011", "HERU13", "HES", "HT13", "IPA"},
    "F"};

// Hessen short-wave rows always take bands "bc", the 3.5 and 7 MHz of classes 1, 2 and 7. Only the
// modes and the SWL flag vary between them.
CategoryData HessenHfRow(int from, std::vector<std::string> modes, bool swl = false) {
  return CategoryData{.From = from,
                      .Modes = std::move(modes),
                      .Bands = "bc",
                      .Received = {K::Dok},
                      .Sent = {SendKind(K::Dok, S::OwnDok)},
                      .Captions = {"DOK"},
                      .SwlEntry = swl};
}

// Same exchange as the Rheinland-Pfalz VHF row: DOK and locator are received, and DOK, locator and
// own-locator text are sent, with two captions.
CategoryData HessenVhfRow(int from, std::vector<std::string> modes, std::string bands) {
  return CategoryData{.From = from,
                      .Modes = std::move(modes),
                      .Bands = std::move(bands),
                      .Received = {K::Dok, K::Locator},
                      .Sent = {SendKind(K::Dok, S::OwnDok), SendKind(K::Locator),
                               SendKind(K::None, S::OwnLocator)},
                      .Captions = {"DOK", "LOC"}};
}

// Built in a lambda that runs once at start-up. This lets three rows be changed after the helpers
// make them, before the result becomes the const table.
const CatalogueData kHessen = [] {
  // Class 3, 144 MHz CW, keeps the received kinds and the three sent entries that HessenVhfRow
  // gives it.
  CategoryData cw144 = HessenVhfRow(3, {"CW"}, "k");
  // Only the caption list shrinks to DOK alone; the exchange kinds stay as the helper made them.
  cw144.Captions = {"DOK"};
  // Class 8, SWL UKW, covers 2 m and 70 cm together, in SSB and CW.
  CategoryData swlVhf = HessenVhfRow(8, kSsbCw, "kl");
  swlVhf.SwlEntry = true;
  // This is the only Hessen row with BandByTime set. The periods put 70 cm at 14:00 to 15:00 and 2
  // m at 15:00 to 18:00 on the first day.
  swlVhf.BandByTime = true;
  // The closing row after the last class starts from an HF row, so it takes that row's DOK
  // exchange and caption.
  CategoryData beyond = HessenHfRow(9, {});
  // HessenHfRow always sets "bc", so the bands must be cleared here. That leaves this row with no
  // bands, like the final rows of the other tables.
  beyond.Bands.clear();
  // The window runs from 13:00 on the first day to 10:00 on the second, so WindowTimeTo is earlier
  // in the day than WindowTimeFrom. Every period lies inside that span. Class 6 (1296 MHz and up)
  // carries 3, matching the "mnopqs" period. Multipliers use the ThirdMode scope, and duplicates
  // are judged per band and mode.
  return CatalogueData{
      .ProgramTitle = "KIV Hessen Version 2013-1.0",
      .ContestName = "Hessencontest 2013",
      .WindowDateFrom = "18.05.2013",
      .WindowDateTo = "19.05.2013",
      .WindowTimeFrom = "13:00:00",
      .WindowTimeTo = "10:00:00",
      .Scope = MultiplierScope::ThirdMode,
      .Outputs = {1, 2, 3, 4, 5, 6},
      .PointsDoks = kHessenDoks,
      .TotalsInExtraRecord = true,
      .Periods = {{"18.05.2013", "", "14:00:00", "15:00:00", "l"},
                  {"18.05.2013", "", "15:00:00", "18:00:00", "k"},
                  {"18.05.2013", "", "14:00:00", "18:00:00", "mnopqs"},
                  {"19.05.2013", "", "06:00:00", "10:00:00", "bc"}},
      .Categories = {{"1 - 3,5/7 MHz CW", "Klasse 1", 4},
                     {"2 - 3,5/7 MHz CW/SSB", "Klasse 2", 4},
                     {"3 - 144 MHz CW", "Klasse 3", 2},
                     {"4 - 144 MHz CW/SSB", "Klasse 4", 2},
                     {"5 - 432 MHz CW/SSB", "Klasse 5", 1},
                     {"6 - 1296 MHz und h\xF6her CW/SSB", "Klasse 6", 3},
                     {"7 - SWL KW", "Klasse 7", 0},
                     {"8 - SWL UKW", "Klasse 8", 0}},
      .Common = {.MultiplierKinds = {MkDok},
                 .MultiplierNames = {"DOK"},
                 .MultiplierDoks = kHessenDoks,
                 .Dupe = DupeRule::BandAndMode},
      .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions | ColSwlEntry |
                    ColBandByTime,
      .Rows = {HessenHfRow(0, {"CW"}),
               HessenHfRow(2, kSsbCw),
               cw144,
               HessenVhfRow(4, kSsbCw, "k"),
               HessenVhfRow(5, kSsbCw, "l"),
               HessenVhfRow(6, kSsbCw, "mnopqs"),
               HessenHfRow(7, kSsbCw, true),
               swlVhf,
               beyond},
  };
}();

// ---- 'N': NAC ----

const CatalogueData kNac{
    .ProgramTitle = "KIV NAC Version 2009-2.0",
    .ContestName = "Nordic Activity Contest",
    .WindowTimeFrom = "17:00:00",
    .WindowTimeTo = "21:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6, 13},
    .ScoreIsPoints = true,
    .TotalsInExtraRecord = true,
    .Categories = {{"1: erster Dienstag 2 m", "2m", 0},
                   {"2: zweiter Dienstag 70cm", "70cm", 0},
                   {"3: dritter Dienstag 23cm", "23cm", 0},
                   {"4: zweiter Donnerstag 6m", "6m", 0},
                   {"5: vierter Dienstag 13cm und h\xF6her", "13cm", 0}},
    .Common = {.Received = {K::Locator},
               .Sent = {SendKind(K::Locator, S::OwnLocator)},
               .Captions = {"LOC"},
               .MultiplierKinds = {MkLocatorSquare},
               .MultiplierNames = {"Loc"},
               .Dupe = DupeRule::Band},
    .ByCategory = ColModes | ColBands,
    .Rows = {BandRow(0, kSsbCwFm, "k"),
             BandRow(2, kSsbCwFm, "l"),
             BandRow(3, kSsbCwFm, "m"),
             BandRow(4, kSsbCwFm, "j"),
             BandRow(5, kSsbCwFm, "npqs"),
             BandRow(6, {}, "")},
};

// ---- 'S': HSW ----

const DokListData kHswDoks{
    {"Z01", "Z08", "Z35", "Z47", "Z78", "Z84", "Z85", "Z91", "DN", "SWL", "YL",
     "IPA", "GDM", "IBF", "AWG", "SAX", "JR", "MF", "LMM", "CW", "QRP", "DSA",
     "DVH", "DVS", "DVW", "YLH", "DRK", "RTC", "FIH", "DRF", "JRK", "MRR", "YLS",
     "YLW", "WFFDL", "VO", "100OUI", "175EDS", "IR2013", "DMC", "800DE", "40H39", "DSW", "TDN13"},
    "HSW"};

// Entrants are checked for duplicates per band; listeners are not checked.
CategoryData HswRow(int from, std::vector<std::string> modes, std::string bands, bool swl) {
  // Starts from a plain BandRow, so the exchange and captions still come from the table's Common
  // block.
  CategoryData row = BandRow(from, std::move(modes), std::move(bands), swl);
  // kHsw names ColDupeRule in ByCategory and sets no Dupe in Common, so the rule is carried by
  // each row. The closing row passes false and therefore gets DupeRule::Band.
  row.Dupe = swl ? DupeRule::None : DupeRule::Band;
  return row;
}

// Four entrant categories and four listener categories. Each listener row repeats the modes and
// bands of its entrant row with swl true. Both directions exchange a QSO number plus DOK, and DOK
// multipliers count per band. The 80 m/10 m classes use bands "bi", and their category numbers 2
// and 1 match the two "bi" periods.
const CatalogueData kHsw{
    .ProgramTitle = "KIV HSW Version 2013-2.0",
    .ContestName = "Aktivit\xE4tswettbewerbe H, S, W",
    .WindowDateFrom = "31.08.2013",
    .WindowDateTo = "31.08.2013",
    .WindowTimeFrom = "06:00:00",
    .WindowTimeTo = "15:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .PointsDoks = kHswDoks,
    .TotalsInExtraRecord = true,
    .Periods = {{"31.08.2013", "", "06:00:00", "09:00:00", "bi"},
                {"31.08.2013", "", "07:00:00", "10:00:00", "bi"},
                {"31.08.2013", "", "12:00:00", "14:00:00", "k"},
                {"31.08.2013", "", "14:00:00", "15:00:00", "l"}},
    .Categories = {{"A=80 m/10 m CW", "Klasse A", 2},
                   {"B=80 m/10 m SSB", "Klasse B", 1},
                   {"C=2 m CW, SSB, FM", "Klasse C", 3},
                   {"D=70 cm CW, SSB, FM", "Klasse D", 4},
                   {"A-SWL=80 m/10 m CW", "Klasse A-SWL", 2},
                   {"B-SWL=80 m/10 m SSB", "Klasse B-SWL", 1},
                   {"C-SWL=2 m CW, SSB, FM", "Klasse C", 3},
                   {"D-SWL=70 cm CW, SSB, FM", "Klasse D", 4}},
    .Common = {.Received = {K::QsoNumber, K::Dok},
               .Sent = {SendKind(K::QsoNumber), SendKind(K::Dok, S::OwnDok)},
               .Captions = {"Nr", "DOK"},
               .MultiplierKinds = {MkDok},
               .MultiplierNames = {"DOK"},
               .MultiplierDoks = kHswDoks},
    .ByCategory = ColModes | ColBands | ColSwlEntry | ColDupeRule,
    .Rows = {HswRow(0, {"CW"}, "bi", false),
             HswRow(2, {"SSB"}, "bi", false),
             HswRow(3, kSsbCwFm, "k", false),
             HswRow(4, kSsbCwFm, "l", false),
             HswRow(5, {"CW"}, "bi", true),
             HswRow(6, {"SSB"}, "bi", true),
             HswRow(7, kSsbCwFm, "k", true),
             HswRow(8, kSsbCwFm, "l", true),
             HswRow(9, {}, "", false)},
};

// ---- 'T': Thueringen ----

const DokListData kThueringenDoks{{"Z83", "Z88", "Z90", "THR", "DVX", "VO", "YLX"}, "X"};

// Thirteen categories and fourteen rows. The row at From 7 (class G, 1.2 GHz and up) takes SSB, CW
// and FM on "mnopqs". The listener rows at 8 to 13 repeat classes A to F with swl true, and no
// listener row exists for G. Multipliers count over the whole contest rather than per band, while
// duplicates are judged per band.
const CatalogueData kThueringen{
    .ProgramTitle = "KIV Th\xFCringen Version 2013-1.0",
    .ContestName = "Th\xFCringen-Contest",
    .WindowDateFrom = "21.09.2013",
    .WindowDateTo = "21.09.2013",
    .WindowTimeFrom = "06:00:00",
    .WindowTimeTo = "16:00:00",
    .Scope = MultiplierScope::WholeContest,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .PointsDoks = kThueringenDoks,
    .TotalsInExtraRecord = true,
    .Periods = {{"21.09.2013", "", "06:00:00", "07:00:00", "b"},
                {"21.09.2013", "", "07:00:00", "08:00:00", "b"},
                {"21.09.2013", "", "12:00:00", "14:00:00", "k"},
                {"21.09.2013", "", "14:00:00", "15:00:00", "l"},
                {"21.09.2013", "", "15:00:00", "16:00:00", "mnopqs"}},
    .Categories = {{"A: 3,5 MHz CW", "Klasse A", 1},
                   {"B: 3,5 MHz SSB", "Klasse B", 2},
                   {"C: 144 MHz CW, SSB", "Klasse C", 3},
                   {"D: 144 MHz FM", "Klasse D", 3},
                   {"E: 432 MHz CW, SSB", "Klasse E", 4},
                   {"F: 432 MHz FM", "Klasse F", 4},
                   {"G: ab 1,2 GHz", "Klasse G", 5},
                   {"A-SWL: 3,5 MHz CW", "Klasse A-SWL", 1},
                   {"B-SWL: 3,5 MHz SSB", "Klasse B-SWL", 2},
                   {"C-SWL: 144 MHz CW, SSB", "Klasse C-SWL", 3},
                   {"D-SWL: 144 MHz FM", "Klasse D-SWL", 3},
                   {"E-SWL: 432 MHz CW, SSB", "Klasse E-SWL", 4},
                   {"F-SWL: 432 MHz FM", "Klasse F-SWL", 4}},
    .Common = {.Received = {K::Dok},
               .Sent = {SendKind(K::Dok, S::OwnDok)},
               .Captions = {"DOK"},
               .MultiplierKinds = {MkDok},
               .MultiplierNames = {"DOK"},
               .MultiplierDoks = kThueringenDoks,
               .Dupe = DupeRule::Band},
    .ByCategory = ColModes | ColBands | ColSwlEntry,
    .Rows = {BandRow(0, {"CW"}, "b"),
             BandRow(2, {"SSB"}, "b"),
             BandRow(3, kSsbCw, "k"),
             BandRow(4, {"FM"}, "k"),
             BandRow(5, kSsbCw, "l"),
             BandRow(6, {"FM"}, "l"),
             BandRow(7, kSsbCwFm, "mnopqs"),
             BandRow(8, {"CW"}, "b", true),
             BandRow(9, {"SSB"}, "b", true),
             BandRow(10, kSsbCw, "k", true),
             BandRow(11, {"FM"}, "k", true),
             BandRow(12, kSsbCw, "l", true),
             BandRow(13, {"FM"}, "l", true),
             BandRow(14, {}, "")},
};

// ---- 'L': Ruhrgebiet ----

const DokListData kRuhrgebietDoks{
    {"Z40", "Z45", "Z59", "Z63", "Z81", "DRG", "JR", "YLL", "DVL", "VO"}, "L"};

// Nine categories, with an A1A class between A and B. A1A carries category number 0 and gets a
// CW-only row on "bi". The four periods hand the bands over one after another from 07:00 to 11:00.
// Common sends the own DOK but sets no captions.
const CatalogueData kRuhrgebiet{
    .ProgramTitle = "KIV Ruhrgebiet Version 2013-1.0",
    .ContestName = "Kurzcontest Ruhrgebiet",
    .WindowDateFrom = "29.09.2013",
    .WindowDateTo = "29.09.2013",
    .WindowTimeFrom = "07:00:00",
    .WindowTimeTo = "11:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .PointsDoks = kRuhrgebietDoks,
    .TotalsInExtraRecord = true,
    .Periods = {{"29.09.2013", "", "07:00:00", "08:30:00", "b"},
                {"29.09.2013", "", "08:30:00", "09:00:00", "i"},
                {"29.09.2013", "", "09:00:00", "10:30:00", "k"},
                {"29.09.2013", "", "10:30:00", "11:00:00", "l"}},
    .Categories = {{"A: Kurzwelle 80 Meter", "80m", 1},
                   {"A1A: Kurzwelle 80 Meter CW", "A1A", 0},
                   {"B: Kurzwelle 10 Meter", "10m", 2},
                   {"C: UKW 2 Meter", "2m", 3},
                   {"D: UKW 70 CM", "70cm", 4},
                   {"E: SWLs Kurzwelle 80 Meter", "SWL 80m", 1},
                   {"F: SWLs Kurzwelle 10 Meter", "SWL 10m", 2},
                   {"G: SWLs UKW 2 Meter", "SWL 2m", 3},
                   {"H: SWLs UKW 70 CM Meter", "SWL 70cm", 4}},
    .Common = {.Received = {K::Dok},
               .Sent = {SendKind(K::Dok, S::OwnDok)},
               .MultiplierKinds = {MkDok},
               .MultiplierNames = {"DOK"},
               .MultiplierDoks = kRuhrgebietDoks,
               .Dupe = DupeRule::Band},
    .ByCategory = ColModes | ColBands | ColSwlEntry,
    .Rows = {BandRow(0, kSsbCw, "b"),
             BandRow(2, {"CW"}, "bi"),
             BandRow(3, kSsbCw, "i"),
             BandRow(4, kSsbCw, "k"),
             BandRow(5, kSsbCw, "l"),
             BandRow(6, kSsbCw, "b", true),
             BandRow(7, kSsbCw, "i", true),
             BandRow(8, kSsbCw, "k", true),
             BandRow(9, kSsbCw, "l", true),
             BandRow(10, {}, "")},
};

}  // namespace

// Each Apply function in this file hands its table to ApplyCatalogueData with the caller's inputs
// and build. This one, like the other plain wrappers, adds nothing after that call.
void ApplyRheinlandPfalz(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kRheinlandPfalz, inputs, build);
}

// Funkertag exchanges the postal-code area both ways and counts it as the one multiplier kind over
// the whole contest.
void ApplyFunkertag(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kFunkertag, inputs, build);
}

// The age step must follow the catalogue call because it writes into the rules that call has just
// filled. When ExtraNumber is -1 nothing is written, so sent field 0 keeps the "XX" text that the
// table's SendText gives it.
void ApplyFebruarParty(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kFebruarParty, inputs, build);
  // The sent exchange is the operator's age, two digits; "XX" when unknown.
  if (inputs.ExtraNumber != -1)
    build.Rules.SentTexts[0] = FormatLongByPicture("@@", inputs.ExtraNumber);
}

// Hessen needs no adjustment at run time; its row changes are made once, when kHessen is built.
void ApplyHessen(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kHessen, inputs, build);
}

// kNac sets no WindowDateFrom or WindowDateTo, so both are filled here after the catalogue call.
void ApplyNac(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kNac, inputs, build);
  // Alias for the rules that the following lines change in place.
  ContestRuleSet& r = build.Rules;
  // The contest runs every week: the window is today.
  r.WindowDateFrom = TodayText(inputs);
  // Copying the start date makes the window a single day, 17:00 to 21:00 by the table's times.
  r.WindowDateTo = r.WindowDateFrom;
  // Only the Kivnac rule-data variant drops the EDI output and the captions. Other variants keep
  // both as the table gives them.
  if (inputs.Variant == RuleDataVariant::Kivnac) {
    r.OutputSet.Exclude(OutEdi);
    // Clears the caption list, which kNac's Common sets to "LOC".
    r.ExchangeCaptions = {};
  }
}

// HSW listener rows already get DupeRule::None from HswRow, so no further step follows the
// catalogue call.
void ApplyHsw(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kHsw, inputs, build);
}

// Thueringen's DOK list doubles as the points list and the multiplier list, with no step after the
// catalogue call.
void ApplyThueringen(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kThueringen, inputs, build);
}

void ApplyRuhrgebiet(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kRuhrgebiet, inputs, build);
}
