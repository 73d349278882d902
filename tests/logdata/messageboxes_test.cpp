/*
 * Checks the message-box, shell-open and rebuild-notice routines against a ScriptedUi, which
 * records each text a routine would show or open under its event kind and hands back queued yes/no
 * answers. Each test makes its own ScriptedUi first, calls the routines, then reads the recorded
 * texts with Texts(kind). The ShellOpen fixture moves the current directory into a fresh temporary
 * directory holding two small files, and returns to the old directory before deleting it. The
 * rebuild test changes the globals ProgramDirectory and LanguageFlag and sets them back at the
 * end.
 */
#include "messageboxes.h"
#include "language.h"
#include "programdirectory.h"
#include "rebuildnotice.h"
#include "scriptedui.h"
#include "shellopen.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(MessageBoxes, BoxesShowOnlyTheirText) {
  ScriptedUi ui;
  // Answers are used in the order questions are asked, so AskYesNo gets true and AskYesNoText gets
  // false.
  ui.AnswerYesNo(true).AnswerYesNo(false);
  ShowOutputNote("Dateiausgabe:", "Datei X.EDI wurde erstellt.");
  ShowInputError("Ung\xFCltige Daten!", "Fehler bei DOK-Angabe");
  ShowTitledNote("Contest", "Punktberechnung fehlerhaft", "Es werden 0 Punkte angezeigt.");
  ShowNote("a");
  ShowErrorNote("Die Datei X konnte nicht erstellt werden.");
  EXPECT_TRUE(AskYesNo("t1", "t2", "English?", true));
  EXPECT_FALSE(AskYesNoText(" L\xF6schen \"Datensatz\""));
  // Only the body text of each note is recorded; headings and titles such as "Dateiausgabe:" and
  // "Contest" never appear here.
  EXPECT_EQ(ui.Texts(UiEventKind::Information),
            (std::vector<std::string>{"Datei X.EDI wurde erstellt.", "Fehler bei DOK-Angabe",
                                      "Es werden 0 Punkte angezeigt.", "a",
                                      "Die Datei X konnte nicht erstellt werden."}));
  // Questions go to their own kind, and only the question text is kept, not the titles "t1" and
  // "t2".
  EXPECT_EQ(ui.Texts(UiEventKind::Question), (std::vector<std::string>{"English?", " L\xF6schen \"Datensatz\""}));
}

class ShellOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directories.
    dir_ = std::filesystem::temp_directory_path() / ("shellopen_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    // The cases name documents relatively, so the two files written next count as existing ones.
    std::filesystem::current_path(dir_);
    std::ofstream("oqrp.htm") << "x";
    std::ofstream("AUSSCHREIBUNG MOBILTEST.pdf") << "x";
  }
  void TearDown() override {
    // Leaving the directory before remove_all means the directory being deleted is never the
    // current one.
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path old_, dir_;
};

TEST_F(ShellOpen, AddressesGoToTheOpenerAndOnlyExistingDocumentsAreOpened) {
  ScriptedUi ui;
  struct Case {
    const char* text;
    bool opened;
  };
  const Case cases[] = {
      {"https://www.example.org/regeln.html", true},
      {"HTTP://example.org", true},
      {"www.example.org", true},
      {"mailto:dl1abc@example.org", true},
      {"oqrp.htm", true},
      {"AUSSCHREIBUNG MOBILTEST.pdf", true},
      {"fehlt.pdf", false},
      {"rm -rf /; echo", false},
      {".", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(OpenWithShell(c.text), c.opened) << c.text;
  EXPECT_EQ(ui.Texts(UiEventKind::OpenAddress),
            (std::vector<std::string>{"https://www.example.org/regeln.html", "HTTP://example.org",
                                      "http://www.example.org", "mailto:dl1abc@example.org"}));
  // Documents are recorded with their full path under dir_, not with the relative name they were
  // given.
  EXPECT_EQ(ui.Texts(UiEventKind::OpenDocument),
            (std::vector<std::string>{(dir_ / "oqrp.htm").string(), (dir_ / "AUSSCHREIBUNG MOBILTEST.pdf").string()}));
}

TEST_F(ShellOpen, OpenLinkPrefixesMailAddressesAndUnslashesZeros) {
  ScriptedUi ui;
  // A bare mail address gets "mailto:" in front, and the byte \xD8 is recorded as the digit '0',
  // both in mail addresses and in URLs.
  EXPECT_TRUE(WebSS.OpenLink("dl\xD8" "abc@example.org"));
  EXPECT_TRUE(WebSS.OpenLink("MailTo:dl1abc@example.org"));
  EXPECT_TRUE(WebSS.OpenLink("https://example.org/a\xD8"));
  EXPECT_FALSE(WebSS.OpenLink("x@y mailto"));  // not prefixed again, and no address
  EXPECT_EQ(ui.Texts(UiEventKind::OpenAddress),
            (std::vector<std::string>{"mailto:dl0abc@example.org", "MailTo:dl1abc@example.org",
                                      "https://example.org/a0"}));
}

TEST(MessageBoxes, RebuildLossNamesFileCountAndLog) {
  struct Case {
    std::uint8_t language;
    const char* name;
    std::int32_t records;
    std::string text;
  };
  // ProgramDirectory is saved here and put back at the end, while LanguageFlag is simply set to 1
  // afterwards.
  const std::string saved = ProgramDirectory;
  ProgramDirectory = "/data/kiv/";
  // A bare name gets ProgramDirectory in front of its .MSG file, while a name with a directory
  // keeps that directory. The .DAT name shows only the base name. LanguageFlag 1 gives the German
  // text and 0 the English one, and a count of 1 gives the singular "record was".
  const std::vector<Case> cases = {
      {1, "QZKZ", 3,
       "Die Datei QZKZ.DAT war besch\xE4" "digt und wurde neu aufgebaut. Dabei gingen 3 Datens\xE4tze verloren. Was "
       "von ihnen erhalten ist, steht in der Datei /data/kiv/QZKZ.MSG."},
      {0, "/elsewhere/QZLK0002", 1,
       "The file QZLK0002.DAT was damaged and has been rebuilt. 1 record was lost. What is left of it is in the "
       "file /elsewhere/QZLK0002.MSG."},
  };
  for (const Case& c : cases) {
    LanguageFlag = c.language;
    RebuildLoss loss;
    loss.Name = c.name;
    loss.Records = c.records;
    EXPECT_EQ(RebuildLossText(loss), c.text);
  }
  LanguageFlag = 1;
  ProgramDirectory = saved;
}
