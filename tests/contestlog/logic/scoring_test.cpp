#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "contestextrarecord.h"
#include "contestrecord.h"
#include "logscoring.h"
#include "multipliers.h"
#include "qsopoints.h"

namespace {

ContestQsoRecord Qso(const std::string& call, char band = 'c', const std::string& received = "") {
  ContestQsoRecord q;
  q.Call = call;
  q.Band = band;
  q.Mode = "CW";
  q.SetReceivedExchange(received);
  return q;
}

std::int32_t PointsOf(char code, const ContestQsoRecord& q, int category = 1, KivBuild build = KivBuild::Kivmvp,
                      const std::string& ownDok = "") {
  ContestRuleSet rules;
  QsoPointsInput in{q, rules};
  in.ContestCode = code;
  in.Category = category;
  in.Build = build;
  in.OwnDok = ownDok;
  return ContestQsoPoints(in);
}

TEST(ValueChecks, DokStateSpecialCallAndArea) {
  EXPECT_TRUE(IsValidDok("NM", '1'));
  EXPECT_FALSE(IsValidDok("NM", 'V'));
  EXPECT_FALSE(IsValidDok("M29", 'V'));
  EXPECT_FALSE(IsValidDok("123", 'V'));
  EXPECT_TRUE(IsValidDok("A12", 'V'));
  EXPECT_TRUE(IsValidDok("WN", 'V'));
  EXPECT_EQ(CheckUsState("TX"), "TX");
  EXPECT_EQ(CheckUsState("tx"), "");
  EXPECT_EQ(CheckUsState("XQ"), "");
  EXPECT_TRUE(IsSpecialStationCall("DK0ABC"));
  EXPECT_TRUE(IsSpecialStationCall("DQ1A"));
  EXPECT_TRUE(IsSpecialStationCall("DR5X"));
  EXPECT_TRUE(IsSpecialStationCall("DF1A"));
  EXPECT_FALSE(IsSpecialStationCall("DB0AB"));
  EXPECT_FALSE(IsSpecialStationCall("DS1AB"));
  EXPECT_TRUE(IsHolylandArea("A12HF"));
  EXPECT_FALSE(IsHolylandArea("A12HFX"));
  EXPECT_FALSE(IsHolylandArea("A12QQ"));
  EXPECT_TRUE(IsValidDokExchange("A12HF", 'H'));
  EXPECT_FALSE(IsValidDokExchange("A12", 'H'));
}

TEST(ValueChecks, SplitExchangeText) {
  struct Case { const char* text; const char* report; const char* first; const char* second; const char* third; };
  const Case cases[] = {
      {"599A12/B/C", "599", "A12", "B", "C"},
      {"599", "599", "", "", ""},
      {"59 X/Y/Z/W", "59 ", "X", "Y", "Z/W"},
      {"599ABC", "599", "ABC", "", ""},
  };
  for (const Case& c : cases) {
    const ExchangeTextParts p = SplitExchangeText(c.text);
    EXPECT_EQ(p.Report, c.report) << c.text;
    EXPECT_EQ(p.First, c.first) << c.text;
    EXPECT_EQ(p.Second, c.second) << c.text;
    EXPECT_EQ(p.Third, c.third) << c.text;
  }
}

TEST(QsoPoints, RulesByCode) {
  auto withDistance = [](char band, std::int32_t km) {
    ContestQsoRecord q = Qso("DL1ABC", band);
    q.Distance = km;
    return q;
  };
  auto onContinent = [](const std::string& call, const std::string& continent) {
    ContestQsoRecord q = Qso(call);
    q.Continent = continent;
    return q;
  };
  auto inMode = [](const std::string& call, const std::string& mode) {
    ContestQsoRecord q = Qso(call);
    q.Mode = mode;
    return q;
  };
  ContestQsoRecord notCounted = Qso("DL1ABC");
  notCounted.NotCounted = 1;
  struct Case {
    const char* what;
    char code;
    ContestQsoRecord qso;
    int category;
    KivBuild build;
    std::int32_t points;
  };
  const KivBuild mvp = KivBuild::Kivmvp;
  const Case cases[] = {
      {"NAC 2 m capped", 'N', withDistance('k', 2500), 1, mvp, 2000},
      {"NAC 13 cm doubled", 'N', withDistance('n', 2500), 1, mvp, 5000},
      {"NAC 4 m", 'N', withDistance('u', 2500), 1, mvp, 0},
      {"Februar XX", 'P', Qso("DL1ABC", 'c', "599XX"), 1, mvp, 20},
      {"Februar 00", 'P', Qso("DL1ABC", 'c', "59900"), 1, mvp, 100},
      {"Februar 0", 'P', Qso("DL1ABC", 'c', "5990"), 1, mvp, 100},
      {"Februar number", 'P', Qso("DL1ABC", 'c', "599123"), 1, mvp, 123},
      {"Februar no number", 'P', Qso("DL1ABC", 'c', "599AB"), 1, mvp, 0},
      {"Februar DN", 'P', Qso("DN1ABC", 'c', "59912"), 1, mvp, 100},
      {"Februar DN kivbb", 'P', Qso("DN1ABC", 'c', "59912"), 1, KivBuild::Kivbb, 32},
      {"Februar short call", 'P', Qso("DL", 'c', "59912"), 1, mvp, 0},
      {"Fieldday fixed cat 6", '9', onContinent("DL1ABC", "EU"), 6, mvp, 0},
      {"Fieldday portable EU", '9', onContinent("DL1ABC/P", "EU"), 6, mvp, 4},
      {"Fieldday portable DX", '9', onContinent("W1ABC/p", "NA"), 6, mvp, 6},
      {"Fieldday fixed DX", '9', onContinent("W1ABC", "NA"), 1, mvp, 3},
      {"HTP cat 6 class B", 'q', Qso("DL1ABC", 'c', "599X/B"), 6, mvp, 4},
      {"HTP cat 4", 'q', Qso("DL1ABC", 'c', "599X/A"), 4, mvp, 0},
      {"VFDB-Tage cat 2 FM", 'o', inMode("DL1ABC", "FM"), 2, mvp, 5},
      {"VFDB-Tage cat 2 SSB", 'o', inMode("DL1ABC", "SSB"), 2, mvp, 15},
      {"DIG short call", '7', Qso("DL"), 1, mvp, 10},
      {"DIG member", '7', Qso("DL1ABC", 'c', "5991234"), 1, mvp, 10},
      {"DIG NM", '7', Qso("DL1ABC", 'c', "599NM"), 1, mvp, 1},
      {"DIG distance", '7', withDistance('c', 321), 3, mvp, 321},
      {"WNA SSB", 'c', inMode("DL1ABC", "SSB"), 1, mvp, 4},
      {"Naval letter", 'i', Qso("DL1ABC", 'c', "599X12"), 1, mvp, 10},
      {"Naval number", 'i', Qso("DL1ABC", 'c', "599123"), 1, mvp, 1},
      {"RTC slash", '4', Qso("DL1ABC", 'c', "599A/B"), 1, mvp, 2},
      {"DTC", 'D', Qso("DL1ABC"), 1, mvp, 2},
      {"no rule", 'W', Qso("DL1ABC"), 1, mvp, 0},
      {"not counted", 'D', notCounted, 1, mvp, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PointsOf(c.code, c.qso, c.category, c.build), c.points) << c.what;
}

TEST(QsoPoints, OwnDokRules) {
  ContestQsoRecord noDok = Qso("DL1ABC");
  EXPECT_EQ(PointsOf('F', noDok, 1, KivBuild::Kivmvp, ""), 0);  // empty DOK equals the empty own DOK
  ContestQsoRecord own = Qso("DL1ABC");
  own.DokPart1 = "A01";
  EXPECT_EQ(PointsOf('B', own, 4, KivBuild::Kivmvp, "A01"), 1);
  EXPECT_EQ(PointsOf('B', own, 1, KivBuild::Kivmvp, "A01"), 0);
  EXPECT_EQ(PointsOf('B', noDok, 4, KivBuild::Kivmvp, ""), 2);
}

TEST(QsoPoints, KivnacHasNoRuleForFiveCodes) {
  for (char code : {'q', 'o', 'm', 'n', 'p'}) {
    EXPECT_EQ(PointsRuleOf(code, KivBuild::Kivnac), nullptr) << code;
    EXPECT_NE(PointsRuleOf(code, KivBuild::Kivmvp), nullptr) << code;
    ContestQsoRecord q = Qso("DL1ABC");
    q.Distance = 50;
    EXPECT_EQ(PointsOf(code, q, 1, KivBuild::Kivnac), 0) << code;
  }
}

TEST(QsoPoints, NordRing) {
  EXPECT_EQ(NordLocatorRing("JO31", "JO31"), 1);
  EXPECT_EQ(NordLocatorRing("JO31", "JO42"), 2);
  EXPECT_EQ(NordLocatorRing("JO31", "JN39"), 3);
}

ScoringContext DokContest(char code, MultiplierScope scope = MultiplierScope::PerBand) {
  ScoringContext c;
  c.ContestCode = code;
  c.Rules.MultiplierKindSet = {MkDok};
  c.Rules.MultiplierScope = scope;
  c.Rules.BandLetters[0] = 'b';
  c.Rules.BandLetters[1] = 'c';
  c.Rules.MultiplierNames[0] = "DOK";
  return c;
}

ContestQsoRecord WithDok(const std::string& dok, char band = 'c', std::int32_t id = 0) {
  ContestQsoRecord q = Qso("DL1ABC", band);
  q.DokPart1 = dok.substr(0, 6);
  q.RecordId = id;
  return q;
}

TEST(Multipliers, DokBonusesOfContest2) {
  const ScoringContext c = DokContest('2');
  struct Case { const char* dok; std::int64_t count; };
  for (const Case& k : {Case{"WN", 6}, Case{"ABN", 3}, Case{"ABCN", 1}, Case{"A01", 1}}) {
    MultiplierTally tally(c);
    tally.Add(WithDok(k.dok));
    EXPECT_EQ(tally.CurrentMultipliers('c'), k.count) << k.dok;
    EXPECT_EQ(tally.BandMultipliers()['c'], k.count) << k.dok;
    tally.Add(WithDok(k.dok));
    EXPECT_EQ(tally.CurrentMultipliers('c'), k.count) << k.dok << " twice";
  }
}

TEST(Multipliers, EmptyCallListCountsNoCallInListOnlyContests) {
  ScoringContext c;
  c.Rules.MultiplierKindSet = {MkSpecialCalls};
  for (char code : {'R', 'h', 'k'}) {
    c.ContestCode = code;
    EXPECT_FALSE(IsCallMultiplier(c, "DL1ABC")) << code;
  }
  c.ContestCode = 'V';
  EXPECT_TRUE(IsCallMultiplier(c, "DL1ABC"));
  c.Rules.SpecialCallList[0] = "DA0X";
  EXPECT_TRUE(IsCallMultiplier(c, "DA0X/P"));
  EXPECT_FALSE(IsCallMultiplier(c, "DL1ABC"));
  c.ContestCode = 'R';
  EXPECT_TRUE(IsCallMultiplier(c, "DA0X"));
}

TEST(Multipliers, DistrictAndMultiplierDoks) {
  ScoringContext c = DokContest('V');
  c.Rules.MultiplierDokList.DistrictLetters[0] = 'A';
  c.Rules.MultiplierDokList.DistrictLetters[1] = 'B';
  EXPECT_TRUE(IsDistrictDok(c, "A01"));
  EXPECT_FALSE(IsDistrictDok(c, "K01"));
  EXPECT_TRUE(IsMultiplierDok(c, "B12"));
  EXPECT_FALSE(IsMultiplierDok(c, "K12"));
  c.ContestCode = 'h';
  EXPECT_FALSE(IsDistrictDok(c, "K01"));
  EXPECT_TRUE(IsDistrictDok(c, "L01"));
}

// The stored log and the recount take a prefix under the same conditions:
// "DL" only with its element, only European ones under the EU element, and
// only with the club text in the received exchange.
TEST(Multipliers, PrefixesCountUnderTheContestsConditions) {
  struct Case {
    const char* name;
    MultiplierKindSet kinds;
    std::string clubText;
    std::string prefix;
    std::string continent;
    std::string received;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {"foreign", {MkPrefix}, "", "F ", "EU", "599", {"F"}},
      {"blank", {MkPrefix}, "", "  ", "EU", "599", {}},
      {"DL without its element", {MkPrefix}, "", "DL", "EU", "599", {}},
      {"DL with its element", {MkPrefix, MkDlCounts}, "", "DL", "EU", "599", {"DL"}},
      {"outside Europe, EU only", {MkPrefix, MkEuOnly}, "", "JA", "AS", "599", {}},
      {"in Europe, EU only", {MkPrefix, MkEuOnly}, "", "OK", "EU", "599", {"OK"}},
      {"club text missing", {MkPrefix}, "AGCW", "F", "EU", "599", {}},
      {"club text given", {MkPrefix}, "AGCW", "F", "EU", "599 AGCW", {"F"}},
  };
  for (const Case& k : cases) {
    ScoringContext c = DokContest('V');
    c.Rules.MultiplierKindSet = k.kinds;
    c.Rules.MultiplierNames[0] = "Prefix";
    c.Rules.MultiplierClubText = k.clubText;
    ContestQsoRecord q = Qso("XX1A", 'c', k.received);
    q.Prefix = k.prefix;
    q.Continent = k.continent;
    MultiplierTally tally(c);
    tally.Add(q);
    EXPECT_EQ(tally.List(MultiKind::Prefix, 'c'), k.listed) << k.name;
    const BandRecount r = RecountMultipliers(c, {q}, 'c');
    EXPECT_EQ(r.Multipliers, static_cast<std::int64_t>(k.listed.size())) << k.name;
    EXPECT_EQ(r.Columns[0], r.Multipliers) << k.name;
  }
}

TEST(Multipliers, ContestOneLeavesNmOut) {
  ScoringContext c = DokContest('1');
  MultiplierTally tally(c);
  tally.Add(WithDok("A01"));
  tally.Add(WithDok("NM"));
  EXPECT_EQ(tally.CurrentMultipliers('c'), 1);
  std::vector<ContestQsoRecord> log = {WithDok("A01"), WithDok("NM")};
  EXPECT_EQ(RecountMultipliers(c, log, 'c').Multipliers, 1);
}

// The state after each save equals a rebuild from the log saved so far.
TEST(Multipliers, IncrementalStateEqualsRebuild) {
  ScoringContext c = DokContest('2');
  c.Rules.MultiplierKindSet = {MkDok, MkPrefix, MkLocatorSquare, MkMemberNumber};
  std::mt19937 random(7);
  const char* doks[] = {"WN", "ABN", "A01", "B02", ""};
  const char* prefixes[] = {"DL", "F", "G", "OK"};
  const char bands[] = {'b', 'c'};
  std::vector<ContestQsoRecord> log;
  MultiplierTally running(c);
  for (int i = 1; i <= 300; ++i) {
    ContestQsoRecord q = WithDok(doks[random() % 5], bands[random() % 2], i);
    q.Prefix = prefixes[random() % 4];
    q.Locator = std::string("JO") + char('0' + random() % 4) + "1AA";
    q.Call2 = std::to_string(random() % 20);
    q.Points = static_cast<std::int16_t>(random() % 5);
    log.push_back(q);
    running.Add(q);
    MultiplierTally rebuilt(c);
    for (const ContestQsoRecord& r : log) rebuilt.Add(r);
    ASSERT_EQ(running.BandMultipliers(), rebuilt.BandMultipliers()) << i;
    ASSERT_EQ(running.BandPoints(), rebuilt.BandPoints()) << i;
    for (char band : bands) {
      ASSERT_EQ(running.CurrentMultipliers(band), rebuilt.CurrentMultipliers(band)) << i;
      ASSERT_EQ(running.List(MultiKind::Dok, band), rebuilt.List(MultiKind::Dok, band)) << i;
    }
  }
}

TEST(Multipliers, LocatorSquaresOfContestJOnlyOnTwoMetresAndSeventyCm) {
  ScoringContext c = DokContest('J');
  c.Rules.MultiplierKindSet = {MkLocatorSquare};
  c.Rules.MultiplierNames[2] = "Loc";
  c.Rules.BandLetters[2] = 'k';
  ContestQsoRecord low = Qso("DL1ABC", 'b');
  low.Locator = "JO31AA";
  ContestQsoRecord high = Qso("DL1ABC", 'k');
  high.Locator = "JO41AA";
  MultiplierTally tally(c);
  tally.Add(low);
  tally.Add(high);
  EXPECT_EQ(tally.CurrentMultipliers('b'), 0);
  EXPECT_EQ(tally.CurrentMultipliers('k'), 1);
  const std::vector<ContestQsoRecord> log = {low, high};
  EXPECT_EQ(RecountMultipliers(c, log, 'b').Multipliers, 0);
  EXPECT_EQ(RecountMultipliers(c, log, 'k').Columns[2], 1);
}

TEST(ScoreDisplay, PlainMultiplierContest) {
  ContestRuleSet rules;
  rules.MultiplierKindSet = {MkDok};
  rules.BandLetters[0] = 'c';
  std::array<std::int64_t, 256> points{}, qsos{}, multis{};
  points['c'] = 120;
  qsos['c'] = 40;
  multis['c'] = 15;
  const ScoreSummaryTexts t = ShowScoreSummary(rules, 'V', 'c', points, qsos, multis);
  EXPECT_EQ(t.MultiplierTotal, "15 Multi x");
  EXPECT_EQ(t.PointsTotal, "120 Punkte =");
  EXPECT_EQ(t.Score, "1800 Pkt.");
  EXPECT_EQ(t.QsoTotal, "40 QSO");
  EXPECT_EQ(t.Points[0], "  120");
  EXPECT_EQ(t.CurrentPosition, 0);
}

TEST(ScoreDisplay, SwitchesAndContestFive) {
  ContestRuleSet rules;
  std::array<std::int64_t, 256> points{}, qsos{}, multis{};
  points['b'] = 10;
  points['c'] = 10;
  multis['c'] = 3;
  ScoreSummaryTexts none = ShowScoreSummary(rules, 'V', 'b', points, qsos, multis);
  EXPECT_EQ(none.Score, "20 Pkt.");
  EXPECT_EQ(none.MultiplierTotal, "");
  EXPECT_EQ(none.PointsTotal, "");
  rules.MultiplierKindSet = {MkPlzArea};
  rules.ScoreIsBandSum = 1;
  rules.MultiplierNames[0] = "PLZ";
  ScoreSummaryTexts sum = ShowScoreSummary(rules, 'V', 'b', points, qsos, multis);
  EXPECT_EQ(sum.ScoreValue, 40);
  EXPECT_EQ(sum.MultiplierTotal, "3 PLZ");
  EXPECT_FALSE(sum.PointsTotalVisible);
  rules.BandLetters[0] = 'c';
  ScoreSummaryTexts five = ShowScoreSummary(rules, '5', 'b', points, qsos, multis);
  EXPECT_FALSE(five.ScoreVisible);
  EXPECT_EQ(five.Multipliers[0], "    0");
  EXPECT_EQ(five.PointsTotal, "20 Punkte");
  const BandScoreTexts band = ShowBandScore(rules, 'V', 'c', false, 10, 3, 4, 5);
  EXPECT_EQ(band.Multipliers, "  3");
  EXPECT_EQ(band.MultiCaption.substr(0, 6), "Multi ");
  rules.MultiplierScope = MultiplierScope::WholeContest;
  EXPECT_EQ(ShowBandScore(rules, 'V', 'c', false, 10, 3, 4, 5).MultiCaption, "Multi ");
}

}  // namespace
