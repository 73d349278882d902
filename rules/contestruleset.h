// The rules of one contest and the pure builder that fills them.
//
// A ContestRuleSet is plain data: modes, bands, periods, categories, exchange
// fields, multipliers, duplicate rule, special DOK and call lists, score
// switches and the outputs of the print and export menu. The decisions that
// use it live in the log window and the output writers. It is copied by value
// into the log window and each writer, so every member is a value type and a
// copy shares nothing with its original.
//
// Numbered things keep their one-based numbers in the names and comments, and
// sit at index number-1 in the arrays: category n is Categories[n - 1],
// period n is Periods[n - 1], list entry n is Entries[n - 1]. Positions matter
// (a list may have gaps; the first seven bands are the summary bands), so
// arrays are fixed and unused slots are empty strings or zero characters.
//
// Some readers know fields under other names:
//   TitleLine          = BannerLine
//   SentTexts          = FixedSentTexts
//   PartnerDokList     = special DOK list A
//   MultiplierDokList  = special DOK list C
//   PointsDokList      = special DOK list D
//   AgeOverviewOffered = EvaluationButton
//   SpecialDoksCount   = CountSpecialDoks
//   MultiplierClubText = SpecialMultiplierText
//   PointsClubText     = SpecialMultiplierText2
//   ClockUtcOffset     = UTC offset hours
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Every text below is a short string: Windows-1252 bytes, at most 255 of them.
inline constexpr std::size_t kShortStringMax = 255;

// A set of the elements 0..255 (bit n = element n).
class ElementSet {
 public:
  ElementSet() = default;
  ElementSet(std::initializer_list<int> elements) {
    for (int e : elements) Include(e);
  }
  bool Contains(int element) const {
    return element >= 0 && element < 256 && bits_.test(static_cast<std::size_t>(element));
  }
  void Include(int element) {
    if (element >= 0 && element < 256) bits_.set(static_cast<std::size_t>(element));
  }
  void Exclude(int element) {
    if (element >= 0 && element < 256) bits_.reset(static_cast<std::size_t>(element));
  }
  bool Empty() const { return bits_.none(); }
  // The elements in ascending order.
  std::vector<int> Elements() const {
    std::vector<int> out;
    for (int e = 0; e < 256; ++e)
      if (Contains(e)) out.push_back(e);
    return out;
  }
  bool operator==(const ElementSet&) const = default;

 private:
  std::bitset<256> bits_;
};

// What one sent or received exchange field holds.
enum class ExchangeKind : std::int32_t {
  None = 0,            // field unused
  Dok = 4,
  LocatorSquare = 5,   // first 4 locator characters
  Locator = 6,         // 6 characters; the beam heading is shown
  QsoNumber = 7,       // "lfd.Nr."
  Area = 8,
  SerialPerMode = 11,
  UsState = 12,        // 2 letters
  SerialPerBand = 13,
  PlzArea = 15,        // first 2 characters of the PLZ
  MemberNumber = 16,   // 4 characters
  Ldk = 17,
  MemberCode = 19,     // 6 characters
  Name = 20,           // the name exchange of the kivoqrp build
  FreeText = 99,
};

// True for the values above.
bool IsDefinedExchangeKind(std::int32_t value);

// Elements of MultiplierKindSet.
enum MultiplierKind : int {
  MkOwnPrefix = 1,       // prefix is the call's own prefix up to its digits
  MkPrefix = 2,          // each distinct prefix counts
  MkDlCounts = 3,        // with MkPrefix: "DL" counts as well
  MkDok = 4,             // DOKs through the MultiplierDokList
  MkLocatorSquare = 5,   // each distinct locator square
  MkArea = 8,            // each Area
  MkEuOnly = 9,          // with MkPrefix: only prefixes of continent EU
  MkSpecialCalls = 10,   // each call of the SpecialCallList
  MkUsState = 12,        // each US state
  MkSecondPrefix = 14,   // second prefix of the DXCC entry
  MkPlzArea = 15,        // each PLZ area
  MkMemberNumber = 16,   // each member number
  MkLdk = 17,            // each LDK
  MkDistrictDok = 18,    // district letter plus two digits
  MkMemberCode = 19,     // each member code
};

// True for the elements above.
bool IsDefinedMultiplierKind(int element);

// The multiplier kinds a contest counts; empty: the score is the point total.
using MultiplierKindSet = ElementSet;

// Elements of OutputSet: the items of the "Drucken / E-Log" menu.
enum OutputItem : int {
  OutElogCover = 1,          // "E-Log Deckblatt"
  OutElogQsoList = 2,        // "E-Log QSO-Liste"
  OutStf = 3,                // "STF-Datei (empfohlen)"
  OutAdif = 4,               // "ADIF- Exportdatei der QSO-Liste"
  OutPaperCover = 5,         // "Papierlog - Deckblatt"
  OutPaperQsoList = 6,       // "Papierlog - QSO-Liste"
  OutPaperBandList = 7,      // "Papierlog - Band-Liste"
  OutPaperMultiCheck = 8,    // "Papierlog - Multi-Checkliste"
  OutCabrillo = 9,           // "Cabrillo-Datei"
  OutElogBandList = 10,      // "E-Log Band-Liste"
  OutElogMultiCheck = 12,    // "E-Log Multi-Checkliste"
  OutEdi = 13,               // "EDI-Datei (empfohlen)"
};

// True for the elements above.
bool IsDefinedOutputItem(int element);

// The outputs a contest's print and export menu enables.
using OutputSet = ElementSet;

// When a new QSO is a duplicate of one with the same base call.
enum class DupeRule : std::uint8_t {
  None = 0,          // no duplicate check
  BandAndMode = 1,   // same band and mode
  Band = 2,          // same band
  ModeClass = 3,     // both CW or both not CW
  BandAndDay = 4,    // same band and day (same band and half day for '6')
  Anywhere = 5,      // anywhere in the log
};

// How multipliers count.
enum class MultiplierScope : std::uint8_t {
  PerBand = 0,
  WholeContest = 1,
  ThirdMode = 2,  // used by contest 'G' alone
};

struct ContestPeriod {
  std::string DateFrom;  // "dd.mm.yyyy"
  std::string DateTo;
  std::string TimeFrom;  // "hh:mm:ss" (some entries "hh:mm")
  std::string TimeTo;
  std::array<char, 10> Bands{};  // BandCode letters, 0 = unused
  bool operator==(const ContestPeriod&) const = default;
};

struct ContestCategory {
  std::string Text;              // radio item of "Teilnahmeart"; empty = none
  std::uint8_t PeriodNumber = 0; // 1..10 into Periods; 0 none
  std::string ShortName;         // used in file names and printed headers
  bool operator==(const ContestCategory&) const = default;
};

struct SpecialDokList {
  std::array<std::string, 100> Entries;      // empty entries are skipped
  std::array<char, 26> DistrictLetters{};    // upper case; 0 = unused
  bool operator==(const SpecialDokList&) const = default;
};

struct ContestRuleSet {
  std::uint8_t SwlEntryFlag = 0;
  std::array<std::string, 100> ModeNames;
  std::array<char, 100> BandLetters{};
  ::MultiplierKindSet MultiplierKindSet;
  std::array<ContestPeriod, 10> Periods;
  std::array<std::string, 3> MultiplierNames;
  std::string TitleLine;
  std::array<ExchangeKind, 3> ReceivedKinds{};
  std::array<ExchangeKind, 3> SentKinds{};
  std::array<std::string, 3> SentTexts;
  ::DupeRule DupeRule = ::DupeRule::None;
  SpecialDokList PartnerDokList;
  std::array<std::string, 100> SpecialCallList;
  SpecialDokList MultiplierDokList;
  SpecialDokList PointsDokList;
  std::string ContestName;
  std::string ProgramTitle;
  std::array<ContestCategory, 20> Categories;
  std::string WindowDateFrom;
  std::string WindowDateTo;
  std::string WindowTimeFrom;
  std::string WindowTimeTo;
  std::int32_t ClockUtcOffset = 0;  // whole hours, UTC = local time + offset
  std::string ExcludedOwnDok;
  std::uint8_t AgeOverviewOffered = 0;
  ::MultiplierScope MultiplierScope = ::MultiplierScope::PerBand;
  ::OutputSet OutputSet;
  std::uint8_t ScoreIsPoints = 0;
  std::uint8_t SpecialDoksCount = 0;
  std::uint8_t ScoreIsBandSum = 0;
  std::string MultiplierClubText;
  std::string PointsClubText;
  std::uint8_t BandByTimeOffered = 0;
  std::array<std::string, 3> ExchangeCaptions;

  bool operator==(const ContestRuleSet&) const = default;
};

// Which build's rule data the catalogue holds. The catalogue is the same in
// every build except for a build's own entry where that build differs.
enum class RuleDataVariant {
  Standard,  // every build not named below
  Kivnac,    // 'N' without EDI output and without exchange caption
  Kivoqrp,   // 'b' with its own title and window; the name exchange of 'O', 'a'
};

// Everything the rule set is built from.
struct ContestRuleInputs {
  char ContestCode = 0;
  // From the current contest record.
  int Category = 0;              // 0 none, 1..20
  std::string StationDok;        // own DOK
  std::string PostCode;          // PLZ
  std::int32_t ExtraNumber = -1; // age, member, club or group number; -1 none
  std::string MemberText;
  std::uint8_t YesNo = 0;        // 255 yes, 0 no
  std::int32_t DateFrom = -1;    // start date, day number
  // From the global settings.
  std::string OwnLocator;
  std::string OwnName;
  // From the clock: minutes such that UTC = local time + bias; today's date.
  std::int32_t TimeZoneBias = 0;
  std::int32_t Today = -1;       // day number
  RuleDataVariant Variant = RuleDataVariant::Standard;
};

// The rule set and the changes the build asks of the contest record, the
// settings and the screen; the caller applies them in this order.
struct ContestRuleBuild {
  ContestRuleSet Rules;
  // Set the contest record's TotalsInExtraRecord flag to 255.
  bool SetTotalsInExtraRecord = false;
  // Set the contest record's participant category to 0.
  bool ResetCategory = false;
  // Set LanguageFlag to 0 (English).
  bool SetLanguageEnglish = false;
  // Texts to show through ShowInputError, in order.
  std::vector<std::string> InputErrors;

  bool operator==(const ContestRuleBuild&) const = default;
};

// Builds the rule set of the input's contest code from zero. A code without
// a catalogue entry yields the default record: everything empty or zero but
// OutputSet {1..7} and ClockUtcOffset.
ContestRuleBuild BuildContestRuleSet(const ContestRuleInputs& inputs);
