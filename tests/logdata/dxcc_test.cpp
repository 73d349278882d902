/*
 * Tests the resolution of calls to DXCC entities on the prefix tables that the DxccTest fixture
 * sets up. The first tests use hand-written entries to cover ranges, wildcards, qualifiers,
 * redirects, validity dates, remembered and fixed choices, the chooser for shared prefixes, and
 * conversions between prefixes and DXCC numbers. The last two read a public country list in CSV
 * form with ReadCtyList and check FindDxccForCall against a longest-prefix look-up done in the
 * test. The first of these adds the entries one by one; the second uses the file that
 * BuildPrefixFileFromList builds from the list. FindDxccForCall returns 0 on a match and 1 or 2
 * otherwise, and the matched entry is read through Result().
 */
#include "dxcc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "clock.h"
#include "databaseerror.h"
#include "datatable.h"
#include "globalsettings.h"
#include "logformatfields.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "scriptedui.h"
#include "shellerror.h"
#include "prefixfilebuilder.h"
#include "prefixfixture.h"
#include "tablepool.h"

namespace {

using namespace prefixfixture;

TEST_F(DxccTest, ResolvesRangesWildcardsQualifiersRedirectsAndValidity) {
  AddHandWritten();
  struct Case {
    std::string call;
    std::int32_t date;
    int result;
    std::string key;
    std::string dxcc;
  };
  const std::int32_t y2010 = DateFromDMY(1, 6, 2010);
  const Case cases[] = {
      {"DL1ABC", 0, 0, "DL1", "DL"},
      {"DA0XYZ", 0, 0, "DA0", "DL"},        // range '0' to '9'
      {"DA5XYZ", 0, 0, "DA5", "DL"},
      {"SV1ABC/A", 0, 0, "SV/A", "SV/A"},   // qualifier form
      {"SV1ABC/P", 0, 0, "SV1", "SV"},
      {"PY0FAB", 0, 0, "PY0F", "PY0F"},     // wildcard behind the part "PY0"
      {"PY1AB", 0, 0, "PY1", "PY"},
      {"3D21AB", 0, 0, "3D21", "3D2"},      // wildcard over a digit
      {"3DA0RU", 0, 0, "3D", "3DA"},
      {"Y21ABC", 0, 0, "Y2", "DL"},         // redirect, own key kept
      {"Z61AB", y2010, 2, "", ""},          // not yet valid
      {"Z61AB", 0, 0, "Z6", "Z6"},
      {"4W6AB", 0, 2, "", ""},              // no longer valid
      {"4W6AB", y2010 - 4000, 0, "4W", "4W"},
      {"KG4AB", 0, 0, "KG4", "K"},          // alias
      {"Q1", 0, 1, "", ""},                 // wildcards in a circle end
      {"XX9ABC", 0, 1, "", ""},
  };
  for (const Case& c : cases) {
    // made starts at 9 so the call must overwrite it; none of these look-ups needs a choice, so it
    // must come back 0.
    std::uint8_t made = 9;
    EXPECT_EQ(FindDxccForCall(c.call, c.date, 0, made), c.result) << c.call;
    EXPECT_EQ(made, 0) << c.call;
    // PrefixKey and DxccPrefix are only checked after a match.
    if (c.result != 0) continue;
    EXPECT_EQ(Result().PrefixKey, c.key) << c.call;
    EXPECT_EQ(Result().DxccPrefix, c.dxcc) << c.call;
  }
  // None of these look-ups may have asked the scripted UI anything.
  EXPECT_TRUE(ui_.Events().empty());
}

// Entries in the choice file and the special file win over the prefix table. The DL7 choice entry
// only matches the whole call, so DL7XY still gets the table's Germany. The DL5 entry of type 'J'
// matches any call that begins with it.
TEST_F(DxccTest, RememberedAndFixedAssignmentsComeFirst) {
  AddHandWritten();
  ASSERT_TRUE(OpenPrefixChoiceFile());
  PrefixRecord remembered = Entry("DL1ABC", "SV/A", 180, "remembered");
  Add(PrefixChoiceTable, PrefixChoiceBuffer, remembered);
  PrefixRecord forBeginning = Entry("DL5", "4W", 511, "beginning");
  forBeginning.EntryType = 'J';
  Add(PrefixChoiceTable, PrefixChoiceBuffer, forBeginning);
  PrefixRecord onlyWhole = Entry("DL7", "SV", 236, "whole call only");
  Add(PrefixChoiceTable, PrefixChoiceBuffer, onlyWhole);
  ClosePrefixChoiceFile();
  ASSERT_TRUE(OpenPrefixSpecialFile());
  Add(PrefixSpecialTable, PrefixSpecialBuffer, Entry("PY1AB", "3DA", 468, "fixed"));
  ClosePrefixSpecialFile();

  struct Case {
    std::string call;
    std::string name;
  };
  const Case cases[] = {
      {"DL1ABCD", "remembered"},  // the first six characters name the entry
      {"DL1ABC", "remembered"},
      {"DL5XY", "beginning"},
      {"DL7XY", "Germany"},
      {"DL7", "whole call only"},
      {"PY1AB", "fixed"},
  };
  for (const Case& c : cases) {
    std::uint8_t made = 0;
    ASSERT_EQ(FindDxccForCall(c.call, 0, 0, made), 0) << c.call;
    EXPECT_EQ(Result().EntityName, c.name) << c.call;
  }
}

// Without an installed chooser a shared prefix is answered as a cancelled
// choice; with one, its answer is taken.
TEST_F(DxccTest, SharedPrefixIsSettledByTheInstalledChooser) {
  AddHandWritten();
  std::uint8_t made = 0;
  EXPECT_EQ(FindDxccForCall("VP8ABC", 0, 0, made), 1);
  EXPECT_EQ(made, 0);

  // The chooser records what it was asked, moves PrefixTable to the VP8G entry by key 2, and
  // reports success from ShellStatus; the look-up then answers with that entry and sets made to 1.
  struct TakesGeorgia : DxccChooser {
    bool Choose(const std::string& prefix, std::int32_t, const std::string&, const std::string&,
                const std::string&, const std::string& call) override {
      asked.push_back(prefix + " " + call);
      FindRecord(PrefixTable, 2, "VP8G  VP8   ");
      return ShellStatus == 0;
    }
    std::vector<std::string> asked;
  } chooser;
  // SetDxccChooser returns the chooser it replaces, none at first, and the test puts none back at
  // the end.
  EXPECT_EQ(SetDxccChooser(&chooser), nullptr);
  EXPECT_EQ(FindDxccForCall("VP8ABC", 0, 0, made), 0);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(Result().DxccPrefix, "VP8G");
  // It was asked once, with prefix VP8 and an empty last argument.
  EXPECT_EQ(chooser.asked, std::vector<std::string>{"VP8 "});
  EXPECT_EQ(SetDxccChooser(nullptr), &chooser);
}

// CheckPrefixValidity renames an entry that is not valid at the date. ValidDxccPrefixAt answers
// for the entry the table is on, follows the Y2 redirect to DL, and leaves the table on that
// entry.
TEST_F(DxccTest, NotYetValidEntryIsListedAsNotCurrent) {
  AddHandWritten();
  FindRecord(PrefixTable, 1, "Z6    ");
  ASSERT_EQ(ShellStatus, 0);
  PrefixRecord copy = Result();
  CheckPrefixValidity(copy, DateFromDMY(1, 1, 2010));
  EXPECT_EQ(copy.EntityName, "not current");
  EXPECT_EQ(ValidDxccPrefixAt(DateFromDMY(1, 1, 2010)), "Z6");
  FindRecord(PrefixTable, 1, "Y2    ");
  EXPECT_EQ(ValidDxccPrefixAt(DateFromDMY(1, 1, 2010)), "DL");
  EXPECT_EQ(Result().PrefixKey, "Y2");  // positioned on the entry again
}

TEST_F(DxccTest, DxccNumbersAndPrefixes) {
  AddHandWritten();
  struct Case {
    std::string prefix;
    std::string number;
  };
  const Case toNumber[] = {
      {"DL", "230"}, {" DL ", "230"}, {"FO", "175"}, {"SV/A", "180"},
      {"Z6", "522"}, {"", ""},        {"XYZ", ""},
  };
  // PrefixToDxccNumber trims the blanks around the prefix and gives an empty string for an empty
  // or unknown prefix.
  for (const Case& c : toNumber) EXPECT_EQ(PrefixToDxccNumber(c.prefix), c.number) << c.prefix;
  Add(PrefixTable, PrefixBuffer, Entry("FO", "FO", 508, "Austral Islands"));
  // Once a second FO entry with 508 is added, the answer becomes 508.
  EXPECT_EQ(PrefixToDxccNumber("FO"), "508");

  // DxccNumberToPrefix gives prefixes padded to five characters: number 73 maps to a blank prefix,
  // while "0", "517", "x" and an empty number give an empty string.
  const Case toPrefix[] = {
      {"DL   ", "230"}, {"VE   ", "1"}, {"FJ   ", "516"}, {"     ", "73"},
      {"", "0"},        {"", "517"},    {"", "x"},        {"", ""},
  };
  for (const Case& c : toPrefix) EXPECT_EQ(DxccNumberToPrefix(c.number), c.prefix) << c.number;
}

// The public country list: one entry per prefix, with the zones and the
// continent of the prefix where the list overrides those of its entity.
struct CtyPrefix {
  std::string prefix;
  std::string entity;
  std::string continent;
  std::string cq;
  int number = 0;
};

// With `withWae` the lines of WAE entities are read as well; with `wholeCalls`
// the calls of up to six characters ("=CALL") go there.
std::vector<CtyPrefix> ReadCtyList(const std::string& path, bool withWae = false,
                                   std::map<std::string, CtyPrefix>* wholeCalls = nullptr) {
  std::vector<CtyPrefix> list;
  std::ifstream in(path);
  std::string line;
  // Field 0 is the entity name, field 2 its number, fields 3 and 4 its continent and CQ zone, and
  // field 9 the prefix list; lines starting with '*' are the WAE lines.
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream fields(line);
    for (std::string s; std::getline(fields, s, ',');) f.push_back(s);
    if (f.size() < 10 || f[0].empty() || (f[0][0] == '*' && !withWae)) continue;  // not DXCC entities
    // The prefixes in field 9 are separated by blanks and end at ';'.
    std::stringstream tokens(f[9].substr(0, f[9].find(';')));
    for (std::string t; tokens >> t;) {
      const bool whole = t[0] == '=';
      if (whole && !wholeCalls) continue;  // single calls
      if (whole) t.erase(0, 1);
      // The line's continent and zone are the defaults of each prefix, and the entity name is cut
      // to six characters.
      CtyPrefix p{"", f[0].substr(0, 6), f[3], f[4], std::atoi(f[2].c_str())};
      for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        // An opening bracket starts an override that runs to its partner: '(' gives the CQ zone
        // and '{' the continent, while '[', '<' and '~' pairs are skipped. Any other character
        // belongs to the prefix, so "DL(14){EU}" yields prefix DL, zone 14 and continent EU.
        const char close = c == '(' ? ')' : c == '[' ? ']' : c == '<' ? '>' : c == '{' ? '}' : c == '~' ? '~' : 0;
        if (!close) {
          p.prefix += c;
          continue;
        }
        const std::size_t end = t.find(close, i + 1);
        const std::string value = t.substr(i + 1, end - i - 1);
        if (c == '(') p.cq = value;
        if (c == '{') p.continent = value;
        i = end;
      }
      // A one-digit zone is padded, so "5" becomes "05".
      if (p.cq.size() == 1) p.cq = "0" + p.cq;
      if (whole) {
        // A call under a WAE line and its entity counts for the WAE line.
        if (p.prefix.size() <= 6 && (f[0][0] == '*' || !wholeCalls->contains(p.prefix)))
          (*wholeCalls)[p.prefix] = p;
      } else if (p.prefix.size() <= 6) {
        list.push_back(p);
      }
    }
  }
  return list;
}

// The first entry for each listed prefix goes into the table. Then two calls behind every fifth
// prefix must resolve to the entity that a longest match over the listed prefixes of up to six
// characters picks.
TEST_F(DxccTest, CountryListResolvesLikeALongestPrefixLookUp) {
  const std::vector<CtyPrefix> list = ReadCtyList("/usr/share/hamradio-files/cty.csv");
  ASSERT_GT(list.size(), 1000u);
  std::map<std::string, const CtyPrefix*> byPrefix;
  for (const CtyPrefix& p : list) {
    // emplace fails for a repeated prefix, so only its first line counts, both in the table and in
    // the expected look-up.
    if (!byPrefix.emplace(p.prefix, &p).second) continue;
    PrefixRecord r = Entry(p.prefix, p.entity, p.number, p.entity, p.continent, p.cq);
    Add(PrefixTable, PrefixBuffer, r);
  }
  // Every fifth prefix of the list, with a digit and with letters behind it.
  int checked = 0;
  int index = 0;
  for (const auto& entry : byPrefix) {
    if (index++ % 5 != 0) continue;
    const std::string& prefix = entry.first;
    for (const std::string& call : {prefix + "1AB", prefix + "XYZ"}) {
      const CtyPrefix* longest = nullptr;
      // Tries the first six characters, then five, down to one, and stops at the first prefix
      // found; since each call begins with a listed prefix, a match always exists.
      for (std::size_t n = std::min<std::size_t>(call.size(), 6); n > 0 && !longest; --n) {
        const auto it = byPrefix.find(call.substr(0, n));
        if (it != byPrefix.end()) longest = it->second;
      }
      ASSERT_NE(longest, nullptr);
      std::uint8_t made = 0;
      ASSERT_EQ(FindDxccForCall(call, 0, 0, made), 0) << call;
      const PrefixRecord r = Result();
      EXPECT_EQ(r.DxccNumber, longest->number) << call;
      EXPECT_EQ(r.Continent, longest->continent) << call;
      EXPECT_EQ(r.CqZone, longest->cq) << call;
      ++checked;
    }
  }
  // Two calls per checked prefix, so more than 2000 means over 1000 prefixes were checked.
  EXPECT_GT(checked, 2000);
}

// The prefix file built from the list resolves calls to the entity (DXCC
// number) and continent the list gives them: two calls behind every fifth
// prefix, the WAE entities' prefixes included, and every fifth whole call.
TEST_F(DxccTest, FileBuiltFromTheCountryListResolvesAsTheListSays) {
  const std::string path = "/usr/share/hamradio-files/cty.csv";
  std::map<std::string, CtyPrefix> wholeCalls;
  const std::vector<CtyPrefix> list = ReadCtyList(path, true, &wholeCalls);
  ASSERT_TRUE(OpenPrefixSpecialFile());
  // The build reads the same list, so its counts must equal what ReadCtyList collected with WAE
  // lines and whole calls included; the prefix count includes repeated prefixes.
  const PrefixFileBuild build = BuildPrefixFileFromList(path);
  ASSERT_TRUE(build.Built);
  EXPECT_EQ(build.Prefixes, static_cast<int>(list.size()));
  EXPECT_EQ(build.WholeCalls, static_cast<int>(wholeCalls.size()));
  EXPECT_GT(build.Entities, 300);
  std::map<std::string, const CtyPrefix*> byPrefix;
  for (const CtyPrefix& p : list) byPrefix.emplace(p.prefix, &p);

  struct Expected {
    std::string call;
    const CtyPrefix* entity;
  };
  std::vector<Expected> calls;
  int index = 0;
  for (const auto& [prefix, entry] : byPrefix) {
    if (index++ % 5 != 0) continue;
    for (const std::string& call : {prefix + "1AB", prefix + "XYZ"}) {
      // A generated call that is also listed as a whole call is left out here; it is checked
      // against its own line below.
      if (wholeCalls.contains(call)) continue;
      const CtyPrefix* longest = nullptr;
      // The same longest-prefix search as in the test above, over prefixes of up to six
      // characters.
      for (std::size_t n = std::min<std::size_t>(call.size(), 6); n > 0 && !longest; --n)
        if (const auto it = byPrefix.find(call.substr(0, n)); it != byPrefix.end()) longest = it->second;
      calls.push_back({call, longest});
    }
  }
  index = 0;
  // Every fifth whole call must resolve to the entity of the line that listed it.
  for (const auto& [call, entry] : wholeCalls)
    if (index++ % 5 == 0) calls.push_back({call, &entry});
  // Fewer cases would mean the list or the build covered much less than expected.
  ASSERT_GT(calls.size(), 5000u);
  for (const Expected& c : calls) {
    ASSERT_NE(c.entity, nullptr) << c.call;
    std::uint8_t made = 0;
    ASSERT_EQ(FindDxccForCall(c.call, 0, 0, made), 0) << c.call;
    const PrefixRecord r = Result();
    EXPECT_EQ(r.DxccNumber, c.entity->number) << c.call;
    EXPECT_EQ(r.Continent, c.entity->continent) << c.call;
  }
  ClosePrefixSpecialFile();
}

}  // namespace
