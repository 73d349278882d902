/*
 * Carries a writer's lines to its sink. MakeOutputTarget fixes the sink, margin, line height and
 * resolution once, and WriteOutputLine then moves X and Y on a printer, or adds the form's file
 * margin and case on a file. The time-window tests decide which QSOs a writer counts:
 * InTimeWindows tries window 1 first and the later ones only when they are used.
 */
#include "outputtarget.h"

#include "opstring.h"
#include "textroutines.h"

OutputTarget MakeOutputTarget(OutputSink& sink, int kind, std::int32_t margin, std::int32_t lineHeight,
                              FileLineForm form) {
  OutputTarget target;
  target.Sink = &sink;
  target.Kind = kind;
  target.Form = form;
  target.Margin = margin;
  target.LineHeight = lineHeight;
  target.PixelsPerInch = sink.PixelsPerInch();
  return target;
}

void WriteOutputLine(OutputTarget& target, const std::string& text, bool resetX, bool advanceY) {
  if (resetX) target.X = target.Margin;
  if (target.ToPrinter()) {
    target.Sink->WriteLine(text, target.X, target.Y);
  } else {
    switch (target.Form) {
      case FileLineForm::Margin:
        // A file ignores positions, so the five-blank margin goes into the text itself.
        target.Sink->WriteLine(std::string(kFileMargin) + text, 0, 0);
        break;
      case FileLineForm::UpperMargin:
        target.Sink->WriteLine(std::string(kFileMargin) + AnsiUpperCase(text), 0, 0);
        break;
      case FileLineForm::Bare:
        target.Sink->WriteLine(text, 0, 0);
        break;
    }
  }
  // Y also advances for a file, where it only counts lines; Fits is always true there, so no page
  // break follows.
  if (advanceY) target.Y += target.LineHeight;
}

// Bypasses the form and the position, and leaves X and Y unchanged.
void WriteDirectLine(OutputTarget& target, const std::string& text) { target.Sink->WriteLine(text, 0, 0); }

void WriteTitleLine(OutputTarget& target, const std::string& text) {
  target.Sink->SetBold(true);
  WriteOutputLine(target, text);
  target.Sink->SetBold(false);
}

std::string AnsiUpperCase(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    const auto c = static_cast<unsigned char>(ch);
    // Example: 'é' (0xE9) becomes 'É' (0xC9); 0xF7 is excluded, and 'ß' (0xDF) lies below 0xE0, so
    // it stays.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
      ch = static_cast<char>(c - 0x20);
    } else if (c == 0x9A || c == 0x9C || c == 0x9E) {  // š œ ž
      // Example: 0x9A 'š' becomes 0x8A 'Š'.
      ch = static_cast<char>(c - 0x10);
    } else if (c == 0xFF) {  // ÿ
      ch = static_cast<char>(0x9F);
    }
  }
  return out;
}

std::string FormatExportField(std::string_view text, int width, bool trimmed) {
  return trimmed ? TrimBlanks(text) : PadString(text, width);
}

bool InTimeWindow(std::int32_t d, std::int32_t t, const TimeWindow& w) {
  if (!w.Used) return true;
  if (w.StartDate == 0) {
    // An overnight window, e.g. start 22:00 and end 02:00: 23:30 passes the first test, 01:30 the
    // second, and 12:00 neither.
    if (w.EndTime < w.StartTime) return t >= w.StartTime || t <= w.EndTime;
    return w.StartTime <= t && t <= w.EndTime;
  }
  // A dated window: the QSO may lie neither before the start nor after the end; on an equal date
  // the times decide.
  if (w.StartDate > d || (w.StartDate == d && w.StartTime > t)) return false;
  if (d > w.EndDate || (d == w.EndDate && t > w.EndTime)) return false;
  return true;
}

bool InTimeWindows(std::int32_t d, std::int32_t t, const TimeWindows& windows) {
  // Window 1 is tested without checking Used, because an unused window lets everything pass; so an
  // unused first window makes every QSO count, whatever windows 2-4 hold.
  if (InTimeWindow(d, t, windows[0])) return true;
  for (std::size_t k = 1; k < windows.size(); ++k)
    if (windows[k].Used && InTimeWindow(d, t, windows[k])) return true;
  return false;
}
