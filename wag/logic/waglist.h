// The rows and headers of the WAG log list, and the small toggles of the
// entry (mode, QSL-sent mark). A row is one text whose columns are joined
// with "; ", a header one text whose captions are joined with ";".
#pragma once

#include <string>

#include "contestqsorecord.h"

// The list row of a QSO or of a band-change marker record (name of the
// band switched to between "*** QSY " and " ***"). A record whose flag
// byte is 1 starts with the character code 1.
std::string WagListRow(const ContestQsoRecord& qso, char category);
// The captions of the list, German or English.
std::string WagListHeader(char category, bool german);
std::string WagListFooter(bool german);

// The QSL-sent mark toggled: 'J', 'S', 'Y' (any case) become 'N', anything
// else 'Y'.
char ToggleWagQslMark(char mark);
// The caption of the QSL-sent label for a mark, as the entry shows it.
std::string WagQslLabel(char mark);
// "CW" becomes "SSB", anything else "CW".
std::string ToggleWagMode(const std::string& mode);
// The preset RST of a mode: "599" in CW, else "59 ".
std::string WagPresetRst(const std::string& mode);
