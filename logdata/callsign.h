// Callsigns: the home call without portable additions, and the prefix forms
// that name a DXCC entity of their own (such as SV/A).
//
// All texts are Windows-1252 short strings. A call is cut into parts at
// separators: after upper-casing, every character that is neither a digit
// '0'..'9' nor a letter 'A'..'Z' (so '/', '-', blanks, umlauts, the slashed
// zero).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct PortableSuffixEntry {
  std::string Suffix;  // at most 3 characters; an empty entry never matches
  std::uint8_t Flag = 255;
};

// Suffixes that BaseCall drops. Entries 1 to 9 are replaced from the setup
// record by the settings when its first suffix is not empty.
extern std::array<PortableSuffixEntry, 16> PortableSuffixTable;

// The home call when wantHome is true, otherwise the other part (portable
// prefix or suffix; empty when the call has none).
std::string BaseCall(std::string_view call, bool wantHome);

// The parser behind BaseCall. The marker is set to 255 and, when a part is
// found in the PortableSuffixTable, to that entry's flag.
std::string SplitCall(std::string_view call, bool wantHome, std::uint8_t& marker);

// True when first + "/" + second is one of the qualifier forms; length tells
// how many leading characters of first were compared (2 or 3), 0 when false.
bool CheckDxccQualifier(std::string_view first, std::string_view second, std::uint8_t& length);
