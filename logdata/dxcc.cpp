/*
 * Finds the DXCC entry of a call at a date by searching the prefix tables on three keys: key 1 is
 * the prefix key, key 2 is the DXCC prefix plus the prefix key, and key 3 is the prefix key plus
 * the variant. The result is left in PrefixBuffer. FindDxccForCall runs one Resolver. It first
 * checks the entries remembered in the choice and special files. It then tries ever shorter
 * beginnings of the call, following wildcard restarts, redirections and aliases. Entries with a
 * variant code go through ChooseDxcc, which reports a cancelled dialog back through lastChoice.
 * The number conversions use a fixed list, DxccPrefixTable and the same prefix files.
 */
#include "dxcc.h"

#include <charconv>
#include <cstring>
#include <set>

#include "callsign.h"
#include "datatable.h"
#include "dxccprefixtable.h"
#include "logbookfilelookups.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "shellerror.h"
#include "textroutines.h"

// CheckPrefixValidity switches this off during its nested search and then restores the value it
// found.
bool OfferDxccChoice = true;

namespace {

// depth_ is only ever raised during one lookup, never lowered, so this caps the total number of
// SearchPrefix and ResolvePrefixPattern calls. For example, the call search (1), its entry (2),
// the alias search (3) and the alias entry (4) leave room for one more step.
constexpr int kMaxDepth = 5;
// A wildcard match restarts the search on the whole call; these bound the
// restarts for prefix data whose wildcards lead round in a circle.
constexpr int kMaxRestarts = 40;

// The three characters that stand for a wildcard inside a prefix key.
bool IsWildcard(char c) { return c == '#' || c == '?' || c == '~'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// A decoded copy of the buffer; changes to it reach PrefixBuffer only through WriteTo, as
// SetBufferKey does.
PrefixRecord BufferEntry() {
  PrefixRecord r;
  r.ReadFrom(PrefixBuffer);
  return r;
}

// Only PrefixKey changes; every other field of the buffered entry stays as it was read.
void SetBufferKey(const std::string& key) {
  PrefixRecord r = BufferEntry();
  r.PrefixKey = key;
  r.WriteTo(PrefixBuffer);
}

// Exact lookup; ShellStatus 0 is the only success, and a table that is not open counts as not
// found.
bool Found(DataTable* table, int keyNr, const std::string& key) {
  if (!table) return false;
  FindRecord(table, keyNr, key);
  return ShellStatus == 0;
}

// Positions on the first entry at or after the key, so the caller must check which entry it landed
// on.
bool SearchedFrom(DataTable* table, int keyNr, const std::string& key) {
  if (!table) return false;
  SearchRecord(table, keyNr, key);
  return ShellStatus == 0;
}

// Position of the first '?', else '#', else '~' of the key; npos when none.
std::size_t FirstWildcard(const std::string& key) {
  // The order of the list wins over position. For "K#?" the '?' at 2 is returned, not the '#' at
  // 1.
  for (char w : {'?', '#', '~'})
    if (const std::size_t at = key.find(w); at != std::string::npos) return at;
  return std::string::npos;
}

// An entry of QZPREFEE or QZPREFES remembered for the call or, when marked
// 'J', for a beginning of it: copied into the PrefixBuffer.
bool FindRemembered(bool (*open)(), void (*close)(), DataTable*& table, std::uint8_t*& buffer,
                    const std::string& call) {
  // Shortens the call one character at a time, so "DL1ABC" tries "DL1ABC", then "DL1AB", and so
  // on. A shorter hit counts only when its type is 'J'. The file is closed on every path once it
  // has opened.
  if (!open()) return false;
  bool taken = false;
  for (std::string t = call; !t.empty() && !taken; t.pop_back()) {
    if (!Found(table, 1, PadString(t, 6))) continue;
    PrefixRecord entry;
    entry.ReadFrom(buffer);
    if (t == call || entry.EntryType == 'J') {
      std::memcpy(PrefixBuffer, buffer, PrefixRecord::Size);
      taken = true;
    }
  }
  close();
  return taken;
}

struct MatchResult {
  bool found = false;
  char wildcard = 0;         // 0: the entry itself matched
  std::size_t position = 0;  // where the wildcard stands in the key
};

// lastChoice is set to Default at the start of each choice, to Cancelled when the chooser refuses,
// and to Taken when it accepts.
enum class ChoiceOutcome { Taken, Default, Cancelled };

// How the last ChooseDxcc ended.
ChoiceOutcome lastChoice = ChoiceOutcome::Default;

// The search state of one FindDxccForCall.
class Resolver {
 public:
  Resolver(std::string call, std::int32_t date, int choiceMode)
      : call_(std::move(call)), date_(date), choiceMode_(choiceMode) {}

  // Returns 0, 1 or 2 as FindDxccForCall does, and sets choiceMade from the chooser's last answer.
  int Run(std::uint8_t& choiceMade);

 private:
  int SearchPrefix(const std::string& call);
  MatchResult MatchByKey1(std::string s);
  bool MatchByKey2(const std::string& s);
  int ResolvePrefixPattern(const std::string& part, bool viaRedirect);
  int RedirectStep(std::string text);
  void RewriteKey();

  // Run may rewrite this to the part before the slash plus the qualifier.
  std::string call_;
  // Replaced by today when it is 0 or less, and again by today when an alias ends in "-NT".
  std::int32_t date_;
  int choiceMode_;
  int depth_ = 0;
  bool choiceMade_ = false;
};

int Resolver::Run(std::uint8_t& choiceMade) {
  choiceMade = 0;
  // Without the prefix buffer nothing can be read, so the lookup reports not found.
  if (!PrefixBuffer) return 1;
  // A remembered entry returns at once, before the date and the qualifier are looked at, and its
  // key is not rewritten.
  if (FindRemembered(OpenPrefixChoiceFile, ClosePrefixChoiceFile, PrefixChoiceTable,
                     PrefixChoiceBuffer, call_) ||
      FindRemembered(OpenPrefixSpecialFile, ClosePrefixSpecialFile, PrefixSpecialTable,
                     PrefixSpecialBuffer, call_))
    return 0;
  if (date_ <= 0) date_ = CurrentDate();
  if (const std::size_t slash = call_.find('/'); slash != std::string::npos) {
    const std::string text = call_.substr(slash + 1);
    std::uint8_t length = 0;
    // CheckDxccQualifier supplies the length of the part kept before the slash; the call becomes
    // that part, a slash and the text after the slash.
    if (CheckDxccQualifier(call_, text, length)) call_ = call_.substr(0, length) + "/" + text;
  }
  depth_ = 0;
  const int r = SearchPrefix(call_);
  choiceMade = choiceMade_ ? 1 : 0;
  // Every failure other than "not valid at the date" (2) is reported as not found (1).
  if (r != 0) return r == 2 ? 2 : 1;
  RewriteKey();
  return 0;
}

// Tries the call and ever shorter beginnings of it against key 1. A
// wildcard match replaces the call's character at the wildcard's place by
// the wildcard and starts again on the whole call.
int Resolver::SearchPrefix(const std::string& call) {
  if (++depth_ > kMaxDepth) return 1;
  // Only the first 20 characters take part in the search.
  const std::string whole = call.substr(0, 20);
  // Each substituted call is tried once. A repeat, or more than kMaxRestarts distinct
  // substitutions, ends the search as not found.
  std::set<std::string> substituted;
  std::string t = whole;
  while (!t.empty()) {
    const MatchResult m = MatchByKey1(t);
    if (!m.found) {
      t.pop_back();
      continue;
    }
    // An exact or range match resolves the entry against the whole call, not against the matched
    // beginning.
    if (!m.wildcard) return ResolvePrefixPattern(call, false);
    // Example: for the call "DLA1", the part "DL" matches the entry "DL?" with '?' at position 2.
    // The search restarts on "DL?1"; "DL?1" fails, and then "DL?" matches exactly.
    t = whole;
    if (m.position < t.size())
      t[m.position] = m.wildcard;
    else
      t += m.wildcard;
    if (!substituted.insert(t).second || static_cast<int>(substituted.size()) > kMaxRestarts)
      return 1;
  }
  return 1;
}

// Matches the part against the first entry of key 1 at or after it: the
// entry itself; an entry of the same length that differs in the last place
// by a range or a wildcard there; or a longer entry that begins with the
// whole part and has a wildcard just behind it. For the longer entry the
// wildcard is the character behind the part (so "DL?" answers the part "DL"
// of a call "DLA...", which the part "DLA" cannot match, since letters sort
// after '?'), and the whole part must agree: agreeing on all but its last
// character would let an entry "DM?" answer for "DL".
MatchResult Resolver::MatchByKey1(std::string s) {
  MatchResult m;
  // A dash followed by a digit names a variant, which is looked up directly on key 3. For example,
  // "AB-1" becomes "AB" padded to 6 plus "1" padded to 3. Whether or not that lookup succeeds,
  // nothing else is tried.
  if (const std::size_t dash = s.find('-'); dash != std::string::npos && dash + 1 < s.size() &&
                                            IsDigit(s[dash + 1])) {
    const std::string variant = s.substr(dash + 1);
    s.resize(dash);
    if (Found(PrefixTable, 3, PadString(s, 6) + PadString(variant, 3))) {
      PrefixRecord r = BufferEntry();
      r.VariantCode.clear();  // an explicitly chosen variant offers no choice
      r.WriteTo(PrefixBuffer);
      m.found = true;
    }
    return m;
  }
  // SearchRecord lands on the next entry in key order, which is tested below in three ways.
  if (!SearchedFrom(PrefixTable, 1, PadString(s, 6))) return m;
  const PrefixRecord entry = BufferEntry();
  const std::string& k = entry.PrefixKey;
  if (k == s) {
    m.found = true;
  } else if (k.size() == s.size() && k.compare(0, k.size() - 1, s, 0, s.size() - 1) == 0) {
    const auto c = static_cast<unsigned char>(s.back());
    const auto last = static_cast<unsigned char>(k.back());
    if (c > last) return m;
    // A range entry keeps its upper end in its last character. For example, the part "K3" lands on
    // "K5" with RangeStart '1'; since '3' lies in 1..5, the buffered key becomes "K3".
    if (IsDigit(entry.RangeStart) || IsLetter(entry.RangeStart)) {
      if (c >= static_cast<unsigned char>(entry.RangeStart)) {
        std::string key = k;
        key.back() = static_cast<char>(c);
        SetBufferKey(key);
        m.found = true;
      }
    } else if (IsWildcard(k.back())) {
      m = {true, k.back(), k.size() - 1};
    }
  } else if (k.size() > s.size() && k.compare(0, s.size(), s) == 0 && IsWildcard(k[s.size()])) {
    m = {true, k[s.size()], s.size()};
  }
  return m;
}

// Key 2 holds the DXCC prefix and the prefix key of an entry.
bool Resolver::MatchByKey2(const std::string& s) {
  // The DXCC part is the first six characters without a trailing '-'. A text that starts with FT5
  // keeps FT5 in the DXCC part but uses FT? in the key part. For example, "FT5X" searches for
  // "FT5X  " followed by "FT?X  ".
  std::string d = s.substr(0, 6);
  if (!d.empty() && d.back() == '-') d.pop_back();
  std::string key = s;
  if (key.rfind("FT5", 0) == 0) key = "FT?" + key.substr(3);
  return Found(PrefixTable, 2, PadString(d, 6) + PadString(key, 6));
}

int Resolver::ResolvePrefixPattern(const std::string& part, bool viaRedirect) {
  if (++depth_ > kMaxDepth) return 1;
  // A variant code means several entities share this entry. The choice may replace the buffered
  // entry, and a cancelled dialog makes the whole lookup not found.
  if (!BufferEntry().VariantCode.empty()) {
    choiceMade_ = OfferDxccChoiceFor(date_, choiceMode_);
    if (lastChoice == ChoiceOutcome::Cancelled) return 1;  // nothing was chosen
  }
  PrefixRecord entry = BufferEntry();
  // A target reached through a redirection is not redirected again and skips the date check; only
  // its alias is followed.
  if (!viaRedirect) {
    // Redirect2 takes precedence for as long as its end date has not passed.
    if (!entry.Redirect2.empty() && entry.Redirect2Until >= date_) return RedirectStep(entry.Redirect2);
    if (entry.Redirect1.empty() || entry.Redirect1Until < date_) {
      // ValidTo 0 means the entry has no end. A date before ValidFrom or after ValidTo gives 2,
      // found but not valid.
      if ((date_ > 0 && date_ < entry.ValidFrom) || (entry.ValidTo > 0 && entry.ValidTo < date_))
        return 2;
    } else {
      std::string text = entry.Redirect1;
      // The call's third character is added when it is a digit. For example, the call "UA3ABC"
      // turns the redirection "RA" into "RA3", which RedirectStep searches on key 1.
      if (text == "RA" && call_.size() > 2 && IsDigit(call_[2])) text += call_[2];
      return RedirectStep(text);
    }
  }
  // The alias.
  const std::string pattern = entry.AliasPattern;
  if (pattern.empty()) return 0;
  const std::string oldKey = entry.PrefixKey;
  std::string head;
  std::string rest;
  // The alias takes this branch when its first character differs from the key's, when it contains
  // '#', or when the key is empty.
  if (oldKey.empty() || pattern[0] != oldKey[0] || pattern.find('#') != std::string::npos) {
    // An alias without a trailing '#' names another prefix. That prefix is resolved, and then the
    // buffer gets the old key back. A "-NT" ending is cut off and makes the check use today's
    // date.
    if (pattern.back() != '#') {
      std::string prefix = pattern;
      if (const std::size_t nt = prefix.find("-NT"); nt != std::string::npos) {
        prefix.resize(nt);
        date_ = CurrentDate();
      }
      if (!MatchByKey1(prefix).found) return 1;
      const int r = ResolvePrefixPattern(prefix, false);
      SetBufferKey(oldKey);
      return r;
    }
    // A trailing '#' keeps the call's characters behind the old key's first wildcard. For example,
    // key "AB#", alias "CD#" and part "AB1X" give "CD" plus "X", which is searched.
    head = pattern.substr(0, pattern.size() - 1);
    const std::size_t wildcard = FirstWildcard(oldKey);
    const std::size_t from = wildcard == std::string::npos ? oldKey.size() : wildcard + 1;
    rest = from < part.size() ? part.substr(from) : "";
  } else {
    // The call's rest beyond the old key follows the alias. For example, key "AB", alias "AC" and
    // part "AB1" search "AC1".
    head = pattern;
    rest = oldKey.size() < part.size() ? part.substr(oldKey.size()) : "";
  }
  if (SearchPrefix(head + rest) != 0) return 1;
  const std::string newKey = BufferEntry().PrefixKey;
  // The found key keeps the old key's head in front. For example, with old key "AB#", head "CD"
  // and found key "CDX", the key becomes "ABX", cut to six characters.
  if (!head.empty() && newKey.rfind(head, 0) == 0) {
    const std::size_t wildcard = FirstWildcard(oldKey);
    const std::string oldHead = wildcard == std::string::npos ? oldKey : oldKey.substr(0, wildcard);
    SetBufferKey((oldHead + newKey.substr(head.size())).substr(0, 6));
  }
  return 0;
}

int Resolver::RedirectStep(std::string text) {
  const std::string oldKey = BufferEntry().PrefixKey;
  // A text containing "RA" is searched as a prefix on key 1; any other text is searched as a DXCC
  // prefix on key 2.
  const bool found = text.find("RA") != std::string::npos ? MatchByKey1(text).found
                                                          : MatchByKey2(text);
  if (!found || ResolvePrefixPattern(text, true) != 0) return 1;
  // The fields come from the target, while the call keeps the old prefix key.
  SetBufferKey(oldKey);
  return 0;
}

// The found entry's key becomes the call's own prefix.
void Resolver::RewriteKey() {
  // A trailing '-' is dropped, and the first wildcard takes the call's character at that place.
  std::string key = BufferEntry().PrefixKey;
  if (!key.empty() && key.back() == '-') key.pop_back();
  if (const std::size_t at = FirstWildcard(key); at != std::string::npos && at < call_.size())
    key[at] = call_[at];
  // A key of one or two letters gets the call's district digit added. For example, key "DL" with
  // call "DL1ABC" gives "DL1", and key "G" with "G4ABC" gives "G4".
  const bool letters = (key.size() == 2 && IsLetter(key[0]) && IsLetter(key[1])) ||
                       (key.size() == 1 && IsLetter(key[0]));
  if (letters && call_.size() > 2) {
    const std::string& c = call_;
    if (IsLetter(c[0]) && IsLetter(c[1]) && IsDigit(c[2]))
      key += c[2];
    else if (IsLetter(c[0]) && IsDigit(c[1]))
      key += c[1];
    else if (IsDigit(c[0]) && IsLetter(c[1]) && IsDigit(c[2]))
      key += c[2];
  }
  SetBufferKey(key);
}

}  // namespace

bool DxccChooser::Choose(const std::string&, std::int32_t, const std::string&, const std::string&,
                         const std::string&, const std::string&) {
  // Declining every time makes each dialog count as cancelled until a chooser is installed.
  return false;
}

namespace {
DxccChooser defaultChooser;
DxccChooser* installedChooser = &defaultChooser;
}  // namespace

DxccChooser& InstalledDxccChooser() { return *installedChooser; }

DxccChooser* SetDxccChooser(DxccChooser* chooser) {
  // The default chooser is reported as nullptr, which is also the value that puts it back.
  DxccChooser* before = installedChooser == &defaultChooser ? nullptr : installedChooser;
  installedChooser = chooser ? chooser : &defaultChooser;
  return before;
}

int FindDxccForCall(const std::string& call, std::int32_t date, int choiceMode,
                    std::uint8_t& choiceMade) {
  // Each lookup gets a fresh Resolver, so depth and restart counts never carry over; lastChoice is
  // the only state shared between lookups.
  Resolver resolver(call, date, choiceMode);
  return resolver.Run(choiceMade);
}

// Modes 1 and 2 show the current QSO of logbook record set 1 or 2, read
// through the profile that describes that logbook: the current profile for
// set 1, the second profile for set 2.
bool OfferDxccChoiceFor(std::int32_t date, int choiceMode) {
  lastChoice = ChoiceOutcome::Default;
  // Mode 0 passes only the prefix and the date, so no QSO fields are read.
  if (choiceMode == 0) return ChooseDxcc(BufferEntry().PrefixKey, "", "", date, "", "");
  if (choiceMode != 1 && choiceMode != 2) return false;
  LogbookFileLookups lookups;
  const auto field = [&](int logical) {
    // Each field is read from record set choiceMode, with that same number as the profile
    // argument.
    return GetQsoFieldText(choiceMode, logical, static_cast<std::uint16_t>(choiceMode), lookups);
  };
  const std::string text20 = field(20);
  const std::string qsoDxccPrefix = field(3);
  const std::string text19 = field(19);
  const std::string call = field(2);
  return ChooseDxcc(BufferEntry().PrefixKey, call, text19, date, qsoDxccPrefix, text20);
}

bool ChooseDxcc(const std::string& prefix, const std::string& call, const std::string& qsoText19,
                std::int32_t date, const std::string& qsoDxccPrefix, const std::string& qsoText20) {
  lastChoice = ChoiceOutcome::Default;
  const std::string p6 = PadString(prefix, 6);
  if (!qsoDxccPrefix.empty()) {
    // An entry whose key 2 pairs this DXCC prefix with the prefix settles the choice at once, and
    // lastChoice stays Default.
    if (Found(PrefixTable, 2, PadString(qsoDxccPrefix, 6) + p6)) return true;
    // Walks the prefix's variants on key 3. ValidDxccPrefixAt ends by repositioning the table on
    // the current entry's key 3, which lets NextRecord continue the walk after the nested lookups.
    for (bool more = SearchedFrom(PrefixTable, 3, p6); more && BufferEntry().PrefixKey == prefix;) {
      if (ValidDxccPrefixAt(date) == qsoDxccPrefix) return true;
      NextRecord(PrefixTable, 3);
      more = ShellStatus == 0;
    }
  }
  if (OfferDxccChoice) {
    if (!InstalledDxccChooser().Choose(prefix, date, qsoDxccPrefix, qsoText20, qsoText19, call)) {
      // On cancel the PrefixBuffer is zeroed, so no stale entry is left as a result.
      std::memset(PrefixBuffer, 0, PrefixRecord::Size);
      lastChoice = ChoiceOutcome::Cancelled;
      return false;
    }
    // Blanks are dropped only for the length test; the stored key is the first six characters of
    // the call as given.
    std::string bare;
    for (char c : call)
      if (c != ' ') bare += c;
    if (bare.size() > 3 && OpenPrefixChoiceFile()) {
      // The chosen entry is copied under the call's key, and only when the choice file has no
      // entry for the call yet.
      if (!Found(PrefixChoiceTable, 1, PadString(call, 6))) {
        PrefixRecord chosen = BufferEntry();
        chosen.PrefixKey = call.substr(0, 6);
        std::memset(PrefixChoiceBuffer, 0, PrefixRecord::Size);
        chosen.WriteTo(PrefixChoiceBuffer);
        AddRecord(PrefixChoiceTable);
      }
      ClosePrefixChoiceFile();
    }
    lastChoice = ChoiceOutcome::Taken;
    return true;
  }
  // Without a dialog the default variant is taken: "-" first, then "1", else the first variant in
  // key order. The result is still false because nothing was chosen.
  if (!Found(PrefixTable, 3, p6 + "-  ") && !Found(PrefixTable, 3, p6 + "1  "))
    SearchedFrom(PrefixTable, 3, p6);
  return false;
}

void CheckPrefixValidity(PrefixRecord& copy, std::int32_t date) {
  const PrefixRecord entry = BufferEntry();
  // Before ValidFrom only the name changes, and no redirection or alias is followed.
  if (date < entry.ValidFrom) {
    copy.EntityName = "not current";
  } else {
    std::string text;
    bool viaSearch = false;
    // Redirect2, Redirect1 and the alias are tried in that order. Any alias, or a redirection
    // containing "RA", is searched as a call; any other redirection is resolved as a DXCC prefix.
    if (!entry.Redirect2.empty() && entry.Redirect2Until >= date) {
      text = entry.Redirect2;
      viaSearch = text.find("RA") != std::string::npos;
    } else if (!entry.Redirect1.empty() && entry.Redirect1Until >= date) {
      text = entry.Redirect1;
      viaSearch = text.find("RA") != std::string::npos;
    } else if (!entry.AliasPattern.empty()) {
      text = entry.AliasPattern;
      viaSearch = true;
    }
    if (!text.empty()) {
      bool found = false;
      if (viaSearch) {
        // No second choice dialog while one entry is being settled.
        const bool offer = OfferDxccChoice;
        OfferDxccChoice = false;
        std::uint8_t made = 0;
        found = FindDxccForCall(text, date, 0, made) == 0;
        OfferDxccChoice = offer;
      } else {
        found = !ResolvePrefixEntry(text);
      }
      if (found) copy = BufferEntry();
    }
  }
  // The nested lookups overwrite the PrefixBuffer, so this lookup loads the original entry into it
  // again.
  Found(PrefixTable, 3, PadString(entry.PrefixKey, 6) + PadString(entry.VariantCode, 3));
}

std::string ValidDxccPrefixAt(std::int32_t date) {
  PrefixRecord copy = BufferEntry();
  CheckPrefixValidity(copy, date);
  return copy.DxccPrefix;
}

bool ResolvePrefixEntry(const std::string& text) {
  // Without the prefix buffer the answer is true, which here means not found.
  if (!PrefixBuffer) return true;
  const std::string p6 = PadString(text, 6);
  auto take = [](const std::uint8_t* buffer) {
    if (buffer != PrefixBuffer) std::memcpy(PrefixBuffer, buffer, PrefixRecord::Size);
  };
  // An exact hit needs both the DXCC prefix and the prefix key to equal the text. A hit found by
  // searching forward counts only when its DXCC prefix equals the text.
  auto inExtra = [&](bool (*open)(), void (*close)(), DataTable*& table, std::uint8_t*& buffer,
                     bool exact) {
    if (!open()) return false;
    bool found = exact ? Found(table, 2, p6 + p6) : SearchedFrom(table, 2, p6);
    if (found && !exact) {
      PrefixRecord r;
      r.ReadFrom(buffer);
      found = r.DxccPrefix == text;
    }
    if (found) take(buffer);
    close();
    return found;
  };
  auto inPrefixFile = [&](bool exact) {
    if (exact) return Found(PrefixTable, 2, p6 + p6);
    return SearchedFrom(PrefixTable, 2, p6) && BufferEntry().DxccPrefix == text;
  };
  // The choice, special and prefix files are each tried exactly first, and only then searched
  // forward.
  if (inExtra(OpenPrefixChoiceFile, ClosePrefixChoiceFile, PrefixChoiceTable, PrefixChoiceBuffer,
              true) ||
      inExtra(OpenPrefixSpecialFile, ClosePrefixSpecialFile, PrefixSpecialTable,
              PrefixSpecialBuffer, true) ||
      inPrefixFile(true) || inPrefixFile(false) ||
      inExtra(OpenPrefixChoiceFile, ClosePrefixChoiceFile, PrefixChoiceTable, PrefixChoiceBuffer,
              false) ||
      inExtra(OpenPrefixSpecialFile, ClosePrefixSpecialFile, PrefixSpecialTable,
              PrefixSpecialBuffer, false))
    return false;
  return true;
}

std::string PrefixToDxccNumber(const std::string& prefix) {
  std::string p;
  for (char c : prefix)
    if (c != ' ') p += c;
  // Blanks are removed before any comparison, so " AB " and "AB" are treated the same.
  if (p.empty()) return "";
  struct Fixed {
    const char* prefix;
    int number;
  };
  static constexpr Fixed fixed[] = {
      {"3D2C", 489}, {"3D2R", 460}, {"3Y0", 199},   {"3Y5", 24},   {"CE0A", 47}, {"KC6", 22},
      {"PY0P", 253}, {"R1F", 61},   {"R1M", 151},   {"RA1346", 54}, {"RA890", 15}, {"FO0", 36},
      {"XX", 152},   {"VR6", 172},  {"FO", 175},    {"IS", 225},   {"ZB", 233},  {"ZC", 283},
  };
  std::string result;
  bool isFixed = false;
  for (const Fixed& f : fixed) {
    if (p == f.prefix) {
      result = std::to_string(f.number);
      isFixed = true;
      break;
    }
  }
  if (!isFixed) {
    for (std::size_t n = 0; n < DxccPrefixTable.size(); ++n) {
      std::string entry;
      for (char c : DxccPrefixTable[n])
        if (c != ' ') entry += c;
      // A table match returns at once without any file lookup. For example, the entry at index 0
      // gives "1".
      if (entry == p) return std::to_string(n + 1);
    }
  }
  // An entry in the prefix files overrides a fixed number; a prefix found in neither list nor
  // files gives "".
  if (!ResolvePrefixEntry(p)) result = std::to_string(BufferEntry().DxccNumber);
  return result;
}

std::string DxccNumberToPrefix(const std::string& number) {
  const std::size_t first = number.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const std::size_t last = number.find_last_not_of(' ');
  int n = 0;
  const char* begin = number.data() + first;
  const char* end = number.data() + last + 1;
  const auto [ptr, ec] = std::from_chars(begin, end, n);
  // The number must fill all of the trimmed text, so "1x" fails. It must also lie within
  // 1..DxccPrefixCount; for example, " 12 " gives the table entry at index 11.
  if (ec != std::errc() || ptr != end || n < 1 || n > static_cast<int>(DxccPrefixCount)) return "";
  return std::string(DxccPrefixTable[static_cast<std::size_t>(n) - 1]);
}
