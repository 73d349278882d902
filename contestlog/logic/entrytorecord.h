// The entry of one QSO copied into its record.
//
// The log window hands over what its entry fields hold (EntryFields) and
// the current QSO record; ApplyEntryToRecord rewrites the record's entry
// fields and answers what the window must apply itself: the completed date
// and time texts and the messages to show. It runs on every keystroke in
// the call and exchange fields, so it only works on the values given.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "contestqsorecord.h"
#include "contestruleset.h"

struct EntryFields {
  std::string Call;
  std::string Call2;
  std::string Date;  // as typed
  std::string Time;
  std::string Name;
  std::string Qth;
  bool NameEditable = false;  // the name field can take the focus
  bool QthEditable = false;
  float Frequency = 0;
  // The rows beside the call and beside the second call: report, then
  // exchange fields 1-3 (eRSTs1..eRSTs4 and eRSTr1..eRSTr4).
  std::array<std::string, 4> SentRow;
  std::array<std::string, 4> ReceivedRow;
  // Received exchange field n (0-based) has the focus: only then are its
  // refusals shown.
  std::array<bool, 3> ReceivedFieldFocused{};
};

struct EntryContext {
  const ContestRuleSet* Rules = nullptr;
  char ContestCode = 0;
  char CurrentBand = 0;
  std::uint8_t NameCaseStyle = 0;
  // The revised entry: the name exchange's length rule on both rows, and
  // contest 'K' checks the DOK of every partner.
  bool Revised = false;
};

// The name and QTH last typed, kept for an entry whose name and QTH fields
// are closed.
struct EntryMemory {
  std::string Name;
  std::string Qth;
};

struct EntryResult {
  std::string CompletedDate;   // the date field's text after completion
  std::string CompletedTime;   // the time field's text after completion
  std::vector<std::string> Messages;  // to show, in order
};

inline constexpr const char* kDokRefusedText = "Fehler bei DOK-Angabe";
inline constexpr const char* kLocatorRefusedText = "Fehler bei Locator-Angabe";

// "-" becomes "/"; a blank becomes "/" unless the call already holds one,
// then it is dropped; a single "#" at the end becomes "/p"; cut to 12.
std::string EntryCall(std::string_view typed);
// A report padded to 3; in CW a missing third digit becomes "9", in SSB,
// PR and FM the third character is a blank.
std::string EntryReport(std::string_view typed, std::string_view mode);
// Day number of a completed date text; -1 when it does not read.
std::int32_t EntryDate(std::string_view completed);
// Seconds of a completed time text ("hh:mm" or "hh:mm:ss"); -1 when it does
// not read completely.
std::int32_t EntryTime(std::string_view completed);
// What the date and time fields show of the entry: the record's date or
// time; when the record has none and the field's text reads as none too,
// that text stays, so a date or time typed wrong is kept for mending.
std::string ShownEntryDate(std::int32_t date, std::string_view fieldText);
std::string ShownEntryTime(std::int32_t time, std::string_view fieldText);

// The name exchange's length rule: with the name in received field 1 and
// the DOK in field 2, the name keeps at most 16 minus the DOK's length, and
// with a locator in field 3 at most 15 minus both lengths, so that report,
// name, DOK and locator fit the exchange text's 20 characters. Other field
// kinds leave the name as it is.
std::string CutExchangeName(std::string_view name, std::string_view dok, std::string_view locator,
                            const ContestRuleSet& rules);

// A name typed into received field 1 of the name exchange: the entry's
// name (at most 20 characters, cut by the length rule with the texts of
// fields 2 and 3) and the record's NameQth with that name before the QTH
// part of `nameQth` (the text after its first ';', or all of it when it has
// none), cut to 30.
struct TypedExchangeName {
  std::string EntryName;
  std::string NameQth;
};
TypedExchangeName NameFromExchange(std::string_view field1, std::string_view field2, std::string_view field3,
                                   std::string_view nameQth, const ContestRuleSet& rules);

EntryResult ApplyEntryToRecord(const EntryFields& fields, const EntryContext& context, EntryMemory& memory,
                               ContestQsoRecord& record);
