/*
 * Checks WriteSummarySheet by writing the cover sheet into a RecordingSink and counting lines that
 * contain an expected text. Sheet builds the facts from the list log without its band-change QSO
 * and adds a copy sorted by time. Lines wraps the sink in an OutputTarget, using printer margin
 * and line height for a printer sink and character steps of 1 for a file. The tests change one
 * fact at a time and cover the score line, the band table, period recounts, the place and
 * signature lines, the English sheet and the contest-specific lines.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "outputlog_fixture.h"
#include "recordingsink.h"
#include "summarysheet.h"

namespace {

SummaryFacts Sheet() {
  SummaryFacts f;
  f.Log = ListLog();
  f.Log.Qsos.erase(f.Log.Qsos.begin() + 1);  // no band change record
  f.ByDateTime = f.Log.Qsos;
  std::sort(f.ByDateTime.begin(), f.ByDateTime.end(),
            [](const ContestQsoRecord& a, const ContestQsoRecord& b) { return a.QsoTime < b.QsoTime; });
  return f;
}

std::vector<std::string> Lines(const SummaryFacts& f, RecordingSink& sink) {
  OutputTarget t;
  t.Sink = &sink;
  // A printer target uses margin 140 and line height 40, the same values DispatchTest's printer
  // returns.
  t.Kind = sink.IsPrinter() ? 1 : 0;
  t.Margin = sink.IsPrinter() ? 140 : 1;
  t.LineHeight = sink.IsPrinter() ? 40 : 1;
  t.PixelsPerInch = sink.PixelsPerInch();
  WriteSummarySheet(f, t);
  return sink.Texts();
}
std::vector<std::string> Lines(const SummaryFacts& f) {
  RecordingSink file;
  return Lines(f, file);
}

// Counts lines that contain the part anywhere, so a case fails both when the text is missing and
// when it repeats.
int Count(const std::vector<std::string>& lines, const std::string& part) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}
const std::string kScore = "     " + std::string(10, ' ') + "Endergebnis:  ";
const std::string kSeparator = std::string(15, ' ') + std::string(47, '_');

// Each case gives the score text after the label, the number of "Summe " lines, the number of
// separators, and the number of table lines. Table lines are counted from the "Band    QSO"
// heading to the next separator, without the heading itself; "as stored" gives 3.
TEST(SummarySheetTest, ScoreLinesAndTheBandTable) {
  struct Case {
    const char* what;
    void (*change)(SummaryFacts&);
    const char* score;
    int summeLines;
    int separators;
    int bandLines;  // lines of the table under its heading
  } const cases[] = {
      {"as stored", [](SummaryFacts&) {}, "17 Punkte x 1 Multi = 17 Punkte", 1, 3, 3},
      {"whole-contest multipliers: no table",
       [](SummaryFacts& f) { f.Log.Rules.MultiplierScope = MultiplierScope::WholeContest; }, "17 Punkte x 1 Multi = 17 Punkte",
       0, 1, 0},
      {"no multipliers", [](SummaryFacts& f) { f.Log.Rules.MultiplierKindSet = {}; }, "17 Punkte", 1, 3, 3},
      {"no multiplier worked", [](SummaryFacts& f) { f.Log.Contest.BandMultipliers[0] = 0; },
       "17 Punkte x 0 Multi = 17 Punkte", 1, 3, 3},
      {"points are the score, contest P",
       [](SummaryFacts& f) {
         f.Log.Rules.ScoreIsPoints = 1;
         f.Log.Contest.ContestCode = 'P';
       },
       "17 Punkte   1 Prefixe", 1, 3, 3},
      {"band sum from the companion record",
       [](SummaryFacts& f) {
         f.Log.Rules.ScoreIsBandSum = 1;
         f.Log.Contest.TotalsInExtraRecord = 255;
         f.Log.Extra.BandPoints[0] = 10;
         f.Log.Extra.BandMultipliers[0] = 3;
         f.Log.Extra.BandPoints[1] = 7;
       },
       "    37", 0, 2, 3},
      {"eight bands without the companion's totals list seven",
       [](SummaryFacts& f) {
         const char letters[] = "kmnopqrs";
         for (int i = 0; i < 8; ++i) f.Log.Rules.BandLetters[static_cast<std::size_t>(i)] = letters[i];
       },
       "17 Punkte x 1 Multi = 17 Punkte", 1, 3, 7},
  };
  for (const Case& c : cases) {
    SummaryFacts f = Sheet();
    c.change(f);
    const auto lines = Lines(f);
    EXPECT_EQ(Count(lines, kScore + c.score), 1) << c.what;
    EXPECT_EQ(Count(lines, "Summe "), c.summeLines) << c.what;
    const std::string separator = kSeparator + (f.Log.Rules.ScoreIsBandSum ? std::string(8, '_') : "");
    EXPECT_EQ(Count(lines, separator), c.separators) << c.what;
    const auto heading = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.find("Band    QSO") != std::string::npos; });
    // With no heading the table counts 0, which is the whole-contest case.
    const int bandLines =
        heading == lines.end() ? 0 : static_cast<int>(std::find(heading, lines.end(), separator) - heading) - 1;
    EXPECT_EQ(bandLines, c.bandLines) << c.what;
  }
}

// The only window, 20:00 to 21:00, holds none of the QSOs, so the recounted score is 0 while the 2
// m table line keeps its stored 17 points. With PeriodLines off, the period line goes away.
TEST(SummarySheetTest, WindowRecountCanLeaveNothingWhileTheTableKeepsItsTotals) {
  SummaryFacts f = Sheet();
  f.Log.Windows[0] = {true, 0, TimeFromHMS(20, 0, 0), 0, TimeFromHMS(21, 0, 0)};
  auto lines = Lines(f);
  EXPECT_EQ(Count(lines, kScore + "0 Punkte x 1 Multi = 0 Punkte"), 1);
  EXPECT_EQ(Count(lines, "       17        1"), 1) << "the 2 m line keeps its stored points";
  EXPECT_EQ(Count(lines, "     Wertungszeitraum: 20:00:00 - 21:00:00"), 1);
  f.PeriodLines = false;
  EXPECT_EQ(Count(Lines(f), "Wertungszeitraum:"), 0);
}

// A town line of 66 characters pushes the date, call and signature onto their own line after a
// blank one. On the printer the sheet stays on one page, "Name:" and "Call:" lines are bold, and
// the score line is not.
TEST(SummarySheetTest, LongPlaceMovesTheDateAndThePrinterGetsTheSignature) {
  SummaryFacts f = Sheet();
  f.Log.PostcodeTown = "12345 " + std::string(60, 'x');
  RecordingSink printer(254, 3000);
  const auto lines = Lines(f, printer);
  const auto place = std::find(lines.begin(), lines.end(), "Ort: " + f.Log.PostcodeTown);
  ASSERT_NE(place, lines.end());
  EXPECT_EQ(*(place + 1), " ");
  EXPECT_EQ(*(place + 2), "Datum: 11.06.2023   Call: DL0XYZ           Unterschrift _______________");
  EXPECT_EQ(printer.Pages(), 1);
  for (const RecordingSink::Line& l : printer.Lines()) {
    const bool head = l.Text.rfind("Name:", 0) == 0 || l.Text.rfind("Call:", 0) == 0;
    if (head) {
      EXPECT_TRUE(l.Bold) << l.Text;
    }
    if (l.Text.rfind("Endergebnis", 10) == 10) {
      EXPECT_FALSE(l.Bold);
    }
  }
  EXPECT_EQ(Count(Lines(f), "Unterschrift"), 0) << "files have no signature line";
}

// Category 2 with the SWL flag set shows the SWL number in place of the call. Categories 4 and 1
// with the flag clear show the call, and the second check rules out the other form.
TEST(SummarySheetTest, TheSignatureNamesTheSwlNumberOnlyInTheSwlCategory) {
  struct Case {
    int category;
    std::uint8_t swl;
    const char* line;
  } const cases[] = {
      {4, 0, "Datum: 11.06.2023   Call: DL0XYZ"},  // a station category numbered 4
      {2, 1, "Datum: 11.06.2023     SWL :DE-1234"},
      {1, 0, "Datum: 11.06.2023   Call: DL0XYZ"},
  };
  for (const Case& c : cases) {
    SummaryFacts f = Sheet();
    f.Log.Contest.Category = static_cast<std::uint8_t>(c.category);
    f.Log.Rules.SwlEntryFlag = c.swl;
    f.Log.SwlNumber = "DE-1234";
    const auto lines = Lines(f);
    EXPECT_EQ(Count(lines, c.line), 1) << c.category;
    EXPECT_EQ(Count(lines, c.swl ? "   Call: DL0XYZ" : "SWL :"), 0) << c.category;
  }
}

// The English sheet uses English labels and the affirmation line. The negative check shows that
// place, date, call and signature do not share one line in that form.
TEST(SummarySheetTest, EnglishSheet) {
  SummaryFacts f = Sheet();
  f.German = false;
  f.Log.Country = "Germany";
  RecordingSink printer(254, 3000);
  const auto lines = Lines(f, printer);
  EXPECT_EQ(Count(lines, "Country:    Germany"), 1);
  EXPECT_EQ(Count(lines, "Callsign: DL0XYZ"), 1);
  EXPECT_EQ(Count(lines, "Final Score:  17 Points x 1 Multi = 17  Points"), 1);
  EXPECT_EQ(Count(lines, "I affirm that I have observed all rules of Testcontest."), 1);
  EXPECT_EQ(Count(lines, " City:12345 M\xFCnchen Date 11.06.2023 Call DL0XYZ Sign _______________"), 0);
  EXPECT_EQ(Count(lines, "Printed with KIV Office"), 1);
  EXPECT_EQ(Count(lines, "Sign _______________"), 1);
}

// Contest '8' adds DXCC, locator and ODX lines; among equal points the ODX is the first in time
// order. Contest 'G' names the first time-ordered QSO's MultiText1 as an extra multiplier point,
// and contest 'o' lists the Z-DOKs.
TEST(SummarySheetTest, ContestPasses) {
  SummaryFacts f = Sheet();
  f.Log.Contest.ContestCode = '8';
  auto lines = Lines(f);
  EXPECT_EQ(Count(lines, "Anzahl gearbeiteter DXCC:       3"), 1);
  EXPECT_EQ(Count(lines, "Anzahl gearbeiteter Loc :       3"), 1);
  EXPECT_EQ(Count(lines, "ODX                     : G4ABC;IO91WM;7"), 1) << "the first of equal points in time order";

  f.Log.Contest.ContestCode = 'G';
  f.ByDateTime[0].MultiText1 = "HT06";
  EXPECT_EQ(Count(Lines(f), "Multiberechnung inklusive Zusatzmultipunkt HT06"), 1);

  f.Log.Contest.ContestCode = 'o';
  EXPECT_EQ(Count(Lines(f), "     Z-DOK: B36 HT06 "), 1);
}

}  // namespace
