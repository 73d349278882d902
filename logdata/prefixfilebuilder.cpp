/*
 * Turns the lines of a country list into prefix records and whole-call records. A line is split
 * into fields and its prefix field into tokens, and each token becomes one record, with the
 * token's overrides taking precedence over the line's values. BuildPrefixFileFromList writes the
 * prefix records into an empty QZPREFIX and the whole-call records into an empty QZPREFES,
 * reporting progress as it goes.
 */
#include "prefixfilebuilder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "datatable.h"
#include "dxccprefixtable.h"
#include "lookupfiles.h"
#include "recorddoor.h"
#include "shellerror.h"

namespace {

// The characters a PrefixKey holds; longer tokens are dropped, and fallback prefixes are cut to
// this width.
constexpr std::size_t kKeyWidth = 6;

// The WAE countries whose list prefix the family's files write otherwise:
// the WAG multiplier list folds "GM/SH" and "4UVIC" into its short texts.
struct WaeText {
  const char* list;
  const char* text;
};
constexpr WaeText kWaeTexts[] = {{"GM/S", "GM/SH"}, {"4U1V", "4UVIC"}};

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Strips blanks, tabs and line ends at both ends: "  K1 \r" gives "K1", and an all-blank text
// gives "".
std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A zone as two digits ("5" -> "05"); other texts as they are.
std::string Zone(const std::string& text) {
  const std::string t = Trim(text);
  return t.size() == 1 && std::isdigit(static_cast<unsigned char>(t[0])) ? "0" + t : t;
}

// Empty fields between commas are kept, so the field numbers stay fixed, but a trailing comma adds
// no empty last field, and an empty line gives no fields.
std::vector<std::string> SplitCommas(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
  return fields;
}

// One prefix or whole call of a line with its overrides.
struct Token {
  std::string text;
  bool wholeCall = false;
  std::string cq;
  std::string itu;
  std::string continent;
};

// Reads "=CALL(14)[28]{EU}<..>~..~"; false for a token without text.
bool ReadToken(const std::string& raw, Token& token) {
  // A leading '=' marks a whole call; an '=' anywhere else is taken as text.
  std::size_t i = 0;
  token.wholeCall = !raw.empty() && raw[0] == '=';
  if (token.wholeCall) ++i;
  for (; i < raw.size(); ++i) {
    const char c = raw[i];
    // Characters outside the brackets build the upper-cased text. Contents of () [] {} set the
    // overrides, while <> and ~~ are skipped.
    const char close = c == '(' ? ')' : c == '[' ? ']' : c == '{' ? '}' : c == '<' ? '>' : c == '~' ? '~' : 0;
    if (!close) {
      token.text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      continue;
    }
    const std::size_t end = raw.find(close, i + 1);
    const std::string value = raw.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
    if (c == '(') token.cq = Zone(value);
    if (c == '[') token.itu = Zone(value);
    if (c == '{') token.continent = Upper(Trim(value));
    // An unclosed bracket takes the rest of the token as its value and ends the scan. Otherwise i
    // jumps to the closing character, which the loop's ++i then passes. For example,
    // "=dl1abc(14)[28]" gives text "DL1ABC", a whole call, CQ "14" and ITU "28".
    if (end == std::string::npos) break;
    i = end;
  }
  return !token.text.empty();
}

struct Line {
  bool wae = false;
  std::string primary;  // without '*', upper case
  std::string name;
  int number = 0;
  std::string continent;
  std::string cq;
  std::string itu;
  std::string tokens;
};

bool ReadLine(const std::string& text, Line& line) {
  const std::vector<std::string> f = SplitCommas(text);
  // Needs the nine fixed fields plus the prefix field, and a non-blank primary prefix.
  if (f.size() < 10 || Trim(f[0]).empty()) return false;
  line.primary = Trim(f[0]);
  line.wae = line.primary[0] == '*';
  if (line.wae) line.primary.erase(0, 1);
  line.primary = Upper(line.primary);
  line.name = Trim(f[1]);
  // A number that does not parse gives 0, which rejects the line below.
  line.number = std::atoi(f[2].c_str());
  line.continent = Upper(Trim(f[3]));
  line.cq = Zone(f[4]);
  line.itu = Zone(f[5]);
  // The prefix field is the last; a comma inside it would split it.
  line.tokens = f[9];
  for (std::size_t i = 10; i < f.size(); ++i) line.tokens += "," + f[i];
  // Drops the ';' terminator and anything after it.
  if (const std::size_t end = line.tokens.find(';'); end != std::string::npos) line.tokens.resize(end);
  // Also rejects a primary prefix that was only "*".
  return line.number > 0 && !line.primary.empty();
}

std::string DxccPrefixOf(const Line& line) {
  if (line.number >= 1 && line.number <= static_cast<int>(DxccPrefixCount)) {
    // DXCC number n uses table entry n - 1; a number outside the table or a blank entry falls back
    // to the primary prefix cut to six characters.
    const std::string table = Trim(std::string(DxccPrefixTable[static_cast<std::size_t>(line.number) - 1]));
    if (!table.empty()) return table;
  }
  return line.primary.substr(0, kKeyWidth);
}

std::string WaeTextOf(const std::string& primary) {
  for (const WaeText& w : kWaeTexts)
    if (primary == w.list) return w.text;
  return primary.substr(0, kKeyWidth);
}

PrefixRecord EntryOf(const Line& line, const Token& token, const std::string& entityName) {
  PrefixRecord r;
  r.PrefixKey = token.text;
  r.DxccPrefix = DxccPrefixOf(line);
  r.CqZone = token.cq.empty() ? line.cq : token.cq;
  r.ItuZone = token.itu.empty() ? line.itu : token.itu;
  r.Continent = token.continent.empty() ? line.continent : token.continent;
  // The cuts to 30 and 17 match the string widths of EntityName and Remark.
  r.EntityName = entityName.substr(0, 30);
  if (line.wae) r.Remark = line.name.substr(0, 17);
  r.DxccNumber = static_cast<std::uint16_t>(line.number);
  // A WAE line always gets its WAE text. Other lines get the DXCC prefix only when the continent,
  // after the token's override, is "EU", and are left empty otherwise.
  if (line.wae)
    r.SpecialPrefix2 = WaeTextOf(line.primary);
  else if (r.Continent == "EU")
    r.SpecialPrefix2 = r.DxccPrefix;
  return r;
}

}  // namespace

std::string CountryListPath() {
  const char* named = std::getenv(kCountryListVariable);
  return named ? std::string(named) : std::string(kDefaultCountryList);
}

CountryListEntries ReadCountryList(std::istream& in) {
  std::vector<Line> lines;
  std::map<int, std::string> entityNames;
  for (std::string text; std::getline(in, text);) {
    Line line;
    if (!ReadLine(text, line)) continue;
    // emplace keeps the first name seen for a DXCC number, and the map's size counts distinct
    // numbers as Entities.
    if (!line.wae) entityNames.emplace(line.number, line.name);
    lines.push_back(std::move(line));
  }
  CountryListEntries entries;
  entries.Entities = static_cast<int>(entityNames.size());
  // WAE lines first, so that their whole calls win over the entity's.
  std::stable_partition(lines.begin(), lines.end(), [](const Line& l) { return l.wae; });
  std::set<std::string> calls;
  for (const Line& line : lines) {
    const auto named = entityNames.find(line.number);
    // A WAE line takes the name of the entity line with its DXCC number, and its own name when no
    // such line exists.
    const std::string& entityName = named != entityNames.end() ? named->second : line.name;
    std::stringstream tokens(line.tokens);
    for (std::string raw; tokens >> raw;) {
      Token token;
      if (!ReadToken(raw, token)) continue;
      // An over-long prefix is dropped without being counted; only over-long whole calls are
      // counted.
      if (token.text.size() > kKeyWidth) {
        if (token.wholeCall) ++entries.LongCallsLeftOut;
        continue;
      }
      if (token.wholeCall) {
        // Only the first record of each whole call is kept, and prefixes are not deduplicated.
        if (calls.insert(token.text).second) entries.WholeCalls.push_back(EntryOf(line, token, entityName));
      } else {
        entries.Prefixes.push_back(EntryOf(line, token, entityName));
      }
    }
  }
  return entries;
}

PrefixFileBuild BuildPrefixFileFromList(const std::string& list, const PrefixBuildProgress& progress) {
  PrefixFileBuild build;
  build.List = list;
  // Writes nothing unless QZPREFIX is open and holds no records.
  if (!PrefixTable || UsedRecords(PrefixTable) != 0) return build;
  std::ifstream in(list, std::ios::binary);
  if (!in) return build;
  CountryListEntries entries = ReadCountryList(in);
  if (entries.Prefixes.empty()) return build;
  const bool withCalls = PrefixSpecialTable && UsedRecords(PrefixSpecialTable) == 0;
  // When QZPREFES is closed or already filled, its records are left alone and the whole calls are
  // excluded from the total.
  if (!withCalls) entries.WholeCalls.clear();
  const int total = static_cast<int>(entries.Prefixes.size() + entries.WholeCalls.size());
  int done = 0;
  const auto tell = [&] {
    // Reports every 250 entries and at the last one. With a total of 600, the calls are 0 (below),
    // 250, 500 and 600.
    if (progress && (++done % 250 == 0 || done == total)) progress(done, total);
  };
  if (progress) progress(0, total);
  const RecordDoor<PrefixRecord> prefixes(PrefixTable, PrefixBuffer);
  for (PrefixRecord& r : entries.Prefixes) {
    // A failed Add ends that loop only; the whole calls are still tried.
    if (!prefixes.Add(r)) break;
    ++build.Prefixes;
    tell();
  }
  const RecordDoor<PrefixRecord> special(PrefixSpecialTable, PrefixSpecialBuffer);
  for (PrefixRecord& r : entries.WholeCalls) {
    if (!special.Add(r)) break;
    ++build.WholeCalls;
    tell();
  }
  FlushTable(PrefixTable);
  // QZPREFES is flushed only when something was added to it.
  if (build.WholeCalls > 0) FlushTable(PrefixSpecialTable);
  build.Built = build.Prefixes > 0;
  build.Entities = entries.Entities;
  return build;
}
