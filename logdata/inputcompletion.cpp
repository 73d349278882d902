/*
 * Completes a partly typed date or time by trimming the spaces, choosing a case by the text's
 * length and where its dots or colon stand, and rebuilding it from its pieces. Missing leading
 * zeros are added, a missing year is the current one from the local clock, and a two-digit year
 * gets a century chosen by its first digit. A text that fits no case comes back trimmed.
 */
#include "inputcompletion.h"

#include "clock.h"

#include <cstdio>

namespace {

// Cuts only spaces from both ends. A text of spaces alone, or an empty one, gives the empty
// string.
std::string TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string CurrentYear() {
  char year[16];
  std::snprintf(year, sizeof year, "%04d", LocalNow().year);
  return year;
}

// The century of a two-digit year whose first digit is c.
std::string Century(char c) { return c >= '5' ? "19" : CurrentYear().substr(0, 2); }

// A day, month or hour of one digit with its leading zero. Appended to the
// "0" rather than inserted before the digit, which GCC 12 mistakes for an
// overlapping copy (-Wrestrict).
std::string Zero(std::string_view digit) {
  std::string out(1, '0');
  out += digit;
  return out;
}

}  // namespace

std::string CompleteDateText(std::string_view typed) {
  const std::string t = TrimSpaces(typed);
  // dot is the 0-based place of the first dot, so dot == 1 means the day has one digit and dot ==
  // 2 means it has two.
  const std::size_t dot = t.find('.');  // 0-based; npos when none
  const std::size_t dot2 = dot == std::string::npos ? std::string::npos : t.find('.', dot + 1);
  // t(i, n): n characters from the 1-based position i.
  auto s = [&t](std::size_t i, std::size_t n) { return t.substr(i - 1, n); };
  const std::string year = CurrentYear();
  // Examples by length: "12599" (5, no dot) becomes 12, 05 and then the century of '9' with 99,
  // giving "12.05.1999". "3.5.99" (6, dot at 1) becomes "03.05.1999". "12.05." (6, dot at 2) only
  // has the year appended.
  switch (t.size()) {
    case 2:
      return Zero(s(1, 1)) + ".0" + s(2, 1) + "." + year;
    case 3:
      if (dot != std::string::npos) return Zero(s(1, 1)) + ".0" + s(3, 1) + "." + year;
      return s(1, 2) + ".0" + s(3, 1) + "." + year;
    case 4:
      if (dot == 1) return Zero(s(1, 1)) + "." + s(3, 2) + "." + year;
      if (dot != std::string::npos) return s(1, 2) + ".0" + s(4, 1) + "." + year;
      return s(1, 2) + "." + s(3, 2) + "." + year;
    case 5:
      if (dot == std::string::npos) return s(1, 2) + ".0" + s(3, 1) + "." + Century(t[3]) + s(4, 2);
      return s(1, 5) + "." + year;
    case 6:
      if (dot == 2) return t + year;
      if (dot == 1) return Zero(s(1, 1)) + ".0" + s(3, 1) + "." + Century(t[4]) + s(5, 2);
      if (dot == std::string::npos) return s(1, 2) + "." + s(3, 2) + "." + Century(t[4]) + s(5, 2);
      return t;
    case 7:
      if (dot == 2) return s(1, 2) + ".0" + s(4, 1) + "." + Century(t[5]) + s(6, 2);
      if (dot == 1) return Zero(s(1, 1)) + "." + s(3, 2) + "." + Century(t[5]) + s(6, 2);
      return t;
    case 8:
      if (dot == std::string::npos) return s(1, 2) + "." + s(3, 2) + "." + s(5, 4);
      if (dot == 1 && dot2 == 3) return Zero(s(1, 1)) + ".0" + s(3, 1) + "." + s(5, 4);  // d.m.yyyy
      // Any other eight-character form, such as "12.05.99", keeps its first six characters and
      // gets a century before its last two digits.
      return s(1, 6) + Century(t[6]) + s(7, 2);
    case 9:
      if (dot == 2 && dot2 == 4) return s(1, 2) + ".0" + s(4, 1) + "." + s(6, 4);  // dd.m.yyyy
      if (dot == 1 && dot2 == 4) return Zero(s(1, 1)) + "." + s(3, 2) + "." + s(6, 4);  // d.mm.yyyy
      return t;
    default:
      return t;
  }
}

std::string CompleteTimeText(std::string_view typed) {
  const std::string t = TrimSpaces(typed);
  const bool colon = t.find(':') != std::string::npos;
  // With a separator, "9:45" takes the digit before it and the two characters after it. Without
  // one, "1230" is split into 12 and 30.
  if (t.size() == 4) {
    if (colon || t.find('.') != std::string::npos) return Zero(t.substr(0, 1)) + ":" + t.substr(2, 2);
    return t.substr(0, 2) + ":" + t.substr(2, 2);
  }
  if (t.size() == 3 && !colon) return Zero(t.substr(0, 1)) + ":" + t.substr(1, 2);
  return t;
}
