// The duplicate rules of the log: which stored QSO makes an entry a
// duplicate, the warning texts, and the check before a QSO is stored
// (completeness, duplicate, district).
//
// The searches walk the open QSO file (QsoTable) and put the record buffer
// back as they found it; the table's current record may move.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contestqsorecord.h"
#include "contestruleset.h"
#include "fieldexit.h"

// The stored QSO that makes the entry a duplicate under the rule, searched
// with the band and mode given: rule 1 the same base call, band and mode;
// rule 2 the same base call and band (contest '9' also the same portable
// part); rule 3 the same base call with both modes "CW" or both not; rule 4
// the same base call and band and, in contest '6', the same half of the day
// (before or from 15:00), in 'h' and 'o' the same date (other contests:
// never); rule 5 the same base call anywhere. False for no rule.
bool FindDuplicate(const ContestQsoRecord& entry, DupeRule rule, char contestCode, char band,
                   std::string_view mode);

// The warning of the call field, naming the base call in German ("Call
// DL1ABC bereits auf Band/Mode vorhanden"); the English twin names none.
std::string DuplicateCallText(DupeRule rule, char contestCode, std::string_view baseCall);
// The warning before storing, without the call.
std::string DuplicateSaveText(DupeRule rule, char contestCode);

// True when the DOK passes the district rule of the partner DOK list: a
// listed DOK, or one whose first character is a district letter; always
// true when neither list entries nor letters are set.
bool PassesDistrictCheck(std::string_view dok, const SpecialDokList& list);
// "Station muß aus Distrikt X sein. Bitte Kontestregeln beachten." with the
// list's first district letter.
std::string DistrictRefusalText(const SpecialDokList& list);

enum class SaveRefusal {
  None,        // the QSO may be stored
  Incomplete,  // no date, no time, a call of bad form, or no second call
  Duplicate,   // a duplicate by the contest's rule (Message says so)
  District,    // the DOK breaks the district rule (Message says so)
  NoDok,       // the district rule holds and there is no DOK: silent
};

struct SaveCheck {
  SaveRefusal Refusal = SaveRefusal::None;
  std::string Message;  // the duplicate text or the district text
  bool Accepted() const { return Refusal == SaveRefusal::None; }
};

// An entry may be stored only with a date, a time, a call of good form and,
// in the two-station entry, a second call.
bool EntryComplete(const ContestQsoRecord& entry, const ContestRuleSet& rules);
// The entry field that keeps an entry from being stored, for the focus
// after the refusal: of an incomplete entry the first faulty field in the
// order Enter walks (the call, the second call, the time, the date), the
// call of a duplicate, the DOK field of a district refusal; none when the
// entry is accepted or no entry field holds the fault.
std::optional<EntryField> RefusedEntryField(const ContestQsoRecord& entry, const ContestRuleSet& rules,
                                            SaveRefusal refusal);
// Why an entry that the check refused silently (incomplete, or without the
// DOK that the district rule asks for) cannot be stored, for the operator
// who tried to store it, in the program's language; empty for the other
// refusals.
std::string SilentRefusalText(const ContestQsoRecord& entry, const ContestRuleSet& rules,
                              SaveRefusal refusal);

// The check before storing the entry. The duplicate search uses the
// entry's own band and mode (those that are stored and keyed), and every
// rule 1 to 5 applies.
SaveCheck CheckBeforeSave(const ContestQsoRecord& entry, const ContestRuleSet& rules, char contestCode);
