/*
 * Turns a declarative contest table into the ContestRuleSet of a build, and reads fixed sent texts
 * from the inputs. ApplyCatalogueData first copies the category-independent fields. It then merges
 * Common with the row that RowFor picks for inputs.Category, taking only the columns named in
 * ByCategory. The result goes into fixed-size arrays: lists longer than an array are dropped at
 * its end, and texts are cut to the short-string length. Entry functions call ApplyCatalogueData
 * first and then overwrite fields directly or through SendNameExchange and SendExtraNumber, so
 * those must run after it.
 */
#include "catalogueentry.h"

#include <algorithm>

#include "opdate.h"
#include "opstring.h"

namespace {

// Follows the program title in TitleLine.
constexpr std::string_view kTitleNotice = " - Contest-Logprogramm f\xFCr Funkamateure";

// Returns a prefix of at most count characters, and a shorter text whole. For example,
// Left("ABCDEF", 4) is "ABCD" and Left("AB", 4) is "AB".
std::string Left(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, std::min(count, text.size())));
}

template <std::size_t N>
void CopyLetters(std::string_view letters, std::array<char, N>& out) {
  // Clears the whole array first, so no letters from an earlier apply remain. Letters past N are
  // dropped, and unused slots stay '\0'.
  out = {};
  std::copy_n(letters.begin(), std::min(letters.size(), N), out.begin());
}

template <std::size_t N>
void CopyTexts(const std::vector<std::string>& texts, std::array<std::string, N>& out) {
  // Clears the array the same way as CopyLetters. Texts past N are dropped, and each kept text is
  // cut by ShortText.
  out = {};
  for (std::size_t i = 0; i < texts.size() && i < N; ++i) out[i] = ShortText(texts[i]);
}

void CopyDokList(const DokListData& data, SpecialDokList& out) {
  CopyTexts(data.Entries, out.Entries);
  CopyLetters(data.DistrictLetters, out.DistrictLetters);
}

// The row of the table that covers the category: the last one whose From is
// not above it.
const CategoryData* RowFor(const std::vector<CategoryData>& rows, int category) {
  // Scans every row and keeps the last match, so the rows must be listed in ascending From. It
  // returns null for an empty table or when every From is above the category. Example: with rows
  // From 0, 2 and 3, category 1 gets the From 0 row and category 9 gets From 3.
  const CategoryData* found = nullptr;
  for (const CategoryData& row : rows)
    if (row.From <= category) found = &row;
  return found;
}

CategoryData CategoryValues(const CatalogueData& data, int category) {
  CategoryData values = data.Common;
  const CategoryData* row = RowFor(data.Rows, category);
  if (row == nullptr) return values;
  // Each set bit replaces the whole Common field with the row's value, even when the row's value
  // is empty. Fields without a bit keep Common's value whatever the row holds.
  const unsigned columns = data.ByCategory;
  if (columns & ColModes) values.Modes = row->Modes;
  if (columns & ColBands) values.Bands = row->Bands;
  if (columns & ColReceived) values.Received = row->Received;
  if (columns & ColSent) values.Sent = row->Sent;
  if (columns & ColCaptions) values.Captions = row->Captions;
  if (columns & ColMultiplierKinds) values.MultiplierKinds = row->MultiplierKinds;
  if (columns & ColMultiplierNames) values.MultiplierNames = row->MultiplierNames;
  if (columns & ColSwlEntry) values.SwlEntry = row->SwlEntry;
  if (columns & ColPartnerDoks) values.PartnerDoks = row->PartnerDoks;
  if (columns & ColMultiplierDoks) values.MultiplierDoks = row->MultiplierDoks;
  if (columns & ColSpecialCalls) values.SpecialCalls = row->SpecialCalls;
  if (columns & ColDupeRule) values.Dupe = row->Dupe;
  if (columns & ColBandByTime) values.BandByTime = row->BandByTime;
  return values;
}

}  // namespace

std::string ShortText(std::string_view text) { return Left(text, kShortStringMax); }

std::string FirstWord(std::string_view name) {
  const std::size_t blank = name.find(' ');
  return std::string(blank == std::string_view::npos ? name : name.substr(0, blank));
}

std::string StartYear(const ContestRuleInputs& inputs) {
  return FormatDatePicture("yyyy", inputs.DateFrom);
}

std::string TodayText(const ContestRuleInputs& inputs) {
  return FormatDatePicture("dd.mm.yyyy", inputs.Today);
}

std::string SourceText(TextSource source, const ContestRuleInputs& inputs) {
  switch (source) {
    // None and Literal both give the empty text; the caller reads a Literal's text from
    // SentField::Literal itself.
    case TextSource::None:
    case TextSource::Literal:
      return {};
    case TextSource::OwnDok:
      return ShortText(inputs.StationDok);
    case TextSource::OwnLocator:
      return ShortText(inputs.OwnLocator);
    case TextSource::OwnLocatorSquare:
      return Left(inputs.OwnLocator, 4);
    case TextSource::PostCode:
      return ShortText(inputs.PostCode);
    case TextSource::PostCodeArea:
      return Left(inputs.PostCode, 2);
    case TextSource::OwnNameFirstWord:
      return ShortText(FirstWord(inputs.OwnName));
    case TextSource::MemberText:
      return ShortText(inputs.MemberText);
  }
  // This is reached only for a value outside the enumerators.
  return {};
}

void ApplyCatalogueData(const CatalogueData& data, const ContestRuleInputs& inputs,
                        ContestRuleBuild& build) {
  ContestRuleSet& r = build.Rules;

  // Category-independent data.
  r.ProgramTitle = ShortText(data.ProgramTitle);
  // The notice is appended before the cut, so an over-long line loses the end of the notice rather
  // than the title.
  r.TitleLine = ShortText(data.ProgramTitle + std::string(kTitleNotice));
  // The year is joined with no separator, so the name must end in a blank. For example, "DARC
  // 10-m-Contest " with a 2013 start becomes "DARC 10-m-Contest 2013".
  r.ContestName =
      ShortText(data.AppendStartYear ? data.ContestName + StartYear(inputs) : data.ContestName);
  r.WindowDateFrom = data.WindowDateFrom;
  r.WindowDateTo = data.WindowDateTo;
  r.WindowTimeFrom = data.WindowTimeFrom;
  r.WindowTimeTo = data.WindowTimeTo;
  // Copies no more periods or categories than the rule set holds. Slots beyond the table's count
  // are not touched here.
  for (std::size_t i = 0; i < data.Periods.size() && i < r.Periods.size(); ++i) {
    const PeriodData& p = data.Periods[i];
    r.Periods[i] = ContestPeriod{p.DateFrom, p.DateTo, p.TimeFrom, p.TimeTo, {}};
    CopyLetters(p.Bands, r.Periods[i].Bands);
  }
  for (std::size_t i = 0; i < data.Categories.size() && i < r.Categories.size(); ++i) {
    const CategoryEntryData& c = data.Categories[i];
    // The period number is narrowed to a byte, so only values from 0 to 255 are kept as they are.
    r.Categories[i] = ContestCategory{ShortText(c.Text), static_cast<std::uint8_t>(c.PeriodNumber),
                                      ShortText(c.ShortName)};
  }
  r.MultiplierScope = data.Scope;
  r.OutputSet = data.Outputs;
  r.ScoreIsPoints = data.ScoreIsPoints ? 1 : 0;
  r.SpecialDoksCount = data.SpecialDoksCount ? 1 : 0;
  r.ScoreIsBandSum = data.ScoreIsBandSum ? 1 : 0;
  r.AgeOverviewOffered = data.AgeOverviewOffered ? 1 : 0;
  r.MultiplierClubText = data.MultiplierClubText;
  r.PointsClubText = data.PointsClubText;
  r.ExcludedOwnDok = SourceText(data.ExcludedOwnDok, inputs);
  CopyDokList(data.PointsDoks, r.PointsDokList);
  // The flag is only ever set here; a table without TotalsInExtraRecord leaves it as it was.
  if (data.TotalsInExtraRecord) build.SetTotalsInExtraRecord = true;

  // Category-dependent data and the texts taken from the inputs.
  const CategoryData v = CategoryValues(data, inputs.Category);
  CopyTexts(v.Modes, r.ModeNames);
  CopyLetters(v.Bands, r.BandLetters);
  r.ReceivedKinds = v.Received;
  // Always handles three sent fields. A Literal source takes the field's own text, and any other
  // source is read from the inputs. None gives a kind with an empty text, as for a QSO number.
  for (std::size_t i = 0; i < 3; ++i) {
    const SentField& s = v.Sent[i];
    r.SentKinds[i] = s.Kind;
    r.SentTexts[i] =
        s.Source == TextSource::Literal ? ShortText(s.Literal) : SourceText(s.Source, inputs);
  }
  r.ExchangeCaptions = v.Captions;
  r.MultiplierKindSet = v.MultiplierKinds;
  r.MultiplierNames = v.MultiplierNames;
  r.SwlEntryFlag = v.SwlEntry ? 1 : 0;
  CopyDokList(v.PartnerDoks, r.PartnerDokList);
  CopyDokList(v.MultiplierDoks, r.MultiplierDokList);
  CopyTexts(v.SpecialCalls, r.SpecialCallList);
  r.DupeRule = v.Dupe;
  r.BandByTimeOffered = v.BandByTime ? 1 : 0;
}

void SendNameExchange(const ContestRuleInputs& inputs, ContestRuleBuild& build, bool withLocator) {
  using K = ExchangeKind;
  // Overwrites the kinds and texts that ApplyCatalogueData set in fields 1 and 2, and in field 3
  // when the locator is used. Without the locator, field 3 keeps what the table gave.
  ContestRuleSet& r = build.Rules;
  const std::string dok = SourceText(TextSource::OwnDok, inputs);
  std::string name = FirstWord(inputs.OwnName);
  // FirstWord is empty only when the name starts with a blank. The whole name is then used, still
  // cut to room below.
  if (name.empty()) name = inputs.OwnName;
  // Example: a 3-character DOK leaves 13 characters for the name, or 6 with the locator. A DOK at
  // least as long as the limit leaves none, and the sent name is empty.
  const int room = (withLocator ? 9 : 16) - static_cast<int>(dok.size());
  r.ReceivedKinds[0] = r.SentKinds[0] = K::Name;
  r.ReceivedKinds[1] = r.SentKinds[1] = K::Dok;
  r.SentTexts[0] = room > 0 ? Left(name, static_cast<std::size_t>(room)) : std::string();
  r.SentTexts[1] = dok;
  if (withLocator) {
    r.ReceivedKinds[2] = r.SentKinds[2] = K::Locator;
    r.SentTexts[2] = SourceText(TextSource::OwnLocator, inputs);
  }
}

void SendExtraNumber(const ContestRuleInputs& inputs, ContestRuleBuild& build, int field,
                     std::string_view picture) {
  // With no extra number (0 or less), the field keeps the text the table gave it.
  if (inputs.ExtraNumber > 0)
    build.Rules.SentTexts[static_cast<std::size_t>(field)] = FormatLongByPicture(picture, inputs.ExtraNumber);
}
