/*
 * Tests how contest rules are found and shown for each program build. ContestRulesDestination maps
 * a build and a one-character contest code to a kind (document, web page, rules window or language
 * question) and a target, and RulesWindowFile chooses the RTF file for the window, falling back to
 * a default. ShowContestRules acts on the destination through the UI service, which ScriptedUi
 * records and answers from queued replies. Twagregeln is the rules window: it loads the RTF
 * read-only, closes on Esc and prints. BuildScope sets the global current build for one test and
 * restores the earlier build when it leaves scope.
 */
#include "rulesviewer.h"
#include "programbuild.h"
#include "qtmodal.h"
#include "qtuiservice.h"
#include "scriptedui.h"
#include "ruleswindow.h"
#include "workdir.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using K = RulesDestinationKind;
using B = KivBuild;

class BuildScope {
 public:
  // previous_ is read in the initializer, before SetCurrentBuild overwrites it, so the destructor
  // can put it back.
  explicit BuildScope(KivBuild build) : previous_(CurrentBuild()) { SetCurrentBuild(build); }
  ~BuildScope() { SetCurrentBuild(previous_); }

 private:
  KivBuild previous_;
};

// Gives the build's name for failure messages only.
const char* Name(KivBuild build) { return BuildName(build).data(); }

}  // namespace

TEST(ContestRulesDestination, FollowsTheTableOfEachBuild) {
  struct Case {
    KivBuild build;
    char code;
    K kind;
    const char* target;  // document or rules file; a web page is only checked for its scheme
  };
  const Case cases[] = {
      {B::Kivwag, '1', K::Document, "darc-10m.htm"},
      {B::Kivwag, 'm', K::Document, "AUSSCHREIBUNG MOBILTEST.pdf"},
      {B::Kivwag, '6', K::WebPage, ""},
      {B::Kivwag, 'W', K::WebPage, ""},
      {B::Kivwag, 'V', K::Window, "MVPR.RTF"},
      {B::Kivwag, 'X', K::Window, "XMASR_2012.RTF"},
      {B::Kivwag, 'N', K::Window, "nacr.RTF"},
      {B::Kivwag, 'z', K::Window, "MVPR.RTF"},  // outside the catalogue
      {B::Kivagcw, 'L', K::Document, "Ruhrgebcontest_2012.pdf"},
      {B::Kivagcw, 'U', K::WebPage, ""},
      {B::Kivagcw, '1', K::Document, "darc-10m.htm"},
      {B::Kivoqrp, '6', K::Window, "HSCr.RTF"},
      {B::Kivoqrp, 'Z', K::Window, "iparcR.RTF"},
      {B::Kivoqrp, 'K', K::Document, "KA13_TXT.pdf"},
      {B::Kivoqrp, 'O', K::Document, "SH-Aktivitaet2013.pdf"},
      {B::Kivoqrp, 'b', K::Document, "oqrp.htm"},
      {B::Kivoqrp, 'X', K::Window, "XMAS.HTM"},
      {B::Kivbb, '7', K::Window, "digr.RTF"},
      {B::Kivbb, 'e', K::Window, "NORDR.RTF"},
      {B::Kivbb, 'k', K::Window, "qcwar.RTF"},
      {B::Kivbb, 'X', K::Document, "XMASR.htm"},
      {B::Kivbb, 'T', K::Document, "x-contest 2012.pdf"},
      {B::Kivbb, 'E', K::WebPage, ""},
      {B::Kivbb, 'Y', K::WebPage, ""},
      {B::Kivbb, 'b', K::Document, "oqrp.htm"},
      {B::Kivmvp, '7', K::Window, "digr.RTF"},  // as kivbb
      {B::Kivmvp, '5', K::Document, "funkertag_2012.pdf"},
      {B::Kivmvp, 'B', K::Document, "bwa2013.txt"},
      {B::Kivmvp, 'X', K::Window, "XMASR_2012.RTF"},
      {B::Kivmvp, 'Y', K::Window, "KIVVFDB.RTF"},
      {B::Kivmvp, 'b', K::Window, "OQRPR_2012.RTF"},
      {B::Kivmvp, 'p', K::Window, "dsw_2012.RTF"},
      {B::Kivmvp, 'h', K::Document, "ausschreibung-raw-2013.pdf"},
      {B::Kivparty, 'B', K::Document, "BWA.HTM"},
      {B::Kivparty, 'P', K::Document, "kivparty_02_2013.pdf"},
      {B::Kivparty, 'Y', K::Window, "KIVVFDB.RTF"},
      {B::Kivnac, '6', K::WebPage, ""},
      {B::Kivnac, 'i', K::WebPage, ""},
      {B::Kivnac, '1', K::Window, "darc10r.RTF"},
      {B::Kivnac, 'P', K::Window, "PARTYFR.RTF"},
      {B::Kivnac, 'X', K::Window, "XMASR.RTF"},
      {B::Kivnac, 'o', K::Window, "MVPR.RTF"},
  };
  for (const Case& c : cases) {
    const RulesDestination destination = ContestRulesDestination(c.build, c.code);
    EXPECT_EQ(destination.kind, c.kind) << Name(c.build) << ' ' << c.code;
    // rfind with position 0 can only match at index 0, so comparing its result with 0 is a
    // starts-with test.
    if (c.kind == K::WebPage)
      EXPECT_EQ(destination.target.rfind("http://", 0), 0u) << Name(c.build) << ' ' << c.code;
    else
      EXPECT_EQ(destination.target, c.target) << Name(c.build) << ' ' << c.code;
  }
  // The same code 'l' leads to different targets in two builds, which shows that each build keeps
  // its own table.
  EXPECT_NE(ContestRulesDestination(B::Kivagcw, 'l').target, ContestRulesDestination(B::Kivwag, 'l').target);
  EXPECT_EQ(ContestRulesDestination(B::Kivnac, 'j').kind, K::AskEnglish);
}

TEST(RulesWindowFile, CodesWithoutAnEntryOfTheBuildGetTheDefault) {
  struct Case {
    KivBuild build;
    char code;
    const char* file;
  };
  // Codes that have no window entry in their build fall back to a default that differs between
  // builds (kivhtp.RTF or MVPR.RTF), and '\0' falls back too.
  const Case cases[] = {
      {B::Kivwag, 'q', "kivhtp.RTF"},   {B::Kivbb, 'q', "MVPR.RTF"},    {B::Kivbb, 'Y', "MVPR.RTF"},
      {B::Kivbb, 'p', "MVPR.RTF"},      {B::Kivbb, 'b', "OQRPR.RTF"},   {B::Kivparty, 'q', "MVPR.RTF"},
      {B::Kivmvp, 'q', "kivhtp.RTF"},   {B::Kivnac, 'g', "MVPR.RTF"},   {B::Kivnac, 'Y', "VFDBR.RTF"},
      {B::Kivwag, 'j', "MVPR.RTF"},     {B::Kivwag, '\0', "MVPR.RTF"},
  };
  for (const Case& c : cases) EXPECT_EQ(RulesWindowFile(c.build, c.code), c.file) << Name(c.build) << ' ' << c.code;
}

class ShowContestRulesTest : public WorkDirTest {};

TEST_F(ShowContestRulesTest, OpensWebPagesAndExistingDocumentsThroughTheOpener) {
  BuildScope build(B::Kivwag);
  ScriptedUi ui;
  WriteFile("darc-10m.htm", "<html></html>");
  // 'W' opens an address and '1' opens the existing file by its full Path, while '4' opens nothing
  // and raises no message.
  ShowContestRules('W');
  ShowContestRules('1');
  ShowContestRules('4');  // RTC-Party.pdf is missing: nothing is opened, nothing is said
  EXPECT_EQ(ui.Texts(UiEventKind::OpenAddress),
            std::vector<std::string>{ContestRulesDestination(B::Kivwag, 'W').target});
  EXPECT_EQ(ui.Texts(UiEventKind::OpenDocument), std::vector<std::string>{Path("darc-10m.htm")});
  EXPECT_TRUE(ui.Texts(UiEventKind::Information).empty());
}

TEST_F(ShowContestRulesTest, DocumentPathIsNotTakenForAMailAddress) {
  BuildScope build(B::Kivwag);
  ScriptedUi ui;
  // The working directory gets a name containing '@', and the file under it must still go to
  // OpenDocument, never to OpenAddress.
  std::filesystem::create_directory("a@b\xC3\x98");
  std::filesystem::current_path("a@b\xC3\x98");
  WriteFile("a@b\xC3\x98/darc-10m.htm", "x");
  ShowContestRules('1');
  EXPECT_EQ(ui.Texts(UiEventKind::OpenDocument), std::vector<std::string>{Path("a@b\xD8/darc-10m.htm")});
  EXPECT_TRUE(ui.Texts(UiEventKind::OpenAddress).empty());
}

TEST_F(ShowContestRulesTest, KivnacAsksForTheLanguageOfTheMsSprintRules) {
  BuildScope build(B::Kivnac);
  ScriptedUi ui;
  const RulesDestination destination = ContestRulesDestination(B::Kivnac, 'j');
  WriteFile(destination.target, "en");
  WriteFile(destination.germanTarget, "de");
  // Answers are used in order: Yes opens the English target, then No opens germanTarget, and the
  // question text is the same both times.
  ui.AnswerYesNo(true).AnswerYesNo(false);
  ShowContestRules('j');
  ShowContestRules('j');
  EXPECT_EQ(ui.Texts(UiEventKind::Question), (std::vector<std::string>{"English?", "English?"}));
  EXPECT_EQ(ui.Texts(UiEventKind::OpenDocument),
            (std::vector<std::string>{Path(destination.target), Path(destination.germanTarget)}));
}

TEST_F(ShowContestRulesTest, WindowShowsTheRulesFileReadOnly) {
  BuildScope build(B::Kivwag);
  ScriptedUi ui;
  WriteFile("MVPR.RTF", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 MVP-Contest\\par Punkte: 1 je QSO\\par}");
  QString shown;
  bool readOnly = false;
  // The callback runs while the modal is up. It reaches the concrete Twagregeln through
  // QtModalDialog, and its return value becomes the dialog result.
  ui.AnswerModal([&](ModalDialog& d) {
    auto& rules = dynamic_cast<Twagregeln&>(dynamic_cast<QtModalDialog&>(d).Dialog());
    shown = rules.redit->toPlainText();
    readOnly = rules.redit->isReadOnly();
    EXPECT_EQ(rules.ContestCode(), 'V');
    return int(mrCancel);
  });
  ShowContestRules('V');
  EXPECT_EQ(ui.Texts(UiEventKind::Modal), std::vector<std::string>{"Regeln"});
  // The RTF shows as plain text, with each \par as a line end.
  EXPECT_EQ(shown, QStringLiteral("MVP-Contest\nPunkte: 1 je QSO\n"));
  EXPECT_TRUE(readOnly);
  // Zero pending answers shows that the queued modal answer was used.
  EXPECT_EQ(ui.PendingAnswers(), 0u);
}

TEST_F(ShowContestRulesTest, MissingRulesFileIsReportedAndTheWindowOpensEmpty) {
  BuildScope build(B::Kivwag);
  ScriptedUi ui;
  // A window built directly still opens, with an empty editor, after reporting the missing file.
  Twagregeln rules('V');
  EXPECT_TRUE(rules.redit->toPlainText().isEmpty());
  EXPECT_EQ(ui.Texts(UiEventKind::Information),
            std::vector<std::string>{"Die Datei MVPR.RTF kann nicht ge\xF6" "ffnet werden."});
}

TEST_F(ShowContestRulesTest, EscInTheTextClosesLikeSchliessen) {
  ScriptedUi ui;
  WriteFile("MVPR.RTF", "{\\rtf1 x}");
  Twagregeln rules('V');
  rules.show();
  // Esc goes to the text editor, not the dialog, and the window still closes with mrCancel.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(rules.redit, &esc);
  EXPECT_FALSE(rules.isVisible());
  EXPECT_EQ(rules.result(), mrCancel);
}

TEST_F(ShowContestRulesTest, PrintsToThePrinterChosenInThePrintDialog) {
  ScriptedUi ui;
  WriteFile("MVPR.RTF", "{\\rtf1 Regeln des Contests}");
  Twagregeln rules('V');
  // ApplicationPrinter is shared; output goes to a PDF file, so no device is needed.
  QPrinter& printer = ApplicationPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(Path("regeln.pdf")));
  // The first click gets a declined print dialog and writes nothing; the second is accepted and
  // writes a PDF named "Contest-Regeln".
  ui.AnswerPrinter(false).AnswerPrinter(true);
  rules.Button1->click();
  EXPECT_FALSE(std::filesystem::exists("regeln.pdf"));
  rules.Button1->click();
  EXPECT_EQ(ReadFile("regeln.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(printer.docName(), QStringLiteral("Contest-Regeln"));
}
