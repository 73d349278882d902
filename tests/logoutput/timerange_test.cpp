/*
 * Checks FindBestHour against a plain search over 301 one-hour windows, one starting each minute
 * from 10:00 to 15:00. Also covers reading clock texts, building times-only windows and reading
 * the period rows of the dialog, where a wrong row is reported by its index.
 */
#include <gtest/gtest.h>

#include "opdate.h"
#include "timerange.h"

namespace {

ContestQsoRecord At(int h, int m, int s, int points) {
  ContestQsoRecord q;
  q.QsoTime = TimeFromHMS(h, m, s);
  q.Points = static_cast<std::int16_t>(points);
  return q;
}

// The search as the dialog describes it: 301 passes over the log.
std::vector<std::int64_t> SumsByPasses(const std::vector<ContestQsoRecord>& qsos) {
  std::vector<std::int64_t> sums;
  for (int m = 0; m < kBestHourWindows; ++m) {
    const std::int32_t start = TimeFromHMS(10, 0, 0) + 60 * m;
    TimeWindows w{};
    w[0] = {true, 0, start, 0, start + 3599};
    std::int64_t sum = 0;
    for (const ContestQsoRecord& q : qsos)
      if (InTimeWindows(q.QsoDate, q.QsoTime, w)) sum += static_cast<std::uint16_t>(q.Points);
    sums.push_back(sum);
  }
  return sums;
}

// A QSO at 11:00:00 first falls in the window starting 10:01:00, and the earliest best window
// wins. With -1 read as 65535, the best windows are those holding 12:00:00, the earliest being
// 11:01:00 to 12:00:59. An empty log, or all-zero sums, leaves From and To empty.
TEST(BestHourTest, WindowEdgesTiesAndTheLastWindow) {
  struct Case {
    const char* what;
    std::vector<ContestQsoRecord> qsos;
    const char* from;
    const char* to;
  } const cases[] = {
      {"empty log: no proposal", {}, "", ""},
      {"a QSO at 10:59:59 counts in the first window", {At(10, 59, 59, 5)}, "10:00:00", "10:59:59"},
      {"one at 11:00:00 does not", {At(11, 0, 0, 5)}, "10:01:00", "11:00:59"},
      {"a tie takes the earlier hour", {At(10, 30, 0, 4), At(14, 30, 0, 4)}, "10:00:00", "10:59:59"},
      {"the last window ends at 15:59:59", {At(15, 59, 59, 9), At(10, 0, 0, 1)}, "15:00:00", "15:59:59"},
      {"points read unsigned", {At(12, 0, 0, -1), At(10, 0, 0, 100)}, "11:01:00", "12:00:59"},
      {"times outside the search: no proposal", {At(9, 59, 59, 7), At(16, 0, 0, 7)}, "", ""},
      {"no points in the search: no proposal", {At(12, 0, 0, 0)}, "", ""},
  };
  for (const Case& c : cases) {
    const BestHourResult r = FindBestHour(c.qsos);
    EXPECT_EQ(r.From, c.from) << c.what;
    EXPECT_EQ(r.To, c.to) << c.what;
    EXPECT_EQ(r.Sums, SumsByPasses(c.qsos)) << c.what;
  }
  // Lines always lists all 301 windows as "start -> end = sum", even when the log is empty.
  const BestHourResult empty = FindBestHour({});
  ASSERT_EQ(empty.Lines.size(), 301u);
  EXPECT_EQ(empty.Lines.front(), "10:00:00 -> 10:59:59 = 0");
  EXPECT_EQ(empty.Lines.back(), "15:00:00 -> 15:59:59 = 0");
}

TEST(BestHourTest, OnePassAgreesWithThePassesOverAMixedLog) {
  std::vector<ContestQsoRecord> qsos;
  // Hours 9 to 16 put some QSOs outside the searched span, and points 0 to 10 give many ties.
  for (int i = 0; i < 500; ++i) qsos.push_back(At(9 + (i * 7) % 8, (i * 13) % 60, (i * 29) % 60, (i * 37) % 11));
  EXPECT_EQ(FindBestHour(qsos).Sums, SumsByPasses(qsos));
}

// Accepted: H:MM or HH:MM with optional :SS, after trimming blanks. Refused: one-digit minutes or
// seconds, no colon, hour 24, minute 60, a trailing colon or a sign.
TEST(ClockTextTest, TakesBothLengthsAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::int32_t seconds;  // -1: refused
  } const cases[] = {
      {"10:30", TimeFromHMS(10, 30, 0)}, {"10:30:15", TimeFromHMS(10, 30, 15)}, {"9:05", TimeFromHMS(9, 5, 0)},
      {" 00:00 ", 0},                    {"23:59:59", TimeFromHMS(23, 59, 59)}, {"10:3", -1},
      {"", -1},                          {"1030", -1},                          {"24:00", -1},
      {"10:60", -1},                     {"10:30:6", -1},                       {"ab:cd", -1},
      {"10:30:", -1},                    {"-1:30", -1},
  };
  for (const Case& c : cases) {
    const auto t = ReadClockText(c.text);
    EXPECT_EQ(t.value_or(-1), c.seconds) << '"' << c.text << '"';
  }
  EXPECT_FALSE(TimesOnlyWindow("10:00", "10:3")) << "a refused end time refuses the window";
  // A times-only window has start date 0 and ends at the given time.
  const auto w = TimesOnlyWindow("10:00", "10:59:59");
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->Used);
  EXPECT_EQ(w->StartDate, 0);
  EXPECT_EQ(w->EndTime, TimeFromHMS(10, 59, 59));
}

// An empty row stays unused, and a row starting at 00:00 still counts as used. A bad date, whether
// impossible, unpadded or empty, refuses all rows and writes the row index, here 2, through the
// pointer.
TEST(PeriodRowsTest, EmptyRowsAreUnusedAndAWrongRowIsNamed) {
  PeriodRow rows[4] = {{"10.06.2023", "12:00", "10.06.2023", "13:30:00"}, {}, {"11.06.2023", "0:00", "11.06.2023", "01:00"}, {}};
  const auto windows = ReadPeriodRows(rows);
  ASSERT_TRUE(windows);
  EXPECT_TRUE((*windows)[0].Used);
  EXPECT_EQ((*windows)[0].StartDate, DateFromDMY(10, 6, 2023));
  EXPECT_EQ((*windows)[0].EndTime, TimeFromHMS(13, 30, 0));
  EXPECT_FALSE((*windows)[1].Used);
  EXPECT_TRUE((*windows)[2].Used) << "a period from 00:00 restricts";
  for (const char* wrong : {"31.02.2023", "1.6.2023", ""}) {
    rows[2].StartDate = wrong;
    int bad = -1;
    EXPECT_FALSE(ReadPeriodRows(rows, &bad)) << wrong;
    EXPECT_EQ(bad, 2) << wrong;
  }
}

}  // namespace
