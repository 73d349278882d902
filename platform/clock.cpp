/*
 * Provides the local time and the zone bias from the system. Each is replaced by a test value
 * while one is held in these file-local optionals.
 */
#include "clock.h"

#include <ctime>
#include <optional>
#include <sys/time.h>

namespace {
std::optional<LocalDateTime> g_fixed_clock;
std::optional<int> g_bias_override;
}  // namespace

LocalDateTime LocalNow() {
  if (g_fixed_clock) return *g_fixed_clock;
  timeval tv{};
  gettimeofday(&tv, nullptr);
  std::tm tm{};
  const std::time_t secs = tv.tv_sec;
  localtime_r(&secs, &tm);
  // tm_year counts from 1900 and tm_mon from 0; the milliseconds come from the microseconds,
  // truncated.
  return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                       tm.tm_min,         tm.tm_sec,     static_cast<int>(tv.tv_usec / 1000)};
}

int SystemTimeZoneBiasMinutes() {
  if (g_bias_override) return *g_bias_override;
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm_gmtoff is seconds east of UTC: local = UTC + gmtoff.
  return static_cast<int>(-tm.tm_gmtoff / 60);
}

void SetFixedClock(const LocalDateTime& now) { g_fixed_clock = now; }
void ClearFixedClock() { g_fixed_clock.reset(); }
void SetTimeZoneBiasOverride(int minutes) { g_bias_override = minutes; }
void ClearTimeZoneBiasOverride() { g_bias_override.reset(); }
