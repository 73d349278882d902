/*
 * Tests WriteLogExport for each export kind on the SmallLog fixture, byte for byte and by field,
 * then StdLogExport over records stored in a started database. ExportFile sends one kind through a
 * TextFileSink and reads the file back; ExportLines records the same output in memory. The window,
 * revised-line and score rules are checked by changing one field of the fixture at a time.
 * StdLogExportTest stores the fixture through the shared record buffers and switches the global
 * build, which its TearDown restores.
 */
#include <gtest/gtest.h>

#include <map>

#include "adifreadback.h"
#include "buildprofile.h"
#include "databasedir.h"
#include "datatable.h"
#include "globalsettings.h"
#include "logexport.h"
#include "logexport_fixture.h"
#include "programbuild.h"
#include "recordingsink.h"
#include "shellerror.h"
#include "textfilesink.h"

namespace {

// The 11:50 QSO stays third because lines follow the file order, not the time. The score line
// shows 1 multiplier times 17 points.
const std::vector<std::string> kELogLines = {
    "     Testcontest  -  QSO-Liste     CALL: DL0XYZ                                   ",
    "     ",
    "     Nr   DATE   UTC  CALL     BAND MODE   SENT      RCVD      DOK   P",
    "        1 100623 1205 DL1ABC   2    CW     599 001   579 012   B36   3",
    "        3 100623 1210 OK1XYZ   13   SSB    59  002   59  1234        7",
    "        4 100623 1150 G4ABC    6    PR     599 003   599             7",
    "     ",
    "                                                  (    1) x      17",
    "     ",
    "                                                          17 Punkte",
};
// The STF header splits the town line into town and postcode, and names a country although the
// fixture's Country is empty. The 6 cm band is written as 5, and the missing received serial as a
// dash.
const std::vector<std::string> kStfLines = {
    "STF1",
    "#Data written \"11.06.2023  08:30\"",
    "#STF-Export generated with Velmar KIV MVP Version 2013-1.0 www.velmar.de",
    "Header",
    "Contest      Testcontest",
    "MyCall       DL0XYZ",
    "Operators    DL0XYZ",
    "Category     Einmann 2m",
    "MailAddress  Hans M\xFC" "ller",
    "MailAddress  Hauptstra\xDF" "e 1",
    "MailAddress  M\xFC" "nchen",
    "MailAddress  12345",
    "MailAddress  Germany",
    "EMail",
    "ClaimedQSO   3",  // the three QSOs listed, not the highest number (4)
    "ClaimedPts   17",
    "ClaimedMult  1",
    "ClaimedScore 17",
    "Club",
    "Specific     Z99",
    "Power",
    "Soapbox",
    "Soapbox",
    "QsoOrder     Date Time Band Mode Call SRst Sent RRst Rcvd",
    "EndHeader",
    "",
    "QsoList",
    "     20230610 1205 2    CW     DL1ABC   599 001               579 012              ",
    "     20230610 1210 13   SSB    OK1XYZ   59  002               59  1234             ",
    "     20230610 1150 5    PR     G4ABC    599 003               599  -               ",
    "EndQSOList",
};
// Each field carries its byte length, so a five-character call gives <CALL:5>. The PR mode is
// written as PKT, and the 6 cm QSO has no SRX because its received exchange has no serial.
const std::vector<std::string> kAdifLines = {
    "ADIF-Export generated with Velmar KIV MVP Version 2013-1.0 www.velmar.de",
    "<EOH>",
    "     <QSO_DATE:8>20230610 <TIME_ON:4>1205 <CALL:6>DL1ABC <RST_SENT:3>599 <RST_RCVD:3>579 <STX:3>001 <SRX:3>012 <BAND:2>2m <MODE:2>CW <PTS:1>3 <DOK:3>B36 <GRIDSQUARE:6>JO62QM <DXCC:3>230 <DXCC_PFX:2>DL <FREQ:8>144.0500 <NAME:6>J\xFC" "rgen <QTH:4>K\xF6" "ln <QSL_SENT:1>Y <EOR>",
    "     <QSO_DATE:8>20230610 <TIME_ON:4>1210 <CALL:6>OK1XYZ <RST_SENT:3>59  <RST_RCVD:3>59  <STX:3>002 <SRX:4>1234 <BAND:4>13cm <MODE:3>SSB <PTS:1>7 <DOK:0> <GRIDSQUARE:6>JN79AB <DXCC:3>503 <DXCC_PFX:2>OK <EOR>",
    "     <QSO_DATE:8>20230610 <TIME_ON:4>1150 <CALL:5>G4ABC <RST_SENT:3>599 <RST_RCVD:3>599 <STX:3>003 <BAND:3>6cm <MODE:3>PKT <PTS:1>7 <DOK:0> <GRIDSQUARE:6>IO91WM <DXCC:3>223 <DXCC_PFX:1>G <EOR>",
};
const std::vector<std::string> kCabrilloLines = {
    "CATEGORY: \"Einmann 2m\"",
    "CLAIMED-SCORE:17",
    "OPERATORS: \"DL0XYZ\"",
    "NAME: \"Hans M\xFC" "ller\"",
    "ADDRESS: \"Hauptstra\xDF" "e 1\"",
    "ADDRESS: \"12345 M\xFC" "nchen\"",
    "CREATED-BY: KIV MVP Version 2013-1.0",
    "START-OF-LOG:",
    "     100623 12:05 DL1ABC   2    CW     599 001   579 012   B36   3",
    "     100623 12:10 OK1XYZ   13   SSB    59  002   59  1234        7",
    "     100623 11:50 G4ABC    6    PR     599 003   599             7",
    "END-OF-LOG:",
};
// Columns are separated by semicolons, and the heading keeps the QSO list's column names.
const std::vector<std::string> kCsvLines = {
    "Nr   DATE  ;UTC ;CALL    ;BAND;MODE  ;SENT     ;RCVD     ;DOK  ;P",
    "100623;12:05;DL1ABC  ;2;CW;599 001  ;579 012  ;B36  ;3",
    "100623;12:10;OK1XYZ  ;13  ;SSB;59  002  ;59  1234 ;     ;7",
    "100623;11:50;G4ABC   ;6  ;PR;599 003  ;599      ;     ;7",
};
// CQSOs counts all four records including the band change mark, while [QSORecords;3] counts only
// the listed QSOs. CODXC names the QSO with the largest distance, 987.
const std::vector<std::string> kEdiLines = {
    "[KIV MVP Version 2013-1.0]",
    "This data was exported using VELMAR KIV MVP Version 2013-1.0",
    "Call:DL0XYZ",
    "Logs generated on 11.06.2023 08:30:15",
    "KIV contest logger (c) 2023",
    "Support: info@velmar.de",
    "Home page: www.velmar.de",
    "[REG1TEST;1]",
    "TName=Testcontest",
    "TDate=20230610;20230610",
    "PCall=",
    "PWWLo=",
    "PExch=",
    "PAdr1=",
    "PAdr2=",
    "PSect=",
    "PBand=",
    "PClub=DARC;",
    "RName=",
    "RCall=DL0XYZ",
    "RAdr1=",
    "RAdr2=",
    "RPoCo=",
    "RCity=",
    "RCoun=DL",
    "RPhon=",
    "RHBBS=",
    "MOpe1=",
    "MOpe2=",
    "STXEq=",
    "SPowe=",
    "SRXEq=",
    "SAnte=",
    "SAntH=0;0",
    "CQSOs=4;1",
    "CQSOP=17",
    "CWWLs=3;0;1",
    "CWWLB=0",
    "CExcs=0;0;1",
    "CExcB=",
    "CDXCs=3;0;1",
    "CDXCB=0",
    "CToSc=17",
    "CODXC=G4ABC;IO91WM;7",
    "[Remarks]",
    "[QSORecords;3]",
    "230610;1205;DL1ABC;2;599;001;579;012;5;JO62QM;123;;;;",
    "230610;1210;OK1XYZ;1;59 ;002;59 ;1234;5;JN79AB;456;;;;",
    "230610;1150;G4ABC;0;599;003;599;;5;IO91WM;987;;;;",
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// Writes the kind into a file under the test output folder; its bytes.
std::string ExportFile(const LogExportFacts& facts, int kind, const std::string& name) {
  const auto path = TestOutputPath(name);
  TextFileSink sink(path.string());
  OutputTarget t;
  t.Sink = &sink;
  t.Kind = kind;
  WriteLogExport(facts, t);
  // Finish is checked before the file is read, so a failed write shows up as a test failure and
  // not as a short file.
  EXPECT_TRUE(sink.Finish());
  return FileBytes(path);
}

// The same output kept line by line in memory, for checks on single lines.
std::vector<std::string> ExportLines(const LogExportFacts& facts, int kind) {
  RecordingSink sink;
  OutputTarget t;
  t.Sink = &sink;
  t.Kind = kind;
  WriteLogExport(facts, t);
  return sink.Texts();
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(LogExportTest, EachKindWritesItsFileByteForByte) {
  struct Case {
    int kind;
    const char* file;
    const std::vector<std::string>& lines;
  } const cases[] = {
      {ExportElogList, "small.ALL", kELogLines}, {ExportStf, "small.STF", kStfLines},
      {ExportAdif, "small.ADI", kAdifLines},     {ExportCabrillo, "small.CAB", kCabrilloLines},
      {ExportCsv, "small.CSV", kCsvLines},       {ExportEdi, "small.EDI", kEdiLines},
  };
  for (const Case& c : cases) EXPECT_EQ(ExportFile(SmallLog(), c.kind, c.file), Joined(c.lines)) << c.file;
}

TEST(LogExportTest, AdifFieldsReadBackWithTheirLengths) {
  // ReadAdifBack takes each field by its stated length, so a wrong length would shift every later
  // field of the record.
  const auto records = ReadAdifBack(ExportFile(SmallLog(), ExportAdif, "small.ADI"));
  ASSERT_EQ(records.size(), 3u) << "the band change record gives no line";
  EXPECT_EQ(records[0].at("NAME"), "J\xFCrgen");
  EXPECT_EQ(records[0].at("QTH"), "K\xF6ln");
  EXPECT_EQ(records[0].at("QSL_SENT"), "Y");
  EXPECT_EQ(records[1].at("SRX"), "1234");
  EXPECT_EQ(records[1].at("BAND"), "13cm");
  EXPECT_EQ(records[2].at("MODE"), "PKT");
  EXPECT_EQ(records[2].count("SRX"), 0u);

  LogExportFacts whole = SmallLog();
  // With the report not split, the whole sent and received exchanges go into the RST fields and no
  // STX is written.
  whole.AdifSplitReport = false;
  const auto unsplit = ReadAdifBack(ExportFile(whole, ExportAdif, "whole-exchange.ADI"));
  EXPECT_EQ(unsplit[1].at("RST_SENT"), "59 002");
  EXPECT_EQ(unsplit[1].at("RST_RCVD"), "59 1234");
  EXPECT_EQ(unsplit[1].count("STX"), 0u);
}

TEST(LogExportTest, AdifWritesAnLdkOnce) {
  LogExportFacts f = SmallLog();
  f.Contest.ContestCode = 'A';
  f.Rules.MultiplierKindSet = {MkLdk};
  f.Qsos[0].SetReceivedExchange("599NW");
  f.Qsos[0].DokPart1 = "NW";
  const std::string line = ExportLines(f, ExportAdif)[2];
  EXPECT_NE(line.find("<LDK:2>NW "), std::string::npos);
  EXPECT_EQ(line.find("<LDK:"), line.rfind("<LDK:")) << line;
}

TEST(LogExportTest, EdiFileHasTheReg1testStructure) {
  const std::string text = ExportFile(SmallLog(), ExportEdi, "structure.EDI");
  std::vector<std::string> lines;
  // Splits on CR LF; a tail without CR LF would be dropped, but every line of this file ends with
  // one.
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  // Index of the first line starting with the prefix, or -1 when none does.
  auto index = [&](const std::string& prefix) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
  };
  const int reg = index("[REG1TEST;1]"), remarks = index("[Remarks]"), qsos = index("[QSORecords;");
  ASSERT_TRUE(reg >= 0 && reg < remarks && remarks < qsos);
  for (int i = reg + 1; i < remarks; ++i) EXPECT_NE(lines[i].find('='), std::string::npos) << lines[i];
  // The twelve characters of "[QSORecords;" are skipped. stoi reads the count and stops at the
  // bracket, so "3]" gives 3.
  const int count = std::stoi(lines[qsos].substr(12));
  EXPECT_EQ(count, static_cast<int>(lines.size()) - qsos - 1);
  for (std::size_t i = qsos + 1; i < lines.size(); ++i)
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ';'), 14) << lines[i];
  EXPECT_EQ(lines[index("CQSOs=")], "CQSOs=4;1") << "every record of the file";
}

TEST(LogExportTest, ContestWithoutMultipliersClaimsItsPoints) {
  LogExportFacts f = SmallLog();
  // With every multiplier setting cleared, the points alone are the score: 17, and no ClaimedMult
  // line in STF.
  f.Rules.MultiplierKindSet = {};
  f.Rules.MultiplierNames = {};
  f.Contest.BandMultipliers = {};
  f.Contest.BandMultipliers2 = {};
  const std::string stf = ExportFile(f, ExportStf, "nomulti.STF");
  EXPECT_NE(stf.find("\r\nClaimedScore 17\r\n"), std::string::npos);
  EXPECT_EQ(stf.find("ClaimedMult"), std::string::npos);
  EXPECT_NE(ExportFile(f, ExportCabrillo, "nomulti.CAB").find("\r\nCLAIMED-SCORE:17\r\n"), std::string::npos);
  const auto list = ExportLines(f, ExportElogList);
  EXPECT_EQ(list[2], "     Nr   DATE   UTC  CALL     BAND MODE   SENT      RCVD      P") << "no exchange columns";
  EXPECT_EQ(list.back(), "                                                    17 Punkte");
}

// The claimed score is the log window's score: the bands' scores added up,
// or the points alone where they are the score (kivnac's contest 'N', 45
// multipliers and all).
TEST(LogExportTest, ClaimedScoreIsTheWindowsScore) {
  // Each case changes the fixture one way, then lists STF lines that must appear plus the single
  // Cabrillo score line.
  struct Case {
    const char* rule;
    void (*set)(LogExportFacts&);
    std::vector<std::string> stf;
    const char* cabrillo;
  } const cases[] = {
      {"band sum",
       [](LogExportFacts& f) {
         // The expected 37 is 10 points times 3 multipliers on the first band, plus the second
         // band's 7.
         f.Rules.ScoreIsBandSum = 1;
         f.Extra.BandPoints[0] = 10;
         f.Extra.BandMultipliers[0] = 3;
         f.Extra.BandPoints[1] = 7;
       },
       {"ClaimedScore 37"},
       "CLAIMED-SCORE:37"},
      {"points",
       [](LogExportFacts& f) {
         // With points as the score, the 45 multipliers are still reported but the score stays at
         // the 17 points.
         f.Rules.ScoreIsPoints = 1;
         f.Contest.BandMultipliers[0] = 45;
         f.Contest.BandMultipliers2[0] = 45;
       },
       {"ClaimedPts   17", "ClaimedMult  45", "ClaimedScore 17"},
       "CLAIMED-SCORE:17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    LogExportFacts f = SmallLog();
    c.set(f);
    const auto stf = ExportLines(f, ExportStf);
    for (const std::string& line : c.stf) EXPECT_TRUE(Has(stf, line)) << line;
    EXPECT_TRUE(Has(ExportLines(f, ExportCabrillo), c.cabrillo));
  }
}

TEST(LogExportTest, QsosOutsideTheWindowsLoseTheirPointsOrTheirLine) {
  LogExportFacts f = SmallLog();
  // One window from 12:00 to 12:30, which the 11:50 QSO lies before. That QSO's points column goes
  // blank and the total drops to 3 + 7 = 10.
  f.Windows[0] = {true, 0, TimeFromHMS(12, 0, 0), 0, TimeFromHMS(12, 30, 0)};
  auto list = ExportLines(f, ExportElogList);
  EXPECT_EQ(list[5], "        4 100623 1150 G4ABC    6    PR     599 003   599" + std::string(18, ' '));
  EXPECT_TRUE(Has(list, "                                                  (    1) x      10"))
      << "points recounted over the window";
  // Under contest code 'O' the late QSO's line is blank instead, and the EDI file lists only two
  // QSO records.
  f.Contest.ContestCode = 'O';
  list = ExportLines(f, ExportElogList);
  EXPECT_EQ(list[4].substr(0, 10), "        3 ");
  EXPECT_EQ(list[5], "     ") << "the late QSO is left out, its number used up";
  const auto edi = ExportLines(f, ExportEdi);
  EXPECT_TRUE(Has(edi, "[QSORecords;2]"));
}

TEST(LogExportTest, RevisedLinesListEveryQsoWithItsPointsAndNoShName) {
  LogExportFacts f = SmallLog();
  f.Windows[0] = {true, 0, TimeFromHMS(12, 0, 0), 0, TimeFromHMS(12, 30, 0)};
  // Revised lines show the late QSO with its 7 points, while the total still counts only the
  // window, 10.
  f.RevisedQsoLines = true;
  auto list = ExportLines(f, ExportElogList);
  EXPECT_EQ(list[5], "        4 100623 1150 G4ABC    6    PR     599 003   599             7")
      << "points outside the window";
  EXPECT_TRUE(Has(list, "                                                  (    1) x      10"))
      << "the total still counts the window";

  f.Contest.ContestCode = 'O';
  // Under code 'O', revised lines keep the late QSO and drop the name column in STF and in the QSO
  // list; the old lines do the opposite.
  for (const bool revised : {false, true}) {
    f.RevisedQsoLines = revised;
    const auto stf = ExportLines(f, ExportStf);
    EXPECT_EQ(Has(stf, "QsoOrder     Date Time Band Mode Call SRst Sent RRst Rcvd"), revised);
    EXPECT_EQ(Has(stf, "QsoOrder     Date Time Band Mode Call SRst Sent RRst Rcvd Name"), !revised);
    EXPECT_EQ(Joined(stf).find("J\xDCRGEN") == std::string::npos, revised) << "the name column";
    list = ExportLines(f, ExportElogList);
    EXPECT_EQ(list[2].ends_with(" Name"), !revised);
    EXPECT_EQ(list[5].substr(0, 10), revised ? "        4 " : "     ") << "the late QSO";
    EXPECT_TRUE(Has(ExportLines(f, ExportEdi), revised ? "[QSORecords;3]" : "[QSORecords;2]"));
  }
}

TEST(LogExportTest, PrintedListBreaksPagesWithNumberedBoldTitles) {
  RecordingSink printer(254, 3000);  // 100 pixels a cm
  OutputTarget t;
  t.Sink = &printer;
  t.Kind = ExportPrintedList;
  // Titles sit 100 down at the 140 margin. With 400-pixel lines on a 3000-pixel page, the score
  // block no longer fits on the first page.
  t.Margin = 140;
  t.LineHeight = 400;
  t.PixelsPerInch = 254;
  WriteLogExport(SmallLog(), t);
  EXPECT_EQ(printer.Pages(), 2) << "the score block moves to a page of its own";
  int titles = 0;
  for (const RecordingSink::Line& l : printer.Lines()) {
    if (l.Text.find("QSO-Liste") == std::string::npos) continue;
    ++titles;
    EXPECT_TRUE(l.Bold);
    // Every page carries exactly one title, numbered with its own page.
    EXPECT_EQ(l.Page, titles);
    EXPECT_EQ(l.Y, 100);
    EXPECT_EQ(l.X, 140);
    EXPECT_EQ(l.Text.substr(l.Text.size() - 10), "Page :   " + std::to_string(titles));
  }
  EXPECT_EQ(titles, printer.Pages());
  for (const RecordingSink::Line& l : printer.Lines()) EXPECT_LE(l.Y + 400, 3000) << l.Text;
}

TEST(TextFileSinkTest, AFailedWriteIsReported) {
  // /dev/full opens, but any write to it fails for lack of space. The failure has to be reported
  // by Finish at the latest.
  TextFileSink full("/dev/full");
  ASSERT_TRUE(full.Opened());
  for (int i = 0; i < 2000; ++i) full.WriteLine(std::string(100, 'x'), 0, 0);
  EXPECT_FALSE(full.Finish());
}

// The whole export over the record files of a started database.
class StdLogExportTest : public DatabaseDirTest {
 protected:
  // The current build is global. It is saved here and restored in TearDown, so a test that
  // switches it cannot affect the next one.
  void SetUp() override {
    DatabaseDirTest::SetUp();
    previousBuild_ = CurrentBuild();
    LogExportFacts f = SmallLog();
    rules_ = f.Rules;
    ASSERT_TRUE(OpenContestFile());
    ASSERT_TRUE(OpenContestExtraFile());
    // The contest record is written into ContestBuffer of the contest file opened just above,
    // before the log is opened.
    f.Contest.WriteTo(ContestBuffer);
    ASSERT_TRUE(OpenContestLog(1));
    // Each record goes through the shared QsoBuffer, cleared first so no field of the previous
    // record remains. RecordId is zeroed before writing, and ShellStatus must be 0 after each
    // AddRecord.
    for (const ContestQsoRecord& q : f.Qsos) {
      ClearRecordBuffer(QsoTable);
      ContestQsoRecord copy = q;
      copy.RecordId = 0;
      copy.WriteTo(QsoBuffer);
      AddRecord(QsoTable);
      ASSERT_EQ(ShellStatus, 0);
    }
    OwnCall = "DL0XYZ";
  }
  void TearDown() override {
    SetCurrentBuild(previousBuild_);
    CloseContestLog();
    DatabaseDirTest::TearDown();
  }
  ContestRuleSet rules_;
  KivBuild previousBuild_{};
};

// Under the Kivnac build the time windows are ignored. STF keeps the stored 17 points, the late
// QSO keeps its 7, the header names a single Operator, and no question reaches the user.
TEST_F(StdLogExportTest, KivnacTakesNoWindowsAndWritesItsHeader) {
  SetCurrentBuild(KivBuild::Kivnac);
  TimeWindows windows{};
  windows[0] = {true, 0, TimeFromHMS(12, 0, 0), 0, TimeFromHMS(12, 30, 0)};
  const auto path = TestOutputPath("kivnac.STF");
  TextFileSink stf(path.string());
  EXPECT_FALSE(StdLogExport(ExportStf, stf, path.string(), 1, 1, rules_, windows));
  const std::string text = FileBytes(path);
  EXPECT_NE(text.find("\r\nOperator     DL0XYZ\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nClaimedPts   17\r\n"), std::string::npos) << "no recount";
  RecordingSink list;
  EXPECT_FALSE(StdLogExport(ExportElogList, list, "x.ALL", 1, 1, rules_, windows));
  EXPECT_EQ(list.Texts()[5], "        4 100623 1150 G4ABC    6    PR     599 003   599             7");
  EXPECT_TRUE(ui_.Events().empty());
}

TEST_F(StdLogExportTest, AdifAsksOnceAndAFailedWriteIsNoSuccess) {
  SetCurrentBuild(KivBuild::Kivmvp);
  // Answering no to the ADIF question keeps the whole exchange in the report fields. The sink's
  // failing Finish must make StdLogExport return true and raise the write-failure message as the
  // second event.
  ui_.AnswerYesNo(false);
  RecordingSink sink;
  sink.FailFinish();
  EXPECT_TRUE(StdLogExport(ExportAdif, sink, "DL0XYZ.ADI", 1, 1, rules_, TimeWindows{}));
  ASSERT_EQ(ui_.Events().size(), 2u);
  EXPECT_EQ(ui_.Events()[0].text, "Von der Kontrollnummer nur RS(T) exportieren?");
  EXPECT_EQ(ui_.Events()[1].text, "Die Datei DL0XYZ.ADI konnte nicht geschrieben werden.");
  EXPECT_NE(sink.Texts()[3].find("<RST_SENT:6>59 002 <RST_RCVD:7>59 1234 "), std::string::npos);
}

TEST_F(StdLogExportTest, EdiStationDataComeBackAtTheNextExport) {
  SetCurrentBuild(KivBuild::Kivmvp);
  // seen is static so the captureless lambda can reach it. It records what the editor receives
  // before the lambda changes power and club.
  static EdiHeaderData seen;
  auto edit = [](EdiHeaderData& d, const std::string&, char, bool) {
    seen = d;
    d.Power = "750 W";
    d.Club = "VFDB";
  };
  RecordingSink first;
  EXPECT_FALSE(StdLogExport(ExportEdi, first, "a.EDI", 1, 1, rules_, TimeWindows{}, edit));
  EXPECT_EQ(seen.Call, "DL0XYZ");
  EXPECT_EQ(seen.Section, "E");
  EXPECT_EQ(seen.Band, "144MHz");
  EXPECT_EQ(seen.Club, "DARC");
  EXPECT_TRUE(Has(first.Texts(), "SPowe=750 W"));
  RecordingSink second;
  // The second export receives the power and club set during the first, so edited station data are
  // kept between exports.
  EXPECT_FALSE(StdLogExport(ExportEdi, second, "b.EDI", 1, 1, rules_, TimeWindows{}, edit));
  EXPECT_EQ(seen.Power, "750 W");
  EXPECT_EQ(seen.Club, "VFDB");
}

}  // namespace
