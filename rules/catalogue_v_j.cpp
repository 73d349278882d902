// Catalogue entries V, B, D, q, H, E, F, J.
#include "catalogue_v_j.h"

#include "catalogueentry.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// ---- 'V': MVP ----

const DokListData kMvpDoks{{"MCM", "", "MVP", "Z87", "Z89", "YLV", "DVV", "VO"}, "V"};

// Builds one MVP row. Two fields are received (DOK, then free text) but only one caption is given.
// The sent DOK is filled from the own DOK and the sent free text from the post code. MvpRow fixes
// this field order, and the VHF row below relies on it when it patches index 1.
CategoryData MvpRow(int from, std::vector<std::string> modes, std::string bands) {
  return CategoryData{
      .From = from,
      .Modes = std::move(modes),
      .Bands = std::move(bands),
      .Received = {K::Dok, K::FreeText},
      .Sent = {SendKind(K::Dok, S::OwnDok), SendKind(K::FreeText, S::PostCode)},
      .Captions = {"DOK"},
      .MultiplierNames = {"DOK", "DXCC"},
  };
}

// An immediately invoked lambda is used so the shared rows can be built by MvpRow and then patched
// before they are stored. The flags in ByCategory name the same columns the rows set (modes,
// bands, exchange, SWL entry, partner and multiplier DOKs). Multiplier kinds, dupe rule and
// band-by-time are set once in Common.
const CatalogueData kMvp = [] {
  // This is non-const because Rows is assigned after construction, once the patched rows exist.
  CatalogueData d{
      .ProgramTitle = "KIV MVP Version 2013-1.0",
      .ContestName = "MVP-Contest ",
      .AppendStartYear = true,
      .WindowDateFrom = "16.03.2013",
      .WindowDateTo = "16.03.2013",
      .WindowTimeFrom = "13:00:00",
      .WindowTimeTo = "18:30:00",
      .Scope = MultiplierScope::PerBand,
      .Outputs = {1, 2, 3, 4, 5, 6, 7, 8, 12},
      .PointsDoks = kMvpDoks,
      .Periods = {{"16.03.2013", "", "13:00:00", "15:00:00", "b"},
                  {"16.03.2013", "", "15:00:00", "16:30:00", "a"},
                  {"16.03.2013", "", "16:30:00", "17:30:00", "l"},
                  {"16.03.2013", "", "17:30:00", "18:30:00", "k"}},
      .Categories = {{"A:KW,QRO Stn aus MVP,CW", "Klasse A", 0},
                     {"B:KW,QRO Stn aus MVP,SSB", "Klasse B", 0},
                     {"C:KW,QRO Stn aus MVP,DIGIMODE", "Klasse C", 0},
                     {"D:KW,QRO Stn aus MVP,MIXED MODE", "Klasse D", 0},
                     {"E:KW,QRP<15 Watt,Stn aus MVP", "Klasse E", 0},
                     {"F1:VHF und UHF > 10 Watt", "Klasse F1", 0},
                     {"F2:VHF und UHF =< 10 Watt", "Klasse F2", 0},
                     {"G:G\xE4ste", "Klasse G", 0},
                     {"S:KW, SWLs", "Klasse S", 0}},
      .Common = {.MultiplierKinds = {MkPrefix, MkDok},
                 .Dupe = DupeRule::BandAndMode,
                 .BandByTime = true},
      .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions |
                    ColMultiplierNames | ColSwlEntry | ColPartnerDoks | ColMultiplierDoks,
  };
  // From matches the 1-based position in Categories, so From 6 is F1 (VHF and UHF). F2 at position
  // 7 has no row of its own. Bands "kl" are the two letters the Periods table assigns to
  // 16:30–17:30 and 17:30–18:30.
  CategoryData vhf = MvpRow(6, {"SSB", "CW", "FM", "PR"}, "kl");
  // Index 1 is the free-text slot from MvpRow. It becomes a locator, so VHF entrants exchange DOK
  // plus locator instead of DOK plus post code. The caption list still names only "DOK".
  vhf.Received[1] = K::Locator;
  vhf.Sent[1] = SendKind(K::Locator, S::OwnLocator);
  // Guests (position 8, G) are the only MVP row that carries partner and multiplier DOK lists,
  // both set to kMvpDoks. Every other row leaves these flagged columns at their defaults.
  CategoryData guests = MvpRow(8, {"SSB", "CW", "FM", "PR", "DIGITAL"}, "abkl");
  guests.PartnerDoks = kMvpDoks;
  guests.MultiplierDoks = kMvpDoks;
  // SWL entries log what they hear, so both sent fields are given without a TextSource. Nothing is
  // filled from the own DOK or post code.
  CategoryData swl = MvpRow(9, {"SSB", "CW", "DIGITAL"}, "ab");
  swl.Sent = {SendKind(K::Dok), SendKind(K::FreeText)};
  swl.SwlEntry = true;
  // Rows ascend by From. The first starts at 0, and the closing row's From 10 is the category
  // count (9) plus one. Category E at position 5 has no row starting there; the From 4 mixed-mode
  // row is the one before it.
  d.Rows = {MvpRow(0, {"CW"}, "ab"),
            MvpRow(2, {"SSB"}, "ab"),
            MvpRow(3, {"DIGITAL"}, "ab"),
            MvpRow(4, {"SSB", "CW", "DIGITAL"}, "ab"),
            vhf,
            guests,
            swl,
            CategoryData{.From = 10}};
  return d;
}();

// ---- 'B': BWA ----

const CatalogueData kBwa = [] {
  // Every BWA row is a copy of hf, so all four carry these kinds. ColMultiplierKinds is flagged,
  // and Common leaves MultiplierKinds unset.
  const MultiplierKindSet kinds{MkPrefix, MkDlCounts, MkDok};
  const std::vector<std::string> modes{"SSB", "CW"};
  // From 0 with bands "bc" corresponds to category 1 (3.5 and 7.0 MHz). The first period gives
  // "bc" the slot from 08:00 to 10:00.
  CategoryData hf{.From = 0,
                  .Modes = modes,
                  .Bands = "bc",
                  .Received = {K::Dok},
                  .Sent = {SendKind(K::Dok, S::OwnDok)},
                  .Captions = {"DOK"},
                  .MultiplierKinds = kinds,
                  .MultiplierNames = {"DOK", "DXCC"}};
  // Each later row copies the previous one and overrides it, so the order of these blocks matters.
  // uhf is copied after vhf has its locator exchange and two captions, and inherits them. swl
  // copies vhf as well and then widens to all four band letters.
  CategoryData vhf = hf;
  vhf.From = 2;
  vhf.Bands = "k";
  vhf.Received = {K::Dok, K::Locator};
  vhf.Sent = {SendKind(K::Dok, S::OwnDok), SendKind(K::Locator, S::OwnLocator)};
  vhf.Captions = {"DOK", "LOC"};
  CategoryData uhf = vhf;
  uhf.From = 3;
  uhf.Bands = "l";
  CategoryData swl = vhf;
  swl.From = 4;
  swl.Bands = "bckl";
  // The SWL variant drops the sources, so neither DOK nor locator is filled from own data.
  swl.Sent = {SendKind(K::Dok), SendKind(K::Locator)};
  swl.SwlEntry = true;
  return CatalogueData{
      .ProgramTitle = "KIV BWA Version 2013-1.0",
      .ContestName = "BWA-Contest ",
      .AppendStartYear = true,
      .WindowDateFrom = "30.03.2013",
      .WindowDateTo = "30.03.2013",
      .WindowTimeFrom = "07:00:00",
      .WindowTimeTo = "12:00:00",
      .Scope = MultiplierScope::PerBand,
      .Outputs = {1, 2, 3, 4, 5, 6, 7},
      .ExcludedOwnDok = S::OwnDok,
      .Periods = {{"30.03.2013", "", "08:00:00", "10:00:00", "bc"},
                  {"30.03.2013", "", "10:00:00", "12:00:00", "k"},
                  {"30.03.2013", "", "12:00:00", "14:00:00", "l"}},
      .Categories = {{"1. 3.5 und 7.0 MHz", "Klasse 1", 1},
                     {"2. 144 MHz", "Klasse 2", 2},
                     {"3. 432 MHz", "Klasse 3", 3},
                     {"4. SWL (Sektionen 1 - 3)", "Klasse 4", 0}},
      // The two special-event DOKs of the radio camp are not known; every
      // reader only tests membership, so they would simply follow the list.
      .Common = {.MultiplierDoks = {{"Z06", "Z09", "Z26", "Z29", "Z17", "Z18", "Z46", "Z48",
                                     "Z49", "Z55", "Z58", "Z66", "Z68", "BWA", "IM", "DVP",
                                     "DVA", "AWG", "CM04", "CM05", "DW", "FIH", "JR", "RDP",
                                     "YLA", "YLP", "CM06", "AFP", "DCW", "DIG", "UKW", "CM09",
                                     "AND", "1225PHG", "20HOZ", "25DOX", "60P13", "DIG40",
                                     "HR09", "IBO09", "UKW09", "VO", "CM07", "125DORNIER",
                                     "2FSW", "175DE", "20KWFC", "75P05", "HR10", "IBO10",
                                     "UKW10"},
                                    "AP"},
                 .Dupe = DupeRule::BandAndMode},
      .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions |
                    ColMultiplierKinds | ColMultiplierNames | ColSwlEntry,
      .Rows = {hf, vhf, uhf, swl, CategoryData{.From = 5}},
  };
}();

// ---- 'D': DTC ----

const CatalogueData kDtc = [] {
  // DTC has only the From 0 and From 4 rows. The three power classes at positions 1–3 therefore
  // share this one CW row on bands "bc", with serial number plus DOK.
  CategoryData entrant{.From = 0,
                       .Modes = {"CW"},
                       .Bands = "bc",
                       .Received = {K::QsoNumber, K::Dok},
                       .Sent = {SendKind(K::QsoNumber), SendKind(K::Dok, S::OwnDok)},
                       .Captions = {"Nr", "DOK"},
                       .MultiplierKinds = {MkPrefix, MkDlCounts, MkDok},
                       .MultiplierNames = {"DOK", "DXCC"}};
  // The SWL row keeps the entrant's modes, bands and multipliers. It only differs in its unsourced
  // sent fields and SwlEntry.
  CategoryData swl = entrant;
  swl.From = 4;
  swl.Sent = {SendKind(K::QsoNumber), SendKind(K::Dok)};
  swl.SwlEntry = true;
  return CatalogueData{
      .ProgramTitle = "KIV DTC Version 2012-1.0",
      .ContestName = "DTC-Contest ",
      .AppendStartYear = true,
      .WindowDateFrom = "01.04.2013",
      .WindowDateTo = "01.04.2013",
      .WindowTimeFrom = "06:00:00",
      .WindowTimeTo = "09:00:00",
      .Scope = MultiplierScope::PerBand,
      .Outputs = {1, 2, 3, 4, 5, 6, 7},
      .Categories = {{"Klasse 1: mehr als 25 W Output", "Klasse 1", 0},
                     {"Klasse 2: 5 - 25 W Output", "Klasse 2", 0},
                     {"Klasse 3: max. 5 W Output (QRP)", "Klasse 3", 0},
                     {"Klasse 4: SWLs", "Klasse 4", 0}},
      .Common = {.Dupe = DupeRule::Band},
      .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions |
                    ColMultiplierKinds | ColMultiplierNames | ColSwlEntry,
      .Rows = {entrant, swl, CategoryData{.From = 5}},
  };
}();

// ---- 'q': HTP ----

CategoryData HtpRow(int from, std::string bands, std::string classLetter, bool swl) {
  // There are three sent fields: a QSO number, a fixed class letter passed in as text, and the
  // first word of the operator's own name. Received fields and captions are absent here because
  // kHtp gives them in Common.
  return CategoryData{.From = from,
                      .Modes = {"CW"},
                      .Bands = std::move(bands),
                      .Sent = {SendKind(K::QsoNumber), SendText(K::FreeText, std::move(classLetter)),
                               SendKind(K::FreeText, S::OwnNameFirstWord)},
                      .SwlEntry = swl};
}

// No window dates or periods are set. Rows 0 and 2–4 are the HTP80 classes A–D on band "b", and
// rows 5–8 are the HTP40 classes on band "c". Each class letter passed to HtpRow matches the
// letter in the category name. The closing From 9 row also carries a sent layout, with the class
// field left as plain free text.
const CatalogueData kHtp{
    .ProgramTitle = "KIV HTP Version 2013-2.0",
    .ContestName = "Handtastenparty ",
    .AppendStartYear = true,
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6, 7},
    .Categories = {{"HTP80 A: max. 5W Output", "HTP80 Klasse A", 0},
                   {"HTP80 B: max. 50W Output", "HTP80 Klasse B", 0},
                   {"HTP80 C: max. 150W Output", "HTP80 Klasse C", 0},
                   {"HTP80 D: SWL", "HTP80 Klasse D", 0},
                   {"HTP40 A: max. 5W Output", "HTP40 Klasse A", 0},
                   {"HTP40 B: max. 50W Output", "HTP40 Klasse B", 0},
                   {"HTP40 C: max. 150W Output", "HTP40 Klasse C", 0},
                   {"HTP40 D: SWL", "HTP40 Klasse D", 0}},
    .Common = {.Received = {K::QsoNumber, K::FreeText, K::FreeText},
               .Captions = {"Nr", "Klasse", "Name-Alter"},
               .Dupe = DupeRule::Band},
    .ByCategory = ColModes | ColBands | ColSent | ColSwlEntry,
    .Rows = {HtpRow(0, "b", "A", false), HtpRow(2, "b", "B", false),
             HtpRow(3, "b", "C", false), HtpRow(4, "b", "D", true),
             HtpRow(5, "c", "A", false), HtpRow(6, "c", "B", false),
             HtpRow(7, "c", "C", false), HtpRow(8, "c", "D", true),
             CategoryData{.From = 9,
                          .Sent = {SendKind(K::QsoNumber), SendKind(K::FreeText),
                                   SendKind(K::FreeText, S::OwnNameFirstWord)}}},
};

// ---- 'H': Holyland ----

CategoryData HolylandRow(int from, std::vector<std::string> modes, SentField sent,
                         bool swl = false) {
  // A single Area field is received and shown. The sent field comes from the caller, so each
  // Holyland row can choose what fills its exchange. Bands come from Common's "abcegi".
  return CategoryData{.From = from,
                      .Modes = std::move(modes),
                      .Received = {K::Area},
                      .Sent = {std::move(sent)},
                      .Captions = {"Area"},
                      .SwlEntry = swl};
}

// Rows 0, 2, 3 and 5 send a QSO number filled from the own DOK. From 6 (Multi Op, position 6)
// sends the number with no source. The SWL row sends an unsourced Area. Position 4 (1D, digital)
// has no row of its own, so the From 3 CW row is the one before it. The time window spans a whole
// day, with no dates.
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

// ---- 'E': EU-Tag ----

const CatalogueData kEuTag{
    .ProgramTitle = "KIV EU-Tag Version 2013-1.0",
    .ContestName = "Europatag der Schulstationen",
    .WindowDateFrom = "05.05.2013",
    .WindowDateTo = "05.05.2013",
    .WindowTimeFrom = "10:00:00",
    .WindowTimeTo = "16:00:00",
    .Scope = MultiplierScope::WholeContest,
    .Outputs = {1, 2, 4, 5, 6},
    .Categories = {{"A UHF/VHF", "UHF-VHF", 0}, {"B HF", "HF", 0}},
    .Common = {.Modes = {"SSB", "CW", "FM", "PR"},
               .Received = {K::Locator},
               .Sent = {SendKind(K::Locator, S::OwnLocator)},
               .Captions = {"LOC"},
               .MultiplierKinds = {MkPrefix, MkDlCounts, MkEuOnly},
               .MultiplierNames = {"DXCC"},
               .Dupe = DupeRule::ModeClass},
    .ByCategory = ColBands,
    .Rows = {{.From = 0, .Bands = "kl"}, {.From = 2, .Bands = "abcegi"}, {.From = 3}},
};

// ---- 'F': Franken ----

const DokListData kFrankenDoks{{"Z15", "Z42", "Z51", "Z52", "Z61", "DC", "DVB", "YLB", "VO"},
                               "B"};

// Franken rows exchange a QSO number and DOK, and count DOKs as multipliers. SWL rows reuse the
// same layout and only set SwlEntry.
CategoryData FrankenRow(int from, std::vector<std::string> modes, std::string bands,
                        bool swl = false) {
  return CategoryData{.From = from,
                      .Modes = std::move(modes),
                      .Bands = std::move(bands),
                      .Received = {K::QsoNumber, K::Dok},
                      .Sent = {SendKind(K::QsoNumber), SendKind(K::Dok, S::OwnDok)},
                      .MultiplierKinds = {MkDok},
                      .MultiplierNames = {"DOK"},
                      .SwlEntry = swl};
}

// Starts from the HF layout with VHF modes, then swaps the exchange and the multipliers for the 2
// m and 70 cm rows.
CategoryData FrankenVhfRow(int from, std::string bands) {
  CategoryData row = FrankenRow(from, {"SSB", "CW", "FM", "PR"}, std::move(bands));
  row.Received[2] = K::Locator;
  row.Sent[2] = SendKind(K::Locator, S::OwnLocator);
  // VHF rows count locator squares as well as DOKs. The names list grows to match, with "Loc".
  row.MultiplierKinds = {MkDok, MkLocatorSquare};
  row.MultiplierNames = {"DOK", "Loc"};
  return row;
}

// The window runs across two days, from 16:00 on 11.05 to 10:00 on 12.05. The periods give the VHF
// bands "k" and "l" on the first evening and the HF bands "cb" on the second morning. Captions and
// the DOK list come from Common. kFrankenDoks serves both as PointsDoks and as MultiplierDoks. The
// closing From 7 row is built with empty modes and bands.
const CatalogueData kFranken{
    .ProgramTitle = "KIV Franken Version 2013-1.0",
    .ContestName = "Aktivit\xE4tswettbewerb Franken",
    .WindowDateFrom = "11.05.2013",
    .WindowDateTo = "12.05.2013",
    .WindowTimeFrom = "16:00:00",
    .WindowTimeTo = "10:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6},
    .PointsDoks = kFrankenDoks,
    .TotalsInExtraRecord = true,
    .Periods = {{"12.05.2013", "", "07:00:00", "10:00:00", "cb"},
                {"11.05.2013", "", "16:00:00", "18:00:00", "k"},
                {"11.05.2013", "", "18:00:00", "19:00:00", "l"}},
    .Categories = {{"A- KW 80/40m CW", "Klasse A", 1},
                   {"B- KW 80/40m SSB", "Klasse B", 1},
                   {"C- 2m (alle Betriebsarten)", "Klasse C", 2},
                   {"D- 70cm (alle Betriebsarten)", "Klasse D", 3},
                   {"E- SWL, 80/40m, CW/SSB", "Klasse E", 1},
                   {"F- SWL, 2m/70cm (alle Betriebsarten)", "Klasse F", 0}},
    .Common = {.Captions = {"Nr", "DOK"},
               .MultiplierDoks = kFrankenDoks,
               .Dupe = DupeRule::Band},
    .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColMultiplierKinds |
                  ColMultiplierNames | ColSwlEntry,
    .Rows = {FrankenRow(0, {"CW"}, "bc"),
             FrankenRow(2, {"SSB"}, "bc"),
             FrankenVhfRow(3, "k"),
             FrankenVhfRow(4, "l"),
             FrankenRow(5, {"SSB", "CW"}, "bc", true),
             FrankenRow(6, {"SSB", "CW", "FM", "PR"}, "kl", true),
             FrankenRow(7, {}, "")},
};

// ---- 'J': Hamburg ----

const DokListData kHamburgDoks{{"Z07", "Z27", "Z28", "Z50", "Z56", "Z70", "Z72", "Z73", "HMB",
                                "FTG", "DVE", "40E13", "100SFO", "800LAU", "CW", "MF", "QCWA",
                                "YLE", "VO", "DARC"},
                               "E"};

// Periods leave 14:00–14:30 without a band. kHamburgDoks is used both for points and as the
// multiplier DOK list. Because ColReceived and ColSent are not flagged, the SWL row also gets
// Common's sent fields, with own DOK and locator as sources. The two rows differ only in SwlEntry.
const CatalogueData kHamburg{
    .ProgramTitle = "KIV Hamburg Version 2013-1.0",
    .ContestName = "Hamburg Contest",
    .WindowDateFrom = "26.05.2013",
    .WindowDateTo = "26.05.2013",
    .WindowTimeFrom = "10:00:00",
    .WindowTimeTo = "18:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .SpecialDoksCount = true,
    .PointsDoks = kHamburgDoks,
    .TotalsInExtraRecord = true,
    .Periods = {{"26.05.2013", "", "10:00:00", "12:00:00", "c"},
                {"26.05.2013", "", "12:00:00", "14:00:00", "k"},
                {"26.05.2013", "", "14:30:00", "16:00:00", "l"},
                {"26.05.2013", "", "16:00:00", "18:00:00", "b"}},
    .Categories = {{"alle (au\xDF" "er SWL)", "single op", 0}, {"SWL", "SWL", 0}},
    .Common = {.Received = {K::Dok, K::Locator},
               .Sent = {SendKind(K::Dok, S::OwnDok), SendKind(K::Locator, S::OwnLocator)},
               .Captions = {"DOK", "LOC"},
               .MultiplierNames = {"DOK", "DXCC", "Loc"},
               .MultiplierDoks = kHamburgDoks,
               .Dupe = DupeRule::Band,
               .BandByTime = true},
    .ByCategory = ColModes | ColBands | ColMultiplierKinds | ColSwlEntry,
    .Rows = {{.From = 0,
              .Modes = {"SSB", "CW"},
              .Bands = "bckl",
              .MultiplierKinds = {MkPrefix, MkDlCounts, MkDok, MkLocatorSquare}},
             {.From = 2,
              .Modes = {"SSB", "CW"},
              .Bands = "bckl",
              .MultiplierKinds = {MkPrefix, MkDlCounts, MkDok, MkLocatorSquare},
              .SwlEntry = true},
             {.From = 3}},
};

}  // namespace

// Each Apply function hands its static table to ApplyCatalogueData together with the caller's
// inputs and build. The tables are constant, so repeated calls start from the same data.
void ApplyMvp(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kMvp, inputs, build);
}

void ApplyBwa(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kBwa, inputs, build);
}

void ApplyDtc(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kDtc, inputs, build);
}

// This must run after ApplyCatalogueData, because the appended age edits the sent text that call
// fills in.
void ApplyHtp(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kHtp, inputs, build);
  // The operator's age follows the name.
  if (inputs.ExtraNumber > 0) {
    // SentTexts[2] is the third sent field, which every HTP row sources from the first word of the
    // own name. A reference is used so the change lands in build in place.
    std::string& name = build.Rules.SentTexts[2];
    // An ExtraNumber of zero or less leaves the name untouched. For example, a name "Hans" with
    // ExtraNumber 57 becomes ShortText("Hans/57").
    name = ShortText(name + "/" + std::to_string(inputs.ExtraNumber));
  }
}

void ApplyHolyland(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kHolyland, inputs, build);
  // The language flag is set only after the table is applied. Holyland is the one contest in this
  // file that requests English.
  build.SetLanguageEnglish = true;
}

// EU-Tag needs nothing beyond its table, which varies only bands per category.
void ApplyEuTag(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kEuTag, inputs, build);
}

// All Franken behaviour, including the VHF locator exchange, is already in kFranken.
void ApplyFranken(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kFranken, inputs, build);
}

// Hamburg likewise needs no step after the table.
void ApplyHamburg(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kHamburg, inputs, build);
}
