/*
 * Trims and upper-cases Windows-1252 texts byte by byte, without any locale. TrimText narrows a
 * view from both ends and copies once; UpperText copies the text and maps each byte through
 * UpperChar.
 */
#include "tostrings.h"

#include <cstdint>

namespace {

// Every byte up to and including the blank counts, so tabs, CR, LF and NUL are trimmed along with
// blanks.
bool IsBlankOrControl(char c) { return static_cast<std::uint8_t>(c) <= 0x20; }

char UpperChar(char c) {
  // Read as unsigned so the range tests above 0x7F hold where char is signed.
  const auto b = static_cast<std::uint8_t>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
  // à..þ except ÷ map to À..Þ; š œ ž ÿ to Š Œ Ž Ÿ.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
  switch (b) {
    case 0x9A:
      return static_cast<char>(0x8A);
    case 0x9C:
      return static_cast<char>(0x8C);
    case 0x9E:
      return static_cast<char>(0x8E);
    case 0xFF:
      return static_cast<char>(0x9F);
    default:
      return c;
  }
}

}  // namespace

std::string ToStrings::TrimText(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string ToStrings::UpperText(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = UpperChar(c);
  return result;
}
