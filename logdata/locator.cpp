/*
 * Converts Maidenhead locators to positions in whole arc seconds, then to decimal degrees and
 * degree/minute/second parts. LocatorDistance converts both locators with east longitudes from 0
 * to 360. It works the great-circle angle and heading through ArcCosine, which gives the arc
 * cosine through the arc tangent.
 */
#include "locator.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295769;
constexpr double kPi = 3.1415926535897932385;
constexpr double kKmPerDegree = 111.12;

bool InRange(char c, char low, char high) { return c >= low && c <= high; }

// Splits a non-negative number of arc seconds into degrees, minutes, seconds.
void SplitSeconds(long total, int& degrees, int& minutes, int& seconds) {
  degrees = static_cast<int>(total / 3600);
  minutes = static_cast<int>(total / 60 % 60);
  seconds = static_cast<int>(total % 60);
}

}  // namespace

bool IsValidLocator(std::string_view text) {
  const std::size_t n = std::min<std::size_t>(text.size(), 6);
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text[i];
    const bool ok = i < 2   ? InRange(c, 'A', 'R')
                    : i < 4 ? InRange(c, '0', '9')
                            : InRange(c, 'A', 'X');
    if (!ok) return false;
  }
  return true;
}

bool LocatorToLatLon(std::string_view locator, bool keepEastValue,
                     LocatorPosition& position) {
  position = LocatorPosition{};
  // The tail appended after upper-casing is chosen by length, from 2 to 6 characters, so every
  // later step works on exactly six characters. For example, "JO" becomes "JO44XX".
  if (locator.size() < 2 || locator.size() > 6) return false;
  std::string loc(locator);
  for (char& c : loc)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  static constexpr std::string_view kCompletion[] = {"44XX", "4MX", "MM", "M", ""};
  loc += kCompletion[loc.size() - 2];
  if (!IsValidLocator(loc)) return false;

  // Everything is counted in whole arc seconds: every subsquare centre lies
  // on a multiple of 15 seconds, so the split below is exact.
  long lonDegrees = 20L * (loc[0] - 'A') + 180;  // field A is 180 east
  if (loc[0] > 'I') lonDegrees -= 360;
  lonDegrees += 2L * (loc[2] - '0');
  // Worked example "JO31MM": the field J gives 0 and the square digit 3 gives 6 degrees. The
  // subsquare M (index 12) adds (60+2)*60+30 = 3750 s, so lonEast = 25350 s = 7.0417 degrees. The
  // latitude is (140-90+1)*3600 + 12*150+75 = 185475 s = 51.5208 degrees.
  const long lonEast = lonDegrees * 3600 + (5L * (loc[4] - 'A') + 2) * 60 + 30;
  const long latSigned = (10L * (loc[1] - 'A') - 90 + (loc[3] - '0')) * 3600 +
                         static_cast<long>((loc[5] - 'A') * 150 + 75);

  position.latitude = latSigned / 3600.0;
  position.latitudeLetter = latSigned < 0 ? 'S' : 'N';
  SplitSeconds(std::labs(latSigned), position.latitudeDegrees,
               position.latitudeMinutes, position.latitudeSeconds);
  if (latSigned < 0) position.latitudeDegrees = -position.latitudeDegrees;

  position.longitude = lonEast / 3600.0;
  long lonShown = lonEast;
  // An east value above 180 degrees is shown as its distance west of 0. For example, 350 degrees
  // east is shown as 10 degrees W.
  if (lonEast > 180L * 3600) {
    lonShown = 360L * 3600 - lonEast;
    if (!keepEastValue) position.longitude = lonShown / 3600.0;
    position.longitudeLetter = 'W';
  } else {
    position.longitudeLetter = 'E';
  }
  SplitSeconds(lonShown, position.longitudeDegrees, position.longitudeMinutes,
               position.longitudeSeconds);
  position.latitudeMinutesReal =
      position.latitudeMinutes + position.latitudeSeconds / 60.0;
  position.longitudeMinutesReal =
      position.longitudeMinutes + position.longitudeSeconds / 60.0;
  return true;
}

double ArcCosine(double x) {
  const double r = std::sqrt(1 - x * x);
  // At x = ±1 the root is 0 and the division would fail, so those ends are answered directly. An x
  // outside [-1, 1] gives NaN from the root, and LocatorDistance clamps its inputs against that.
  if (r == 0) return x > 0 ? 0 : kPi;
  return kPi / 2 - std::atan(x / r);
}

bool LocatorDistance(std::string_view a, std::string_view b, double& distance,
                     double& azimuth, double& longitudeB) {
  distance = azimuth = longitudeB = 0;
  LocatorPosition pa, pb;
  if (!LocatorToLatLon(a, true, pa) || !LocatorToLatLon(b, true, pb)) return false;
  const double phiA = pa.latitude * kDegreesToRadians;
  const double phiB = pb.latitude * kDegreesToRadians;
  const double lambdaA = pa.longitude * kDegreesToRadians;
  const double lambdaB = pb.longitude * kDegreesToRadians;
  longitudeB = lambdaB;
  // The same position is exactly 0 km away; the formula below would leave a
  // rounding residue there that shows up as a distance and a heading.
  if (pa.latitude == pb.latitude && pa.longitude == pb.longitude) return true;

  // q is the cosine of the central angle, from the spherical law of cosines. Clamping it keeps
  // rounding from pushing it past ±1.
  const double q = std::clamp(std::sin(phiA) * std::sin(phiB) +
                                  std::cos(phiA) * std::cos(phiB) * std::cos(lambdaB - lambdaA),
                              -1.0, 1.0);
  const double d = ArcCosine(q);
  // d is the angle in radians. Turned into degrees, it is multiplied by 111.12 km per degree.
  distance = d * kKmPerDegree * 180 / kPi;
  // The heading formula divides by sin(d), which is zero at both ends. Outside this range the
  // heading therefore stays 0.
  if (distance > 0 && distance < 20000) {
    const double k = std::clamp(
        (std::sin(phiB) - std::sin(phiA) * std::cos(d)) / (std::cos(phiA) * std::sin(d)),
        -1.0, 1.0);
    azimuth = ArcCosine(k) * 180 / kPi;
    // The arc cosine gives only 0 to 180 degrees. A negative sin(Δλ), meaning b lies westward of
    // a, mirrors the heading to 360 minus it.
    if (std::sin(lambdaB - lambdaA) < 0) azimuth = 360 - azimuth;
  }
  return true;
}
