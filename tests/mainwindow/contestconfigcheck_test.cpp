/*
 * Checks the rules behind the contest configuration dialog without widgets. It covers which
 * missing or malformed entry is refused first, with which message and field, and when a missing
 * DOK or LDK is asked about. It also covers how times, dates and the postcode-and-town field are
 * read and written, which contests need the own locator, which period a category proposes, and how
 * the band report is totalled. CheckConfigInput takes the entries, the rule set and a yes/no
 * callback, so each test can script or forbid questions.
 */
#include "contestconfigcheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Builds the rule set for a contest code and category and keeps only the rules.
ContestRuleSet RulesOf(char code, int category = 1) {
  ContestRuleInputs inputs;
  inputs.ContestCode = code;
  inputs.Category = category;
  return BuildContestRuleSet(inputs).Rules;
}

// Entries that pass every check for 'V', so each case changes only what it tests. The DOK is not
// blank, so no DOK question arises.
ConfigInput ValidInput() {
  ConfigInput input;
  input.ContestCode = 'V';
  input.Name = "MVP 2013";
  input.PostCode = "18209";
  input.Locator = "JO64AC";
  input.Call = "DL1ABC";
  input.DokField = "V 01";
  input.DateFrom = "16.03.2013";
  input.DateTo = "16.03.2013";
  input.TimeFrom = "07:00";
  input.TimeTo = "10:30";
  input.ClockChosen = true;
  input.CategoryIndex = 0;
  return input;
}

}  // namespace

TEST(ConfigCheck, RefusesTheFirstMissingValueInTheStoreOrder) {
  struct Case {
    const char* what;
    std::function<void(ConfigInput&)> change;
    std::optional<ConfigRefusal> refusal;
  };
  const char* const noDate = "Eingabe eines Contest-Datums notwendig.";
  const char* const badDate = "Das Datum ist kein g\xFCltiges Datum (TT.MM.JJJJ).";
  const char* const badTime = "Die Zeit ist keine g\xFCltige Uhrzeit (hh:mm, 00:00 bis 23:59).";
  const char* const badLocator =
      "Der Standortlocator ist ung\xFCltig: zwei Buchstaben A-R, zwei Ziffern, zwei Buchstaben A-X (z.B. JO62QM).";
  // The cases follow the order of the checks: with name and postcode both cleared, only the name
  // is reported. An empty locator is refused only when required, but a malformed one always is. A
  // listener number replaces the call, empty times pass, and a missing category is refused unless
  // its group is disabled.
  const std::vector<Case> cases = {
      {"valid", [](ConfigInput&) {}, std::nullopt},
      {"no name, no PLZ", [](ConfigInput& i) { i.Name.clear(); i.PostCode.clear(); },
       ConfigRefusal{ConfigField::Name, "Eingabe eines Contest-Namens notwendig."}},
      {"no PLZ", [](ConfigInput& i) { i.PostCode.clear(); },
       ConfigRefusal{ConfigField::PostCode, "Angabe der Postleitzahl und des Ortes notwendig."}},
      {"locator needed", [](ConfigInput& i) { i.Locator.clear(); i.LocatorRequired = true; },
       ConfigRefusal{ConfigField::Locator, "Angabe des Standortlocators notwendig."}},
      {"locator not needed", [](ConfigInput& i) { i.Locator.clear(); }, std::nullopt},
      {"listener number instead of call", [](ConfigInput& i) { i.Call.clear(); i.Swl = "DE-1234"; }, std::nullopt},
      {"neither call nor listener number", [](ConfigInput& i) { i.Call.clear(); },
       ConfigRefusal{ConfigField::Call, "Eingabe des Rufzeichens notwendig."}},
      {"no start date", [](ConfigInput& i) { i.DateFrom.clear(); }, ConfigRefusal{ConfigField::DateFrom, noDate}},
      {"invalid end date", [](ConfigInput& i) { i.DateTo = "31.02.2013"; },
       ConfigRefusal{ConfigField::DateTo, badDate}},
      {"month 00 completed from 0700", [](ConfigInput& i) { i.DateFrom = "07.00.2026"; },
       ConfigRefusal{ConfigField::DateFrom, badDate}},
      {"no times", [](ConfigInput& i) { i.TimeFrom.clear(); i.TimeTo.clear(); }, std::nullopt},
      {"start time 25:99", [](ConfigInput& i) { i.TimeFrom = "25:99"; }, ConfigRefusal{ConfigField::TimeFrom, badTime}},
      {"end time 12:3", [](ConfigInput& i) { i.TimeTo = "12:3"; }, ConfigRefusal{ConfigField::TimeTo, badTime}},
      {"locator ZZ99ZZ", [](ConfigInput& i) { i.Locator = "ZZ99ZZ"; }, ConfigRefusal{ConfigField::Locator, badLocator}},
      {"locator cut short", [](ConfigInput& i) { i.Locator = "JO64"; }, ConfigRefusal{ConfigField::Locator, badLocator}},
      {"no clock mode", [](ConfigInput& i) { i.ClockChosen = false; },
       ConfigRefusal{ConfigField::ClockGroup, "Es wurde nicht bestimmt, ob der Computer mit Ortszeit l\xE4uft."}},
      {"no category", [](ConfigInput& i) { i.CategoryIndex = -1; },
       ConfigRefusal{ConfigField::CategoryGroup, "Sie haben keine Teilnahmeart angegeben."}},
      {"category of a stored contest", [](ConfigInput& i) { i.CategoryIndex = -1; i.CategoryEnabled = false; },
       std::nullopt},
  };
  const ContestRuleSet rules = RulesOf('V');
  for (const Case& c : cases) {
    ConfigInput input = ValidInput();
    c.change(input);
    // Any question fails the test, since none of these cases may ask one.
    const auto refusal = CheckConfigInput(input, rules, [](const std::string& q) -> bool {
      ADD_FAILURE() << "unexpected question " << q;
      return true;
    });
    EXPECT_EQ(refusal, c.refusal) << c.what;
  }
}

TEST(ConfigCheck, AsksForAMissingDokOrLdk) {
  struct Case {
    char code;
    int category;
    bool afterLog;
    bool answer;
    std::vector<std::string> questions;
    bool refused;
  };
  // Questions are recorded and given the case's answer. 'No' becomes a refusal on the DOK field
  // with no message of its own, 'yes' lets the input pass, and after the log no question is asked.
  const std::string dok = "Kein DOK angegeben. Trotzdem weiter?";
  const std::string ldk = "Kein LDK angegeben. Trotzdem weiter?";
  const Case cases[] = {
      {'V', 1, false, false, {dok}, true},
      {'V', 1, false, true, {dok}, false},
      {'V', 1, true, false, {}, false},  // after the log nobody asks
      {'A', 1, false, false, {ldk}, true},
      {'A', 1, false, true, {ldk}, false},
  };
  for (const Case& c : cases) {
    ConfigInput input = ValidInput();
    input.ContestCode = c.code;
    input.AfterLog = c.afterLog;
    // 'A' asks for an LDK when the field is empty. 'V' with two blanks shows that blanks count as
    // no DOK.
    input.DokField = c.code == 'A' ? "" : "  ";  // blanks are no DOK
    std::vector<std::string> asked;
    const auto refusal = CheckConfigInput(input, RulesOf(c.code, c.category), [&](const std::string& q) {
      asked.push_back(q);
      return c.answer;
    });
    EXPECT_EQ(asked, c.questions) << c.code;
    ASSERT_EQ(refusal.has_value(), c.refused) << c.code;
    if (refusal) {
      EXPECT_EQ(*refusal, (ConfigRefusal{ConfigField::Dok, ""}));
    }
  }
}

TEST(ConfigCheck, TimesAreReadInBothForms) {
  // Times read into seconds since midnight, with or without seconds: 07:30:15 is 7 × 3600 + 30 ×
  // 60 + 15 = 27015. Empty reads as 0, and each malformed form, 24:00 included, reads as -1.
  EXPECT_EQ(ReadContestTime("13:00:00"), 13 * 3600);
  EXPECT_EQ(ReadContestTime("13:00"), 13 * 3600);
  EXPECT_EQ(ReadContestTime("07:30:15"), 7 * 3600 + 30 * 60 + 15);
  EXPECT_EQ(ReadContestTime(""), 0);
  for (const char* noTime : {"25:99", "12:3", "12:60", "24:00", "ab:cd", "12:30:60", "12-30"}) EXPECT_EQ(ReadContestTime(noTime), -1) << noTime;
  // Writing gives hh:mm, and 0 is shown empty, matching an empty field reading as 0.
  EXPECT_EQ(ShowContestTime(13 * 3600), "13:00");
  EXPECT_EQ(ShowContestTime(0), "");
  EXPECT_EQ(ShowContestDate(ReadContestDate("16.03.2013")), "16.03.2013");
  EXPECT_EQ(ShowContestDate(-1), "");
}

TEST(ConfigCheck, TownFieldJoinsAndSplitsAtTheFirstBlank) {
  EXPECT_EQ(ComposeTownField("12345", "Bad Doberan"), "12345 Bad Doberan");
  // The joined field is cut to 50 characters: '12345 ' plus 60 x would be 66.
  EXPECT_EQ(ComposeTownField("12345", std::string(60, 'x')).size(), 50u);
  EXPECT_EQ(TownFieldPostCode("12345 Bad Doberan"), "12345");
  EXPECT_EQ(TownFieldTown("12345 Bad Doberan"), "Bad Doberan");
  // Without a blank, the whole text is the town and the postcode is empty.
  EXPECT_EQ(TownFieldPostCode("Rostock"), "");
  EXPECT_EQ(TownFieldTown("Rostock"), "Rostock");
}

TEST(ConfigCheck, LocatorIsRequiredWhereverTheContestSendsIt) {
  struct Case {
    char code;
    int category;
    bool sends;
  };
  // '8' sends it in field 3 only; 'V' categories 6 and 7 (VHF) send it, the others do not.
  const Case cases[] = {{'8', 3, true}, {'V', 1, false}, {'V', 6, true}, {'6', 1, false}};
  // Asked of code and category alone, before any rule set exists.
  for (const Case& c : cases) {
    ContestRuleInputs inputs;
    inputs.ContestCode = c.code;
    inputs.Category = c.category;
    EXPECT_EQ(SendsOwnLocator(inputs), c.sends) << c.code << c.category;
  }
}

TEST(ConfigCheck, CategoryProposesItsPeriodUnlessChangedByHand) {
  const ContestRuleSet rules = RulesOf('6');  // category 4 names period 2, whose end date is empty
  // Category 4 proposes its period in full. Its empty end date takes the start date, so both dates
  // read 03.11.2013.
  const PeriodProposal all = ProposePeriod(rules, 4, 0);
  EXPECT_EQ(all.DateFrom, "03.11.2013");
  EXPECT_EQ(all.DateTo, "03.11.2013");
  EXPECT_EQ(all.TimeFrom, "09:00:00");
  EXPECT_EQ(all.TimeTo, "17:00:00");
  // Fields marked as changed by hand are left out of the proposal as empty optionals, while the
  // rest are still proposed.
  const PeriodProposal kept = ProposePeriod(rules, 4, ChangedDateFrom | ChangedTimeTo);
  EXPECT_FALSE(kept.DateFrom);
  EXPECT_TRUE(kept.DateTo);
  EXPECT_TRUE(kept.TimeFrom);
  EXPECT_FALSE(kept.TimeTo);
  EXPECT_FALSE(ProposePeriod(RulesOf('V'), 1, 0).DateFrom);  // no period named
  EXPECT_FALSE(ProposePeriod(rules, 0, 0).DateFrom);
}

TEST(ConfigCheck, BandSummaryScoresByTheContestsSwitches) {
  ContestRecord contest;
  contest.BandQsos = {10, 5};
  contest.BandMultipliers = {3, 2};
  contest.BandPoints = {20, 10};
  contest.Band7Qsos = 1;
  contest.Band7Points = 4;
  ContestExtraRecord extra;

  ContestRuleSet plain;  // no multipliers
  // Without multipliers the QSO total adds both bands and band 7, 10 + 5 + 1 = 16, and the score
  // is the points sum 20 + 10 + 4 = 34. No multiplier or points line is shown.
  BandSummary s = ComputeBandSummary(plain, contest, extra);
  EXPECT_EQ(s.QsoTotalText, "16 QSO");
  EXPECT_EQ(s.MultiplierTotalText, "");
  EXPECT_EQ(s.PointsTotalText, "");
  EXPECT_EQ(s.ScoreText, "34 Pkt.");

  ContestRuleSet multiplied;
  multiplied.MultiplierKindSet = {MkDok};
  // With a multiplier kind the multipliers add to 3 + 2 = 5, and the score becomes 34 × 5 = 170.
  s = ComputeBandSummary(multiplied, contest, extra);
  EXPECT_EQ(s.MultiplierTotalText, "5 Multi x");
  EXPECT_EQ(s.PointsTotalText, "34 Punkte =");
  EXPECT_EQ(s.ScoreText, "170 Pkt.");

  multiplied.MultiplierScope = MultiplierScope::WholeContest;  // band 1 holds the contest-wide count
  // Whole-contest scope uses only band 1's count: 3 × 34 = 102.
  EXPECT_EQ(ComputeBandSummary(multiplied, contest, extra).Score, 3 * 34);

  ContestRuleSet bandSum;
  bandSum.MultiplierKindSet = {MkPlzArea};
  bandSum.ScoreIsBandSum = 1;
  bandSum.MultiplierNames[0] = "PLZ";
  // TotalsInExtraRecord makes the totals come from the extra record: 4 QSOs and a score of 10 × 2
  // + 7 = 27. The multiplier line uses the name PLZ, and the points total is hidden for a band-sum
  // score.
  contest.TotalsInExtraRecord = 255;
  extra.BandQsos[0] = 4;
  extra.BandMultipliers[0] = 2;
  extra.BandPoints[0] = 10;
  extra.BandPoints[9] = 7;  // points without multipliers count unmultiplied
  s = ComputeBandSummary(bandSum, contest, extra);
  EXPECT_EQ(s.Qsos, 4);
  EXPECT_EQ(s.Score, 27);
  EXPECT_EQ(s.MultiplierTotalText, "2 PLZ");
  EXPECT_FALSE(s.PointsTotalVisible);
  EXPECT_EQ(s.Bands[0].Points, 10);
}
