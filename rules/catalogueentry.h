// The declarative form of one contest's data table (CatalogueEntry::Data)
// and the routine that applies it.
//
// An entry is written as one CatalogueData table: the fixed data of the
// contest, the values that hold for every participant category (Common), and
// the rows of the per-category table. A row covers the category numbers from
// its From up to the next row's From minus 1; the last row covers every
// higher number. ByCategory names the fields that the rows give; every other
// field of a row is ignored. What depends on further inputs (extra number,
// yes/no byte, today, ...) is done by the entry's own small function after
// ApplyCatalogueData.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "contestruleset.h"

// Where a fixed sent text comes from.
enum class TextSource {
  None,              // no text
  Literal,           // SentField::Literal as it stands
  OwnDok,            // the contest record's StationDok
  OwnLocator,        // the settings' own locator, whole
  OwnLocatorSquare,  // its first 4 characters
  PostCode,          // the contest record's PostCode, whole
  PostCodeArea,      // its first 2 characters
  OwnNameFirstWord,  // the own name up to its first blank
  MemberText,        // the contest record's MemberText
};

struct SentField {
  ExchangeKind Kind = ExchangeKind::None;
  TextSource Source = TextSource::None;
  std::string Literal{};
};

// A sent field of the kind, its text taken from the source.
inline SentField SendKind(ExchangeKind kind, TextSource source = TextSource::None) {
  return SentField{kind, source, {}};
}
// A sent field of the kind with a literal text.
inline SentField SendText(ExchangeKind kind, std::string text) {
  return SentField{kind, TextSource::Literal, std::move(text)};
}

// A SpecialDokList as written in an entry: entries in order ("" marks a gap)
// and the district letters.
struct DokListData {
  std::vector<std::string> Entries{};
  std::string DistrictLetters{};
};

struct PeriodData {
  std::string DateFrom{};
  std::string DateTo{};
  std::string TimeFrom{};
  std::string TimeTo{};
  std::string Bands{};  // BandCode letters in order
};

struct CategoryEntryData {
  std::string Text{};
  std::string ShortName{};
  int PeriodNumber = 0;
};

// The fields that may depend on the participant category.
struct CategoryData {
  int From = 0;  // rows only: first category number of the row
  std::vector<std::string> Modes{};
  std::string Bands{};  // BandCode letters in order
  std::array<ExchangeKind, 3> Received{};
  std::array<SentField, 3> Sent{};
  std::array<std::string, 3> Captions{};
  MultiplierKindSet MultiplierKinds{};
  std::array<std::string, 3> MultiplierNames{};
  bool SwlEntry = false;
  DokListData PartnerDoks{};
  DokListData MultiplierDoks{};
  std::vector<std::string> SpecialCalls{};
  DupeRule Dupe = DupeRule::None;
  bool BandByTime = false;
};

// Bits of CatalogueData::ByCategory: the CategoryData fields the rows give.
enum CategoryColumn : unsigned {
  ColModes = 1u << 0,
  ColBands = 1u << 1,
  ColReceived = 1u << 2,
  ColSent = 1u << 3,
  ColCaptions = 1u << 4,
  ColMultiplierKinds = 1u << 5,
  ColMultiplierNames = 1u << 6,
  ColSwlEntry = 1u << 7,
  ColPartnerDoks = 1u << 8,
  ColMultiplierDoks = 1u << 9,
  ColSpecialCalls = 1u << 10,
  ColDupeRule = 1u << 11,
  ColBandByTime = 1u << 12,
};

struct CatalogueData {
  std::string ProgramTitle{};
  std::string ContestName{};
  bool AppendStartYear = false;  // ContestName + year of the start date
  std::string WindowDateFrom{};
  std::string WindowDateTo{};
  std::string WindowTimeFrom{};
  std::string WindowTimeTo{};
  MultiplierScope Scope = MultiplierScope::PerBand;
  OutputSet Outputs{};  // replaces the default set
  bool ScoreIsPoints = false;
  bool SpecialDoksCount = false;
  bool ScoreIsBandSum = false;
  bool AgeOverviewOffered = false;
  std::string MultiplierClubText{};
  std::string PointsClubText{};
  TextSource ExcludedOwnDok = TextSource::None;
  DokListData PointsDoks{};
  bool TotalsInExtraRecord = false;  // set the contest record's flag to 255
  std::vector<PeriodData> Periods{};
  std::vector<CategoryEntryData> Categories{};
  CategoryData Common{};
  unsigned ByCategory = 0;
  std::vector<CategoryData> Rows{};
};

// Mode lists that several contests offer.
inline const std::vector<std::string> kAllModes{"SSB", "CW", "FM", "DIGITAL"};
inline const std::vector<std::string> kSsbCw{"SSB", "CW"};
inline const std::vector<std::string> kSsbCwFm{"SSB", "CW", "FM"};

// A row with the given modes and bands and nothing else of its own.
inline CategoryData BandRow(int from, std::vector<std::string> modes, std::string bands,
                            bool swl = false) {
  return CategoryData{.From = from, .Modes = std::move(modes), .Bands = std::move(bands),
                      .SwlEntry = swl};
}

// A row that receives the partner's DOK and sends the own DOK, captioned
// "DOK".
inline CategoryData DokRow(int from, std::vector<std::string> modes, std::string bands,
                           bool swl = false) {
  return CategoryData{.From = from,
                      .Modes = std::move(modes),
                      .Bands = std::move(bands),
                      .Received = {ExchangeKind::Dok},
                      .Sent = {SendKind(ExchangeKind::Dok, TextSource::OwnDok)},
                      .Captions = {"DOK"},
                      .SwlEntry = swl};
}

// A row that receives DOK and locator and sends the own DOK, then the own
// locator as a fixed text in field 3, so the sent exchange reads own DOK
// "/" own locator; captioned "DOK" and "LOC".
inline CategoryData DokLocatorRow(int from, std::vector<std::string> modes, std::string bands) {
  return CategoryData{.From = from,
                      .Modes = std::move(modes),
                      .Bands = std::move(bands),
                      .Received = {ExchangeKind::Dok, ExchangeKind::Locator},
                      .Sent = {SendKind(ExchangeKind::Dok, TextSource::OwnDok),
                               SendKind(ExchangeKind::Locator),
                               SendKind(ExchangeKind::None, TextSource::OwnLocator)},
                      .Captions = {"DOK", "LOC"}};
}

// Fills the build from the entry for the inputs' category.
void ApplyCatalogueData(const CatalogueData& data, const ContestRuleInputs& inputs,
                        ContestRuleBuild& build);

// When an extra number is given (above 0), the fixed sent text of field
// `field` (0..2) is that number through the picture.
void SendExtraNumber(const ContestRuleInputs& inputs, ContestRuleBuild& build, int field,
                     std::string_view picture);

// The kivoqrp build's name exchange in sent and received fields 1 and 2:
// the partner's name and the DOK, and with `withLocator` the locator in
// field 3. The own name (its first word, or the whole name when that word is
// empty) is cut so that RST, name, "/" DOK and "/" locator fill at most the
// exchange text's 20 characters: 16 minus the own DOK's length, 9 minus it
// with the locator.
void SendNameExchange(const ContestRuleInputs& inputs, ContestRuleBuild& build, bool withLocator);

// The text cut to a short string's 255 bytes.
std::string ShortText(std::string_view text);
// The text of a source for the inputs (Literal gives the empty text).
std::string SourceText(TextSource source, const ContestRuleInputs& inputs);
// The own name up to its first blank; the whole name when it has none.
std::string FirstWord(std::string_view name);
// The year of the start date, picture "yyyy".
std::string StartYear(const ContestRuleInputs& inputs);
// Today's date, picture "dd.mm.yyyy".
std::string TodayText(const ContestRuleInputs& inputs);
