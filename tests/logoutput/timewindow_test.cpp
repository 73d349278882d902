/*
 * Checks how a QSO's date and time are matched against one or more time windows, and how an output
 * target formats lines for a file and places them on a printer page. Each window case compares the
 * yes/no answer for one date and time. The output test writes through a recording sink and reads
 * back what the sink received.
 */
#include <gtest/gtest.h>

#include "opdate.h"
#include "outputtarget.h"
#include "recordingsink.h"

namespace {

std::int32_t T(int h, int m) { return TimeFromHMS(h, m, 0); }
std::int32_t D(int day) { return DateFromDMY(day, 6, 2023); }

TEST(TimeWindowTest, DecidesWhetherAQsoCounts) {
  struct Case {
    const char* what;
    TimeWindow window;
    std::int32_t date, time;
    bool in;
  };
  // Each window is written as {used, start date, start time, end date, end time}, and both ends
  // count. With no dates, a start later than the end wraps over midnight: 22:00 to 02:00 holds
  // 23:00 and 01:00 but not 12:00. A start of 00:00 is a real limit. With dates, any day strictly
  // between the two ends counts at any hour.
  const Case cases[] = {
      {"unused window lets all pass", {false, 0, T(10, 0), 0, T(11, 0)}, D(1), T(23, 0), true},
      {"times only: start counts", {true, 0, T(10, 0), 0, T(11, 0)}, D(1), T(10, 0), true},
      {"times only: end counts", {true, 0, T(10, 0), 0, T(11, 0)}, D(1), T(11, 0), true},
      {"times only: after end", {true, 0, T(10, 0), 0, T(11, 0)}, D(1), T(11, 1), false},
      {"period from midnight is real", {true, 0, 0, 0, T(2, 0)}, D(1), T(3, 0), false},
      {"period from midnight holds 01:00", {true, 0, 0, 0, T(2, 0)}, D(1), T(1, 0), true},
      {"past midnight: late", {true, 0, T(22, 0), 0, T(2, 0)}, D(1), T(23, 0), true},
      {"past midnight: early", {true, 0, T(22, 0), 0, T(2, 0)}, D(1), T(1, 0), true},
      {"past midnight: midday", {true, 0, T(22, 0), 0, T(2, 0)}, D(1), T(12, 0), false},
      {"dates: end day after end", {true, D(1), T(10, 0), D(3), T(11, 0)}, D(3), T(11, 1), false},
      {"dates: day between at any time", {true, D(1), T(10, 0), D(3), T(11, 0)}, D(2), T(23, 0), true},
      {"dates: start day before start", {true, D(1), T(10, 0), D(3), T(11, 0)}, D(1), T(9, 59), false},
  };
  for (const Case& c : cases) EXPECT_EQ(InTimeWindow(c.date, c.time, c.window), c.in) << c.what;
}

TEST(TimeWindowTest, WindowOneIsAlwaysTriedAndLaterOnesWhenUsed) {
  // Value-initialised, so every window starts unused. Window 0 decides whether the others are
  // looked at: while it is unused, every QSO passes even though window 1 is set.
  TimeWindows w{};
  w[1] = {true, 0, T(10, 0), 0, T(11, 0)};
  EXPECT_TRUE(InTimeWindows(D(1), T(20, 0), w)) << "window 1 unused lets every QSO pass";
  w[0] = {true, 0, T(8, 0), 0, T(9, 0)};
  // With both windows used, a QSO counts if either holds it: 10:30 is in window 1, 08:30 is in
  // window 0, and 09:30 is in neither.
  EXPECT_TRUE(InTimeWindows(D(1), T(10, 30), w));
  EXPECT_TRUE(InTimeWindows(D(1), T(8, 30), w));
  EXPECT_FALSE(InTimeWindows(D(1), T(9, 30), w));
}

TEST(OutputTargetTest, FileLinesTakeTheirFormAndPrinterLinesTheirPlace) {
  RecordingSink file;
  OutputTarget t;
  t.Sink = &file;
  // The upper-margin form upper-cases the whole line, high bytes included as the expected text
  // shows, and puts five blanks before it. Bare writes the text unchanged, and Margin adds only
  // the blanks.
  t.Form = FileLineForm::UpperMargin;
  WriteOutputLine(t, "dl1abc \xE4\xF6\xFC\xDF\xFF");
  t.Form = FileLineForm::Bare;
  WriteOutputLine(t, "a;b");
  t.Form = FileLineForm::Margin;
  WriteOutputLine(t, "x");
  // A direct line ignores the form and goes out as given.
  WriteDirectLine(t, "Header");
  EXPECT_EQ(file.Texts(), (std::vector<std::string>{"     DL1ABC \xC4\xD6\xDC\xDF\x9F", "a;b", "     x", "Header"}));

  // On paper each line advances Y by LineHeight. The title takes 236 to 286, the next line is
  // drawn at X = Margin 330 and Y 286, and it leaves Y at 236 + 2 × 50 = 336.
  RecordingSink printer(600, 1000);
  OutputTarget p;
  p.Sink = &printer;
  p.Margin = 330;
  p.LineHeight = 50;
  p.Y = 236;
  WriteTitleLine(p, "Title");
  WriteOutputLine(p, "line");
  ASSERT_EQ(printer.Lines().size(), 2u);
  EXPECT_EQ(printer.Lines()[0].Text, "Title") << "no margin blanks on paper";
  EXPECT_TRUE(printer.Lines()[0].Bold);
  EXPECT_FALSE(printer.Lines()[1].Bold);
  EXPECT_EQ(printer.Lines()[1].X, 330);
  EXPECT_EQ(printer.Lines()[1].Y, 286);
  EXPECT_EQ(p.Y, 336);
}

}  // namespace
