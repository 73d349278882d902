/*
 * Implements the window-free decisions the contest configuration dialog relies on: showing stored
 * dates and times, cutting and blank-stripping texts, joining and splitting the setup's
 * postal-code-and-town field, and the store's ordered input checks. CheckConfigInput stops at the
 * first failing field, so later fields are never looked at, and it calls `ask` only for the DOK
 * and LDK questions. SendsOwnLocator and IsLdkContest read a rule set built by
 * BuildContestRuleSet. ProposePeriod maps a 1-based category to its 1-based period.
 */
#include "contestconfigcheck.h"

#include <limits>

#include "catalogue.h"
#include "locator.h"
#include "opdate.h"
#include "opstring.h"

namespace {

// A number through a picture, trimmed; beyond 32 bits written plainly.
std::string Picture(std::string_view picture, std::int64_t value) {
  // FormatLongByPicture takes a 32-bit value, so anything outside that range bypasses the picture
  // and is written with to_string, untrimmed.
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::to_string(value);
  return TrimBlanks(FormatLongByPicture(picture, static_cast<std::int32_t>(value)));
}

}  // namespace

std::string ShowContestDate(std::int32_t date) {
  // A date below 1, such as the 0 of a record field not yet set, shows as an empty field rather
  // than a formatted date.
  return date < 1 ? std::string() : FormatDatePicture("dd.mm.yyyy", date);
}

// Like the date: a value below 1 gives an empty text.
std::string ShowContestTime(std::int32_t time) { return time < 1 ? std::string() : FormatTimePicture("hh:mm", time); }

std::string CutText(std::string_view text, int width) {
  // substr clamps to the text's length, so a shorter text comes back whole; a negative width turns
  // into a huge size_t and also keeps the whole text.
  return std::string(text.substr(0, static_cast<std::size_t>(width)));
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  // Only the space character is dropped; tabs and other whitespace stay in the text.
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

std::string ComposeTownField(std::string_view postCode, std::string_view town) {
  std::string field(postCode);
  field += ' ';
  field += town;
  // Example: "12345" and "Musterstadt" give "12345 Musterstadt". An over-long result loses the end
  // of the town. An empty postal code gives a field that starts with the blank.
  return CutText(field, kSetupTextWidth);
}

std::string TownFieldPostCode(std::string_view field) {
  const std::size_t blank = field.find(' ');
  // A field starting with a blank, as an empty postal code leaves it, finds the blank at 0 and so
  // gives an empty postal code.
  return blank == std::string_view::npos ? std::string() : std::string(field.substr(0, blank));
}

std::string TownFieldTown(std::string_view field) {
  const std::size_t blank = field.find(' ');
  // Everything after the first blank, so a town with blanks of its own stays whole: "12345 Bad
  // Ems" gives "Bad Ems".
  return std::string(blank == std::string_view::npos ? field : field.substr(blank + 1));
}

bool IsLdkContest(char contestCode, const ContestRuleSet& rules) {
  // Either the catalogue row marks the DOK field as holding the LDK, or the built rules count the
  // LDK as a multiplier.
  return ConfigFieldsOf(contestCode).DokFieldHoldsLdk || rules.MultiplierKindSet.Contains(MkLdk);
}

bool SendsOwnLocator(const ContestRuleInputs& inputs) {
  // Build once with a marker locator and look where it went.
  ContestRuleInputs probe = inputs;
  // A fixed sent text equal to the marker, or to its first four characters, shows that the rules
  // copied the own locator, or its square, into the exchange.
  probe.OwnLocator = "ZZ99ZZ";
  const ContestRuleSet rules = BuildContestRuleSet(probe).Rules;
  // Only the first three sent exchange slots are examined.
  for (int i = 0; i < 3; ++i) {
    const ExchangeKind kind = rules.SentKinds[i];
    if (kind == ExchangeKind::Locator || kind == ExchangeKind::LocatorSquare) return true;
    if (rules.SentTexts[i] == "ZZ99ZZ" || rules.SentTexts[i] == "ZZ99") return true;
  }
  return false;
}

std::optional<ConfigRefusal> CheckConfigInput(const ConfigInput& input, const ContestRuleSet& rules,
                                              const std::function<bool(const std::string&)>& ask) {
  // The order of these checks decides which field is refused: with both the name empty and the
  // date bad, only the name is reported.
  if (input.Name.empty()) return ConfigRefusal{ConfigField::Name, "Eingabe eines Contest-Namens notwendig."};
  if (input.PostCode.empty())
    return ConfigRefusal{ConfigField::PostCode, "Angabe der Postleitzahl und des Ortes notwendig."};
  if (input.Locator.empty() && input.LocatorRequired)
    return ConfigRefusal{ConfigField::Locator, "Angabe des Standortlocators notwendig."};
  // A locator is checked only when one is typed; an empty one passes unless the contest sends it
  // (LocatorRequired).
  if (!input.Locator.empty() && (input.Locator.size() != kLocatorWidth || !IsValidLocator(input.Locator)))
    return ConfigRefusal{ConfigField::Locator,
                         "Der Standortlocator ist ung\xFCltig: zwei Buchstaben A-R, zwei Ziffern, zwei Buchstaben "
                         "A-X (z.B. JO62QM)."};

  const bool ldk = IsLdkContest(input.ContestCode, rules);
  // In an LDK contest the typed field is the LDK, so the DOK checked is the record's. Otherwise
  // the typed field is the DOK, without blanks and cut to 8, and the LDK checked is the record's.
  const std::string ownDok = ldk ? input.RecordDok : CutText(WithoutBlanks(input.DokField), kContestDokWidth);
  const std::string ownLdk = ldk ? CutText(input.DokField, kContestLdkWidth) : input.RecordLdk;
  const MultiplierKindSet& kinds = rules.MultiplierKindSet;
  // The DOK question comes only when the DOK is a multiplier, neither area nor LDK is, and the
  // dialog is not opened after the log. A No gives a refusal with empty text, so only the field is
  // marked and no box appears.
  if (ownDok.empty() && !kinds.Contains(MkArea) && !kinds.Contains(MkLdk) && !input.AfterLog &&
      kinds.Contains(MkDok) && !ask("Kein DOK angegeben. Trotzdem weiter?"))
    return ConfigRefusal{ConfigField::Dok, ""};
  if (ldk && ownLdk.empty() && !ask("Kein LDK angegeben. Trotzdem weiter?")) return ConfigRefusal{ConfigField::Dok, ""};

  // Either a call or an SWL number is enough.
  if (input.Call.empty() && input.Swl.empty())
    return ConfigRefusal{ConfigField::Call, "Eingabe des Rufzeichens notwendig."};
  const char* const noDate = "Eingabe eines Contest-Datums notwendig.";
  const char* const badDate = "Das Datum ist kein g\xFCltiges Datum (TT.MM.JJJJ).";
  // Any reading below 1 refuses. The text tells a missing date from one that does not parse by
  // whether anything was typed.
  if (ReadContestDate(input.DateFrom) < 1)
    return ConfigRefusal{ConfigField::DateFrom, input.DateFrom.empty() ? noDate : badDate};
  if (ReadContestDate(input.DateTo) < 1)
    return ConfigRefusal{ConfigField::DateTo, input.DateTo.empty() ? noDate : badDate};
  const char* const badTime = "Die Zeit ist keine g\xFCltige Uhrzeit (hh:mm, 00:00 bis 23:59).";
  // Only a negative reading refuses a time, so a time that reads as 0 passes.
  if (ReadContestTime(input.TimeFrom) < 0) return ConfigRefusal{ConfigField::TimeFrom, badTime};
  if (ReadContestTime(input.TimeTo) < 0) return ConfigRefusal{ConfigField::TimeTo, badTime};
  if (!input.ClockChosen)
    return ConfigRefusal{ConfigField::ClockGroup, "Es wurde nicht bestimmt, ob der Computer mit Ortszeit l\xE4uft."};
  if (input.CategoryEnabled && input.CategoryIndex < 0)
    return ConfigRefusal{ConfigField::CategoryGroup, "Sie haben keine Teilnahmeart angegeben."};
  return std::nullopt;
}

PeriodProposal ProposePeriod(const ContestRuleSet& rules, int categoryNumber, std::uint8_t changedBits) {
  PeriodProposal proposal;
  // A category number out of range, such as 0 for no chosen item, gives a proposal with every
  // field empty.
  if (categoryNumber < 1 || categoryNumber > static_cast<int>(rules.Categories.size())) return proposal;
  const int periodNumber = rules.Categories[categoryNumber - 1].PeriodNumber;
  if (periodNumber < 1 || periodNumber > static_cast<int>(rules.Periods.size())) return proposal;
  const ContestPeriod& period = rules.Periods[periodNumber - 1];
  if (!(changedBits & ChangedDateFrom)) proposal.DateFrom = period.DateFrom;
  // A period without an end date proposes its start date as the end. Example: changedBits 9
  // (ChangedDateFrom | ChangedTimeTo) leaves DateFrom and TimeTo empty and proposes only DateTo
  // and TimeFrom.
  if (!(changedBits & ChangedDateTo)) proposal.DateTo = period.DateTo.empty() ? period.DateFrom : period.DateTo;
  if (!(changedBits & ChangedTimeFrom)) proposal.TimeFrom = period.TimeFrom;
  if (!(changedBits & ChangedTimeTo)) proposal.TimeTo = period.TimeTo;
  return proposal;
}

