// Rheinland-Pfalz (contest code 'R'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

// This list of 28 DOKs is shared by PointsDoks and MultiplierDoks of kRheinlandPfalz.
const DokListData kRheinlandPfalzDoks{
    {"Z11", "Z22", "Z74", "Z77", "Z82", "JR", "DVK", "RP", "CPU", "EPG",
     "YLK", "BUGA2012", "AKNZ", "VO", "LUNA", "RAN5", "IPAMZ", "60K09", "60K12", "35K35",
     "30K47", "KWT", "65RLP", "40BN", "NOTK", "20K54", "50K19", "80LU"},
    "K"};

// The four periods fall on four dates, each from 18:00 to 20:00 on one band, but the window covers
// only 31.08.2013, the third of them. The twelve categories come three per date (CW, DIGI, all
// modes), and their third member gives the period position 1 to 4. Common holds only multipliers
// and the dupe rule, and the rows supply modes, bands, exchange and captions. For example,
// category 5 (70 cm DIGI) gets DIGITAL on "l" with a locator. The last two dates use DokRow
// without one, and band "bc" covers 80/40 m.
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
    .Rows = {DokLocatorRow(0, {"CW"}, "k"),
             DokLocatorRow(2, {"DIGITAL"}, "k"),
             DokLocatorRow(3, kAllModes, "k"),
             DokLocatorRow(4, {"CW"}, "l"),
             DokLocatorRow(5, {"DIGITAL"}, "l"),
             DokLocatorRow(6, kAllModes, "l"),
             DokRow(7, {"CW"}, "i"),
             DokRow(8, {"DIGITAL"}, "i"),
             DokRow(9, kAllModes, "i"),
             DokRow(10, {"CW"}, "bc"),
             DokRow(11, {"DIGITAL"}, "bc"),
             DokRow(12, kAllModes, "bc"),
             DokRow(13, {}, "")},
};

}  // namespace

// There is no rule function, so nothing moves the window to the chosen category's date.
constinit const CatalogueEntry kRheinlandPfalzContest{
    .Code = 'R',
    .Data = &kRheinlandPfalz,
    .Points = {qsopoints::RheinlandPfalzQsoPoints, 3, 0},
};
