/*
 * Checks conversions among frequencies in MHz, band wavelengths in metres, band names, band
 * frequency texts and one-letter band codes, both for the default band list and for the Kivnac
 * generation. Name lookups accept upper or lower case and blanks around or inside the text, and
 * codes also accept a bare number; unknown spellings yield an empty text or a zero code.
 */
#include "bandnames.h"

#include <gtest/gtest.h>

#include <string>

namespace {
constexpr auto kKivnac = BandListGeneration::Kivnac;
}

TEST(BandNames, WideBandEdges) {
  struct Case {
    double frequency, metres;
  } cases[] = {
      {0.1357, 2189}, {1.809, 0},    {1.8091, 160},   {2.0, 160},     {3.9, 80},
      {7.2, 40},      {70.1, 4},     {100.0, 0},      {145.0, 2},     {432.2, 0.7},
      {24100, 0.012}, {47088.0, 0.006}, {47088.1, 0}, {-1, 0},
  };
  // The wide lookup counts 1.8091 MHz but not 1.809 as 160 m, and 47088.1 MHz lies above the
  // highest band; a frequency in no band, including a negative one, gives 0.
  for (const Case& c : cases)
    EXPECT_EQ(FrequencyToBandMetresWide(c.frequency), c.metres) << c.frequency;
}

TEST(BandNames, NamesOfWavelengthsAndFrequencies) {
  struct Case {
    double metres;
    const char* name;
    const char* noBlanks;
  } metres[] = {
      {0.006, "0.6cm", "6mm"}, {0.012, "1.2cm", "1.25cm"}, {0.7, "70 cm", "70cm"},
      {2, "2 m", "2m"},        {160, "160 m", "160m"},     {2189, "2189m", "2189m"},
      {0.70000001, "70 cm", "70cm"},  // matched as printed with five decimals
      {5, "", ""},             {2190, "", ""},             {0, "", ""},
  };
  for (const Case& c : metres) {
    EXPECT_EQ(BandMetresToName(false, c.metres), c.name) << c.metres;
    // The no-blanks form drops the space before the unit and spells some bands differently, such
    // as 1.25cm for the 0.012 m band.
    EXPECT_EQ(BandMetresToName(true, c.metres), c.noBlanks) << c.metres;
  }
  struct FrequencyCase {
    double frequency;
    const char* name;
    const char* noBlanks;
  } frequencies[] = {
      {145.0, "  2 m", "2m"},  {432.1, " 70cm", "70cm"}, {1.85, "160 m", "160m"},
      {0.137, "2189m", "2189m"}, {47088, "0.6cm", "0.6cm"}, {100.0, "     ", ""},
  };
  for (const FrequencyCase& c : frequencies) {
    EXPECT_EQ(FrequencyToBandName(false, c.frequency), c.name) << c.frequency;
    // With blanks, the name is padded on the left to five characters and an unknown frequency
    // gives five blanks; without blanks, an unknown frequency gives an empty text.
    EXPECT_EQ(FrequencyToBandName(true, c.frequency), c.noBlanks) << c.frequency;
  }
}

TEST(BandNames, FrequencyTextsOfSpellings) {
  struct Case {
    const char* text;
    const char* frequency;
  } cases[] = {
      {" 70CM ", " 430,0"}, {"6 m", " 50,00"}, {"6m", " 50,00"}, {"6 MM", "47088"},
      {"1,25 cm", "24000"}, {"2190 m", " 0,137"}, {"2189m", " 0,137"}, {"40m", " 7,100"},
      {"3CM", "10000"},     {"23 cm", " 1240"},  {"2 mtr", ""},      {"", ""},
  };
  // The frequency text uses a comma as decimal separator, and both 2190 m and 2189 m map to 0,137.
  for (const Case& c : cases) EXPECT_EQ(BandNameToFrequencyText(c.text), c.frequency) << c.text;
}

TEST(BandNames, CodesOfSpellings) {
  struct Case {
    const char* text;
    char code;
  } cases[] = {
      {"160 m", 'a'}, {" 80M ", 'b'}, {"6", 'j'},    {"5", 'p'},     {"6 cm", 'p'},
      {"4m", 'u'},    {"2", 'k'},     {"70c", 'l'},  {"1,25c", 's'}, {"1.2", 's'},
      {"6mm", 't'},   {"0.6 c", '\0'}, {"2190 m", 'r'}, {"2189", 'r'}, {"2 mtr", '\0'},
  };
  // A bare 6 means 6 m, while 5 and 6 cm both give code p.
  for (const Case& c : cases) EXPECT_EQ(BandNameToCode(c.text), c.code) << c.text;
}

TEST(BandNames, KivnacGenerationLacks4mAnd6mmAnd2190) {
  // The Kivnac generation drops 4 m, 6 mm and the 2190 spelling but keeps 2189 m and 1.25 cm.
  EXPECT_EQ(FrequencyToBandMetresWide(70.1, kKivnac), 0);
  EXPECT_EQ(FrequencyToBandMetresWide(47088.0, kKivnac), 0);
  EXPECT_EQ(FrequencyToBandMetresWide(0.1357, kKivnac), 2189);
  EXPECT_EQ(FrequencyToBandMetresWide(145.0, kKivnac), 2);
  EXPECT_EQ(BandMetresToName(false, 4, kKivnac), "");
  EXPECT_EQ(BandMetresToName(true, 0.006, kKivnac), "");
  EXPECT_EQ(BandMetresToName(true, 0.012, kKivnac), "1.25cm");
  EXPECT_EQ(FrequencyToBandName(false, 70.1, kKivnac), "     ");
  EXPECT_EQ(FrequencyToBandName(false, 0.137, kKivnac), "2189m");
  EXPECT_EQ(BandNameToFrequencyText("4 m", kKivnac), "");
  EXPECT_EQ(BandNameToFrequencyText("6mm", kKivnac), "");
  EXPECT_EQ(BandNameToFrequencyText("2190m", kKivnac), "");
  EXPECT_EQ(BandNameToFrequencyText("2189m", kKivnac), " 0,137");
  EXPECT_EQ(BandNameToFrequencyText("70 cm", kKivnac), " 430,0");
  EXPECT_EQ(BandNameToCode("4", kKivnac), '\0');
  EXPECT_EQ(BandNameToCode("6MM", kKivnac), '\0');
  EXPECT_EQ(BandNameToCode("2190", kKivnac), '\0');
  EXPECT_EQ(BandNameToCode("2189 m", kKivnac), 'r');
  EXPECT_EQ(BandNameToCode("1,25", kKivnac), 's');
}
