/*
 * Rewrites a text in one of four capital styles chosen by number, using the German case rules of
 * opstring for full lowering or raising and a plain ASCII rule for single capitals.
 */
#include "namecase.h"

#include "opstring.h"

namespace {

constexpr std::size_t kShortStringMax = 255;

void RaiseAscii(char& c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

}  // namespace

std::string ApplyNameCase(std::string_view text, std::uint8_t style) {
  switch (style) {
    case 1:
      return UpperCaseGerman(text.substr(0, kShortStringMax));
    case 2:
      return LowerCaseGerman(text.substr(0, kShortStringMax));
    case 3: {
      std::string result = LowerCaseGerman(text.substr(0, kShortStringMax));
      // The text is lowered first, then only its first ASCII letter is raised: "SMITH" becomes
      // "Smith".
      if (!result.empty()) RaiseAscii(result[0]);
      return result;
    }
    case 4: {
      std::string result(text);
      if (!result.empty()) RaiseAscii(result[0]);
      // The loop stops one short of the end because it raises the character after each '-' or '.':
      // "anne-marie" becomes "Anne-Marie".
      for (std::size_t i = 0; i + 1 < result.size(); ++i)
        if (result[i] == '-' || result[i] == '.') RaiseAscii(result[i + 1]);
      return result;
    }
    default:
      return std::string(text);
  }
}
