/*
 * Writes the WAG contest summary sheet line by line to an output target: name and address header,
 * a centred title with the contest year, a participant line, a per-band table with totals and
 * final score, an affirmation, and a place, date and signature block. WriteWagSummarySheet builds
 * a SummarySheet holding references to the facts, their contest record and the target, and runs it
 * once. Run sets the target to the margin and top position and emits every part in a fixed order.
 * Plain lines go through WriteOutputLine and bold lines through WriteTitleLine.
 */
#include "wagsummarysheet.h"

#include "logexport.h"
#include "opdate.h"
#include "opstring.h"
#include "summarysheet.h"
#include "textroutines.h"

namespace {

const char* const kBandNames[5] = {"80 m", "40 m", "20 m", "15 m", "10 m"};

// Narrows the 64-bit value to std::int32_t before it reaches FormatLongByPicture.
std::string F(std::string_view picture, std::int64_t value) {
  return FormatLongByPicture(picture, static_cast<std::int32_t>(value));
}
// The trimmed form lets numbers run inside the final score sentence without the picture's padding.
std::string FT(std::string_view picture, std::int64_t value) { return TrimBlanks(F(picture, value)); }

class SummarySheet {
 public:
  SummarySheet(const WagOutputFacts& facts, OutputTarget& target)
      : f_(facts), c_(facts.Contest), t_(target), german_(facts.German && facts.Contest.WagCategory != 'A') {}

  void Run() {
    const std::string blank = " ";
    const std::string year = FormatDatePicture("yyyy", c_.DateFrom);
    t_.X = t_.Margin;
    t_.Y = t_.TopPosition();
    for (int i = 0; i < 3; ++i) Line(blank);
    Bold(PadString("Name:", 12) + f_.OwnName);
    Bold(PadString(german_ ? "Anschrift:" : "Address:", 12) + TrimBlanks(f_.Street));
    Bold(PadString("Ort:", 12) + TrimBlanks(f_.PostcodeTown));
    Bold(blank);
    // In German a blank line takes the Country line's place, so both languages keep the same line
    // count.
    Line(german_ ? blank : PadString("Country:", 12) + TrimBlanks(f_.Country));
    Line(blank);
    Bold(CenterBlanks("\"Worked all Germany\" Contest " + year, 60));
    Line(blank);
    Bold(ParticipantLine());
    Line(blank);
    BandTable();
    Line(blank);
    Line(german_ ? "Ich best\xE4tige hiermit, die Wettbewerbsregeln f\xFCr den "
                 : "I affirm that I have observed all rules of \"Worked all Germany\" ");
    Line(german_ ? "WAG-Contest " + year + " eingehalten zu haben." : "Contest " + year + ".");
    Line(blank);
    if (german_)
      PlaceBlockGerman();
    else
      PlaceBlockEnglish();
  }

 private:
  bool Printer() const { return t_.ToPrinter(); }
  void Line(const std::string& text) { WriteOutputLine(t_, text); }
  void Bold(const std::string& text) { WriteTitleLine(t_, text); }

  std::string Letter() const {
    // Category 1 gives 'a' (1 + 96 = 97) and 7 gives 'g'; category 0 gives an empty string.
    return c_.Category == 0 ? std::string() : std::string(1, static_cast<char>(c_.Category + 96));
  }

  std::string ParticipantLine() const {
    if (!german_)
      return PadString("Callsign:", 10) + PadString(f_.OwnCall, 20) + PadString("Category:", 10) + Letter();
    switch (c_.WagCategory) {
      case 'E': {
        const std::string swl = TrimBlanks(f_.SwlNumber);
        // A trimmed number of 10 or more characters is written trimmed plus three blanks; a
        // shorter one is written untrimmed and padded to 12.
        return PadString("SWL-Nummer:", 12) + (swl.size() >= 10 ? swl + "   " : PadString(f_.SwlNumber, 12)) +
               PadString("DOK:", 5) + PadString(c_.StationDok, 9) + PadString("Teilnahmeart:", 14) + "g";
      }
      case 'C':
        // The 'C' line shows LicenceDate after "Conteste:".
        return PadString("Call:", 6) + PadString(f_.OwnCall, 10) + PadString("DOK:", 5) +
               PadString(c_.StationDok, 3) + PadString("Teilnahmeart: Starter", 23) + "  Conteste:" +
               c_.LicenceDate;
      default:
        return PadString("Call:", 6) + PadString(f_.OwnCall, 15) + PadString("DOK:", 5) +
               PadString(c_.StationDok, 10) + PadString("Teilnahmeart:", 14) + Letter();
    }
  }

  void BandTable() {
    const std::string indent(10, ' ');
    Line(indent + PadString("Band", 8) + "    " + "QSO  " + PadString(german_ ? " Punkte" : " Points", 9) +
         "  Multi");
    for (std::size_t b = 0; b < 5; ++b)
      Line(indent + PadString(kBandNames[b], 8) + F("#######", c_.BandQsos[b]) + "  " +
           F("#######", c_.BandPoints[b]) + "  " + F("#######", c_.BandMultipliers[b]));
    Line(indent + std::string(33, '_'));
    // The point and multiplier totals come from the sum helpers, but the QSO total is ListedQsos,
    // not a sum of BandQsos.
    const std::int64_t points = WagPointsSum(c_);
    const std::int64_t multis = WagMultipliersSum(c_);
    Line(indent + PadString("Total", 8) + F("#######", f_.ListedQsos) + "  " + F("#######", points) + "  " +
         F("#######", multis) + "  ");
    Line(" ");
    // Underline is switched on the sink for the final score line only and must be switched off
    // afterwards, or every later line would be underlined.
    t_.Sink->SetUnderline(true);
    // For example, 50 multipliers and 300 points give "Endergebnis:  50 Multi x 300 Punkte = 15000
    // Punkte". The product is taken in 64 bits before F narrows it.
    Bold(indent + (german_ ? "Endergebnis:" : "Final Score:") + "  " + FT("###", multis) + " Multi x " +
         FT("######", points) + (german_ ? " Punkte = " : "  Points = ") + FT("#########", multis * points) +
         (german_ ? " Punkte" : "  Points"));
    t_.Sink->SetUnderline(false);
  }

  // Appends `part` + `value` to b when the two stay below `limit`; else b
  // is written, a blank line follows and the line starts over.
  void Append(std::string& b, std::size_t limit, const std::string& part, const std::string& alone,
              const std::string& value) {
    // The test counts only b and value; the characters of part are added on top of that length.
    if (b.size() + value.size() < limit) {
      b += part + value;
    } else {
      Line(b);
      Line(" ");
      b = alone + value;
    }
  }

  void PlaceBlockGerman() {
    std::string b = "Ort: " + TrimBlanks(f_.PostcodeTown);
    // A town line under 63 characters takes the date on the same line; a longer one is written
    // alone, followed by a blank line, and the date starts the next line.
    if (b.size() < 63) {
      b += "     Datum:" + f_.Today;
    } else {
      Line(b);
      Line(" ");
      b = "Datum:" + f_.Today;
    }
    const char category = c_.WagCategory;
    // Only categories 'C' and 'D' add the call and only 'E' adds the SWL number; any other
    // category adds neither.
    if (category == 'C' || category == 'D') Append(b, 74, "     Call:", "Call:", TrimBlanks(f_.OwnCall));
    if (category == 'E') Append(b, 71, "     SWL-Nr. ", "SWL-Nr. ", TrimBlanks(f_.SwlNumber));
    const std::string sign = "Unterschrift _______________";
    // A line under 43 characters is padded to 43, so the signature starts in column 44 on the
    // printer; file output gets no signature. A longer line is written with two blank lines after
    // it, and the signature, or a single blank in a file, stands alone.
    if (b.size() < 43) {
      b = PadString(b, 43) + (Printer() ? sign : std::string());
    } else {
      Line(b);
      Line(" ");
      Line(" ");
      b = Printer() ? sign : std::string(" ");
    }
    Line(b);
    Line(" ");
    Line(std::string("Dieses ContestLog wurde mit KIV WAG erstellt. (") + kMakerWebAddress + ")");
  }

  void PlaceBlockEnglish() {
    std::string b = " City:" + TrimBlanks(f_.PostcodeTown);
    if (b.size() < 64) {
      b += " Date " + f_.Today;
    } else {
      Line(b);
      Line(" ");
      b = "Date " + f_.Today;
    }
    // The English block always adds the call, whatever the category.
    Append(b, 74, " Call ", " Call ", TrimBlanks(f_.OwnCall));
    const std::string sign = "Sign _______________";
    if (b.size() < 50) {
      b = PadString(b, 50) + (Printer() ? sign : std::string());
    } else {
      Line(b);
      Line(" ");
      Line(" ");
      b = Printer() ? sign : std::string();
    }
    // Unlike the German block, the English place line is bold.
    Bold(b);
    Line(" ");
    Line(" ");
    Line(std::string("Printed with KIV Office ") + kProductWebAddress);
  }

  const WagOutputFacts& f_;
  const ContestRecord& c_;
  OutputTarget& t_;
  bool german_;
};

}  // namespace

// The temporary sheet lives only for this call, so facts and target need only stay valid until it
// returns.
void WriteWagSummarySheet(const WagOutputFacts& facts, OutputTarget& target) { SummarySheet(facts, target).Run(); }
