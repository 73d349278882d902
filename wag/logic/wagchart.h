// The evaluation charts of a WAG log without the window: QSOs and new
// multipliers per hour over the 24 hours of the contest (slot 1 is the hour
// from 15:00 UTC of the start date, slot 24 the hour from 14:00 of the day
// after), the QSOs before and after that period, the scale of the bars and
// where the window places each bar and label (pixels on its chart panel).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class DataTable;

inline constexpr int kWagChartSlots = 24;

// One QSO as the chart counts it.
struct WagChartQso {
  std::int32_t Date = -1;
  std::int32_t Time = -1;
  bool NewMulti = false;  // it carries a multiplier text
};

// The slot of a QSO: (date - start date) x 24 + hour - 15 + 1, given as 0
// when that lies below 1 (before the contest) and as 25 above 24 (after
// it). A QSO without a date or a time lies before it.
int WagChartSlot(std::int32_t date, std::int32_t time, std::int32_t startDate);

struct WagChart {
  std::array<int, kWagChartSlots> Qsos{}, Multis{};  // index 0 = slot 1
  int Before = 0;
  bool After = false;
  // The top of the scale, a multiple of 10 and at least 10; 0 when no QSO
  // lies in the contest period.
  int Scale = 0;
};
WagChart CountWagChart(const std::vector<WagChartQso>& qsos, std::int32_t startDate);
// The QSOs of the open log (band-change records skipped).
std::vector<WagChartQso> ReadWagChartQsos(DataTable* log);

// The largest hourly count raised to 10 and then to a multiple of 10; 0
// stays 0.
int WagChartScale(int maximum);

// A bar: left, top and height on the chart panel, 6 pixels wide; a full
// bar spans 50..250.
struct WagChartBar {
  int Left = 0, Top = 0, Height = 0;
};
WagChartBar WagQsoBar(int slot, int count, int scale);
WagChartBar WagMultiBar(int slot, int count, int scale);

// A label of the chart: its text and top-left corner.
struct WagChartLabel {
  std::string Text;
  int Left = 0, Top = 0;
};
// The values of the scale, 10 labels from the top down.
std::vector<WagChartLabel> WagChartScaleLabels(int scale);
// The hour under each slot: 15 .. 23, 0 .. 14.
std::vector<WagChartLabel> WagChartHourLabels();

// The information texts about QSOs outside the period, in order; none when
// all QSOs lie inside it.
std::vector<std::string> WagChartMessages(const WagChart& chart);
extern const char* const kWagChartNoQso;
