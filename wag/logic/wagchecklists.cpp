/*
 * Writes three WAG lists to an OutputTarget: a duplicate check list of calls per band, a
 * multiplier check list holding the first call per multiplier and band, and a band list of each
 * band's QSOs. Each list is a small class whose Run writes the header, then its sections; lines
 * are preceded by Test, which asks WagPageBreak and on a new page has the list write its header
 * again, so Header itself resets Y and X. The lists read the sorted record vectors of
 * WagOutputFacts and depend on that order for grouping equal values.
 */
#include "wagchecklists.h"

#include <array>
#include <set>

#include "bandtable.h"
#include "opdate.h"
#include "opstring.h"
#include "textroutines.h"
#include "wagscoring.h"

namespace {

// The order matches the multiplier check list's five cell columns, which WagBandIndex fills from
// index 1 up.
const char* const kBandNames[5] = {"80 m", "40 m", "20 m", "15 m", "10 m"};

// A band of 0 or a blank means the record has no band.
bool NoBand(const ContestQsoRecord& q) { return q.Band == 0 || q.Band == ' '; }
bool IsSet(char c) { return c != 0 && c != ' '; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

std::string PageTitle(const OutputTarget& t, const std::string& padded) {
  return padded + "Page :" + FormatLongByPicture("####", t.Page);
}

// The page-break test; a new page gets the list's header.
template <class List>
void Test(OutputTarget& t, List& list, int lines = 1) {
  // lines is the number of lines about to be written, passed on to WagPageBreak.
  if (WagPageBreak(t, lines)) list.Header();
}

class DupeCheckList {
 public:
  DupeCheckList(const WagOutputFacts& facts, OutputTarget& target) : f_(facts), t_(target) {}

  void Run() {
    Header();
    for (char band : kWagBands) Section(band);
  }

  void Header() {
    t_.Y = t_.TopPosition();
    t_.X = t_.Margin;
    const std::string title =
        PageTitle(t_, PadString("WAG Contest Duplicate Check List   " + WagStationName(f_), 65));
    WriteTitleLine(t_, title);
    WriteTitleLine(t_, std::string(title.size(), '_'));
  }

 private:
  void Section(char band) {
    // Each lead line of a section asks for room for two lines.
    Test(t_, *this, 2);
    WriteOutputLine(t_, " ");
    Test(t_, *this, 2);
    WriteOutputLine(t_, " ");
    Test(t_, *this, 2);
    WriteTitleLine(t_, "Duplicate Check List   " + WagStationName(f_) + "    " + ToBaender::NameOfCode(band, false) +
                           "   [C - CW, S - SSB]");
    Test(t_, *this, 2);
    WriteOutputLine(t_, " ");
    std::string line;
    int count = 0;
    for (const ContestQsoRecord& q : f_.ByBandCall) {
      if (q.Band != band || q.IsBandChangeMarker()) continue;
      const std::string mode = TrimBlanks(q.Mode);
      const std::string tag = mode == "CW" ? "C-" : mode == "SSB" ? "S-" : "??";
      line += PadString(tag + q.Call, 15);
      // Five 15-character cells fill a line of 75 characters before it is written.
      if (++count == 5) {
        Test(t_, *this);
        WriteOutputLine(t_, line);
        line.clear();
        count = 0;
      }
    }
    // A last, shorter line holds the calls left over after the full lines of five.
    if (count > 0) {
      Test(t_, *this);
      WriteOutputLine(t_, line);
    }
  }

  const WagOutputFacts& f_;
  OutputTarget& t_;
};

class MultiCheckList {
 public:
  MultiCheckList(const WagOutputFacts& facts, OutputTarget& target) : f_(facts), t_(target) {}

  void Run() {
    Header();
    // Category 'D' counts prefixes as multipliers; all others count district letters.
    if (f_.Contest.WagCategory == 'D')
      ByPrefix();
    else
      ByDistrict();
  }

  void Header() {
    t_.Y = t_.TopPosition();
    t_.X = t_.Margin;
    WriteTitleLine(t_, PageTitle(t_, PadString("WAG Contest Multiplier Check List   " + WagStationName(f_), 65)));
    std::string heading = PadString("Multi", 8);
    for (const char* name : kBandNames) heading += PadString(name, 13);
    WriteOutputLine(t_, heading);
    WriteOutputLine(t_, " ");
  }

 private:
  using Cells = std::array<std::string, 5>;

  static void Take(Cells& cells, const ContestQsoRecord& q) {
    const int index = WagBandIndex(q.Band);
    // Only the first call per band is kept, cut to 12 characters to fit the 13-character column;
    // an index of 0 or less is ignored.
    if (index > 0 && cells[index - 1].empty()) cells[index - 1] = q.Call.substr(0, 12);
  }

  // A row is written only when one of its cells holds a call.
  void Row(const std::string& label, const Cells& cells) {
    bool any = false;
    std::string row = PadString(label, 8);
    for (const std::string& call : cells) {
      any = any || !call.empty();
      row += PadString(call, 13);
    }
    if (!any) return;
    Test(t_, *this);
    WriteOutputLine(t_, row);
  }

  // Rows of a sorted walk: one row per value.
  template <class ValueOf, class Skip>
  void Grouped(const std::vector<ContestQsoRecord>& qsos, ValueOf valueOf, Skip skip) {
    bool started = false;
    std::string label;
    Cells cells;
    for (const ContestQsoRecord& q : qsos) {
      if (skip(q)) continue;
      const std::string value = valueOf(q);
      // A row ends when the value changes, so equal values must be adjacent in the sorted input or
      // they yield several rows.
      if (started && value != label) {
        Row(label, cells);
        for (std::string& cell : cells) cell.clear();
      }
      started = true;
      label = value;
      Take(cells, q);
    }
    // The last group has no following value to close it and is written here.
    if (started) Row(label, cells);
  }

  void ByPrefix() {
    Grouped(
        f_.ByPrefix, [](const ContestQsoRecord& q) { return TrimBlanks(q.Prefix); },
        [](const ContestQsoRecord& q) { return q.IsBandChangeMarker() || NoBand(q); });
  }

  void ByDistrict() {
    // The first special station of each band that has one.
    for (char band : kWagBands) {
      bool special = false;
      for (const ContestQsoRecord& q : f_.ByBandNumber)
        if (q.Band == band && static_cast<unsigned char>(q.DistrictLetter2) >= 'A') special = true;
      if (!special) continue;
      for (const ContestQsoRecord& q : f_.ByBandNumber) {
        if (q.Band != band || q.IsBandChangeMarker() || IsSet(q.DistrictLetter) || !IsCapital(q.DistrictLetter2)) continue;
        Cells cells;
        Take(cells, q);
        // The row is labelled "*" with the special letter; the break keeps it to one QSO per band.
        Row(std::string("*") + q.DistrictLetter2, cells);
        break;
      }
    }
    Grouped(
        f_.ByDistrict, [](const ContestQsoRecord& q) { return std::string(1, q.DistrictLetter); },
        [](const ContestQsoRecord& q) { return q.IsBandChangeMarker() || NoBand(q) || !IsSet(q.DistrictLetter); });
  }

  const WagOutputFacts& f_;
  OutputTarget& t_;
};

class BandList {
 public:
  BandList(const WagOutputFacts& facts, OutputTarget& target)
      : f_(facts), t_(target), category_(facts.Contest.WagCategory) {}

  void Run() {
    Header();
    for (char band : kWagBands) Section(band);
  }

  void Header() {
    t_.Y = t_.TopPosition();
    t_.X = t_.Margin;
    // Category 'E' names the listener number and pads the title to 77 characters instead of 65.
    const std::string title = category_ == 'E' ? PadString("WAG Contest Band List   " + f_.SwlNumber, 77)
                                               : PadString("WAG Contest Band List   " + f_.OwnCall, 65);
    WriteTitleLine(t_, PageTitle(t_, title));
    WriteOutputLine(t_, " ");
    WriteOutputLine(t_, Pick("  Nr  ", "  No  ") + " " + "Mod" + " " +
                            PadString(Pick(" DATUM", "  DATE"), 8) + " " + PadString(" UTC", 5) + " " +
                            "     CALL     " + " " + " RSTsent " + " " +
                            (category_ == 'E' ? std::string("QSO-Partner") + " " : std::string()) + " RSTrcvd " +
                            " " + (category_ == 'D' ? " DXCC " : "Multi ") + " " + Pick("Pkt", "Pts"));
  }

 private:
  std::string Pick(const char* german, const char* english) const { return f_.German ? german : english; }

  void Section(char band) {
    Test(t_, *this);
    WriteOutputLine(t_, " ");
    Test(t_, *this);
    WriteOutputLine(t_, " ");
    Test(t_, *this);
    WriteTitleLine(t_, "Band List   " + WagStationName(f_) + "   " + ToBaender::NameOfCode(band, false));
    Test(t_, *this);
    WriteOutputLine(t_, " ");
    // The special mark and the shown district letters are reset per band, so each section marks
    // its own first occurrences.
    specialShown_ = false;
    lettersShown_.clear();
    for (const ContestQsoRecord& q : f_.ByBandNumber) {
      if (q.Band != band) continue;
      Test(t_, *this);
      if (q.IsBandChangeMarker()) {
        // A band-change record in this band's list shows the band changed to.
        WriteOutputLine(t_, "         *** QSY " + ToBaender::NameOfCode(q.BandChangeMark, false) + " -Band ***");
        continue;
      }
      WriteOutputLine(
          t_, FormatLongByPicture("######", q.BandSerial) + " " + PadString(q.Mode, 3) + " " +
                  (q.QsoDate > 0 ? FormatDatePicture("dd.mm.yy", q.QsoDate) : std::string(8, ' ')) + " " +
                  (q.QsoTime >= 0 ? FormatTimePicture("hh:mm", q.QsoTime) : std::string(5, ' ')) + " " +
                  PadString(q.Call, 14) + " " + PadString(q.SentExchange1, 9) + " " +
                  (category_ == 'E' ? PadString(q.Call2, 11) + " " : std::string()) +
                  PadString(q.ReceivedExchange1, 9) + " " + MultiplierColumn(q) + " " +
                  FormatLongByPicture("###", q.Points));
    }
  }

  // The prefix in category 'D'; elsewhere the first special station and the
  // first QSO of each district letter of the section are marked.
  std::string MultiplierColumn(const ContestQsoRecord& q) {
    const std::string none(6, ' ');
    if (category_ == 'D') return PadString(q.Prefix, 6);
    const char district = q.DistrictLetter;
    // A second district letter, or district 'J' outside category 'C', marks a special station;
    // only the first one of the section shows "*" and its second letter, or a blank if there is
    // none.
    if (IsSet(q.DistrictLetter2) || (district == 'J' && category_ != 'C')) {
      if (specialShown_) return none;
      specialShown_ = true;
      return std::string("  *") + (IsSet(q.DistrictLetter2) ? q.DistrictLetter2 : ' ') + "  ";
    }
    if (IsCapital(district)) {
      // insert fails for a letter already shown, so each district letter is marked once per
      // section.
      if (!lettersShown_.insert(district).second) return none;
      return std::string("   ") + district + "  ";
    }
    return none;
  }

  const WagOutputFacts& f_;
  OutputTarget& t_;
  char category_;
  bool specialShown_ = false;
  std::set<char> lettersShown_;
};

}  // namespace

void WriteWagDupeCheckList(const WagOutputFacts& facts, OutputTarget& target) { DupeCheckList(facts, target).Run(); }
void WriteWagMultiCheckList(const WagOutputFacts& facts, OutputTarget& target) {
  MultiCheckList(facts, target).Run();
}
void WriteWagBandList(const WagOutputFacts& facts, OutputTarget& target) { BandList(facts, target).Run(); }
