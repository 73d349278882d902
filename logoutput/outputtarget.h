// What every list and log-file writer shares: the output in progress with
// its print position, the line writer with the file margin, the field
// formatter of the QSO lines and the time windows that restrict the
// counted QSOs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "outputsink.h"

// How a writer's lines look in a file.
enum class FileLineForm {
  Margin,       // five blanks, then the text
  UpperMargin,  // five blanks, then the text in upper case (STF lines)
  Bare,         // the text alone (CSV lines)
};

// One print or file output in progress. Positions are printer pixels; for
// a file Margin and LineHeight are 1 and PixelsPerInch 1.0.
struct OutputTarget {
  OutputSink* Sink = nullptr;
  int Kind = 0;  // which output runs; its values belong to the writer
  FileLineForm Form = FileLineForm::Margin;
  std::int32_t Margin = 1;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t LineHeight = 1;
  double PixelsPerInch = 1.0;
  int Page = 1;

  bool ToPrinter() const { return Sink->IsPrinter(); }
  // The top of a page: 1 cm.
  std::int32_t TopPosition() const { return static_cast<std::int32_t>(PixelsPerInch * 1.0 / 2.54); }
  // False on a printer when `lines` more lines do not fit on the page.
  bool Fits(int lines) const { return !ToPrinter() || Sink->PageHeight() >= Y + lines * LineHeight; }
};

// A target over the sink, its print position at (0, 0) on page 1: the
// margin and line height of a printer (1 and 1 for a file) and the sink's
// resolution.
OutputTarget MakeOutputTarget(OutputSink& sink, int kind, std::int32_t margin, std::int32_t lineHeight,
                              FileLineForm form = FileLineForm::Margin);

// The file margin of the writers.
inline constexpr std::string_view kFileMargin = "     ";

// Writes one line: X back to the margin when resetX, the text drawn at
// (X, Y) on a printer or written as one file line in the target's form,
// then Y one line further when advanceY.
void WriteOutputLine(OutputTarget& target, const std::string& text, bool resetX = true, bool advanceY = true);
// A file line that passes the line writer: no margin, case kept.
void WriteDirectLine(OutputTarget& target, const std::string& text);
// A title line: bold on the printer.
void WriteTitleLine(OutputTarget& target, const std::string& text);

// The Windows ANSI upper case of Windows-1252 text: a-z, the accented
// letters (not the division sign and not "ß") and "š", "œ", "ž", "ÿ".
std::string AnsiUpperCase(std::string_view text);
// A QSO-line field: trimmed when `trimmed` (ADIF and CSV), else PadString.
std::string FormatExportField(std::string_view text, int width, bool trimmed);

// One contest period given to the writers. A window that is not Used lets
// every QSO pass; a StartDate of 0 compares times of day only, and such a
// window whose end lies before its start runs past midnight.
struct TimeWindow {
  bool Used = false;
  std::int32_t StartDate = 0, StartTime = 0, EndDate = 0, EndTime = 0;
};
using TimeWindows = std::array<TimeWindow, 4>;

bool InTimeWindow(std::int32_t qsoDate, std::int32_t qsoTime, const TimeWindow& window);
// Window 1 is always tried (unused, it lets every QSO pass); windows 2-4
// are tried in turn when used; true as soon as one matches.
bool InTimeWindows(std::int32_t qsoDate, std::int32_t qsoTime, const TimeWindows& windows);
