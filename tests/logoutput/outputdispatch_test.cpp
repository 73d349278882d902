/*
 * Checks the output menu model, default file names, printer point sizes and the zero-points
 * warning, then drives ProduceLogOutput over the database that OutputLogTest sets up. DispatchTest
 * swaps the printer, the text viewer and the period dialog in LogOutputServices for lambdas that
 * record each call. It answers dialogs through answers queued on ui_. Each Produce call then
 * checks that every queued answer was used and that the QSO table is closed again. Results are
 * read from the recorded printer lines, from the bytes on disk and from the information messages,
 * with failures forced by missing folders, /dev/full, byte limits on TextFileSink or a killed
 * child process.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "bandsummary.h"
#include "outputdispatch.h"
#include "outputlog_fixture.h"
#include "programbuild.h"
#include "recordingsink.h"
#include "textfilesink.h"

namespace {

// The printer handed to the dispatcher draws into the test's recording.
class ForwardingSink : public OutputSink {
 public:
  // Holds only a reference, so printer_ must outlive the sink that OpenPrinter hands out inside
  // PrinterOutput; the fixture member does.
  explicit ForwardingSink(RecordingSink& to) : to_(to) {}
  bool IsPrinter() const override { return to_.IsPrinter(); }
  double PixelsPerInch() const override { return to_.PixelsPerInch(); }
  int PageHeight() const override { return to_.PageHeight(); }
  void NewPage() override { to_.NewPage(); }
  void SetBold(bool bold) override { to_.SetBold(bold); }
  void WriteLine(const std::string& line, int x, int y) override { to_.WriteLine(line, x, y); }
  // The count is static and shared by every instance and test, so a test that reads it resets it
  // first. Finish passes on the recording's result, which lets FailFinish on printer_ reach the
  // dispatcher.
  bool Finish() override {
    ++finished;
    return to_.Finish();
  }
  static inline int finished = 0;

 private:
  RecordingSink& to_;
};

// Apply enables the chosen outputs and always adds the complete file and CSV. It also drops
// "(empfohlen)" from the first two captions, and they stay short after a later Apply, as the
// second Apply at the end shows.
TEST(OutputMenuTest, ItemsFollowTheSetAndShortenedCaptionsStayShort) {
  OutputMenuModel menu;
  std::vector<std::string> captions;
  for (const OutputMenuEntry& e : menu.Entries()) captions.push_back(e.Caption);
  EXPECT_EQ(captions, (std::vector<std::string>{
                          "STF-Datei (empfohlen)", "EDI-Datei (empfohlen)", "-", "E-Log Gesamtdatei",
                          "E-Log Deckblatt", "E-Log QSO-Liste", "E-Log Band-Liste", "E-Log Multi-Checkliste",
                          "Cabrillo-Datei", "-", "ADIF- Exportdatei der QSO-Liste", "CSV- Exportdatei der QSO-Liste",
                          "-", "Papierlog - Deckblatt", "Papierlog - QSO-Liste", "Papierlog - Band-Liste",
                          "Papierlog - Multi-Checkliste"}));

  menu.Apply(OutputSet{OutElogCover, OutAdif, OutPaperCover});
  EXPECT_EQ(menu.EnabledCaptions(),
            (std::vector<std::string>{"E-Log Gesamtdatei", "E-Log Deckblatt", "ADIF- Exportdatei der QSO-Liste",
                                      "CSV- Exportdatei der QSO-Liste", "Papierlog - Deckblatt"}))
      << "Gesamtdatei and CSV are always offered";
  EXPECT_EQ(menu.Entries()[0].Caption, "STF-Datei");
  EXPECT_EQ(menu.Entries()[1].Caption, "EDI-Datei");
  menu.Apply(OutputSet{OutStf, OutEdi});
  EXPECT_EQ(menu.EnabledCaptions(), (std::vector<std::string>{"STF-Datei", "EDI-Datei", "E-Log Gesamtdatei",
                                                              "CSV- Exportdatei der QSO-Liste"}));
}

// For contest codes '5' and 'P' the complete-file item maps to the STF code. Contest 'i' keeps the
// complete-file code, and other items such as the cover pass through unchanged.
TEST(OutputMenuTest, CompleteFileIsStfInTheTwoParties) {
  for (char c : {'5', 'P'}) EXPECT_EQ(MenuItemCode(OcElogComplete, c), OcStf) << c;
  EXPECT_EQ(MenuItemCode(OcElogComplete, 'i'), OcElogComplete);
  EXPECT_EQ(MenuItemCode(OcElogCover, 'P'), OcElogCover);
}

// Traced from the cases: category 1 takes Categories[0], so "Klasse A" follows a '-'. In
// "Kl.B:QRP/CW,x\\y" the '.' becomes '-', the ':' is dropped, and '/', ',' and '\\' each become
// '_'. The '/' in the call becomes '_' as well. The multi-check file ends in "-multi.txt", while
// ADIF and Cabrillo carry no category part.
TEST(OutputFileNameTest, DefaultNames) {
  ContestRuleSet rules;
  rules.Categories[0].ShortName = "Klasse A";
  rules.Categories[1].ShortName = "Kl.B:QRP/CW,x\\y";
  rules.Categories[2].ShortName = "";
  struct Case {
    int code;
    const char* call;
    std::uint8_t category;
    const char* name;
  } const cases[] = {
      {OcStf, "DL1ABC/P", 1, "DL1ABC_P-Klasse A.STF"},
      {OcElogCover, "DL1ABC", 2, "DL1ABC-Kl-BQRP_CW_x_y.SUM"},
      {OcElogMultiCheck, "DL1ABC", 0, "DL1ABC-multi.txt"},
      {OcAdif, "DL1ABC", 3, "DL1ABC.ADI"},
      {OcCabrillo, "DL1ABC/P", 1, "DL1ABC_P.CAB"},
      {OcEdi, "DL1ABC", 1, "DL1ABC-Klasse A.EDI"},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultOutputFileName(c.code, c.call, rules, c.category), c.name) << c.name;
  EXPECT_EQ(FileNameSuffix(""), "");
  // The multi-check list prints at 10 points. The QSO list prints at 8 with a second argument of 4
  // and at 9 with 1, and the whole paper log at 9.
  EXPECT_EQ(PrinterPointSize(OcPaperMultiCheck, 4), 10);
  EXPECT_EQ(PrinterPointSize(OcPaperQsoList, 4), 8);
  EXPECT_EQ(PrinterPointSize(OcPaperQsoList, 1), 9);
  EXPECT_EQ(PrinterPointSize(OcPaperAll, 4), 9);
}

// The warning needs contest '5', the text "0 Punkte" and a true third argument; if any one of them
// differs, there is no warning.
TEST(OutputMenuTest, ZeroPointsWarningOnlyForContest5) {
  EXPECT_TRUE(WarnsOfZeroPoints('5', "0 Punkte", true));
  EXPECT_FALSE(WarnsOfZeroPoints('5', "0 Punkte", false)) << "kivnac";
  EXPECT_FALSE(WarnsOfZeroPoints('5', "12 Punkte", true));
  EXPECT_FALSE(WarnsOfZeroPoints('P', "0 Punkte", true));
}

// The dispatcher over the started database.
class DispatchTest : public OutputLogTest {
 protected:
  // The build is global state, so it is saved here and restored in TearDown. Every test starts as
  // Kivmvp. The period dialog records the contest code it was asked for and returns default
  // windows.
  void SetUp() override {
    OutputLogTest::SetUp();
    previous_ = CurrentBuild();
    SetCurrentBuild(KivBuild::Kivmvp);
    services_.OpenPrinter = [this](int pointSize) {
      pointSizes_.push_back(pointSize);
      PrinterOutput out;
      out.Sink = std::make_unique<ForwardingSink>(printer_);
      out.Margin = 140;
      out.LineHeight = 40;
      return out;
    };
    services_.ShowTextFile = [this](const std::string& name) { shown_.push_back(name); };
    services_.AskTimeWindows = [this](char code) {
      asked_.push_back(code);
      return TimeWindows{};
    };
  }
  void TearDown() override {
    SetCurrentBuild(previous_);
    OutputLogTest::TearDown();
  }
  // Every output is made for the call "DL0XYZ/P", which is why the proposed file names begin with
  // "DL0XYZ_P".
  void Produce(int code) {
    ProduceLogOutput(code, facts_.Contest, facts_.Rules, "DL0XYZ/P", services_);
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
    EXPECT_FALSE(QsoTable) << "the QSO file is closed again";
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  LogOutputServices services_;
  // Built with these two arguments, the recording acts as a printer, as in the summary sheet
  // tests, while a default RecordingSink stands for a file.
  RecordingSink printer_{254, 3000};
  std::vector<int> pointSizes_;
  std::vector<std::string> shown_;
  std::vector<char> asked_;
  KivBuild previous_{};
};

// The whole paper log opens one job at 9 points and finishes it once. Titles are collected with
// their page numbers, so a list drawn onto a page already used by another list would change the
// expected pairs.
TEST_F(DispatchTest, PaperLogIsOnePrintJob) {
  ui_.AnswerPrinter(true);
  ForwardingSink::finished = 0;
  Produce(OcPaperAll);
  EXPECT_EQ(pointSizes_, std::vector<int>{9});
  EXPECT_EQ(ForwardingSink::finished, 1) << "one job, ended once";
  std::vector<std::pair<int, std::string>> titles;
  for (const RecordingSink::Line& l : printer_.Lines())
    for (const char* t : {"Dieses ContestLog", "Multiplier Check List", "Band List   DL0XYZ   ", "QSO-Liste"})
      if (l.Text.find(t) != std::string::npos) titles.push_back({l.Page, t});
  EXPECT_EQ(titles, (std::vector<std::pair<int, std::string>>{{1, "Dieses ContestLog"},
                                                              {2, "Multiplier Check List"},
                                                              {3, "Band List   DL0XYZ   "},
                                                              {3, "Band List   DL0XYZ   "},
                                                              {3, "Band List   DL0XYZ   "},
                                                              {3, "Band List   DL0XYZ   "},
                                                              {4, "QSO-Liste"}}))
      << "each list on pages of its own, none drawn over another";
  EXPECT_TRUE(ui_.Texts(UiEventKind::Information).empty());
}

// A declined printer dialog never calls OpenPrinter, and a cancelled save dialog shows nothing.
// The three events come from both calls; the last two are the note naming the band-list file and
// the save dialog with its proposed name and filter.
TEST_F(DispatchTest, CancelledDialogsProduceNothing) {
  ui_.AnswerPrinter(false);
  Produce(OcPaperCover);
  EXPECT_TRUE(pointSizes_.empty());
  ui_.AnswerSaveFile(std::nullopt);
  Produce(OcElogBandList);
  EXPECT_TRUE(shown_.empty());
  ASSERT_EQ(ui_.Events().size(), 3u);
  EXPECT_EQ(ui_.Events()[1].text,
            "Geben Sie im folgenden Dialog an, wohin die E-Log - Bandlistendatei DL0XYZ_P.BND gespeichert werden soll.");
  EXPECT_EQ(ui_.Events()[2].text, "DL0XYZ_P-E2.BND");
  EXPECT_EQ(ui_.Events()[2].detail, "E-Log Bandliste (*.BND)|DL0XYZ_P.BND");
}

TEST_F(DispatchTest, FileOutputsReportShowAndFail) {
  ui_.AnswerSaveFile(Path("a.SUM"));
  Produce(OcElogCover);
  EXPECT_EQ(shown_, std::vector<std::string>{Path("a.SUM")}) << "code 7 shows its file";
  EXPECT_EQ(ui_.Texts(UiEventKind::Information).size(), 1u) << "and reports nothing";
  EXPECT_FALSE(FileBytes(Path("a.SUM")).empty());

  ui_.ClearEvents();
  ui_.AnswerSaveFile(Path("b-multi.txt"));
  Produce(OcElogMultiCheck);
  // The multiplier checklist reports its creation instead of being shown. A folder that does not
  // exist fails at creation, while /dev/full fails at writing, and each failure has its own
  // message.
  EXPECT_EQ(ui_.Texts(UiEventKind::Information).back(), "Datei " + Path("b-multi.txt") + " wurde erstellt.");
  EXPECT_EQ(shown_.size(), 1u) << "the multiplier list is not shown";

  ui_.ClearEvents();
  ui_.AnswerSaveFile(Path("no/such/folder/c.BND"));
  Produce(OcElogBandList);
  EXPECT_EQ(ui_.Texts(UiEventKind::Information).back(),
            "Die Datei " + Path("no/such/folder/c.BND") + " konnte nicht erstellt werden.");

  ui_.ClearEvents();
  ui_.AnswerSaveFile("/dev/full");
  Produce(OcElogBandList);
  EXPECT_EQ(ui_.Texts(UiEventKind::Information).back(), "Die Datei /dev/full konnte nicht geschrieben werden.");

  // A file that failed is never shown, whichever output it was.
  for (const int code : {OcElogCover, OcElogQsoList, OcStf, OcElogBandList}) {
    ui_.ClearEvents();
    ui_.AnswerSaveFile(Path("no/such/folder/g.TXT"));
    Produce(code);
    ui_.AnswerSaveFile("/dev/full");
    Produce(code);
    // shown_ grows over the whole test, so its single entry is still the cover file from the first
    // call.
    EXPECT_EQ(shown_.size(), 1u) << code;
  }
}

// A logging session killed after storing its QSOs never writes the contest's
// totals (the log window does that when it closes). The outputs claim what
// the log they list holds all the same: the 2 m QSOs score 3 + 40000, the
// 13 cm ones 7 + 2, two DOKs on each band; the QSO on 6 cm lies outside the
// contest's bands and the band change counts nowhere.
TEST_F(DispatchTest, AfterAKillTheClaimedTotalsAreThoseOfTheListedLog) {
  // The child stores two QSOs and kills itself before anything else runs, so the contest record
  // keeps its totals from before the kill. _exit skips the test framework's exit handlers in the
  // child. An open failure would end with _exit(1), and the parent's SIGKILL check then fails the
  // test.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!OpenContestLog(facts_.Contest.RecordId)) _exit(1);
    ContestQsoRecord big = Qso(5, "DL5AA", 12, 30, "CW", 'k', "599005", "599A01", 0);
    big.Points = 40000;
    big.DokPart1 = "A01";
    AddQso(big);
    ContestQsoRecord small = Qso(6, "DL6BB", 12, 40, "CW", 'n', "599006", "599B36", 2);
    small.DokPart1 = "B36";
    AddQso(small);
    CloseContestLog();
    raise(SIGKILL);
    _exit(2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  ui_.AnswerSaveFile(Path("k.STF"));
  Produce(OcStf);
  // The claimed score is points times multipliers: 40012 × 4 = 160048.
  const std::string stf = FileBytes(Path("k.STF"));
  for (const char* claim : {"ClaimedQSO   5\r\n", "ClaimedPts   40012\r\n", "ClaimedMult  4\r\n",
                            "ClaimedScore 160048\r\n"})
    EXPECT_NE(stf.find(claim), std::string::npos) << claim << stf;
  ui_.AnswerSaveFile(Path("k.SUM"));
  Produce(OcElogCover);
  EXPECT_NE(FileBytes(Path("k.SUM")).find("Endergebnis:  40012 Punkte x 4 Multi = 160048 Punkte"), std::string::npos);
  // The configuration dialog's result group (and the output menu's warning)
  // shows what the files claim, not the stored totals of before the kill; its
  // QSOs are those of its bands (not the one on 6 cm).
  ASSERT_NE(ComputeBandSummary(facts_.Rules, facts_.Contest, facts_.Extra).PointsTotalText, "40012 Punkte =");
  // The recount reads the QSO file and closes it again. The ASSERT_NE above shows the stored
  // totals differ, so matching values here can only come from the recount.
  const RecountedTotals recounted = RecountedContestTotals(facts_.Contest, facts_.Extra, facts_.Rules);
  EXPECT_FALSE(QsoTable) << "the QSO file is closed again";
  const BandSummary shown = ComputeBandSummary(facts_.Rules, recounted.Contest, recounted.Extra);
  EXPECT_EQ(std::vector<std::string>({shown.QsoTotalText, shown.MultiplierTotalText, shown.PointsTotalText,
                                      shown.ScoreText}),
            std::vector<std::string>({"4 QSO", "4 Multi x", "40012 Punkte =", "160048 Pkt."}));
}

// Every file output that cannot be written whole (a disk that fills at
// once, or after some bytes) leaves no file under the chosen name: a file
// that was there stays as it was, no temporary file is left, and the
// failure is said. Written whole, the file is there.
TEST_F(DispatchTest, AFailedFileOutputLeavesNoFileUnderItsName) {
  // Three passes: a limit of 0 fails at the first byte with no earlier file, a limit of 200 fails
  // part way over a file already holding "earlier", and no limit must write the file whole. Only
  // the 200 pass creates the earlier file.
  const int codes[] = {OcElogCover, OcElogQsoList, OcStf,     OcAdif,           OcCabrillo,
                       OcElogBandList, OcElogComplete, OcCsv, OcElogMultiCheck, OcEdi};
  for (const std::optional<std::size_t> limit : {std::optional<std::size_t>(0), std::optional<std::size_t>(200),
                                                 std::optional<std::size_t>()}) {
    for (const int code : codes) {
      SCOPED_TRACE(std::to_string(code) + " limit " + (limit ? std::to_string(*limit) : "none"));
      const std::string name = "out" + std::to_string(code) + (limit ? std::to_string(*limit) : "") + ".txt";
      const bool earlier = limit && *limit > 0;
      if (earlier) std::ofstream(dir_ / name, std::ios::binary) << "earlier";
      ui_.ClearEvents();
      ui_.AnswerSaveFile(Path(name));
      // ADIF asks one yes/no question before writing; the answer no is queued so that Produce
      // finds no answer left over.
      if (code == OcAdif) ui_.AnswerYesNo(false);
      // The limit is cleared right after each call, so later outputs and later tests write without
      // a limit.
      TextFileSink::LimitBytesForTests(limit);
      Produce(code);
      TextFileSink::LimitBytesForTests(std::nullopt);
      const auto notes = ui_.Texts(UiEventKind::Information);
      ASSERT_FALSE(notes.empty());
      if (!limit) {
        EXPECT_FALSE(FileBytes(Path(name)).empty());
        continue;
      }
      EXPECT_EQ(notes.back(), "Die Datei " + Path(name) + " konnte nicht geschrieben werden.");
      if (earlier)
        EXPECT_EQ(FileBytes(Path(name)), "earlier");
      else
        EXPECT_FALSE(Exists(name));
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// With Finish failing, each paper output gives exactly one message. A printer answer is queued in
// every pass because each Produce uses it up.
TEST_F(DispatchTest, PrintJobThatCannotBeEndedIsSaid) {
  printer_.FailFinish();
  for (const int code : {OcPaperMultiCheck, OcPaperQsoList}) {
    ui_.ClearEvents();
    ui_.AnswerPrinter(true);
    Produce(code);
    EXPECT_EQ(ui_.Texts(UiEventKind::Information),
              std::vector<std::string>{"Der Druckauftrag konnte nicht abgeschlossen werden."})
        << code;
  }
}

// Record id 0 makes the contest log fail to open. The save dialog has already named the file, and
// the check shows that no file is left behind.
TEST_F(DispatchTest, UnopenableLogIsSaidAndItsEmptyFileRemoved) {
  facts_.Contest.RecordId = 0;
  ui_.AnswerSaveFile(Path("d.STF"));
  Produce(OcStf);
  EXPECT_FALSE(std::filesystem::exists(Path("d.STF")));
  EXPECT_EQ(ui_.Texts(UiEventKind::Information).back(), "Die QSO-Datei des Contests konnte nicht ge\xF6" "ffnet werden.");
  EXPECT_TRUE(shown_.empty());
}

// With the fixture's contest code the complete file joins the summary and the QSO list; contest
// 'i' joins the summary and the band list instead.
TEST_F(DispatchTest, CompleteFileJoinsSummaryAndListOrBandList) {
  ui_.AnswerSaveFile(Path("e.TXT"));
  Produce(OcElogComplete);
  std::string text = FileBytes(Path("e.TXT"));
  EXPECT_NE(text.find("Endergebnis:"), std::string::npos);
  EXPECT_NE(text.find("QSO-Liste"), std::string::npos);
  EXPECT_EQ(text.find("Band List"), std::string::npos);

  facts_.Contest.ContestCode = 'i';
  ui_.AnswerSaveFile(Path("f.TXT"));
  Produce(OcElogComplete);
  text = FileBytes(Path("f.TXT"));
  EXPECT_NE(text.find("Endergebnis:"), std::string::npos);
  EXPECT_NE(text.find("Band List"), std::string::npos);
  EXPECT_EQ(text.find("QSO-Liste"), std::string::npos);
}

// The save dialog is cancelled in every case, so only the steps before it run. Each case counts
// one more information message than the notes it lists, from the note that precedes the save
// dialog.
TEST_F(DispatchTest, PeriodsAreAskedForContestsEAndOWhereTheBuildTakesThem) {
  struct Case {
    KivBuild build;
    char code;
    bool asked;
    std::size_t notes;  // information boxes before the save dialog
  } const cases[] = {
      {KivBuild::Kivmvp, 'E', true, 0}, {KivBuild::Kivmvp, 'O', true, 1}, {KivBuild::Kivmvp, 'V', false, 0},
      {KivBuild::Kivnac, 'E', false, 0}, {KivBuild::Kivnac, 'O', false, 0},
      {KivBuild::Kivoqrp, 'E', true, 0}, {KivBuild::Kivoqrp, 'O', false, 0},
  };
  for (const Case& c : cases) {
    SetCurrentBuild(c.build);
    facts_.Contest.ContestCode = c.code;
    asked_.clear();
    ui_.ClearEvents();
    ui_.AnswerSaveFile(std::nullopt);
    Produce(OcCsv);
    EXPECT_EQ(asked_.size(), c.asked ? 1u : 0u) << c.code;
    EXPECT_EQ(ui_.Texts(UiEventKind::Information).size(), c.notes + 1) << c.code;
  }
}

}  // namespace
