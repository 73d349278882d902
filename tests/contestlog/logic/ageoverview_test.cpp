/*
 * Tests the age chart, from reading an age out of a QSO's received exchange to the drawn boxes and
 * labels. AgeSlot rounds an age down to the slot of its step, CountAgeQso adds point-bearing QSOs
 * to per-slot counts, and AgeChartScale turns the largest count into a scale that AddAgeBars uses
 * on a frame built by AgeChartFrame. Charts are inspected only through their label and box lists,
 * found by exact coordinates.
 */
#include "ageoverview.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "opstring.h"

namespace {

// Only the received exchange and points are set; points default to 1 so the QSO counts.
ContestQsoRecord Qso(const char* received, std::int16_t points = 1) {
  ContestQsoRecord qso;
  qso.SetReceivedExchange(received);
  qso.Points = points;
  return qso;
}

// Finds a label by exact position, or null when none sits there, so tests can also check for
// absence.
const ChartLabel* LabelAt(const AgeChart& chart, int x, int y) {
  const auto it = std::find_if(chart.Labels.begin(), chart.Labels.end(),
                               [&](const ChartLabel& l) { return l.X == x && l.Y == y; });
  return it == chart.Labels.end() ? nullptr : &*it;
}

// Bars are told apart from frame boxes by their blue colour.
std::vector<ChartBox> BarsOf(const AgeChart& chart) {
  std::vector<ChartBox> bars;
  for (const ChartBox& b : chart.Boxes)
    if (b.Colour == ChartColour::Blue) bars.push_back(b);
  return bars;
}

TEST(AgeOverview, AgesCountInTheSlotOfTheirStep) {
  // The age follows the first three characters: with step 5, age 89 falls in slot 85 and 7 in slot
  // 5, with step 10 in 80 and 0. Every age of 90 or more lands in slot 90, and a negative age
  // gives -1.
  const struct {
    const char* received;
    int slot1, slot5, slot10;
  } cases[] = {
      {"59989", 89, 85, 80}, {"59990", 90, 90, 90},  {"59995", 90, 90, 90}, {"599XX", 1, 1, 1},
      {"599 7", 7, 5, 0},    {"59907", 7, 5, 0},     {"59910", 10, 10, 10}, {"599", 0, 0, 0},
      {"599AB", 0, 0, 0},    {"599-5", -1, -1, -1},  {"59914/X", 14, 10, 10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AgeSlot(c.received, 1), c.slot1) << c.received;
    EXPECT_EQ(AgeSlot(c.received, 5), c.slot5) << c.received;
    EXPECT_EQ(AgeSlot(c.received, 10), c.slot10) << c.received;
  }
}

TEST(AgeOverview, OnlyQsosWithPointsCount) {
  // Only the first QSO is counted: zero points, a band-change marker and a negative age are each
  // skipped.
  AgeCounts counts{};
  CountAgeQso(Qso("59930"), 1, counts);
  CountAgeQso(Qso("59930", 0), 1, counts);
  ContestQsoRecord marker = Qso("59930");
  marker.BandChangeMark = 'B';
  CountAgeQso(marker, 1, counts);
  CountAgeQso(Qso("599-3"), 1, counts);  // a negative age counts nowhere
  EXPECT_EQ(counts[30], 1);
  // With 91 slots, 0 to 90, one holds 1 and the other 90 are zero.
  EXPECT_EQ(std::count(counts.begin(), counts.end(), 0), 90);
}

TEST(AgeOverview, TheScaleIsTheLargestCountRoundedUpToTens) {
  const struct {
    std::int32_t largest, scale;
  } cases[] = {{0, 0}, {1, 10}, {9, 10}, {10, 10}, {11, 20}, {23, 30}, {30, 30}};
  for (const auto& c : cases) {
    AgeCounts counts{};
    counts[40] = c.largest;
    EXPECT_EQ(AgeChartScale(counts), c.scale) << c.largest;
  }
}

TEST(AgeOverview, WithoutACountedQsoTheChartSaysSo) {
  AgeChart chart = AgeChartFrame(1);
  const std::size_t boxes = chart.Boxes.size();
  // With all counts zero only the note is added; the frame's boxes stay as they were.
  AddAgeBars(AgeCounts{}, 1, chart);
  const ChartLabel* note = LabelAt(chart, 200, 170);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Text, "keine g\xFCltigen QSO im Log");
  EXPECT_EQ(chart.Boxes.size(), boxes);
  EXPECT_EQ(LabelAt(chart, 0, 45), nullptr);  // no scale
}

TEST(AgeOverview, BarsAndScaleFollowTheLargestCount) {
  AgeCounts counts{};
  counts[33] = 1;
  AgeChart chart = AgeChartFrame(1);
  AddAgeBars(counts, 1, chart);
  std::vector<ChartBox> bars = BarsOf(chart);
  // One bar per slot even at zero height, so bars[i] is slot i.
  ASSERT_EQ(bars.size(), 91u);
  // With step 1 a bar sits at 5 * i + 42 and is 3 wide; a single count of 1 gives scale 10, so its
  // height is 200 / 10 = 20, from 230 down to the axis at 250.
  EXPECT_EQ(bars[33].Left, 5 * 33 + 42);
  EXPECT_EQ(bars[33].Width, 3);
  EXPECT_EQ(bars[33].Top, 230);
  EXPECT_EQ(bars[33].Height, 20);
  EXPECT_EQ(bars[32].Height, 0);
  // Ten scale labels stand every 20 pixels above y 245, numbered 1 to 10 for scale 10.
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(LabelAt(chart, 0, 245 - 20 * k)->Text, FormatLongByPicture("###", k)) << k;

  // A count of 23 raises the scale to 30, so labels step by 3 and the bar's top is (30 - 23) * 200
  // / 30 = 46 pixels below 50, at 96; with step 5 a bar is 15 wide.
  counts[60] = 23;
  chart = AgeChartFrame(5);
  AddAgeBars(counts, 5, chart);
  bars = BarsOf(chart);
  EXPECT_EQ(LabelAt(chart, 0, 225)->Text, "  3");
  EXPECT_EQ(LabelAt(chart, 0, 45)->Text, " 30");
  EXPECT_EQ(bars[60].Width, 15);
  EXPECT_EQ(bars[60].Top, 50 + (30 - 23) * 200 / 30);
  EXPECT_EQ(bars[60].Top + bars[60].Height, 250);
}

TEST(AgeOverview, TheFrameLabelsTheAgesOfItsStep) {
  const struct {
    int step;
    const char* title;
    int x, y;  // an age label
    const char* label;
    std::size_t ageLabels;
    std::size_t marks;  // boxes below the horizontal axis
  } cases[] = {
      {1, "Anzahl QSO pro Lebensalter", 5 * 85 + 35, 265, "85", 19, 91},
      {5, "Anzahl QSO pro Lebensalter (5-Jahres-Schritte)", 5 * 85 + 35, 265, "85-89", 19, 19},
      {5, "Anzahl QSO pro Lebensalter (5-Jahres-Schritte)", 5 * 10 + 35, 275, "10-14", 19, 19},
      {10, "Anzahl QSO pro Lebensalter (10-Jahresschritte)", 5 * 80 + 35, 275, "80-89", 10, 10},
      {10, "Anzahl QSO pro Lebensalter (10-Jahresschritte)", 5 * 0 + 35, 275, " 0- 9", 10, 10},
      {1, "Anzahl QSO pro Lebensalter", 5 * 90 + 35, 275, "90 und mehr", 19, 91},
  };
  for (const auto& c : cases) {
    const AgeChart chart = AgeChartFrame(c.step);
    EXPECT_EQ(LabelAt(chart, 0, 0)->Text, c.title);
    EXPECT_EQ(LabelAt(chart, 0, 0)->Font, ChartFont::BoldBlue);
    EXPECT_EQ(LabelAt(chart, 300, 290)->Text, "Lebensalter");
    const ChartLabel* label = LabelAt(chart, c.x, c.y);
    ASSERT_NE(label, nullptr) << c.label;
    EXPECT_EQ(label->Text, c.label);
    // Age labels sit on one of two rows, y 265 or 275, and only they are counted here.
    const auto ages = std::count_if(chart.Labels.begin(), chart.Labels.end(), [](const ChartLabel& l) {
      return l.Y == 265 || l.Y == 275;
    });
    EXPECT_EQ(static_cast<std::size_t>(ages), c.ageLabels) << c.step;
    // Marks hang from the axis at 250; the height test keeps other boxes starting there out of the
    // count.
    const auto marks = std::count_if(chart.Boxes.begin(), chart.Boxes.end(),
                                     [](const ChartBox& b) { return b.Top == 250 && b.Height > 3; });
    EXPECT_EQ(static_cast<std::size_t>(marks), c.marks) << c.step;
  }
  // A mark at a ten reaches 263, at a five 260, at another age 257.
  const AgeChart chart = AgeChartFrame(1);
  // Returns the last pixel row of the mark under age i, or -1 when there is none.
  const auto bottomAt = [&](int i) {
    for (const ChartBox& b : chart.Boxes)
      if (b.Left == 5 * i + 42 && b.Top == 250) return b.Top + b.Height - 1;
    return -1;
  };
  EXPECT_EQ(bottomAt(20), 263);
  EXPECT_EQ(bottomAt(25), 260);
  EXPECT_EQ(bottomAt(27), 257);
}

}  // namespace
