/*
 * Checks the picture-driven number formatters and the short string helpers from opstring.h against
 * exact expected strings. Each table row pairs a picture, a value and the required text, and the
 * loops print the picture and value on a mismatch. The rows pin down fill characters, floating
 * signs and currency, separators, overflow to asterisks and rounding of doubles. The rest covers
 * repetition, trimming, single-byte German case mapping, padding, centring and path delimiters.
 */
#include "opstring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace std::string_literals;

namespace {

struct LongCase {
  const char* picture;
  std::int32_t value;
  const char* expected;
};

// A value wider than its digit positions turns every field character into '*', as with "##" and
// 123. In these long pictures a comma is a thousands separator, shown only once digits reach it:
// 123 in "#####,###" leaves it blank.
const LongCase kLongCases[] = {
    {"########", 1234, "    1234"},
    {"@@@", 5, "005"},
    {"@@@@", 42, "0042"},
    {"####", -12, " -12"},
    {"##", 123, "**"},
    {"#", -5, "*"},                      // no room for the floating minus
    {"#####,###", 1234567, " 1234,567"},
    {"#####,###", 123, "      123"},    // the comma shows the fill
    {"#,###,###", 1234567, "1,234,567"},
    {"#,###,###", 12345, "   12,345"},
    {"$#,###", 1234, "$1,234"},
    {"$#,###", 5, "    $5"},
    {"$###", -5, " -$5"},
    {"$##", 100, "***"},
    {"+###", 5, "+  5"},
    {"+###", -5, "-  5"},
    {"###-", 5, "  5 "},
    {"###-", -5, "  5-"},
    {"+##", 123, "+**"},
    {"***", -5, "**5"},                  // asterisk fill shows no minus
    {"@@@", -5, "005"},
    {"###", 0, "  0"},
    {"##########", 2147483647, "2147483647"},
    {"###########", -2147483647 - 1, "-2147483648"},
    {"##########", -2147483647 - 1, "**********"},  // no room for the minus
    {"*@#", 7, "007"},                   // the rightmost fill character decides
    {"ab ###", 7, "ab   7"},
    {"ab. ###", 7, "ab. ###"},           // the field is the lone full stop
    {"Nr ### Pkt", 42, "Nr  42 Pkt"},
    {"no picture", 5, "no picture"},
    {"", 5, ""},
};

TEST(FormatLongByPicture, FillsTheNumberField) {
  for (const auto& c : kLongCases) {
    EXPECT_EQ(FormatLongByPicture(c.picture, c.value), c.expected) << '"' << c.picture << "\" " << c.value;
  }
}

// 251 'x' plus "####" makes a 255-character picture, and the last '#' must still receive a digit.
TEST(FormatLongByPicture, FullLengthPictureKeepsItsLastCharacter) {
  const std::string picture = std::string(251, 'x') + "####";
  EXPECT_EQ(FormatLongByPicture(picture, 12), std::string(251, 'x') + "  12");
}

struct RealCase {
  const char* picture;
  double value;
  const char* expected;
};

// In real pictures a comma is the decimal separator: 14.2 in "#####,###" gives "14,200" with three
// decimals. 999.999 rounds to 1000.00, which no longer fits "###", so all digit positions become
// '*' and only the '.' stays; infinity and NaN give the same text.
TEST(FormatRealByPicture, FillsDigitsAndDecimals) {
  const double inf = std::numeric_limits<double>::infinity();
  const RealCase cases[] = {
      {"$###", 5, "  $5"},
      {"###.##", 3.14159, "  3.14"},
      {"##.##", 0.5, " 0.50"},
      {"@@@,@@", 3.5, "003,50"},
      {"#####,###", 14.2, "   14,200"},
      {"#####.####", 432.1, "  432.1000"},
      {"##.#", -0.25, "-0.3"},
      {"##", 2.5, " 3"},                 // halves round away from zero
      {"#.##", 0.125, "0.13"},
      {"#.##", 1.005, "1.00"},           // 1.005 is held just below the half
      {"###.##", 999.999, "***.**"},     // rounding carries into an overflow
      {"###.##", inf, "***.**"},
      {"###.##", std::nan(""), "***.**"},
      {"########", 1e20, "********"},
      {"#######", 1e6, "1000000"},
      {"#######", 1e7, "*******"},
      {"#######", -0.4, "     -0"},                          // a negative rounded to zero keeps its minus
      {"#######", -0.0, "      0"},
      {"#################", 9007199254740991.0, " 9007199254740991"},  // the largest odd whole double
      {"#################", 9007199254740992.0, " 9007199254740992"},
      {"#################", 12345678901234567.0, "12345678901234568"},  // held as the nearest double
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatRealByPicture(c.picture, c.value), c.expected) << '"' << c.picture << "\" " << c.value;
  }
}

// The "s" literals keep embedded NULs inside the std::string. TrimBlanksNul strips NULs and
// blanks, but a tab is kept, as "\tab" shows.
TEST(ShortStrings, RepeatTrimAndCase) {
  EXPECT_EQ(RepeatChar('-', 3), "---");
  EXPECT_EQ(RepeatChar('-', 0), "");
  EXPECT_EQ(RepeatChar('-', -1), "");

  EXPECT_EQ(TrimBlanks(" \tab c\t "), "ab c");
  EXPECT_EQ(TrimBlanks(" \t "), "");
  EXPECT_EQ(TrimBlanksNul("\0\0 ab \0  "s), "ab \0"s);  // a trailing NUL stays
  EXPECT_EQ(TrimBlanksNul("\0 \0"s), "");
  EXPECT_EQ(TrimBlanksNul("\tab"), "\tab");

  // Only ASCII letters and the umlaut bytes shown change case; \xDF, digits and other high bytes
  // pass through.
  EXPECT_EQ(UpperCaseGerman("stra\xDF" "e \xE4\xF6\xFC \xC4 1z"), "STRA\xDF" "E \xC4\xD6\xDC \xC4 1Z");
  EXPECT_EQ(LowerCaseGerman("STRA\xDF" "E \xC4\xD6\xDC \xE4 1Z"), "stra\xDF" "e \xE4\xF6\xFC \xE4 1z");
  EXPECT_EQ(UpperCaseGerman("\xE9\x9A"), "\xE9\x9A");  // other accents stay
}

// Padding and centring never cut: a longer input comes back as it is. For "ab" in 5, the three
// spare places go one left, two right.
TEST(ShortStrings, PadAndCenter) {
  EXPECT_EQ(PadRightWith("ab", '.', 5), "ab...");
  EXPECT_EQ(PadRightWith("abcdef", '.', 3), "abcdef");
  EXPECT_EQ(PadLeftWith("7", '0', 3), "007");
  EXPECT_EQ(PadLeftWith("abcdef", '0', 3), "abcdef");
  EXPECT_EQ(PadLeftBlanks("ab", 4), "  ab");
  EXPECT_EQ(CenterBlanks("ab", 5), " ab  ");
  EXPECT_EQ(CenterWith("ab", '*', 6), "**ab**");
  EXPECT_EQ(CenterWith("abcdef", '*', 4), "abcdef");
  EXPECT_EQ(CenterWith("a\0b"s, '*', 5), "*a\0b*"s);
}

TEST(ShortStrings, AppendPathDelimiter) {
  EXPECT_EQ(AppendPathDelimiter(""), "");
  EXPECT_EQ(AppendPathDelimiter("/data"), "/data/");
  EXPECT_EQ(AppendPathDelimiter("/data/"), "/data/");
  EXPECT_EQ(AppendPathDelimiter("/"), "/");
}

}  // namespace
