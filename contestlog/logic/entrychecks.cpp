/*
 * Holds the small entry checks. The call's form is judged from its base call, and the DOK duty
 * from the call's first two characters. Distance and beam heading come from one LocatorDistance
 * call against OwnLocator.
 */
#include "entrychecks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "callsign.h"
#include "globalsettings.h"
#include "locator.h"
#include "opstring.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

struct Bearing {
  bool valid = false;
  double distance = 0;
  double azimuth = 0;
};

Bearing FromOwnLocator(std::string_view locator) {
  Bearing b;
  double longitude = 0;
  b.valid = LocatorDistance(OwnLocator, locator, b.distance, b.azimuth, longitude);
  return b;
}

}  // namespace

CallSyntax StdCheckCallSyntax(std::string_view call) {
  const std::string base = BaseCall(TrimBlanks(call), true);
  if (base.empty()) return CallSyntax::TooShort;
  // Calls starting with "D" need four characters: "DL1" is too short, "DL1A" passes.
  if (base[0] == 'D' && base.size() < 4) return CallSyntax::TooShort;
  if (base.size() < 3) return CallSyntax::TooShort;
  if (IsDigit(base[0]) && IsDigit(base[1])) return CallSyntax::Malformed;
  // Three leading letters, as in "ABC1", give a malformed call.
  if (IsUpper(base[0]) && IsUpper(base[1]) && IsUpper(base[2])) return CallSyntax::Malformed;
  return CallSyntax::WellFormed;
}

bool DokRequiredForCall(std::string_view call, char contestCode) {
  if (contestCode == 'B') return true;
  if (call.size() < 2 || call[0] != 'D') return false;
  const char second = call[1];
  return (second >= 'A' && second <= 'H') || (second >= 'J' && second <= 'R');
}

int DistanceFromOwnLocator(std::string_view locator) {
  const Bearing b = FromOwnLocator(locator);
  // Rounded to the nearest kilometre.
  return b.valid ? static_cast<int>(std::lround(b.distance)) : 0;
}

int BeamHeadingFromOwnLocator(std::string_view locator) {
  const Bearing b = FromOwnLocator(locator);
  // Taken modulo 360, so an azimuth of 359.6 rounds to 360 and shows as 0.
  return b.valid ? static_cast<int>(std::lround(b.azimuth)) % 360 : -1;
}
