#include "opstring.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool IsPictureChar(char c) {
  switch (c) {
    case '#': case '@': case '*': case '$': case '+': case '-': case ',': case '.':
      return true;
    default:
      return false;
  }
}

bool IsDigitPlace(char c) { return c == '#' || c == '@' || c == '*' || c == '$'; }

// |x| rounded half away from zero to `decimals` places, as digits with a "."
// before the decimals (a leading "0" for values below 1). Rounding works on
// the 17 significant digits that identify the double, so 2.5 gives "3" and
// 0.125 gives "0.13" where printf would round the binary tie to even.
// Returns an empty string for infinities and NaN.
std::string FixedText(double x, int decimals) {
  if (!std::isfinite(x)) return {};
  // A whole number below 2^53 is held exactly: its digits are the answer.
  if (decimals == 0 && std::fabs(x) < 9007199254740992.0 && x == std::trunc(x))
    return std::to_string(static_cast<std::int64_t>(std::fabs(x)));
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.16e", std::fabs(x));
  std::string sig;  // the 17 significant digits
  sig += buf[0];
  sig.append(buf + 2, 16);
  const int exponent = std::atoi(buf + 19);
  const int kept = exponent + 1 + decimals;  // digits of |x| * 10^decimals

  std::string digits;
  bool roundUp = false;
  if (kept >= 0) {
    if (kept <= 17) {
      digits = sig.substr(0, kept);
      roundUp = kept < 17 && sig[kept] >= '5';
    } else {
      digits = sig + std::string(kept - 17, '0');
    }
  }
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) ++digits[i];
    else digits.insert(digits.begin(), '1');
  }
  const size_t nonZero = digits.find_first_not_of('0');
  digits = nonZero == std::string::npos ? "0" : digits.substr(nonZero);
  if (static_cast<int>(digits.size()) < decimals + 1)
    digits.insert(0, decimals + 1 - digits.size(), '0');
  if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
  return digits;
}

}  // namespace

std::string FormatRealByPicture(std::string_view picture, double value) {
  std::string result(picture);
  const size_t start = result.find_first_of("#@*$+-,.");
  if (start == std::string::npos) return result;
  size_t end = start;
  while (end < result.size() && IsPictureChar(result[end])) ++end;

  bool currency = false;
  bool hasSign = false;
  char fill = ' ';
  size_t decimalPos = std::string::npos;
  for (size_t i = start; i < end; ++i) {
    switch (result[i]) {
      case '$': currency = true; break;
      case '*': fill = '*'; break;
      case '@': fill = '0'; break;
      case '+': case '-': hasSign = true; break;
      case ',': case '.': decimalPos = i; break;
      default: break;
    }
  }
  if (fill == '0') currency = false;

  int width = 0;
  int decimals = 0;
  for (size_t i = start; i < end; ++i) {
    if (!IsDigitPlace(result[i])) continue;
    ++width;
    if (decimalPos != std::string::npos && i > decimalPos) ++decimals;
  }
  if (decimals > 0) ++width;

  const bool negative = value < 0;
  const int needed = (currency ? 1 : 0) + (negative && !hasSign && fill == ' ' ? 1 : 0);

  std::string text = FixedText(value, decimals);
  const int leading = width - static_cast<int>(text.size());
  if (text.empty() || leading < needed) {
    for (size_t i = start; i < end; ++i) {
      char& c = result[i];
      if (IsDigitPlace(c)) c = '*';
      else if (c == '+') c = negative ? '-' : '+';
      else if (c == '-') c = negative ? '-' : ' ';
    }
    return result;
  }

  // Right-align in the field's width, mark the leading places with the fill,
  // then put the currency sign and a floating minus in front of the digits.
  text.insert(0, leading, fill);
  const int firstDigit = leading;
  int front = firstDigit;
  if (currency) text[--front] = '$';
  if (negative && !hasSign && fill == ' ') text[--front] = '-';
  // The field's own decimal mark shows in place of the text's point.
  if (decimals > 0) text.erase(text.size() - decimals - 1, 1);

  int k = static_cast<int>(text.size()) - 1;
  auto next = [&]() { return k >= 0 ? text[k--] : fill; };
  for (size_t i = end; i-- > start;) {
    char& c = result[i];
    switch (c) {
      case '+': c = negative ? '-' : '+'; break;
      case '-': c = negative ? '-' : ' '; break;
      case ',': case '.':
        // A grouping mark with no digit of the number left of it acts as a
        // digit place, so it shows the fill, currency sign or minus.
        if (i < decimalPos && k < firstDigit) c = next();
        break;
      default: c = next(); break;
    }
  }
  return result;
}

std::string FormatLongByPicture(std::string_view picture, std::int32_t value) {
  if (picture.empty() || picture.size() >= 255) return FormatRealByPicture(picture, value);
  std::string result = FormatRealByPicture(std::string(picture) + '.', value);
  result.pop_back();
  return result;
}

std::string RepeatChar(char c, int count) { return std::string(count > 0 ? count : 0, c); }

std::string TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

std::string TrimBlanksNul(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  if (last == std::string_view::npos) return {};
  text = text.substr(0, last + 1);
  const size_t first = text.find_first_not_of(std::string_view(" \0", 2));
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first));
}

std::string UpperCaseGerman(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || b == 0xE4 || b == 0xF6 || b == 0xFC) c = static_cast<char>(b - 32);
  }
  return result;
}

std::string LowerCaseGerman(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || b == 0xC4 || b == 0xD6 || b == 0xDC) c = static_cast<char>(b + 32);
  }
  return result;
}

std::string PadRightWith(std::string_view text, char c, int width) {
  std::string result(text);
  if (static_cast<int>(result.size()) < width) result.append(width - result.size(), c);
  return result;
}

std::string PadLeftWith(std::string_view text, char c, int width) {
  std::string result(text);
  if (static_cast<int>(result.size()) < width) result.insert(0, width - result.size(), c);
  return result;
}

std::string PadLeftBlanks(std::string_view text, int width) { return PadLeftWith(text, ' ', width); }

std::string CenterWith(std::string_view text, char c, int width) {
  const int length = static_cast<int>(text.size());
  if (length >= width) return std::string(text);
  std::string result(width, c);
  result.replace((width - length) / 2, length, text);
  return result;
}

std::string CenterBlanks(std::string_view text, int width) { return CenterWith(text, ' ', width); }

std::string AppendPathDelimiter(std::string_view path) {
  std::string result(path);
  if (!result.empty() && result.back() != '/') result += '/';
  return result;
}
