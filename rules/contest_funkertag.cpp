// Funkertag QSO-Party (contest code '5'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// Rows begin at From 0, 2, 3, 4 and 5 for the five categories, and the last row at 6 sits one past
// them with no modes or bands. ByCategory names modes, bands and the listener entry. These are
// exactly the fields BandRow is given, so Common alone supplies the postcode-area exchange, its
// PLZ multiplier and the band-and-mode duplicate rule. Row 3 allows only DIGITAL, matching the
// digital category.
const CatalogueData kFunkertag{
    .ProgramTitle = "KIV Funkertag QSO-Party 2013 Version 3.0",
    .ContestName = "Funkertag-QSO-Party 2013",
    .WindowDateFrom = "08.06.2013",
    .WindowDateTo = "08.06.2013",
    .WindowTimeFrom = "06:00:00",
    .WindowTimeTo = "16:00:00",
    .Scope = MultiplierScope::WholeContest,
    .Outputs = {3, 4, 5, 6},
    .ScoreIsPoints = true,
    .Categories = {{"Kategorie A: Sendeamateure Allband (3,5 MHz bis 440 MHz)", "Klasse A", 0},
                   {"Kategorie B: Sendeamateure UKW (144 u. 440 MHz)", "Klasse B", 0},
                   {"Kategorie C: Sendeamateure Digital (3,5 MHz bis 440 MHz)", "Klasse C", 0},
                   {"Kategorie D: SWL (3,5 MHz bis 440 MHz)", "Klasse D", 0},
                   {"Checklog", "Checklog", 0}},
    .Common = {.Received = {K::PlzArea},
               .Sent = {SendKind(K::PlzArea, S::PostCodeArea)},
               .MultiplierKinds = {MkPlzArea},
               .MultiplierNames = {"PLZ"},
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands | ColSwlEntry,
    .Rows = {BandRow(0, kAllModes, "bcegikl"),
             BandRow(2, kAllModes, "kl"),
             BandRow(3, {"DIGITAL"}, "bcegikl"),
             BandRow(4, kAllModes, "bcegikl", true),
             BandRow(5, kAllModes, "bcegikl"),
             BandRow(6, kAllModes, "")},
};

}  // namespace

// No Rule or Dialog is given. The contest asks for no extra number, and the sent postcode area
// relies only on the PostCodeArea source named in Common.Sent.
constinit const CatalogueEntry kFunkertagContest{
    .Code = '5',
    .Data = &kFunkertag,
    .Points = {qsopoints::FunkertagQsoPoints},
};
