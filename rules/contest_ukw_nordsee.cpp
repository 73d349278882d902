// UKW Nordsee (contest code 'g'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// PointsDoks and Common.MultiplierDoks both take this list, so one change here alters both the
// points and the multiplier count.
const DokListData kUkwNordseeDoks{
    {"Z02", "Z31", "Z36", "Z43", "Z53", "Z65", "40I23", "DVI", "IPAHB", "DOK", "33I28", "DKTOS",
     "OL900", "60I15", "60VEGESACK", "75I04", "QCWA08", "30I37", "60I08", "50I19", "60BHVI05",
     "QCWA", "YLI", "AWG", "YL", "RDP", "ND", "JR", "HFC", "FZH", "DSW", "CW", "VO"},
    "I"};

// With no ByCategory or Rows, both sections take everything from Common, and both categories have
// period number 0. BandByTime is set alongside three periods that each name exactly one of the
// bands "k", "l" and "m". The window times are "hh:mm" while the period times are "hh:mm:ss";
// ReadContestTime accepts both forms.
const CatalogueData kUkwNordsee{
    .ProgramTitle = "KIV UKW Nordsee Version 2008-2.0",
    .ContestName = "UKW Nordsee-Contest ",
    .AppendStartYear = true,
    .WindowDateFrom = "15.11.2008",
    .WindowDateTo = "16.11.2008",
    .WindowTimeFrom = "08:30",
    .WindowTimeTo = "17:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6, 7, 10},
    .PointsDoks = kUkwNordseeDoks,
    .Periods = {{"15.11.2008", "", "14:00:00", "17:00:00", "k"},
                {"16.11.2008", "", "08:30:00", "10:30:00", "l"},
                {"16.11.2008", "", "11:00:00", "12:00:00", "m"}},
    .Categories = {{"Sektion A - Stationen aus dem DARC-Distrikt I", "Sektion A", 0},
                   {"Sektion B - Stationen au\xDF" "erhalb DARC-Distrikt I", "Sektion B", 0}},
    .Common = {.Modes = {"CW", "SSB"},
               .Bands = "klm",
               .Received = {K::QsoNumber, K::LocatorSquare, K::Dok},
               .Sent = {SendKind(K::QsoNumber), SendKind(K::LocatorSquare, S::OwnLocatorSquare),
                        SendKind(K::Dok, S::OwnDok)},
               .Captions = {"", "LOC", "DOK"},
               .MultiplierKinds = {MkDok, MkLocatorSquare},
               .MultiplierNames = {"Loc", "DOK"},
               .MultiplierDoks = kUkwNordseeDoks,
               .Dupe = DupeRule::BandAndMode,
               .BandByTime = true},
};

}  // namespace

// Only the points function is given; the other point fields keep their defaults.
constinit const CatalogueEntry kUkwNordseeContest{
    .Code = 'g',
    .Data = &kUkwNordsee,
    .Points = {qsopoints::UkwNordseeQsoPoints},
};
