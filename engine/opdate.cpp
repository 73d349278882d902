/*
 * Converts between day numbers, times of day and picture texts, and reads the clock for the
 * current date and time. DayNumber builds a day number with a March-based year on 400-year cycles,
 * and SplitDate inverts it. Both count Jan and Feb 1600 apart, so the two must change together.
 * Picture routines first locate the run of a letter with FindRun, then fill it (FillNumber,
 * FillName) or read it back from a text as long as the picture (ReadField). DateSeparator and
 * UtcHourOffset are read anew on each call.
 */
#include "opdate.h"

#include "clock.h"

#include <cctype>

char DateSeparator = '/';
std::int32_t UtcHourOffset = -2;

namespace {

// Day numbers exist only for 1600-01-01 through 3999-12-31.
constexpr int kFirstYear = 1600;
constexpr int kLastYear = 3999;
constexpr std::int32_t kSecondsPerDay = 86400;

// Shown for n, and matched without regard to case, cut to the run's length, when parsing.
const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};

// Two-digit years: 00-39 are 2000-2039, 40-99 are 1940-1999.
int FullYear(int year) {
  // Other years pass unchanged, and DayNumber rejects those outside 1600..3999.
  if (year < 0 || year >= 100) return year;
  return 1900 + year < 1940 ? 2000 + year : 1900 + year;
}

int DaysInFullMonth(int month, int year) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: return IsLeapYear(year) ? 29 : 28;
    default: return 0;
  }
}

// Day number of a date whose year is already four digits; -1 when invalid.
constexpr std::int32_t DayNumber(int day, int month, int year, int daysInMonth) {
  if (day < 1 || month < 1 || month > 12 || year < kFirstYear || year > kLastYear || day > daysInMonth)
    return -1;
  // Jan and Feb 1600 precede the first March-based year and are counted directly: 1 Jan is 0 and 1
  // Feb is 31.
  if (year == kFirstYear && month == 1) return day - 1;
  if (year == kFirstYear && month == 2) return day + 30;
  // Jan and Feb belong to the year before, as its months 13 and 14 (the 1836 is 12 * 153).
  const int y = year - kFirstYear - (month < 3 ? 1 : 0);
  // Centuries add 146097/4 days and years 1461/4, truncated, which places the leap days. Example,
  // 1 March 1601: y = 1, so 365 + 0 + 1 + 59 = 425, the 366 days of 1600 plus 59.
  return (y / 100) * 146097 / 4 + (y % 100) * 1461 / 4 + (153 * month + (month < 3 ? 1836 : 0) - 457) / 5 + day +
         59;
}

std::int32_t FullDateFromDMY(int day, int month, int year) {
  return DayNumber(day, month, year, DaysInFullMonth(month, year));
}

// Comes to 876581, because 2400 years are six 400-year cycles of 146097 days.
constexpr std::int32_t kLastDay = DayNumber(31, 12, kLastYear, 31);

bool IsDayNumber(std::int32_t date) { return date >= 0 && date <= kLastDay; }

// The first run of a picture letter: its first lower-case occurrence, else its
// first upper-case one, with the letters of either case directly after it.
struct Run {
  size_t start = std::string::npos;
  size_t length = 0;
  bool found() const { return start != std::string::npos; }
};

Run FindRun(std::string_view picture, char letter) {
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  Run run;
  run.start = picture.find(lower);
  if (run.start == std::string_view::npos) run.start = picture.find(upper);
  if (run.start == std::string_view::npos) return run;
  size_t end = run.start;
  while (end < picture.size() && (picture[end] == lower || picture[end] == upper)) ++end;
  run.length = end - run.start;
  return run;
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Writes the number's last digits into the letter's run from the right; the
// places left of it show "0" under a lower-case letter, a blank under an
// upper-case one.
void FillNumber(std::string& picture, char letter, int number) {
  const Run run = FindRun(picture, letter);
  if (!run.found()) return;
  std::string digits = std::to_string(number < 0 ? -number : number);
  // Fills from the right, and a short run keeps only the last digits: 2024 under "yy" shows 24,
  // and 5 under "DD" shows " 5".
  for (size_t i = run.length; i-- > 0;) {
    char& c = picture[run.start + i];
    if (!digits.empty()) {
      c = digits.back();
      digits.pop_back();
    } else {
      c = IsUpper(c) ? ' ' : '0';
    }
  }
}

// Writes the name, cut or padded with blanks to the run's length, into the
// letter's run; places under an upper-case letter show it in upper case.
void FillName(std::string& picture, char letter, std::string_view name) {
  const Run run = FindRun(picture, letter);
  if (!run.found()) return;
  for (size_t i = 0; i < run.length; ++i) {
    char& c = picture[run.start + i];
    // "March" under "nnn" gives "Mar", and under "NNN" gives "MAR".
    const char n = i < name.size() ? name[i] : ' ';
    c = IsUpper(c) ? static_cast<char>(std::toupper(static_cast<unsigned char>(n))) : n;
  }
}

std::string UpperAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// Reads the letter's run from a text laid out like the picture: `fallback`
// when the picture lacks the letter or the text is not exactly as long as the
// picture, -1 when the run is blank or holds no number (no month name for n).
int ReadField(std::string_view picture, std::string_view text, char letter, int fallback) {
  const Run run = FindRun(picture, letter);
  if (!run.found() || text.size() != picture.size()) return fallback;
  std::string field;
  for (size_t i = 0; i < run.length; ++i) {
    const char c = text[run.start + i];
    // Blanks inside the run are dropped, so " 5" and "5 " both read as 5.
    if (c != ' ') field += c;
  }
  if (field.empty()) return -1;
  if (letter == 'n') {
    const std::string wanted = UpperAscii(field);
    for (int m = 0; m < 12; ++m) {
      // With "nnn", "mar" gives 3, while "ma " matches no name and gives -1.
      if (UpperAscii(std::string_view(kMonthNames[m]).substr(0, run.length)) == wanted) return m + 1;
    }
    return -1;
  }
  int value = 0;
  for (const char c : field) {
    // Checked before each step, so the value stays within nine digits and within int; longer
    // numbers give -1.
    if (c < '0' || c > '9' || value > 99999999) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

char CharAt(std::string_view text, size_t pos) { return pos < text.size() ? text[pos] : ' '; }

int SecondsOfDay(const LocalDateTime& now) { return now.hour * 3600 + now.minute * 60 + now.second; }

}  // namespace

std::int32_t DateFromDMY(int day, int month, int year) { return FullDateFromDMY(day, month, FullYear(year)); }

void SplitDate(std::int32_t date, int& day, int& month, int& year) {
  if (!IsDayNumber(date)) {
    day = month = year = 0;
    return;
  }
  year = kFirstYear;
  if (date <= 30) {
    day = date + 1;
    month = 1;
    return;
  }
  if (date <= 59) {
    day = date - 30;
    month = 2;
    return;
  }
  // Years that start on 1 March, from 01.03.1600 on, in 400-year cycles.
  const std::int32_t t = date - 60;
  const std::int32_t cycle = t / 146097;
  const std::int32_t dayOfCycle = t - cycle * 146097;
  // Year of the cycle: the divisions take out the leap days before dividing by 365. Example, 29
  // Feb 1604 is day 1520: dayOfCycle is 1460, and 1459 / 365 gives 3, not 4.
  const std::int32_t yearOfCycle =
      (dayOfCycle - dayOfCycle / 1460 + dayOfCycle / 36524 - dayOfCycle / 146096) / 365;
  const std::int32_t dayOfYear = dayOfCycle - (365 * yearOfCycle + yearOfCycle / 4 - yearOfCycle / 100);
  // Inverse of DayNumber's 153-day month pattern: day of year 365 gives month 11 from March, which
  // is February, and day 365 - 337 + 1 = 29.
  const std::int32_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  // Jan and Feb fall in the next calendar year, which makes 1604 in the example.
  year = kFirstYear + cycle * 400 + yearOfCycle + (month <= 2 ? 1 : 0);
}

int DaysInMonth(int month, int year) { return DaysInFullMonth(month, FullYear(year)); }

// Takes the year as written, without widening; multiples of 4000 are not leap.
bool IsLeapYear(int year) { return year % 4 == 0 && year % 4000 != 0 && (year % 100 != 0 || year % 400 == 0); }

bool ValidDate(int day, int month, int year) { return DateFromDMY(day, month, year) != -1; }

// Day 0, 1 Jan 1600, gives 6, Saturday. 146097 days are whole weeks, so the cycle repeats.
int WeekdayOf(std::int32_t date) { return IsDayNumber(date) ? (date + 6) % 7 : 7; }

std::string FormatDatePicture(std::string_view picture, std::int32_t date) {
  std::string result(picture);
  if (!IsDayNumber(date)) {
    // Without a valid date, every date letter in the picture becomes a blank; "/" is still
    // replaced below.
    for (const char letter : {'m', 'n', 'd', 'y', 'w'}) result = ReplacePictureLetter(result, letter, ' ');
  } else {
    int day, month, year;
    SplitDate(date, day, month, year);
    FillNumber(result, 'm', month);
    FillNumber(result, 'd', day);
    FillNumber(result, 'y', year);
    // Names are written after the digit runs, and the weekday last, so letters of the names, such
    // as the d, y and n of "Monday", are not taken for runs.
    FillName(result, 'n', kMonthNames[month - 1]);
    FillName(result, 'w', kWeekdayNames[WeekdayOf(date)]);
  }
  for (char& c : result) {
    if (c == '/') c = DateSeparator;
  }
  return result;
}

std::int32_t ParseDatePicture(std::string_view picture, std::string_view text) {
  // m is read only when n yields its fallback 0, which happens when the picture has no n or the
  // text has another length.
  int month = ReadField(picture, text, 'n', 0);
  if (month == 0) month = ReadField(picture, text, 'm', 0);
  // Characters between runs are not checked, so separators may differ. A missing d gives day 1,
  // and a missing y gives year 0, which widens to 2000.
  const int day = ReadField(picture, text, 'd', 1);
  const int year = ReadField(picture, text, 'y', 0);
  return DateFromDMY(day, month, year);
}

std::int32_t CurrentDate() {
  const LocalDateTime now = LocalNow();
  return DateFromDMY(now.day, now.month, now.year);
}

std::int32_t CurrentDateUTC() {
  const LocalDateTime now = LocalNow();
  const std::int32_t today = DateFromDMY(now.day, now.month, now.year);
  const int hour = now.hour;
  // Offset -2 at local 01:00: -1 wraps to 23, which is above 1, so UTC is still yesterday. Offset
  // +3 at 22:00 gives 1, which is tomorrow.
  int utcHour = hour + UtcHourOffset;
  if (utcHour < 0) utcHour += 24;
  else if (utcHour >= 24) utcHour -= 24;
  if (UtcHourOffset < 0 && utcHour > hour) return IncrementDate(today, -1, 0, 0);
  if (UtcHourOffset > 0 && utcHour < hour) return IncrementDate(today, 1, 0, 0);
  return today;
}

std::string TodayString(std::string_view picture) { return FormatDatePicture(picture, CurrentDate()); }

std::string TodayUTCString(std::string_view picture) { return FormatDatePicture(picture, CurrentDateUTC()); }

std::int32_t IncrementDate(std::int32_t date, int days, int months, int years) {
  if (!IsDayNumber(date)) return -1;
  int day, month, year;
  SplitDate(date, day, month, year);
  int excess = 0;
  // Days above 28 return after the month shift: 31 Jan plus one month is 28 Feb plus 3, which is 3
  // March in a common year.
  if (day > 28) {
    excess = day - 28;
    day = 28;
  }
  // % and / truncate toward zero, so -13 months are -1 month and -1 year; the checks then carry a
  // month over a year edge.
  int monthIndex = month - 1 + months % 12;
  year += years + months / 12;
  if (monthIndex < 0) {
    monthIndex += 12;
    --year;
  } else if (monthIndex >= 12) {
    monthIndex -= 12;
    ++year;
  }
  const std::int32_t base = FullDateFromDMY(day, monthIndex + 1, year);
  if (base == -1) return -1;
  // Summed in 64 bits, so a large day count cannot overflow before the range check.
  const std::int64_t result = static_cast<std::int64_t>(base) + excess + days;
  return result >= 0 && result <= kLastDay ? static_cast<std::int32_t>(result) : -1;
}

std::int32_t TimeFromHMS(int hours, int minutes, int seconds) {
  // % keeps the sign: TimeFromHMS(-1, 0, 0) is -3600, which AddToTime folds to 82800, 23:00.
  return ((hours % 24) * 3600 + minutes * 60 + seconds) % kSecondsPerDay;
}

void SplitTime(std::int32_t time, int& hours, int& minutes, int& seconds) {
  if (time < 0 || time >= kSecondsPerDay) {
    hours = minutes = seconds = 0;
    return;
  }
  hours = time / 3600;
  minutes = time % 3600 / 60;
  seconds = time % 60;
}

std::int32_t AddToTime(std::int32_t time, int hours, int minutes, int seconds) {
  const std::int32_t result = (time + TimeFromHMS(hours, minutes, seconds)) % kSecondsPerDay;
  return result < 0 ? result + kSecondsPerDay : result;
}

std::int32_t SubtractFromTime(std::int32_t time, int hours, int minutes, int seconds) {
  const std::int32_t result = time - TimeFromHMS(hours, minutes, seconds);
  // With parts that are not negative, the difference stays above -86400, so adding one day
  // suffices: 01:00 minus 2 hours gives 82800.
  return result < 0 ? result + kSecondsPerDay : result;
}

std::string FormatTimePicture(std::string_view picture, std::int32_t time) {
  std::string result(picture);
  if (time < 0 || time >= kSecondsPerDay) {
    // For an invalid time, the digit letters are blanked, SplitTime gives zeros, and the filling
    // below is skipped.
    for (const char letter : {'h', 'm', 's'}) result = ReplacePictureLetter(result, letter, ' ');
  }
  int hours, minutes, seconds;
  SplitTime(time, hours, minutes, seconds);
  const size_t ampm = result.find('t');
  const size_t meridian = result.find('e');
  const bool twelveHour = ampm != std::string::npos;
  const bool afternoon = hours >= 12;
  if (twelveHour) {
    // 0 shows as 12 am, 12 as 12 pm and 13 as 1 pm.
    hours %= 12;
    if (hours == 0) hours = 12;
  }
  // Digits first, so that the "m" of "am"/"pm" is never taken for minutes.
  if (time >= 0 && time < kSecondsPerDay) {
    FillNumber(result, 'h', hours);
    FillNumber(result, 'm', minutes);
    FillNumber(result, 's', seconds);
  }
  if (twelveHour) {
    result[ampm] = afternoon ? 'p' : 'a';
    if (meridian != std::string::npos) result[meridian] = 'm';
  }
  return result;
}

std::int32_t ParseTimePicture(std::string_view picture, std::string_view text) {
  int hours = ReadField(picture, text, 'h', 0);
  const int minutes = ReadField(picture, text, 'm', 0);
  const int seconds = ReadField(picture, text, 's', 0);
  const size_t ampm = picture.find('t');
  if (ampm != std::string_view::npos) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(CharAt(text, ampm))));
    // Blank or A means am, with 12 becoming 0; P adds 12 to hours below 12. Any other letter, or
    // an hour out of range, gives -1.
    if (c == ' ' || c == 'A') {
      if (hours < 1 || hours > 12) return -1;
      if (hours == 12) hours = 0;
    } else if (c == 'P') {
      if (hours < 0 || hours > 12) return -1;
      if (hours < 12) hours += 12;
    } else {
      return -1;
    }
  }
  const size_t meridian = picture.find('e');
  if (meridian != std::string_view::npos) {
    const char c = CharAt(text, meridian);
    if (c != ' ' && c != 'M' && c != 'm') return -1;
  }
  // 60 is let through for minutes and seconds and carries over: 23:59:60 becomes 86400, which
  // folds to 0.
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 60 || seconds < 0 || seconds > 60) return -1;
  return TimeFromHMS(hours, minutes, seconds);
}

std::int32_t CurrentTime() { return SecondsOfDay(LocalNow()); }

std::int32_t CurrentTimeUTC() {
  const std::int32_t now = CurrentTime();
  if (UtcHourOffset < 0) return SubtractFromTime(now, -UtcHourOffset, 0, 0);
  if (UtcHourOffset > 0) return AddToTime(now, UtcHourOffset, 0, 0);
  return now;
}

std::string NowString(std::string_view picture) { return FormatTimePicture(picture, CurrentTime()); }

std::string NowUTCString(std::string_view picture) { return FormatTimePicture(picture, CurrentTimeUTC()); }

std::int32_t CurrentTimeZoneBias() { return SystemTimeZoneBiasMinutes(); }

namespace {
std::string BigEndianKey(std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  // Keeps the low 32 bits, most significant first; -1 gives four $FF bytes and sorts after every
  // day number.
  return std::string{static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
                     static_cast<char>(u)};
}
}  // namespace

std::string DateToKeyStr(std::int32_t date) { return BigEndianKey(date); }

std::string TimeToKeyStr(std::int32_t time) { return BigEndianKey(time); }

std::string ReplacePictureLetter(std::string_view picture, char letter, char c) {
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  std::string result(picture);
  for (char& ch : result) {
    // Literal letters are not spared: replacing d also changes the d of any word in the picture.
    if (ch == lower || ch == upper) ch = c;
  }
  return result;
}
