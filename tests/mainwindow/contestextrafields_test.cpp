/*
 * Tests the helpers for contest-specific extra fields. It covers turning stored numbers into shown
 * text and typed text back into numbers, naming station description files and writing and reading
 * them back, and what InitContestRuleSet does to the contest record, the global LanguageFlag and
 * the information messages. ScriptedUi captures those messages so that the last test can count
 * them.
 */
#include "contestextrafields.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "initcontestruleset.h"
#include "language.h"
#include "scriptedui.h"

TEST(ExtraFields, NumberFieldsShowAndStoreByContest) {
  struct Case {
    char code;
    std::int32_t stored;
    const char* shown;
    const char* typed;
    std::int32_t value;
  };
  // Each row gives a code, a stored value with its shown text, then a typed text with the value it
  // stores. A stored -1 shows as XX for 'P', as NM for '6' and as 0 for '7'. For '6', 42 is
  // right-aligned in five columns and a typed 0 stores -1. For 'f', " 12x" keeps its leading 12.
  const Case cases[] = {
      {'P', -1, "XX", "XX", -1},   {'P', 0, "00", "07", 7},       {'q', 7, "07", "", 0},
      {'6', -1, "NM", "NM", 0},    {'6', 42, "   42", "0", -1}, {'7', -1, "0", "0", -1},
      {'f', 123, "123", " 12x", 12}, {'k', 0, "0", "-5", -5},    {'m', 9999, "9999", "12345", 12345},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberFieldText(c.code, c.stored), c.shown) << c.code << c.stored;
    EXPECT_EQ(NumberFieldValue(c.code, c.typed), c.value) << c.code << c.typed;
  }
  // A leading number past the int32 range is clamped at INT32_MAX.
  EXPECT_EQ(LeadingNumberValue("99999999999"), INT32_MAX);
}

TEST(ExtraFields, StationDescriptionFileNamesTheContestAndItsId) {
  // A missing trailing slash on the folder is added. For 'b' the id is padded with blanks after
  // the prefix, and a code without station files gives no name.
  EXPECT_EQ(StationDescriptionFile("/data", 'b', 12), "/data/OQRP    12.STN");
  EXPECT_EQ(StationDescriptionFile("/data/", 'j', 123456), "/data/mssprint123456.STN");
  EXPECT_FALSE(StationDescriptionFile("/data/", 'V', 1));
}

TEST(ExtraFields, StationDescriptionRoundTripsWithCrLf) {
  std::string dir = (std::filesystem::temp_directory_path() / "kivstnXXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so afterwards dir holds the path of the folder it
  // created.
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/OQRP     1.STN";
  const std::vector<std::string> lines = {"TX: Eigenbau", "", "Antenne: Dipol \xFC" "ber Dach"};
  ASSERT_TRUE(WriteStationDescription(path, lines));
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // Every line, including the empty one and the last one, ends with CR LF, and the non-ASCII byte
  // is written unchanged.
  EXPECT_EQ(bytes, "TX: Eigenbau\r\n\r\nAntenne: Dipol \xFC" "ber Dach\r\n");
  EXPECT_EQ(ReadStationDescription(path), lines);
  // Both a missing file and a path into a folder that does not exist fail by returning an empty
  // result or false.
  EXPECT_FALSE(ReadStationDescription(dir + "/missing.STN"));
  EXPECT_FALSE(WriteStationDescription(dir + "/no/such/dir.STN", lines));
  std::filesystem::remove_all(dir);
}

TEST(InitContestRuleSet, AppliesTheSideEffectsOfTheBuild) {
  ScriptedUi ui;
  ContestRuleSet rules;
  ContestRecord contest;

  contest.Category = 7;
  // Code 'h' resets category 7 to 0 and posts exactly one information message.
  InitContestRuleSet(rules, 'h', contest, "JO64AC", "Hans", RuleDataVariant::Standard);
  EXPECT_EQ(contest.Category, 0);
  EXPECT_EQ(ui.Texts(UiEventKind::Information), std::vector<std::string>{"SWL wird nicht unterst\xFCtzt"});

  contest = ContestRecord{};
  InitContestRuleSet(rules, '6', contest, "", "", RuleDataVariant::Standard);
  EXPECT_EQ(contest.TotalsInExtraRecord, 255);
  EXPECT_EQ(rules.ContestName, "HSC-CW-Contest");

  // Code 'H' clears LanguageFlag, and the flag is set back to 1 afterwards because other tests
  // read this global.
  LanguageFlag = 1;
  InitContestRuleSet(rules, 'H', contest, "", "", RuleDataVariant::Standard);
  EXPECT_EQ(LanguageFlag, 0);
  LanguageFlag = 1;

  // A code without an entry leaves the record untouched.
  contest = ContestRecord{};
  contest.Category = 3;
  InitContestRuleSet(rules, 'W', contest, "", "", RuleDataVariant::Standard);
  EXPECT_EQ(contest.Category, 3);
  EXPECT_EQ(contest.TotalsInExtraRecord, 0);
  // The count is still 1, so code 'W' posted no message.
  EXPECT_EQ(ui.Texts(UiEventKind::Information).size(), 1u);
}
