// Mode texts folded into one-letter mode groups (ModeCode).
#pragma once

#include <string_view>

// 'a' CW, 'b' SSB, 'c' AM, 'd' FM, 'e' keyed modes, 'f' AMTOR, 'g' PACTOR,
// 'h' FAX, 'i' ATV, 'j' SSTV, 'k' SAT, 'l' PSK, 'm' packet; a blank for any
// other text. A leading "2x" or "2X" is dropped, then blanks are trimmed;
// the comparison is exact and case-sensitive.
char ModeNameToCode(std::string_view mode);
