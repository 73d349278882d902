/*
 * Tests multiplier scoring for a single entry and for the stored log. MemoryLog keeps QSOs in
 * memory and walks them in the order of BuildContestQsoKey's keys; a MultiplierTally fed from the
 * stored QSOs is read by EntryMultipliers, which evaluates a new entry tentatively, fills its
 * multiplier columns and counts, and then either withdraws the evaluation or keeps it with
 * EntrySaved. Further tests cover taking a QSO's prefix from a DXCC source, a member file read
 * again when it changes, and how band totals are stored and recounted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "datafilekeys.h"
#include "entrymultipliers.h"
#include "logscoring.h"
#include "memberfile.h"

namespace {

// The stored log walked by BuildContestQsoKey's keys, equal keys in storing
// order, as the QSO file's indexes walk it.
class MemoryLog : public QsoKeySearch {
 public:
  std::vector<ContestQsoRecord> Qsos;

  void Store(ContestQsoRecord q) {
    // Ids are 1-based and follow storing order.
    q.RecordId = static_cast<std::int32_t>(Qsos.size() + 1);
    Qsos.push_back(q);
  }
  void Walk(int keyNumber, const std::string& from,
            const std::function<bool(const ContestQsoRecord&)>& visit) override {
    // Each QSO's key is built from its stored byte form, so the order matches what
    // BuildContestQsoKey gives for the file.
    std::vector<std::pair<std::string, std::size_t>> keys;
    for (std::size_t i = 0; i < Qsos.size(); ++i) {
      std::uint8_t bytes[ContestQsoRecord::Size] = {};
      Qsos[i].WriteTo(bytes);
      std::string key;
      BuildContestQsoKey(bytes, keyNumber, key);
      keys.emplace_back(key, i);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The walk starts at the first key not below from and ends early when visit returns false.
    for (const auto& [key, i] : keys)
      if (key >= from && !visit(Qsos[i])) return;
  }
};

class Members : public MemberLookup {
 public:
  // Knows one member: base call DL1ABC with column "123", and "123" is the only member number.
  bool Find(const std::string& baseCall, std::string& column) const override {
    if (baseCall != "DL1ABC") return false;
    column = "123";
    return true;
  }
  bool IsMemberNumber(const std::string& number) const override { return number == "123"; }
};

ContestQsoRecord Q(const std::string& call, char band, const std::string& dok = "", const std::string& prefix = "",
                   const std::string& received = "599") {
  ContestQsoRecord q;
  q.Call = call;
  q.Band = band;
  q.Mode = "CW";
  q.DokPart1 = dok;
  q.Prefix = prefix;
  q.SetReceivedExchange(received);
  return q;
}

// Takes the QSO by value so the case tables can derive variants from one Q(...) call.
ContestQsoRecord With(ContestQsoRecord q, void (*change)(ContestQsoRecord&)) {
  change(q);
  return q;
}

// Settings for one case: contest code, included multiplier kinds, scope, and the names of the
// three columns.
struct Contest {
  char Code = 'V';
  std::vector<int> Kinds;
  MultiplierScope Scope = MultiplierScope::PerBand;
  std::array<const char*, 3> Names{"", "", ""};
};

ScoringContext Context(const Contest& s) {
  ScoringContext c;
  c.ContestCode = s.Code;
  for (int kind : s.Kinds) c.Rules.MultiplierKindSet.Include(kind);
  c.Rules.MultiplierScope = s.Scope;
  for (int i = 0; i < 3; ++i) c.Rules.MultiplierNames[i] = s.Names[i];
  // Bands b, c and k are the contest's first three band letters; every test looks only at these.
  c.Rules.BandLetters[0] = 'b';
  c.Rules.BandLetters[1] = 'c';
  c.Rules.BandLetters[2] = 'k';
  return c;
}

// Collects each kind's list on each of the three bands, so one comparison catches a change
// anywhere.
std::vector<std::vector<std::string>> AllLists(const MultiplierTally& tally) {
  std::vector<std::vector<std::string>> out;
  for (int k = 0; k < kMultiKindCount; ++k)
    for (char band : {'b', 'c', 'k'}) out.push_back(tally.List(static_cast<MultiKind>(k), band));
  return out;
}

std::vector<std::vector<ShownMultiplier>> AllShown(const EntryMultipliers& e) {
  std::vector<std::vector<ShownMultiplier>> out;
  for (int k = 0; k < kMultiKindCount; ++k)
    for (char band : {'b', 'c', 'k'}) out.push_back(e.List(static_cast<MultiKind>(k), band));
  return out;
}

}  // namespace

// Each case: a stored log, the entry on band 'c', the columns it gets and by
// how much the count of band 'c' grows. Every evaluation is then withdrawn
// and must leave lists and counts as they were.
TEST(EntryMultipliers, NewValuesColumnsCountsAndWithdrawal) {
  const Contest dok2{'2', {MkDok}, MultiplierScope::PerBand, {"DOK", "", ""}};
  const Contest prefix{'V', {MkPrefix}, MultiplierScope::PerBand, {"Prefix", "", ""}};
  const Contest prefixDl{'V', {MkPrefix, MkDlCounts}, MultiplierScope::PerBand, {"", "DXCC", ""}};
  const Contest prefixEu{'V', {MkPrefix, MkEuOnly}, MultiplierScope::PerBand, {"Prefix", "", ""}};
  const Contest prefixWhole{'V', {MkPrefix}, MultiplierScope::WholeContest, {"Prefix", "", ""}};
  const Contest squareAndCall{'V', {MkLocatorSquare, MkSpecialCalls}, MultiplierScope::PerBand, {"Loc", "Callmulti", ""}};
  const Contest dokL{'L', {MkDok}, MultiplierScope::PerBand, {"DOK", "", ""}};
  const Contest dokMode{'V', {MkDok}, MultiplierScope::ThirdMode, {"DOK", "", ""}};
  const Contest boc{'U', {MkDok}, MultiplierScope::PerBand, {"DOK", "", ""}};
  const Contest district{'V', {MkDok, MkDistrictDok}, MultiplierScope::PerBand, {"DOK", "", ""}};
  const Contest plzWhole{'5', {MkPlzArea}, MultiplierScope::WholeContest, {"PLZ", "", ""}};
  const Contest dig{'7', {MkMemberNumber}, MultiplierScope::PerBand, {"DIG", "", ""}};
  const Contest iparc{'Z', {MkPrefix}, MultiplierScope::PerBand, {"Prefix", "", ""}};
  const Contest vfdb{'Y', {MkLocatorSquare}, MultiplierScope::PerBand, {"Loc", "", ""}};
  const Contest hamburg{'J', {MkLocatorSquare}, MultiplierScope::PerBand, {"Loc", "", ""}};
  const Contest usState{'V', {MkUsState}, MultiplierScope::PerBand, {"US-State", "", ""}};

  auto notCounted = [](ContestQsoRecord& q) { q.NotCounted = 1; };
  auto ssb = [](ContestQsoRecord& q) { q.Mode = "SSB"; };
  auto square = [](ContestQsoRecord& q) { q.Locator = "JO31AB"; };
  auto area = [](ContestQsoRecord& q) { q.StateOrPlz = "TX"; };
  auto asia = [](ContestQsoRecord& q) { q.Continent = "AS"; };
  auto europe = [](ContestQsoRecord& q) { q.Continent = "EU"; };
  auto digNumber = [](ContestQsoRecord& q) { q.Call2 = "4711"; };

  struct Case {
    const char* name;
    Contest setup;
    std::vector<ContestQsoRecord> log;
    ContestQsoRecord entry;
    const char* col1;
    const char* col2;
    const char* col3;
    std::int64_t grows;
    std::uint8_t fromDistrictU = 0;
    char currentBand = 'c';
  };
  // Prefix, state and member values in the columns are padded with blanks to six characters, while
  // DOKs, squares and calls are not. Under contest '2' some DOKs raise the count by more than one,
  // as the grows column shows.
  const Case cases[] = {
      {"'2' WN", dok2, {}, Q("DL1A", 'c', "WN"), "WN", "", "", 6},
      {"'2' ABN", dok2, {}, Q("DL1A", 'c', "ABN"), "ABN", "", "", 3},
      {"'2' ABCN", dok2, {}, Q("DL1A", 'c', "ABCN"), "ABCN", "", "", 1},
      {"'2' WN worked", dok2, {Q("DL2B", 'c', "WN")}, Q("DL1A", 'c', "WN"), "", "", "", 0},
      {"DOK worked on another band", dok2, {Q("DL2B", 'b', "A01")}, Q("DL1A", 'c', "A01"), "A01", "", "", 1},
      {"DOK worked by a QSO not counted", dok2, {With(Q("DL2B", 'c', "A01"), notCounted)}, Q("DL1A", 'c', "A01"),
       "A01", "", "", 1},
      {"DL without element 3", prefix, {}, Q("DL1A", 'c', "", "DL"), "", "", "", 0},
      {"DL with element 3", prefixDl, {}, Q("DL1A", 'c', "", "DL"), "", "DL    ", "", 1},
      {"prefix on another band", prefix, {Q("F5A", 'b', "", "F")}, Q("F6B", 'c', "", "F"), "F     ", "", "", 1},
      {"prefix outside Europe", prefixEu, {}, With(Q("JA1A", 'c', "", "JA"), asia), "", "", "", 0},
      {"prefix in Europe", prefixEu, {}, With(Q("OK1A", 'c', "", "OK"), europe), "OK    ", "", "", 1},
      {"prefix once per contest", prefixWhole, {Q("F5A", 'b', "", "F")}, Q("F6B", 'c', "", "F"), "", "", "", 0},
      {"square worked, call still counts", squareAndCall, {With(Q("DL2B", 'c'), square)},
       With(Q("DL1A/P", 'c'), square), "", "DL1A/P", "", 1},
      {"'L' counts every DOK", dokL, {Q("DL2B", 'c', "DVL")}, Q("DL1A", 'c', "DVL"), "DVL", "", "", 1},
      {"DOK in another mode", dokMode, {Q("DL2B", 'c', "A01")}, With(Q("DL1A", 'c', "A01"), ssb), "A01", "", "", 1},
      {"DOK in the same mode", dokMode, {Q("DL2B", 'c', "A01")}, Q("DL1A", 'c', "A01"), "", "", "", 0},
      {"'U' own side, from U", boc, {}, Q("DL1A", 'c', "U01"), "U01", "", "", 1, 0xFF},
      {"'U' other side, from U", boc, {}, Q("DL1A", 'c', "A01"), "A01", "", "", 2, 0xFF},
      {"'U' district U, not from U", boc, {}, Q("DL1A", 'c', "U01"), "U01", "", "", 2},
      {"'U' other, not from U", boc, {}, Q("DL1A", 'c', "A01"), "A01", "", "", 1},
      {"district letter worked", district, {Q("DL2B", 'c', "A01")}, Q("DL1A", 'c', "A02"), "A02", "", "", 1},
      {"PLZ worked on another band", plzWhole, {With(Q("DL2B", 'b'), [](ContestQsoRecord& q) { q.StateOrPlz = "12"; })},
       With(Q("DL1A", 'c'), [](ContestQsoRecord& q) { q.StateOrPlz = "12"; }), "", "", "", 0},
      {"member number off the current band", dig, {}, With(Q("DL1A", 'b'), digNumber), "4711  ", "", "4711", 0},
      {"member number on the current band", dig, {}, With(Q("DL1A", 'c'), digNumber), "4711  ", "", "4711", 1},
      {"'Z' with an area", iparc, {}, With(Q("4X1A", 'c', "", "4X"), area), "", "", "", 0},
      {"'Y' square", vfdb, {}, With(Q("DL1A", 'c'), square), "JO31", "", "", 5},
      {"'J' square on 80 m", hamburg, {}, With(Q("DL1A", 'c'), square), "", "", "", 0},
      {"'J' square on 2 m", hamburg, {}, With(Q("DL1A", 'k'), square), "JO31", "", "", 1, 0, 'k'},
      {"US state", usState, {With(Q("K1A", 'b'), area)}, With(Q("W5A", 'c'), area), "TX    ", "", "", 1},
  };
  for (const Case& k : cases) {
    ScoringContext c = Context(k.setup);
    // DL1A is the special call and A a district letter in every case; contests '2', 'U' and 'L'
    // get an empty DOK list instead.
    c.Rules.SpecialCallList[0] = "DL1A";
    c.FromDistrictU = k.fromDistrictU;
    c.Rules.MultiplierDokList.DistrictLetters[0] = 'A';
    if (k.setup.Code == '2' || k.setup.Code == 'U' || k.setup.Code == 'L') c.Rules.MultiplierDokList = {};
    MemoryLog log;
    MultiplierTally tally(c);
    for (const ContestQsoRecord& q : k.log) {
      log.Store(q);
      // The tally is fed the log's copy, which carries the RecordId set by Store.
      tally.Add(log.Qsos.back());
    }
    EntryMultipliers entry(c, tally, &log);
    // Lists and totals are taken before evaluation so the withdrawal can be compared against them.
    const auto lists = AllShown(entry);
    const auto bandTotals = entry.BandMultipliers();
    const std::int64_t before = entry.CurrentMultipliers(k.currentBand);

    ContestQsoRecord q = k.entry;
    // A stale value in column 1 must be overwritten, with empty text when the entry brings
    // nothing.
    q.MultiText1 = "old";
    entry.DetermineMultiplier(q, k.currentBand);
    EXPECT_EQ(q.MultiText1, k.col1) << k.name;
    EXPECT_EQ(q.MultiText2, k.col2) << k.name;
    // Column 3 is carried in Call2.
    EXPECT_EQ(q.Call2, k.col3) << k.name;
    EXPECT_EQ(entry.CurrentMultipliers(k.currentBand) - before, k.grows) << k.name;

    // Withdrawal must restore every list and both kinds of totals exactly.
    entry.WithdrawEntryMultipliers();
    EXPECT_EQ(AllShown(entry), lists) << k.name;
    EXPECT_EQ(entry.BandMultipliers(), bandTotals) << k.name;
    EXPECT_EQ(entry.CurrentMultipliers(k.currentBand), before) << k.name;
  }
}

// Saving the evaluated entry leaves the same state as a rebuild that
// includes it; the entry's new count is what the rebuild counts.
TEST(EntryMultipliers, SavedEntryMatchesRebuild) {
  ScoringContext c = Context({'2', {MkDok, MkPrefix, MkLocatorSquare}, MultiplierScope::PerBand, {"DOK", "", ""}});
  MemoryLog log;
  MultiplierTally tally(c);
  EntryMultipliers entry(c, tally, &log);
  const char* doks[] = {"WN", "A01", "ABN", "A01", "WN", "B02"};
  const char* prefixes[] = {"F", "G", "F", "OK", "G", "F"};
  for (int i = 0; i < 6; ++i) {
    // Even i go on band 'c' and odd on 'b', with repeated DOKs, prefixes and squares so some
    // entries bring nothing new.
    ContestQsoRecord q = Q("DL" + std::to_string(i) + "A", i % 2 ? 'b' : 'c', doks[i], prefixes[i]);
    q.Locator = i < 3 ? "JO31AA" : "JO40AA";
    entry.DetermineMultiplier(q, q.Band);
    const std::int64_t tentative = entry.CurrentMultipliers(q.Band);
    const auto tentativeTotals = entry.BandMultipliers();
    log.Store(q);
    // Both EntrySaved and tally.Add run for each saved QSO, and the tally's lists must still equal
    // the rebuild's.
    entry.EntrySaved();
    tally.Add(log.Qsos.back());
    MultiplierTally rebuilt(c);
    for (const ContestQsoRecord& r : log.Qsos) rebuilt.Add(r);
    EXPECT_EQ(tentative, rebuilt.CurrentMultipliers(q.Band)) << i;
    EXPECT_EQ(tentativeTotals, rebuilt.BandMultipliers()) << i;
    EXPECT_EQ(AllLists(tally), AllLists(rebuilt)) << i;
  }
}

TEST(EntryMultipliers, PanelMarksNewAndWorkedValues) {
  ScoringContext c = Context({'V', {MkDok, MkPrefix}, MultiplierScope::PerBand, {"DOK", "Prefix", ""}});
  MemoryLog log;
  MultiplierTally tally(c);
  for (const auto& q : {Q("DL2B", 'c', "A01", "F"), Q("DL3C", 'c', "C01", "G")}) {
    log.Store(q);
    tally.Add(log.Qsos.back());
  }
  EntryMultipliers entry(c, tally, &log);
  ContestQsoRecord q = Q("DL1A", 'c', "B01", "G");
  entry.DetermineMultiplier(q, 'c');
  // Lists are sorted and include the entry's value: the unworked DOK B01 is marked 1, the prefix
  // G, worked before on this band and the entry's too, is marked 2, and the rest 0.
  EXPECT_EQ(entry.List(MultiKind::Dok, 'c'),
            (std::vector<ShownMultiplier>{{"A01", 0}, {"B01", 1}, {"C01", 0}}));
  EXPECT_EQ(entry.List(MultiKind::Prefix, 'c'), (std::vector<ShownMultiplier>{{"F", 0}, {"G", 2}}));
  // Lists are per band, and nothing was worked on 'b'.
  EXPECT_TRUE(entry.List(MultiKind::Dok, 'b').empty());
}

// Gates before any kind is evaluated, and contest 'p' keeping column 3 only
// for members with a number.
TEST(EntryMultipliers, ExchangeTextGatesAndDswMembers) {
  struct Case {
    const char* name;
    char code;
    const char* text;
    const char* call;
    const char* received;
    const char* col1;
    const char* col3;
  };
  // A club text must follow the report: "599AB" lacks XYZ and gets no column. Under 'i' a digit as
  // fourth character keeps column 1 empty, and under 'p' DL1ABC/P is found by its base call.
  const Case cases[] = {
      {"text missing", 'V', "XYZ", "DL1ABC", "599AB", "", ""},
      {"text present", 'V', "XYZ", "DL1ABC", "599XYZ", "F     ", ""},
      {"Naval, digit fourth", 'i', "Naval", "DL1ABC", "5991", "", "77"},
      {"Naval, letter fourth", 'i', "Naval", "DL1ABC", "599A", "F     ", "77"},
      {"'p' member", 'p', "", "DL1ABC/P", "599", "F     ", "77"},
      {"'p' no member", 'p', "", "DL2XYZ", "599", "F     ", ""},
  };
  Members members;
  for (const Case& k : cases) {
    ScoringContext c = Context({k.code, {MkPrefix}, MultiplierScope::PerBand, {"Prefix", "", ""}});
    c.Rules.MultiplierClubText = k.text;
    c.Members = &members;
    MemoryLog log;
    MultiplierTally tally(c);
    EntryMultipliers entry(c, tally, &log);
    ContestQsoRecord q = Q(k.call, 'c', "", "F", k.received);
    // Call2 is preset so each case shows whether column 3 is cleared or kept.
    q.Call2 = "77";
    entry.DetermineMultiplier(q, 'c');
    EXPECT_EQ(q.MultiText1, k.col1) << k.name;
    EXPECT_EQ(q.Call2, k.col3) << k.name;
  }
}

// Contest 'p' counts a member code only when the list names it as a number.
TEST(EntryMultipliers, DswMemberCodesInTheTally) {
  ScoringContext c = Context({'p', {MkMemberCode}, MultiplierScope::WholeContest, {"DSW", "", ""}});
  Members members;
  c.Members = &members;
  MultiplierTally tally(c);
  // Both QSOs come from the member DL1ABC, but only 123 is a member number, so only it is listed.
  for (const char* number : {"123", "999"}) {
    ContestQsoRecord q = Q("DL1ABC", 'c');
    q.Call2 = number;
    tally.Add(q);
  }
  EXPECT_EQ(tally.List(MultiKind::MemberCode, 'c'), std::vector<std::string>{"123"});
}

namespace {

class FakeDxcc : public DxccSource {
 public:
  // Knows only calls starting with DL, giving them DXCC prefix DL, second prefix DA and continent
  // EU.
  bool Find(const std::string& call, std::int32_t, std::uint8_t&, PrefixRecord& entity) override {
    if (call.rfind("DL", 0) != 0) return false;
    entity.DxccPrefix = "DL";
    entity.SpecialPrefix2 = "DA";
    entity.Continent = "EU";
    return true;
  }
  // Returns a fixed UA9 entity in Asia.
  PrefixRecord Chosen() override {
    PrefixRecord r;
    r.DxccPrefix = "UA9";
    r.Continent = "AS";
    return r;
  }
};

}  // namespace

TEST(EntryMultipliers, QsoPrefixFromTheDxccEntity) {
  struct Case {
    const char* name;
    std::vector<int> kinds;
    const char* call;
    const char* oldPrefix;
    std::uint8_t fixed, choiceMade;
    bool result;
    const char* prefix;
    const char* continent;
  };
  // A non-empty old prefix survives a found entity but not a failed lookup, and PrefixFixed keeps
  // it even for an unknown call.
  const Case cases[] = {
      {"DXCC prefix", {MkPrefix}, "DL1ABC", "", 0, 0, true, "DL", "EU"},
      {"prefix kept", {MkPrefix}, "DL1ABC", "XX", 0, 0, true, "XX", "EU"},
      {"second prefix", {MkPrefix, MkSecondPrefix}, "DL1ABC", "", 0, 0, true, "DA", "EU"},
      {"own prefix", {MkOwnPrefix}, "DL10ABC", "XX", 0, 0, true, "DL10", "EU"},
      {"own prefix, unknown call", {MkOwnPrefix}, "9A1ABC", "", 0, 0, true, "9A1", ""},
      {"unknown call", {MkPrefix}, "ZZ9ZZ", "XX", 0, 0, false, "", ""},
      {"unknown short call", {MkPrefix}, "ZZ", "XX", 0, 0, true, "", ""},
      {"fixed", {MkPrefix}, "ZZ9ZZ", "XX", 1, 0, true, "XX", ""},
      {"choice made", {MkPrefix}, "UA9ABC", "", 0, 1, true, "UA9", "AS"},
  };
  FakeDxcc dxcc;
  for (const Case& k : cases) {
    ContestRuleSet rules;
    for (int kind : k.kinds) rules.MultiplierKindSet.Include(kind);
    ContestQsoRecord q = Q(k.call, 'c', "", k.oldPrefix);
    q.PrefixFixed = k.fixed;
    // made is passed by reference; with 1 the entity comes from Chosen instead of Find, as the
    // UA9ABC case shows.
    std::uint8_t made = k.choiceMade;
    const bool result = DetermineQsoPrefix(q, rules, dxcc, made, [](const ContestQsoRecord&) { return 40000; });
    EXPECT_EQ(result, k.result) << k.name;
    EXPECT_EQ(q.Prefix, k.prefix) << k.name;
    EXPECT_EQ(q.Continent, k.continent) << k.name;
    EXPECT_EQ(q.Points, k.result ? 40000 : 0) << k.name << ": points above 32767 fit the unsigned 16-bit field";
  }
  // The own prefix is cut to six characters at most, so "ABCDEFG1" yields "ABCDEF", and "G4X"
  // stops after its digit.
  EXPECT_EQ(OwnCallPrefix("ABCDEFG1"), "ABCDEF");
  EXPECT_EQ(OwnCallPrefix("G4X"), "G4");
}

TEST(MemberFile, ReadOnceAndAgainWhenChanged) {
  // The process id in the name keeps parallel test processes on separate files.
  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("members_" + std::to_string(::getpid()));
  std::filesystem::remove(path);
  MemberFile members(path);
  std::string column;
  EXPECT_FALSE(members.Find("DL1ABC", column)) << "missing file";
  // A line without ';' is ignored, and DL1ABC appears on two lines.
  std::ofstream(path, std::ios::binary) << "DL1ABC;Anna;Bonn;4711;x\r\nDL2XYZ;Bert;Bonn;12\r\nnocolumns\r\nDL1ABC;again;;9;\r\n";
  EXPECT_TRUE(members.Find("DL1ABC", column));
  EXPECT_EQ(column, "4711");
  EXPECT_TRUE(members.Find("DL2XYZ", column));
  EXPECT_EQ(column, "") << "a fourth column without a following ';' is empty";
  EXPECT_FALSE(members.Find("nocolumns", column));
  // Numbers are compared with blanks trimmed; 12 fails because its column lacks the closing ';'.
  EXPECT_TRUE(members.IsMemberNumber(" 4711 "));
  EXPECT_FALSE(members.IsMemberNumber("12"));
  EXPECT_TRUE(members.IsMemberNumber("9")) << "the first line of a call counts, but any line's number is a member";
  // Every lookup so far came from one read.
  EXPECT_EQ(members.Loads(), 1);
  // Appending changes the file, so the next Find reads it again and the one after does not.
  std::ofstream(path, std::ios::binary | std::ios::app) << "DL3NEW;C;D;55;\r\n";
  EXPECT_TRUE(members.Find("DL3NEW", column));
  EXPECT_EQ(members.Loads(), 2);
  EXPECT_TRUE(members.Find("DL3NEW", column));
  EXPECT_EQ(members.Loads(), 2);
  std::filesystem::remove(path);
  // Once the file is gone, its former content no longer answers.
  EXPECT_FALSE(members.Find("DL3NEW", column));
}

// Totals beyond a field's range are stored at its maximum, never wrapped.
TEST(StoredTotals, SaturateAtTheFieldRange) {
  std::array<BandRecount, 100> totals{};
  totals[0].Qsos = 70000;
  totals[0].Multipliers = 65536;
  totals[0].Columns = {40000, 5, 0};
  totals[6].Multipliers = 300;
  std::array<std::int64_t, 100> points{};
  points[0] = 5'000'000'000;
  ContestRecord contest;
  ContestExtraRecord extra;
  // Columns[0] is stored in BandMultipliers2 and Columns[1] in BandMultipliers3, and entry 6 goes
  // to Band7Multipliers; 5,000,000,000 exceeds the 32-bit range and is stored as 2147483647.
  StoreContestTotals(totals, points, contest, extra);
  EXPECT_EQ(contest.BandQsos[0], 65535);
  EXPECT_EQ(contest.BandMultipliers[0], 65535);
  EXPECT_EQ(contest.BandPoints[0], 2147483647);
  EXPECT_EQ(contest.BandMultipliers2[0], 32767);
  EXPECT_EQ(contest.BandMultipliers3[0], 5);
  EXPECT_EQ(contest.Band7Multipliers, 300) << "more than 8 bits";
}

TEST(StoredTotals, RecountReportsProgress) {
  ScoringContext c = Context({'V', {MkDok}, MultiplierScope::PerBand, {"DOK", "", ""}});
  // 260 identical QSOs on band 'c' with the same DOK, all in one band.
  std::vector<ContestQsoRecord> log(260, Q("DL1A", 'c', "A01"));
  std::vector<int> positions;
  std::array<std::int64_t, 256> bandPoints{};
  std::array<std::int64_t, 100> points{};
  // The callback records each reported position in order.
  RecountContestTotals(c, log, bandPoints, points, [&](int position) { positions.push_back(position); });
  // Two walks over the band's 260 QSOs: every tenth of 520 visits.
  ASSERT_EQ(positions.size(), 52u);
  EXPECT_EQ(positions.front(), 10);
  EXPECT_EQ(positions[49], 0);
  EXPECT_EQ(positions.back(), 20);
}
