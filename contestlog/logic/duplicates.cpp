/*
 * Decides whether an entry duplicates a stored QSO, words the warnings, and runs the checks before
 * a save. FindDuplicate searches the open QSO table with keyed lookups that leave each hit in the
 * shared record buffer QsoBuffer. A BufferKeeper snapshots that buffer first and writes it back on
 * every return. CheckBeforeSave tests completeness, then the duplicate rule, then the district
 * rule, and stops at the first refusal. RefusedEntryField and SilentRefusalText then explain that
 * refusal to the entry form.
 */
#include "duplicates.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "callsign.h"
#include "datafileopen.h"
#include "datatable.h"
#include "entrychecks.h"
#include "language.h"
#include "opstring.h"
#include "shellerror.h"
#include "textroutines.h"

namespace {

// These are index numbers of the QSO table. Their key strings are built below: the base call
// padded to 14, with the band character before it for the band index and the mode padded to 6
// after it.
constexpr int kCallDateTimeKey = 2;
constexpr int kCallKey = 6;
constexpr int kBandCallModeKey = 9;
constexpr std::int32_t kAfternoon = 15 * 3600;  // rule 4 of contest '6' splits the day here

// Copies the record that the last search left in QsoBuffer.
ContestQsoRecord Buffered() {
  ContestQsoRecord record;
  record.ReadFrom(QsoBuffer);
  return record;
}

// Puts the record buffer back as it was when the search began.
class BufferKeeper {
 public:
  // The snapshot is taken on construction and written back on destruction; copying is deleted so
  // each snapshot is restored once.
  BufferKeeper() { std::memcpy(saved_.data(), QsoBuffer, saved_.size()); }
  ~BufferKeeper() { std::memcpy(QsoBuffer, saved_.data(), saved_.size()); }
  BufferKeeper(const BufferKeeper&) = delete;
  BufferKeeper& operator=(const BufferKeeper&) = delete;

 private:
  std::array<std::uint8_t, ContestQsoRecord::Size> saved_{};
};

// Visits the stored QSOs from the first key at or after `from` while they
// have the base call (and the band, when one is given); true when the test
// held for one of them.
bool AnyWithBaseCall(int key, const std::string& from, const std::string& baseCall, char band,
                     const std::function<bool(const ContestQsoRecord&)>& test) {
  // Positions on the first key at or after `from`. The walk ends at the first QSO with another
  // base call or another band, so only neighbouring keys are tested.
  SearchRecord(QsoTable, key, from);
  // ShellStatus 0 means the last search or step found a record; any other value ends the walk.
  while (ShellStatus == 0) {
    const ContestQsoRecord found = Buffered();
    if (BaseCall(found.Call, true) != baseCall) return false;
    if (band != 0 && found.Band != band) return false;
    if (test(found)) return true;
    NextRecord(QsoTable, key);
  }
  return false;
}

// Looks for an exact key and reads only the status; the keeper restores the buffer.
bool Exists(int key, const std::string& value) {
  FindRecord(QsoTable, key, value);
  return ShellStatus == 0;
}

}  // namespace

bool FindDuplicate(const ContestQsoRecord& entry, DupeRule rule, char contestCode, char band,
                   std::string_view mode) {
  // Without an open table or buffer, nothing is a duplicate.
  if (!QsoTable || !QsoBuffer) return false;
  // It is declared before any search, so its destructor restores the buffer on every return path.
  const BufferKeeper keeper;
  const std::string baseCall = BaseCall(entry.Call, true);
  const std::string paddedCall = PadString(baseCall, 14);
  const std::string bandCall = std::string(1, band) + paddedCall;
  switch (rule) {
    case DupeRule::BandAndMode:
      // An exact key with the mode padded to 6, so only the same band, base call and mode match.
      return Exists(kBandCallModeKey, bandCall + PadString(mode, 6));
    case DupeRule::Band: {
      const std::string portable = BaseCall(entry.Call, false);
      // Contest '9' also needs the call read with BaseCall(..., false) to match. Other contests
      // accept any QSO of the base call on the band.
      return AnyWithBaseCall(kBandCallModeKey, bandCall, baseCall, band, [&](const ContestQsoRecord& found) {
        return contestCode != '9' || BaseCall(found.Call, false) == portable;
      });
    }
    case DupeRule::ModeClass: {
      // The classes are CW and not-CW only, so SSB and FM count as one class.
      const bool cw = mode == "CW";
      return AnyWithBaseCall(kCallDateTimeKey, paddedCall, baseCall, 0,
                             [&](const ContestQsoRecord& found) { return (found.Mode == "CW") == cw; });
    }
    case DupeRule::BandAndDay:
      if (contestCode == '6') {
        // Times are compared against 15:00 in seconds, so QSOs at 14:59 and at 15:00 fall in
        // different periods.
        const bool afternoon = entry.QsoTime >= kAfternoon;
        return AnyWithBaseCall(kBandCallModeKey, bandCall, baseCall, band, [&](const ContestQsoRecord& found) {
          return (found.QsoTime >= kAfternoon) == afternoon;
        });
      }
      if (contestCode == 'h' || contestCode == 'o')
        return AnyWithBaseCall(kBandCallModeKey, bandCall, baseCall, band,
                               [&](const ContestQsoRecord& found) { return found.QsoDate == entry.QsoDate; });
      // In any other contest, rule 4 never finds a duplicate.
      return false;
    case DupeRule::Anywhere:
      return Exists(kCallKey, paddedCall);
    case DupeRule::None:
      break;
  }
  return false;
}

namespace {

struct DuplicateWording {
  std::string_view German;  // after "Call " (+ base call + " ")
  std::string_view English;
};

// Rule 5 and no rule share the general wording.
DuplicateWording WordingOf(DupeRule rule, char contestCode) {
  switch (rule) {
    case DupeRule::BandAndMode:
      return {"bereits auf Band/Mode vorhanden", "Call already exists on band/mode"};
    case DupeRule::Band:
      return {"bereits auf Band vorhanden", "Call already exists on band"};
    case DupeRule::ModeClass:
      return {"bereits in Betriebsart vorhanden", "Call already exists on mode"};
    case DupeRule::BandAndDay:
      if (contestCode == '6') return {"bereits in Band und Periode vorhanden", "Call already exists on band and period"};
      return {"bereits in Band und Tag vorhanden", "Call already exists on band and day"};
    case DupeRule::Anywhere:
    case DupeRule::None:
      break;
  }
  return {"bereits vorhanden", "Call already exists"};
}

}  // namespace

std::string DuplicateCallText(DupeRule rule, char contestCode, std::string_view baseCall) {
  const DuplicateWording w = WordingOf(rule, contestCode);
  // Only the German text carries the base call; PickLanguageText chooses the text by the program's
  // language.
  return PickLanguageText("Call " + std::string(baseCall) + " " + std::string(w.German), w.English);
}

std::string DuplicateSaveText(DupeRule rule, char contestCode) {
  const DuplicateWording w = WordingOf(rule, contestCode);
  return PickLanguageText("Call " + std::string(w.German), w.English);
}

bool PassesDistrictCheck(std::string_view dok, const SpecialDokList& list) {
  // Only the first entry and the first letter decide whether each list is in use; later ones are
  // searched but never switch the rule on.
  const bool listed = !list.Entries[0].empty();
  const bool letters = list.DistrictLetters[0] != 0 && list.DistrictLetters[0] != ' ';
  if (!listed && !letters) return true;
  if (listed && std::any_of(list.Entries.begin(), list.Entries.end(),
                            [&](const std::string& e) { return !e.empty() && e == dok; }))
    return true;
  // With letters set, an empty DOK fails, and letters "F" let "F12" pass. With only a list in use,
  // an unlisted DOK fails.
  if (letters && !dok.empty())
    return std::any_of(list.DistrictLetters.begin(), list.DistrictLetters.end(),
                       [&](char c) { return c != 0 && c != ' ' && c == dok[0]; });
  return false;
}

std::string DistrictRefusalText(const SpecialDokList& list) {
  std::string letter;
  // A zero first letter leaves the district blank in the text.
  if (list.DistrictLetters[0] != 0) letter = std::string(1, list.DistrictLetters[0]);
  return "Station mu\xDF aus Distrikt " + letter + " sein. Bitte Kontestregeln beachten.";
}

bool EntryComplete(const ContestQsoRecord& entry, const ContestRuleSet& rules) {
  // A date of 0 or less or a negative time counts as missing. A second call is needed only when
  // SwlEntryFlag is set.
  return entry.QsoDate > 0 && entry.QsoTime >= 0 && StdCheckCallSyntax(entry.Call) == CallSyntax::WellFormed &&
         (rules.SwlEntryFlag == 0 || !entry.Call2.empty());
}

std::string SilentRefusalText(const ContestQsoRecord& entry, const ContestRuleSet& rules,
                              SaveRefusal refusal) {
  const auto text = [](const char* de, const char* en) { return PickLanguageText(de, en); };
  if (refusal == SaveRefusal::NoDok) return text("DOK fehlt", "DOK missing");
  if (refusal != SaveRefusal::Incomplete) return std::string();
  // The tests run in the same order as in RefusedEntryField, so the text names the field that gets
  // the focus.
  if (StdCheckCallSyntax(entry.Call) != CallSyntax::WellFormed)
    return text("Fehler bei Rufzeichen-Angabe", "invalid call");
  if (rules.SwlEntryFlag != 0 && entry.Call2.empty()) return text("Rufzeichen 2 fehlt", "call 2 missing");
  if (entry.QsoTime < 0) return text("Fehler bei Zeit-Angabe", "invalid time");
  if (entry.QsoDate <= 0) return text("Fehler bei Datums-Angabe", "invalid date");
  return std::string();
}

std::optional<EntryField> RefusedEntryField(const ContestQsoRecord& entry, const ContestRuleSet& rules,
                                            SaveRefusal refusal) {
  switch (refusal) {
    case SaveRefusal::None:
      return std::nullopt;
    case SaveRefusal::Duplicate:
      return EntryField::Call;
    case SaveRefusal::District:
    case SaveRefusal::NoDok: {
      // The received field of the DOK; the two-station entry types the
      // received exchange in the first row.
      const bool swl = rules.SwlEntryFlag != 0;
      // Takes the first of the three received kinds that is the DOK; kind n maps to the n-th field
      // after ReceivedField1, or after SentField1 in the two-station entry. A DOK as the second
      // kind gives ReceivedField1 + 1.
      for (int n = 0; n < 3; ++n)
        if (rules.ReceivedKinds[static_cast<std::size_t>(n)] == ExchangeKind::Dok)
          return static_cast<EntryField>(static_cast<int>(swl ? EntryField::SentField1 : EntryField::ReceivedField1) + n);
      return std::nullopt;
    }
    case SaveRefusal::Incomplete:
      if (StdCheckCallSyntax(entry.Call) != CallSyntax::WellFormed) return EntryField::Call;
      if (rules.SwlEntryFlag != 0 && entry.Call2.empty()) return EntryField::Call2;
      if (entry.QsoTime < 0) return EntryField::Time;
      if (entry.QsoDate <= 0) return EntryField::Date;
      return std::nullopt;
  }
  return std::nullopt;
}

SaveCheck CheckBeforeSave(const ContestQsoRecord& entry, const ContestRuleSet& rules, char contestCode) {
  SaveCheck check;
  if (!EntryComplete(entry, rules)) {
    check.Refusal = SaveRefusal::Incomplete;
    return check;
  }
  // Completeness is tested first, so the duplicate search never runs for an entry with a malformed
  // call.
  if (FindDuplicate(entry, rules.DupeRule, contestCode, entry.Band, entry.Mode)) {
    check.Refusal = SaveRefusal::Duplicate;
    check.Message = DuplicateSaveText(rules.DupeRule, contestCode);
    return check;
  }
  const std::string dok = entry.DokText();
  if (!PassesDistrictCheck(dok, rules.PartnerDokList)) {
    // An empty DOK refuses with no message (NoDok); a DOK that fails the rule carries the district
    // text.
    check.Refusal = dok.empty() ? SaveRefusal::NoDok : SaveRefusal::District;
    if (!dok.empty()) check.Message = DistrictRefusalText(rules.PartnerDokList);
    return check;
  }
  return check;
}
