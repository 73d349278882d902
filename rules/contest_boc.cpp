// BOC (contest code 'U'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// Short wave: DOK only; the band can follow the clock.
CategoryData BocHfRow(int from, std::vector<std::string> modes, std::string bands, bool swl) {
  // Starts from the shared DokRow, then narrows the multipliers to DOK alone and switches
  // BandByTime on. Every HF row, SWL ones included, therefore follows the Periods clock.
  CategoryData row = DokRow(from, std::move(modes), std::move(bands), swl);
  row.MultiplierKinds = {MkDok};
  row.MultiplierNames = {"DOK"};
  row.BandByTime = true;
  return row;
}

// VHF and UHF: DOK and locator square.
CategoryData BocVhfRow(int from, std::string bands, bool swl) {
  // VHF and UHF rows are built directly instead of from DokRow. They carry two received and two
  // sent fields, DOK then locator square, both taken from the station's own data, and two
  // multiplier kinds. BandByTime is not set here, so these rows take no clock switching from this
  // helper.
  return CategoryData{
      .From = from,
      .Modes = kSsbCwFm,
      .Bands = std::move(bands),
      .Received = {K::Dok, K::LocatorSquare},
      .Sent = {SendKind(K::Dok, S::OwnDok), SendKind(K::LocatorSquare, S::OwnLocatorSquare)},
      .Captions = {"DOK", "LOC"},
      .MultiplierKinds = {MkDok, MkLocatorSquare},
      .MultiplierNames = {"DOK", "Loc"},
      .SwlEntry = swl};
}

// Categories and Rows run in parallel: four HF rows, then VHF and UHF, then the same six again
// with swl true, and a final empty row. The first day's periods hand out bands "b" and "c", the
// second day's "k" and "l". For example, 08:30 on the first day falls in the 08:00 to 09:00 period
// with band "c". Common supplies only the dupe rule, since ByCategory flags every other column.
const CatalogueData kBoc{
    .ProgramTitle = "KIV BOC Version 2013-1.0",
    .ContestName = "Bayern-Ost-Contest",
    .WindowDateFrom = "19.10.2013",
    .WindowDateTo = "20.10.2013",
    .WindowTimeFrom = "06:00:00",
    .WindowTimeTo = "10:00:00",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6},
    .TotalsInExtraRecord = true,
    .Periods = {{"19.10.2013", "", "06:00:00", "07:00:00", "b"},
                {"19.10.2013", "", "07:00:00", "08:00:00", "b"},
                {"19.10.2013", "", "08:00:00", "09:00:00", "c"},
                {"19.10.2013", "", "09:00:00", "10:00:00", "c"},
                {"20.10.2013", "", "07:00:00", "08:30:00", "k"},
                {"20.10.2013", "", "09:00:00", "10:00:00", "l"}},
    .Categories = {{"A 80m-KW (CW)", "Klasse A80", 0},
                   {"A 40m-KW (CW)", "Klasse A40", 0},
                   {"B 80m-KW (SSB)", "Klasse B80", 0},
                   {"B 40m-KW (SSB)", "Klasse B40", 0},
                   {"C 2m - VHF", "Klasse C", 5},
                   {"D 70cm - UHF", "Klasse D", 6},
                   {"A-SWL: KW80 (CW)", "Klasse A80-SWL", 0},
                   {"A-SWL: KW40 (CW)", "Klasse A40-SWL", 0},
                   {"B-SWL: KW80 (SSB)", "Klasse B80-SWL", 0},
                   {"B-SWL: KW40 (SSB)", "Klasse B40-SWL", 0},
                   {"C-SWL: VHF", "Klasse C-SWL", 5},
                   {"D-SWL: UHF", "Klasse D-SWL", 6}},
    .Common = {.Dupe = DupeRule::BandAndMode},
    .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions |
                  ColMultiplierKinds | ColMultiplierNames | ColSwlEntry | ColBandByTime,
    .Rows = {BocHfRow(0, {"CW"}, "b", false),
             BocHfRow(2, {"CW"}, "c", false),
             BocHfRow(3, {"SSB"}, "b", false),
             BocHfRow(4, {"SSB"}, "c", false),
             BocVhfRow(5, "k", false),
             BocVhfRow(6, "l", false),
             BocHfRow(7, {"CW"}, "b", true),
             BocHfRow(8, {"CW"}, "c", true),
             BocHfRow(9, {"SSB"}, "b", true),
             BocHfRow(10, {"SSB"}, "c", true),
             BocVhfRow(11, "k", true),
             BocVhfRow(12, "l", true),
             BocHfRow(13, {}, "", false)},
};

}  // namespace

// The dialog is a yes/no question captioned "Distrikt", and it is given the letter 'U' and the DOK
// list YesDoks to go with the answer. Points come from qsopoints::FirstOwnDokScores with the
// values 3 and 1.
constinit const CatalogueEntry kBocContest{
    .Code = 'U',
    .Data = &kBoc,
    .Dialog = {
        .Kind = ExtraFieldKind::Question,
        .Caption = "Distrikt",
        .SecondCaption = "Teilnehmer aus Distrikt U?",
        .YesDokLetter = 'U',
        .YesDoks = {"Z16", "Z44", "Z64", "Z76", "BBT", "DB0"},
    },
    .Points = {qsopoints::FirstOwnDokScores, 3, 1},
};
