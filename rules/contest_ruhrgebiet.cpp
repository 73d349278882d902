// Ruhrgebiet (contest code 'L'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// These ten DOKs are shared by PointsDoks and MultiplierDoks of kRuhrgebiet.
const DokListData kRuhrgebietDoks{
    {"Z40", "Z45", "Z59", "Z63", "Z81", "DRG", "JR", "YLL", "DVL", "VO"}, "L"};

// The periods cover exactly the 07:00 to 11:00 window, changing band at 08:30, 09:00 and 10:30.
// Each category's third member is the position of its band's period, except A1A, which has 0.
// Categories 6 to 9 repeat the four bands with the SWL flag passed as BandRow's last argument, and
// ColSwlEntry lets that flag vary per category. For example, category 8 (G: SWL 2 m) gets SSB and
// CW on "k" as a listener. The empty row from 10 ends the list.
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

// Code 'L' has no rule or dialog.
constinit const CatalogueEntry kRuhrgebietContest{
    .Code = 'L',
    .Data = &kRuhrgebiet,
    .Points = {qsopoints::RuhrgebietQsoPoints, 3, 0},
};
