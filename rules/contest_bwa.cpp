// BWA (contest code 'B'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// Built by an immediately invoked lambda so each row can copy the one before and change only what
// differs. The chain runs hf to vhf to uhf to swl, so modes and multiplier kinds set on hf reach
// all four rows unless a later step overwrites them.
const CatalogueData kBwa = [] {
  // A single set of multiplier kinds and a single mode list, shared by every row through the
  // copies.
  const MultiplierKindSet kinds{MkPrefix, MkDlCounts, MkDok};
  const std::vector<std::string> modes{"SSB", "CW"};
  CategoryData hf{.From = 0,
                  .Modes = modes,
                  .Bands = "bc",
                  .Received = {K::Dok},
                  .Sent = {SendKind(K::Dok, S::OwnDok)},
                  .Captions = {"DOK"},
                  .MultiplierKinds = kinds,
                  .MultiplierNames = {"DOK", "DXCC"}};
  CategoryData vhf = hf;
  vhf.From = 2;
  vhf.Bands = "k";
  vhf.Received = {K::Dok, K::Locator};
  vhf.Sent = {SendKind(K::Dok, S::OwnDok), SendKind(K::Locator, S::OwnLocator)};
  vhf.Captions = {"DOK", "LOC"};
  // uhf keeps vhf's DOK-plus-locator exchange and captions and changes only From and the band.
  CategoryData uhf = vhf;
  uhf.From = 3;
  uhf.Bands = "l";
  // swl copies vhf, so it receives DOK and locator and uses the same captions, but it covers all
  // four bands of the other rows.
  CategoryData swl = vhf;
  swl.From = 4;
  swl.Bands = "bckl";
  // Same kinds as vhf, but without the OwnDok and OwnLocator sources that the entrant rows use for
  // their sent fields.
  swl.Sent = {SendKind(K::Dok), SendKind(K::Locator)};
  swl.SwlEntry = true;
  // The closing row sets only From = 5. Periods map clock time to bands, so a QSO at 11:00 falls
  // in the 10:00 to 12:00 period with band "k". ExcludedOwnDok names the OwnDok source.
  return CatalogueData{
      .ProgramTitle = "KIV BWA Version 2013-1.0",
      .ContestName = "BWA-Contest ",
      .AppendStartYear = true,
      .WindowDateFrom = "30.03.2013",
      .WindowDateTo = "30.03.2013",
      .WindowTimeFrom = "07:00:00",
      .WindowTimeTo = "12:00:00",
      .Scope = MultiplierScope::PerBand,
      .Outputs = {1, 2, 3, 4, 5, 6, 7},
      .ExcludedOwnDok = S::OwnDok,
      .Periods = {{"30.03.2013", "", "08:00:00", "10:00:00", "bc"},
                  {"30.03.2013", "", "10:00:00", "12:00:00", "k"},
                  {"30.03.2013", "", "12:00:00", "14:00:00", "l"}},
      .Categories = {{"1. 3.5 und 7.0 MHz", "Klasse 1", 1},
                     {"2. 144 MHz", "Klasse 2", 2},
                     {"3. 432 MHz", "Klasse 3", 3},
                     {"4. SWL (Sektionen 1 - 3)", "Klasse 4", 0}},
      // The two special-event DOKs of the radio camp are not known; every
      // reader only tests membership, so they would simply follow the list.
      .Common = {.MultiplierDoks = {{"Z06", "Z09", "Z26", "Z29", "Z17", "Z18", "Z46", "Z48",
                                     "Z49", "Z55", "Z58", "Z66", "Z68", "BWA", "IM", "DVP",
                                     "DVA", "AWG", "CM04", "CM05", "DW", "FIH", "JR", "RDP",
                                     "YLA", "YLP", "CM06", "AFP", "DCW", "DIG", "UKW", "CM09",
                                     "AND", "1225PHG", "20HOZ", "25DOX", "60P13", "DIG40",
                                     "HR09", "IBO09", "UKW09", "VO", "CM07", "125DORNIER",
                                     "2FSW", "175DE", "20KWFC", "75P05", "HR10", "IBO10",
                                     "UKW10"},
                                    "AP"},
                 .Dupe = DupeRule::BandAndMode},
      .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions |
                    ColMultiplierKinds | ColMultiplierNames | ColSwlEntry,
      .Rows = {hf, vhf, uhf, swl, CategoryData{.From = 5}},
  };
}();

}  // namespace

// Code 'B' uses no rule function and scores with qsopoints::BwaQsoPoints alone.
constinit const CatalogueEntry kBwaContest{
    .Code = 'B',
    .Data = &kBwa,
    .Points = {qsopoints::BwaQsoPoints},
};
