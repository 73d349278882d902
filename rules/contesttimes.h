// Reading the date and time texts of a contest: the contest's window and
// periods in the rule set hold "dd.mm.yyyy" and "hh:mm:ss" (some "hh:mm"),
// the configuration dialog's fields "hh:mm".
#pragma once

#include <cstdint>
#include <string_view>

// A date "dd.mm.yyyy" as a day number (-1 when it is none).
std::int32_t ReadContestDate(std::string_view text);
// A time "hh:mm" or "hh:mm:ss" in seconds; 0 for an empty or unreadable text.
std::int32_t ReadContestTime(std::string_view text);
