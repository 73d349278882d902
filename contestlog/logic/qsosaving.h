// Storing a QSO and preparing the next entry, without the window.
//
// ReadNextNumbers reads the next numbers from the open QSO file. The other
// functions are pure: the window hands over the facts (the entry's record,
// the rules, what its fields show) and applies what they answer: the record
// to add, the record after the add, the totals, the callbook fields, the
// next entry and what the clock changes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contestqsorecord.h"
#include "contestrecord.h"
#include "contestruleset.h"

// The numbers the next QSO gets: QSO number, per-band serial, per-band
// number and per-mode serial.
struct QsoNumbers {
  std::int32_t QsoNumber = 1;
  std::int32_t BandSerial = 1;
  std::int32_t BandNumber = 1;
  std::int32_t ModeSerial = 1;
};

// Each number is the highest stored one plus 1 (1 when none is stored):
// the QSO number over the whole file (key 13), the band serial and number
// on the band (keys 11 and 12), the mode serial in the mode's code group
// (key 24), whatever the mode text of the QSO that holds it. The record
// buffer is left changed.
QsoNumbers ReadNextNumbers(char band, std::string_view mode);

// What the clock sets: the date and time of the entry, each when its
// automatic option is on.
struct ClockFacts {
  bool AutoDate = false;
  bool AutoTime = false;
  std::int32_t TodayUtc = 0;
  std::int32_t NowUtc = 0;
};

// What PrepareNextQso needs besides the numbers.
struct NextEntryFacts {
  const ContestRuleSet* Rules = nullptr;
  char ContestCode = 0;
  char Band = 0;
  std::string Mode;
  QsoNumbers Numbers;
  std::int32_t LastQsoDate = -1;
  std::int32_t LastQsoTime = -1;
  ClockFacts Clock;  // its automatic options take the place of the last QSO's
  float LastFrequency = 0;
  char QslSentDefault = 0;
  char QslReceivedDefault = 0;
  bool FreeModeShown = false;  // the free mode field is shown: CW reports
  // Sent fields 1 and 2 are edits: their serials are typed, not preset.
  std::array<bool, 2> SentFieldShown{};
};

struct NextEntry {
  ContestQsoRecord Record;                  // the new record buffer
  std::array<std::string, 3> SentTexts;     // the rules' fixed sent texts now
  char QslFlag = 0;                         // EntryQslFlag
  std::string QslCaption;                   // "&QSL senden: ja" / "nein"
};

// The new entry: date, time (the clock's now, by its automatic options,
// else the last QSO's), mode, band, QSL flags, numbers, the preset
// reports ("599" in CW or a free mode, "59 " else, none in contest 'j'),
// the sent serials of kinds 7, 13 and 11 put into the fixed sent texts
// ("005"), and the sent exchange joined from them.
NextEntry PrepareNextEntry(const NextEntryFacts& facts);

// The record that is added: the entry with the numbers reserved for it and
// its QSL-sent flag.
ContestQsoRecord RecordToAdd(const ContestQsoRecord& entry, const QsoNumbers& numbers, char qslFlag);

// A serial of one or two characters in an exchange field of kind 7, 11 or
// 13 (field 1, else field 2) is filled with zeros to three ("5" -> "005"),
// in the sent and the received exchange by their own kinds.
void ZeroFillSerials(ContestQsoRecord& record, const ContestRuleSet& rules);

// One tick of the window's clock: the band of the current contest period
// (0: no change) and the date and time of the entry by the automatic
// options (none: left as they are).
struct ClockTick {
  char Band = 0;
  std::optional<std::int32_t> Date;
  std::optional<std::int32_t> Time;
};
ClockTick DecideClockTick(const ContestRuleSet& rules, bool bandByTime, char currentBand, const ClockFacts& clock);

// The record after the add: points (kept as the record's unsigned 16-bit
// field holds them, StoredQsoPoints: 0..65535), zero-filled serials and,
// unless the QSO comes from an import, the clock's date and time.
struct SavedQso {
  ContestQsoRecord Record;
  std::uint16_t Points = 0;
  bool CountsInTotals = true;  // a band-change record counts in no total
};
SavedQso CompleteSavedQso(const ContestQsoRecord& added, const ContestRuleSet& rules, std::int32_t points,
                          const ClockFacts& clock, bool fromImport);

// What the window's fields give the callbook.
struct CallbookFacts {
  std::string ReceivedField1;  // eRSTr2
  std::string ReceivedField2;  // eRSTr3
  bool NameShown = false;      // the name field can take the focus
  bool NameExchange = false;   // received field 1 carries the name
  std::string Name;
  bool QthShown = false;
  std::string Qth;
};

struct CallbookUpdate {
  std::string Key;  // the base call, padded to 10; empty: no update
  std::vector<std::pair<int, std::string>> Fields;  // field number, text
  // A member number for the contest's member list (contests 'k', '6', 'i',
  // 'n'); empty: none.
  std::string MemberNumber;
};

// The partner's callbook fields learnt from a stored QSO: none for a call
// of 1 or 2 characters.
CallbookUpdate CallbookUpdateOf(const ContestQsoRecord& saved, char contestCode, const CallbookFacts& facts);

// Contest 'q': received field 3 holding "-" and no "/" takes "/" for the
// first "-".
std::string ContestQField3(std::string_view text);
