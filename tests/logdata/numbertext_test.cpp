/*
 * Checks three number readers. ParseDecimal and DecimalValue take a comma or a point as the
 * decimal mark. ValLongInt reads decimal numbers, or hex after '$', into 32 bits. ValReal accepts
 * only the point. Each error is the 1-based position of the first character that breaks the
 * number, or 1 for empty text, and 0 means success.
 */
#include "numbertext.h"

#include <gtest/gtest.h>

TEST(NumberText, ParseDecimalReadsCommaOrPointAndReportsErrors) {
  struct Case {
    const char* text;
    double value;
    int error;
  };
  // On an error, ParseDecimal still gives a value: "12,5,1" gives 12 with error 5 at the second
  // comma, and "1x,5" gives 0.5 with error 2 at the 'x'.
  const Case cases[] = {
      {"14,25", 14.25, 0}, {"14.25", 14.25, 0}, {"7", 7, 0},       {"1,05", 1.05, 0},
      {"-1,5", -1.5, 0},   {"-0,5", -0.5, 0},   {" 3.5", 3.5, 0},   {"+2,5", 2.5, 0},
      {"1e3", 1000, 0},    {"12,5,1", 12, 5},   {"1x,5", 0.5, 2},   {"14,", 14, 4},
      {",5", 0.5, 1},      {"abc", 0, 1},       {"", 0, 1},         {"1,-5", 1, 3},
      {"3,0001", 3.0001, 0},
  };
  for (const Case& c : cases) {
    // The -99 starting values show that ParseDecimal writes both outputs in every case, including
    // errors.
    double value = -99;
    int error = -99;
    ParseDecimal(c.text, value, error);
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    // DecimalValue must give the same number as ParseDecimal, with the error dropped.
    EXPECT_DOUBLE_EQ(DecimalValue(c.text), c.value) << c.text;
  }
}

TEST(NumberText, ValLongIntReadsDecimalAndHexAndRefusesOverflow) {
  struct Case {
    const char* text;
    std::int32_t value;
    int error;
  };
  // Decimal 2147483648 is one past the int32 range and is refused with error 10 at its last digit.
  // "$FFFFFFFF" fills all 32 bits and reads as -1. On any error, the value is set to 0.
  const Case cases[] = {
      {"70000", 70000, 0}, {"  -12", -12, 0},           {"$1F", 31, 0},
      {"12a", 0, 3},       {"", 0, 1},                  {"-", 0, 2},
      {"2147483647", 2147483647, 0}, {"2147483648", 0, 10},
      {"-2147483648", INT32_MIN, 0}, {"$FFFFFFFF", -1, 0}, {"12 ", 0, 3},
  };
  for (const Case& c : cases) {
    std::int32_t value = -99;
    EXPECT_EQ(ValLongInt(c.text, value), c.error) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(NumberText, ValRealNeedsDigitsAndIgnoresTheLocale) {
  struct Case {
    const char* text;
    long double value;
    int error;
  };
  // "1,5" fails at position 2 because ValReal only knows the point. "5." is accepted, but "."
  // alone and "+" have no digit.
  const Case cases[] = {
      {"1.5", 1.5L, 0}, {"-.25", -0.25L, 0}, {"5.", 5, 0}, {"2E2", 200, 0}, {"1e", 0, 3},
      {".", 0, 2},      {"1,5", 0, 2},       {"+", 0, 2},
  };
  for (const Case& c : cases) {
    long double value = -99;
    EXPECT_EQ(ValReal(c.text, value), c.error) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}
