// VFDB (contest code 'Y'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// Starts from DokRow's row for the same start category, modes and bands, and narrows the
// multipliers to DOK alone; every other field stays as DokRow set it.
CategoryData VfdbRow(int from, std::vector<std::string> modes, std::string bands) {
  CategoryData row = DokRow(from, std::move(modes), std::move(bands));
  row.MultiplierKinds = {MkDok};
  row.MultiplierNames = {"DOK"};
  return row;
}

// Turns the second exchange slot into a locator square, sent from the own locator square and
// captioned LOC, and adds the square as a second multiplier named Loc. Index 1 must already exist
// in each of these fields. Only categories 3 and 4, the 2 m and 70 cm parts, use this row.
CategoryData VfdbUkwRow(int from, std::string bands) {
  CategoryData row = VfdbRow(from, {"SSB", "CW"}, std::move(bands));
  row.Received[1] = K::LocatorSquare;
  row.Sent[1] = SendKind(K::LocatorSquare, S::OwnLocatorSquare);
  row.Captions[1] = "LOC";
  row.MultiplierKinds = {MkDok, MkLocatorSquare};
  row.MultiplierNames[1] = "Loc";
  return row;
}

// Built in a lambda because the trailing row needs its multiplier kinds cleared after VfdbRow sets
// them. ByCategory includes the exchange and multiplier columns, so those come from the Rows, and
// Common holds only the DOK list and the dupe rule. Category n points at period n. The rows start
// at 0, 2, 3, 4, 5 and 6, so row 0 covers categories 0 and 1, and the last row covers 7 onward.
const CatalogueData kVfdb = [] {
  CategoryData rest = VfdbRow(7, {}, "");
  rest.MultiplierKinds = {};
  return CatalogueData{
      .ProgramTitle = "KIV VFDB Version 2013-4.0",
      .ContestName = "VFDB-Contest",
      .WindowDateFrom = "12.10.2013",
      .WindowDateTo = "12.10.2013",
      .WindowTimeFrom = "07:00:00",
      .WindowTimeTo = "11:00:00",
      .Scope = MultiplierScope::PerBand,
      .Outputs = {1, 2, 4, 5, 6},
      .PointsDoks = {{}, "Z"},
      .TotalsInExtraRecord = true,
      .Periods = {{"09.02.2013", "", "07:00:00", "09:00:00", "b"},
                  {"09.02.2013", "", "09:00:00", "11:00:00", "c"},
                  {"08.06.2013", "", "12:00:00", "14:00:00", "k"},
                  {"08.06.2013", "", "14:00:00", "15:00:00", "l"},
                  {"12.10.2013", "", "06:00:00", "08:00:00", "b"},
                  {"12.10.2013", "", "08:00:00", "10:00:00", "c"}},
      .Categories = {{"1: 09.02. 07.00-09.00 80 m SSB", "", 1},
                     {"2: 09.02. 09.00-11.00 40 m SSB", "", 2},
                     {"3: 08.06. 12.00-14.00 2 m SSB/CW", "", 3},
                     {"4: 08.06. 14.00-15.00 70 cm SSB/CW", "", 4},
                     {"5: 12.10. 06.00-08.00 80 m CW", "", 5},
                     {"6: 12.10. 08.00-10.00 40 m CW", "", 6}},
      .Common = {.MultiplierDoks = {{"VFDB", "DVZ", "CPU", "VO", "MORSE", "YLZ", "600WW"}, "Z"},
                 .Dupe = DupeRule::BandAndMode},
      .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions |
                    ColMultiplierKinds | ColMultiplierNames,
      .Rows = {VfdbRow(0, {"SSB"}, "b"), VfdbRow(2, {"SSB"}, "c"), VfdbUkwRow(3, "k"),
               VfdbUkwRow(4, "l"), VfdbRow(5, {"CW"}, "b"), VfdbRow(6, {"CW"}, "c"), rest},
  };
}();

// Any other ExtraNumber, including -1 for none, leaves SwlEntryFlag as the catalogue data left it.
void VfdbRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // Extra number 2 is the listener group of the contest's extra field.
  if (inputs.ExtraNumber == 2) build.Rules.SwlEntryFlag = 1;
}

}  // namespace

constinit const CatalogueEntry kVfdbContest{
    .Code = 'Y',
    .Data = &kVfdb,
    .Rule = VfdbRule,
    .Dialog = {
        .Kind = ExtraFieldKind::ScoringGroup,
    },
    .Points = {qsopoints::VfdbQsoPoints},
};
