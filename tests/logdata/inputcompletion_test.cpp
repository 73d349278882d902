/*
 * Checks that CompleteDateText and CompleteTimeText expand abbreviated typed input into full dates
 * and times, using tables of typed text and expected results. The fixture fixes the clock, so
 * inputs without a year take a known one.
 */
#include "clock.h"
#include "inputcompletion.h"

#include <gtest/gtest.h>

class InputCompletion : public ::testing::Test {
 protected:
  // The clock is fixed in 2026, so "53" or "12.03" come out with that year. TearDown clears it so
  // later tests see the real clock.
  void SetUp() override { SetFixedClock({2026, 12, 14, 9, 30, 0, 0}); }
  void TearDown() override { ClearFixedClock(); }
};

TEST_F(InputCompletion, DatesAreCompletedByLengthAndDots) {
  const std::pair<const char*, const char*> cases[] = {
      {"53", "05.03.2026"},          {"5.3", "05.03.2026"},         {"123", "12.03.2026"},
      {"5.12", "05.12.2026"},        {"12.3", "12.03.2026"},        {"1203", "12.03.2026"},
      {"12326", "12.03.2026"},       {"12352", "12.03.1952"},       {"12.03", "12.03.2026"},
      {"12.03.", "12.03.2026"},      {"1.3.26", "01.03.2026"},      {"120326", "12.03.2026"},
      {"120376", "12.03.1976"},      {"12.3.26", "12.03.2026"},     {"1.03.26", "01.03.2026"},
      {"12032026", "12.03.2026"},    {"12.03.26", "12.03.2026"},    {"12.03.99", "12.03.1999"},
      {"1.3.2026", "01.03.2026"},    {"12.3.2026", "12.03.2026"},   {"1.12.2026", "01.12.2026"},
      {"12.03.2026", "12.03.2026"},  {" 1203 ", "12.03.2026"},      {"123456789", "123456789"},
      {"1234.67", "1234.67"},        {"1", "1"},                    {"", ""},
  };
  // Digits without dots split by length, day first: "53" is 5 and 3, and "123" is 12 and 3. A
  // two-digit year 52 is expected as 1952 while 26 gives 2026. Text that fits no form, such as
  // nine digits or "1", comes back unchanged.
  for (const auto& [typed, expected] : cases) EXPECT_EQ(CompleteDateText(typed), expected) << typed;
}

TEST_F(InputCompletion, TimesAreCompleted) {
  const std::pair<const char*, const char*> cases[] = {
      {"945", "09:45"}, {"1230", "12:30"}, {"9:45", "09:45"}, {"9.45", "09:45"},
      {"12:30", "12:30"}, {" 945 ", "09:45"}, {"9", "9"},
  };
  for (const auto& [typed, expected] : cases) EXPECT_EQ(CompleteTimeText(typed), expected) << typed;
}
