// Thueringen (contest code 'T'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// The same list object feeds both PointsDoks and Common.MultiplierDoks below, so an entry added
// here counts for points and as a multiplier alike.
const DokListData kThueringenDoks{{"Z83", "Z88", "Z90", "THR", "DVX", "VO", "YLX"}, "X"};

// Each category's third value is its one-based period number, and each period ends in the band
// letters it allows; the Rows repeat those letters per category. A row applies from the category
// number in its first argument up to the next row's start, and the first row also covers category
// 0. For example, category 3 (C: 144 MHz CW, SSB) takes period 3, 12:00 to 14:00 on band "k", and
// row 3 gives it SSB and CW on "k". Category 14 and above fall to the last, empty row; the true
// flag marks the six SWL rows.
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

}  // namespace

// constinit fixes this entry at compile time, which works because it holds only the table's
// address; the table itself is built during dynamic initialization.
constinit const CatalogueEntry kThueringenContest{
    .Code = 'T',
    .Data = &kThueringen,
    .Points = {qsopoints::OnePoint, 3, 0},
};
