/*
 * Tests the date and time helpers. Day numbers count from 1.1.1600 as 0 up to 31.12.3999, with -1
 * for any invalid or out-of-range date. Times are seconds of the day, with -1 for no time. Picture
 * strings drive both formatting and parsing, and the clock is read in local time and UTC. The
 * fixture pins the clock to 5.3.2024 12:00 and the zone bias to -60. It resets the globals
 * DateSeparator and UtcHourOffset, which several tests change.
 */
#include "opdate.h"

#include "clock.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

// Every test starts from the initial separator and offset and a fixed clock
// and zone, and leaves them as it found them.
class OpDate : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFixedClock({2024, 3, 5, 12, 0, 0, 0});
    SetTimeZoneBiasOverride(-60);
  }
  void TearDown() override {
    DateSeparator = '/';
    UtcHourOffset = -2;
    ClearFixedClock();
    ClearTimeZoneBiasOverride();
  }
};

// Day number of 5.3.2024; DayNumbers confirms it through DateFromDMY, and most cases use it as the
// fixed date.
const std::int32_t kMarch5th2024 = 154927;
const std::int32_t kLastDay = 876581;  // 31.12.3999

TEST_F(OpDate, DayNumbers) {
  struct Case {
    int day, month, year;
    std::int32_t expected;
  };
  const Case cases[] = {
      {1, 1, 1600, 0},        {31, 1, 1600, 30},      {1, 2, 1600, 31},      {29, 2, 1600, 59},
      {1, 3, 1600, 60},       {1, 1, 1601, 366},      {1, 1, 1970, 135140},  {5, 3, 2024, kMarch5th2024},
      {31, 12, 3999, kLastDay}, {1, 1, 4000, -1},     {31, 12, 1599, -1},    {29, 2, 1900, -1},
      {29, 2, 2000, 146156},  {0, 1, 2000, -1},       {32, 1, 2000, -1},     {31, 4, 2000, -1},
      {1, 0, 2000, -1},       {1, 13, 2000, -1},      {5, 3, 24, kMarch5th2024},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateFromDMY(c.day, c.month, c.year), c.expected) << c.day << '.' << c.month << '.' << c.year;
    // ValidDate must agree with DateFromDMY: it is true exactly when the day number is not -1.
    EXPECT_EQ(ValidDate(c.day, c.month, c.year), c.expected != -1);
  }
  // Two-digit years pivot at 40: 39 means 2039, 40 means 1940 and 0 means 2000, as 24 meant 2024
  // in the table.
  EXPECT_EQ(DateFromDMY(1, 1, 39), DateFromDMY(1, 1, 2039));
  EXPECT_EQ(DateFromDMY(1, 1, 40), DateFromDMY(1, 1, 1940));
  EXPECT_EQ(DateFromDMY(1, 1, 0), DateFromDMY(1, 1, 2000));
}

TEST_F(OpDate, SplitDateInvertsEveryDayNumber) {
  int day = 0, month = 0, year = 0;
  int prevDay = 31, prevMonth = 12, prevYear = 1599;
  // Walks all 876582 day numbers. Starting prev at 31.12.1599 forces day 0 to be 1.1.1600, and
  // ASSERT stops at the first break.
  for (std::int32_t date = 0; date <= kLastDay; ++date) {
    SplitDate(date, day, month, year);
    ASSERT_EQ(DateFromDMY(day, month, year), date) << day << '.' << month << '.' << year;
    // Consecutive day numbers are consecutive calendar days.
    const bool nextDay = day == prevDay + 1 && month == prevMonth && year == prevYear;
    // A step to day 1 counts either as the next month or as January of the next year.
    const bool nextMonth = day == 1 && (month == prevMonth + 1 || (month == 1 && year == prevYear + 1));
    ASSERT_TRUE(nextDay || nextMonth) << date;
    prevDay = day;
    prevMonth = month;
    prevYear = year;
  }
  // The invalid day number -1 must split into zero parts.
  SplitDate(-1, day, month, year);
  EXPECT_EQ(day + month + year, 0);
}

TEST_F(OpDate, CalendarRules) {
  // 1600 and 2000 are leap years but 1700 is not, and 8000 is expected not to be.
  EXPECT_TRUE(IsLeapYear(1600));
  EXPECT_FALSE(IsLeapYear(1700));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_FALSE(IsLeapYear(8000));

  EXPECT_EQ(DaysInMonth(1, 2023), 31);
  EXPECT_EQ(DaysInMonth(4, 2023), 30);
  EXPECT_EQ(DaysInMonth(2, 2024), 29);
  EXPECT_EQ(DaysInMonth(2, 1900), 28);
  EXPECT_EQ(DaysInMonth(2, 0), 29);  // year 2000
  // Months outside 1..12 have 0 days.
  EXPECT_EQ(DaysInMonth(0, 2024), 0);
  EXPECT_EQ(DaysInMonth(13, 2024), 0);

  // Saturday is 6, Tuesday 2 and Monday 1, so Monday counts as 1; the invalid day -1 gives 7.
  EXPECT_EQ(WeekdayOf(0), 6);  // 01.01.1600 was a Saturday
  EXPECT_EQ(WeekdayOf(kMarch5th2024), 2);
  EXPECT_EQ(WeekdayOf(DateFromDMY(14, 12, 2026)), 1);
  EXPECT_EQ(WeekdayOf(-1), 7);
}

TEST_F(OpDate, IncrementDate) {
  struct Case {
    std::int32_t from;
    int days, months, years;
    std::int32_t expected;
  };
  // Adding months keeps the day, and any excess carries into the next month. So 31.1.2024 plus one
  // month is 31.2, which becomes 2.3.2024 because February 2024 has 29 days; 29.2.2024 plus a year
  // becomes 1.3.2025. Results outside 0..kLastDay, and any step from -1, give -1.
  const Case cases[] = {
      {kMarch5th2024, 1, 0, 0, DateFromDMY(6, 3, 2024)},
      {kMarch5th2024, -5, 0, 0, DateFromDMY(29, 2, 2024)},
      {DateFromDMY(31, 1, 2024), 0, 1, 0, DateFromDMY(2, 3, 2024)},  // the days past the 28th carry on
      {DateFromDMY(15, 12, 2024), 0, 1, 0, DateFromDMY(15, 1, 2025)},
      {DateFromDMY(15, 1, 2024), 0, -1, 0, DateFromDMY(15, 12, 2023)},
      {DateFromDMY(15, 1, 2024), 0, 13, 0, DateFromDMY(15, 2, 2025)},
      {DateFromDMY(15, 1, 2024), 0, -13, 0, DateFromDMY(15, 12, 2022)},
      {DateFromDMY(29, 2, 2024), 0, 0, 1, DateFromDMY(1, 3, 2025)},
      {kLastDay, 1, 0, 0, -1},
      {0, -1, 0, 0, -1},
      {-1, 1, 0, 0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IncrementDate(c.from, c.days, c.months, c.years), c.expected)
        << c.from << " +" << c.days << 'd' << c.months << 'm' << c.years << 'y';
  }
}

TEST_F(OpDate, FormatDatePicture) {
  struct Case {
    char separator;
    const char* picture;
    std::int32_t date;
    const char* expected;
  };
  // Lower-case dd pads with zero and upper-case DD with a space; '/' in the picture prints as
  // DateSeparator. An n run gives the month name and a w run the weekday, cut or space-padded to
  // the run's length, and an N run gives the month in capitals. Invalid dates keep the separators
  // but blank every field.
  const Case cases[] = {
      {'.', "dd/mm/yyyy", kMarch5th2024, "05.03.2024"},
      {'.', "DD/mm/yyyy", kMarch5th2024, " 5.03.2024"},
      {'/', "dd/mm/yy", kMarch5th2024, "05/03/24"},
      {'.', "yyyy", kMarch5th2024, "2024"},
      {'/', "nnn dd", kMarch5th2024, "Mar 05"},
      {'/', "NNNNNNNNN", kMarch5th2024, "MARCH    "},
      {'/', "www, d.m.", kMarch5th2024, "Tue, 5.3."},
      {'/', "Wwwwwwwwww", kMarch5th2024, "WTuesday  "},  // the run starts at the first lower-case w
      {'.', "dd/mm/yyyy", -1, "  .  .    "},
      {'.', "www nnn", -1, "       "},
      {'.', "dd/mm/yyyy", kLastDay + 1, "  .  .    "},
  };
  for (const auto& c : cases) {
    DateSeparator = c.separator;
    EXPECT_EQ(FormatDatePicture(c.picture, c.date), c.expected) << c.picture << ' ' << c.date;
  }
}

TEST_F(OpDate, ParseDatePicture) {
  struct Case {
    const char* picture;
    const char* text;
    std::int32_t expected;
  };
  // The text must be as long as the picture. A missing day field defaults to 1 and a missing year
  // to 2000, but a missing month makes the parse fail. Month names match in either case; an
  // all-blank or non-digit field fails.
  const Case cases[] = {
      {"dd.mm.yyyy", "05.03.2024", kMarch5th2024},
      {"dd/mm/yy", " 5/ 3/24", kMarch5th2024},
      {"dd/mm/yy", "01/01/39", DateFromDMY(1, 1, 2039)},
      {"dd/mm/yy", "01/01/40", DateFromDMY(1, 1, 1940)},
      {"mm/yyyy", "03/2024", DateFromDMY(1, 3, 2024)},        // day defaults to 1
      {"dd.mm", "05.03", DateFromDMY(5, 3, 2000)},            // year defaults to 2000
      {"dd nnn yyyy", "05 mar 2024", kMarch5th2024},
      {"dd NNNNNNNNN yyyy", "05 MARCH     2024", kMarch5th2024},
      {"dd nnn yyyy", "05 xyz 2024", -1},
      {"dd.mm.yyyy", "5.3.2024", -1},                         // shorter than the picture
      {"dd.mm.yyyy", "  .03.2024", -1},                       // blank day
      {"dd.mm.yyyy", "0a.03.2024", -1},
      {"dd.mm.yyyy", "31.02.2024", -1},
      {"dd", "05", -1},                                       // no month in the picture
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseDatePicture(c.picture, c.text), c.expected) << c.picture << " \"" << c.text << '"';
  }
}

TEST_F(OpDate, TimeArithmetic) {
  // 13*3600 + 5*60 + 9 = 47109; results wrap at 86400, so 25:00 gives 3600 and 23:59:60 gives 0.
  EXPECT_EQ(TimeFromHMS(13, 5, 9), 47109);
  EXPECT_EQ(TimeFromHMS(25, 0, 0), 3600);
  EXPECT_EQ(TimeFromHMS(23, 59, 60), 0);
  // Adding and subtracting wrap the same way: 86000 + 600 = 86600, less 86400 is 200; 100 - 3600 +
  // 86400 = 82900.
  EXPECT_EQ(AddToTime(86000, 0, 10, 0), 200);
  EXPECT_EQ(AddToTime(100, -1, 0, 0), 82900);
  EXPECT_EQ(SubtractFromTime(1800, 2, 0, 0), 81000);
  EXPECT_EQ(SubtractFromTime(7200, 1, 0, 0), 3600);

  int h = -1, m = -1, s = -1;
  SplitTime(47109, h, m, s);
  // Packing the parts as hhmmss checks all three at once: 13, 05 and 09.
  EXPECT_EQ(h * 10000 + m * 100 + s, 130509);
  SplitTime(-1, h, m, s);
  EXPECT_EQ(h + m + s, 0);
}

TEST_F(OpDate, FormatTimePicture) {
  struct Case {
    const char* picture;
    std::int32_t time;
    const char* expected;
  };
  // te prints am or pm on a 12-hour clock, so 0:30 is 12:30 am and 12:00 is 12:00 pm; HH pads the
  // hour with a space.
  const Case cases[] = {
      {"hh:mm:ss", 47109, "13:05:09"},
      {"HH:mm", 9 * 3600 + 5 * 60, " 9:05"},
      {"hhmm", 7 * 3600 + 45 * 60, "0745"},
      {"hh:mm te", 13 * 3600 + 5 * 60, "01:05 pm"},
      {"hh:mm te", 30 * 60, "12:30 am"},
      {"hh:mm te", 12 * 3600, "12:00 pm"},
      {"hh te", 13 * 3600 + 5 * 60, "01 pm"},  // the "m" of "pm" is no minute place
      {"hh:mm:ss", -1, "  :  :  "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatTimePicture(c.picture, c.time), c.expected) << c.picture << ' ' << c.time;
  }
}

TEST_F(OpDate, ParseTimePicture) {
  struct Case {
    const char* picture;
    const char* text;
    std::int32_t expected;
  };
  // Unlike dates, text shorter than the picture gives 0, not -1. Minutes and seconds accept 60 but
  // not 61, so 10:60:60 is 36000 + 3600 + 60; hours stop at 23. With te the hour must be 1..12, 12
  // am is 0, am and pm match in either case, and a blank first letter reads as am, so 01:05 gives
  // 3900.
  const Case cases[] = {
      {"hh:mm", "13:05", 47100},
      {"hh:mm", "1305", 0},  // shorter than the picture: midnight
      {"hh:mm", "  :05", -1},
      {"hh:mm", "ab:05", -1},
      {"hh:mm", "24:00", -1},
      {"hh:mm:ss", "10:60:60", 10 * 3600 + 3660},
      {"hh:mm:ss", "10:61:00", -1},
      {"hh:mm te", "01:05 pm", 47100},
      {"hh:mm te", "01:05 PM", 47100},
      {"hh:mm te", "12:00 am", 0},
      {"hh:mm te", "12:00 pm", 12 * 3600},
      {"hh:mm te", "01:05  M", 3900},
      {"hh:mm te", "00:10 am", -1},
      {"hh:mm te", "13:00 pm", -1},
      {"hh:mm te", "01:05 xm", -1},
      {"hh:mm te", "01:05 px", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseTimePicture(c.picture, c.text), c.expected) << c.picture << " \"" << c.text << '"';
  }
}

TEST_F(OpDate, NowLocalAndUtc) {
  struct Case {
    LocalDateTime now;
    int offset;
    std::int32_t utcDate;
    std::int32_t utcTime;
  };
  // UTC is local time plus UtcHourOffset hours, carried across midnight, a month end, a year end
  // and a leap day. For example, 0:30 with -2 is 22:30 on the day before, and 1:00 on 1.3.2024 is
  // 23:00 on 29.2.
  const Case cases[] = {
      {{2024, 3, 5, 0, 30, 0, 0}, -2, DateFromDMY(4, 3, 2024), 22 * 3600 + 1800},
      {{2024, 3, 5, 12, 0, 0, 0}, -2, kMarch5th2024, 10 * 3600},
      {{2024, 3, 5, 23, 30, 0, 0}, 1, DateFromDMY(6, 3, 2024), 1800},
      {{2024, 12, 31, 23, 30, 0, 0}, 1, DateFromDMY(1, 1, 2025), 1800},
      {{2024, 3, 1, 1, 0, 0, 0}, -2, DateFromDMY(29, 2, 2024), 23 * 3600},
      {{2024, 3, 5, 8, 0, 0, 0}, 0, kMarch5th2024, 8 * 3600},
  };
  for (const auto& c : cases) {
    SetFixedClock(c.now);
    UtcHourOffset = c.offset;
    EXPECT_EQ(CurrentDate(), DateFromDMY(c.now.day, c.now.month, c.now.year));
    EXPECT_EQ(CurrentTime(), c.now.hour * 3600 + c.now.minute * 60);
    EXPECT_EQ(CurrentDateUTC(), c.utcDate) << c.now.hour << ' ' << c.offset;
    EXPECT_EQ(CurrentTimeUTC(), c.utcTime) << c.now.hour << ' ' << c.offset;
  }

  SetFixedClock({2024, 3, 5, 0, 30, 15, 0});
  UtcHourOffset = -2;
  DateSeparator = '.';
  EXPECT_EQ(TodayString("dd/mm/yyyy"), "05.03.2024");
  EXPECT_EQ(TodayUTCString("dd/mm/yyyy"), "04.03.2024");
  EXPECT_EQ(NowString("hh:mm:ss"), "00:30:15");
  EXPECT_EQ(NowUTCString("hh:mm"), "22:30");
  // The bias returned is the -60 override from SetUp, even though UtcHourOffset is -2 hours here.
  EXPECT_EQ(CurrentTimeZoneBias(), -60);
}

TEST_F(OpDate, KeyFormsSortLikeTheNumbers) {
  // Key forms are four big-endian bytes, so byte order follows number order; the 0x7F/0x80 pair
  // checks that bytes compare as unsigned. -1 is four 0xFF bytes and so sorts after every valid
  // value. The s suffix keeps the leading zero bytes in the expected strings.
  EXPECT_EQ(DateToKeyStr(1), "\0\0\0\x01"s);
  EXPECT_EQ(TimeToKeyStr(86399), "\0\x01\x51\x7F"s);
  EXPECT_EQ(DateToKeyStr(-1), "\xFF\xFF\xFF\xFF");
  EXPECT_LT(DateToKeyStr(255), DateToKeyStr(256));
  EXPECT_LT(DateToKeyStr(0x7F), DateToKeyStr(0x80));
  EXPECT_LT(DateToKeyStr(kLastDay), DateToKeyStr(-1));
  EXPECT_LT(TimeToKeyStr(86399), TimeToKeyStr(-1));
}

TEST_F(OpDate, ReplacePictureLetter) {
  // The letter matches in either case, so 'm' replaces MM; with no S or s in the picture, nothing
  // changes.
  EXPECT_EQ(ReplacePictureLetter("dd/MM/yyyy", 'm', 'x'), "dd/xx/yyyy");
  EXPECT_EQ(ReplacePictureLetter("hh:mm", 'S', ' '), "hh:mm");
}

}  // namespace
