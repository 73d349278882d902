// Koeln-Aachen (contest code 'K'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// There are eight classes, each with one band and one mode family: SSB rows (with FM added on k
// and l), then CW rows, closed by From 9. Each class's third value picks, counting from one, the
// Periods slot on its band. For example, class A (SSB on b) has 7, the 14:00 to 15:30 slot, and
// class E (CW on b) has 8, the 15:30 to 16:30 slot, so the two modes on one band get back-to-back
// times. Serials run per band, and the DOK list is given inline.
const CatalogueData kKoelnAachen{
    .ProgramTitle = "KIV K\xF6ln-Aachen Version 2012-1.0",
    .ContestName = "Herbst-Contest K\xF6ln-Aachen ",
    .AppendStartYear = true,
    .WindowDateFrom = "17.11.2012",
    .WindowDateTo = "18.11.2012",
    .WindowTimeFrom = "08:30:00",
    .WindowTimeTo = "20:30:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6},
    .TotalsInExtraRecord = true,
    .Periods = {{"17.11.2012", "", "15:30:00", "17:00:00", "k"},
                {"17.11.2012", "", "17:00:00", "18:00:00", "k"},
                {"17.11.2012", "", "18:00:00", "19:30:00", "l"},
                {"17.11.2012", "", "19:30:00", "20:30:00", "l"},
                {"18.11.2012", "", "08:30:00", "10:00:00", "i"},
                {"18.11.2012", "", "10:00:00", "11:00:00", "i"},
                {"18.11.2012", "", "14:00:00", "15:30:00", "b"},
                {"18.11.2012", "", "15:30:00", "16:30:00", "b"}},
    .Categories = {{"A: 80m  SSB", "Klasse A", 7},
                   {"B: 10m  SSB", "Klasse B", 5},
                   {"C:  2m (Fonie)SSB/FM", "Klasse C", 1},
                   {"D: 70cm (Fonie)SSB/FM", "Klasse D", 3},
                   {"E: 80m  CW", "Klasse E", 8},
                   {"F: 10m  CW", "Klasse F", 6},
                   {"G:  2m  CW", "Klasse G", 2},
                   {"H: 70cm CW", "Klasse H", 4}},
    .Common = {.Received = {K::SerialPerBand, K::Dok},
               .Sent = {SendKind(K::SerialPerBand), SendKind(K::Dok, S::OwnDok)},
               .Captions = {"", "DOK"},
               .MultiplierKinds = {MkDok},
               .MultiplierNames = {"DOK"},
               .MultiplierDoks = {{"Z12", "Z32", "Z37", "KA", "DVG", "VO", "YLG"}, "G"},
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands,
    .Rows = {BandRow(0, {"SSB"}, "b"),
             BandRow(2, {"SSB"}, "i"),
             BandRow(3, {"SSB", "FM"}, "k"),
             BandRow(4, {"SSB", "FM"}, "l"),
             BandRow(5, {"CW"}, "b"),
             BandRow(6, {"CW"}, "i"),
             BandRow(7, {"CW"}, "k"),
             BandRow(8, {"CW"}, "l"),
             BandRow(9, {}, "")},
};

}  // namespace

// FirstOwnDokScores scores the QSOs. With no Rule, the serial and own DOK come from the table.
constinit const CatalogueEntry kKoelnAachenContest{
    .Code = 'K',
    .Data = &kKoelnAachen,
    .Points = {qsopoints::FirstOwnDokScores},
};
