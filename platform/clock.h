// The wall clock and the time zone, with seams for tests.
//
// Everything that asks for "now" or for the zone goes through these two
// functions, so a test can fix the date, time and zone it runs in.
#pragma once

struct LocalDateTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// The local date and time (the fixed clock while a test has set one).
LocalDateTime LocalNow();

// Minutes such that UTC = local time + bias, daylight saving included
// (the override while a test has set one).
int SystemTimeZoneBiasMinutes();

// Test seams. A fixed clock stands still until it is set again or cleared.
void SetFixedClock(const LocalDateTime& now);
void ClearFixedClock();
void SetTimeZoneBiasOverride(int minutes);
void ClearTimeZoneBiasOverride();
