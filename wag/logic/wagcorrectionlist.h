// The rows and captions of the WAG list windows (the QSO list, the call
// search and the band log): ten cells joined by ";" and a blank; listeners
// see call 2 in place of the received exchange.
#pragma once

#include <string>

#include "contestqsorecord.h"

std::string WagCorrectionRow(const ContestQsoRecord& qso, char category);
std::string WagCorrectionHeader(char category, bool german);
std::string WagCorrectionFooter(bool german);

// The list windows' modes and the index each pages through.
enum class WagListMode : int { QsoList = 0, CallSearch = 1, BandLog = 2 };
struct WagListRange {
  int KeyNr = 0;
  std::string LowKey, HighKey;
};
// band: the band letter of the band log.
WagListRange WagListRangeOf(WagListMode mode, char band);
