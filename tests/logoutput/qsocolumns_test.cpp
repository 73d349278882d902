/*
 * Checks that MeasureQsoColumns makes each column as wide as its widest trimmed value plus two,
 * never narrower than its heading. The points column counts only digits, so 12345 gives 5 and 250
 * gives 3. The third multiplier column measures the second call only when the rules name that
 * column "Call".
 */
#include <gtest/gtest.h>

#include <vector>

#include "qsocolumns.h"

namespace {

ContestQsoRecord Qso(const std::string& call, const std::string& sent, const std::string& received, int points,
                     const std::string& text1 = "", const std::string& call2 = "") {
  ContestQsoRecord q;
  q.Call = call;
  q.SetSentExchange(sent);
  q.SetReceivedExchange(received);
  q.Points = static_cast<std::int16_t>(points);
  q.MultiText1 = text1;
  q.Call2 = call2;
  return q;
}

std::vector<int> Widths(const QsoColumnWidths& w) {
  return {w.Received, w.Sent, w.Call, w.Points, w.Multiplier[0], w.Multiplier[1], w.Multiplier[2]};
}

// Worked case: "  DL1ABC/P  " trims to 8 characters, giving 10. "579 B36 GERMANY" gives 17 and "
// B36LONG " gives 9, while "599001" gives 8 and so keeps the heading's 9.
TEST(QsoColumnsTest, WidestTrimmedValuePlusTwoAndNeverNarrowerThanTheHeading) {
  ContestRuleSet rules;
  rules.MultiplierNames = {"DOK", "", ""};
  struct Case {
    const char* what;
    std::vector<ContestQsoRecord> qsos;
    std::vector<int> widths;  // received, sent, call, points, multiplier 1-3
  } const cases[] = {
      {"empty log: the headings", {}, {9, 9, 8, 1, 5, 2, 2}},
      {"short values keep the headings", {Qso("DL1A", "599", "599", 3, "B3")}, {9, 9, 8, 1, 5, 2, 2}},
      {"blanks around a value do not count",
       {Qso("  DL1ABC/P  ", "599001", "579 B36 GERMANY", 12345, " B36LONG ")},
       {17, 9, 10, 5, 9, 2, 2}},
      {"the widest of all QSOs",
       {Qso("DL1ABCDEFG", "5990001", "59", 2), Qso("OE1X", "599 1234567", "599", 250)},
       {9, 13, 12, 3, 5, 2, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(Widths(MeasureQsoColumns(rules, c.qsos)), c.widths) << c.what;
}

TEST(QsoColumnsTest, ThirdColumnMeasuresTheSecondCallOnlyWhenNamed) {
  const std::vector<ContestQsoRecord> qsos = {Qso("DL1A", "599", "599", 1, "", "OE1XYZ/QRP")};
  ContestRuleSet rules;
  // Without the name the column keeps its width of 2. Once named, "OE1XYZ/QRP" has 10 characters
  // plus two, giving 12.
  EXPECT_EQ(MeasureQsoColumns(rules, qsos).Multiplier[2], 2);
  rules.MultiplierNames[2] = "Call";
  EXPECT_EQ(MeasureQsoColumns(rules, qsos).Multiplier[2], 12);
}

}  // namespace
