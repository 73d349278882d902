/*
 * Checks the multiplier check list and band list writers on in-memory QSO lists held in
 * CheckListFacts. On builds a QSO on one band with its DOK split into two parts, Lists sets up a
 * two-band contest, and Rows captures what WriteMultiCheckList sends to a RecordingSink. The
 * printer cases give the sink a resolution and page height, so titles, page numbers and page
 * breaks can be checked.
 */
#include <gtest/gtest.h>

#include "checklists.h"
#include "logexport_fixture.h"
#include "recordingsink.h"
#include "textroutines.h"

namespace {

// DokPart1 takes at most six characters and DokPart2 the rest, so SONDER70 is stored as SONDER and
// 70; the list must join them again.
ContestQsoRecord On(char band, const std::string& call, const std::string& dok, const std::string& prefix,
                    const std::string& continent = "EU") {
  ContestQsoRecord q = Qso(0, call, 10, 0, "CW", band, "599", "599", 1);
  q.DokPart1 = dok.substr(0, 6);
  q.DokPart2 = dok.size() > 6 ? dok.substr(6) : "";
  q.Prefix = prefix;
  q.Continent = continent;
  return q;
}

// Band letters 'k' and 'n' are the contest's two bands, shown as the 2 m and 13 cm columns that
// Row builds.
CheckListFacts Lists(const MultiplierKindSet& kinds) {
  CheckListFacts f;
  f.Rules.ContestName = "Test";
  f.Rules.BandLetters[0] = 'k';
  f.Rules.BandLetters[1] = 'n';
  f.Rules.MultiplierKindSet = kinds;
  f.OwnCall = "DL0XYZ";
  return f;
}

// The rows under the heading, without the file margin.
std::vector<std::string> Rows(const CheckListFacts& f) {
  RecordingSink sink;
  OutputTarget t;
  t.Sink = &sink;
  t.Kind = 1;
  // A false result is the no-failure case. The first five recorded lines are the heading, and each
  // row starts with a five-character margin; both are cut off here.
  EXPECT_FALSE(WriteMultiCheckList(f, t));
  std::vector<std::string> rows;
  const auto texts = sink.Texts();
  for (std::size_t i = 5; i < texts.size(); ++i) rows.push_back(texts[i].substr(5));
  return rows;
}

// Builds an expected row: the label padded to 8 columns, then one 13-column cell per band. An
// empty cell means no QSO of that value on that band.
std::string Row(const std::string& label, const std::string& on2m, const std::string& on13cm) {
  return std::string(label) + std::string(8 - label.size(), ' ') + on2m + std::string(13 - on2m.size(), ' ') + on13cm +
         std::string(13 - on13cm.size(), ' ');
}

TEST(MultiCheckListTest, RowsOfDoksAndPrefixes) {
  // B36 occurs twice on band 'k' and only the first call is kept. SONDER70 and SONDER71 share
  // their first six characters but still get separate rows.
  CheckListFacts f = Lists({MkDok});
  // Key 18 order: by DOK, equal DOKs in the order the file gives them.
  f.ByDok = {On('k', "DL1AAA", "B36", "DL"), On('k', "DL2BBB", "B36", "DL"), On('n', "DL3CCC", "B36", "DL"),
             On('k', "DL4DDD", "SONDER70", "DL"), On('n', "DL5EEE", "SONDER71", "DL"),
             On('k', "DL6FFF", "SONDER71", "DL")};
  EXPECT_EQ(Rows(f), (std::vector<std::string>{Row("B36", "DL1AAA", "DL3CCC"), Row("SONDER70", "DL4DDD", ""),
                                               Row("SONDER71", "DL6FFF", "DL5EEE")}))
      << "the first call of a value on a band; eight-character DOKs keep a row each";

  f = Lists({MkPrefix});
  f.ByPrefix = {On('k', "DL1AAA", "", "DL"), On('k', "OK1AAA", "", "OK"), On('n', "W1AW", "", "W", "NA")};
  EXPECT_EQ(Rows(f), (std::vector<std::string>{Row("OK", "OK1AAA", ""), Row("W", "", "W1AW")}))
      << "without element 3 the DL QSOs are in no row";
  f.Rules.MultiplierKindSet = {MkPrefix, MkDlCounts, MkEuOnly};
  EXPECT_EQ(Rows(f), (std::vector<std::string>{Row("DL", "DL1AAA", ""), Row("OK", "OK1AAA", "")}))
      << "with element 9 only European QSOs";

  // A multiplier kind that brings neither a DOK list nor a prefix list gives no rows.
  f.Rules.MultiplierKindSet = {MkLocatorSquare};
  EXPECT_TRUE(Rows(f).empty()) << "no list kind: the header only";
}

TEST(MultiCheckListTest, PrinterTitleHasItsPageNumber) {
  CheckListFacts f = Lists({MkDok});
  // Resolution 254 and page height 3000 in the sink's units. The title must end with the page
  // number, padded out after the own call.
  RecordingSink printer(254, 3000);
  OutputTarget t;
  t.Sink = &printer;
  t.Margin = 140;
  t.LineHeight = 40;
  t.PixelsPerInch = 254;
  WriteMultiCheckList(f, t);
  const RecordingSink::Line& title = printer.Lines().front();
  EXPECT_EQ(title.Text, "Test Multiplier Check List   DL0XYZ" + std::string(30, ' ') + "Page :   1");
  EXPECT_TRUE(title.Bold);
}

TEST(BandListTest, SectionsTitlesAndPages) {
  CheckListFacts f = Lists({MkDok});
  f.Rules.BandLetters[1] = 'm';  // 23 cm
  // With the SWL flag set, the SWL number takes the own call's place in the titles.
  f.Rules.SwlEntryFlag = 1;
  f.SwlNumber = "DE-1234";
  ContestQsoRecord a = On('k', "DL1AAA", "B36", "DL");
  ContestQsoRecord other = On('p', "DL2BBB", "B36", "DL");  // 6 cm, not a band of the contest
  f.ByDateTime = f.ByBand = {a, other};
  // Sixty more copies of the first QSO make 61 lines on band 'k'. With 40-pixel lines on
  // 1000-pixel pages this needs more than two pages, and every line must still end inside its
  // page.
  for (int i = 0; i < 60; ++i) f.ByBand.push_back(a);
  RecordingSink printer(254, 1000);
  OutputTarget t;
  t.Sink = &printer;
  t.Margin = 140;
  t.LineHeight = 40;
  t.PixelsPerInch = 254;
  EXPECT_FALSE(WriteBandList(f, t));
  EXPECT_EQ(printer.Lines().front().Text, PadString("Test  Band List   DE-1234", 77) + "Page :   1");
  int sections = 0, lines = 0;
  for (const RecordingSink::Line& l : printer.Lines()) {
    EXPECT_LE(l.Y + 40, 1000) << l.Text;
    if (l.Text.rfind("Band List   DE-1234   ", 0) == 0) ++sections;
    if (l.Text.find("DL2BBB") != std::string::npos) ADD_FAILURE() << "a QSO of another band is listed";
    if (l.Text.find("DL1AAA") != std::string::npos) ++lines;
  }
  EXPECT_EQ(sections, 2) << "a band without QSOs keeps its title";
  EXPECT_EQ(lines, 61);
  EXPECT_GT(printer.Pages(), 2);
}

}  // namespace
