/*
 * Scores WAG QSOs and keeps the per-band multiplier state of a WagScore in step with the open QSO
 * table. While a QSO is entered, RegisterWagMulti asks the table, through a search that saves and
 * restores its record buffer, whether the QSO's prefix or district letter is already logged on
 * that band. A new multiplier goes into the sorted list as pending; WithdrawWagMulti takes it out
 * again, and CountSavedWagQso makes it permanent. RecountWagMultis and CountWagBandTotals rebuild
 * the counts from the table's indexes, which list records by band, then by prefix or letter. The
 * global ShellStatus reports the outcome of every table call.
 */
#include "wagscoring.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "callsign.h"
#include "datatable.h"
#include "keystr.h"
#include "logrebuild.h"
#include "opstring.h"
#include "qsoindexes.h"
#include "shellerror.h"
#include "textroutines.h"

namespace {

// Index numbers of the QSO table: key 10 orders records by band then prefix (searched as band +
// prefix padded to 6), key 14 by band then district letter, key 15 holds records with a second
// district letter, and key 4 goes in record id order.
constexpr int kPrefixKey = 10;
constexpr int kLetterKey = 14;
constexpr int kLetter2Key = 15;
constexpr int kRecordIdKey = 4;
// The text that marks an empty slot of PrefixMultiList; InsertSorted fills the first such slot and
// RemoveFirst writes it into the freed last slot.
const std::string kEmptyPrefixSlot = " .";

// A NUL byte and a space both count as no letter.
bool Blank(char c) { return c == 0 || c == ' '; }
bool Letter(char c) { return c >= 'A' && c <= 'Z'; }

// Runs f with the table's record buffer saved and put back afterwards.
template <typename F>
auto KeepingBuffer(DataTable* log, F f) {
  // FindRecord loads the found record into this buffer, as Current reads it from there afterwards.
  // Saving and restoring ContestQsoRecord::Size bytes around f keeps whatever the buffer held
  // before the search.
  std::uint8_t* buffer = GetRecordBuffer(log);
  std::vector<std::uint8_t> saved(buffer, buffer + ContestQsoRecord::Size);
  auto result = f();
  std::memcpy(buffer, saved.data(), saved.size());
  return result;
}

ContestQsoRecord Current(DataTable* log) {
  ContestQsoRecord r;
  r.ReadFrom(GetRecordBuffer(log));
  return r;
}

// Gives the slot of a per-band array, or a shared static dummy for a letter that is no WAG band.
// The dummy is reset to 0 on each such call, so a read gives 0 and a write is lost.
std::int32_t& At(std::array<std::int32_t, 5>& values, char band) {
  static std::int32_t none = 0;
  const int i = WagBandIndex(band);
  if (i == 0) return none = 0;
  return values[i - 1];
}

// Walks an index from the first key at or after `from` until visit answers
// false: of the table, or of the log read into memory.
using IndexWalk = std::function<void(int key, const std::string& from,
                                     const std::function<bool(const ContestQsoRecord&)>& visit)>;

// SearchRecord places the table at the first key at or after `from`; each NextRecord sets
// ShellStatus, and a non-zero value ends the walk.
IndexWalk TableWalk(DataTable* log) {
  return [log](int key, const std::string& from, const std::function<bool(const ContestQsoRecord&)>& visit) {
    for (SearchRecord(log, key, from); ShellStatus == 0; NextRecord(log, key))
      if (!visit(Current(log))) break;
  };
}

// Distinct non-empty prefixes (or letters) of one band, in key order;
// `visit` returns false to stop.
void WalkBandMultis(const IndexWalk& walk, char band, bool byPrefix,
                    const std::function<bool(const std::string&)>& visit) {
  // Equal values are adjacent in key order, so comparing with the last visited value is enough to
  // drop duplicates. For example, prefixes DL, DL, F, F visit only "DL" and "F".
  std::string last;
  bool any = false;
  const int key = byPrefix ? kPrefixKey : kLetterKey;
  // Letter walks start at band + "A", so keys of the band below 'A' are never reached. The walk
  // ends at the first record of another band.
  walk(key, std::string(1, band) + (byPrefix ? "" : "A"), [&](const ContestQsoRecord& r) {
    if (r.Band != band) return false;
    if (r.IsBandChangeMarker()) return true;
    std::string value;
    if (byPrefix) {
      value = TrimBlanks(r.Prefix);
    } else {
      // A record whose second letter is set is left out, as is any non-letter.
      if (!Letter(r.DistrictLetter) || !Blank(r.DistrictLetter2)) return true;
      value = std::string(1, r.DistrictLetter);
    }
    if (value.empty() || (any && value == last)) return true;
    any = true;
    last = value;
    return visit(value);
  });
}

// Keeps the list ascending with empty slots at the end and returns the 1-based slot. An equal
// value goes after the entries equal to it. In a full list the last entry is pushed out, and a
// value larger than all entries returns 0. Example: {'A','C','.'} plus 'B' gives {'A','B','C'} and
// returns 2.
template <std::size_t N, typename T>
int InsertSorted(std::array<T, N>& list, const T& value, const T& empty) {
  for (std::size_t i = 0; i < N; ++i) {
    if (list[i] == empty) {
      list[i] = value;
      return static_cast<int>(i) + 1;
    }
    if (list[i] > value) {
      std::move_backward(list.begin() + i, list.end() - 1, list.end());
      list[i] = value;
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

// Returns the 1-based slot the first equal entry had, or 0 when there is none. The later entries
// move up one slot, and the last slot becomes empty.
template <std::size_t N, typename T>
int RemoveFirst(std::array<T, N>& list, const T& value, const T& empty) {
  auto it = std::find(list.begin(), list.end(), value);
  if (it == list.end()) return 0;
  const int slot = static_cast<int>(it - list.begin()) + 1;
  std::move(it + 1, list.end(), it);
  list.back() = empty;
  return slot;
}

}  // namespace

int WagBandIndex(char band) {
  for (std::size_t i = 0; i < kWagBands.size(); ++i)
    if (kWagBands[i] == band) return static_cast<int>(i) + 1;
  return 0;
}

// Only an exact match of the trimmed prefix is renamed, so "GM" and "GM/SC" both give "GMsc".
// Anything else goes through PadString to 4, so "DL" becomes "DL  ".
std::string FoldWagPrefix(const std::string& prefix) {
  static const std::pair<const char*, const char*> table[] = {
      {"RA-AS", "RAa "}, {"RA-EU", "RAe "}, {"GM", "GMsc"},  {"GM/SH", "GMsh"},
      {"GM/SC", "GMsc"}, {"FO0/A", "FO/A"}, {"4UVIC", "4UVI"},
  };
  const std::string trimmed = TrimBlanks(prefix);
  for (const auto& [from, to] : table)
    if (trimmed == from) return to;
  return PadString(trimmed, 4);
}

// The size tests come first, so base[2] is always in range. A call starting with 'D' needs four
// characters: "DL1" gives 1. Two leading digits or three leading letters give 2, as in "ABC1".
int CheckCallSyntax(const std::string& call) {
  const std::string base = BaseCall(TrimBlanks(call), true);
  if (base.size() < 3 || (base[0] == 'D' && base.size() < 4)) return 1;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (digit(base[0]) && digit(base[1])) return 2;
  if (Letter(base[0]) && Letter(base[1]) && Letter(base[2])) return 2;
  return 0;
}

char FirstCapitalLetter(const std::string& text) {
  for (char c : text)
    if (Letter(c)) return c;
  return 0;
}

bool IsAllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsGermanWagCall(const std::string& call) {
  if (call.size() <= 2 || call[0] != 'D') return false;
  const char c = call[1];
  return (c >= 'A' && c <= 'H') || (c >= 'J' && c <= 'P') || c == 'R';
}

// Category 'D' goes by prefix: DL gives 1, a special prefix 3, any other non-empty prefix 5 and an
// empty one 0. In every other category a QSO with neither district letter gives 0.
std::uint8_t WagQsoPoints(const ContestQsoRecord& qso, char category) {
  if (category == 'D') {
    const std::string prefix = TrimBlanks(qso.Prefix);
    if (prefix == "DL") return 1;
    if (qso.SpecialPrefix != 0) return 3;
    return prefix.empty() ? 0 : 5;
  }
  if (Blank(qso.DistrictLetter) && Blank(qso.DistrictLetter2)) return 0;
  if (category == 'C') {
    // Category 'C' reads the count after the first three characters and one more character. For
    // example, "599 K12" trims to "K12", and its digits "12" give 3 points. At most 9 digits are
    // read, so stol stays in range.
    const std::string exchange = qso.GetReceivedExchange();
    const std::string rest = TrimBlanks(exchange.size() > 3 ? exchange.substr(3) : "");
    if (rest.size() < 2 || !IsAllDigits(rest.substr(1))) return 0;
    const long n = std::stol(rest.substr(1, 9));
    if (n <= 3) return 10;
    if (n <= 10) return 6;
    if (n <= 33) return 3;
    return 1;
  }
  if (category == 'A') return 3;
  // In the remaining categories SSB gives 1 and every other mode gives 3.
  return TrimBlanks(qso.Mode) == "SSB" ? 1 : 3;
}

std::vector<WagEntryLack> WagEntryLacks(const ContestQsoRecord& qso, char category, const std::string& receivedNumber,
                                        const std::string& sentNumber, bool dateTyped, bool timeTyped) {
  // Date, time and call are checked first, then the fields of the category. The default case also
  // needs a valid second call and a sent number. The typed flags only choose between the "invalid"
  // and the "missing" text.
  std::vector<WagEntryLack> lacks;
  if (qso.QsoDate <= 0)
    lacks.push_back(dateTyped ? WagEntryLack{WagEntryGap::Date, "Datum ung\xFCltig", "invalid date"}
                              : WagEntryLack{WagEntryGap::Date, "Datum fehlt", "date missing"});
  if (qso.QsoTime < 0)
    lacks.push_back(timeTyped ? WagEntryLack{WagEntryGap::Time, "Uhrzeit ung\xFCltig", "invalid time"}
                              : WagEntryLack{WagEntryGap::Time, "Uhrzeit fehlt", "time missing"});
  if (CheckCallSyntax(qso.Call) != 0)
    lacks.push_back(TrimBlanks(qso.Call).empty()
                        ? WagEntryLack{WagEntryGap::Call, "Call fehlt", "call missing"}
                        : WagEntryLack{WagEntryGap::Call, "ung\xFCltiges Rufzeichen", "invalid call"});
  const std::size_t received = TrimBlanks(receivedNumber).size();
  switch (category) {
    case 'D':
      if (received < 1) lacks.push_back({WagEntryGap::Received, "DOK oder Nummer fehlt", "DOK or number missing"});
      break;
    case 'A':
      // A typed DOK of one character is no DOK yet: too short, not missing.
      if (received < 1)
        lacks.push_back({WagEntryGap::Received, "DOK fehlt", "DOK missing"});
      else if (received < 2)
        lacks.push_back({WagEntryGap::Received, "DOK zu kurz", "DOK too short"});
      break;
    case 'C':
      if (received < 1)
        lacks.push_back({WagEntryGap::Received, "Distrikt und Teilnahmen fehlen", "district and count missing"});
      else if (received < 2)
        lacks.push_back({WagEntryGap::Received, "Teilnahmen fehlen", "count missing"});
      break;
    default:
      if (CheckCallSyntax(qso.Call2) != 0)
        lacks.push_back(TrimBlanks(qso.Call2).empty()
                            ? WagEntryLack{WagEntryGap::Call2, "Call 2 fehlt", "call 2 missing"}
                            : WagEntryLack{WagEntryGap::Call2, "Call 2 ung\xFCltig", "invalid call 2"});
      if (TrimBlanks(sentNumber).empty()) lacks.push_back({WagEntryGap::Sent, "DOK fehlt", "DOK missing"});
  }
  return lacks;
}

WagEntryLack WagEntryRefusal(const ContestQsoRecord& qso, char category, const std::string& receivedNumber,
                           const std::string& sentNumber, bool dateTyped, bool timeTyped) {
  // The first lack, or a default WagEntryLack with Gap None when the list is empty.
  const std::vector<WagEntryLack> lacks =
      WagEntryLacks(qso, category, receivedNumber, sentNumber, dateTyped, timeTyped);
  return lacks.empty() ? WagEntryLack{} : lacks.front();
}

bool WagQsoComplete(const ContestQsoRecord& qso, char category, const std::string& receivedNumber,
                    const std::string& sentNumber) {
  // Makes the same checks as WagEntryLacks, so the result is true exactly when that list is empty.
  // A change to one of the two needs the same change in the other.
  if (qso.QsoDate <= 0 || qso.QsoTime < 0 || CheckCallSyntax(qso.Call) != 0) return false;
  const std::size_t received = TrimBlanks(receivedNumber).size();
  switch (category) {
    case 'D': return received >= 1;
    case 'A':
    case 'C': return received >= 2;
    default: return CheckCallSyntax(qso.Call2) == 0 && !TrimBlanks(sentNumber).empty();
  }
}

WagScore::WagScore() { ClearList(); }

// Empties all 99 prefix slots and all 26 letter slots, not only those in use.
void WagScore::ClearList() {
  PrefixMultiList.fill(kEmptyPrefixSlot);
  DistrictLetterList.fill('.');
}

namespace {

// Whether `find` (the first record under a key) finds the record's
// multiplier on its band.
template <typename Find>
bool MultiWorked(Find find, const ContestQsoRecord& qso, char category) {
  ContestQsoRecord found;
  // The found record is compared again on band and trimmed prefix (or letter); only a match of
  // both counts as worked.
  if (category == 'D') {
    if (!find(kPrefixKey, std::string(1, qso.Band) + PadString(qso.Prefix, 6), found)) return false;
    return found.Band == qso.Band && TrimBlanks(found.Prefix) == TrimBlanks(qso.Prefix);
  }
  if (!find(kLetterKey, std::string(1, qso.Band) + std::string(1, qso.DistrictLetter), found)) return false;
  return found.Band == qso.Band && found.DistrictLetter == qso.DistrictLetter;
}

template <typename Find>
std::string MultiText(Find find, const ContestQsoRecord& qso, char category) {
  if (qso.IsBandChangeMarker()) return "";
  if (category == 'D') {
    if (TrimBlanks(qso.Prefix).empty() || MultiWorked(find, qso, category)) return "";
    return FoldWagPrefix(qso.Prefix);
  }
  if (!Letter(qso.DistrictLetter) || MultiWorked(find, qso, category)) return "";
  return std::string(1, qso.DistrictLetter);
}

// The first record of the table under a key, its record buffer kept.
auto TableFind(DataTable* log) {
  // A non-zero ShellStatus after FindRecord counts as not found; the buffer is restored in either
  // case.
  return [log](int key, const std::string& value, ContestQsoRecord& found) {
    return KeepingBuffer(log, [&] {
      FindRecord(log, key, value);
      if (ShellStatus != 0) return false;
      found = Current(log);
      return true;
    });
  };
}

}  // namespace

bool WagMultiWorked(DataTable* log, const ContestQsoRecord& qso, char category) {
  return MultiWorked(TableFind(log), qso, category);
}

std::string WagMultiText(DataTable* log, const ContestQsoRecord& qso, char category) {
  return MultiText(TableFind(log), qso, category);
}

std::string WagMultiText(RebuiltLog& log, const ContestQsoRecord& qso, char category) {
  return MultiText([&log](int key, const std::string& value, ContestQsoRecord& found) { return log.Find(key, value, found); },
                   qso, category);
}

WagMultiShown RegisterWagMulti(WagScore& score, ContestQsoRecord& qso, DataTable* log) {
  WagMultiShown shown;
  // Cleared first, so a QSO without a multiplier, or with one already worked, carries no
  // multiplier text.
  qso.MultiText1.clear();
  if (score.ByPrefix()) {
    if (TrimBlanks(qso.Prefix).empty()) return shown;
  } else if (qso.DistrictLetter == 0 && Blank(qso.DistrictLetter2)) {
    return shown;
  }
  shown.Text = score.ByPrefix() ? FoldWagPrefix(qso.Prefix) : std::string(1, qso.DistrictLetter);
  // The lookup uses the QSO's own band, while the counts below go to score.CurrentBand.
  if (WagMultiWorked(log, qso, score.Category)) {
    shown.Worked = true;
    return shown;
  }
  qso.MultiText1 = shown.Text;
  if (score.ByPrefix()) {
    // Slot 0 means the list was full and the multiplier is not shown, though it is still counted
    // and left pending.
    shown.Slot = InsertSorted(score.PrefixMultiList, shown.Text, kEmptyPrefixSlot);
    score.PendingPrefixMulti = shown.Text;
  } else {
    shown.Slot = InsertSorted(score.DistrictLetterList, qso.DistrictLetter, '.');
    score.PendingLetterMulti = qso.DistrictLetter;
  }
  ++score.BandMultipliers;
  At(score.MultipliersByBand, score.CurrentBand) = score.BandMultipliers;
  return shown;
}

// Undoes the last RegisterWagMulti that is still pending. The pending text is already folded, and
// folding it again leaves it the same, so it matches the list entry. BandMultipliers never drops
// below 0.
int WithdrawWagMulti(WagScore& score) {
  int slot = 0;
  if (score.ByPrefix()) {
    if (score.PendingPrefixMulti.empty()) return 0;
    slot = RemoveFirst(score.PrefixMultiList, FoldWagPrefix(score.PendingPrefixMulti), kEmptyPrefixSlot);
    score.PendingPrefixMulti.clear();
  } else {
    if (score.PendingLetterMulti == 0) return 0;
    slot = RemoveFirst(score.DistrictLetterList, score.PendingLetterMulti, '.');
    score.PendingLetterMulti = 0;
  }
  if (score.BandMultipliers > 0) --score.BandMultipliers;
  At(score.MultipliersByBand, score.CurrentBand) = score.BandMultipliers;
  return slot;
}

// Without totals only the current band's list and BandMultipliers are rebuilt. BandPoints and
// BandQsos are then taken from the per-band arrays as they stand.
void RecountWagMultis(WagScore& score, DataTable* log, bool withTotals) {
  score.ClearList();
  score.PendingPrefixMulti.clear();
  score.PendingLetterMulti = 0;
  const bool byPrefix = score.ByPrefix();
  // With the totals the log is read once, and the multiplier walks of all
  // bands go over its indexes in memory.
  QsoIndexes held;
  IndexWalk walk = TableWalk(log);
  if (withTotals) {
    score.PointsByBand.fill(0);
    score.QsosByBand.fill(0);
    score.MultipliersByBand.fill(0);
    score.QsoCounter = 1;
    score.BandQsos = 0;
    // Every record is copied into `held` once, in record id order. `held` is declared before
    // `walk`, so the lambda that replaces the table walk reads memory that is still alive.
    held.Reserve(static_cast<std::size_t>(std::max(UsedRecords(log), 0)));
    for (FirstRecord(log, kRecordIdKey); ShellStatus == 0; NextRecord(log, kRecordIdKey)) {
      held.Add(CurrentRef(log), GetRecordBuffer(log));
      const ContestQsoRecord r = Current(log);
      // A marker only moves LastQsoBand to the band it marks; it counts nowhere else.
      if (r.IsBandChangeMarker()) {
        score.LastQsoBand = r.BandChangeMark;
        continue;
      }
      if (const int i = WagBandIndex(r.Band); i != 0) {
        score.PointsByBand[i - 1] += WagQsoPoints(r, score.Category);
        ++score.QsosByBand[i - 1];
      }
      // QsoCounter starts at 1 and counts every other record, including those on no WAG band, so 3
      // QSOs and one marker leave it at 4.
      ++score.QsoCounter;
      score.LastQsoBand = r.Band;
    }
    walk = [&held](int key, const std::string& from, const std::function<bool(const ContestQsoRecord&)>& visit) {
      held.Walk(key, from, visit);
    };
  }
  int filled = 0;
  WalkBandMultis(walk, score.CurrentBand, byPrefix, [&](const std::string& value) {
    if (byPrefix) {
      score.PrefixMultiList[filled] = FoldWagPrefix(value);
    } else {
      score.DistrictLetterList[filled] = value[0];
    }
    ++filled;
    // Returning false once the list is full stops the walk, so filled never runs past 99 prefix or
    // 26 letter slots. The per-band counts below have no such cap.
    return filled < (byPrefix ? 99 : 26);
  });
  score.BandMultipliers = filled;
  if (withTotals) {
    for (std::size_t i = 0; i < kWagBands.size(); ++i) {
      std::int32_t count = 0;
      WalkBandMultis(walk, kWagBands[i], byPrefix, [&](const std::string&) { return ++count, true; });
      score.MultipliersByBand[i] = count;
    }
  }
  score.BandPoints = At(score.PointsByBand, score.CurrentBand);
  score.BandQsos = At(score.QsosByBand, score.CurrentBand);
}

void SelectWagBand(WagScore& score, char band, DataTable* log) {
  score.CurrentBand = band;
  RecountWagMultis(score, log, false);
}

// Clearing the pending values means a later WithdrawWagMulti returns 0 and the new multiplier
// stays in the list.
void CountSavedWagQso(WagScore& score, std::uint16_t points) {
  score.BandPoints += points;
  At(score.PointsByBand, score.CurrentBand) = score.BandPoints;
  ++score.QsoCounter;
  ++score.BandQsos;
  At(score.QsosByBand, score.CurrentBand) = score.BandQsos;
  score.PendingPrefixMulti.clear();
  score.PendingLetterMulti = 0;
}

// Reads the table itself rather than the WagScore, band by band along the prefix or letter key. A
// record that leaves the band ends the walk but still counts toward progress.
void CountWagBandTotals(DataTable* log, char category, ContestRecord& contest,
                        const std::function<void(std::int32_t)>& progress) {
  contest.BandQsos.fill(0);
  contest.BandMultipliers.fill(0);
  contest.BandReserved.fill(0);
  std::int32_t read = 0;
  const bool byPrefix = category == 'D';
  for (std::size_t i = 0; i < kWagBands.size(); ++i) {
    const char band = kWagBands[i];
    std::uint32_t qsos = 0, multis = 0;
    std::string last;
    const int key = byPrefix ? kPrefixKey : kLetterKey;
    SearchRecord(log, key, std::string(1, band) + (byPrefix ? "" : "A"));
    for (; ShellStatus == 0; NextRecord(log, key)) {
      const ContestQsoRecord r = Current(log);
      if (++read % 10 == 0 && progress) progress(read);
      if (r.Band != band) break;
      if (r.IsBandChangeMarker()) continue;
      ++qsos;
      const std::string value = byPrefix ? TrimBlanks(r.Prefix)
                                         : (Letter(r.DistrictLetter) && Blank(r.DistrictLetter2)
                                                ? std::string(1, r.DistrictLetter)
                                                : std::string());
      if (!value.empty() && value != last) {
        ++multis;
        last = value;
      }
    }
    // All records of a band with a second letter found under key 15 add their QSOs and together
    // make one multiplier.
    if (!byPrefix) {
      // Records whose second letter is set count under key 15.
      bool any = false;
      for (SearchRecord(log, kLetter2Key, std::string(1, band) + "0"); ShellStatus == 0;
           NextRecord(log, kLetter2Key)) {
        const ContestQsoRecord r = Current(log);
        if (r.Band != band) break;
        if (r.IsBandChangeMarker() || !Letter(r.DistrictLetter2)) continue;
        ++qsos;
        any = true;
      }
      if (any) ++multis;
    }
    // The counts are cut to 65535 to fit the 16-bit fields of the contest record.
    contest.BandQsos[i] = static_cast<std::uint16_t>(std::min<std::uint32_t>(qsos, 65535));
    contest.BandMultipliers[i] = static_cast<std::uint16_t>(std::min<std::uint32_t>(multis, 65535));
  }
}

WagTotalsText WagBandTotalsText(const WagScore& score) {
  WagTotalsText t;
  // The sums are kept in 64 bits. The score is multipliers times points, so 2 multipliers and 30
  // points give "60 Pkt.".
  std::int64_t q = 0, m = 0, p = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    t.Qsos[i] = FormatLongByPicture("#####", score.QsosByBand[i]);
    t.Multipliers[i] = FormatLongByPicture("#####", score.MultipliersByBand[i]);
    t.Points[i] = FormatLongByPicture("#####", score.PointsByBand[i]);
    q += score.QsosByBand[i];
    m += score.MultipliersByBand[i];
    p += score.PointsByBand[i];
  }
  t.QsoSum = TrimBlanks(FormatLongByPicture("######", static_cast<std::int32_t>(q))) + " QSO";
  t.MultiSum = TrimBlanks(FormatLongByPicture("###", static_cast<std::int32_t>(m))) + " Multi x";
  t.PointSum = TrimBlanks(FormatLongByPicture("######", static_cast<std::int32_t>(p))) + " Punkte =";
  t.Score = TrimBlanks(FormatLongByPicture("#########", static_cast<std::int32_t>(m * p)) + " Pkt.");
  return t;
}
