// Trimming and upper-casing of Windows-1252 texts for the band lookups.
#pragma once

#include <string>
#include <string_view>

class ToStrings {
 public:
  // Without leading and trailing blanks and control characters.
  static std::string TrimText(std::string_view text);
  // Letters in upper case, Windows-1252 accented letters included; ß and
  // every other character unchanged.
  static std::string UpperText(std::string_view text);
};
