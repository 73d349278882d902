// SAAR (contest code 'd'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// PointsDoks holds only "Z19", while MultiplierDoks adds "YLQ", and both lists share the second
// member "Q". Each of the seven categories has its own row between the empty rows from 0 and 8.
// For example, category 7 (Klasse G) gets DIGITAL on "b", and category 5 allows FM as well on "i".
// Dupes are judged per band and mode.
const CatalogueData kSaar{
    .ProgramTitle = "KIV SAAR Version 2013-2.0",
    .ContestName = "SAAR-Contest ",
    .AppendStartYear = true,
    .WindowDateFrom = "20.07.2013",
    .WindowDateTo = "21.07.2013",
    .WindowTimeFrom = "06:00",
    .WindowTimeTo = "09:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6, 7, 10},
    .PointsDoks = {{"Z19"}, "Q"},
    .Categories = {{"Klasse A: 80m SSB", "Klasse A", 0},
                   {"Klasse B: 80m CW", "Klasse B", 0},
                   {"Klasse C: 40m SSB", "Klasse C", 0},
                   {"Klasse D: 40m CW", "Klasse D", 0},
                   {"Klasse E: 10m  Phonie und CW", "Klasse E", 0},
                   {"Klasse F: 2m SSB und CW", "Klasse F", 0},
                   {"Klasse G: 80m DIGITAL", "Klasse G", 0}},
    .Common = {.Received = {K::Dok},
               .Sent = {SendKind(K::Dok, S::OwnDok)},
               .Captions = {"DOK"},
               .MultiplierKinds = {MkDok},
               .MultiplierNames = {"DOK"},
               .MultiplierDoks = {{"Z19", "YLQ"}, "Q"},
               .Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands,
    .Rows = {{.From = 0},
             {.From = 1, .Modes = {"SSB"}, .Bands = "b"},
             {.From = 2, .Modes = {"CW"}, .Bands = "b"},
             {.From = 3, .Modes = {"SSB"}, .Bands = "c"},
             {.From = 4, .Modes = {"CW"}, .Bands = "c"},
             {.From = 5, .Modes = {"SSB", "CW", "FM"}, .Bands = "i"},
             {.From = 6, .Modes = {"SSB", "CW"}, .Bands = "k"},
             {.From = 7, .Modes = {"DIGITAL"}, .Bands = "b"},
             {.From = 8}},
};

}  // namespace

// Code 'd' has no rule or dialog, so all behaviour comes from the table and SaarQsoPoints.
constinit const CatalogueEntry kSaarContest{
    .Code = 'd',
    .Data = &kSaar,
    .Points = {qsopoints::SaarQsoPoints, 3, 0},
};
