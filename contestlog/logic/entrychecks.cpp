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

constexpr std::array<std::string_view, 36> kTwoCharacterDoks = {
    "BN", "BS", "BY", "CW", "DC", "DN", "DW", "DX", "FA", "FM", "IM", "IW",
    "JK", "JL", "JR", "KA", "MF", "MH", "ND", "RP", "SD", "SH", "SQ", "WN",
    "XX", "YL", "VO", "1N", "2N", "3N", "4N", "5N", "6N", "7N", "8N", "9N"};

constexpr std::array<std::string_view, 51> kUsStates = {
    "AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "HI", "IA", "ID", "IL", "IN", "KS",
    "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV",
    "NY", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VT", "WA", "WI", "WV", "WY"};

constexpr std::array<std::string_view, 23> kHolylandAreas = {
    "AK", "HF", "RA", "YZ", "AS", "HS", "RM", "ZF", "AZ", "HB", "RH", "BS",
    "JN", "SM", "BL", "JS", "TA", "HD", "KT", "TK", "HG", "PT", "YN"};

template <std::size_t N>
bool Listed(const std::array<std::string_view, N>& list, std::string_view text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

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
  if (base[0] == 'D' && base.size() < 4) return CallSyntax::TooShort;
  if (base.size() < 3) return CallSyntax::TooShort;
  if (IsDigit(base[0]) && IsDigit(base[1])) return CallSyntax::Malformed;
  if (IsUpper(base[0]) && IsUpper(base[1]) && IsUpper(base[2])) return CallSyntax::Malformed;
  return CallSyntax::WellFormed;
}

bool DokRequiredForCall(std::string_view call, char contestCode) {
  if (contestCode == 'B') return true;
  if (call.size() < 2 || call[0] != 'D') return false;
  const char second = call[1];
  return (second >= 'A' && second <= 'H') || (second >= 'J' && second <= 'R');
}

bool IsValidDok(std::string_view text, char contestCode) {
  if (text.size() < 2 || text == "M26" || text == "M29" || text == "M36") return false;
  if (std::none_of(text.begin(), text.end(), IsUpper)) return false;
  if (text.size() >= 3) return true;
  return Listed(kTwoCharacterDoks, text) || (text == "NM" && contestCode == '1');
}

std::string CheckUsState(std::string_view text) {
  return Listed(kUsStates, text) ? std::string(text) : std::string();
}

bool IsHolylandArea(std::string_view text) {
  return text.size() == 5 && IsUpper(text[0]) && IsDigit(text[1]) && IsDigit(text[2]) &&
         Listed(kHolylandAreas, text.substr(3));
}

bool IsValidDokExchange(std::string_view text, char contestCode) {
  return contestCode == 'H' ? IsHolylandArea(text) : IsValidDok(text, contestCode);
}

int DistanceFromOwnLocator(std::string_view locator) {
  const Bearing b = FromOwnLocator(locator);
  return b.valid ? static_cast<int>(std::lround(b.distance)) : 0;
}

int BeamHeadingFromOwnLocator(std::string_view locator) {
  const Bearing b = FromOwnLocator(locator);
  return b.valid ? static_cast<int>(std::lround(b.azimuth)) % 360 : -1;
}
