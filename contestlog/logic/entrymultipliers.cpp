/*
 * Works out which multipliers the entry being typed would add, and merges them with the stored
 * tally for display. DetermineMultiplier walks the kinds in kEntryOrder and takes the QSO's value
 * for each kind in use. It asks Found whether a counted stored QSO already holds that value. If
 * none does, it writes the value into the QSO's multiplier columns and keeps it in entry_ with
 * band, count, bonus and slot. List, CurrentMultipliers and BandMultipliers add entry_ to the
 * results of tally_. DetermineQsoPrefix fills prefix and continent from a DxccSource, which
 * PrefixFileDxccSource backs with the shared PrefixBuffer.
 */
#include "entrymultipliers.h"

#include <algorithm>
#include <cstring>

#include "callsign.h"
#include "dxcc.h"
#include "lookupfiles.h"
#include "opstring.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Has(const ScoringContext& c, int element) { return c.Rules.MultiplierKindSet.Contains(element); }

// An empty club text accepts every QSO.
bool ContainsText(const ContestQsoRecord& q, const std::string& text) {
  return text.empty() || q.GetReceivedExchange().find(text) != std::string::npos;
}

// The highest column (1-based) a kind's new value may be written to.
int LastColumnOf(MultiKind kind, char contestCode) {
  switch (kind) {
    case MultiKind::MemberNumber:
    case MultiKind::MemberCode: return 2;
    // Contest 'k' keeps Call multipliers out of the third column.
    case MultiKind::Call: return contestCode == 'k' ? 2 : 3;
    case MultiKind::Count: return 0;
    default: return 3;
  }
}

void WriteColumns(ContestQsoRecord& q, const ContestRuleSet& rules, MultiKind kind, char contestCode,
                  const std::string& text) {
  // The third column is the Call2 field, so a kind written there overwrites the second call.
  // Values are cut to 6, 6 and 12 characters.
  std::string* columns[3] = {&q.MultiText1, &q.MultiText2, &q.Call2};
  const std::size_t widths[3] = {6, 6, 12};
  // A column is written only when its multiplier name is of this kind, so one value may fill
  // several columns.
  for (int col = 0; col < LastColumnOf(kind, contestCode); ++col)
    if (IsColumnOfKind(rules.MultiplierNames[col], kind)) *columns[col] = text.substr(0, widths[col]);
}

// DetermineMultiplier evaluates the kinds in this order; Count is absent, so it never enters
// entry_.
constexpr MultiKind kEntryOrder[] = {MultiKind::Prefix, MultiKind::UsState,  MultiKind::Plz,
                                     MultiKind::MemberNumber, MultiKind::MemberCode, MultiKind::Dok,
                                     MultiKind::District, MultiKind::Square,  MultiKind::Call};

// The entry evaluates US states only where they count per band.
bool KindUsed(const ScoringContext& c, MultiKind kind) {
  if (kind == MultiKind::UsState && c.Rules.MultiplierScope != MultiplierScope::PerBand) return false;
  return HasMultiplierKind(c, kind);
}

// The QSO's value of a kind ("" none), under the kind's conditions.
std::string ValueOf(const ScoringContext& c, MultiKind kind, const ContestQsoRecord& q) {
  switch (kind) {
    case MultiKind::Prefix: return PrefixValue(c, q);
    case MultiKind::UsState:
    case MultiKind::Plz: return TrimBlanks(q.StateOrPlz);
    case MultiKind::MemberNumber:
    case MultiKind::MemberCode: return TrimBlanks(q.Call2);
    case MultiKind::Dok: {
      const std::string dok = TrimBlanks(q.DokText());
      // The DOK "NM", and any DOK that is no multiplier, give no value.
      return dok == "NM" || !IsMultiplierDok(c, dok) ? std::string() : dok;
    }
    case MultiKind::District: return DistrictValue(c, q);
    case MultiKind::Square: return SquareValue(c, q);
    case MultiKind::Call: return IsCallMultiplier(c, q.Call) ? q.Call : std::string();
    case MultiKind::Count: break;
  }
  return {};
}

}  // namespace

// Takes the first character, then the characters up to and including the next digit, then any
// digits that follow, and cuts the result to 6. "DL1ABC" gives "DL1", "9A1A" gives "9A1", and
// "DL10ABC" gives "DL10".
std::string OwnCallPrefix(const std::string& call) {
  std::string out;
  std::size_t i = 0;
  if (i < call.size()) out += call[i++];
  bool digit = false;
  while (i < call.size() && !digit) {
    digit = IsDigit(call[i]);
    out += call[i++];
  }
  while (i < call.size() && IsDigit(call[i])) out += call[i++];
  return out.substr(0, 6);
}

bool EntryMultipliers::Found(MultiKind kind, const ContestQsoRecord& q, const std::string& value) const {
  // Without a stored-QSO search, nothing counts as worked, so every value is new.
  if (!search_) return false;
  const MultiplierScope scope = c_.Rules.MultiplierScope;
  const std::string& text = c_.Rules.MultiplierClubText;
  const std::string band(1, q.Band);
  // A stored QSO counts unless it is marked not counted or is a band-change record. The entry's
  // own stored record never counts; RecordId 0 means the entry is not stored yet.
  auto counts = [&](const ContestQsoRecord& f) {
    return f.NotCounted == 0 && !f.IsBandChangeMarker() && (q.RecordId == 0 || f.RecordId != q.RecordId);
  };
  // Walks the index from `from` while inRange holds; with firstDecides only
  // the first QSO of the range is asked.
  auto search = [&](int key, const std::string& from, const std::function<bool(const ContestQsoRecord&)>& inRange,
                    const std::function<bool(const ContestQsoRecord&)>& matches, bool firstDecides) {
    bool found = false;
    // The walk goes on while the callback returns true. A QSO outside the range ends it, the
    // entry's own record is passed over, and a match or firstDecides stops it.
    search_->Walk(key, from, [&](const ContestQsoRecord& f) {
      if (!inRange(f)) return false;
      if (q.RecordId != 0 && f.RecordId == q.RecordId) return true;
      found = matches(f);
      return !found && !firstDecides;
    });
    return found;
  };
  auto sameBand = [&](const ContestQsoRecord& f) { return f.Band == q.Band; };
  switch (kind) {
    case MultiKind::Prefix: {
      auto same = [&](const ContestQsoRecord& f) { return TrimBlanks(f.Prefix) == value; };
      // For the whole contest, any counted QSO with the prefix will do, keyed by the prefix padded
      // to 6.
      if (scope == MultiplierScope::WholeContest)
        return search(5, PadRightWith(value, ' ', 6), same, counts, false);
      const bool byMode = scope == MultiplierScope::ThirdMode;
      return search(
          10, band + PadRightWith(value, ' ', 6), [&](const ContestQsoRecord& f) { return sameBand(f) && same(f); },
          [&](const ContestQsoRecord& f) {
            return counts(f) && ContainsText(f, text) && (!byMode || f.Mode == q.Mode);
          },
          !byMode);
    }
    case MultiKind::UsState:
    case MultiKind::Plz: {
      auto same = [&](const ContestQsoRecord& f) { return TrimBlanks(f.StateOrPlz) == value; };
      if (kind == MultiKind::Plz && scope != MultiplierScope::PerBand)
        return search(26, PadRightWith(value, ' ', 2), same, counts, false);
      return search(
          25, band + PadRightWith(value, ' ', 2), [&](const ContestQsoRecord& f) { return sameBand(f) && same(f); },
          [&](const ContestQsoRecord& f) { return counts(f) && ContainsText(f, text); }, true);
    }
    case MultiKind::MemberNumber:
    case MultiKind::MemberCode: {
      auto same = [&](const ContestQsoRecord& f) { return TrimBlanks(f.Call2) == value; };
      // Contest 'f' counts member numbers per band; all other cases search the whole contest.
      if (kind == MultiKind::MemberNumber && c_.ContestCode == 'f')
        return search(
            27, band + PadRightWith(value, ' ', 6), [&](const ContestQsoRecord& f) { return sameBand(f) && same(f); },
            counts, false);
      return search(20, PadRightWith(value, ' ', 6), same, counts, false);
    }
    case MultiKind::Dok: {
      // In contest 'L' no DOK is ever found worked.
      if (c_.ContestCode == 'L') return false;
      auto same = [&](const ContestQsoRecord& f) { return TrimBlanks(f.DokText()) == value; };
      if (scope == MultiplierScope::WholeContest) return search(18, PadRightWith(value, ' ', 8), same, counts, false);
      const bool byMode = scope == MultiplierScope::ThirdMode;
      return search(
          21, band + PadRightWith(value, ' ', 8), [&](const ContestQsoRecord& f) { return sameBand(f) && same(f); },
          [&](const ContestQsoRecord& f) { return counts(f) && (!byMode || f.Mode == q.Mode); }, false);
    }
    case MultiKind::District: {
      // The district is the first character of the DOK; only QSOs whose trimmed DOK is a district
      // DOK count.
      auto letter = [&](const ContestQsoRecord& f) { return f.DokText().substr(0, 1) == value; };
      auto district = [&](const ContestQsoRecord& f) { return counts(f) && IsDistrictDok(c_, TrimBlanks(f.DokText())); };
      if (scope == MultiplierScope::PerBand)
        return search(
            21, band + value, [&](const ContestQsoRecord& f) { return sameBand(f) && letter(f); }, district, false);
      return search(18, value, letter, district, false);
    }
    case MultiKind::Square: {
      // A square is the first four characters of the locator.
      auto same = [&](const ContestQsoRecord& f) { return f.Locator.substr(0, 4) == value; };
      if (scope == MultiplierScope::PerBand)
        return search(
            23, band + value, [&](const ContestQsoRecord& f) { return sameBand(f) && same(f); }, counts, false);
      return search(3, value, same, counts, false);
    }
    case MultiKind::Call: {
      const std::string base = BaseCall(q.Call, true);
      auto same = [&](const ContestQsoRecord& f) { return BaseCall(f.Call, true) == base; };
      if (scope == MultiplierScope::PerBand)
        return search(
            9, band + PadRightWith(base, ' ', 14), [&](const ContestQsoRecord& f) { return sameBand(f) && same(f); },
            [&](const ContestQsoRecord& f) { return counts(f) && f.Call == q.Call; }, false);
      return search(2, PadRightWith(base, ' ', 14), same, counts, false);
    }
    case MultiKind::Count: break;
  }
  return false;
}

void EntryMultipliers::DetermineMultiplier(ContestQsoRecord& q, char currentBand) {
  const ContestRuleSet& rules = c_.Rules;
  const char code = c_.ContestCode;
  // The columns are rebuilt on every call. Call2 is kept only in the two-station entry or in
  // contests '7', 'f', 'i', 'k', 'n' and 'p'.
  q.MultiText1.clear();
  q.MultiText2.clear();
  const bool keepsColumn3 = std::string_view("7fiknp").find(code) != std::string_view::npos;
  if (!rules.SwlEntryFlag && !keepsColumn3) q.Call2.clear();
  if (std::string_view("7nifkp").find(code) != std::string_view::npos && TrimBlanks(q.Call2) == "0") q.Call2.clear();

  const std::string& text = rules.MultiplierClubText;
  const std::string received = q.GetReceivedExchange();
  // With the club text "Naval", an exchange whose fourth character is a digit gives no multiplier.
  // With any other non-empty club text, only exchanges that contain it give one.
  if (text == "Naval") {
    if (received.size() >= 4 && IsDigit(received[3])) return;
  } else if (!text.empty() && received.find(text) == std::string::npos) {
    return;
  }
  if (code == 'p') {
    std::string column;
    // In contest 'p', Call2 stays only for base calls found in the member list with a non-empty
    // column.
    if (!c_.Members || !c_.Members->Find(BaseCall(q.Call, true), column) || column.empty()) q.Call2.clear();
  }
  // In contest 'Z', a filled state or postcode clears the prefix before the prefix value is taken.
  if (code == 'Z' && Has(c_, MkPrefix) && !TrimBlanks(q.StateOrPlz).empty()) q.Prefix.clear();

  const MultiplierScope scope = rules.MultiplierScope;
  for (MultiKind kind : kEntryOrder) {
    if (!KindUsed(c_, kind)) continue;
    const std::string value = ValueOf(c_, kind, q);
    if (value.empty()) continue;
    Entry& e = entry_[static_cast<int>(kind)];
    // An already-worked value is kept only as Worked, for marking in List, and adds nothing.
    if (Found(kind, q, value)) {
      e.Worked = value;
      continue;
    }
    std::string columnText = value;
    switch (kind) {
      case MultiKind::Prefix:
      case MultiKind::UsState:
      case MultiKind::Plz:
      case MultiKind::MemberNumber:
      // Padded to 8 characters before the column cut of 6 or 12.
      case MultiKind::MemberCode: columnText = PadRightWith(value, ' ', 8); break;
      // The district column shows the whole DOK, not only its letter.
      case MultiKind::District: columnText = TrimBlanks(q.DokText()); break;
      default: break;
    }
    WriteColumns(q, rules, kind, code, columnText);
    e.Value = value;
    e.Band = currentBand;
    const bool member = kind == MultiKind::MemberNumber || kind == MultiKind::MemberCode;
    // A member multiplier entered while another band is current counts 0.
    e.Count = member && q.Band != currentBand ? 0 : 1;
    e.Bonus = kind == MultiKind::Dok ? DokBonus(c_, value) : kind == MultiKind::Square ? SquareBonus(c_) : 0;
    // Slots as the tally places the stored values.
    bool contestSlot = scope != MultiplierScope::PerBand;
    if (kind == MultiKind::Prefix || kind == MultiKind::Dok) contestSlot = scope == MultiplierScope::WholeContest;
    if (kind == MultiKind::UsState || (kind == MultiKind::MemberNumber && code != 'f')) contestSlot = false;
    // Contest-wide values go to slot 1, the others to the current band's character. A DOK under
    // ThirdMode scope, for example, goes to the band.
    e.Slot = contestSlot ? 1 : currentBand;
  }
}

void EntryMultipliers::WithdrawEntryMultipliers() { entry_ = {}; }

std::vector<ShownMultiplier> EntryMultipliers::List(MultiKind kind, char band, std::size_t limit) const {
  std::vector<ShownMultiplier> out;
  // Stored values carry Mark 0. The entry's already-worked value is marked 2, and its new value is
  // inserted by upper_bound with Mark 1.
  for (std::string& v : tally_.List(kind, band, limit)) out.push_back({std::move(v), 0});
  const Entry& e = entry_[static_cast<int>(kind)];
  if (!e.Worked.empty()) {
    auto it = std::find_if(out.begin(), out.end(), [&](const ShownMultiplier& s) { return s.Value == e.Worked; });
    if (it != out.end()) it->Mark = 2;
  }
  if (!e.Value.empty() && e.Band == band) {
    auto it = std::upper_bound(out.begin(), out.end(), e.Value,
                               [](const std::string& v, const ShownMultiplier& s) { return v < s.Value; });
    out.insert(it, {e.Value, 1});
    // A value that sorts after the first `limit` is not among them.
    if (out.size() > limit) out.pop_back();
  }
  return out;
}

std::int64_t EntryMultipliers::CurrentMultipliers(char band) const {
  std::int64_t total = tally_.CurrentMultipliers(band);
  // Each new value adds its count and bonus on its own band.
  for (const Entry& e : entry_)
    if (!e.Value.empty() && e.Band == band) total += e.Count + e.Bonus;
  return total;
}

std::array<std::int64_t, 256> EntryMultipliers::BandMultipliers() const {
  std::array<std::int64_t, 256> out = tally_.BandMultipliers();
  for (const Entry& e : entry_) {
    if (e.Value.empty()) continue;
    // The count goes to the tally slot (1 or the band), the bonus always to the band.
    out[static_cast<unsigned char>(e.Slot)] += e.Count;
    out[static_cast<unsigned char>(e.Band)] += e.Bonus;
  }
  return out;
}

// --- the QSO's prefix -------------------------------------------------------

bool PrefixFileDxccSource::Find(const std::string& call, std::int32_t date, std::uint8_t& choiceMade,
                                PrefixRecord& entity) {
  // OfferDxccChoice is overridden only for this lookup and restored afterwards, so other lookups
  // keep their setting.
  const bool offered = OfferDxccChoice;
  if (offerChoice_) OfferDxccChoice = *offerChoice_;
  const int status = FindDxccForCall(call, date, 0, choiceMade);
  OfferDxccChoice = offered;
  // A nonzero status or a missing buffer means no entity.
  if (status != 0 || !PrefixBuffer) return false;
  entity.ReadFrom(PrefixBuffer);
  return true;
}

PrefixRecord PrefixFileDxccSource::Chosen() {
  PrefixRecord entity;
  if (PrefixBuffer) entity.ReadFrom(PrefixBuffer);
  return entity;
}

bool DetermineQsoPrefix(ContestQsoRecord& q, const ContestRuleSet& rules, DxccSource& dxcc,
                        std::uint8_t& choiceMade, const std::function<std::int32_t(const ContestQsoRecord&)>& points) {
  bool result = true;
  // A fixed prefix is left alone; points are still computed below.
  if (!q.PrefixFixed) {
    const bool own = rules.MultiplierKindSet.Contains(MkOwnPrefix);
    PrefixRecord entity;
    bool found = false;
    // When a choice is already made, the chosen entity is read instead of searching again.
    if (choiceMade) {
      entity = dxcc.Chosen();
      found = true;
    } else {
      found = dxcc.Find(q.Call, q.QsoDate, choiceMade, entity);
    }
    // The own-prefix kind goes on even when no entity was found.
    if (found || own) {
      // An entered prefix is kept unless the own-prefix kind applies.
      if (TrimBlanks(q.Prefix).empty() || own) {
        // The second-prefix kind prefers the entity's SpecialPrefix2 when it is not blank.
        if (rules.MultiplierKindSet.Contains(MkSecondPrefix))
          q.Prefix = TrimBlanks(entity.SpecialPrefix2).empty() ? entity.DxccPrefix : entity.SpecialPrefix2;
        else if (own)
          q.Prefix = OwnCallPrefix(q.Call);
        else
          q.Prefix = entity.DxccPrefix;
        q.Prefix = q.Prefix.substr(0, 6);
      }
      q.Continent = entity.Continent.substr(0, 2);
      q.SpecialPrefix = 0;
    } else {
      q.Prefix.clear();
      q.Continent.clear();
      q.SpecialPrefix = 0;
      // Without an entity, only calls shorter than three characters succeed; a false result skips
      // the points.
      result = q.Call.size() < 3;
    }
  }
  // Points are stored only when a points function is given.
  if (result && points) q.Points = StoredQsoPoints(points(q));
  return result;
}
