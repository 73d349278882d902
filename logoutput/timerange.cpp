/*
 * Turns typed times and dates into window values and finds the best one-hour window over the QSOs.
 * Times and dates are read strictly, with fixed widths and range checks, so the dialogs can reject
 * bad fields. FindBestHour slides a window lasting 59:59 in one-minute steps from 10:00:00. It
 * sums QSO points with a difference array: one pass over the QSOs, then one over the windows.
 */
#include "timerange.h"

#include <algorithm>

#include "opdate.h"
#include "opstring.h"

namespace {

constexpr std::int32_t kFirstStart = 10 * 3600;
constexpr std::int32_t kHour = 3599;  // end = start + 0:59:59

bool Digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
int Number(std::string_view s) {
  int n = 0;
  for (char c : s) n = n * 10 + (c - '0');
  return n;
}

}  // namespace

BestHourResult FindBestHour(const std::vector<ContestQsoRecord>& qsos) {
  // Window m covers [start m, start m + 59:59]; a QSO at t adds its points
  // to the windows m with start m <= t <= start m + 59:59, a run of
  // consecutive m, marked at its two ends.
  std::vector<std::int64_t> change(kBestHourWindows + 1, 0);
  for (const ContestQsoRecord& q : qsos) {
    const std::int32_t t = q.QsoTime - kFirstStart;
    if (t < 0) continue;
    const std::int32_t last = std::min(t / 60, kBestHourWindows - 1);
    // Example: a QSO at 11:01:40 gives t = 3700; last = 61 when there are enough windows, and
    // first = (3700 - 3599 + 59) / 60 = 2. The windows starting from 10:02 to 11:01 therefore get
    // its points. A QSO before 10:00 is skipped.
    const std::int32_t first = t <= kHour ? 0 : (t - kHour + 59) / 60;
    if (first > last) continue;
    const std::uint16_t points = q.Points;
    change[static_cast<std::size_t>(first)] += points;
    change[static_cast<std::size_t>(last) + 1] -= points;
  }
  BestHourResult r;
  std::int64_t sum = 0, best = 0;
  for (int m = 0; m < kBestHourWindows; ++m) {
    sum += change[static_cast<std::size_t>(m)];
    const std::int32_t start = kFirstStart + 60 * m;
    r.Sums.push_back(sum);
    // The strict comparison keeps the earliest of equal sums; when no sum is above zero, From and
    // To stay empty.
    if (sum > best) {
      best = sum;
      r.BestStart = start;
    }
    r.Lines.push_back(FormatTimePicture("hh:mm:ss", start) + " -> " + FormatTimePicture("hh:mm:ss", start + kHour) +
                      " = " + std::to_string(sum));
  }
  if (best == 0) return r;
  r.From = FormatTimePicture("hh:mm:ss", r.BestStart);
  r.To = FormatTimePicture("hh:mm:ss", r.BestStart + kHour);
  return r;
}

std::optional<std::int32_t> ReadClockText(std::string_view text) {
  const std::string trimmed = TrimBlanks(text);
  std::string_view s = trimmed;
  const std::size_t colon = s.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view hours = s.substr(0, colon);
  std::string_view rest = s.substr(colon + 1);
  std::string_view seconds = "00";
  const std::size_t second = rest.find(':');
  if (second != std::string_view::npos) {
    seconds = rest.substr(second + 1);
    rest = rest.substr(0, second);
  }
  // Hours take one or two digits, minutes and seconds exactly two. For example, "9:05" reads as
  // 9:05:00, while "9:5" and "12:30:45:1" fail.
  if (!Digits(hours) || hours.size() > 2 || !Digits(rest) || rest.size() != 2 || !Digits(seconds) ||
      seconds.size() != 2)
    return std::nullopt;
  const int h = Number(hours), m = Number(rest), sec = Number(seconds);
  if (h > 23 || m > 59 || sec > 59) return std::nullopt;
  return TimeFromHMS(h, m, sec);
}

std::optional<std::int32_t> ReadDateText(std::string_view text) {
  const std::string s = TrimBlanks(text);
  // Only the fixed form dd.mm.yyyy passes after trimming, so "1.2.2024" fails on its length.
  if (s.size() != 10 || s[2] != '.' || s[5] != '.') return std::nullopt;
  if (!Digits(s.substr(0, 2)) || !Digits(s.substr(3, 2)) || !Digits(s.substr(6, 4))) return std::nullopt;
  const int d = Number(s.substr(0, 2)), m = Number(s.substr(3, 2)), y = Number(s.substr(6, 4));
  if (m < 1 || m > 12 || d < 1 || d > 31 || y < 1900) return std::nullopt;
  const std::int32_t date = DateFromDMY(d, m, y);
  if (FormatDatePicture("dd.mm.yyyy", date) != s) return std::nullopt;  // 31.02. and the like
  return date;
}

std::optional<TimeWindow> TimesOnlyWindow(std::string_view from, std::string_view to) {
  const auto start = ReadClockText(from);
  const auto end = ReadClockText(to);
  if (!start || !end) return std::nullopt;
  // A date of 0 means no date; the summary sheet prints a date only when it is above 0.
  return TimeWindow{true, 0, *start, 0, *end};
}

std::optional<TimeWindows> ReadPeriodRows(const PeriodRow (&rows)[4], int* badRow) {
  TimeWindows windows{};
  for (int k = 0; k < 4; ++k) {
    const PeriodRow& row = rows[k];
    const bool empty = TrimBlanks(row.StartDate).empty() && TrimBlanks(row.StartTime).empty() &&
                       TrimBlanks(row.EndDate).empty() && TrimBlanks(row.EndTime).empty();
    // An all-blank row leaves its window value-initialized; a row with any field filled needs all
    // four fields.
    if (empty) continue;
    const auto sd = ReadDateText(row.StartDate);
    const auto st = ReadClockText(row.StartTime);
    const auto ed = ReadDateText(row.EndDate);
    const auto et = ReadClockText(row.EndTime);
    if (!sd || !st || !ed || !et) {
      // The first bad row is reported by its index and no windows are returned, not even those of
      // earlier good rows.
      if (badRow) *badRow = k;
      return std::nullopt;
    }
    windows[static_cast<std::size_t>(k)] = TimeWindow{true, *sd, *st, *ed, *et};
  }
  return windows;
}
