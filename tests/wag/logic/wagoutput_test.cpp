/*
 * Exercises the WAG output in two ways: through ProduceWagOutput, the dispatcher that asks the
 * scripted UI for a file name, an ADIF choice or a printer and then writes, and through the single
 * writers called directly on a hand-built WagOutputFacts. Dispatcher tests queue every UI answer
 * before calling Produce, which then checks that all answers were used and that the QSO file was
 * closed again. Files are compared byte for byte with the expected line tables below. Printed
 * output is captured line by line, with its page and position, by a RecordingSink. The writer
 * tests go through PrintLines, which builds the printer or file target the same way for each
 * writer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "adifreadback.h"
#include "recordingsink.h"
#include "scriptedui.h"
#include "textfilesink.h"
#include "wagchecklists.h"
#include "wagconfig.h"
#include "waglogexport.h"
#include "wagoutputdispatch.h"
#include "wagoutputfacts.h"
#include "wagoutput_fixture.h"
#include "wagsummarysheet.h"

namespace {

// Returns exactly width characters: longer text is cut and shorter text is filled with spaces, so
// Pad("DL", 8) is "DL" followed by six spaces. The check-list tests build their fixed columns with
// it.
std::string Pad(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

// Expected .ALL list file for the fixture's three-QSO log. The third QSO has no time, so its time
// column stays blank while every other column keeps its width.
const std::vector<std::string> kAllLines = {
    "WAG Contest Logbook   DL1ABC                                     ",
    " ",
    "Date   Time  Call         RST S       RST R       Band Mode Pts Multi ",
    "191013 15:01 DL2AAA       599 V01     599 B05     80   CW     1 DL    ",
    "191013 15:05 OK1XYZ       599 V01     599 012     80   CW     3 OK    ",
    "191013       DL3CCC       59  V01     59  A12     40   SSB    1 DL    ",
};

// Expected STF file. The claimed lines hold 3 QSOs, 5 points and 3 multipliers, and the score 15
// is 3 multipliers times 5 points. The QSO without a time shows "-" in the time column.
const std::vector<std::string> kStfLines = {
    "STF1",
    "#Data written \"19.10.2013  18:30\"",
    "#STF-Export generated with Velmar KIV WAG www.velmar.de",
    "Header",
    "Contest      WAG 2013",
    "MyCall       DL1ABC",
    "Operators    DL1ABC",
    "Category     Multi operator",
    "MailAddress  Otto M\xFCller",
    "MailAddress  Am Hafen 1",
    "MailAddress  Bad Doberan",
    "MailAddress  18209",
    "MailAddress  Germany",
    "EMail",
    "ClaimedQSO   3",
    "ClaimedPts   5",
    "ClaimedMult  3",
    "ClaimedScore 15",
    "Club",
    "Specific     V01",
    "Power",
    "Soapbox      Lic.Date: 01.02.1990",
    "Soapbox",
    "QsoOrder     Date Time Call SRst Sent RRst Rcvd Band Mode Pts Mult",
    "EndHeader",
    "",
    "QsoList",
    "20131019 1501 DL2AAA       599 V01     599 B05     80   CW     1 DL    ",
    "20131019 1505 OK1XYZ       599 V01     599 012     80   CW     3 OK    ",
    "20131019   -  DL3CCC       59  V01     59  A12     40   SSB    1 DL    ",
    "EndQSOList",
};

// ADIF expected when the yes/no question is answered true. Report and DOK go to separate fields
// (RST_SENT and STX, RST_RCVD and SRX), each length tag counts the bytes of its value, and
// optional fields such as FREQ, NAME or QTH appear only for QSOs that hold them.
const std::vector<std::string> kAdiSplitLines = {
    "ADIF-Export generated with Velmar KIV WAG www.velmar.de",
    "<EOH>",
    "<QSO_DATE:8>20131019 <TIME_ON:4>1501 <CALL:6>DL2AAA <RST_SENT:3>599 <RST_RCVD:3>599 <STX:3>V01 <SRX:3>B05 "
    "<BAND:3>80m <MODE:2>CW <PTS:1>1 <MULT:2>DL <FREQ:6>3.5505 <NAME:4>Hans <QTH:6>Berlin <QSL_SENT:1>Y "
    "<QSL_RCVD:1>N <EOR>",
    "<QSO_DATE:8>20131019 <TIME_ON:4>1505 <CALL:6>OK1XYZ <RST_SENT:3>599 <RST_RCVD:3>599 <STX:3>V01 <SRX:3>012 "
    "<BAND:3>80m <MODE:2>CW <PTS:1>3 <MULT:2>OK <QTH:5>Praha <EOR>",
    "<QSO_DATE:8>20131019 <CALL:6>DL3CCC <RST_SENT:3>59  <RST_RCVD:3>59  <STX:3>V01 <SRX:3>A12 <BAND:3>40m "
    "<MODE:3>SSB <PTS:1>1 <MULT:2>DL <EOR>",
};

// ADIF expected when the question is answered false. The whole six-character exchange stays in the
// RST fields, including the inner space of "59 V01", and no STX or SRX is written.
const std::vector<std::string> kAdiWholeLines = {
    "ADIF-Export generated with Velmar KIV WAG www.velmar.de",
    "<EOH>",
    "<QSO_DATE:8>20131019 <TIME_ON:4>1501 <CALL:6>DL2AAA <RST_SENT:6>599V01 <RST_RCVD:6>599B05 <BAND:3>80m "
    "<MODE:2>CW <PTS:1>1 <MULT:2>DL <FREQ:6>3.5505 <NAME:4>Hans <QTH:6>Berlin <QSL_SENT:1>Y <QSL_RCVD:1>N <EOR>",
    "<QSO_DATE:8>20131019 <TIME_ON:4>1505 <CALL:6>OK1XYZ <RST_SENT:6>599V01 <RST_RCVD:6>599012 <BAND:3>80m "
    "<MODE:2>CW <PTS:1>3 <MULT:2>OK <QTH:5>Praha <EOR>",
    "<QSO_DATE:8>20131019 <CALL:6>DL3CCC <RST_SENT:6>59 V01 <RST_RCVD:6>59 A12 <BAND:3>40m <MODE:3>SSB <PTS:1>1 "
    "<MULT:2>DL <EOR>",
};

// Expected cover sheet. Per band it lists the QSOs, points and multipliers: 80 m holds 2, 4 and 2,
// and 40 m holds 1, 1 and 1. The totals are therefore 3, 5 and 3, and the final score is 3 x 5 =
// 15.
const std::vector<std::string> kSumLines = {
    " ",
    " ",
    " ",
    "Name:       Otto M\xFCller",
    "Anschrift:  Am Hafen 1",
    "Ort:        18209 Bad Doberan",
    " ",
    " ",
    " ",
    "             \"Worked all Germany\" Contest 2013              ",
    " ",
    "Call: DL1ABC         DOK: V01       Teilnahmeart: f",
    " ",
    "          Band        QSO   Punkte    Multi",
    "          80 m          2        4        2",
    "          40 m          1        1        1",
    "          20 m          0        0        0",
    "          15 m          0        0        0",
    "          10 m          0        0        0",
    "          _________________________________",
    "          Total         3        5        3  ",
    " ",
    "          Endergebnis:  3 Multi x 5 Punkte = 15 Punkte",
    " ",
    "Ich best\xE4tige hiermit, die Wettbewerbsregeln f\xFCr den ",
    "WAG-Contest 2013 eingehalten zu haben.",
    " ",
    "Ort: 18209 Bad Doberan     Datum:19.10.2013     Call:DL1ABC",
    " ",
    " ",
    " ",
    " ",
    "Dieses ContestLog wurde mit KIV WAG erstellt. (www.velmar.de)",
};

// Fixture for the dispatcher. The printer and the text viewer are replaced by hooks that record
// what the dispatcher hands them.
class WagDispatchTest : public WagOutputTest {
 protected:
  // A scripted answer left over, or a QSO table left open, fails the test here. A case that
  // expects one question too many or too few therefore shows up at once.
  void Produce(int mode, const std::string& ownCall = "DL1ABC") {
    ProduceWagOutput(mode, contest_.RecordId, ownCall, services_);
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
    EXPECT_FALSE(QsoTable) << "the QSO file is closed again";
  }
  void SetUp() override {
    WagOutputTest::SetUp();
    // Each call gives a new Forward on the same printer_, so every print job of a test ends up in
    // one recording. The margin 150 is the X that the first printed line must carry.
    services_.OpenPrinter = [this] {
      PrinterOutput out;
      out.Sink = std::make_unique<Forward>(printer_);
      out.Margin = 150;
      out.LineHeight = 40;
      return out;
    };
    // Records the name instead of opening an editor, so tests can see which files would have been
    // shown.
    services_.ShowTextFile = [this](const std::string& name) { shown_.push_back(name); };
  }

  // The dispatcher owns its printer; this one draws into the test's.
  class Forward : public OutputSink {
   public:
    // Keeps only a reference. printer_ is a member of the same fixture, so it outlives every sink
    // the dispatcher creates during a test.
    explicit Forward(RecordingSink& to) : to_(to) {}
    // Reports a printer, so the dispatcher lays out pages with page numbers rather than plain file
    // lines.
    bool IsPrinter() const override { return true; }
    double PixelsPerInch() const override { return to_.PixelsPerInch(); }
    int PageHeight() const override { return to_.PageHeight(); }
    void NewPage() override { to_.NewPage(); }
    void SetBold(bool bold) override { to_.SetBold(bold); }
    void SetUnderline(bool underline) override { to_.SetUnderline(underline); }
    void WriteLine(const std::string& line, int x, int y) override { to_.WriteLine(line, x, y); }
    bool Finish() override { return to_.Finish(); }

   private:
    RecordingSink& to_;
  };

  // Passed to every ProduceWagOutput call; SetUp fills in its printer and viewer hooks.
  WagOutputServices services_;
  RecordingSink printer_{254, 700};
  // File names given to ShowTextFile, in call order. Tests that loop clear it for each case.
  std::vector<std::string> shown_;
};

TEST_F(WagDispatchTest, FilesMatchByteForByte) {
  // rstOnly is the answer to the ADIF question, and nullopt means the mode asks none. Produce's
  // pending-answer check fails if a mode asks a different number of questions.
  struct Case {
    int mode;
    std::optional<bool> rstOnly;
    const char* file;
    const std::vector<std::string>* lines;
  } const cases[] = {
      {WagElogCover, std::nullopt, "DL1ABC.SUM", &kSumLines},
      {WagElogList, std::nullopt, "DL1ABC.ALL", &kAllLines},
      {WagStf, std::nullopt, "DL1ABC.STF", &kStfLines},
      {WagAdif, true, "DL1ABC.ADI", &kAdiSplitLines},
      {WagAdif, false, "whole.ADI", &kAdiWholeLines},
  };
  // All cases run on the same fixture log, so the expected tables differ only by output mode and
  // by the ADIF answer.
  for (const Case& c : cases) {
    ui_.AnswerSaveFile(Path(c.file));
    if (c.rstOnly) ui_.AnswerYesNo(*c.rstOnly);
    Produce(c.mode);
    EXPECT_EQ(FileBytes(Path(c.file)), Joined(*c.lines)) << c.file;
  }
}

// A log window killed before it closed left the contest's totals behind its
// log (here: none at all): the files claim what the log holds.
TEST_F(WagDispatchTest, ClaimedTotalsAreCountedFromTheLogNotTakenFromTheStoredTotals) {
  // The copy keeps every field but zeroes the stored per-band QSO, multiplier and point totals.
  // Writing it into ContestBuffer makes the dispatcher read these zeroes.
  ContestRecord stale = contest_;
  stale.BandQsos.fill(0);
  stale.BandMultipliers.fill(0);
  stale.BandPoints.fill(0);
  stale.WriteTo(ContestBuffer);
  ui_.AnswerSaveFile(Path("stale.STF"));
  Produce(WagStf);
  // These are the same tables as with correct totals. A file that took the stored totals would
  // claim zero here.
  EXPECT_EQ(FileBytes(Path("stale.STF")), Joined(kStfLines));
  ui_.AnswerSaveFile(Path("stale.SUM"));
  Produce(WagElogCover);
  EXPECT_EQ(FileBytes(Path("stale.SUM")), Joined(kSumLines));
  // The configuration dialog's result group shows what the files claim.
  const WagTotalsTexts shown = WagTotalsOf(RecountedWagTotals(stale));
  // The recounted totals give the same 3 QSOs, 3 multipliers, 5 points and score of 15 as the
  // files.
  EXPECT_EQ(std::vector<std::string>({shown.QsoTotal, shown.MultiTotal, shown.PointsTotal, shown.Score}),
            std::vector<std::string>({"3 QSO", "3 Multi x", "5 Punkte =", "15 Pkt."}));
}

TEST_F(WagDispatchTest, AdifReadsBackWithByteLengths) {
  // The call holds a byte above 0x7F, so its length tag is right only if it counts bytes. The QSO
  // has no time, and its exchanges are split into report and DOK because the question is answered
  // yes.
  WriteLog({WagQso("DL9\xC4" "A", "19.10.2013", "", "CW", 'i', 1, 1, "DL", 1, "599V01", "599B05")});
  ui_.AnswerSaveFile(Path("x.ADI")).AnswerYesNo(true);
  Produce(WagAdif);
  const auto records = ReadAdifBack(FileBytes(Path("x.ADI")));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].at("CALL"), "DL9\xC4" "A");
  // Band 'i' is written as 10m, the same band as the 10 m column of the check lists.
  EXPECT_EQ(records[0].at("BAND"), "10m");
  EXPECT_EQ(records[0].count("TIME_ON"), 0u) << "no time, no TIME_ON";
  EXPECT_EQ(records[0].at("STX"), "V01");
}

// Modes 7-10 with an own call holding "/": the note and the filter keep it,
// the preset name has "_"; Cancel writes nothing and shows nothing more.
TEST_F(WagDispatchTest, SaveDialogTextsAndCancel) {
  struct Case {
    int mode;
    const char* note;
    const char* filter;
    const char* name;
  } const cases[] = {
      {WagElogCover,
       "Geben Sie im folgenden Dialog an, wohin die E-Log - Deckblattdatei DL1ABC/P.SUM gespeichert werden soll.",
       "E-Log Deckblatt (*.SUM)|DL1ABC/P.SUM", "DL1ABC_P.SUM"},
      {WagElogList,
       "Geben Sie im folgenden Dialog an, wohin die E-Log - Listendatei DL1ABC/P.ALL gespeichert werden soll.",
       "E-Log Liste (*.ALL)|DL1ABC/P.ALL", "DL1ABC_P.ALL"},
      {WagStf, "Geben Sie im folgenden Dialog an, wohin die STF - Listendatei DL1ABC/P.STF gespeichert werden soll.",
       "STF-Liste (*.STF)|DL1ABC/P.STF", "DL1ABC_P.STF"},
      {WagAdif, "Geben Sie im folgenden Dialog an, wohin die ADIF - Listendatei DL1ABC/P.ADI gespeichert werden soll.",
       "ADIF-Liste (*.ADI)|DL1ABC/P.ADI", "DL1ABC_P.ADI"},
  };
  for (const Case& c : cases) {
    ui_.ClearEvents();
    // nullopt answers the save dialog with Cancel.
    ui_.AnswerSaveFile(std::nullopt);
    Produce(c.mode, "DL1ABC/P");
    // Only the information note and the save dialog appear: after Cancel nothing is written or
    // reported.
    ASSERT_EQ(ui_.Events().size(), 2u) << c.name;
    EXPECT_EQ(ui_.Events()[0].kind, UiEventKind::Information);
    EXPECT_EQ(ui_.Events()[0].text, c.note);
    EXPECT_EQ(ui_.Events()[1].kind, UiEventKind::SaveFile);
    // The preset name has the "/" of the own call turned into "_", while the filter in detail
    // keeps it.
    EXPECT_EQ(ui_.Events()[1].text, c.name);
    EXPECT_EQ(ui_.Events()[1].detail, c.filter);
  }
  EXPECT_FALSE(Exists("DL1ABC_P.SUM"));
  EXPECT_TRUE(shown_.empty()) << "no editor after Cancel";
}

// The completion note follows the list, STF and ADIF files; the cover file
// opens in the editor instead. A failed write reports only that.
TEST_F(WagDispatchTest, CompletionFollowsModes8To10AndNeverAFailedWrite) {
  // Writes to /dev/full fail for lack of space, which gives a real failing write. The failing half
  // of each case is skipped where the device does not exist.
  const bool full = std::filesystem::exists("/dev/full");
  struct Case {
    int mode;
    std::string file;
    bool noted, shown;
  } cases[] = {
      {WagElogCover, Path("c.SUM"), false, true},
      {WagElogList, Path("c.ALL"), true, false},
      {WagStf, Path("c.STF"), true, false},
      {WagAdif, Path("c.ADI"), true, false},
  };
  for (const Case& c : cases) {
    for (bool fail : {false, true}) {
      if (fail && !full) continue;
      const std::string file = fail ? std::string("/dev/full") : c.file;
      ui_.ClearEvents();
      shown_.clear();
      ui_.AnswerSaveFile(file);
      // The ADIF mode asks its yes/no question after the save dialog. Answering false here keeps
      // the queue empty by the time Produce checks it.
      if (c.mode == WagAdif) ui_.AnswerYesNo(false);
      Produce(c.mode);
      const auto notes = ui_.Texts(UiEventKind::Information);
      ASSERT_FALSE(notes.empty());
      if (fail) {
        // A failed write ends with this note alone and opens nothing in the viewer.
        EXPECT_EQ(notes.back(), "Die Datei /dev/full konnte nicht geschrieben werden.") << c.mode;
        EXPECT_TRUE(shown_.empty()) << c.mode;
        continue;
      }
      // The list, STF and ADIF files end with the creation note; the cover file is passed to the
      // viewer instead.
      EXPECT_EQ(notes.back() == "Datei " + file + " wurde erstellt.", c.noted) << c.mode;
      EXPECT_EQ(shown_, c.shown ? std::vector<std::string>{file} : std::vector<std::string>{}) << c.mode;
    }
  }
}

// A WAG file output that cannot be written whole leaves no file under the
// chosen name; a file that was there stays as it was.
TEST_F(WagDispatchTest, AFailedFileOutputLeavesNoFileUnderItsName) {
  // Limit 0 makes the first write fail with no earlier file present. Limit 150 lets some bytes
  // through and runs over a file already holding "earlier", which must survive unchanged.
  for (const std::size_t limit : {std::size_t{0}, std::size_t{150}}) {
    for (const int mode : {WagElogCover, WagElogList, WagStf, WagAdif}) {
      SCOPED_TRACE(std::to_string(mode) + " limit " + std::to_string(limit));
      const std::string name = "w" + std::to_string(mode) + "-" + std::to_string(limit) + ".txt";
      if (limit > 0) std::ofstream(Path(name), std::ios::binary) << "earlier";
      ui_.ClearEvents();
      shown_.clear();
      ui_.AnswerSaveFile(Path(name));
      if (mode == WagAdif) ui_.AnswerYesNo(false);
      // The byte limit is lifted right after Produce, so later cases and tests write without it.
      TextFileSink::LimitBytesForTests(limit);
      Produce(mode);
      TextFileSink::LimitBytesForTests(std::nullopt);
      const auto notes = ui_.Texts(UiEventKind::Information);
      ASSERT_FALSE(notes.empty());
      EXPECT_EQ(notes.back(), "Die Datei " + Path(name) + " konnte nicht geschrieben werden.");
      EXPECT_TRUE(shown_.empty());
      if (limit > 0)
        EXPECT_EQ(FileBytes(Path(name)), "earlier");
      else
        EXPECT_FALSE(Exists(name));
    }
  }
}

TEST_F(WagDispatchTest, MissingQsoFileIsReportedAndLeavesNoFile) {
  ui_.AnswerSaveFile(Path("lost.STF"));
  // Record id 0 names no contest, so the QSO file cannot be opened. The call bypasses Produce and
  // with it the pending-answer and closed-file checks.
  ProduceWagOutput(WagStf, 0, "DL1ABC", services_);
  EXPECT_FALSE(Exists("lost.STF"));
  EXPECT_EQ(ui_.Texts(UiEventKind::Information).back(), "Die QSO-Datei des Contests konnte nicht ge\xF6" "ffnet werden.");
  EXPECT_TRUE(shown_.empty());
}

TEST_F(WagDispatchTest, PrintDialogCancelPrintsNothing) {
  // false cancels the print dialog, so no line may be recorded.
  ui_.AnswerPrinter(false);
  Produce(WagPaperAll);
  EXPECT_TRUE(printer_.Lines().empty());
}

// "Papierlog - alle": five lists in one job, each from a new page, the page
// numbers running on through all of them.
TEST_F(WagDispatchTest, AllPaperListsInOneJobWithRunningPageNumbers) {
  std::vector<ContestQsoRecord> log;
  // Builds 40 QSOs with unique calls DL1AA0 to DL1AA39. Modes alternate, bands cycle through 'b',
  // 'c', 'e' and 'g', and every third QSO is an OK multiplier. That is enough to run each list
  // over more than one page.
  for (int i = 0; i < 40; ++i) {
    ContestQsoRecord q = WagQso("DL1AA", "19.10.2013", "15:10", i % 2 ? "CW" : "SSB", "bceg"[i % 4], i / 4 + 1,
                                i + 1, i % 3 ? "DL" : "OK", 1, "599V01", "599B05");
    q.Call += std::to_string(i);
    log.push_back(q);
  }
  WriteLog(log);
  ui_.AnswerPrinter(true);
  Produce(WagPaperAll);

  // Per list, the pages its lines are on; the printed number of every title.
  std::map<std::string, std::vector<int>> pages;
  // One text per list, in print order. The first is a line of the cover sheet, so the sheet must
  // come first.
  const char* lists[] = {"Dieses ContestLog", "Duplicate Check List   DL1ABC    80 m", "Multiplier Check List",
                         "Band List   DL1ABC   15 m", "Logbook"};
  int lastPage = 0;
  for (const RecordingSink::Line& l : printer_.Lines()) {
    // Every header's number, read after "Page :", must equal the page the sink counts. The
    // numbering therefore runs on from list to list instead of restarting.
    const std::size_t at = l.Text.find("Page :");
    if (at != std::string::npos) {
      EXPECT_EQ(std::stoi(l.Text.substr(at + 6)), l.Page) << l.Text;
    }
    for (const char* list : lists)
      if (l.Text.find(list) != std::string::npos) pages[list].push_back(l.Page);
    EXPECT_GE(l.Page, lastPage) << "pages only move on";
    lastPage = l.Page;
  }
  int previous = 0;
  for (const char* list : lists) {
    ASSERT_FALSE(pages[list].empty()) << list;
    // Each list's first line must lie on a later page than the previous list's last line. So no
    // two lists share a page, and they come in this order.
    EXPECT_GT(pages[list].front(), previous) << list << " starts on a page of its own";
    previous = pages[list].back();
  }
  EXPECT_GT(printer_.Pages(), 6) << "the lists run over several pages";
  EXPECT_EQ(printer_.Lines()[0].X, 150);
}

// The writers on facts given directly.
WagOutputFacts Facts(char category) {
  // Only category, start date, own call, SWL number, today and now are set. The QSO lists stay
  // empty for each test to fill.
  WagOutputFacts f;
  f.Contest.WagCategory = category;
  f.Contest.DateFrom = ParseDatePicture("dd.mm.yyyy", "19.10.2013");
  f.OwnCall = "DL1ABC";
  f.SwlNumber = "DE-12345";
  f.Today = "19.10.2013";
  f.Now = "18:30";
  return f;
}

// The lines on paper, or in a file when not `printer`.
std::vector<std::string> PrintLines(void (*writer)(const WagOutputFacts&, OutputTarget&), const WagOutputFacts& f,
                                    bool printer = true, int kind = 0) {
  // A printer run uses margin 150 and line height 40, like the dispatcher's printer; a file run
  // uses 1 and 1. kind picks the form the writer produces: for WriteWagLogExport, 0 is the printed
  // logbook, 1 .ALL, 2 STF and 3 ADIF.
  RecordingSink sink = printer ? RecordingSink(254, 100000) : RecordingSink();
  OutputTarget t = printer ? WagTarget(sink, kind, 150, 40) : WagTarget(sink, kind, 1, 1);
  writer(f, t);
  return sink.Texts();
}

TEST(WagCheckListTest, DupeListFiveEntriesALine) {
  WagOutputFacts f = Facts('D');
  // Twelve calls, DL0AA to DL11AA, all on 80 m. Odd ones are CW and even ones SSB, except the
  // last, which is FM.
  for (int i = 0; i < 12; ++i)
    f.ByBandCall.push_back(WagQso(("DL" + std::to_string(i) + "AA").c_str(), "19.10.2013", "15:00",
                                  i == 11 ? "FM" : i % 2 ? "CW" : "SSB", 'b', i + 1, i + 1, "DL", 1, "", ""));
  const auto lines = PrintLines(WriteWagDupeCheckList, f);
  ASSERT_GE(lines.size(), 8u);
  // The header is the title padded to 65 characters plus the page number, underlined by as many
  // underscores.
  EXPECT_EQ(lines[0], Pad("WAG Contest Duplicate Check List   DL1ABC", 65) + "Page :   1");
  EXPECT_EQ(lines[1], std::string(lines[0].size(), '_'));
  EXPECT_EQ(lines[4], "Duplicate Check List   DL1ABC    80 m   [C - CW, S - SSB]");
  EXPECT_EQ(lines[6], "S-DL0AA        C-DL1AA        S-DL2AA        C-DL3AA        S-DL4AA        ");
  EXPECT_EQ(lines[7], "C-DL5AA        S-DL6AA        C-DL7AA        S-DL8AA        C-DL9AA        ");
  EXPECT_EQ(lines[8], "S-DL10AA       ??DL11AA       ");
  EXPECT_EQ(lines[9], " ") << "the 40 m section follows";
}

TEST(WagCheckListTest, MultiplierRowsByPrefixOrDistrict) {
  WagOutputFacts d = Facts('D');
  // A band-change marker: it has no call, only a BandChangeMark, and must not produce a row.
  ContestQsoRecord marker;
  marker.Band = 'b';
  marker.BandChangeMark = 'c';
  // Category 'D' rows go by prefix: DL2B fills the 80 m column and DL1A the 40 m one. DL3C, also
  // on 40 m, is not shown, because each column holds only the first QSO.
  d.ByPrefix = {marker,
                WagQso("DL1A", "", "", "CW", 'c', 1, 1, "DL", 1, "", ""),
                WagQso("DL2B", "", "", "CW", 'b', 1, 2, "DL", 1, "", ""),
                WagQso("DL3C", "", "", "CW", 'c', 2, 3, "DL", 1, "", ""),
                WagQso("OK1A", "", "", "CW", 'i', 1, 4, "OK", 1, "", "")};
  auto lines = PrintLines(WriteWagMultiCheckList, d);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "WAG Contest Multiplier Check List   DL1ABC                       Page :   1",
                       "Multi   80 m         40 m         20 m         15 m         10 m         ",
                       " ",
                       Pad("DL", 8) + Pad("DL2B", 13) + Pad("DL1A", 13) + std::string(39, ' '),
                       Pad("OK", 8) + std::string(52, ' ') + Pad("OK1A", 13),
                   }));

  WagOutputFacts a = Facts('A');
  ContestQsoRecord special = WagQso("DA0WAG", "", "", "CW", 'e', 1, 1, "DL", 1, "", "");
  // DistrictLetter2 makes the row label "*W". DL9X has no district letter and gets no row.
  special.DistrictLetter2 = 'W';
  ContestQsoRecord b1 = WagQso("DL1B", "", "", "CW", 'b', 1, 2, "DL", 1, "", "");
  b1.DistrictLetter = 'B';
  ContestQsoRecord b2 = WagQso("DL2B", "", "", "CW", 'e', 2, 3, "DL", 1, "", "");
  b2.DistrictLetter = 'B';
  ContestQsoRecord none = WagQso("DL9X", "", "", "CW", 'b', 2, 4, "DL", 1, "", "");
  a.ByBandNumber = {b1, none, special, b2};
  a.ByDistrict = {none, special, b1, b2};
  lines = PrintLines(WriteWagMultiCheckList, a);
  // Category 'A' rows follow the ByDistrict order: the special row comes first, then B, with DL1B
  // in 80 m and DL2B in 20 m.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()),
            (std::vector<std::string>{
                Pad("*W", 8) + std::string(26, ' ') + Pad("DA0WAG", 13) + std::string(26, ' '),
                Pad("B", 8) + Pad("DL1B", 13) + std::string(13, ' ') + Pad("DL2B", 13) + std::string(26, ' '),
            }));
}

// The band list marks the first QSO of each district letter; 'J' counts as
// special except for starters.
TEST(WagCheckListTest, BandListMultiplierColumn) {
  struct Case {
    char category;
    const char* first;
    const char* second;
  } const cases[] = {
      {'A', "  *   ", "      "},
      {'C', "   J  ", "      "},
      {'D', "DL    ", "DL    "},
  };
  for (const Case& c : cases) {
    WagOutputFacts f = Facts(c.category);
    ContestQsoRecord j1 = WagQso("DL1J", "19.10.2013", "15:00", "CW", 'b', 1, 1, "DL", 1, "599V01", "599J01");
    j1.DistrictLetter = 'J';
    ContestQsoRecord j2 = j1;
    j2.Call = "DL2J";
    j2.BandSerial = 2;
    ContestQsoRecord marker;
    marker.Band = 'b';
    marker.BandChangeMark = 'c';
    // Two QSOs of district J on 80 m, then a marker that ends the band. Only the first J carries a
    // multiplier mark, in the columns from 61 on.
    f.ByBandNumber = {j1, j2, marker};
    const auto lines = PrintLines(WriteWagBandList, f);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[7].substr(0, 61), "     1 CW  19.10.13 15:00 DL1J           599V01    599J01    ") << c.category;
    EXPECT_EQ(lines[7].substr(61), std::string(c.first) + "   1") << c.category;
    EXPECT_EQ(lines[8].substr(61, 6), c.second) << c.category;
    // The marker prints as the change to the next band, 40 m.
    EXPECT_EQ(lines[9], "         *** QSY 40 m -Band ***");
  }
}

// 00:00:00 is a time in every writer, -1 none; a band-change marker is a
// cleared record whose time 0 is no time.
TEST(WagWriterTest, MidnightIsATimeInEveryWriter) {
  struct Case {
    const char* what;
    void (*writer)(const WagOutputFacts&, OutputTarget&);
    bool printer;
    int kind;
    const char* midnight;
  } const cases[] = {
      {"logbook", WriteWagLogExport, true, 0, "191013 00:00 DL2AAA"},
      {".ALL", WriteWagLogExport, false, 1, "191013 00:00 DL2AAA"},
      {"STF", WriteWagLogExport, false, 2, "20131019 0000 DL2AAA"},
      {"ADIF", WriteWagLogExport, false, 3, "<TIME_ON:4>0000 <CALL:6>DL2AAA"},
      {"band list", WriteWagBandList, true, 0, "19.10.13 00:00 DL2AAA"},
  };
  for (const Case& c : cases) {
    WagOutputFacts f = Facts('D');
    ContestQsoRecord midnight = WagQso("DL2AAA", "19.10.2013", "00:00", "CW", 'b', 1, 1, "DL", 1, "599V01", "599B05");
    ContestQsoRecord marker;
    marker.Band = 'b';
    marker.BandChangeMark = 'c';
    // BandQsoNumber 2 places the marker after the QSO. Its time field is 0, as in every cleared
    // record.
    marker.BandQsoNumber = 2;
    f.ByRecordId = {midnight, marker};
    f.ByBandNumber = {midnight, marker};
    bool found = false;
    for (const std::string& line : PrintLines(c.writer, f, c.printer, c.kind)) {
      if (line.find("DL2AAA") != std::string::npos) {
        EXPECT_NE(line.find(c.midnight), std::string::npos) << c.what << ": " << line;
        found = true;
      }
      if (line.find("QSY") != std::string::npos) {
        // A QSY line holding "00" would mean the marker's time 0 had been printed as midnight.
        EXPECT_EQ(line.find("00"), std::string::npos) << c.what << ": " << line;
      }
    }
    EXPECT_TRUE(found) << c.what;
  }
}

TEST(WagLogbookTest, PrintedLogbookShowsBandChanges) {
  WagOutputFacts f = Facts('D');
  f.ByRecordId = WagSmallLog();
  // WagSmallLog goes through the printed logbook form, kind 0.
  const auto lines = PrintLines(WriteWagLogExport, f);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "WAG Contest Logbook   DL1ABC                                     Page :   1");
  EXPECT_EQ(lines[3], " ") << "a blank line before the QSOs on paper";
  // The band change appears inside the list, indented past the date and time columns.
  EXPECT_EQ(lines[6], std::string(13, ' ') + "        *** QSY 40 m***");
}

TEST(WagSummarySheetTest, LanguageAndLongTown) {
  WagOutputFacts f = Facts('A');
  // A 70-character postcode and town is longer than the date line can share.
  f.PostcodeTown = std::string(70, 'x');
  f.Country = "Austria";
  const auto english = PrintLines(WriteWagSummarySheet, f, true, 1);
  // Category 'A' prints in English and includes the country line.
  EXPECT_EQ(english[7], "Country:    Austria") << "category A is English";
  EXPECT_EQ(english[11], "Callsign: DL1ABC              Category: ");
  EXPECT_EQ(english[22], "          Final Score:  0 Multi x 0  Points = 0  Points");
  // The long town gets a line of its own, and the date and call follow two lines below, with the
  // signature line.
  EXPECT_EQ(english[27], " City:" + std::string(70, 'x')) << "too long for the date";
  EXPECT_EQ(english[29], Pad("Date 19.10.2013 Call DL1ABC", 50) + "Sign _______________");

  f.Contest.WagCategory = 'D';
  const auto german = PrintLines(WriteWagSummarySheet, f, false);
  EXPECT_EQ(german[27], "Ort: " + std::string(70, 'x'));
  // The file form is German for 'D' and carries no signature line.
  EXPECT_EQ(german[29], Pad("Datum:19.10.2013     Call:DL1ABC", 43)) << "no signature line in the file";
  f.Contest.WagCategory = 'D';
  // German set to false switches to English even for category 'D'.
  f.German = false;
  EXPECT_EQ(PrintLines(WriteWagSummarySheet, f, false)[7], "Country:    Austria") << "English settings";
}

}  // namespace
