// OpDate: day numbers, times, date and time pictures and their key forms.
//
// A day number counts days since 01.01.1600 (day 0); -1 means no date or an
// invalid one. A time counts seconds since midnight, 0..86399; -1 means none.
// Date pictures use the letters d m y n w, time pictures h m s t e; a letter
// in upper case shows a blank where the lower case shows a leading zero.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The character that replaces every "/" of a date picture; initially '/',
// switched to '.' by the settings.
extern char DateSeparator;
// Hours added to local time to get UTC; initially -2.
extern std::int32_t UtcHourOffset;

std::int32_t DateFromDMY(int day, int month, int year);
void SplitDate(std::int32_t date, int& day, int& month, int& year);
int DaysInMonth(int month, int year);
bool IsLeapYear(int year);
bool ValidDate(int day, int month, int year);
int WeekdayOf(std::int32_t date);  // 0 Sunday .. 6 Saturday, 7 for -1
std::string FormatDatePicture(std::string_view picture, std::int32_t date);
std::int32_t ParseDatePicture(std::string_view picture, std::string_view text);
std::int32_t CurrentDate();
std::int32_t CurrentDateUTC();
std::string TodayString(std::string_view picture);
std::string TodayUTCString(std::string_view picture);
std::int32_t IncrementDate(std::int32_t date, int days, int months, int years);

std::int32_t TimeFromHMS(int hours, int minutes, int seconds);
void SplitTime(std::int32_t time, int& hours, int& minutes, int& seconds);
std::int32_t AddToTime(std::int32_t time, int hours, int minutes, int seconds);
std::int32_t SubtractFromTime(std::int32_t time, int hours, int minutes, int seconds);
std::string FormatTimePicture(std::string_view picture, std::int32_t time);
std::int32_t ParseTimePicture(std::string_view picture, std::string_view text);
std::int32_t CurrentTime();
std::int32_t CurrentTimeUTC();
std::string NowString(std::string_view picture);
std::string NowUTCString(std::string_view picture);
// Minutes such that UTC = local time + bias, daylight saving included.
std::int32_t CurrentTimeZoneBias();

// Four bytes, most significant first, so that keys sort like the numbers.
std::string DateToKeyStr(std::int32_t date);
std::string TimeToKeyStr(std::int32_t time);
// Every occurrence of the letter (either case) replaced by the character.
std::string ReplacePictureLetter(std::string_view picture, char letter, char c);
