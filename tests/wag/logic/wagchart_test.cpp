/*
 * Tests the WAG hourly chart logic apart from any widget: WagChartSlot puts a QSO's date and time
 * into slot 0 (before), 1 to 24 (the hours from 15:00 on the first day) or 25 (after),
 * CountWagChart counts QSOs and new multipliers per hour, and the scale, bar and label functions
 * turn those counts into pixel positions. Dates are day numbers, so kStart + 1 is the next day.
 */
#include <gtest/gtest.h>

#include "opdate.h"
#include "wagchart.h"

namespace {

const std::int32_t kStart = DateFromDMY(19, 10, 2013);

// Seconds since midnight, the form WagChartSlot takes its time in.
std::int32_t At(int hour, int minute) { return hour * 3600 + minute * 60; }

TEST(WagChartTest, SlotsRunFromThreePmOverTwentyFourHours) {
  struct Case {
    int day, hour, minute, slot;
  };
  const Case cases[] = {
      {0, 15, 0, 1},  {0, 14, 59, 0},   // a minute early is before the contest
      {0, 23, 59, 9}, {1, 0, 0, 10},    // across midnight
      {1, 14, 59, 24}, {1, 15, 0, 25},  // the hour after the last is after it
      {2, 3, 0, 25},  {-1, 16, 0, 0},   // the third day and the day before
  };
  // std::min caps the expected slot, so any time past the 24 hours is slot 25.
  for (const Case& c : cases)
    EXPECT_EQ(WagChartSlot(kStart + c.day, At(c.hour, c.minute), kStart), std::min(c.slot, 25))
        << c.day << " " << c.hour << ":" << c.minute;
  // A negative date or time counts as before the contest.
  EXPECT_EQ(WagChartSlot(-1, At(16, 0), kStart), 0);
  EXPECT_EQ(WagChartSlot(kStart, -1, kStart), 0);
}

TEST(WagChartTest, CountsQsosAndNewMultipliersPerHour) {
  const std::vector<WagChartQso> qsos = {
      {kStart, At(14, 59), true},      // before
      {kStart, At(15, 0), true},       // slot 1
      {kStart, At(15, 30), false},     // slot 1, no new multiplier
      {kStart, At(19, 10), true},      // a gap of hours: slot 5
      {kStart + 1, At(2, 5), false},   // across midnight: slot 12
      {kStart + 1, At(14, 30), true},  // slot 24
      {kStart + 1, At(15, 0), true},   // after
      {kStart + 2, At(9, 0), false},   // after
  };
  // Slot n is counted at index n - 1, so the two QSOs in slot 1 land in q[0]; Before counts, After
  // is only a flag. The highest count, 2, gives a scale of 10.
  const WagChart chart = CountWagChart(qsos, kStart);
  EXPECT_EQ(chart.Before, 1);
  EXPECT_TRUE(chart.After);
  std::array<int, kWagChartSlots> q{}, m{};
  q[0] = 2, m[0] = 1;
  q[4] = 1, m[4] = 1;
  q[11] = 1;
  q[23] = 1, m[23] = 1;
  EXPECT_EQ(chart.Qsos, q);
  EXPECT_EQ(chart.Multis, m);
  EXPECT_EQ(chart.Scale, 10);
  EXPECT_EQ(WagChartMessages(chart),
            (std::vector<std::string>{
                "    1 QSO wurden vor Beginn des Contestes gef\xFChrt und werden deshalb nicht angezeigt!",
                "Ein oder mehrere QSO wurden nach Ende des Contestes gef\xFChrt und werden deshalb nicht angezeigt!"}));

  // An empty log: no scale, so the chart says so, and no message.
  const WagChart empty = CountWagChart({}, kStart);
  EXPECT_EQ(empty.Scale, 0);
  EXPECT_TRUE(WagChartMessages(empty).empty());
  EXPECT_STREQ(kWagChartNoQso, "keine QSO im Contestzeitraum");
}

TEST(WagChartTest, ScaleBarsAndLabels) {
  // The scale rounds the highest count up to a multiple of 10; 0 stays 0.
  const std::pair<int, int> scales[] = {{0, 0}, {1, 10}, {7, 10}, {10, 10}, {11, 20}, {23, 30}, {30, 30}, {31, 40}};
  for (const auto& [maximum, scale] : scales) EXPECT_EQ(WagChartScale(maximum), scale) << maximum;

  struct Bar {
    int slot, count, scale, left, top, height;
  };
  // Slots are 22 pixels apart from 56, so slot 24 is at 56 + 23 x 22 = 562; bars stand on y 250
  // and are 200 pixels high at the full scale.
  const Bar qsoBars[] = {
      {1, 10, 10, 56, 50, 200},  // full
      {1, 0, 10, 56, 250, 0},    // empty
      {2, 7, 10, 78, 110, 140},  // (10 - 7) x 200 / 10 + 50
      {24, 1, 30, 562, 243, 7},  // 29 x 200 / 30 = 193.3, the fraction dropped
  };
  for (const Bar& b : qsoBars) {
    const WagChartBar bar = WagQsoBar(b.slot, b.count, b.scale);
    EXPECT_EQ(bar.Left, b.left);
    EXPECT_EQ(bar.Top, b.top);
    EXPECT_EQ(bar.Height, b.height);
  }
  // The multiplier bar sits 6 pixels right of the QSO bar; 5 of 10 reaches half height, y 150.
  EXPECT_EQ(WagMultiBar(1, 5, 10).Left, 62);
  EXPECT_EQ(WagMultiBar(1, 5, 10).Top, 150);

  // A scale of 30 gets ten labels in steps of 3, right-aligned to three places, 20 pixels apart
  // from y 45 down to 225.
  const auto labels = WagChartScaleLabels(30);
  ASSERT_EQ(labels.size(), 10u);
  EXPECT_EQ(labels.front().Text, " 30");
  EXPECT_EQ(labels.front().Top, 45);
  EXPECT_EQ(labels[1].Text, " 27");
  EXPECT_EQ(labels.back().Text, "  3");
  EXPECT_EQ(labels.back().Top, 225);
  EXPECT_TRUE(WagChartScaleLabels(0).empty());

  // The 24 hour labels run from 15 round midnight to 14.
  const auto hours = WagChartHourLabels();
  ASSERT_EQ(hours.size(), 24u);
  EXPECT_EQ(hours[0].Text, "15");
  EXPECT_EQ(hours[0].Left, 57);
  EXPECT_EQ(hours[8].Text, "23");
  EXPECT_EQ(hours[23].Text, "14");
  EXPECT_EQ(hours[23].Top, 265);
}

}  // namespace
