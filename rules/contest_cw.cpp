// CW (contest code 'A'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

// One entrant row starting at From 0 and an SWL copy starting at From 4 cover the categories, and
// the bare From 5 row closes the list.
const CatalogueData kCw = [] {
  CategoryData entrant = BandRow(0, {"CW"}, "bc");
  // The first caption becomes "LDK", matching DokFieldHoldsLdk in the dialog entry below. The SWL
  // copy inherits it.
  entrant.Captions = {"LDK"};
  CategoryData swl = entrant;
  swl.From = 4;
  swl.SwlEntry = true;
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

}  // namespace

// The dialog only sets DokFieldHoldsLdk, and points come from qsopoints::CwQsoPoints with no
// further values.
constinit const CatalogueEntry kCwContest{
    .Code = 'A',
    .Data = &kCw,
    .Dialog = {
        .DokFieldHoldsLdk = true,
    },
    .Points = {qsopoints::CwQsoPoints},
};
