/*
 * Checks call sign handling and related lookups. BaseCall and SplitCall split a call at separators
 * into a home call and a prefix part, using the replaceable portable suffix table and
 * CheckDxccQualifier for forms such as SV1ABC/A. The remaining tests cover the DXCC prefix table,
 * ModeNameToCode, the narrower FrequencyToBandMetres, and CompareReals, which compares two numbers
 * by their formatted texts.
 */
#include "callsign.h"

#include <gtest/gtest.h>

#include "bandmetres.h"
#include "comparereals.h"
#include "dxccprefixtable.h"
#include "modecode.h"

namespace {

struct BaseCallCase {
  const char* call;
  const char* home;
  const char* other;
};

TEST(BaseCall, HomeCallAndOtherPart) {
  const BaseCallCase cases[] = {
      {"DL1ABC", "DL1ABC", "DL1ABC"},
      {"dl1abc", "DL1ABC", "DL1ABC"},
      {"DL1ABC/", "DL1ABC", "DL1ABC"},       // a slash at the end disappears
      {"DL1ABC/P", "DL1ABC", "DL1ABC"},      // portable suffix: home call either way
      {"DL1ABC//P", "DL1ABC", "DL1ABC"},     // a doubled slash counts once
      {"DL1ABC-P", "DL1ABC", "DL1ABC"},      // any non-alphanumeric is a separator
      {"SV1ABC/A", "SV1ABC/A", "SV1ABC/A"},  // qualifier form names its own entity
      {"GM3ABC/SH", "GM3ABC/SH", "GM3ABC/SH"},
      {"W1ABC/DL", "W1ABC", "DL"},
      {"DL/W1ABC", "W1ABC", "DL"},
      {"DL1ABC/QRP", "DL1ABC", ""},          // three trailing letters: no prefix
      {"DL1ABC/100", "DL1ABC", ""},          // three trailing digits alike
      {"W1AB/KH8S", "W1AB", "KH8S"},         // equal lengths, later part is a table prefix
      {"W1AB/OK1X", "OK1X", "W1AB"},         // equal lengths, later part wins
      {"DL1ABC/5", "DL1ABC", "DL5"},         // a lone digit takes the home call's prefix
      {"5/DL1ABC", "DL1ABC", "5"},
      {"/DL1ABC", "DL1ABC", ""},             // a separator at the start stays, empty first part
      {"QRP/DL1ABC", "DL1ABC", ""},
      {"OE/DL1ABC/P", "DL1ABC", "OE"},       // third part is dropped
      {"SV1ABC/A/P", "SV1ABC/A", "SV1ABC/A"},
      {"SV1ABC/A/QRP", "SV1ABC/A", ""},
      {"DL/W1ABC/P/QRP", "W1ABC", "DL"},
      {"SV1ABC/A/P/QRP", "SV1ABC/A", "SV1ABC/A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    // true asks for the home call and false for the other part, the prefix that decides the
    // entity; a part that cannot be a prefix gives an empty text.
    EXPECT_EQ(BaseCall(c.call, true), c.home);
    EXPECT_EQ(BaseCall(c.call, false), c.other);
  }
}

TEST(BaseCall, MarkerCarriesTheSuffixFlag) {
  std::uint8_t marker = 0;
  // Each call overwrites marker: a bare call and /P give 255, while /AM gives 0.
  SplitCall("DL1ABC/AM", true, marker);
  EXPECT_EQ(marker, 0);
  SplitCall("DL1ABC/P", true, marker);
  EXPECT_EQ(marker, 255);
  SplitCall("OE/DL1ABC/MM", true, marker);  // a third part only sets the marker
  EXPECT_EQ(marker, 0);
  SplitCall("DL1ABC", true, marker);
  EXPECT_EQ(marker, 255);
}

TEST(BaseCall, SuffixTableIsReplaceable) {
  // PortableSuffixTable is a shared global, so it is saved here and restored at the end; the
  // checks use EXPECT so that a failure still reaches the restore.
  const auto saved = PortableSuffixTable;
  EXPECT_EQ(BaseCall("DL1ABC/QR", false), "QR");
  // Entry 7 becomes QR with flag 0, after which QR counts as a suffix and the home call is
  // returned.
  PortableSuffixTable[7] = {"QR", 0};
  EXPECT_EQ(BaseCall("DL1ABC/QR", false), "DL1ABC");
  // Blanking entry 4 removes P from the table, so P is then taken as the prefix part.
  PortableSuffixTable[4] = {"", 255};  // an empty entry never matches
  EXPECT_EQ(BaseCall("DL1ABC/P", false), "P");
  PortableSuffixTable = saved;
}

TEST(CheckDxccQualifier, Forms) {
  struct Case {
    const char* first;
    const char* second;
    bool result;
    int length;
  };
  const Case cases[] = {
      {"SV1ABC", "A", true, 2},  {"SV1ABC", "B", false, 0}, {"JW5X", "B", true, 2},
      {"JW5X", "S", true, 2},    {"3Y0X", "P", true, 2},    {"FR5AB", "T", true, 2},
      {"FO5AB", "M", true, 2},   {"3D2AB", "R", true, 3},   {"3D2AB", "C", true, 3},
      {"VQ9X", "D", true, 3},    {"ZK1XY", "N", true, 3},   {"ZK1XY", "T", false, 0},
      {"GM3AB", "SH", true, 2},  {"GM3AB", "SC", true, 2},  {"GM3AB", "SX", false, 0},
      {"S", "A", false, 0},      {"SV1ABC", "AB", false, 0}, {"SV1ABC", "", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "/" + c.second);
    // length starts at 99 to show that it is written in every case: 0 when the form is refused,
    // otherwise 2 or 3 depending on the prefix, so 3D2AB/R gives 3.
    std::uint8_t length = 99;
    EXPECT_EQ(CheckDxccQualifier(c.first, c.second, length), c.result);
    EXPECT_EQ(length, c.length);
  }
}

TEST(DxccPrefixTable, Entries) {
  // The table has 516 five-character entries indexed by entity number from 1, hence the minus one;
  // unused numbers such as 73 and 500 hold five blanks.
  ASSERT_EQ(DxccPrefixTable.size(), 516u);
  for (std::string_view entry : DxccPrefixTable) EXPECT_EQ(entry.size(), 5u) << entry;
  EXPECT_EQ(DxccPrefixTable[1 - 1], "VE   ");
  EXPECT_EQ(DxccPrefixTable[15 - 1], "RA-AS");
  EXPECT_EQ(DxccPrefixTable[73 - 1], "     ");
  EXPECT_EQ(DxccPrefixTable[88 - 1], "HP   ");
  EXPECT_EQ(DxccPrefixTable[230 - 1], "DL   ");
  EXPECT_EQ(DxccPrefixTable[500 - 1], "     ");
  EXPECT_EQ(DxccPrefixTable[515 - 1], "KH8S ");
  EXPECT_EQ(DxccPrefixTable[516 - 1], "FJ   ");
}

TEST(ModeNameToCode, Groups) {
  struct Case {
    const char* mode;
    char code;
  };
  const Case cases[] = {
      {"CW", 'a'},     {"A1A", 'a'},    {"SSB", 'b'},    {"2xSSB", 'b'},  {"2XLSB", 'b'},
      {" USB ", 'b'},  {"AM", 'c'},     {"FM", 'd'},     {"F3E", 'd'},    {"RTTY", 'e'},
      {"FSK441", 'e'}, {"RY", 'e'},     {"AMTOR", 'f'},  {"TOR", 'g'},    {"FAX", 'h'},
      {"ATV", 'i'},    {"SSTV", 'j'},   {"SAT", 'k'},    {"PSK-31", 'l'}, {"PR", 'm'},
      {"PKT", 'm'},    {"2xssb", ' '},  {"ssb", ' '},    {"", ' '},       {"2x", ' '},
      {"FT8", ' '},
  };
  // Names are trimmed but case-sensitive, so ssb and 2xssb are unknown; unknown modes such as FT8
  // give a blank code.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(ModeNameToCode(c.mode), c.code);
  }
}

TEST(FrequencyToBandMetres, Edges) {
  struct Case {
    double frequency;
    double metres;
  };
  const Case cases[] = {
      {0.137, 2189}, {0.1356999, 0}, {1.812, 0},    {1.814, 0},     {1.9, 160},
      {3.5, 80},     {7.1, 40},      {7.15, 0},     {14.2, 20},     {28.5, 10},
      {50.1, 6},     {70.2, 0},      {144.3, 2},    {432.1, 0.7},   {1296.2, 0.23},
      {10368, 0.03}, {24048, 0.012}, {47088, 0},    {0, 0},
  };
  // Unlike the wide lookup, this one gives 0 for 1.812, 1.814, 7.15, 70.2 and 47088 MHz.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frequency);
    EXPECT_EQ(FrequencyToBandMetres(c.frequency), c.metres);
  }
}

TEST(CompareReals, AtPicturePrecision) {
  struct Case {
    int width, decimals;
    char op;
    double x, y;
    bool result;
  };
  const Case cases[] = {
      {3, 0, '=', 2.4, 2.0, true},  // both 002
      {3, 0, '=', 2.6, 2.0, false},
      {3, 0, '!', 2.6, 2.0, true},
      {3, 0, '<', 2.0, 3.0, true},
      {3, 0, '>', 2.0, 3.0, false},
      {3, 0, '>', 12.0, 3.0, true},  // zero fill makes the texts sort like numbers
      {5, 5, '=', 0.7, 0.700001, true},
      {5, 5, '=', 0.12, 0.13, false},
      {3, 0, '=', -5.0, 5.0, true},     // no sign in the picture
      {2, 0, '=', 100.0, 999.0, true},  // both too wide
      {3, 0, '?', 1.0, 1.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << c.op << c.y);
    // An operator other than =, !, < or > gives false.
    EXPECT_EQ(CompareReals(c.width, c.decimals, c.op, c.x, c.y), c.result);
  }
}

}  // namespace
