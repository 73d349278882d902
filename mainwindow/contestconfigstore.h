// The store of the contest configuration dialog without its window: the
// values of the dialog's fields in, the contest record, the settings, the
// setup record and what the dialog has to show or ask out. The dialog
// applies the result in one place.
//
// The store runs in named stages. The checks decide first; when they refuse,
// the values of the stages before the refused field are taken over all the
// same and the store ends there:
//   name            contest name (always)
//   station         own call, DOK or LDK        (unless the name, postal code or locator is refused)
//   location        own locator, SWL number     (unless the DOK is refused, too)
//   dates           dates and times             (unless the call is refused, too)
//   options         option check boxes          (only when no date, clock or earlier field is refused)
// Without a refusal it goes on:
//   category        category, own name, clock, start mode
//   setup defaults  the participant's data become the setup record's defaults,
//                   with the station's settings
//   extra field     the contest's extra field (its row in the catalogue)
//   start question  the contest's question before "Contest starten"
//   extra options   the options kept in the contest extra record
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "contestconfigbinding.h"
#include "contestconfigcheck.h"
#include "contestextrarecord.h"
#include "contestrecord.h"
#include "setuprecord.h"

// The leading decimal number of a text: blanks skipped, an optional sign,
// the digits up to the first other character; 0 when there are none.
std::int32_t LeadingNumberValue(std::string_view text);

// The number field of a contest: what it shows for the extra number and the
// extra number it stores for its text.
std::string NumberFieldText(char contestCode, std::int32_t extraNumber);
std::int32_t NumberFieldValue(char contestCode, std::string_view text);

// The station description file of a contest ('b' "OQRP", 'j' "mssprint"):
// the directory, the prefix, the record id right-aligned in six places and
// ".STN"; nothing for a contest without one.
std::optional<std::string> StationDescriptionFile(std::string_view directory, char contestCode,
                                                  std::int32_t recordId);
// The file's lines; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadStationDescription(const std::string& path);
// Writes the lines; false when the file cannot be written.
bool WriteStationDescription(const std::string& path, const std::vector<std::string>& lines);

// What the dialog's extra groups hold.
struct ExtraFieldInput {
  std::string Text;        // the number field
  int Group = -1;          // the chosen scoring group 0..2, -1 none
  bool Yes = false;        // the question answered "ja"
  bool MemoGiven = false;  // the station memo is not empty
  bool BuiltKit = false;   // "selbstgebauter Bausatz"
  bool Unique = false;     // "individuelles Unikat"
};

// Takes the extra field's value into the record (also when it then refuses)
// and answers the refusal text of a missing value, if any.
std::optional<std::string> CheckExtraField(const ConfigFields& fields, char contestCode,
                                           const ExtraFieldInput& input, ContestRecord& contest);

// Why the store was called.
enum class StoreTrigger {
  Silent,  // the category click: no checks, no closing
  Ok,      // "OK" or Escape answered "Yes"
  Start,   // "Contest starten"
  Print,   // "Drucken / E-Log"
};

// The dialog's fields as the store reads them (texts as GetValue gives them).
struct ConfigStoreInput {
  StoreTrigger Trigger = StoreTrigger::Ok;
  char ContestCode = 0;
  bool AfterLog = false;
  std::string Name, Call, Swl, Dok, Locator;
  std::string DateFrom, DateTo, TimeFrom, TimeTo;
  bool LocalClock = false, UtcClock = false;
  bool CategoryEnabled = true;
  int CategoryIndex = -1;
  bool LocatorRequired = false;
  bool AutoTime = false, AutoDate = false, BandByTime = false;
  bool SentRstFixed = false, ReceivedRstFixed = false;
  std::string QslSent, QslReceived;
  std::string OwnName, Street, PostCode, Town, Country;
  bool StartSsb = false, StartFm = false, StartPr = false;
  ExtraFieldInput Extra;
  bool RstUnlocked = false, LogUncountedDupes = false;
};

// What the store reaches outside: the checks' Yes/No questions and record 1
// of the setup file (read only when the store gets that far).
struct ConfigStorePorts {
  std::function<bool(const std::string&)> Ask;
  std::function<std::optional<SetupRecord>()> ReadSetup;
};

// How the store ends.
enum class StoreOutcome {
  Refused,        // a check refused: mark Refusal's field
  ExtraRefused,   // the extra field is missing (the silent store goes on to Write)
  AskToStart,     // ask StartQuestion; "Yes" goes on to Write
  Write,          // store the records
};

struct ConfigStoreResult {
  StoreOutcome Outcome = StoreOutcome::Write;
  std::optional<ConfigRefusal> Refusal;
  ContestRecord Contest;
  ContestExtraRecord Extra;
  StationSettings Settings;
  // The dates stage was reached: the four fields show their completed texts
  // (from, to; time from, to).
  bool DatesRead = false;
  std::array<std::string, 4> DateTimeTexts{};
  std::optional<SetupRecord> Setup;  // to write back, with the Settings in it
  bool AddressIncomplete = false;    // the print store warns of it
  std::optional<std::string> ExtraRefusal;
  const char* StartQuestion = nullptr;
};

// The store over the current records and settings.
ConfigStoreResult StoreConfig(const ConfigStoreInput& input, const ContestRecord& contest,
                              const ContestExtraRecord& extra, const StationSettings& settings,
                              const ContestRuleSet& rules, const ConfigStorePorts& ports);
