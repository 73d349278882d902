/*
 * Tests the text form of an exchange: a report of up to three characters followed by up to three
 * fields separated by slashes. SplitExchange breaks the text into ExchangeParts, optionally under
 * ExchangeCapacities, and ComposeExchange joins the parts back. The last test checks that
 * ContestQsoRecord keeps only 20 characters of an exchange.
 */
#include "exchangetext.h"

#include <gtest/gtest.h>

#include "contestqsorecord.h"

namespace {

struct SplitCase {
  const char* text;
  const char* rst;
  const char* field1;
  const char* field2;
  const char* field3;
};

// The report is the first three characters, or all of a shorter text. Field 1 runs to the first
// slash and field 2 to the second, and field 3 takes everything after, further slashes included.
TEST(ExchangeText, SplitsAtTheFirstTwoSlashes) {
  const SplitCase cases[] = {
      {"59912//ABC", "599", "12", "", "ABC"},
      {"59912/JO62", "599", "12", "JO62", ""},
      {"599", "599", "", "", ""},
      {"59", "59", "", "", ""},
      {"599A/B/C/D", "599", "A", "B", "C/D"},  // a further slash stays in field 3
  };
  for (const SplitCase& c : cases) {
    const ExchangeParts parts = SplitExchange(c.text);
    EXPECT_EQ(parts.Rst, c.rst) << c.text;
    EXPECT_EQ(parts.Field1, c.field1) << c.text;
    EXPECT_EQ(parts.Field2, c.field2) << c.text;
    EXPECT_EQ(parts.Field3, c.field3) << c.text;
  }
}

// An empty field 2 still gets its slash when field 3 follows, and no slash is written after the
// last filled field. The report is padded or cut to exactly three columns, so "5999" gives "599".
TEST(ExchangeText, ComposesWithSlashesOnlyWhereFieldsFollow) {
  EXPECT_EQ(ComposeExchange("599", "12", "", "ABC"), "59912//ABC");
  EXPECT_EQ(ComposeExchange("599", "12", "JO62", ""), "59912/JO62");
  EXPECT_EQ(ComposeExchange("59", "12", "", ""), "59 12");
  EXPECT_EQ(ComposeExchange("", "", "", ""), "   ");
  EXPECT_EQ(ComposeExchange("5999", "1", "", ""), "5991");
}

TEST(ExchangeText, SplitAndComposeRoundTrip) {
  for (const char* text : {"59912//ABC", "59912/JO62/X", "579B01"}) {
    const ExchangeParts p = SplitExchange(text);
    EXPECT_EQ(ComposeExchange(p.Rst, p.Field1, p.Field2, p.Field3), text);
  }
}

// The capacity of 4 for field 1 is applied to the text after the report before it is split. Only
// "AB/C" is read, split into "AB" and "C", and the rest of the text is lost.
TEST(ExchangeText, FieldOneIsCutBeforeItIsSplit) {
  ExchangeCapacities caps;
  caps.Field1 = 4;
  caps.Field2 = 2;
  const ExchangeParts parts = SplitExchange("599AB/CDEF/GH", caps);
  EXPECT_EQ(parts.Field1, "AB");
  EXPECT_EQ(parts.Field2, "C");  // "AB/C" was all of field 1
  EXPECT_EQ(parts.Field3, "");
}

// A slash inside field 1 is written as is, so reading the text back shifts every later field one
// place.
TEST(ExchangeText, FieldOneHoldingASlashMovesFieldTwoBack) {
  const std::string text = ComposeExchange("599", "12/X", "JO62", "");
  const ExchangeParts parts = SplitExchange(text);
  EXPECT_EQ(parts.Field1, "12");
  EXPECT_EQ(parts.Field2, "X");
  EXPECT_EQ(parts.Field3, "JO62");
}

// The parts join to 22 characters (3 + 9 + 1 + 7 + 1 + 1), and only the first 20 come back from
// the record.
TEST(ExchangeText, StoresTwentyCharactersInTheRecordPieces) {
  ContestQsoRecord record;
  const std::string text = ComposeExchange("599", "123456789", "ABCDEFG", "Z");  // 22 characters
  record.SetReceivedExchange(text);
  EXPECT_EQ(record.GetReceivedExchange(), text.substr(0, 20));
}

}  // namespace
