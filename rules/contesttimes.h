// Reading the date and time texts of a contest: the contest's window and
// periods in the rule set hold "dd.mm.yyyy" and "hh:mm:ss" (some "hh:mm"),
// the configuration dialog's fields "hh:mm".
#pragma once

#include <cstdint>
#include <string_view>

// A date "dd.mm.yyyy" as a day number (-1 when it is none).
std::int32_t ReadContestDate(std::string_view text);
// True for a real time of day "hh:mm" or "hh:mm:ss" (hours 00-23, minutes
// and seconds 00-59).
bool IsContestTime(std::string_view text);
// Such a time in seconds; 0 for an empty text, -1 for a text that is no
// real time.
std::int32_t ReadContestTime(std::string_view text);
