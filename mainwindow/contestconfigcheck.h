// The decisions of the contest configuration dialog that need no window:
// reading dates and times, the checks of the store in their order, the
// period proposed for a category, the postal-code-and-town field, and the
// per-band result with its score.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "contestextrarecord.h"
#include "contestrecord.h"
#include "contestruleset.h"
#include "bandsummary.h"
#include "contesttimes.h"

// Widths of the stored texts; the dialog's fields are limited to them.
inline constexpr int kContestNameWidth = 25;
inline constexpr int kContestCallWidth = 12;
inline constexpr int kContestDokWidth = 8;
inline constexpr int kContestLdkWidth = 3;
inline constexpr int kLocatorWidth = 6;
inline constexpr int kPostCodeWidth = 5;
inline constexpr int kSwlWidth = 14;
inline constexpr int kSetupTextWidth = 50;
inline constexpr int kSetupDokWidth = 10;
// The town is stored behind the postal code and a blank in a field of 50.
inline constexpr int kTownWidth = kSetupTextWidth - kPostCodeWidth - 1;

// "dd.mm.yyyy" and "hh:mm"; empty for a value below 1.
std::string ShowContestDate(std::int32_t date);
std::string ShowContestTime(std::int32_t time);

// The text cut to its first `width` bytes.
std::string CutText(std::string_view text, int width);
// The text without any blank.
std::string WithoutBlanks(std::string_view text);

// The setup's town field: postal code, a blank, the town; cut to 50.
std::string ComposeTownField(std::string_view postCode, std::string_view town);
// The postal code is the field up to its first blank (empty when it has
// none); the town is what follows that blank (the whole field when none).
std::string TownFieldPostCode(std::string_view field);
std::string TownFieldTown(std::string_view field);

// Contests whose DOK field holds the LDK: the row says so, or the LDK is a
// multiplier.
bool IsLdkContest(char contestCode, const ContestRuleSet& rules);
// True when the contest sends the own locator: a sent kind is a locator or
// a locator square, or a fixed sent text is taken from the own locator.
bool SendsOwnLocator(const ContestRuleInputs& inputs);

// The controls a refusal of the store points at.
enum class ConfigField {
  Name,
  PostCode,
  Locator,
  Dok,
  Call,
  DateFrom,
  DateTo,
  TimeFrom,
  TimeTo,
  ClockGroup,
  CategoryGroup,
};

// What the store reads from the dialog for its checks.
struct ConfigInput {
  char ContestCode = 0;
  bool AfterLog = false;
  std::string Name;
  std::string PostCode;
  std::string Locator;
  std::string Call;
  std::string Swl;
  std::string DokField;     // the DOK or LDK field as typed
  std::string RecordDok;    // the record's own DOK before the store
  std::string RecordLdk;    // the record's LDK before the store
  std::string DateFrom;
  std::string DateTo;
  std::string TimeFrom;     // empty: no time
  std::string TimeTo;
  bool ClockChosen = false; // one of the two clock radios is checked
  bool CategoryEnabled = true;
  int CategoryIndex = -1;   // the chosen item, -1 none
  bool LocatorRequired = false;
};

struct ConfigRefusal {
  ConfigField Field;
  std::string Text;   // shown as an input error; empty: no box (a question was answered No)
  bool operator==(const ConfigRefusal&) const = default;
};

// The store's checks in their order; `ask` puts a Yes/No question. The first
// refusal, or none when the store may go on.
std::optional<ConfigRefusal> CheckConfigInput(const ConfigInput& input, const ContestRuleSet& rules,
                                              const std::function<bool(const std::string&)>& ask);

// Change bits of the contest record: fields the operator changed by hand.
enum ChangedBit : std::uint8_t {
  ChangedDateFrom = 1,
  ChangedDateTo = 2,
  ChangedTimeFrom = 4,
  ChangedTimeTo = 8,
};

// The texts a category proposes for the four date and time fields; a field
// whose change bit is set, or every field when the category names no period,
// gets none.
struct PeriodProposal {
  std::optional<std::string> DateFrom, DateTo, TimeFrom, TimeTo;
};
PeriodProposal ProposePeriod(const ContestRuleSet& rules, int categoryNumber, std::uint8_t changedBits);

