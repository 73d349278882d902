/*
 * Writes the multiplier check list and the band list from copies of the QSOs loaded in several key
 * orders. LoadCheckListFacts gathers the rules, the own call or SWL number and four sorted QSO
 * vectors. The Std functions build an OutputTarget from the sink and pass the facts to the Write
 * functions. MultiCheckList walks QSOs already grouped by value and collects, per value, the first
 * call on each band into one row. BandList measures its columns once, then writes one section per
 * band letter; both redraw their heading on a new page when a line no longer fits.
 */
#include "checklists.h"

#include <algorithm>
#include <map>

#include "bandtable.h"
#include "globalsettings.h"
#include "opdate.h"
#include "opstring.h"
#include "qsocolumns.h"
#include "storedrecords.h"
#include "textroutines.h"

namespace {

// Gives an empty string, not an exception, when from lies past the end.
std::string Sub(const std::string& s, std::size_t from, std::size_t count = std::string::npos) {
  return from >= s.size() ? std::string() : s.substr(from, count);
}

// The title with its page number on the printer (bold there).
void WriteListTitle(OutputTarget& t, const std::string& padded) {
  if (t.ToPrinter()) {
    WriteTitleLine(t, padded + "Page :" + FormatLongByPicture("####", t.Page));
  } else {
    WriteOutputLine(t, padded);
  }
}

// Band-change markers and QSOs without a band (NUL or blank) give no row and no cell.
bool Skipped(const ContestQsoRecord& q) { return q.IsBandChangeMarker() || q.Band == 0 || q.Band == ' '; }

class MultiCheckList {
 public:
  MultiCheckList(const CheckListFacts& facts, OutputTarget& target) : f_(facts), r_(facts.Rules), t_(target) {}

  void Run() {
    // The header comes first; Flush only redraws it when a row does not fit.
    Header();
    const MultiplierKindSet& kinds = r_.MultiplierKindSet;
    if (kinds.Contains(MkDok) || kinds.Contains(MkArea) || kinds.Contains(MkLdk)) {
      for (const ContestQsoRecord& q : f_.ByDok) {
        if (Skipped(q)) continue;
        // The whole trimmed DOK is the row's value, so DOKs of seven and
        // eight characters keep one row each.
        Take(TrimBlanks(q.DokText()), q);
      }
      // Each section ends with a Flush, since a row is otherwise only written when the next value
      // differs.
      Flush();
    }
    if (kinds.Contains(MkPrefix)) {
      for (const ContestQsoRecord& q : f_.ByPrefix) {
        if (Skipped(q)) continue;
        const std::string value = TrimBlanks(q.Prefix);
        // A "DL" prefix gives a row only when the rules count it; with the EU-only kind, QSOs
        // whose continent is not "EU" are left out.
        if (value == "DL" && !kinds.Contains(MkDlCounts)) continue;
        if (kinds.Contains(MkEuOnly) && TrimBlanks(q.Continent) != "EU") continue;
        Take(value, q);
      }
      Flush();
    }
  }

 private:
  void Header() {
    t_.Y = t_.TopPosition();
    t_.X = t_.Margin;
    WriteListTitle(t_, PadString(r_.ContestName + " Multiplier Check List   " +
                                     (r_.SwlEntryFlag ? f_.SwlNumber : f_.OwnCall),
                                 65));
    WriteOutputLine(t_, " ");
    WriteOutputLine(t_, " ");
    std::string heading = PadString("Multi", 8);
    for (char letter : r_.BandLetters)
      if (letter != 0) heading += PadString(ToBaender::NameOfCode(letter, false), 13);
    WriteOutputLine(t_, heading);
    WriteOutputLine(t_, " ");
  }

  // Relies on equal values being adjacent, which the key order gives. A new value flushes the
  // previous row and starts one with this QSO's call; a repeat only fills the band cell while it
  // is empty, so the first call per band stays. Calls are cut to 12 so a blank remains inside each
  // 13-wide cell. An empty value starts a row that gets no call and is never written.
  void Take(const std::string& value, const ContestQsoRecord& q) {
    if (value != label_) {
      Flush();
      label_ = value;
      if (!value.empty()) cells_[q.Band] = q.Call.substr(0, 12);
    } else if (!value.empty() && cells_[q.Band].empty()) {
      cells_[q.Band] = q.Call.substr(0, 12);
    }
  }

  // Writes the row of the current value when it holds a call; clears it.
  void Flush() {
    bool any = false;
    std::string row = PadString(label_, 8);
    for (char letter : r_.BandLetters) {
      if (letter == 0) continue;
      const auto cell = cells_.find(letter);
      const std::string call = cell == cells_.end() ? std::string() : cell->second;
      any = any || !call.empty();
      row += PadString(call, 13);
    }
    cells_.clear();
    // Rows with no call, such as the one before the first Take or for an empty value, are dropped
    // after the cells are cleared.
    if (!any) return;
    // The row is built before the page test, so a page break only redraws the heading and then
    // writes the same row.
    if (!t_.Fits(1)) {
      t_.Sink->NewPage();
      ++t_.Page;
      Header();
    }
    WriteOutputLine(t_, row);
  }

  const CheckListFacts& f_;
  const ContestRuleSet& r_;
  OutputTarget& t_;
  std::string label_;
  std::map<char, std::string> cells_;
};

class BandList {
 public:
  BandList(const CheckListFacts& facts, OutputTarget& target) : f_(facts), r_(facts.Rules), t_(target) {}

  void Run() {
    // Widths are measured once over all QSOs in date-and-time order, so every band section and
    // every repeated heading share the same columns.
    w_ = MeasureQsoColumns(r_, f_.ByDateTime);
    Header();
    for (char letter : r_.BandLetters)
      if (letter != 0) Band(letter);
  }

 private:
  // n must be 0, 1 or 2, the three multiplier columns.
  bool HasName(int n) const { return !r_.MultiplierNames[static_cast<std::size_t>(n)].empty(); }

  void Header() {
    t_.Y = t_.TopPosition();
    t_.X = t_.Margin;
    const std::string title = r_.ContestName + "  Band List   ";
    WriteListTitle(t_, r_.SwlEntryFlag ? PadString(title + f_.SwlNumber, 77) : PadString(title + f_.OwnCall, 65));
    WriteOutputLine(t_, " ");
    std::string h = "DATE   UTC  " + PadString("CALL ", w_.Call) + " BAND MODE ";
    if (r_.SwlEntryFlag)
      h += PadString("SENT  ", w_.Sent) + " CALL2     " + PadString("SENT2 ", w_.Received) + " ";
    else
      h += PadString("SENT  ", w_.Sent) + " " + PadString("RCVD  ", w_.Received) + " ";
    for (int n = 0; n < 3; ++n)
      if (HasName(n)) h += PadString(r_.MultiplierNames[static_cast<std::size_t>(n)], w_.Multiplier[n]) + " ";
    // "P" alone when the points column is under 3 wide, else "Pkt" right-aligned to its width.
    h += w_.Points < 3 ? "P" : PadLeftBlanks("Pkt", w_.Points);
    WriteOutputLine(t_, h);
  }

  // Every band-list line passes through here, so the page test happens per line; title lines are
  // bold only on the printer.
  void Line(const std::string& text, bool title = false) {
    if (!t_.Fits(1)) {
      t_.Sink->NewPage();
      ++t_.Page;
      Header();
    }
    if (title && t_.ToPrinter())
      WriteTitleLine(t_, text);
    else
      WriteOutputLine(t_, text);
  }

  // The report (first 3 characters) and at most 17 following characters, separated by a blank and
  // padded so the field is width wide: with width 10, "599123" gives "599 123   ".
  std::string Exchange(const std::string& exchange, int width) const {
    return PadString(Sub(exchange, 0, 3), 3) + " " + PadString(Sub(exchange, 3, 17), width - 4);
  }

  void Band(char letter) {
    Line(" ");
    Line(" ");
    const std::string name = ToBaender::NameOfCode(letter, false);
    // The own-call title is cut to 29 characters; the SWL one is not.
    const std::string who =
        r_.SwlEntryFlag ? "Band List   " + f_.SwlNumber : ("Band List   " + f_.OwnCall).substr(0, 29);
    Line(who + "   " + name, true);
    Line(" ");
    std::string band = name;
    // The last character of the band name is dropped for the 4-wide band column.
    if (!band.empty()) band.pop_back();
    for (const ContestQsoRecord& q : f_.ByBand) {
      // ByBand is sorted by band, but all of it is scanned for each band letter.
      if (q.Band != letter || q.IsBandChangeMarker()) continue;
      std::string s = PadString(q.QsoDate < 1 ? std::string(6, ' ') : FormatDatePicture("ddmmyy", q.QsoDate), 6) + " " +
                      FormatTimePicture("hhmm", q.QsoTime) + " " + PadString(q.Call, w_.Call) + " " +
                      PadString(band, 4) + " " + PadString(q.Mode, 4) + " ";
      const std::string sent = Exchange(q.GetSentExchange(), w_.Sent);
      const std::string rcvd = Exchange(q.GetReceivedExchange(), w_.Received);
      if (r_.SwlEntryFlag)
        s += sent + " " + PadString(q.Call2, 9) + " " + rcvd + " ";
      else
        s += sent + " " + rcvd + " ";
      // The three multiplier columns show MultiText1, MultiText2 and Call2, each cut to 8 before
      // padding to its measured width.
      const std::string* texts[3] = {&q.MultiText1, &q.MultiText2, &q.Call2};
      for (int n = 0; n < 3; ++n)
        if (HasName(n)) s += PadString(PadString(*texts[n], 8), w_.Multiplier[n]) + " ";
      // Points are formatted, trimmed, then right-aligned to the measured width.
      s += PadLeftBlanks(TrimBlanks(FormatLongByPicture("#####", q.Points)), w_.Points);
      Line(s);
    }
  }

  const CheckListFacts& f_;
  const ContestRuleSet& r_;
  OutputTarget& t_;
  QsoColumnWidths w_;
};

}  // namespace

// Always returns false, the value that means the list was written.
bool WriteMultiCheckList(const CheckListFacts& facts, OutputTarget& target) {
  target.Form = FileLineForm::Margin;
  MultiCheckList(facts, target).Run();
  return false;
}

bool WriteBandList(const CheckListFacts& facts, OutputTarget& target) {
  target.Form = FileLineForm::Margin;
  BandList(facts, target).Run();
  return false;
}

CheckListFacts LoadCheckListFacts(const ContestRuleSet& rules) {
  CheckListFacts f;
  f.Rules = rules;
  f.OwnCall = OwnCall;
  f.SwlNumber = SwlNumber;
  // All four orders are loaded on each call, though the multiplier list reads only ByDok and
  // ByPrefix and the band list only ByDateTime and ByBand.
  f.ByDateTime = QsosInKeyOrder(1);
  f.ByDok = QsosInKeyOrder(18);
  f.ByPrefix = QsosInKeyOrder(5);
  f.ByBand = QsosInKeyOrder(8);
  return f;
}

bool StdMultiCheckList(int kind, OutputSink& sink, std::int32_t margin, std::int32_t lineHeight,
                       const ContestRuleSet& rules) {
  // The facts are loaded fresh for each list.
  OutputTarget target = MakeOutputTarget(sink, kind, margin, lineHeight);
  return WriteMultiCheckList(LoadCheckListFacts(rules), target);
}

bool StdBandList(int kind, OutputSink& sink, std::int32_t margin, std::int32_t lineHeight,
                 const ContestRuleSet& rules) {
  OutputTarget target = MakeOutputTarget(sink, kind, margin, lineHeight);
  return WriteBandList(LoadCheckListFacts(rules), target);
}
