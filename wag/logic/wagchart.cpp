/*
 * Counts a WAG log's QSOs into 24 hourly slots starting at 15:00 of the start date, and turns
 * those counts into pixel positions on the chart panel. ReadWagChartQsos walks the QSO table in
 * key order into plain records, CountWagChart sorts them into slots or into the before and after
 * counts and sets the scale, and the bar and label functions map counts against that scale.
 * WagChartMessages turns the out-of-period counts into notes for the window.
 */
#include "wagchart.h"

#include <algorithm>
#include <cmath>

#include "contestqsorecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "opstring.h"
#include "shellerror.h"

namespace {

constexpr int kDateTimeKey = 1;
constexpr int kFirstHour = 15;

}  // namespace

const char* const kWagChartNoQso = "keine QSO im Contestzeitraum";

int WagChartSlot(std::int32_t date, std::int32_t time, std::int32_t startDate) {
  // A missing date (below 1) or time (negative) puts the QSO before the contest.
  if (date < 1 || time < 0) return 0;
  // Example: start date, 15:30 (55800 s) gives 0 x 24 + 15 - 15 + 1 = 1; the next day at 14:59
  // gives 24 + 14 - 14 = 24; at 15:00 it gives 25. The 64-bit sum keeps large date gaps from
  // overflowing before the clamp to 0..25.
  const std::int64_t slot = (static_cast<std::int64_t>(date) - startDate) * 24 + time / 3600 - kFirstHour + 1;
  return static_cast<int>(std::clamp<std::int64_t>(slot, 0, kWagChartSlots + 1));
}

WagChart CountWagChart(const std::vector<WagChartQso>& qsos, std::int32_t startDate) {
  WagChart chart;
  for (const WagChartQso& q : qsos) {
    const int slot = WagChartSlot(q.Date, q.Time, startDate);
    if (slot < 1) {
      ++chart.Before;
    } else if (slot > kWagChartSlots) {
      // QSOs after the period are only flagged, not counted.
      chart.After = true;
    } else {
      ++chart.Qsos[static_cast<std::size_t>(slot - 1)];
      if (q.NewMulti) ++chart.Multis[static_cast<std::size_t>(slot - 1)];
    }
  }
  // Only the QSO counts set the scale; a chart with all slots empty gets scale 0.
  chart.Scale = WagChartScale(*std::max_element(chart.Qsos.begin(), chart.Qsos.end()));
  return chart;
}

std::vector<WagChartQso> ReadWagChartQsos(DataTable* log) {
  std::vector<WagChartQso> qsos;
  if (!log) return qsos;
  ContestQsoRecord q;
  // The loop runs while FirstRecord and NextRecord leave ShellStatus at 0.
  for (FirstRecord(log, kDateTimeKey); ShellStatus == 0; NextRecord(log, kDateTimeKey)) {
    q.ReadFrom(QsoBuffer);
    if (q.IsBandChangeMarker()) continue;
    qsos.push_back({q.QsoDate, q.QsoTime, !TrimBlanks(q.MultiText1).empty()});
  }
  return qsos;
}

int WagChartScale(int maximum) {
  if (maximum <= 0) return 0;
  if (maximum < 10) return 10;
  // Examples: 7 gives 10, 10 gives 10, 23 gives 30, 30 gives 30.
  return maximum % 10 == 0 ? maximum : (maximum / 10 + 1) * 10;
}

namespace {

WagChartBar Bar(int left, int count, int scale) {
  // With no scale the bar has zero height at the baseline 250.
  if (scale <= 0) return {left, 250, 0};
  // Example: scale 30 and count 12 give (18 x 200 / 30) + 50 = 170 as top, a bar 80 high; a count
  // equal to the scale reaches the top at 50.
  const int top = static_cast<int>((static_cast<std::int64_t>(scale) - count) * 200 / scale) + 50;
  return {left, top, 250 - top};
}

}  // namespace

WagChartBar WagQsoBar(int slot, int count, int scale) { return Bar(22 * slot + 34, count, scale); }

// The multiplier bar sits 6 pixels right of the QSO bar of the same slot; for slot 1 they start at
// 56 and 62.
WagChartBar WagMultiBar(int slot, int count, int scale) { return Bar(22 * slot + 40, count, scale); }

std::vector<WagChartLabel> WagChartScaleLabels(int scale) {
  std::vector<WagChartLabel> labels;
  if (scale <= 0) return labels;
  long previous = -1;
  for (int n = 10; n >= 1; --n) {
    const long value = std::lround(n * static_cast<double>(scale) / 10.0);
    // Values that are not below the previous one are skipped, so a scale not divisible by 10
    // yields fewer labels; scale 5 gives 5, 4, 3, 2, 1.
    if (previous >= 0 && value >= previous) continue;
    // Label n sits at top 245 - 20 x n, so 10 is at 45, near the full bar's top at 50.
    labels.push_back({FormatLongByPicture("###", static_cast<std::int32_t>(value)), 0, 245 - 20 * n});
    previous = value;
  }
  return labels;
}

std::vector<WagChartLabel> WagChartHourLabels() {
  std::vector<WagChartLabel> labels;
  for (int i = 1; i <= kWagChartSlots; ++i)
    labels.push_back({FormatLongByPicture("##", i <= 9 ? i + 14 : i - 10), 22 * i + 35, 265});
  return labels;
}

std::vector<std::string> WagChartMessages(const WagChart& chart) {
  std::vector<std::string> messages;
  if (chart.Before > 0)
    messages.push_back(FormatLongByPicture("#####", chart.Before) +
                       " QSO wurden vor Beginn des Contestes gef\xFChrt und werden deshalb nicht angezeigt!");
  if (chart.After)
    messages.push_back(
        "Ein oder mehrere QSO wurden nach Ende des Contestes gef\xFChrt und werden deshalb nicht angezeigt!");
  return messages;
}
