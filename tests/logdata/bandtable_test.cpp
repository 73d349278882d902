/*
 * Checks the ToBaender band table and its lookups: band code from frequency, name and default
 * frequency from code, and code and frequency from a name. It also checks NormalizeFrequency,
 * which turns a loosely entered number into a band frequency in MHz, along with the ToStrings
 * trimming and upper-casing helpers.
 */
#include "bandtable.h"

#include <gtest/gtest.h>

#include <set>

#include "tostrings.h"

namespace {

TEST(ToBaender, TableShape) {
  ASSERT_EQ(ToBaender::BandTable.size(), 21u);
  std::set<char> codes;
  for (const TQz5Band& band : ToBaender::BandTable) {
    SCOPED_TRACE(band.BandName);
    codes.insert(band.Code);
    // Each band's default frequency must lie within its edges and map back to its own code, so
    // edges and defaults cannot drift apart.
    EXPECT_LT(band.LowerEdge, band.DefaultFrequency);
    EXPECT_LE(band.DefaultFrequency, band.UpperEdge);
    EXPECT_EQ(ToBaender::CodeOfFrequency(band.DefaultFrequency), band.Code);
  }
  EXPECT_EQ(codes.size(), 21u);
  EXPECT_EQ(ToBaender::BandTable[ToBaender::FirstIndex].Code, 't');
  EXPECT_EQ(ToBaender::BandTable[ToBaender::LastIndex].Code, 'r');
}

TEST(ToBaender, CodeOfFrequency) {
  struct Case {
    double frequency;
    char code;
  };
  const Case cases[] = {
      {47088, 't'}, {47087.99, ' '}, {7.2, 'c'},  {7.3, 'c'},   {7.31, ' '},
      {1.809, ' '}, {1.81, 'a'},     {3.6, 'b'},  {70.2, 'u'},  {0.137, 'r'},
      {432.1, 'l'}, {10368, 'q'},    {24048, 's'}, {0, ' '},
  };
  // Both edges are inclusive, as 7.3 gives c and 7.31 gives a blank; a frequency in no band,
  // including 0, gives a blank code.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frequency);
    EXPECT_EQ(ToBaender::CodeOfFrequency(c.frequency), c.code);
  }
}

TEST(ToBaender, NamesAndAliases) {
  EXPECT_EQ(ToBaender::NameOfCode('0', false), "all");
  EXPECT_EQ(ToBaender::NameOfCode('x', false), "???");
  EXPECT_EQ(ToBaender::NameOfCode('a', false), "160 m");
  EXPECT_EQ(ToBaender::NameOfCode('a', true), "160m");
  EXPECT_EQ(ToBaender::NameOfCode('s', true), "1.25cm");
  EXPECT_EQ(ToBaender::FrequencyOfCode('k'), 144);
  EXPECT_EQ(ToBaender::FrequencyOfCode('x'), 0);

  struct Case {
    const char* text;
    char code;
    double frequency;
  };
  const Case cases[] = {
      {" 2m ", 'k', 144},  {"6", 'p', 5650},    {"6m", 'j', 50},    {"70 cm", 'l', 430},
      {"1,25c", 's', 24000}, {"2190", 'r', 0.137}, {"\t160M\r", 'a', 1.815}, {"", ' ', 0},
      {"5m", ' ', 0},
  };
  // Names are trimmed of tabs and carriage returns and matched regardless of case; a name with no
  // band gives a blank code and frequency 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToBaender::CodeOfName(c.text), c.code);
    EXPECT_EQ(ToBaender::FrequencyOfName(c.text), c.frequency);
  }
}

TEST(ToBaender, NormalizeFrequency) {
  struct Case {
    double frequency;
    bool tenIsThirty;
    double result;
  };
  // As the cases show, 2 becomes 144 and 0.7 becomes 430, 3600 becomes 3.6 while 7301 and 1814
  // stay as given, and 10 becomes 28 unless tenIsThirty is set, in which case it becomes 10.1.
  const Case cases[] = {
      {0, false, 0},          {2, false, 144},        {70, false, 430},    {0.7, false, 430},
      {13, false, 2400},      {0.12, false, 2400},    {2190, false, 0.137}, {2189, false, 0.137},
      {10, false, 28},        {10, true, 10.1},       {3.6, false, 3.6},   {3600, false, 3.6},
      {14200, false, 14.2},   {10368, false, 10368},  {432100, false, 432.1},
      {18, false, 18.1},      {1.8, false, 1.815},    {24.8, false, 24.89}, {24, false, 24.89},
      {1814, false, 1814},    {1815, false, 1.815},   {7300, false, 7.3},  {7301, false, 7301},
      {144300, false, 144.3}, {320000, false, 320000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frequency << (c.tenIsThirty ? " ten is thirty" : ""));
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so results reached by division, such
    // as 3.6 from 3600, still match.
    EXPECT_DOUBLE_EQ(ToBaender::NormalizeFrequency(c.frequency, c.tenIsThirty), c.result);
  }
}

TEST(ToStrings, TrimAndUpper) {
  // Trimming removes control characters such as \x01 as well as blanks, and an all-blank text
  // becomes empty.
  EXPECT_EQ(ToStrings::TrimText(" \t\r\n 2 m \x01"), "2 m");
  EXPECT_EQ(ToStrings::TrimText("   "), "");
  EXPECT_EQ(ToStrings::UpperText("70cm \xE4\xF6\xFC\xDF\xFF"), "70CM \xC4\xD6\xDC\xDF\x9F");
}

}  // namespace
