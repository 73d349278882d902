// HSW (contest code 'S'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// This list is shared by PointsDoks and Common.MultiplierDoks, so a change alters scoring and
// multipliers together.
const DokListData kHswDoks{
    {"Z01", "Z08", "Z35", "Z47", "Z78", "Z84", "Z85", "Z91", "DN", "SWL", "YL",
     "IPA", "GDM", "IBF", "AWG", "SAX", "JR", "MF", "LMM", "CW", "QRP", "DSA",
     "DVH", "DVS", "DVW", "YLH", "DRK", "RTC", "FIH", "DRF", "JRK", "MRR", "YLS",
     "YLW", "WFFDL", "VO", "100OUI", "175EDS", "IR2013", "DMC", "800DE", "40H39", "DSW", "TDN13"},
    "HSW"};

// Entrants are checked for duplicates per band; listeners are not checked.
CategoryData HswRow(int from, std::vector<std::string> modes, std::string bands, bool swl) {
  // BandRow sets the modes, bands and listener flag; only the duplicate rule is laid on top.
  CategoryData row = BandRow(from, std::move(modes), std::move(bands), swl);
  // Common sets no Dupe of its own and ByCategory carries ColDupeRule, so each row's rule stands
  // alone.
  row.Dupe = swl ? DupeRule::None : DupeRule::Band;
  return row;
}

// The classes pair up: A to D sit at From 0, 2, 3 and 4, and their listener twins sit at 5 to 8
// with the same modes and bands; From 9 closes the eight. The third Categories values send A and
// its twin to the second period (07:00 to 10:00 on bi) and B to the first (06:00 to 09:00 on bi),
// so CW and SSB on the same bands get overlapping but different windows. C gets the k slot and D
// the l slot.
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

}  // namespace

// With no Rule, the QSO number and own DOK are sent as Common.Sent lists them.
constinit const CatalogueEntry kHswContest{
    .Code = 'S',
    .Data = &kHsw,
    .Points = {qsopoints::OnePoint, 3, 0},
};
