#include <QLabel>
#include <QPixmap>
#include <QCoreApplication>
#include <fstream>
#include <iterator>

#include "contestlist.h"
#include "opdate.h"
#include "programfixture.h"
#include "datatable.h"
#include "fillconfigdialog.h"
#include "layoutcheck.h"
#include "lookupfiles.h"
#include "setuprecord.h"

namespace {

const std::string kPrefixWarningStart = "Achtung: Die Pr\xE4" "fixdatei konnte nicht gefunden werden";

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

using StartupTest = ProgramTest;

TEST_F(StartupTest, FirstStartCreatesSetupWarnsOnceAndOpensNew) {
  ui_.AnswerModal(mrCancel);  // the configuration dialog of "Neu"
  Start(KivBuild::Kivmvp);
  ASSERT_TRUE(halts_.empty());
  EXPECT_TRUE(Window().isVisible());
  Settle();

  const auto notes = ui_.Texts(UiEventKind::Information);
  ASSERT_EQ(notes.size(), 2u);  // the prefix warning, the version reminder of "Neu"
  EXPECT_TRUE(StartsWith(notes[0], kPrefixWarningStart));
  EXPECT_FALSE(StartsWith(notes[1], kPrefixWarningStart));
  EXPECT_EQ(ui_.Texts(UiEventKind::Modal).size(), 1u);
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
  EXPECT_TRUE(windows_.stdLogs.empty());  // cancelled: no log window

  ASSERT_TRUE(OpenSetupFile());
  EXPECT_EQ(UsedRecords(SetupTable), 1);
  CloseSetupFile();
}

// The first contest of a fresh folder names the own call, "für" before it
// at once, on the same line.
TEST_F(StartupTest, FirstContestShowsTheOwnCallAfterItsCaption) {
  ui_.AnswerModal(FillAndStart);  // the configuration dialog of "Neu"
  ui_.AnswerModal(mrCancel);      // the after-log dialog
  Start(KivBuild::Kivmvp);
  Settle();
  ASSERT_EQ(ui_.PendingAnswers(), 0u);
  const QLabel& call = *Window().lCall;
  const QLabel& caption = *Window().lUtils;
  EXPECT_EQ(call.text().toStdString(), "DL1ABC");
  EXPECT_TRUE(caption.isVisible());
  EXPECT_EQ(caption.text(), QString::fromUtf8("f\xC3\xBCr"));
  EXPECT_LT(caption.geometry().right(), call.x());
  EXPECT_LT(caption.y(), call.geometry().bottom());
  EXPECT_LT(call.y(), caption.geometry().bottom());
}

// With a country list the first start builds the prefix file and says so in
// one box; the next start finds the file and says nothing about it.
TEST_F(StartupTest, FirstStartBuildsThePrefixFileFromTheCountryListOnce) {
  const std::string list = countrylist::WriteList(dir_);
  UseCountryList(list);
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first);
    ui_.ClearEvents();
    ui_.AnswerModal(mrCancel);  // the configuration dialog of "Neu"
    Start(KivBuild::Kivmvp);
    Settle();
    const auto notes = ui_.Texts(UiEventKind::Information);
    ASSERT_EQ(notes.size(), first ? 2u : 1u);  // the prefix file's box, the version reminder of "Neu"
    if (first) {
      EXPECT_TRUE(StartsWith(notes[0], "Die Pr\xE4" "fixdatei QZPREFIX wurde aus der L\xE4nderliste " + list +
                                           " erstellt: 36 Pr\xE4" "fixe"))
          << notes[0];
    }
    EXPECT_FALSE(StartsWith(notes.back(), kPrefixWarningStart));
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
    Stop();
  }
}

TEST_F(StartupTest, OtherProgramsContestsAreNotListedAndNoAutomaticNew) {
  WithDatabase([&] {
    StoreContest('W', "WAG 2012", DateFromDMY(13, 10, 2012), DateFromDMY(14, 10, 2012));
    StoreContest('8', "AGCW", DateFromDMY(1, 3, 2013), 0);
  });
  Start(KivBuild::Kivmvp);
  Settle();
  EXPECT_EQ(Rows(), 0);
  EXPECT_TRUE(ui_.Texts(UiEventKind::Modal).empty());
  EXPECT_EQ(ui_.Texts(UiEventKind::Information).size(), 1u);  // the prefix warning only
}

TEST_F(StartupTest, CaptionOfEachProgram) {
  const std::pair<KivBuild, std::string> cases[] = {
      {KivBuild::Kivwag, "Velmar KIV WAG Version 2013-1.5 \"WORKED ALL GERMANY\" Contest"},
      {KivBuild::Kivagcw, "Velmar KIV AGCW Version 2013-3.0 VHF/UHF-Contest"},
      {KivBuild::Kivoqrp, "Velmar KIV O-QRP Version 2013-1.0 Original-QRP-Contest"},
      {KivBuild::Kivbb, "Velmar KIV BB Version 2012-1.0  Brandenburg-Berlin-Contest"},
      {KivBuild::Kivmvp, "Velmar KIV MVP Version 2013-1.0  MVP-Contest"},
      {KivBuild::Kivparty, "Velmar KIV Party Version 2013-1.0  Februar-QSO-Party 2013"},
      {KivBuild::Kivnac, "Velmar KIV NAC Version 2009-2.0  Nordic Activity Contest"},
  };
  WithDatabase([&] { StoreContest('X', "not listed", 0, 0); });  // no automatic "Neu"
  for (const auto& [build, caption] : cases) {
    Start(build);
    EXPECT_EQ(Window().windowTitle().toStdString(), caption);
    EXPECT_EQ(Window().ContestCode, BuildProfileOf(build).ContestCode);
    EXPECT_TRUE(Window().lCall->text().isEmpty());
    // The picture of the main window, for a look at each program.
    Window().resize(1024, 720);
    Window().FormResize();
    const std::string file = std::string(BuildName(build)) + "_mainwindow.png";
    EXPECT_TRUE(Window().grab().save(QString::fromStdString(std::string(KIV_TEST_OUTPUT_DIR "/") + file)));
    Stop();
  }
  EXPECT_TRUE(halts_.empty());
}

// Each program's main window with a long own call, at its default size and
// on a 1366x768 screen: every text whole (the call inside the window) and
// every control in reach.
TEST_F(StartupTest, EachProgramsMainWindowShowsItsTextsAndControls) {
  WithDatabase([&] { StoreContest('X', "not listed", 0, 0); });  // no automatic "Neu"
  for (KivBuild build : kAllBuilds) {
    SCOPED_TRACE(BuildName(build));
    Start(build);
    Window().lCall->setText("OE/DL0ABC/P");
    Window().FormResize();
    CheckWindowLayout(Window(), std::string(BuildName(build)) + "_main");
    Stop();
  }
  EXPECT_TRUE(halts_.empty());
}

TEST_F(StartupTest, ShutDownSavesSettingsAndStopsTheDatabase) {
  WithDatabase([&] { StoreContest('V', "MVP", 0, 0); });
  Start(KivBuild::Kivmvp);
  OwnCall = "DL1ABC";
  Stop();
  EXPECT_FALSE(FileManagerStarted());
  EXPECT_EQ(LanguageFlag, 1);

  std::ifstream in(dir_ / "QZSETUP.DAT", std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), {});
  ASSERT_NE(data.find(std::string("\x06" "DL1ABC")), std::string::npos);
  WithDatabase([&] {
    ASSERT_TRUE(OpenSetupFile());
    FirstRecord(SetupTable, 1);
    ASSERT_EQ(ShellStatus, 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(SetupBuffer) + 3400, 7), std::string("\x06" "DL1ABC"));
    CloseSetupFile();
  });
}

TEST_F(StartupTest, SetupProfileIdPicksTheCurrentProfile) {
  // Without any profile the buffer is cleared and the id becomes 0.
  WithDatabase([&] { StoreContest('V', "MVP", 0, 0); });
  Start(KivBuild::Kivmvp);
  EXPECT_EQ(CurrentProfileId, 0);
  Stop();

  WithDatabase([&] {
    ASSERT_TRUE(OpenProfileFile());
    for (int i = 0; i < 7; ++i) {
      ClearRecordBuffer(ProfileTable);
      ProfileTable->VarWriteLength = 14699;  // the fixed section
      AddRecord(ProfileTable);
      ASSERT_EQ(ShellStatus, 0);
    }
    CloseProfileFile();
  });
  // Stored id -> current profile: 0 or below keeps 1, an unknown one takes the first.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 1}, {-3, 1}, {7, 7}, {9, 1}};
  for (const auto& [stored, expected] : cases) {
    WithDatabase([&] {
      ASSERT_TRUE(OpenSetupFile());
      FirstRecord(SetupTable, 1);
      if (ShellStatus != 0) {
        ClearRecordBuffer(SetupTable);
        AddRecord(SetupTable);
      }
      SetupRecord setup;
      setup.ReadFrom(SetupBuffer);
      setup.ProfileId = stored;
      setup.WriteTo(SetupBuffer);
      ModifyRecord(SetupTable);
      CloseSetupFile();
    });
    CurrentProfileId = 1;
    Start(KivBuild::Kivmvp);
    EXPECT_EQ(CurrentProfileId, expected) << stored;
    Stop();
  }
}

TEST_F(StartupTest, ContextHelpOpensTheHelpFileOnlyWhenItIsThere) {
  WithDatabase([&] { StoreContest('V', "MVP", 0, 0); });
  Start(KivBuild::Kivmvp);
  Window().btnHilfeQz3Click();
  EXPECT_TRUE(ui_.Texts(UiEventKind::OpenDocument).empty());
  { std::ofstream(dir_ / "kivcont.chm") << "help"; }
  Window().btnHilfeQz3Click();
  EXPECT_EQ(ui_.Texts(UiEventKind::OpenDocument), std::vector<std::string>{ProgramDirectory + "kivcont.chm"});
}

TEST_F(StartupTest, EscapeAsksAndNoKeepsTheProgramRunning) {
  WithDatabase([&] { StoreContest('V', "MVP", 0, 0); });
  Start(KivBuild::Kivmvp);
  Window().show();
  ui_.AnswerYesNo(false).AnswerYesNo(true);
  EXPECT_TRUE(Window().FormKeyDown(Qt::Key_Escape));
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(Window().FormKeyDown(Qt::Key_Escape));
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(ui_.Texts(UiEventKind::Question), (std::vector<std::string>{"Programm beenden?", "Programm beenden?"}));
}

}  // namespace
