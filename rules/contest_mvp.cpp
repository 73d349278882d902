// MVP (contest code 'V'): its data table.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// This list serves as PointsDoks for the whole table, and as partner and multiplier DOKs for the
// guest row only.
const DokListData kMvpDoks{{"MCM", "", "MVP", "Z87", "Z89", "YLV", "DVV", "VO"}, "V"};

// Every row starts with a DOK and a postcode exchange and the DOK and DXCC multiplier names. Slot
// 0 is the DOK and slot 1 the postcode, which the lambda below edits by index.
CategoryData MvpRow(int from, std::vector<std::string> modes, std::string bands) {
  return CategoryData{
      .From = from,
      .Modes = std::move(modes),
      .Bands = std::move(bands),
      .Received = {K::Dok, K::FreeText},
      .Sent = {SendKind(K::Dok, S::OwnDok), SendKind(K::FreeText, S::PostCode)},
      .Captions = {"DOK"},
      .MultiplierNames = {"DOK", "DXCC"},
  };
}

// The rows are filled in after d is built, because three of them need edits to what MvpRow
// returns.
const CatalogueData kMvp = [] {
  CatalogueData d{
      .ProgramTitle = "KIV MVP Version 2013-1.0",
      .ContestName = "MVP-Contest ",
      .AppendStartYear = true,
      .WindowDateFrom = "16.03.2013",
      .WindowDateTo = "16.03.2013",
      .WindowTimeFrom = "13:00:00",
      .WindowTimeTo = "18:30:00",
      .Scope = MultiplierScope::PerBand,
      .Outputs = {1, 2, 3, 4, 5, 6, 7, 8, 12},
      .PointsDoks = kMvpDoks,
      .Periods = {{"16.03.2013", "", "13:00:00", "15:00:00", "b"},
                  {"16.03.2013", "", "15:00:00", "16:30:00", "a"},
                  {"16.03.2013", "", "16:30:00", "17:30:00", "l"},
                  {"16.03.2013", "", "17:30:00", "18:30:00", "k"}},
      .Categories = {{"A:KW,QRO Stn aus MVP,CW", "Klasse A", 0},
                     {"B:KW,QRO Stn aus MVP,SSB", "Klasse B", 0},
                     {"C:KW,QRO Stn aus MVP,DIGIMODE", "Klasse C", 0},
                     {"D:KW,QRO Stn aus MVP,MIXED MODE", "Klasse D", 0},
                     {"E:KW,QRP<15 Watt,Stn aus MVP", "Klasse E", 0},
                     {"F1:VHF und UHF > 10 Watt", "Klasse F1", 0},
                     {"F2:VHF und UHF =< 10 Watt", "Klasse F2", 0},
                     {"G:G\xE4ste", "Klasse G", 0},
                     {"S:KW, SWLs", "Klasse S", 0}},
      .Common = {.MultiplierKinds = {MkPrefix, MkDok},
                 .Dupe = DupeRule::BandAndMode,
                 .BandByTime = true},
      .ByCategory = ColModes | ColBands | ColReceived | ColSent | ColCaptions |
                    ColMultiplierNames | ColSwlEntry | ColPartnerDoks | ColMultiplierDoks,
  };
  // Classes F1 and F2 share this row, since the next row starts at 8.
  CategoryData vhf = MvpRow(6, {"SSB", "CW", "FM", "PR"}, "kl");
  // MvpRow always fills two slots, so index 1 exists; the postcode becomes a locator on both
  // receive and send.
  vhf.Received[1] = K::Locator;
  vhf.Sent[1] = SendKind(K::Locator, S::OwnLocator);
  CategoryData guests = MvpRow(8, {"SSB", "CW", "FM", "PR", "DIGITAL"}, "abkl");
  // Only the guest row sets these lists. ByCategory names ColPartnerDoks and ColMultiplierDoks so
  // that the row values count.
  guests.PartnerDoks = kMvpDoks;
  guests.MultiplierDoks = kMvpDoks;
  CategoryData swl = MvpRow(9, {"SSB", "CW", "DIGITAL"}, "ab");
  // Listeners send both fields with no own-data source, unlike the OwnDok and PostCode sources
  // used by the other rows.
  swl.Sent = {SendKind(K::Dok), SendKind(K::FreeText)};
  swl.SwlEntry = true;
  // Classes D and E both fall under the From 4 row, since the next row starts at 6; From 10 closes
  // the nine classes.
  d.Rows = {MvpRow(0, {"CW"}, "ab"),
            MvpRow(2, {"SSB"}, "ab"),
            MvpRow(3, {"DIGITAL"}, "ab"),
            MvpRow(4, {"SSB", "CW", "DIGITAL"}, "ab"),
            vhf,
            guests,
            swl,
            CategoryData{.From = 10}};
  // The lambda's result initialises kMvp, and kMvpContest then points at it.
  return d;
}();

}  // namespace

// With no Rule, the DOK, postcode or locator sent come from the sources named in each row.
constinit const CatalogueEntry kMvpContest{
    .Code = 'V',
    .Data = &kMvp,
    .Points = {qsopoints::MvpQsoPoints},
};
