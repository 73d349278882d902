/*
 * Checks the grid locator functions. These are the form check, conversion of a locator to the
 * centre of its subsquare, completion of short locators, distance and heading between two
 * locators, and ArcCosine. Conversion and distance must report failure with zeroed outputs for
 * locators they cannot use.
 */
#include "locator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// A prefix of a full locator counts as valid, and so do the empty text and anything after six
// characters. Letters must be upper case: fields run A to R, squares 0 to 9 and subsquares A to X.
TEST(Locator, ValidForm) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"", true},          {"J", true},          {"JO", true},
      {"JO3", true},       {"JO31", true},       {"JO31MM", true},
      {"AA00AA", true},    {"RR99XX", true},     {"JO31MM??", true},
      {"jo31mm", false},   {"JO31mm", false},    {"SO31MM", false},
      {"JS31MM", false},   {"JOA1MM", false},    {"JO31MY", false},
      {"JO31ZM", false},   {"JO31M1", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidLocator(c.text), c.valid) << c.text;
    // Both checks must agree on every case.
    EXPECT_EQ(ToLocator::IsValid(c.text), c.valid) << c.text;
  }
}

TEST(Locator, PositionsInAllFourQuarters) {
  struct Case {
    const char* locator;
    int latD, latM, latS;
    char latLetter;
    int lonD, lonM, lonS;
    char lonLetter;
    // latitude and eastLongitude are decimal degrees; eastLongitude adds 360 to western values,
    // e.g. 72°42'30" W gives 360 - 72.708333 = 287.291667.
    double latitude, eastLongitude;
  } cases[] = {
      {"JO31MM", 51, 31, 15, 'N', 7, 2, 30, 'E', 51.520833, 7.041667},
      {"FN31PR", 41, 43, 45, 'N', 72, 42, 30, 'W', 41.729167, 287.291667},
      {"JE00AA", -49, 58, 45, 'S', 0, 2, 30, 'E', -49.979167, 0.041667},
      // Just south of the equator: the letter follows the sign, not the
      // truncated degrees.
      {"JI99AX", 0, 1, 15, 'S', 18, 2, 30, 'E', -0.020833, 18.041667},
      {"II99XA", 0, 58, 45, 'S', 0, 2, 30, 'W', -0.979167, 359.958333},
      {"AA00AA", -89, 58, 45, 'S', 179, 57, 30, 'W', -89.979167, 180.041667},
      {"RR99XX", 89, 58, 45, 'N', 179, 57, 30, 'E', 89.979167, 179.958333},
  };
  // Worked case JO31MM. Latitude field O gives 14 × 10 − 90 = 50, square 1 adds 1, and subsquare M
  // adds 12 × 2.5' plus 1.25' to its centre: 51°31'15". Longitude field J gives 9 × 20 − 180 = 0,
  // square 3 adds 6°, and M adds 12 × 5' plus 2.5': 7°2'30".
  for (const Case& c : cases) {
    LocatorPosition p;
    // The flag true asks for the longitude as east longitude.
    ASSERT_TRUE(LocatorToLatLon(c.locator, true, p)) << c.locator;
    EXPECT_EQ(p.latitudeDegrees, c.latD) << c.locator;
    EXPECT_EQ(p.latitudeMinutes, c.latM) << c.locator;
    EXPECT_EQ(p.latitudeSeconds, c.latS) << c.locator;
    EXPECT_EQ(p.latitudeLetter, c.latLetter) << c.locator;
    EXPECT_EQ(p.longitudeDegrees, c.lonD) << c.locator;
    EXPECT_EQ(p.longitudeMinutes, c.lonM) << c.locator;
    EXPECT_EQ(p.longitudeSeconds, c.lonS) << c.locator;
    EXPECT_EQ(p.longitudeLetter, c.lonLetter) << c.locator;
    EXPECT_NEAR(p.latitude, c.latitude, 1e-6) << c.locator;
    EXPECT_NEAR(p.longitude, c.eastLongitude, 1e-6) << c.locator;
    // Real minutes must equal minutes plus seconds over 60 exactly, which the seconds of 15, 30
    // and 45 allow.
    EXPECT_DOUBLE_EQ(p.latitudeMinutesReal, c.latM + c.latS / 60.0) << c.locator;
    EXPECT_DOUBLE_EQ(p.longitudeMinutesReal, c.lonM + c.lonS / 60.0) << c.locator;
  }
}

TEST(Locator, WesternValueReplacesEastValueOnRequest) {
  LocatorPosition p;
  // With false, a western position gets its longitude in western degrees (72.708333 rather than
  // 287.291667), while an eastern one keeps its value.
  ASSERT_TRUE(LocatorToLatLon("FN31PR", false, p));
  EXPECT_NEAR(p.longitude, 72.708333, 1e-6);
  ASSERT_TRUE(LocatorToLatLon("JO31MM", false, p));
  EXPECT_NEAR(p.longitude, 7.041667, 1e-6);
}

TEST(Locator, ShortLocatorsAreCompletedAndCaseIsIgnored) {
  // Missing pairs are filled as the table shows: "JO" becomes JO44XX and "JO3" JO34MX. Lower case
  // is accepted here, although IsValidLocator rejects it.
  const std::pair<const char*, const char*> same[] = {
      {"JO", "JO44XX"}, {"JO3", "JO34MX"}, {"JO31", "JO31MM"},
      {"JO31M", "JO31MM"}, {"jo31mm", "JO31MM"}, {"fn", "FN44XX"},
  };
  for (const auto& [shortForm, full] : same) {
    LocatorPosition a, b;
    ASSERT_TRUE(LocatorToLatLon(shortForm, true, a)) << shortForm;
    ASSERT_TRUE(LocatorToLatLon(full, true, b)) << full;
    // Exact equality, not a tolerance, so the completed short form must yield the identical
    // doubles.
    EXPECT_EQ(a.latitude, b.latitude) << shortForm;
    EXPECT_EQ(a.longitude, b.longitude) << shortForm;
  }
}

TEST(Locator, UnconvertibleLocatorsGiveFalseAndZeros) {
  // "" and "J" pass the form check but are too short to convert. "JO31MMA" is too long, "JS31" has
  // a field letter past R, and "jo3z" and "JO31M?" have bad characters.
  for (const char* bad : {"", "J", "JO31MMA", "JS31", "jo3z", "JO31M?"}) {
    LocatorPosition p;
    // The outputs are primed with 99, so a failed conversion is seen to overwrite them with zeros
    // and blank letters.
    p.latitude = p.longitude = 99;
    EXPECT_FALSE(LocatorToLatLon(bad, true, p)) << bad;
    EXPECT_EQ(p.latitude, 0) << bad;
    EXPECT_EQ(p.longitude, 0) << bad;
    EXPECT_EQ(p.latitudeLetter, ' ') << bad;
    EXPECT_EQ(p.longitudeLetter, ' ') << bad;

    double distance = 1, azimuth = 1, longitudeB = 1;
    // Distance fails when either locator is bad, and then zeroes all three outputs.
    EXPECT_FALSE(LocatorDistance("JO31MM", bad, distance, azimuth, longitudeB)) << bad;
    EXPECT_EQ(distance, 0);
    EXPECT_EQ(azimuth, 0);
    EXPECT_EQ(longitudeB, 0);
    EXPECT_FALSE(LocatorDistance(bad, "JO31MM", distance, azimuth, longitudeB)) << bad;
  }
}

TEST(Locator, DistanceAndHeading) {
  struct Case {
    const char* from;
    const char* to;
    double distance, distanceTolerance;
    // Distances are in kilometres, and one degree of latitude comes out as 111.120. Due east the
    // azimuth is 89.217 rather than 90, because the great-circle path leaves at an angle to the
    // parallel.
    double azimuth, azimuthTolerance;
  } cases[] = {
      {"JO31MM", "JO32MM", 111.120, 0.0005, 0, 0.001},      // one degree north
      {"JO31MM", "JO30MM", 111.120, 0.0005, 180, 0.001},    // one degree south
      {"JO31MM", "JO41MM", 138.280, 0.001, 89.217, 0.001},   // due east
      {"JO31MM", "JO21MM", 138.280, 0.001, 270.783, 0.001},  // due west
      {"JO31MM", "FN31PR", 5874.365, 0.001, 292.899, 0.001},  // across the Atlantic
  };
  for (const Case& c : cases) {
    double distance, azimuth, longitudeB;
    ASSERT_TRUE(LocatorDistance(c.from, c.to, distance, azimuth, longitudeB)) << c.to;
    EXPECT_NEAR(distance, c.distance, c.distanceTolerance) << c.to;
    EXPECT_NEAR(azimuth, c.azimuth, c.azimuthTolerance) << c.to;
  }
  double distance, azimuth, longitudeB;
  ASSERT_TRUE(LocatorDistance("JO31MM", "FN31PR", distance, azimuth, longitudeB));
  // longitudeB comes back in radians as east longitude, here FN31PR's 287.291667 degrees.
  EXPECT_NEAR(longitudeB, 287.291667 * M_PI / 180, 1e-6);
}

TEST(Locator, IdenticalPositionsAreExactlyZeroApart) {
  // Every field and square with a spread of subsquares, plus the short forms
  // against their completions.
  const std::string subsquares = "AXMDRKGT";
  int pairs = 0;
  // 18 field letters each way times 100 squares make 32400 locators. Each is measured against
  // itself and must give exactly zero distance and azimuth, which rests on ArcCosine(1) being
  // exactly 0.
  for (char f1 = 'A'; f1 <= 'R'; ++f1)
    for (char f2 = 'A'; f2 <= 'R'; ++f2)
      for (char s1 = '0'; s1 <= '9'; ++s1)
        for (char s2 = '0'; s2 <= '9'; ++s2) {
          // Subsquare letters come from the eight-letter set by (letter + digit) modulo 8, so they
          // vary without two more nested loops.
          const char sub1 = subsquares[(f1 + s2) % subsquares.size()];
          const char sub2 = subsquares[(f2 + s1) % subsquares.size()];
          const std::string loc{f1, f2, s1, s2, sub1, sub2};
          double distance = -1, azimuth = -1, longitudeB;
          ASSERT_TRUE(LocatorDistance(loc, loc, distance, azimuth, longitudeB)) << loc;
          ASSERT_EQ(distance, 0) << loc;
          ASSERT_EQ(azimuth, 0) << loc;
          ++pairs;
        }
  EXPECT_EQ(pairs, 18 * 18 * 100);
  // Short forms and lower case must reach exactly the same point as their full upper-case forms.
  for (const auto& [a, b] : {std::pair{"JO31", "JO31MM"}, std::pair{"AA00AA", "aa00aa"},
                             std::pair{"FN31PR", "FN31PR"}, std::pair{"RR99XX", "RR99XX"}}) {
    double distance = -1, azimuth = -1, longitudeB;
    ASSERT_TRUE(LocatorDistance(a, b, distance, azimuth, longitudeB));
    EXPECT_EQ(distance, 0) << a;
    EXPECT_EQ(azimuth, 0) << a;
  }
}

TEST(Locator, ArcCosine) {
  // Exactly 0 for an argument of 1, not merely near it, is what the identical-position test
  // depends on.
  EXPECT_EQ(ArcCosine(1), 0);
  EXPECT_DOUBLE_EQ(ArcCosine(-1), M_PI);
  EXPECT_DOUBLE_EQ(ArcCosine(0), M_PI / 2);
  EXPECT_NEAR(ArcCosine(0.5), std::acos(0.5), 1e-15);
}
