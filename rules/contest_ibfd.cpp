// IBFD (contest code 'n'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;

// A single period on bands egi covers the whole window, and every category's third value is 0.
// Both sides exchange a member number, and the same number feeds the IBFD multiplier. All rows
// share one set of modes, SSB, CW and FM, from Common.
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

// Slot 0 is the MemberNumber entry in Common.Sent. The pattern has six places.
void IbfdRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // The extra number is written into the one sent slot, replacing the value the table built.
  SendExtraNumber(inputs, build, 0, "######");
}

}  // namespace

constinit const CatalogueEntry kIbfdContest{
    .Code = 'n',
    .Data = &kIbfd,
    .Rule = IbfdRule,
    .Points = {qsopoints::OnePoint, 0, 0, false},
};
