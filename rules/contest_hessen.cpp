// Hessen (contest code 'G'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

// This list is used twice: as PointsDoks, and through Common.MultiplierDoks for the DOK
// multiplier.
const DokListData kHessenDoks{
    {"Z05", "Z21", "Z25", "Z33", "Z54", "Z62", "CW", "DARC", "DVF", "ATV", "JK", "JR",
     "HSC", "FIH", "HES", "YL", "YLCW", "YLF", "YLUKW", "SWL", "MPK", "NOTF", "RDP", "MAR",
     "VO", "10TRG", "40F43", "60DW", "AFZ", "CM11", "HBN011", "HERU13", "HES", "HT13", "IPA"},
    "F"};

// The table is built in a lambda so that two rows can be edited after their helper builds them and
// before the table is assembled.
const CatalogueData kHessen = [] {
  CategoryData cw144 = DokLocatorRow(3, {"CW"}, "k");
  // This replaces the captions DokLocatorRow set, keeping only the DOK caption for the 144 MHz CW
  // row.
  cw144.Captions = {"DOK"};
  // This is the listener row for bands k and l in SSB and CW. It alone gets SwlEntry and
  // BandByTime, and ByCategory names both so the row values count.
  CategoryData swlVhf = DokLocatorRow(8, kSsbCw, "kl");
  swlVhf.SwlEntry = true;
  swlVhf.BandByTime = true;
  // Each non-zero third value in Categories lines up, counting from one, with the Periods entry
  // whose bands match that class's row. For example, class 1 on bc has 4, the second-day morning
  // slot, and class 5 on l has 1, the 14:00 to 15:00 slot. The window runs from 13:00 on the first
  // date to 10:00 on the second. The final row, at From 9 with no modes or bands, closes the eight
  // classes.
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
      .Rows = {DokRow(0, {"CW"}, "bc"),
               DokRow(2, kSsbCw, "bc"),
               cw144,
               DokLocatorRow(4, kSsbCw, "k"),
               DokLocatorRow(5, kSsbCw, "l"),
               DokLocatorRow(6, kSsbCw, "mnopqs"),
               DokRow(7, kSsbCw, "bc", true),
               swlVhf,
               DokRow(9, {}, "")},
  };
}();

}  // namespace

// HessenQsoPoints scores the QSOs. There is no Rule, so exchange fields come only from each row.
constinit const CatalogueEntry kHessenContest{
    .Code = 'G',
    .Data = &kHessen,
    .Points = {qsopoints::HessenQsoPoints, 3, 0},
};
