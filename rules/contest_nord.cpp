// Nord (contest code 'e'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// Entries 46 to 49 are gaps.
const DokListData kNordDoks{
    {"Z07", "Z27", "Z28", "Z50", "Z56", "Z70", "Z72", "Z73", "Z19", "Z10", "Z71", "Z79", "Z87",
     "Z89", "11TWN", "2011VSI", "20DEI04", "20RDRN", "25E33", "25HYC86", "25I51", "30E29",
     "30I45", "30I47", "50H33", "AGCW40", "AGCW40", "IR30", "LGS2011NO", "MC775", "QCWA11",
     "WFF11", "DVE", "DVH", "DVI", "DVM", "DVV", "VO", "30M32", "LHT12", "IGS13", "100OUI",
     "IR2013", "75KUE", "IPA50B", "", "", "", "", "WARD13"},
    "EHIMV"};

// kNordDoks feeds both PointsDoks and MultiplierDoks, so editing it changes both. With BandByTime
// set, the two periods give the band by time: 20.04 13:00 to 16:00 is "k" and 21.04 08:00 to 10:00
// is "l". The rows from 1 and 2 match categories A and B with CW and SSB on those same bands.
// Dupes are judged per band and mode. Of the three received fields, only the third has a caption.
// The trailing space in the name sits before the year that AppendStartYear adds.
const CatalogueData kNord{
    .ProgramTitle = "KIV Nord Version 2013-1.0",
    .ContestName = "Nord-Contest ",
    .AppendStartYear = true,
    .WindowDateFrom = "20.04.2013",
    .WindowDateTo = "21.04.2013",
    .WindowTimeFrom = "13:00",
    .WindowTimeTo = "16:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6, 7, 10},
    .PointsDoks = kNordDoks,
    .Periods = {{"20.04.2013", "", "13:00:00", "16:00:00", "k"},
                {"21.04.2013", "", "08:00:00", "10:00:00", "l"}},
    .Categories = {{"Sektion A - 144MHz", "Sektion A", 0}, {"Sektion B - 432MHz", "Sektion B", 0}},
    .Common = {.Received = {K::QsoNumber, K::LocatorSquare, K::Dok},
               .Sent = {SendKind(K::QsoNumber), SendKind(K::LocatorSquare, S::OwnLocatorSquare),
                        SendKind(K::Dok, S::OwnDok)},
               .Captions = {"", "", "DOK"},
               .MultiplierKinds = {MkDok, MkLocatorSquare},
               .MultiplierNames = {"Loc", "DOK"},
               .MultiplierDoks = kNordDoks,
               .Dupe = DupeRule::BandAndMode,
               .BandByTime = true},
    .ByCategory = ColModes | ColBands,
    .Rows = {{.From = 0},
             {.From = 1, .Modes = {"CW", "SSB"}, .Bands = "k"},
             {.From = 2, .Modes = {"CW", "SSB"}, .Bands = "l"},
             {.From = 3}},
};

}  // namespace

// Code 'e' has no rule function or dialog, so everything comes from the table and NordQsoPoints.
constinit const CatalogueEntry kNordContest{
    .Code = 'e',
    .Data = &kNord,
    .Points = {qsopoints::NordQsoPoints},
};
