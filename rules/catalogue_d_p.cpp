// Catalogue entries d, e, g, h, i, j, k, n, p.
#include "catalogue_d_p.h"

#include "catalogueentry.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// ---- 'd': SAAR ----

const CatalogueData kSaar{
    .ProgramTitle = "KIV SAAR Version 2013-2.0",
    .ContestName = "SAAR-Contest ",
    .AppendStartYear = true,
    .WindowDateFrom = "20.07.2013",
    .WindowDateTo = "21.07.2013",
    .WindowTimeFrom = "06:00",
    .WindowTimeTo = "09:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6, 7, 10},
    .PointsDoks = {{"Z19"}, "Q"},
    .Categories = {{"Klasse A: 80m SSB", "Klasse A", 0},
                   {"Klasse B: 80m CW", "Klasse B", 0},
                   {"Klasse C: 40m SSB", "Klasse C", 0},
                   {"Klasse D: 40m CW", "Klasse D", 0},
                   {"Klasse E: 10m  Phonie und CW", "Klasse E", 0},
                   {"Klasse F: 2m SSB und CW", "Klasse F", 0},
                   {"Klasse G: 80m DIGITAL", "Klasse G", 0}},
    .Common = {.Received = {K::Dok},
               .Sent = {SendKind(K::Dok, S::OwnDok)},
               .Captions = {"DOK"},
               .MultiplierKinds = {MkDok},
               .MultiplierNames = {"DOK"},
               .MultiplierDoks = {{"Z19", "YLQ"}, "Q"},
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands,
    .Rows = {{.From = 0},
             {.From = 1, .Modes = {"SSB"}, .Bands = "b"},
             {.From = 2, .Modes = {"CW"}, .Bands = "b"},
             {.From = 3, .Modes = {"SSB"}, .Bands = "c"},
             {.From = 4, .Modes = {"CW"}, .Bands = "c"},
             {.From = 5, .Modes = {"SSB", "CW", "FM"}, .Bands = "i"},
             {.From = 6, .Modes = {"SSB", "CW"}, .Bands = "k"},
             {.From = 7, .Modes = {"DIGITAL"}, .Bands = "b"},
             {.From = 8}},
};

// ---- 'e': Nord ----

// Entries 46 to 49 are gaps.
const DokListData kNordDoks{
    {"Z07", "Z27", "Z28", "Z50", "Z56", "Z70", "Z72", "Z73", "Z19", "Z10", "Z71", "Z79", "Z87",
     "Z89", "11TWN", "2011VSI", "20DEI04", "20RDRN", "25E33", "25HYC86", "25I51", "30E29",
     "30I45", "30I47", "50H33", "AGCW40", "AGCW40", "IR30", "LGS2011NO", "MC775", "QCWA11",
     "WFF11", "DVE", "DVH", "DVI", "DVM", "DVV", "VO", "30M32", "LHT12", "IGS13", "100OUI",
     "IR2013", "75KUE", "IPA50B", "", "", "", "", "WARD13"},
    "EHIMV"};

// Category 1 (Sektion A) takes band k and category 2 band l. With BandByTime, k gets the first
// day's slot and l the second day's, so each section's band is active only in its own slot. From 3
// catches anything past the two categories. kNordDoks serves for both points and multipliers.
const CatalogueData kNord{
    .ProgramTitle = "KIV Nord Version 2013-1.0",
    .ContestName = "Nord-Contest ",
    .AppendStartYear = true,
    .WindowDateFrom = "20.04.2013",
    .WindowDateTo = "21.04.2013",
    .WindowTimeFrom = "13:00",
    .WindowTimeTo = "16:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6, 7, 10},
    .PointsDoks = kNordDoks,
    .Periods = {{"20.04.2013", "", "13:00:00", "16:00:00", "k"},
                {"21.04.2013", "", "08:00:00", "10:00:00", "l"}},
    .Categories = {{"Sektion A - 144MHz", "Sektion A", 0}, {"Sektion B - 432MHz", "Sektion B", 0}},
    .Common = {.Received = {K::QsoNumber, K::LocatorSquare, K::Dok},
               .Sent = {SendKind(K::QsoNumber), SendKind(K::LocatorSquare, S::OwnLocatorSquare),
                        SendKind(K::Dok, S::OwnDok)},
               .Captions = {"", "", "DOK"},
               .MultiplierKinds = {MkDok, MkLocatorSquare},
               .MultiplierNames = {"Loc", "DOK"},
               .MultiplierDoks = kNordDoks,
               .Dupe = DupeRule::BandAndMode,
               .BandByTime = true},
    .ByCategory = ColModes | ColBands,
    .Rows = {{.From = 0},
             {.From = 1, .Modes = {"CW", "SSB"}, .Bands = "k"},
             {.From = 2, .Modes = {"CW", "SSB"}, .Bands = "l"},
             {.From = 3}},
};

// ---- 'g': UKW Nordsee ----

const DokListData kUkwNordseeDoks{
    {"Z02", "Z31", "Z36", "Z43", "Z53", "Z65", "40I23", "DVI", "IPAHB", "DOK", "33I28", "DKTOS",
     "OL900", "60I15", "60VEGESACK", "75I04", "QCWA08", "30I37", "60I08", "50I19", "60BHVI05",
     "QCWA", "YLI", "AWG", "YL", "RDP", "ND", "JR", "HFC", "FZH", "DSW", "CW", "VO"},
    "I"};

// There is no ByCategory and there are no rows, so both sections use Common alone, and the section
// choice changes no exchange, band or multiplier field. The three periods walk through bands k, l
// and m, the same letters as Common.Bands.
const CatalogueData kUkwNordsee{
    .ProgramTitle = "KIV UKW Nordsee Version 2008-2.0",
    .ContestName = "UKW Nordsee-Contest ",
    .AppendStartYear = true,
    .WindowDateFrom = "15.11.2008",
    .WindowDateTo = "16.11.2008",
    .WindowTimeFrom = "08:30",
    .WindowTimeTo = "17:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6, 7, 10},
    .PointsDoks = kUkwNordseeDoks,
    .Periods = {{"15.11.2008", "", "14:00:00", "17:00:00", "k"},
                {"16.11.2008", "", "08:30:00", "10:30:00", "l"},
                {"16.11.2008", "", "11:00:00", "12:00:00", "m"}},
    .Categories = {{"Sektion A - Stationen aus dem DARC-Distrikt I", "Sektion A", 0},
                   {"Sektion B - Stationen au\xDF" "erhalb DARC-Distrikt I", "Sektion B", 0}},
    .Common = {.Modes = {"CW", "SSB"},
               .Bands = "klm",
               .Received = {K::QsoNumber, K::LocatorSquare, K::Dok},
               .Sent = {SendKind(K::QsoNumber), SendKind(K::LocatorSquare, S::OwnLocatorSquare),
                        SendKind(K::Dok, S::OwnDok)},
               .Captions = {"", "LOC", "DOK"},
               .MultiplierKinds = {MkDok, MkLocatorSquare},
               .MultiplierNames = {"Loc", "DOK"},
               .MultiplierDoks = kUkwNordseeDoks,
               .Dupe = DupeRule::BandAndMode,
               .BandByTime = true},
};

// ---- 'h': RLP-Woche ----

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

// KW rows exchange only the DOK, sending the own DOK, and count DOK and Callmulti. The Callmulti
// list is the empty kRlpSpecialCalls. The default kinds include the district DOK; the 10 m row
// passes its own set, which adds prefix counting.
CategoryData RlpKwRow(int from, std::vector<std::string> modes, std::string bands,
                      MultiplierKindSet kinds = {MkDok, MkSpecialCalls, MkDistrictDok}) {
  return CategoryData{.From = from,
                      .Modes = std::move(modes),
                      .Bands = std::move(bands),
                      .Received = {K::Dok},
                      .Sent = {SendKind(K::Dok, S::OwnDok)},
                      .Captions = {"DOK"},
                      .MultiplierKinds = std::move(kinds),
                      .MultiplierNames = {"DOK", "Callmulti"},
                      .MultiplierDoks = kRlpDoks,
                      .SpecialCalls = kRlpSpecialCalls};
}

// VHF/UHF rows exchange DOK and locator square and add prefix counting, but they leave
// MultiplierDoks at its default. The third sent entry has kind None, with only the own locator
// square as its source.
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

// Rows pair with categories by From: 1 to 4 (KW sections A to D) hit the four KW rows, with From 0
// also taking category 0; 5 and 6 get the UKW rows for bands k and "lmn"; 7 gets the listener row;
// 8 and above get the empty row.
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

// ---- 'i': NAVAL ----

const CatalogueData kNaval{
    .ProgramTitle = "KIV NAVAL Version 2011-1.0",
    .ContestName = "Naval-Contest",
    .WindowDateFrom = "10.12.2011",
    .WindowDateTo = "11.12.2011",
    .WindowTimeFrom = "16:00:00",
    .WindowTimeTo = "15:59:00",
    .Scope = MultiplierScope::WholeContest,
    .Outputs = {1, 2, 4, 5, 6, 10},
    .MultiplierClubText = "Naval",
    .TotalsInExtraRecord = true,
    .Categories = {{"A = All band mixed mode (single op)", "Klasse A", 0},
                   {"B = All band CW (single op)", "Klasse B", 0},
                   {"C = All band SSB (single op)", "Klasse C", 0},
                   {"E = Naval-Club-Station (multi op)", "Klasse E", 0},
                   {"F = Non Naval", "Klasse F", 0}},
    .Common = {.Bands = "bcgei",
               .Received = {K::MemberCode},
               .Sent = {SendKind(K::MemberCode, S::MemberText)},
               .MultiplierKinds = {MkMemberCode},
               .MultiplierNames = {"Naval"},
               .Dupe = DupeRule::Band},
    .ByCategory = ColModes,
    .Rows = {{.From = 0, .Modes = {"CW", "SSB"}},
             {.From = 2, .Modes = {"CW"}},
             {.From = 3, .Modes = {"SSB"}},
             {.From = 4, .Modes = {"CW", "SSB"}}},
};

// ---- 'j': MSSprint ----

const CatalogueData kMsSprint{
    .ProgramTitle = "KIV MSSprint Version 2012-1.0",
    .ContestName = "MSSprint-Contest",
    .WindowDateFrom = "12.08.2012",
    .WindowDateTo = "13.08.2012",
    .WindowTimeFrom = "12:00:00",
    .WindowTimeTo = "12:00:00",
    .Scope = MultiplierScope::WholeContest,
    .Outputs = {1, 2, 4, 5, 6, 10},
    .TotalsInExtraRecord = true,
    .Categories = {{"QRP (maximal 1,5 KW ERP/2.5KW EIRP)", "", 0},
                   {"QRO (gr\xF6\xDF" "er 1,5 KW ERP/12KW EIRP)", "", 0},
                   {"TEAM (ohne Leistungbegrenzung)", "", 0}},
    .Common = {.Bands = "k",
               .Received = {K::Locator},
               .Sent = {SendKind(K::Locator, S::OwnLocator)},
               .Captions = {"LOC"},
               .Dupe = DupeRule::Band},
    .ByCategory = ColModes,
    .Rows = {{.From = 0, .Modes = {"CW", "SSB", "FSK441"}},
             {.From = 3, .Modes = {"CW", "SSB"}},
             {.From = 4, .Modes = {"CW", "SSB", "FSK441"}}},
};

// ---- 'k': QCWA ----

const CatalogueData kQcwa{
    .ProgramTitle = "KIV QCWA Version 2013-1.0",
    .ContestName = "QCWA-Party",
    .WindowDateFrom = "02.09.2013",
    .WindowDateTo = "02.09.2013",
    .WindowTimeFrom = "17:00:00",
    .WindowTimeTo = "18:00:00",
    .Scope = MultiplierScope::WholeContest,
    .Outputs = {1, 2, 3, 4, 5, 6, 7},
    .TotalsInExtraRecord = true,
    .Categories = {{"alle", "", 0}},
    // The club stations of the contest's rules are not known here, so the
    // special call list stays empty.
    .Common = {.Modes = {"SSB"},
               .Bands = "b",
               .Received = {K::MemberCode},
               .Sent = {SendKind(K::MemberCode)},
               .MultiplierKinds = {MkPrefix, MkDlCounts, MkSpecialCalls, MkMemberCode},
               .MultiplierNames = {"DXCC", "QCWA", "Callmulti"},
               .Dupe = DupeRule::BandAndMode},
};

// ---- 'n': IBFD ----

const CatalogueData kIbfd{
    .ProgramTitle = "KIV IBFD Version 2010-1.0",
    .ContestName = "IBFD-Aktivit\xE4tstag",
    .WindowDateFrom = "15.10.2010",
    .WindowDateTo = "15.10.2010",
    .WindowTimeFrom = "15:00",
    .WindowTimeTo = "19:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6},
    .TotalsInExtraRecord = true,
    .Periods = {{"15.10.2010", "", "15:00:00", "19:00:00", "egi"}},
    .Categories = {{"1. Kurzwelle", "Kurzwelle", 0},
                   {"2.Kurzwelle SWL", "Kurzwelle SWL", 0},
                   {"3. UHF/VHF 2m", "UHFVHF 2m", 0},
                   {"3. UHF/VHF 70cm", "UHFVHF 70cm", 0},
                   {"4. UHF/VHF SWL 2m", "UHFVHF SWL 2m", 0},
                   {"4. UHF/VHF SWL 70m", "UHFVHF SWL 70m", 0}},
    .Common = {.Modes = {"SSB", "CW", "FM"},
               .Received = {K::MemberNumber},
               .Sent = {SendKind(K::MemberNumber)},
               .MultiplierKinds = {MkMemberCode},
               .MultiplierNames = {"IBFD"},
               .Dupe = DupeRule::Band},
    .ByCategory = ColBands | ColSwlEntry,
    // Each row as its category's text says: 2 m is band k, 70 cm band l.
    .Rows = {{.From = 0, .Bands = "b"},
             {.From = 2, .Bands = "b", .SwlEntry = true},
             {.From = 3, .Bands = "k"},
             {.From = 4, .Bands = "l"},
             {.From = 5, .Bands = "k", .SwlEntry = true},
             {.From = 6, .Bands = "l", .SwlEntry = true},
             {.From = 7}},
};

// ---- 'p': DSW ----

const CatalogueData kDsw = [] {
  // The SSB row is the template for the other four rows, so each copy states only what differs
  // from it.
  CategoryData ssb{.From = 0,
                   .Modes = {"SSB"},
                   .Bands = "b",
                   .Received = {K::MemberCode},
                   .Sent = {SendKind(K::MemberCode, S::MemberText)},
                   .MultiplierKinds = {MkMemberCode},
                   .MultiplierNames = {"DSW"}};
  // CW: category 2, with the same band, member-code exchange and DSW multiplier.
  CategoryData cw = ssb;
  cw.From = 2;
  cw.Modes = {"CW"};
  // VHF: category 3 on band k adds the own locator as the second exchange field, and the locator
  // square as a second multiplier.
  CategoryData vhf = ssb;
  vhf.From = 3;
  vhf.Modes = {"SSB", "CW", "FM"};
  vhf.Bands = "k";
  // Only index 1 is written, so the member code from the template stays first in both Received and
  // Sent.
  vhf.Received[1] = K::Locator;
  vhf.Sent[1] = SendKind(K::Locator, S::OwnLocator);
  vhf.MultiplierKinds = {MkLocatorSquare, MkMemberCode};
  vhf.MultiplierNames = {"DSW", "Loc"};
  // SWL (category 4) keeps the member-code exchange and multiplier, takes both bands b and k, and
  // is marked as a listener entry.
  CategoryData swl = ssb;
  swl.From = 4;
  swl.Modes = {"SSB", "CW", "FM"};
  swl.Bands = "bk";
  swl.SwlEntry = true;
  // From 5 lies past the four categories. The row has no modes or bands but keeps the SSB exchange
  // and multiplier.
  CategoryData rest = ssb;
  rest.From = 5;
  rest.Modes = {};
  rest.Bands = "";
  // Each category's third value matches the 1-based position of its period: A (80 m SSB) 2 and B
  // (80 m CW) 3, both band b; C (2 m) 1, band k; SWL 0.
  return CatalogueData{
      .ProgramTitle = "KIV DSW Version 2012-1.0",
      .ContestName = "DSW-Kurzcontest",
      .WindowDateFrom = "30.12.2012",
      .WindowDateTo = "30.12.2012",
      .WindowTimeFrom = "13:00:00",
      .WindowTimeTo = "18:00:00",
      .Scope = MultiplierScope::WholeContest,
      .Outputs = {1, 2, 4, 5, 6},
      .TotalsInExtraRecord = true,
      .Periods = {{"30.12.2012", "", "13:00:00", "14:30:00", "k"},
                  {"30.12.2012", "", "15:00:00", "17:00:00", "b"},
                  {"30.12.2012", "", "17:00:00", "18:00:00", "b"}},
      .Categories = {{"A - 80m (SSB)", "80m SSB", 2},
                     {"B - 80m (CW)", "80m CW", 3},
                     {"C - 2 m (SSB/CW/FM)", "2m", 1},
                     {"D - SWL (nur Nichtlizenzierte (DE))", "SWL", 0}},
      .Common = {.Captions = {"DSW/Paddel"}, .Dupe = DupeRule::BandAndMode},
      .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColMultiplierKinds |
                    ColMultiplierNames | ColSwlEntry,
      .Rows = {ssb, cw, vhf, swl, rest},
  };
}();

}  // namespace

// Table only. The points DOK list applies in every category, unlike RLP-Woche.
void ApplySaar(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kSaar, inputs, build);
}

// Table only; the sections differ by band through the rows and the time slots.
void ApplyNord(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kNord, inputs, build);
}

// Table only; no further input changes this contest's build.
void ApplyUkwNordsee(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kUkwNordsee, inputs, build);
}

// Both changes below overwrite what the table has just set, so they must run after it.
void ApplyRlpWoche(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kRlpWoche, inputs, build);
  // The home-area DOKs earn more points on KW only.
  if (inputs.Category >= 5) build.Rules.PointsDokList = {};
  // Listeners are not supported: the rules of their row stay, but the
  // contest record falls back to no category.
  if (inputs.Category == kRlpSwlCategory) {
    // Category 7 also meets Category >= 5, so the listener build loses the points DOKs as well as
    // its category.
    build.InputErrors.push_back("SWL wird nicht unterst\xFCtzt");
    build.ResetCategory = true;
  }
}

// Table only. By From, categories 0 and 1 (A) get CW and SSB, 2 (B) CW, 3 (C) SSB, and 4 onward
// (E, F and beyond) CW and SSB again.
void ApplyNaval(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kNaval, inputs, build);
}

// Table only. By From, categories 0 to 2 (QRP, QRO) allow FSK441, 3 (TEAM) only CW and SSB, and 4
// onward all three again.
void ApplyMsSprint(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kMsSprint, inputs, build);
}

// Passes 1, as RTC-Party does, where the other contests here pass 0.
void ApplyQcwa(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kQcwa, inputs, build);
  SendExtraNumber(inputs, build, 1, "######");
}

// Passes 0, as DIG does. Every IBFD row sends the member number; the From 7 row, past the six
// categories, names no bands.
void ApplyIbfd(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kIbfd, inputs, build);
  SendExtraNumber(inputs, build, 0, "######");
}

// Every DSW row sends the member code from MemberText first. The table runs first, and this
// override then sets that slot to None when the text is empty.
void ApplyDsw(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  ApplyCatalogueData(kDsw, inputs, build);
  // Without a member text nothing is sent in field 1.
  if (inputs.MemberText.empty()) build.Rules.SentKinds[0] = ExchangeKind::None;
}
