/*
 * Counts QSOs into age slots and builds the age chart as plain labels and boxes. CountAgeQso finds
 * each counted QSO's slot through AgeSlot and adds it to a caller-held AgeCounts. AgeChartFrame
 * draws the fixed frame for a step. AddAgeBars then appends one bar per slot, scaled by
 * AgeChartScale, so the bars lie on top of the frame.
 */
#include "ageoverview.h"

#include <algorithm>

#include "opstring.h"

namespace {

// A filled rectangle given by its inclusive corners.
ChartBox Rect(int left, int top, int right, int bottom) {
  // Both corners are inclusive, so one is added to width and height: Rect(40, 250, 600, 252) is
  // 561 wide and 3 high.
  return {left, top, right - left + 1, bottom - top + 1, ChartColour::Black};
}

// The number value of a short text: leading blanks skipped, then an
// optional sign and digits; no digits give 0.
int NumberValue(std::string_view text) {
  // Only blanks are skipped; any other character ends the scan, so "X5" gives 0.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  // A sign with no digits after it gives 0, as with "-" or "+ 5".
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

// For step 5, i = 20 gives "20-24"; slot 90 has its own text at every step.
std::string AgeLabel(int i, int step) {
  if (i == 90) return "90 und mehr";
  std::string text = FormatLongByPicture("##", i);
  if (step > 1) {
    text += '-';
    text += FormatLongByPicture("##", i + step - 1);
  }
  return text;
}

}  // namespace

int AgeSlot(std::string_view receivedExchange, int step) {
  // The age is the two characters after the three of the report. An exchange of three characters
  // or fewer gives an empty age and so slot 0. At step 5, "59937" gives 37 and slot 35.
  const std::string_view age = receivedExchange.size() > 3 ? receivedExchange.substr(3, 2) : std::string_view();
  if (age == "XX") return 1;
  const int value = NumberValue(age);
  if (value < 0) return -1;
  if (value >= 90) return 90;
  return value / step * step;
}

void CountAgeQso(const ContestQsoRecord& qso, int step, AgeCounts& counts) {
  if (qso.IsBandChangeMarker() || qso.Points == 0) return;
  const int slot = AgeSlot(qso.GetReceivedExchange(), step);
  // Slots run from 0 to 90, which fits the 91 counts; -1 is skipped.
  if (slot >= 0) ++counts[static_cast<std::size_t>(slot)];
}

std::int32_t AgeChartScale(const AgeCounts& counts) {
  const std::int32_t largest = *std::max_element(counts.begin(), counts.end());
  if (largest <= 0) return 0;
  if (largest < 10) return 10;
  // Largest 37 gives 40, 40 stays 40, and 5 gives 10.
  return largest % 10 == 0 ? largest : largest / 10 * 10 + 10;
}

AgeChart AgeChartFrame(int step) {
  AgeChart chart;
  std::string title = "Anzahl QSO pro Lebensalter";
  if (step == 5) title += " (5-Jahres-Schritte)";
  if (step == 10) title += " (10-Jahresschritte)";
  chart.Labels.push_back({0, 0, title, ChartFont::BoldBlue});
  chart.Labels.push_back({300, 290, "Lebensalter", ChartFont::Bold});

  // The vertical axis runs from y 50 to 260. Ten scale marks sit at y 230, 210 up to 50. The
  // horizontal axis spans y 250 to 252 and reaches x 600.
  chart.Boxes.push_back(Rect(40, 50, 42, 260));
  for (int k = 1; k <= 10; ++k) chart.Boxes.push_back(Rect(30, 250 - 20 * k, 40, 253 - 20 * k));
  chart.Boxes.push_back(Rect(40, 250, 600, 252));

  // Age i sits at x = 5 * i + 42. Every tenth age gets the longest mark, every fifth a middle one
  // unless the step is 10, and the others a short one only at step 1.
  for (int i = 0; i <= 90; ++i) {
    const int x = 5 * i;
    int bottom = 0;
    if (i % 10 == 0) bottom = 263;
    else if (i % 5 == 0 && step != 10) bottom = 260;
    else if (step == 1) bottom = 257;
    if (bottom != 0) chart.Boxes.push_back(Rect(x + 42, 250, x + 44, bottom));

    const bool labelled = step == 10 ? i % 10 == 0 : i % 5 == 0;
    if (labelled) chart.Labels.push_back({x + 35, i % 10 == 0 ? 275 : 265, AgeLabel(i, step), ChartFont::Panel});
  }
  return chart;
}

void AddAgeBars(const AgeCounts& counts, int step, AgeChart& chart) {
  const std::int32_t m = AgeChartScale(counts);
  if (m == 0) {
    chart.Labels.push_back({200, 170, kNoCountedQsoText, ChartFont::Bold});
    return;
  }
  const int width = step == 1 ? 3 : step == 5 ? 15 : 30;
  for (int i = 0; i <= 90; ++i) {
    const std::int64_t count = counts[static_cast<std::size_t>(i)];
    // Count m reaches y 50, and count 0 gives top 250 with height 0. With m 40 and count 10, top =
    // 30 * 200 / 40 + 50 = 200, a bar 50 high.
    const int top = static_cast<int>((m - count) * 200 / m) + 50;
    chart.Boxes.push_back({5 * i + 42, top, width, 250 - top, ChartColour::Blue});
  }
  // The scale shows tenths of m: m 40 gives 4, 8 up to 40, placed from y 225 up to y 45.
  for (int k = 10; k >= 1; --k)
    chart.Labels.push_back({0, 245 - 20 * k, FormatLongByPicture("###", k * m / 10), ChartFont::Panel});
}
