/*
 * String helpers for padding, trimming character arrays, finding the next key, translating umlauts
 * and slashing zeros. The padding and trimming helpers cap widths and lengths at 255, the limit of
 * a short string.
 */
#include "textroutines.h"

#include <algorithm>

namespace {
constexpr std::size_t kShortStringMax = 255;
constexpr char kSlashedZero = '\xD8';
}  // namespace

std::string PadString(std::string_view text, int width) {
  // A negative width gives an empty string, and width 4 turns "AB" into "AB  ".
  const std::size_t w = static_cast<std::size_t>(std::clamp(width, 0, static_cast<int>(kShortStringMax)));
  std::string out(text.substr(0, w));
  out.resize(w, ' ');
  return out;
}

std::string CharsToString(const char* bytes, std::size_t count) {
  std::string out(bytes, std::min(count, kShortStringMax));
  // NULs become spaces before both ends are trimmed, so an array of only NULs and blanks gives an
  // empty string.
  std::replace(out.begin(), out.end(), '\0', ' ');
  const std::size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string CharToString(char c) { return c == '\0' ? std::string() : std::string(1, c); }

std::string NextKeyString(std::string_view text, int width) {
  std::string key = PadString(text, width);
  while (!key.empty() && static_cast<unsigned char>(key.back()) >= 'z') key.pop_back();
  if (!key.empty()) ++key.back();
  return key;
}

std::string OemToAnsiUmlauts(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Bytes that are not listed pass through unchanged.
    switch (static_cast<unsigned char>(c)) {
      case 129: c = '\xFC'; break;  // ü
      case 132: c = '\xE4'; break;  // ä
      case 142: c = '\xC4'; break;  // Ä
      case 148: c = '\xF6'; break;  // ö
      case 153: c = '\xD6'; break;  // Ö
      case 154: c = '\xDC'; break;  // Ü
      case 225: c = '\xDF'; break;  // ß
      case 251: c = 'Y'; break;
      default: break;
    }
  }
  return out;
}

std::string SlashZeros(std::string_view text) {
  std::string out(text);
  // Every '0' becomes byte 216, the byte that TWebSS::OpenLink turns back into '0'.
  std::replace(out.begin(), out.end(), '0', kSlashedZero);
  return out;
}
