/*
 * Decides which values of a QSO count as multipliers and counts them in two ways. WalkValue turns
 * a QSO into one value per kind through the value helpers, the DOK, call and member tests and the
 * club text. MultiplierTally adds stored QSOs one at a time into per-kind buckets indexed by band
 * character, with bucket 1 for kinds counted over the whole log, and derives the window's figures
 * from them. RecountMultipliers and RecountContestTotals instead walk the log again with a set of
 * seen values per kind to build the stored totals.
 */
#include "multipliers.h"

#include "buildprofile.h"

#include <algorithm>
#include <limits>
#include <set>
#include <span>
#include <string_view>

#include "callsign.h"
#include "modecode.h"
#include "opstring.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool Has(const ScoringContext& c, int element) { return c.Rules.MultiplierKindSet.Contains(element); }
// An empty club text lets every QSO through; otherwise the received exchange must contain it
// somewhere.
bool PassesSpecialText(const ScoringContext& c, const ContestQsoRecord& q) {
  const std::string& text = c.Rules.MultiplierClubText;
  return text.empty() || q.GetReceivedExchange().find(text) != std::string::npos;
}

// Member codes: the special text, or for "Naval" a received exchange whose
// fourth character is no digit.
bool PassesMemberCodeText(const ScoringContext& c, const ContestQsoRecord& q) {
  if (PassesSpecialText(c, q)) return true;
  const std::string received = q.GetReceivedExchange();
  // Example: with club text "Naval", a received "123A" passes and "1234" does not, and an exchange
  // shorter than four characters always passes.
  return c.Rules.MultiplierClubText == "Naval" && !(received.size() >= 4 && IsDigit(received[3]));
}

// The value a QSO carries for a kind under the walks' conditions ("" none).
std::string WalkValue(const ScoringContext& c, MultiKind kind, const ContestQsoRecord& q) {
  switch (kind) {
    case MultiKind::Prefix: {
      const std::string v = PrefixValue(c, q);
      return PassesSpecialText(c, q) ? v : std::string();
    }
    case MultiKind::Dok: {
      const std::string v = TrimBlanks(q.DokText());
      // Contest '1' treats "NM" as no DOK; every other DOK must also pass IsMultiplierDok.
      if (v.empty() || (c.ContestCode == '1' && v == "NM") || !IsMultiplierDok(c, v)) return {};
      return v;
    }
    case MultiKind::District: return DistrictValue(c, q);
    case MultiKind::Square: return SquareValue(c, q);
    case MultiKind::Call:
      if (q.Call.empty() || !IsCallMultiplier(c, q.Call)) return {};
      // Per band the full call counts, otherwise the call as BaseCall returns it; both are cut to
      // 8 characters.
      return (c.Rules.MultiplierScope == MultiplierScope::PerBand ? q.Call : BaseCall(q.Call, true)).substr(0, 8);
    case MultiKind::UsState:
    case MultiKind::Plz: {
      const std::string v = TrimBlanks(q.StateOrPlz);
      return PassesSpecialText(c, q) ? v : std::string();
    }
    case MultiKind::MemberNumber: {
      const std::string v = TrimBlanks(q.Call2);
      return PassesSpecialText(c, q) ? v : std::string();
    }
    case MultiKind::MemberCode: {
      const std::string v = TrimBlanks(q.Call2);
      if (v.empty() || !PassesMemberCodeText(c, q)) return {};
      // For contest 'p' the number must be in the member list; without a list no member code
      // counts.
      if (c.ContestCode == 'p' && (!c.Members || !c.Members->IsMemberNumber(v))) return {};
      return v;
    }
    case MultiKind::Count: break;
  }
  return {};
}

// The order in which Add, the counts and the recount walk the kinds; Count is left out.
constexpr MultiKind kKinds[] = {MultiKind::Prefix, MultiKind::Dok,     MultiKind::District,
                                MultiKind::Square, MultiKind::Call,    MultiKind::UsState,
                                MultiKind::Plz,    MultiKind::MemberNumber, MultiKind::MemberCode};


}  // namespace

bool IsMultiplierDok(const ScoringContext& c, const std::string& dok) {
  // An area or LDK element makes every DOK count, ahead of the own-DOK exclusion.
  if (Has(c, MkArea) || Has(c, MkLdk)) return true;
  if (!dok.empty() && dok == c.Rules.ExcludedOwnDok) return false;
  const SpecialDokList& list = c.Rules.MultiplierDokList;
  bool listed = true;
  // An empty first entry means no list, so every DOK stays listed until the district letters below
  // narrow it.
  if (!list.Entries[0].empty())
    listed = std::any_of(list.Entries.begin(), list.Entries.end(),
                         [&](const std::string& e) { return !e.empty() && e == dok; });
  const bool revised = BuildProfileOf(c.Build).RevisedRoutines;
  // District letters apply when there is no list or the DOK is not on it: letter plus two digits
  // counts if the letter is one of them, and before the revised routines M26, M29 and M36 are kept
  // out. With 'M', "M12" counts, "MA2" does not.
  if (list.DistrictLetters[0] != 0 && (list.Entries[0].empty() || !listed)) {
    listed = false;
    if (dok.size() == 3 && IsDigit(dok[1]) && IsDigit(dok[2]))
      for (char letter : list.DistrictLetters)
        if (letter != 0 && letter == dok[0]) {
          listed = revised || (dok != "M26" && dok != "M29" && dok != "M36");
          break;
        }
  }
  // The revised 'O' rule: a station of district M, or one whose own DOK is
  // on the list, counts every valid DOK.
  if (revised && c.ContestCode == 'O' && !listed) {
    const bool ownListed = std::any_of(list.Entries.begin(), list.Entries.end(),
                                       [&](const std::string& e) { return !e.empty() && e == c.OwnDok; });
    if ((!c.OwnDok.empty() && c.OwnDok[0] == 'M') || ownListed) listed = IsValidDok(dok, c.ContestCode);
  }
  // With special DOKs counting, a valid DOK still unlisted counts only when it is not one capital
  // letter followed by two digits.
  if (c.Rules.SpecialDoksCount && !listed && IsValidDok(dok, c.ContestCode)) {
    const bool regular = dok.size() == 3 && dok[0] >= 'A' && dok[0] <= 'Z' && IsDigit(dok[1]) && IsDigit(dok[2]);
    listed = !regular;
  }
  return listed;
}

bool IsDistrictDok(const ScoringContext& c, const std::string& dok) {
  if (dok.size() != 3 || !IsDigit(dok[1]) || !IsDigit(dok[2])) return false;
  if (c.ContestCode == 'h') return (dok[0] >= 'A' && dok[0] <= 'I') || (dok[0] >= 'L' && dok[0] <= 'Y');
  for (char letter : c.Rules.MultiplierDokList.DistrictLetters)
    if (letter != 0 && letter == dok[0]) return true;
  return false;
}

bool IsCallMultiplier(const ScoringContext& c, const std::string& call) {
  // Only the part before the first '/' is matched, so "DL1ABC/P" is looked up as "DL1ABC".
  const std::string cut = call.substr(0, call.find('/'));
  const auto& list = c.Rules.SpecialCallList;
  if (list[0].empty()) {
    // The lists of these contests are not given; left empty they name no call.
    const bool listOnly = c.ContestCode == 'R' || c.ContestCode == 'h' || c.ContestCode == 'k';
    return !listOnly;
  }
  return std::any_of(list.begin(), list.end(), [&](const std::string& e) { return !e.empty() && e == cut; });
}

bool HasMultiplierKind(const ScoringContext& c, MultiKind kind) {
  switch (kind) {
    case MultiKind::Prefix: return Has(c, MkPrefix);
    case MultiKind::Square: return Has(c, MkLocatorSquare);
    case MultiKind::Call: return Has(c, MkSpecialCalls);
    case MultiKind::UsState: return Has(c, MkUsState);
    case MultiKind::Plz: return Has(c, MkPlzArea);
    case MultiKind::MemberNumber: return Has(c, MkMemberNumber);
    case MultiKind::MemberCode: return Has(c, MkMemberCode);
    case MultiKind::District: return Has(c, MkDistrictDok);
    case MultiKind::Dok: return Has(c, MkDok) || Has(c, MkArea) || Has(c, MkLdk);
    case MultiKind::Count: break;
  }
  return false;
}

bool IsColumnOfKind(const std::string& columnName, MultiKind kind) {
  // "DOK" names a column of both DOK and district values, and "QCWA" one of both member numbers
  // and member codes; Count has no names and always gives false.
  static constexpr std::string_view kPrefix[] = {"DXCC", "Prefix"}, kDok[] = {"DOK", "Area", "LDK"},
                                    kDistrict[] = {"DOK"}, kSquare[] = {"Loc"}, kCall[] = {"Callmulti"},
                                    kUs[] = {"US-State"}, kPlz[] = {"PLZ"},
                                    kMemberNumber[] = {"DIG", "IBFD", "AGCW", "QCWA"},
                                    kMemberCode[] = {"Naval", "QCWA", "DSW"};
  std::span<const std::string_view> names;
  switch (kind) {
    case MultiKind::Prefix: names = kPrefix; break;
    case MultiKind::Dok: names = kDok; break;
    case MultiKind::District: names = kDistrict; break;
    case MultiKind::Square: names = kSquare; break;
    case MultiKind::Call: names = kCall; break;
    case MultiKind::UsState: names = kUs; break;
    case MultiKind::Plz: names = kPlz; break;
    case MultiKind::MemberNumber: names = kMemberNumber; break;
    case MultiKind::MemberCode: names = kMemberCode; break;
    case MultiKind::Count: break;
  }
  return std::find(names.begin(), names.end(), columnName) != names.end();
}

std::string PrefixValue(const ScoringContext& c, const ContestQsoRecord& q) {
  const std::string v = TrimBlanks(q.Prefix);
  if (v.empty() || (v == "DL" && !Has(c, MkDlCounts))) return {};
  if (Has(c, MkEuOnly) && q.Continent != "EU") return {};
  return v;
}

std::string DistrictValue(const ScoringContext& c, const ContestQsoRecord& q) {
  const std::string dok = TrimBlanks(q.DokText());
  return IsDistrictDok(c, dok) ? dok.substr(0, 1) : std::string();
}

std::string SquareValue(const ScoringContext& c, const ContestQsoRecord& q) {
  if (c.ContestCode == 'J' && q.Band != 'k' && q.Band != 'l') return {};
  return q.Locator.substr(0, 4);
}

int DokBonus(const ScoringContext& c, const std::string& dok) {
  switch (c.ContestCode) {
    case 'G': {
      // Only one DOK earns contest 'G' a bonus, and which one depends on the build's contest
      // rules.
      return dok == (BuildProfileOf(c.Build).OlderContestRules ? "HT12" : "HT13") ? 1 : 0;
    }
    case '2':
      if (dok == "WN") return 5;
      // Contest '2': "WN" brings 5, any other two- or three-character DOK ending in 'N' brings 2.
      return (dok.size() == 2 || dok.size() == 3) && dok.back() == 'N' ? 2 : 0;
    case 'U': {
      int bonus = c.FromDistrictU ? 1 : 0;
      static const std::set<std::string> kOtherSide = {"Z16", "Z44", "Z64", "Z76", "BBT", "DVU", "DB0"};
      // A station of district U gets 1 for every DOK and loses it for U DOKs and the listed ones;
      // a station elsewhere gains 1 for exactly those. From U, "U05" gives 0 and "A01" gives 1.
      if ((!dok.empty() && dok[0] == 'U') || kOtherSide.count(dok)) bonus += c.FromDistrictU ? -1 : 1;
      return bonus;
    }
    default: return 0;
  }
}

int SquareBonus(const ScoringContext& c) { return c.ContestCode == 'Y' ? 4 : c.ContestCode == '2' ? 2 : 0; }

// --- the window's tally -----------------------------------------------------

bool MultiplierTally::WholeLog(MultiKind kind) const {
  // Decides which kinds share bucket 1: prefixes and DOKs only under whole-contest scope, US
  // states never, member numbers in every contest but 'f', the rest unless the scope is per band.
  const MultiplierScope scope = c_.Rules.MultiplierScope;
  switch (kind) {
    case MultiKind::Prefix:
    case MultiKind::Dok: return scope == MultiplierScope::WholeContest;
    case MultiKind::UsState: return false;
    case MultiKind::MemberNumber: return c_.ContestCode != 'f';
    default: return scope != MultiplierScope::PerBand;
  }
}

void MultiplierTally::Clear() { *this = MultiplierTally(c_); }

void MultiplierTally::Put(MultiKind kind, char bucket, const std::string& value, std::int64_t bonus, bool repeat) {
  Bucket& b = buckets_[static_cast<int>(kind)][static_cast<unsigned char>(bucket)];
  // A new value's map entry starts at 0; an existing one is counted again only with repeat, and
  // each counted occurrence adds its bonus to the bucket.
  std::int64_t& n = b.Values[value];
  if (n > 0 && !repeat) return;
  ++n;
  ++b.Occurrences;
  b.Bonus += bonus;
}

void MultiplierTally::Add(const ContestQsoRecord& q) {
  if (q.IsBandChangeMarker()) return;
  // Every non-marker QSO advances the counter, which starts at 1; points and QSO counts go only to
  // QSOs with a band.
  ++qsoCounter_;
  if (q.Band != 0) {
    points_[static_cast<unsigned char>(q.Band)] += q.Points;
    ++qsos_[static_cast<unsigned char>(q.Band)];
  }
  for (MultiKind kind : kKinds) {
    if (!HasMultiplierKind(c_, kind)) continue;
    const std::string value = WalkValue(c_, kind, q);
    if (value.empty()) continue;
    const char bucket = BucketOf(kind, q.Band);
    if (kind == MultiKind::Dok) {
      bool repeat = c_.ContestCode == 'L';
      if (c_.Rules.MultiplierScope == MultiplierScope::ThirdMode) {
        // Under third-mode scope a DOK counts once per band and mode code: the key is the band
        // character plus the DOK, so "A01" in two modes with different codes counts twice, and a
        // repeat in the same mode skips Put entirely.
        auto& groups = dokModeGroups_[std::string(1, q.Band) + value];
        const int group = ModeNameToCode(TrimBlanks(q.Mode));
        if (groups.count(group)) continue;
        groups[group] = true;
        repeat = true;
      }
      Put(kind, bucket, value, DokBonus(c_, value), repeat);
    } else if (kind == MultiKind::Square) {
      Put(kind, bucket, value, SquareBonus(c_), false);
    } else {
      Put(kind, bucket, value, 0, false);
      if (kind == MultiKind::MemberNumber && WholeLog(kind)) {
        Member& m = members_[value];
        // Member numbers counted over the whole log remember the band of their QSO with the lowest
        // record id; a FirstId of 0 means none yet.
        if (m.FirstId == 0 || q.RecordId < m.FirstId) m = {q.RecordId, q.Band};
      }
    }
  }
}

std::vector<std::string> MultiplierTally::List(MultiKind kind, char band, std::size_t limit) const {
  std::vector<std::string> out;
  if (!HasMultiplierKind(c_, kind)) return out;
  const Bucket& b = buckets_[static_cast<int>(kind)][static_cast<unsigned char>(BucketOf(kind, band))];
  for (const auto& [value, n] : b.Values) {
    if (out.size() >= limit) break;
    // Values come out ascending, each repeated by its count, and the insert stops at limit: a
    // limit of 3 over A twice and B twice gives A, A, B.
    out.insert(out.end(), std::min(static_cast<std::size_t>(n), limit - out.size()), value);
  }
  return out;
}

std::int64_t MultiplierTally::CurrentMultipliers(char band) const {
  std::int64_t total = 0;
  for (MultiKind kind : kKinds) {
    if (!HasMultiplierKind(c_, kind)) continue;
    if (kind == MultiKind::MemberNumber && WholeLog(kind)) {
      // A member number adds 1 only on the band of its earliest QSO, so it counts on exactly one
      // band.
      for (const auto& [value, m] : members_) total += m.FirstBand == band ? 1 : 0;
      continue;
    }
    const Bucket& b = buckets_[static_cast<int>(kind)][static_cast<unsigned char>(BucketOf(kind, band))];
    total += b.Occurrences + b.Bonus;
  }
  return total;
}

std::array<std::int64_t, 256> MultiplierTally::BandMultipliers() const {
  std::array<std::int64_t, 256> out{};
  const MultiplierScope scope = c_.Rules.MultiplierScope;
  std::vector<char> letters;
  for (char letter : c_.Rules.BandLetters)
    if (letter >= 'a' && letter <= 'z') letters.push_back(letter);
  // Under whole-contest scope only the first band letter is walked, because the contest-wide
  // buckets already hold the whole log.
  if (scope == MultiplierScope::WholeContest && !letters.empty()) letters.resize(1);
  for (char letter : letters) {
    const unsigned char band = static_cast<unsigned char>(letter);
    for (MultiKind kind : kKinds) {
      if (!HasMultiplierKind(c_, kind)) continue;
      if (kind == MultiKind::MemberNumber && WholeLog(kind)) {
        for (const auto& [value, m] : members_) out[band] += m.FirstBand == letter ? 1 : 0;
        continue;
      }
      const Bucket& b = buckets_[static_cast<int>(kind)][static_cast<unsigned char>(BucketOf(kind, letter))];
      const bool contestSlot = kind == MultiKind::Dok ? scope == MultiplierScope::WholeContest
                                                      : scope != MultiplierScope::PerBand;
      // Occurrences of kinds counted contest-wide under the scope go to slot 1, the others to the
      // band's slot; bonuses always go to the band's slot.
      out[contestSlot ? 1 : band] += b.Occurrences;
      out[band] += b.Bonus;
    }
  }
  return out;
}

// --- the stored totals ------------------------------------------------------

namespace {

bool RecountWholeLog(const ScoringContext& c, MultiKind kind) {
  const MultiplierScope scope = c.Rules.MultiplierScope;
  if (kind == MultiKind::Prefix || kind == MultiKind::Dok) return scope == MultiplierScope::WholeContest;
  if (kind == MultiKind::UsState) return false;
  // Matches WholeLog, except that member numbers follow the scope here in every contest, 'f'
  // included.
  return scope != MultiplierScope::PerBand;
}

}  // namespace

BandRecount RecountMultipliers(const ScoringContext& c, const std::vector<ContestQsoRecord>& log, char letter,
                               const std::function<void()>& visited) {
  BandRecount r;
  const auto& names = c.Rules.MultiplierNames;
  auto addColumns = [&](MultiKind kind, std::int64_t n) {
    for (int col = 0; col < 3; ++col)
      if (IsColumnOfKind(names[col], kind)) r.Columns[col] += n;
  };
  for (const ContestQsoRecord& q : log) {
    // The QSO count follows the prefix rule: the whole log only under whole-contest scope. Markers
    // are visited but not counted.
    if (!RecountWholeLog(c, MultiKind::Prefix) && q.Band != letter) continue;
    if (visited) visited();
    if (!q.IsBandChangeMarker()) ++r.Qsos;
  }
  for (MultiKind kind : kKinds) {
    if (!HasMultiplierKind(c, kind)) continue;
    const bool whole = RecountWholeLog(c, kind);
    std::set<std::string> seen;
    for (const ContestQsoRecord& q : log) {
      if (!whole && q.Band != letter) continue;
      if (visited) visited();
      if (q.IsBandChangeMarker()) continue;
      std::string value = WalkValue(c, kind, q);
      if (value.empty()) continue;
      std::string key = value;
      // Postal codes count only when the stored first multiplier text holds the same value, member
      // numbers and codes only when either stored text does.
      if (kind == MultiKind::Plz && value != TrimBlanks(q.MultiText1)) continue;
      if ((kind == MultiKind::MemberNumber || kind == MultiKind::MemberCode) && value != TrimBlanks(q.MultiText1) &&
          value != TrimBlanks(q.MultiText2))
        continue;
      // Under third-mode scope the mode code follows a separator byte in the key, so each DOK
      // counts once per mode code on the band.
      if (kind == MultiKind::Dok && c.Rules.MultiplierScope == MultiplierScope::ThirdMode)
        key += '\x01' + std::string(1, ModeNameToCode(TrimBlanks(q.Mode)));
      const bool every = kind == MultiKind::Dok && c.ContestCode == 'L';
      // Contest 'L' counts every DOK QSO; everything else counts each key once through the seen
      // set.
      if (!every && !seen.insert(key).second) continue;
      ++r.Multipliers;
      addColumns(kind, 1);
      if (kind == MultiKind::Dok) {
        const int bonus = DokBonus(c, value);
        r.Multipliers += bonus;
        // Contest 'G' adds the DOK bonus to every column named "DOK", other contests only to the
        // first column when it bears that name.
        if (c.ContestCode == 'G') {
          for (int col = 0; col < 3; ++col)
            if (names[col] == "DOK") r.Columns[col] += bonus;
        } else if (names[0] == "DOK") {
          r.Columns[0] += bonus;
        }
      }
      if (kind == MultiKind::Square) {
        r.Multipliers += SquareBonus(c);
        addColumns(kind, SquareBonus(c));
      }
    }
  }
  return r;
}

std::array<BandRecount, 100> RecountContestTotals(const ScoringContext& c, const std::vector<ContestQsoRecord>& log,
                                                  const std::array<std::int64_t, 256>& bandPoints,
                                                  std::array<std::int64_t, 100>& pointsOut,
                                                  const RecountProgress& progress) {
  std::array<BandRecount, 100> out{};
  std::int64_t visits = 0;
  const std::function<void()> visited = [&] {
    // Progress goes out every tenth visit with the count modulo kRecountProgressMaximum: after
    // 1230 visits it reports 230.
    if (++visits % 10 == 0 && progress) progress(static_cast<int>(visits % kRecountProgressMaximum));
  };
  pointsOut.fill(0);
  const auto& letters = c.Rules.BandLetters;
  // Points are copied from the tally's band points by each position's band letter; positions
  // without a letter get 0.
  for (int i = 0; i < 100; ++i)
    pointsOut[i] = letters[i] != 0 ? bandPoints[static_cast<unsigned char>(letters[i])] : 0;
  // Per-band and third-mode scopes recount each position that has a lowercase band letter on its
  // own.
  if (c.Rules.MultiplierScope != MultiplierScope::WholeContest) {
    for (int i = 0; i < 100; ++i)
      if (letters[i] >= 'a' && letters[i] <= 'z') out[i] = RecountMultipliers(c, log, letters[i], visited);
    return out;
  }
  // Whole-contest scope: one recount at position 0 holds all multipliers, and the loop below sets
  // the Qsos of each position with a lowercase letter to its own band's count, position 0 included
  // when its letter is one.
  out[0] = RecountMultipliers(c, log, letters[0], visited);
  for (int i = 0; i < 100; ++i) {
    if (letters[i] < 'a' || letters[i] > 'z') continue;
    out[i].Qsos = 0;
    for (const ContestQsoRecord& q : log) {
      if (q.Band != letters[i]) continue;
      visited();
      out[i].Qsos += q.IsBandChangeMarker() ? 0 : 1;
    }
  }
  return out;
}
