// Maidenhead locators: form check, position, great-circle distance and
// beam heading.
//
// A locator is "AA00AA" .. "RR99XX": field letters A-R, square digits 0-9,
// subsquare letters A-X, upper case only. Longitudes are worked east from 0
// to 360 degrees (a value above 180 is 360 minus the western longitude).
#pragma once

#include <string_view>

// The empty text is valid; otherwise each present character among the first
// six must fit its place. Characters after the sixth are not looked at.
bool IsValidLocator(std::string_view text);

// The global helper object of the locator routines; it holds no data.
class ToLocator {
 public:
  static bool IsValid(std::string_view text) { return IsValidLocator(text); }
};

// The position of a locator, the centre of its subsquare.
struct LocatorPosition {
  int longitudeDegrees = 0;
  int longitudeMinutes = 0;
  int longitudeSeconds = 0;
  int latitudeDegrees = 0;
  int latitudeMinutes = 0;
  int latitudeSeconds = 0;
  char latitudeLetter = ' ';   // 'N' or 'S'
  char longitudeLetter = ' ';  // 'E' or 'W'
  double latitude = 0;         // decimal degrees, negative south
  double longitude = 0;        // decimal degrees east 0..360, or west (see below)
  double latitudeMinutesReal = 0;
  double longitudeMinutesReal = 0;
};

// Converts a locator of 2 to 6 characters (either case); a short one is
// completed to the centre of what it names ("44XX", "4MX", "MM", "M").
// Degrees, minutes and seconds of a western or southern position are those
// of its absolute value. With keepEastValue false a western longitude is
// given as its positive western value. False (and every output zero) when
// the locator cannot be converted.
bool LocatorToLatLon(std::string_view locator, bool keepEastValue,
                     LocatorPosition& position);

// Great-circle distance in km from a to b, the beam heading in degrees from a
// towards b (0 when the distance is 0 or 20000 km or more) and b's east
// longitude in radians (0 to 2 pi). False, with every output 0, when either
// locator cannot be converted.
bool LocatorDistance(std::string_view a, std::string_view b, double& distance,
                     double& azimuth, double& longitudeB);

// The arc cosine in radians, worked through the arc tangent.
double ArcCosine(double x);
