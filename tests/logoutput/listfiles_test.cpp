/*
 * Runs the three list writers on the stored log that OutputLogTest sets up: summary sheet,
 * multiplier check list and band list. Each written file is compared byte for byte with the
 * expected lines. Joined closes every expected line with CR LF, and each file goes through a
 * TextFileSink whose Finish must succeed before the bytes are read back.
 */
#include <gtest/gtest.h>

#include "checklists.h"
#include "outputlog_fixture.h"
#include "recordingsink.h"
#include "summarysheet.h"
#include "textfilesink.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// Summary sheet expected for the fixture's contest: station block, a per-band table with 17 points
// and one DOK on 2 m, and a final score of 17 points times 1 multiplier.
const std::vector<std::string> kSumLines = {
    "      ",
    "      ",
    "      ",
    "     Name:       Hans M\xFCller",
    "     Anschrift:  Hauptstra\xDF" "e 1",
    "     Ort:        12345 M\xFCnchen",
    "      ",
    "      ",
    "      ",
    "                             Testcontest                         ",
    "      ",
    "     Call: DL0XYZ       DOK: Z99          Loc: JO62QM   ",
    "     ",
    "     Teilnahmeart: Einmann 2m",
    "      ",
    "                   Band    QSO   Punkte       DOK",
    "                    2 m      0       17        1   ",
    "                  13 cm      0        0        0   ",
    "                  23 cm      0        0        0   ",
    "               _______________________________________________",
    "               Summe         0       17        1   ",
    "               _______________________________________________",
    "      ",
    "               Endergebnis:  17 Punkte x 1 Multi = 17 Punkte",
    "               _______________________________________________",
    "      ",
    "     Ich erkl\xE4re, dass ich die Regeln f\xFCr \"Testcontest\"",
    "     beachtet und die Lizenzbestimmungen meines Landes eingehalten habe.",
    "     Die Angaben des Logs entsprechen der Wahrheit.",
    "      ",
    "     Ort: 12345 M\xFCnchen     Datum: 11.06.2023   Call: DL0XYZ",
    "      ",
    "     ",
    "     Dieses ContestLog wurde mit KIV MVP Version 2013-1.0 erstellt. (www.velmar.de)",
    "      ",
    "      ",
    "      ",
};
// One row per DOK value, with its first call placed in its band's column; the 23 cm column stays
// empty.
const std::vector<std::string> kMultiLines = {
    "     Testcontest Multiplier Check List   DL0XYZ                       ",
    "      ",
    "      ",
    "     Multi   2 m          13 cm        23 cm        ",
    "      ",
    "     B36     DL1ABC                                 ",
    "     Z99                  OK1XYZ                    ",
};
// Each band gets its own section title, including 23 cm, which has no QSO.
const std::vector<std::string> kBandLines = {
    "     Testcontest  Band List   DL0XYZ                                  ",
    "      ",
    "     DATE   UTC  CALL     BAND MODE SENT      RCVD      DOK   P",
    "      ",
    "      ",
    "     Band List   DL0XYZ   2 m",
    "      ",
    "     100623 1205 DL1ABC   2    CW   599 001   579 012   B36   3",
    "      ",
    "      ",
    "     Band List   DL0XYZ   13 cm",
    "      ",
    "     100623 1210 OK1XYZ   13 c SSB  59  002   59  1234        7",
    "      ",
    "      ",
    "     Band List   DL0XYZ   23 cm",
    "      ",
};

using ListFilesTest = OutputLogTest;

TEST_F(ListFilesTest, EachListWritesItsFileByteForByte) {
  ASSERT_TRUE(OpenContestLog(facts_.Contest.RecordId));
  struct Case {
    const char* file;
    const std::vector<std::string>& lines;
    // A plain function pointer is enough because the lambdas capture nothing. Only the check list
    // and band list writers return a result that is checked.
    void (*write)(OutputSink&, const ContestRuleSet&);
  } const cases[] = {
      {"small.SUM", kSumLines,
       [](OutputSink& s, const ContestRuleSet& r) { StdSummarySheet(0, s, 1, 1, r, TimeWindows{}); }},
      {"small-multi.txt", kMultiLines,
       [](OutputSink& s, const ContestRuleSet& r) { EXPECT_FALSE(StdMultiCheckList(1, s, 1, 1, r)); }},
      {"small.BND", kBandLines,
       [](OutputSink& s, const ContestRuleSet& r) { EXPECT_FALSE(StdBandList(1, s, 1, 1, r)); }},
  };
  for (const Case& c : cases) {
    const auto path = TestOutputPath(c.file);
    TextFileSink sink(path.string());
    c.write(sink, facts_.Rules);
    ASSERT_TRUE(sink.Finish());
    EXPECT_EQ(FileBytes(path), Joined(c.lines)) << c.file;
  }
}

}  // namespace
