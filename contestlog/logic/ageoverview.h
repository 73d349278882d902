// The QSO-per-age overview of the party contest, without the window: the
// counting of the partners' ages from the received exchanges and the chart
// as a list of labels and filled rectangles in pixels of the chart panel
// (y grows downward, the horizontal axis lies at y = 250).
//
// The age is characters 4 and 5 of the received exchange (after the
// report). Slot 90 holds the ages of 90 and more; slot 1 also holds the
// ages given as "XX". In five- and ten-year steps an age counts in the
// first slot of its step.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contestqsorecord.h"

using AgeCounts = std::array<std::int32_t, 91>;

// The slot of an age exchange in steps of 1, 5 or 10 years; -1 for an age
// below 0, which counts nowhere.
int AgeSlot(std::string_view receivedExchange, int step);
// Counts a QSO of the log: band-change records and QSOs without points do
// not count.
void CountAgeQso(const ContestQsoRecord& qso, int step, AgeCounts& counts);
// The value of the top of the scale: the largest count rounded up to a
// multiple of 10, at least 10; 0 when nothing was counted.
std::int32_t AgeChartScale(const AgeCounts& counts);

enum class ChartColour { Black, Blue };
enum class ChartFont { Panel, Bold, BoldBlue };

struct ChartLabel {
  int X = 0;
  int Y = 0;
  std::string Text;
  ChartFont Font = ChartFont::Panel;
};

struct ChartBox {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  ChartColour Colour = ChartColour::Black;
};

struct AgeChart {
  std::vector<ChartLabel> Labels;
  std::vector<ChartBox> Boxes;  // in drawing order: later boxes lie on top
};

inline constexpr const char* kNoCountedQsoText = "keine g\xFCltigen QSO im Log";

// Title, axes, marks and age labels of the step.
AgeChart AgeChartFrame(int step);
// The counts on the frame: a bar per slot and the scale, or the note that
// nothing was counted.
void AddAgeBars(const AgeCounts& counts, int step, AgeChart& chart);
