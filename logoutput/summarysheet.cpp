/*
 * Builds the summary (cover) sheet of a contest log line by line into an output target, in German
 * or English. SummarySheet first sums QSOs, points and multiplier columns and derives the score.
 * It then gathers per-contest sets, counts and text lists from the QSOs in date-and-time order.
 * Only then does it write the parts in a fixed order, each part reading the totals and lists
 * gathered before it. Every line goes through WriteOutputLine, and bold switches reach the sink
 * only on a printer. StdSummarySheet assembles the facts from the current build profile, the
 * language flag and the stored QSOs.
 */
#include "summarysheet.h"

#include <algorithm>
#include <map>
#include <set>

#include "bandsummary.h"
#include "bandtable.h"
#include "buildprofile.h"
#include "language.h"
#include "opdate.h"
#include "opstring.h"
#include "programbuild.h"
#include "storedrecords.h"
#include "textroutines.h"

namespace {

std::string Pic(std::string_view picture, std::int64_t value) {
  return FormatLongByPicture(picture, static_cast<std::int32_t>(value));
}
// Seven-place picture with its padding trimmed, for totals set inside running text such as the
// score formula.
std::string Trim7(std::int64_t value) { return TrimBlanks(Pic("#######", value)); }
// The ten-blank indent in front of every band-table, score and contest line.
const std::string kTen(10, ' ');

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// True for exactly three characters whose last two are digits; callers test the first one, so
// "K12" passes here and "K1" does not.
bool TwoDigits(const std::string& t) { return t.size() == 3 && IsDigit(t[1]) && IsDigit(t[2]); }
bool In(char c, char from, char to) { return c >= from && c <= to; }

class SummarySheet {
 public:
  // Keeps references only, so the facts and the target must outlive the sheet.
  SummarySheet(const SummaryFacts& facts, OutputTarget& target)
      : f_(facts), l_(facts.Log), r_(facts.Log.Rules), c_(facts.Log.Contest), x_(facts.Log.Extra), t_(target) {}

  void Run() {
    t_.Y = t_.TopPosition();
    t_.X = t_.Margin;
    // ComputeTotals and Prepare must run before any writing, since the band table, the score and
    // the lists read what they leave behind.
    ComputeTotals();
    Prepare();
    WriteHead();
    // Period lines appear only after a recount and only when the facts ask for them.
    if (recounted_ && f_.PeriodLines) ScoringPeriodText();
    // The band table is written when multipliers count per band, and always for contest 'i'; a
    // whole-contest multiplier scope gets one blank line instead.
    if (r_.MultiplierScope != MultiplierScope::WholeContest || Code() == 'i')
      WriteBandTable();
    else
      Blank();
    WriteScore();
    WriteContestLines();
    WriteDeclaration();
    WriteLists();
    if (f_.German)
      WriteGermanSignature();
    else
      WriteEnglishSignature();
  }

 private:
  char Code() const { return c_.ContestCode; }
  bool Printer() const { return t_.ToPrinter(); }
  std::string T(std::string_view german, std::string_view english) const {
    return std::string(f_.German ? german : english);
  }
  void Line(const std::string& text) { WriteOutputLine(t_, text); }
  void Blank() { Line(" "); }
  void Bold(bool on) {
    if (Printer()) t_.Sink->SetBold(on);
  }
  bool HasName(int n) const { return !r_.MultiplierNames[static_cast<std::size_t>(n)].empty(); }

  // ---- totals and passes ------------------------------------------------

  void ComputeTotals() {
    // Extra-record totals cover BandCount bands and three further multiplier columns; the contest
    // record has seven slots with two columns, so col_[2] stays 0 there.
    if (c_.TotalsInExtraRecord) {
      for (std::size_t i = 0; i < ContestExtraRecord::BandCount; ++i) {
        q_ += x_.BandQsos[i];
        m_ += x_.BandMultipliers[i];
        p_ += x_.BandPoints[i];
        col_[0] += x_.BandMultipliers2[i];
        col_[1] += x_.BandMultipliers3[i];
        col_[2] += x_.BandMultipliers4[i];
      }
    } else {
      for (int i = 0; i < 7; ++i) {
        const Slot s = RecordSlot(i);
        q_ += s.Qsos;
        m_ += s.Multipliers;
        p_ += s.Points;
        col_[0] += s.Column1;
        col_[1] += s.Column2;
      }
    }
    for (const TimeWindow& w : l_.Windows) recounted_ = recounted_ || w.Used;
    // A recount replaces only the points: each QSO inside a used window adds its points, taken as
    // unsigned 16-bit. Example: QSOs of 2, 3 and 5 points with only the first two inside give p_ =
    // 5. The QSO and multiplier totals keep the record's values.
    if (recounted_) {
      p_ = 0;
      for (const ContestQsoRecord& q : f_.ByDateTime)
        if (InTimeWindows(q.QsoDate, q.QsoTime, l_.Windows)) p_ += static_cast<std::uint16_t>(q.Points);
    }
    // The score is the points alone when there are no multiplier kinds or the rule scores points,
    // the band-sum rule's own result when that rule applies, and otherwise multipliers times
    // points, e.g. 12 x 150 = 1800.
    if (r_.MultiplierKindSet.Empty() || r_.ScoreIsPoints) {
      s_ = p_;
    } else if (r_.ScoreIsBandSum) {
      s_ = ScoreByRule(r_, p_, m_, x_);
    } else {
      s_ = m_ * p_;
    }
  }

  struct Slot {
    std::int64_t Qsos = 0, Multipliers = 0, Points = 0, Column1 = 0, Column2 = 0;
  };
  // Band slot i (0..6) of the contest record.
  Slot RecordSlot(int i) const {
    if (i < 5) {
      const auto k = static_cast<std::size_t>(i);
      return {c_.BandQsos[k], c_.BandMultipliers[k], c_.BandPoints[k], c_.BandMultipliers2[k], c_.BandMultipliers3[k]};
    }
    if (i == 5) return {c_.Band6Qsos, c_.Band6Multipliers, c_.Band6Points, c_.Band6Multipliers2, c_.Band6Multipliers3};
    return {c_.Band7Qsos, c_.Band7Multipliers, c_.Band7Points, c_.Band7Multipliers2, c_.Band7Multipliers3};
  }

  // Per-band counts of contest 'h' for its DOK, S-DOK and district columns.
  struct HCounts {
    std::int64_t Dok = 0, SDok = 0, District = 0;
  };
  // Per-band counts of contest 'i': QSOs, points, and QSOs that carry multiplier text 1.
  struct ICounts {
    std::int64_t Qsos = 0, Points = 0, WithText = 0;
  };

  void Prepare() {
    // Contest '8': distinct prefixes, distinct four-character locator squares, and the QSO with
    // the most points; on equal points the earlier QSO stays, because the test is strict.
    if (Code() == '8') {
      const ContestQsoRecord* best = nullptr;
      for (const ContestQsoRecord& q : f_.ByDateTime) {
        if (!TrimBlanks(q.Prefix).empty()) prefixes_.insert(q.Prefix);
        if (!TrimBlanks(q.Locator).empty()) squares_.insert(q.Locator.substr(0, 4));
        if (!best || static_cast<std::uint16_t>(q.Points) > static_cast<std::uint16_t>(best->Points)) best = &q;
      }
      if (best) {
        // The ODX field is the call plus ';' cut to 13 characters, then the locator appended and
        // cut to 19, then ';' cut to 20, then the points. A call of 13 or more characters
        // therefore loses its ';', and a long locator is cut to fit.
        odx_ = (best->Call + ";").substr(0, 13);
        odx_ = (odx_ + best->Locator).substr(0, 19);
        odx_ = (odx_ + ";").substr(0, 20);
        odx_ += TrimBlanks(Pic("######", static_cast<std::uint16_t>(best->Points)));
      }
    }
    if (Code() == 'h') {
      for (const ContestQsoRecord& q : f_.ByDateTime) {
        const std::string text = TrimBlanks(q.MultiText1);
        HCounts& band = h_[q.Band];
        const char first = text.empty() ? 0 : text[0];
        if (c_.Category < 4) {
          if (TwoDigits(text) && (In(first, 'A', 'I') || In(first, 'L', 'Y'))) {
            ++band.District;
            // The lists are blank-separated and keep duplicates in QSO order.
            districts_ += std::string(1, first) + " ";
          } else if (TwoDigits(text) && first == 'K') {
            ++band.Dok;
            doks_ += text + " ";
          } else if (!text.empty()) {
            ++band.SDok;
            sdoks_ += text + " ";
          }
        } else {
          if (TwoDigits(text) && (In(first, 'A', 'I') || In(first, 'K', 'Y'))) {
            ++band.Dok;
            doks_ += text + " ";
          } else if (!text.empty()) {
            ++band.SDok;
            sdoks_ += text + " ";
          }
          if (!TrimBlanks(q.Call2).empty()) locators_ += TrimBlanks(q.Call2) + " ";
        }
        // Multiplier text 2 goes to the special-call list in every category.
        if (!TrimBlanks(q.MultiText2).empty()) specialCalls_ += TrimBlanks(q.MultiText2) + " ";
      }
    }
    if (Code() == 'o') {
      std::vector<std::string> texts;
      // Contest 'o': the nonempty texts, kept untrimmed, then sorted so that equal keys stay in
      // date-and-time order.
      for (const ContestQsoRecord& q : f_.ByDateTime)
        if (!TrimBlanks(q.MultiText1).empty()) texts.push_back(q.MultiText1);
      // Multiplier text 1 order (key 19: the text padded to 6).
      std::stable_sort(texts.begin(), texts.end(),
                       [](const std::string& a, const std::string& b) { return PadString(a, 6) < PadString(b, 6); });
      for (const std::string& s : texts) zdoks_ += s + " ";
    }
    // Contest 'i': per-band counts taken from the QSOs, used instead of the record's figures in
    // the band table.
    if (Code() == 'i') {
      for (const ContestQsoRecord& q : f_.ByDateTime) {
        ICounts& band = i_[q.Band];
        ++band.Qsos;
        band.Points += q.Points;
        if (!TrimBlanks(q.MultiText1).empty()) ++band.WithText;
      }
    }
  }

  // ---- head ---------------------------------------------------------------

  void WriteHead() {
    Blank();
    Blank();
    Blank();
    Bold(true);
    Line(PadString("Name:", 12) + l_.OwnName);
    Line(PadString(T("Anschrift:", "Address:"), 12) + TrimBlanks(l_.Street));
    // The English label is empty, so this line starts with 12 blanks.
    Line(PadString(T("Ort:", ""), 12) + TrimBlanks(l_.PostcodeTown));
    Blank();
    Bold(false);
    if (f_.German)
      Blank();
    else
      Line(PadString("Country:", 12) + TrimBlanks(l_.Country));
    Blank();
    Bold(true);
    // Centred in 60 columns: a 20-character name gets 20 blanks in front, and a name of 60 or more
    // characters gets none.
    const int left = std::max(0, (60 - static_cast<int>(r_.ContestName.size())) / 2);
    Line(PadString(std::string(static_cast<std::size_t>(left), ' ') + r_.ContestName, 60));
    Blank();
    Line(StationLine());
    Line("");
    if (c_.Category != 0) {
      Line(PadString(T("Teilnahmeart:", "Category:"), f_.German ? 14 : 10) + CategoryText());
    } else {
      Line("");
    }
    // An age of -1 is shown as "XX".
    if (Code() == 'P') Line("Lebensalter: " + (c_.ExtraNumber == -1 ? std::string("XX") : Pic("##", c_.ExtraNumber)));
    Bold(false);
    Blank();
    if (Code() == 'Z') {
      Line(std::string("IPARC-Mitglied: ") + (c_.YesNo ? "Ja" : "Nein"));
      Blank();
    }
    if (Code() == 'Y') {
      std::string group;
      if (c_.ExtraNumber == 0) group = "S: Single = Single OP/Single TX";
      if (c_.ExtraNumber == 1) group = "M: Multi = Multi OP/Single TX";
      if (c_.ExtraNumber == 2) group = "SWL";
      Line("Wertungsgruppe: " + group);
      Blank();
    }
  }

  std::string CategoryText() const {
    // Category is a 1-based index into the rule's list; 0 or any value out of range gives an empty
    // text.
    return c_.Category >= 1 && c_.Category <= r_.Categories.size() ? r_.Categories[c_.Category - 1].Text
                                                                   : std::string();
  }

  std::string StationLine() const {
    std::string s;
    if (f_.German) {
      s = r_.SwlEntryFlag ? PadString("SWL:", 6) + PadString(l_.SwlNumber, 20)
                          : PadString("Call:", 6) + PadString(l_.OwnCall, 13);
      // German lines carry the DOK, or the LDK for contests 'A' and '4'; English lines carry
      // neither.
      s += Code() == 'A' || Code() == '4' ? PadString("LDK:", 5) + PadString(c_.StationLdk, 13)
                                          : PadString("DOK:", 5) + PadString(c_.StationDok, 13);
    } else {
      s = r_.SwlEntryFlag ? PadString("SWL:", 10) + PadString(l_.SwlNumber, 20)
                          : PadString("Callsign:", 10) + PadString(l_.OwnCall, 20);
    }
    s += PadString("Loc:", 5) + PadString(l_.OwnLocator, 9);
    const char* number = Code() == '7' ? "DIG: " : Code() == 'm' ? "Teiln.-Nr: " : Code() == '4' ? "RTC: " : nullptr;
    if (number) {
      s += number;
      // The label is written even when ExtraNumber is below 1; the number itself only from 1 up.
      if (c_.ExtraNumber >= 1) s += Pic("@@@@", c_.ExtraNumber);
    }
    return s;
  }

  void ScoringPeriodText() {
    // The first used window carries the label and later ones get 18 blanks instead. Dates appear
    // only when above 0, so a times-only window prints just its two times.
    for (std::size_t k = 0; k < l_.Windows.size(); ++k) {
      const TimeWindow& w = l_.Windows[k];
      if (!w.Used) continue;
      std::string text;
      if (w.StartDate > 0) text += FormatDatePicture("dd.mm.yyyy", w.StartDate) + " ";
      text += FormatTimePicture("hh:mm:ss", w.StartTime) + " - ";
      if (w.EndDate > 0) text += FormatDatePicture("dd.mm.yyyy", w.EndDate) + " ";
      text += FormatTimePicture("hh:mm:ss", w.EndTime);
      Line(PadString(k == 0 ? "Wertungszeitraum:" : " ", 18) + text);
    }
  }

  // ---- band table ---------------------------------------------------------

  std::string Separator() const {
    // The base width is 47, plus 8 for the "Gesamt" column and 16 for the DOK and S-DOK columns of
    // 'h'; contest 'h' without band sums thus gives 63 underscores after the indent.
    int n = 47;
    if (r_.ScoreIsBandSum) n += 8;
    if (Code() == 'h') n += 16;
    return kTen + std::string(static_cast<std::size_t>(n), '_');
  }
  // Ten characters wide, seven digits then three blanks, matching the 10-wide header names.
  static std::string Column(std::int64_t value) { return Pic("#######", value) + "   "; }

  void WriteBandTable() {
    std::string h = kTen + PadLeftBlanks("Band", 8) + "    QSO  " + T(" Punkte  ", " Points  ");
    if (Code() == 'h') {
      // Contest 'h' leaves out multiplier column 0 and adds fixed DOK and S-DOK columns, with
      // districts only below category 4.
      for (int n = 1; n < 3; ++n)
        if (HasName(n)) h += PadLeftBlanks(r_.MultiplierNames[static_cast<std::size_t>(n)], 10);
      h += "     DOK   SDOK";
      if (c_.Category < 4) h += "    Distrikte";
    } else {
      for (int n = 0; n < 3; ++n)
        if (HasName(n)) h += PadLeftBlanks(r_.MultiplierNames[static_cast<std::size_t>(n)], n == 0 ? 8 : 10);
    }
    if (r_.ScoreIsBandSum) h += "    Gesamt";
    Line(h);
    std::int64_t iText = 0;
    HCounts hTotal;
    // Rows follow the rule's band letters, where a letter 0 is no band. The index selects the
    // extra-record arrays, or one of the contest record's slots 0 to 6.
    for (std::size_t i = 0; i < r_.BandLetters.size(); ++i) {
      const char letter = r_.BandLetters[i];
      if (letter == 0) continue;
      std::string s = kTen + PadLeftBlanks(ToBaender::NameOfCode(letter, false), 8);
      if (c_.TotalsInExtraRecord && Code() == 'i') {
        const ICounts& b = i_[letter];
        s += Pic("#######", b.Qsos) + "  " + Pic("#######", b.Points) + "  " + Column(b.WithText);
        iText += b.WithText;
      } else if (c_.TotalsInExtraRecord) {
        s += Pic("#######", x_.BandQsos[i]) + "  " + Pic("#######", x_.BandPoints[i]) + "  ";
        const std::int64_t cols[3] = {x_.BandMultipliers2[i], x_.BandMultipliers3[i], x_.BandMultipliers4[i]};
        if (Code() == 'h') {
          if (HasName(1)) s += Column(cols[1]);
          if (HasName(2)) s += Column(cols[2]);
          const HCounts& b = h_[letter];
          s += Column(b.Dok) + Column(b.SDok);
          if (c_.Category < 4) s += Column(b.District);
          hTotal.Dok += b.Dok;
          hTotal.SDok += b.SDok;
          hTotal.District += b.District;
        } else {
          for (int n = 0; n < 3; ++n)
            if (HasName(n)) s += Column(cols[n]);
        }
        // Band total = points x multipliers, e.g. 120 x 8 prints "   960" in six places.
        if (r_.ScoreIsBandSum)
          s += "  " + Pic("######", static_cast<std::int64_t>(x_.BandPoints[i]) * x_.BandMultipliers[i]);
      } else {
        if (i >= 7) continue;
        const Slot b = RecordSlot(static_cast<int>(i));
        s += Pic("#######", b.Qsos) + "  " + Pic("#######", b.Points) + "  ";
        if (HasName(0)) s += Column(b.Column1);
        if (HasName(1)) s += Column(b.Column2);
      }
      Line(s);
    }
    Line(Separator());
    // Band-sum contests end after one separator, with no Summe line.
    if (r_.ScoreIsBandSum) return;
    std::string sum = kTen + PadString("Summe", 8) + Pic("#######", q_) + "  " + Pic("#######", p_) + "  ";
    if (c_.TotalsInExtraRecord && Code() == 'i') {
      sum += Column(iText);
    } else if (Code() == 'h') {
      if (HasName(1)) sum += Column(col_[1]);
      if (HasName(2)) sum += Column(col_[2]);
      sum += Column(hTotal.Dok) + Column(hTotal.SDok);
      if (c_.Category < 4) sum += Column(hTotal.District);
    } else {
      for (int n = 0; n < 3; ++n)
        if (HasName(n) && (c_.TotalsInExtraRecord || n < 2)) sum += Column(col_[n]);
    }
    Line(sum);
    Line(Separator());
  }

  // ---- score and the lines after it -----------------------------------------

  void WriteScore() {
    Blank();
    const std::string points = T(" Punkte", "  Points");
    std::string formula;
    // Band sums print the score alone. Otherwise, for example, 150 points and 12 multipliers give
    // "150 Punkte x 12 Multi = 1800 Punkte"; with no multipliers the product falls back to the
    // points.
    if (r_.ScoreIsBandSum) {
      formula = Pic("######", s_);
    } else if (r_.MultiplierKindSet.Empty()) {
      formula = Trim7(p_) + points;
    } else if (!r_.ScoreIsPoints) {
      formula = Trim7(p_) + T(" Punkte x ", " Points x ") + Trim7(m_) + " Multi = " +
                TrimBlanks(Pic("#########", m_ < 1 ? p_ : p_ * m_)) + points;
    } else if (Code() == '5') {
      formula = Trim7(p_) + T(" Punkte /  ", " Points /  ") + Trim7(m_) + " PLZ-Bereiche";
    } else if (Code() == 'P') {
      formula = Trim7(p_) + T(" Punkte   ", " Points   ") + Trim7(m_) + " Prefixe";
    } else {
      formula = Trim7(p_) + T(" Punkte (", " Points (") + Trim7(m_) + " Multi) = " + Trim7(p_) + points;
    }
    Line(kTen + T("Endergebnis:", "Final Score:") + "  " + formula);
    Line(Separator());
    Blank();
  }

  void WriteContestLines() {
    // Contest 'G' gets one note when any QSO's trimmed multiplier text 1 is exactly "F28" or
    // "HT06", naming whichever of them were found.
    if (Code() == 'G') {
      bool f28 = false, ht06 = false;
      for (const ContestQsoRecord& q : f_.ByDateTime) {
        const std::string text = TrimBlanks(q.MultiText1);
        f28 = f28 || text == "F28";
        ht06 = ht06 || text == "HT06";
      }
      if (f28 || ht06) {
        Line(kTen + (f28 && ht06 ? "Multiberechnung inklusive Zusatzmultipunkte F28 und HT06"
                     : f28       ? "Multiberechnung inklusive Zusatzmultipunkt F28"
                                 : "Multiberechnung inklusive Zusatzmultipunkt HT06"));
        Blank();
      }
    }
    if (Code() == '8') {
      Line(kTen + "Anzahl gearbeiteter DXCC: " + Pic("#######", static_cast<std::int64_t>(prefixes_.size())));
      Line(kTen + "Anzahl gearbeiteter Loc : " + Pic("#######", static_cast<std::int64_t>(squares_.size())));
      Line(kTen + "ODX                     : " + odx_);
      Blank();
    }
  }

  void WriteDeclaration() {
    // English sheets get one affirmation line. German sheets of contest 'b' with ExtraNumber 2 or
    // 3 add two lines on the entry, 'b' and 'j' add the station description, and the fixed
    // declaration follows.
    if (!f_.German) {
      Line("I affirm that I have observed all rules of " + r_.ContestName + ".");
      Blank();
      return;
    }
    if (Code() == 'b' && (c_.ExtraNumber == 2 || c_.ExtraNumber == 3)) {
      Line("Im OQRPC habe ich auf dem 80/40/20m-Band");
      Line(c_.ExtraNumber == 2 ? "mit einem von mir selbstgebauten Bausatz teilgenommen."
                               : "mit einem individuellen Unikat teilgenommen.");
      Blank();
    }
    if (Code() == 'b' || Code() == 'j') {
      if (!l_.StationDescription.empty()) {
        Blank();
        Line("Angaben zur Station:");
        for (const std::string& s : l_.StationDescription) Line(s);
      }
      Blank();
    }
    // The escapes are single Windows-1252 bytes, as the file is written in that code page.
    Line("Ich erkl\xE4re, dass ich die Regeln f\xFCr \"" + r_.ContestName + "\"");
    Line("beachtet und die Lizenzbestimmungen meines Landes eingehalten habe.");
    Line("Die Angaben des Logs entsprechen der Wahrheit.");
    Blank();
  }

  // Cuts the list into 80-character pieces, each with the label in front. A list of 170 characters
  // gives three lines of 80, 80 and 10; an empty list gives no line; a word may be split across
  // lines.
  void Pieces(const std::string& label, const std::string& list) {
    for (std::size_t at = 0; at < list.size(); at += 80) Line(label + list.substr(at, 80));
  }

  void WriteLists() {
    if (Code() == 'h') {
      Pieces("Distrikte: ", districts_);
      Pieces("DOK:       ", doks_);
      Pieces("S-DOK:     ", sdoks_);
      Pieces("Loc:       ", locators_);
      // The special calls always get one line, whether the list is empty or not.
      Line("Sondercall:" + specialCalls_);
      Blank();
    }
    if (Code() == 'o') {
      Line("Z-DOK: " + zdoks_);
      Blank();
    }
  }

  // ---- signature --------------------------------------------------------------

  void WriteGermanSignature() {
    // Each part is appended while the line stays under its limit (62, then 74 or 71, then 43).
    // Otherwise the line is written with a blank after it and the part starts a new line. For
    // example, a 20-character town gives 25 characters, so the date follows on the same line.
    std::string s = "Ort: " + TrimBlanks(l_.PostcodeTown);
    const std::string date = l_.Today;
    if (s.size() < 62) {
      s += "     Datum: " + date;
    } else {
      Line(s);
      Blank();
      s = "Datum: " + date;
    }
    // The SWL line belongs to the contest's SWL category, whatever its number.
    if (r_.SwlEntryFlag != 0) {
      if (s.size() + TrimBlanks(l_.SwlNumber).size() < 74) {
        s += "     SWL :" + l_.SwlNumber;
      } else {
        Line(s);
        Blank();
        s = "SWL :" + l_.SwlNumber;
      }
    } else if (s.size() + TrimBlanks(l_.OwnCall).size() < 71) {
      s += "   Call: " + l_.OwnCall;
    } else {
      Line(s);
      Blank();
      s = " Call: " + l_.OwnCall;
    }
    // On a file the signature is empty, so the last line is only padded.
    const std::string signature = Printer() ? "Unterschrift _______________" : "";
    if (s.size() < 43) {
      s = PadString(s, 43) + signature;
    } else {
      Line(s);
      Blank();
      s = signature;
    }
    Line(s);
    if (Printer()) Blank();
    Line("Dieses ContestLog wurde mit " + r_.ProgramTitle + " erstellt. (" + kMakerWebAddress + ")");
    Blank();
    Blank();
    Blank();
  }

  void WriteEnglishSignature() {
    // Fills lines the same way as the German form, with limits 64, 74 and 50; the whole last line
    // is bold on a printer.
    std::string s = " City:" + TrimBlanks(l_.PostcodeTown);
    if (s.size() < 64) {
      s += " Date " + l_.Today;
    } else {
      Line(s);
      Blank();
      s = "Date " + l_.Today;
    }
    const std::string label = r_.SwlEntryFlag ? " SWL  " : " Call ";
    const std::string value = r_.SwlEntryFlag ? l_.SwlNumber : l_.OwnCall;
    if (s.size() + value.size() < 74) {
      s += label + value;
    } else {
      Line(s);
      Blank();
      s = label + value;
    }
    const std::string signature = Printer() ? "Sign _______________" : "";
    if (s.size() < 50) {
      s = PadString(s, 50) + signature;
    } else {
      Line(s);
      Blank();
      Blank();
      s = signature;
    }
    Bold(true);
    Line(s);
    Bold(false);
    Blank();
    Blank();
    Line(std::string("Printed with KIV Office ") + kProductWebAddress);
  }

  const SummaryFacts& f_;
  const LogExportFacts& l_;
  const ContestRuleSet& r_;
  const ContestRecord& c_;
  const ContestExtraRecord& x_;
  OutputTarget& t_;
  std::int64_t q_ = 0, m_ = 0, p_ = 0, s_ = 0;
  std::int64_t col_[3] = {0, 0, 0};
  bool recounted_ = false;
  std::set<std::string> prefixes_, squares_;
  std::string odx_;
  // Keyed by the QSO's band and looked up by the rule's band letters.
  std::map<char, HCounts> h_;
  std::map<char, ICounts> i_;
  std::string districts_, doks_, sdoks_, locators_, specialCalls_, zdoks_;
};

}  // namespace

void WriteSummarySheet(const SummaryFacts& facts, OutputTarget& target) {
  // Set before Run, so every line of the sheet gets the margin form.
  target.Form = FileLineForm::Margin;
  SummarySheet(facts, target).Run();
}

void StdSummarySheet(int kind, OutputSink& sink, std::int32_t margin, std::int32_t lineHeight,
                     const ContestRuleSet& rules, const TimeWindows& windows) {
  const BuildProfile& profile = CurrentBuildProfile();
  SummaryFacts facts;
  // Windows reach the facts only when the build profile enables them; otherwise none is used and
  // no recount happens.
  facts.Log = LoadLogExportFacts(rules, profile.OutputTimeWindows ? windows : TimeWindows{});
  facts.ByDateTime = QsosInKeyOrder(1);
  facts.German = LanguageFlag != 0;
  facts.PeriodLines = profile.ScoringPeriodLines;
  OutputTarget target = MakeOutputTarget(sink, kind, margin, lineHeight);
  WriteSummarySheet(facts, target);
}
