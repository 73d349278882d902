/*
 * Checks how field text is shaped for output: TextByFieldFormat applies cut, picture, band and QRB
 * formats to text, NumberByFieldFormat fits numbers into pictures, and DateTimeByFieldType reads
 * dates and times by the field's definition in a LogFormatContext. Each test runs a table of cases
 * through one function and echoes the inputs on failure.
 */
#include "logformatvalues.h"

#include <gtest/gtest.h>

#include <string>

#include "opdate.h"

TEST(TextByFieldFormat, Formats) {
  // -N keeps from the Nth character on, x-N keeps the first N, -N- keeps only the Nth, and # marks
  // take one character each with other marks copied while text lasts ("ABC" by "## ##" is "AB C",
  // "AB" stops before the blank).
  struct Case {
    const char* text;
    const char* format;
    const char* expected;
  } cases[] = {
      {"  ABCDEF ", "", "ABCDEF"},
      {"ABCDEF", "-3", "CDEF"},
      {"ABCDEF", "-6", "F"},
      {"ABCDEF", "-7", ""},
      {"ABCDEF", "x-3", "ABC"},
      {"ABCDEF", "x-9", "ABCDEF"},
      {"ABCDEF", "-4-", "D"},
      {"ABCDEF", "-9-", ""},
      {"ABCDEF", "## ##", "AB CD"},
      {"ABC", "## ##", "AB C"},
      {"AB", "## ##", "AB"},
      {"ABCDEF", "###", "ABC"},
      {"ABCDEF", "-256", "ABCD"},  // no valid position: cut to the format's length
      {"ABCDEF", "a-b", "ABC"},
      {"JO32MM", "QRBJO31MM", "   111"},
      {"jo32mm", "x QRBJO31MM", "   111"},
      {"JO32", "QRBJO31MM", ""},    // both locators must have six characters
      {"JO32MM", "QRBJO31", ""},
      {"JS32MM", "QRBJO31MM", ""},  // not a locator
  };
  // QRB with a second locator gives the distance right-aligned in six places; case and a leading
  // "x " are ignored, and a locator that is not six valid characters gives empty text.
  for (const Case& c : cases)
    EXPECT_EQ(TextByFieldFormat(c.text, c.format), c.expected)
        << '"' << c.text << "\" by \"" << c.format << '"';
}

TEST(TextByFieldFormat, BandOfAFrequencyText) {
  // BAND reads the trimmed text as a frequency, accepting a decimal comma (14,025 gives 20 m); a
  // value in no band gives empty text.
  EXPECT_EQ(TextByFieldFormat(" 14,025 ", "BAND"), "20 m");
  EXPECT_EQ(TextByFieldFormat("145.5", "BAND"), "2 m");
  EXPECT_EQ(TextByFieldFormat("100", "BAND"), "");
}

TEST(NumberByFieldFormat, PicturesAndFrequencyDecimals) {
  // Only the KIVOFFICE context with field 4 rounds to its two frequencyDecimals; the same value
  // keeps the picture's four decimals under QW or in field 3.
  LogFormatContext kivoffice;
  kivoffice.logFormatName = "KIVOFFICE";
  kivoffice.frequencyDecimals = 2;
  LogFormatContext other = kivoffice;
  other.logFormatName = "QW";
  // An empty format falls back to the default picture with rounding (5.6 in ### is "  6"), while
  // an explicit 9999 picture gives the digits without padding.
  struct Case {
    const char* defaultPicture;
    double value;
    const char* format;
    int field;
    const LogFormatContext* context;
    const char* expected;
  } cases[] = {
      {"######", 12, "", 1, &other, "    12"},
      {"###", 5.6, "", 2, &other, "  6"},
      {"########.###", 14.025, "", 10, &other, "      14.025"},
      {"######", 12, "9999", 1, &other, "12"},
      {"######", 145.2, "BAND", 1, &other, "2 m"},
      {"", 14.0256, "9999999.9999", 4, &kivoffice, "14.03"},
      {"", 14.0256, "9999999.9999", 4, &other, "14.0256"},
      {"", 14.0256, "9999999.9999", 3, &kivoffice, "14.0256"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NumberByFieldFormat(c.defaultPicture, c.value, c.format, c.field, *c.context),
              c.expected)
        << c.value << " by \"" << c.format << '"';
}

TEST(NumberByFieldFormat, ValuesBeyondTheLongIntRangeStayInThePicture) {
  const LogFormatContext context;
  // Values of 1e20 and above must still fill exactly the six places of the picture.
  for (double huge : {1e20, -1e20, 1.7e38})
    EXPECT_EQ(NumberByFieldFormat("######", huge, "", 1, context).size(), 6u) << huge;
}

namespace {

// Builds 44 empty field definitions with only the first set to a DATE field of the given type,
// width and reading sample; the tests ask for field number 1, so field numbers count from 1.
LogFormatContext WithField(char type, int width, const char* readingFormat, int kind = 1) {
  LogFormatContext context;
  context.logbookKind = kind;
  context.fields.resize(44);
  context.fields[0] = FieldDefinition{"DATE", type, static_cast<std::uint8_t>(width),
                                      readingFormat};
  return context;
}

}  // namespace

TEST(DateTimeByFieldType, DatesByTypeAndSample) {
  const std::int32_t feb1 = DateFromDMY(1, 2, 1999);
  const std::int32_t nov12 = DateFromDMY(12, 11, 1999);
  // 'D' fields read yyyymmdd at width 8 or yymmdd at width 6, 'd' fields follow the reading
  // sample's order and separators; an unreadable text still has isDate with day -1, kept as it was
  // for 'D' and shown as the blank date picture for 'd'.
  struct Case {
    char type;
    int width;
    const char* readingFormat;
    const char* text;
    const char* format;
    const char* expected;
    std::int32_t day;
  } cases[] = {
      {'D', 8, "", "19990201", "", "01.02.1999", feb1},
      {'D', 8, "", "1999021", "", "1999021", -1},  // not read, still a date
      {'D', 6, "", "990201", "", "01.02.1999", feb1},
      {'d', 10, "1.2.99", "1.2.99", "", "01.02.1999", feb1},
      {'d', 10, "1.2.99", "12.11.99", "", "12.11.1999", nov12},
      {'d', 10, "1/2/99", "1/2/99", "", "01.02.1999", feb1},
      {'d', 10, "1/2/1999", "1/2/1999", "", "01.02.1999", feb1},
      {'d', 10, "01.02.19", "12.11.1999", "", "12.11.1999", nov12},
      {'d', 10, "99/2/1", "99/2/1", "", "01.02.1999", feb1},
      {'d', 10, "1999/2/1", "1999/2/1", "", "01.02.1999", feb1},
      {'d', 10, "19990201", "19990201", "", "01.02.1999", feb1},
      {'d', 10, "010299", "020199", "", "01.02.1999", feb1},
      {'d', 10, "dd-mm-yyyy", "01-02-1999", "", "01.02.1999", feb1},
      {'d', 10, "1.2.99", "1.2.99", "dd.mm.yyyy", "01.02.1999", feb1},
      {'d', 10, "1.2.99", "x", "", "  .  .    ", -1},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh context from WithField, so no definition carries over between cases.
    const FieldText r = DateTimeByFieldType(
        c.text, 1, c.format, WithField(c.type, c.width, c.readingFormat));
    EXPECT_EQ(r.text, c.expected) << c.type << " " << c.readingFormat << " " << c.text;
    EXPECT_TRUE(r.isDate) << c.text;
    EXPECT_EQ(r.dayNumber, c.day) << c.text;
  }
}

TEST(DateTimeByFieldType, TimesAndPlainValues) {
  // 'T' fields are read when they hold a colon, 't' fields by their sample, and a refused time
  // such as 25:00 prints the picture's separators with blanks.
  struct Case {
    char type;
    const char* readingFormat;
    const char* text;
    const char* format;
    const char* expected;
  } cases[] = {
      {' ', "", " 12345 ", "", "12345"},       // plain value: only trimmed
      {'T', "", "12:34", "", "12:34"},         // hh:mm recognised by its colon
      {'T', "", "1234", "", "1234"},           // nothing to read it with
      {'t', "0123", "1234", "hh:mm:ss", "12:34:00"},
      {'t', "1:23", " 12:05", "", "12:05"},
      {'t', "hh.mm", "07.45", "", "07:45"},
      {'t', "01:23", "25:00", "", "  :  "},    // refused: the picture's places blank
      {' ', "", "07:45", "hh:mm:ss", "07:45:00"},  // read as a time for the picture
  };
  for (const Case& c : cases) {
    const FieldText r =
        DateTimeByFieldType(c.text, 1, c.format, WithField(c.type, 5, c.readingFormat));
    EXPECT_EQ(r.text, c.expected) << c.type << " " << c.readingFormat << " " << c.text;
    EXPECT_FALSE(r.isDate) << c.text;
  }
}

TEST(DateTimeByFieldType, Kind9FixesTheDateAndTimeFieldsOnlyWithACallersFormat) {
  // Kind 9 with a blank field type: the caller's format makes field 1 a date and field 44 a time,
  // but without a format the text stays plain.
  LogFormatContext kind9 = WithField(' ', 0, "", 9);
  FieldText r = DateTimeByFieldType("01.02.1999", 1, "dd/mm/yyyy", kind9);
  EXPECT_TRUE(r.isDate);
  EXPECT_EQ(r.dayNumber, DateFromDMY(1, 2, 1999));
  r = DateTimeByFieldType("12:34:56", 44, "hh:mm:ss", kind9);
  EXPECT_EQ(r.text, "12:34:56");
  r = DateTimeByFieldType("01.02.1999", 1, "", kind9);
  EXPECT_FALSE(r.isDate);
  EXPECT_EQ(r.text, "01.02.1999");
}

TEST(DateTimeByFieldType, FieldsWithoutDefinitionAreTextOnly) {
  const LogFormatContext context;  // no field definitions at all
  // With no definitions every field number, in range or not, only has its text trimmed.
  for (int n : {0, 1, 60, -1}) {
    const FieldText r = DateTimeByFieldType(" abc ", n, "", context);
    EXPECT_EQ(r.text, "abc");
    EXPECT_FALSE(r.isDate);
  }
}
