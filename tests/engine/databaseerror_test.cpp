/*
 * Tests the database start-up and its error reporting. Starting the database installs a
 * DatabaseErrorHandler and a retry prompt. A failed start or a fatal table error ends in an
 * information box, a dump file and an exit status. The error texts and lock questions are checked
 * for each language. DatabaseStartTest runs each test in a temporary directory made current, with
 * a fixed clock so the dump's time line is known. Its exit hook records the status instead of
 * ending the process, and ScriptedUi captures every box and question and supplies the yes/no
 * answers.
 */
#include "databaseerror.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "clock.h"
#include "datatable.h"
#include "language.h"
#include "programdirectoryscope.h"
#include "scriptedui.h"
#include "tablepool.h"
#include "tempdir.h"

namespace {

constexpr int kRecordLength = 30;

// Key 1: the eight characters at offset 4.
void BuildNameKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  // Any other key number leaves key untouched. MakeTable defines key 1 with length 8 and pads each
  // name with spaces to eight bytes, so the key always fills it.
  if (keyNumber == 1) key.assign(reinterpret_cast<const char*>(record) + 4, 8);
}

class DatabaseStartTest : public TempDirTest {
 protected:
  // The old working directory is saved before the switch so TearDown can return to it. Relative
  // names such as NAMES.DAT and ZKR.ERR then land in the temporary directory.
  void SetUp() override {
    TempDirTest::SetUp();
    previousDirectory_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    programDirectory_.emplace(dir_.string() + "/");
    SetFixedClock({2026, 12, 4, 9, 5, 0, 0});
    SetShellExitHook([this](int status) { exitStatus_.push_back(status); });
    LanguageFlag = 1;
  }
  // The table is closed before the file manager stops. The retry handler is reset to one that
  // declines and the exit hook is removed, so no later test inherits this test's prompt or hook.
  void TearDown() override {
    if (table_) {
      DoneDataTable(table_);
      delete table_;
    }
    if (FileManagerStarted()) StopFileManager();
    InstallErrorHandler(nullptr);
    ResetErrorStack();
    SetDefaultRetryHandler([](const std::string&, std::uint8_t) { return false; });
    SetShellExitHook(nullptr);
    ClearFixedClock();
    LanguageFlag = 1;
    programDirectory_.reset();
    std::filesystem::current_path(previousDirectory_);
    TempDirTest::TearDown();
  }

  // A table "NAMES" with two records.
  void MakeTable() {
    table_ = InitDataTable("NAMES", "NAMES", false, false, false, true, kRecordLength, 1,
                           buffer_, kRecordLength, BuildNameKey, 32);
    ASSERT_NE(table_, nullptr);
    DefineKey(table_, 1, 8, false);
    for (const char* name : {"ALPHA   ", "BRAVO   "}) {
      // The buffer is zeroed for each record so its first four bytes are zero; AddRecord refuses a
      // record whose head is not zero.
      std::memset(buffer_, 0, sizeof buffer_);
      std::memcpy(buffer_ + 4, name, 8);
      AddRecord(table_);
      ASSERT_EQ(ShellStatus, 0);
    }
  }

  std::string FileText(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path previousDirectory_;
  std::optional<ProgramDirectoryScope> programDirectory_;
  std::vector<int> exitStatus_;
  DataTable* table_ = nullptr;
  std::uint8_t buffer_[kRecordLength] = {};
};

TEST_F(DatabaseStartTest, StartInstallsTheHandlerAndThePromptAndMissingFilesAreCreatedSilently) {
  ScriptedUi ui;
  ASSERT_TRUE(StartDatabase());
  EXPECT_NE(dynamic_cast<DatabaseErrorHandler*>(&ErrorHandler()), nullptr);
  EXPECT_EQ(ErrorHandler().DumpFileName, "ZKR.ERR");
  MakeTable();
  EXPECT_TRUE(Exists("NAMES.DAT"));
  // Creating the table's files raised no box or question.
  EXPECT_TRUE(ui.Events().empty());
  std::uint16_t retries = 0;
  RetryHandlerProc handler;
  // The retry handler for the table is the prompt installed by StartDatabase. Answering no makes
  // it return false, and its question starts with the alias.
  GetRetryHandler(table_, retries, handler);
  ASSERT_TRUE(handler);
  ui.AnswerYesNo(false);
  EXPECT_FALSE(handler("NAMES", kRetryLocked));
  EXPECT_EQ(ui.Texts(UiEventKind::Question),
            std::vector<std::string>{"NAMES:  Record oder Datei gelockt. Noch einmal versuchen? "});
}

TEST_F(DatabaseStartTest, FailedStartIsDumpedToQvErrAndEndsTheProgram) {
  ScriptedUi ui;
  ASSERT_TRUE(StartFileManager());
  // Only the file manager is started, so no DatabaseErrorHandler is installed. The failure is
  // dumped to QV.ERR rather than ZKR.ERR, and the exit hook sees status 1 once.
  EXPECT_FALSE(StartFileManager());  // started twice: shell code 28744
  EXPECT_EQ(exitStatus_, std::vector<int>{1});
  EXPECT_EQ(FileText("QV.ERR"), "\r\n*->  04/12/2026  09:05\r\n     - Err: 72\r\n");
  EXPECT_FALSE(Exists("ZKR.ERR"));
  EXPECT_EQ(ui.Texts(UiEventKind::Information),
            std::vector<std::string>{"Fehlercode:       72\rDas Programm wird abgebrochen. \r\r\r\r"});
}

TEST_F(DatabaseStartTest, DefectiveIndexIsReportedDumpedAndDeleted) {
  ScriptedUi ui;
  ASSERT_TRUE(StartDatabase());
  MakeTable();
  ASSERT_TRUE(Exists("NAMES.IX"));
  // A read of the table meets a defective index page.
  if (BeginTableOperation(table_, 0x2000)) PushCode(table_, 10070, 1);
  EndTableOperation(table_);

  EXPECT_EQ(exitStatus_, std::vector<int>{1});
  const std::vector<std::string> boxes = ui.Texts(UiEventKind::Information);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0],
            "Fehlercode:    10070\rDas Programm wird abgebrochen. \r"
            "M\xF6gliche Fehlerursache: Indexdatei defekt.\r"
            "Die Indexdatei wird beim n\xE4" "chsten\r"
            "Programmstart neu aufgebaut.\r");
  const std::string dump = FileText("ZKR.ERR");
  EXPECT_EQ(dump.rfind("\r\n*->  04/12/2026  09:05\r\n     Fileblock  " + Path("NAMES") +
                           "\r\n     - Err: 10070\r\n",
                       0),
            0u)
      << dump;
  EXPECT_FALSE(Exists("NAMES.IX"));

  // The shell's exit procedure at process end reports the same errors once only.
  ShellExitProc();
  EXPECT_EQ(ui.Texts(UiEventKind::Information).size(), 1u);
  EXPECT_EQ(FileText("ZKR.ERR"), dump);
}

// The code is right-aligned in nine characters after the label: 98 gets seven spaces, 10070 gets
// four. Each text must fit the checked limit of 255 characters.
TEST(DatabaseErrorText, SixLinesThatFitTheBox) {
  struct Case {
    std::uint8_t language;
    std::int32_t code;
    std::string text;
  };
  const Case cases[] = {
      {1, 10140,
       "Datenbankzugriff verweigert!\rDas Programm wird abgebrochen. \r"
       "M\xF6gl.Ursachen: anderes KIV-Programm nutzt den Datenordner o.Datei bzw. Ordner schreibgesch\xFCtzt.\r"
       "M\xF6gl.Behebung: anderes KIV-Programm beenden o.Schreibrechte f\xFCr Ordner und Dateien geben.\r\r"},
      {0, 10140,
       "No data access!\rThe program will be cancled. \r"
       "Possible cause: another KIV program uses the data folder, or a file or the folder is read-only.\r"
       "Possible correction: end the other KIV program or allow writing to the folder and its files.\r\r"},
      {0, 10070,
       "errorcode:    10070\rThe program will be cancled. \rPossible error cause: incorrect index file.\r"
       "The index file is rebuilt at the\rnext start of the program.\r"},
      {1, 98, "Fehlercode:       98\rDas Programm wird abgebrochen. \r\r\r\r"},
      {0, 10075,
       "errorcode:    10075\rThe program will be cancled. \rPossible error cause: Not enough "
       "disk space.\rPossible error correction: Increase free space\ron hard disk.\r"},
      {1, 10465,
       "Fehlercode:    10465\rDas Programm wird abgebrochen. \r"
       "M\xF6gliche Fehlerursache: Reorg. fehlgeschlagen.\r"
       "M\xF6gliche Fehlerbehebung: Tritt gleicher Fehler\r"
       "nach Neustart wieder auf: Benennen Sie .SAV-\rDateien in .DAT-Dateien um."},
  };
  for (const Case& c : cases) {
    // Going by the expected texts, LanguageFlag 1 gives German and 0 gives English. It is set back
    // to 1 after the loop.
    LanguageFlag = c.language;
    EXPECT_EQ(DatabaseErrorText(c.code), c.text) << c.code;
    EXPECT_LE(c.text.size(), 255u) << c.code;  // no box is cut
  }
  LanguageFlag = 1;
}

TEST(LockRetryPrompt, QuestionsByReasonAndLanguage) {
  struct Case {
    std::uint8_t language;
    std::uint8_t reason;
    std::string question;
  };
  // The alias has 45 characters, but only the first 40 appear before the colon. The reason text
  // then follows after its own leading space.
  const std::string alias(45, 'Q');
  const std::string head = alias.substr(0, 40) + ": ";
  // Reason 99 is not a known reason and gets the same question as kRetryOtherError.
  const Case cases[] = {
      {1, kRetryRecordLockFailed, head + " LockRec gescheitert. Noch einmal versuchen? "},
      {1, kRetryFileLockFailed, head + " LockFileBlock gescheitert. Noch einmal versuchen? "},
      {1, kRetryRecordDeleted, head + " Satz bereits gel\xF6scht. Neuanlegen? "},
      {1, kRetryDriveNotReady, head + " Laufwerk nicht bereit. Noch einmal versuchen? "},
      {1, kRetryOtherError, head + " undefinierter Fehler. Noch einmal versuchen? "},
      {1, 99, head + " undefinierter Fehler. Noch einmal versuchen? "},
      {0, kRetryLocked, head + " Record or file locked. Retry ? "},
      {0, kRetryRecordDeleted, head + " Record already deleted. New add ? "},
      {0, kRetryDriveNotReady, head + " Drive not ready. Retry ? "},
  };
  for (const Case& c : cases) {
    ScriptedUi ui;
    // Each case gets a new ScriptedUi, so Texts holds only that case's question; answering yes
    // makes the prompt return true.
    ui.AnswerYesNo(true);
    LanguageFlag = c.language;
    EXPECT_TRUE(LockRetryPrompt(alias, c.reason));
    EXPECT_EQ(ui.Texts(UiEventKind::Question), std::vector<std::string>{c.question});
  }
  LanguageFlag = 1;
  ScriptedUi silent;
  // Rebuilding an index and creating a data file are agreed to without any question.
  EXPECT_TRUE(LockRetryPrompt("QZKK", kRetryRebuildIndex));
  EXPECT_TRUE(LockRetryPrompt("QZKK", kRetryCreateDataFile));
  EXPECT_TRUE(silent.Events().empty());
}

}  // namespace
