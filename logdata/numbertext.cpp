/*
 * Turns text into numbers in the manner of a Val routine: a result of 0 means success, and any
 * other result is the 1-based position of the first bad character. ValLongInt and ValReal set the
 * value to 0 before parsing. ParseDecimal takes a comma or a point as its separator and reads the
 * whole and fraction digits by itself. It falls back to ValReal only when the text has neither
 * separator.
 */
#include "numbertext.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

// The digits of `text` from `i` on, which must all be digits, at least one.
// Returns 0 or the 1-based position of the first bad character.
int ReadDigits(std::string_view text, std::size_t i, long double& magnitude) {
  magnitude = 0;
  // An empty run of digits fails at the position just past the end.
  if (i >= text.size()) return static_cast<int>(i) + 1;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return static_cast<int>(i) + 1;
    magnitude = magnitude * 10 + (text[i] - '0');
  }
  return 0;
}

}  // namespace

int ValLongInt(std::string_view text, std::int32_t& value) {
  value = 0;
  std::size_t i = SkipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const bool hex = i < text.size() && text[i] == '$';
  if (hex) ++i;
  // A sign or '$' with nothing after it fails past the end: "-" returns 2.
  if (i >= text.size()) return static_cast<int>(i) + 1;
  std::uint64_t magnitude = 0;
  // The negative limit is one higher, so "-2147483648" fits while "2147483648" fails. Hex input
  // may use all 32 bits.
  const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  for (; i < text.size(); ++i) {
    const int digit = hex ? HexDigit(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
    if (digit < 0) return static_cast<int>(i) + 1;
    magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
    // The test after each digit keeps the magnitude small enough for 64 bits and reports the digit
    // that overflowed: "2147483648" returns 10.
    if (magnitude > limit) return static_cast<int>(i) + 1;
  }
  // Hexadecimal digits give the 32-bit pattern, as the class library reads them.
  const auto bits = static_cast<std::uint32_t>(magnitude);
  // "$FFFFFFFF" gives -1, and "-$1" gives 0 - 1, which is -1 as well.
  value = static_cast<std::int32_t>(negative ? 0u - bits : bits);
  return 0;
}

int ValReal(std::string_view text, long double& value) {
  value = 0;
  std::size_t i = SkipBlanks(text);
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t numberStart = i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // A sign or point with no digits, as in "+." or ".", fails here.
  if (digits == 0) return static_cast<int>(i) + 1;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t expStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // An exponent mark needs digits: "1e" returns 3.
    if (i == expStart) return static_cast<int>(i) + 1;
  }
  // Trailing characters, blanks included, fail: "1 " returns 2.
  if (i < text.size()) return static_cast<int>(i) + 1;
  // from_chars reads no leading '+' and, unlike strtod, ignores the locale.
  const std::string_view number = text.substr(numberStart, i - numberStart);
  long double magnitude = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), magnitude);
  // A from_chars failure, such as a value out of range, is reported at the first non-blank
  // character.
  if (result.ec != std::errc()) return static_cast<int>(start) + 1;
  value = text[start] == '-' ? -magnitude : magnitude;
  return 0;
}

void ParseDecimal(std::string_view text, double& value, int& errorPosition) {
  // The comma is searched first, so in "1.234,5" the comma splits the text. The whole part "1.234"
  // then fails at its point and counts as 0.
  std::size_t separator = text.find(',');
  if (separator == std::string_view::npos) separator = text.find('.');
  if (separator == std::string_view::npos) {
    long double real = 0;
    errorPosition = ValReal(text, real);
    value = static_cast<double>(real);
    return;
  }
  const std::string_view whole = text.substr(0, separator);
  const std::string_view fraction = text.substr(separator + 1);

  std::size_t i = SkipBlanks(whole);
  bool negative = false;
  if (i < whole.size() && (whole[i] == '+' || whole[i] == '-')) negative = whole[i++] == '-';
  long double wholeValue = 0;
  const int wholeError = ReadDigits(whole, i, wholeValue);
  // A bad whole part counts as 0, but the fraction is still read and added.
  if (wholeError != 0) wholeValue = 0;

  long double fractionValue = 0;
  // The fraction must be one or more digits: "12," fails with 1 + 3 = 4, just past the end.
  int fractionError = ReadDigits(fraction, 0, fractionValue);
  if (fractionError != 0) {
    fractionValue = 0;
    // The error position inside the fraction is shifted to its place in the whole text.
    fractionError += static_cast<int>(separator) + 1;
  } else {
    // "3,25" gives 25 / 10^2 = 0.25, so the value is 3.25.
    fractionValue /= std::pow(10.0L, static_cast<long double>(fraction.size()));
  }
  const long double magnitude = wholeValue + fractionValue;
  value = static_cast<double>(negative ? -magnitude : magnitude);
  // When both parts fail, the whole part's position is reported.
  errorPosition = wholeError != 0 ? wholeError : fractionError;
}

// The error is dropped, so a bad part counts as 0: "3,x" gives 3.
double DecimalValue(std::string_view text) {
  double value = 0;
  int error = 0;
  ParseDecimal(text, value, error);
  return value;
}
