// The contest periods that restrict the outputs: the best-hour search of
// contest 'E' and the reading of the typed periods.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contestqsorecord.h"
#include "outputtarget.h"

// The one-hour windows searched: 10:00:00-10:59:59 to 15:00:00-15:59:59,
// one a minute.
inline constexpr int kBestHourWindows = 301;

struct BestHourResult {
  std::vector<std::int64_t> Sums;  // points of each window, in start order
  std::int32_t BestStart = 0;      // 0 when no window has points
  std::vector<std::string> Lines;  // "hh:mm:ss -> hh:mm:ss = <sum>"
  std::string From, To;            // the proposal, "hh:mm:ss"; empty: none
};

// Sums the points (unsigned 16-bit) of every window in one pass over the
// QSOs; the first window with the highest sum wins. When no window has
// points there is no proposal: every QSO counts.
BestHourResult FindBestHour(const std::vector<ContestQsoRecord>& qsos);

// A time of day typed as "hh:mm" or "hh:mm:ss" (hours 0-23, minutes and
// seconds 0-59, two digits each after the first colon); nothing for any
// other text, so "10:3" is refused rather than read as a time.
std::optional<std::int32_t> ReadClockText(std::string_view text);
// A date typed as "dd.mm.yyyy"; nothing for any other text.
std::optional<std::int32_t> ReadDateText(std::string_view text);

// The window of the best-hour or the plain time dialog: times only.
std::optional<TimeWindow> TimesOnlyWindow(std::string_view from, std::string_view to);

// One row of the four-period dialog as typed.
struct PeriodRow {
  std::string StartDate, StartTime, EndDate, EndTime;
};
// The four windows; an empty row is not used. Nothing when a row holds a
// wrong or missing date or time; `badRow` then tells which (0-3).
std::optional<TimeWindows> ReadPeriodRows(const PeriodRow (&rows)[4], int* badRow = nullptr);
