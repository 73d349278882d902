// The log window's keys and commands as the operator uses them: keys typed
// with QTest into the shown, active window.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "adifimportdialog.h"
#include "bandtable.h"
#include "contestlogstd.h"
#include "datafileopen.h"
#include "globalsettings.h"
#include "logwindowfixture.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "recorddoor.h"
#include "runloop.h"
#include "windowclosing.h"

namespace {

class CommandsTest : public LogWindowTest {
 protected:
  // One QSO of DL9ZZ on 80 m, the log's last.
  void AddLastQso() {
    ContestQsoRecord stored;
    stored.Call = "DL9ZZ";
    stored.Band = 'b';
    stored.QsoNumber = 1;
    AddQso(stored);
  }
  // The window as the operator meets it: the first entry prepared, shown
  // and active, the focus in the call field.
  std::unique_ptr<TContestLogStd> OpenShown() {
    auto window = Open();
    window->PrepareNextQso();
    window->show();
    QApplication::setActiveWindow(window.get());
    window->eCall->setFocus();
    return window;
  }
  static std::string Text(const QLineEdit& edit) { return ToCp1252(edit.text()); }
  // Saves the entry at the clock's time; the QSO stored last.
  static ContestQsoRecord SaveAndLoadLast(TContestLogStd& w) {
    w.timerzeitTimer();
    w.btnSpeichernClick();
    LastRecord(QsoTable, 13);
    EXPECT_EQ(ShellStatus, 0);
    return QsoDoor().Load();
  }
  std::string FileText(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Adds the callbook record of a call with the given fields.
  static void AddCallbookRecord(TContestLogStd& w, const std::string& call,
                                const std::vector<std::pair<int, std::string>>& fields) {
    ClearRecordBuffer(CallbookTable);
    w.SetCallbookField(0, call);
    for (const auto& [n, text] : fields) w.SetCallbookField(n, text);
    AddRecord(CallbookTable);
    ASSERT_EQ(ShellStatus, 0);
  }
};

TEST_F(CommandsTest, EscClosesTheBandListAndKeepsTheEntryASecondEscClearsIt) {
  rules.BandLetters[2] = 'd';
  rules.ModeNames[2] = "FM";
  auto w = OpenShown();
  QTest::keyClicks(w->eCall, "DL1ABC");
  QTest::keyClick(w->eCall, Qt::Key_F8);
  ASSERT_TRUE(w->listband->isVisible());
  QTest::keyClick(w->listband, Qt::Key_Escape);
  EXPECT_FALSE(w->listband->isVisible());
  EXPECT_EQ(Text(*w->eCall), "DL1ABC");
  EXPECT_EQ(Entry().Call, "DL1ABC");
  QTest::keyClick(w->eCall, Qt::Key_Escape);
  EXPECT_EQ(Text(*w->eCall), "");
  EXPECT_EQ(Entry().Call, "");

  // Esc with the mode list open clears the entry at once.
  QTest::keyClicks(w->eCall, "DL2XY");
  QTest::keyClick(w->eCall, Qt::Key_F7);
  ASSERT_TRUE(w->listmode->isVisible());
  QTest::keyClick(w->listmode, Qt::Key_Escape);
  EXPECT_FALSE(w->listmode->isVisible());
  EXPECT_EQ(Text(*w->eCall), "");
}

TEST_F(CommandsTest, ABandOrModeListPicksWithEnterAndTheEntryKeepsItsCall) {
  rules.BandLetters[2] = 'd';
  auto w = OpenShown();
  QTest::keyClicks(w->eCall, "DL1ABC");
  QTest::keyClick(w->eCall, Qt::Key_F8);
  ASSERT_TRUE(w->listband->isVisible());
  w->listband->setCurrentRow(2);
  QTest::keyClick(w->listband, Qt::Key_Return);
  EXPECT_FALSE(w->listband->isVisible());
  EXPECT_EQ(w->CurrentBand, 'd');
  EXPECT_EQ(Entry().Band, 'd');
  EXPECT_EQ(Entry().Call, "DL1ABC");
  EXPECT_EQ(QApplication::focusWidget(), w->eCall);
}

// The log's first QSO, the fourth on 40 m in CW; a numbered log, kept as it
// is at opening.
ContestQsoRecord FourthQsoOn40m() {
  ContestQsoRecord stored;
  stored.Call = "DL9ZZ";
  stored.Band = 'c';
  stored.Mode = "CW";
  stored.QsoNumber = 1;
  stored.BandSerial = stored.BandQsoNumber = 4;
  stored.ModeSerial = 1;
  stored.MultiText1 = stored.MultiText2 = "x";
  return stored;
}

TEST_F(CommandsTest, WithTwoBandsAndTwoModesF8AndF7SwitchAtOnceWithTheirNumbers) {
  rules.SentKinds = {ExchangeKind::SerialPerMode, ExchangeKind::None, ExchangeKind::None};
  StoreContest();
  AddQso(FourthQsoOn40m());
  auto w = OpenShown();
  ASSERT_EQ(w->CurrentBand, 'c');  // the band of the last QSO
  // 80 m has no QSO yet; on 40 m the numbers go on from the stored QSO's.
  for (const auto& [band, next] : {std::pair{'b', 1}, std::pair{'c', 5}}) {
    QTest::keyClick(w->eCall, Qt::Key_F8);
    EXPECT_FALSE(w->listband->isVisible());
    EXPECT_EQ(w->CurrentBand, band);
    EXPECT_EQ(Entry().Band, band);
    EXPECT_EQ(Entry().BandSerial, next);
    EXPECT_EQ(Entry().BandQsoNumber, next);
    EXPECT_EQ(w->EntryBandSerial, next);
    EXPECT_EQ(w->EntryBandNumber, next);
    EXPECT_EQ(Shown(*w->lePunkte), "Punkte " + ToBaender::NameOfCode(band, false));
  }

  // SSB has no QSO yet: serial 1, sent as "001" behind the SSB report.
  ASSERT_EQ(w->CurrentMode, "CW");
  QTest::keyClick(w->eCall, Qt::Key_F7);
  EXPECT_FALSE(w->listmode->isVisible());
  EXPECT_EQ(w->CurrentMode, "SSB");
  EXPECT_EQ(Entry().Mode, "SSB");
  EXPECT_EQ(Entry().ModeSerial, 1);
  EXPECT_EQ(Entry().GetSentExchange(), "59 001");
  QTest::keyClick(w->eCall, Qt::Key_F7);
  EXPECT_EQ(w->CurrentMode, "CW");
  EXPECT_EQ(w->EntryModeSerial, 2);
  EXPECT_EQ(Entry().GetSentExchange(), "599002");
}

TEST_F(CommandsTest, APerBandSerialIsSentWithTheNewBandsNumberAfterABandSwitch) {
  contest.ContestCode = 'K';
  rules.SentKinds = {ExchangeKind::SerialPerBand, ExchangeKind::None, ExchangeKind::None};
  StoreContest();
  ContestQsoRecord stored = FourthQsoOn40m();
  stored.SetSentExchange("599004");
  AddQso(stored);
  auto w = OpenShown();
  ASSERT_EQ(w->CurrentBand, 'c');
  for (const auto& [band, sent] : {std::pair{'b', "599001"}, std::pair{'c', "599005"}}) {
    QTest::keyClick(w->eCall, Qt::Key_F8);
    ASSERT_EQ(w->CurrentBand, band);
    EXPECT_EQ(Entry().GetSentExchange(), sent);
  }
}

// Every way of switching the band to 80 m, where the per-band serial starts
// at 1, leaves the 40 m serial "004" behind: the sent row shows the new
// serial, and the first QSO typed after the switch is stored with it.
struct BandSwitchWay {
  const char* name;
  std::function<void(ContestRuleSet&, ContestRecord&)> set;
  std::function<void(TContestLogStd&)> toEightyMetres;
};

TEST_F(CommandsTest, TheFirstQsoAfterEachWayOfSwitchingTheBandIsSentAndStoredWithTheNewBandsSerial) {
  const BandSwitchWay ways[] = {
      {"F8", [](ContestRuleSet&, ContestRecord&) {}, [](TContestLogStd& w) { QTest::keyClick(w.eCall, Qt::Key_F8); }},
      {"band list", [](ContestRuleSet& r, ContestRecord&) { r.BandLetters[2] = 'd'; },
       [](TContestLogStd& w) {
         QTest::keyClick(w.eCall, Qt::Key_F8);
         w.listband->setCurrentRow(0);
         QTest::keyClick(w.listband, Qt::Key_Return);
       }},
      {"clock",
       [](ContestRuleSet& r, ContestRecord& c) {
         c.BandByTime = 255;
         r.Periods[0] = {"05.02.2013", "", "10:08:00", "11:00:00", {'b'}};
       },
       [](TContestLogStd& w) {
         SetFixedClock({2013, 2, 5, 10, 8, 30, 0});
         w.timerzeitTimer();
       }},
      {"frequency", [](ContestRuleSet&, ContestRecord&) {},
       [](TContestLogStd& w) {
         QTest::keyClick(w.eCall, Qt::Key_F9);
         w.eFreq->setFocus();
         w.eFreq->selectAll();
         QTest::keyClicks(w.eFreq, "3.55");
         w.eCall->setFocus();
       }},
  };
  for (const BandSwitchWay& way : ways) {
    SCOPED_TRACE(way.name);
    const ContestRuleSet savedRules = rules;
    const ContestRecord savedContest = contest;
    contest.ContestCode = 'K';
    contest.AutoDate = contest.AutoTime = 255;
    rules.SentKinds = {ExchangeKind::SerialPerBand, ExchangeKind::None, ExchangeKind::None};
    way.set(rules, contest);
    contest.RecordId = 0;
    StoreContest();
    ContestQsoRecord stored = FourthQsoOn40m();
    stored.SetSentExchange("599004");
    AddQso(stored);
    SetFixedClock({2013, 2, 5, 10, 7, 0, 0});
    auto w = OpenShown();
    ASSERT_EQ(w->CurrentBand, 'c');
    way.toEightyMetres(*w);
    ASSERT_EQ(w->CurrentBand, 'b');
    EXPECT_EQ(Text(*w->eRSTs2), "001");
    EXPECT_EQ(Shown(*w->lRSTs2), "001");

    w->eCall->setFocus();
    QTest::keyClicks(w->eCall, "DL1ABC");
    EXPECT_EQ(Entry().GetSentExchange(), "599001");
    const ContestQsoRecord q = SaveAndLoadLast(*w);
    EXPECT_EQ(q.Call, "DL1ABC");
    EXPECT_EQ(q.Band, 'b');
    EXPECT_EQ(q.BandSerial, 1);
    EXPECT_EQ(q.GetSentExchange(), "599001");
    w.reset();
    rules = savedRules;
    contest = savedContest;
  }
}

// With the sent fields open for typing, the serial the operator typed is
// his: a band switch keeps it, and the QSO is stored with it.
TEST_F(CommandsTest, ASentSerialTypedOverStaysThroughABandSwitch) {
  contest.ContestCode = 'K';
  contest.AutoDate = contest.AutoTime = 255;
  rules.SentKinds = {ExchangeKind::SerialPerBand, ExchangeKind::None, ExchangeKind::None};
  extra.RstUnlocked = 255;
  StoreContest();
  AddQso(FourthQsoOn40m());
  auto w = OpenShown();
  ASSERT_TRUE(w->eRSTs2->isVisible());
  QTest::keyClicks(w->eCall, "DL1ABC");
  w->eRSTs2->setFocus();
  w->eRSTs2->selectAll();
  QTest::keyClicks(w->eRSTs2, "017");
  w->eCall->setFocus();
  QTest::keyClick(w->eCall, Qt::Key_F8);
  ASSERT_EQ(w->CurrentBand, 'b');
  EXPECT_EQ(Text(*w->eRSTs2), "017");
  const ContestQsoRecord q = SaveAndLoadLast(*w);
  EXPECT_EQ(q.Call, "DL1ABC");
  EXPECT_EQ(q.BandSerial, 1);
  EXPECT_EQ(q.GetSentExchange(), "599017");
}

// A click into a report selects all of it, so that the report typed next
// replaces it; a click on the maker label opens the maker's page.
TEST_F(CommandsTest, AClickSelectsAWholeReportAndTheMakerLabelOpensTheMakersPage) {
  auto w = OpenShown();
  for (TqvEdit* report : {w->eRSTs1, w->eRSTr1}) {
    SCOPED_TRACE(report->objectName().toStdString());
    ASSERT_TRUE(report->isVisible());
    ASSERT_EQ(Text(*report), "599");
    QTest::mouseClick(report, Qt::LeftButton, {}, QPoint(report->width() - 4, report->height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), report);
    EXPECT_EQ(report->selectedText(), "599");
    QTest::keyClicks(report, "57");
    EXPECT_EQ(Text(*report), "57");
  }

  ASSERT_TRUE(w->lCopyright->isVisible());
  ui_.ClearEvents();
  QTest::mouseClick(w->lCopyright, Qt::LeftButton);
  EXPECT_EQ(ui_.Texts(UiEventKind::OpenAddress), std::vector<std::string>{"http://www.example.org"});
}

TEST_F(CommandsTest, FixedReportsFollowTheModeChosenInTheList) {
  contest.SentRstFree = contest.ReceivedRstFree = 0;
  auto w = OpenShown();
  const std::string sentFields = Entry().GetSentExchange().substr(3);
  QTest::keyClick(w->eCall, Qt::Key_F7);
  EXPECT_EQ(Entry().GetSentExchange(), "59 " + sentFields);
  EXPECT_EQ(Entry().GetReceivedExchange(), "59 ");
  EXPECT_EQ(Shown(*w->lRSTs1), "59 ");
  QTest::keyClick(w->eCall, Qt::Key_F7);
  EXPECT_EQ(Entry().GetSentExchange(), "599" + sentFields);
  EXPECT_EQ(Entry().GetReceivedExchange(), "599");
}

TEST_F(CommandsTest, AltQTogglesTheQslFlag) {
  auto w = OpenShown();
  QTest::keyClicks(w->eCall, "DL1ABC");
  const char before = w->EntryQslFlag;
  QTest::keyClick(w->eCall, Qt::Key_Q, Qt::AltModifier);
  const char first = before == 'Y' ? 'N' : 'Y';
  EXPECT_EQ(w->EntryQslFlag, first);
  QTest::keyClick(w->eCall, Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(w->EntryQslFlag, first == 'Y' ? 'N' : 'Y');
  EXPECT_EQ(Shown(*w->lQSLs), w->EntryQslFlag == 'N' ? "<u>Q</u>SL senden: nein" : "<u>Q</u>SL senden: ja");
  EXPECT_EQ(Text(*w->eCall), "DL1ABC");
}

TEST_F(CommandsTest, HashAfterACallMakesItPortableAndActsAsEnter) {
  auto w = OpenShown();
  QTest::keyClicks(w->eCall, "DL1ABC");
  QTest::keyClick(w->eCall, '#');
  EXPECT_EQ(Text(*w->eCall), "DL1ABC/P");
  EXPECT_EQ(Entry().Call, "DL1ABC/P");
  EXPECT_NE(QApplication::focusWidget(), w->eCall);
  EXPECT_EQ(w->LastCheckedCall, "DL1ABC/P") << "the call field was left";

  // A call that is portable already only ends with it.
  w->eCall->setFocus();
  QTest::keyClick(w->eCall, '#');
  EXPECT_EQ(Text(*w->eCall), "DL1ABC/P");
  EXPECT_NE(QApplication::focusWidget(), w->eCall);
}

TEST_F(CommandsTest, EnterInTheLastReceivedFieldGoesToTheTimeAndFromTheTimeToTheDate) {
  auto w = OpenShown();
  ASSERT_FALSE(w->eRSTr4->isVisibleTo(w.get()));
  w->eRSTr3->setFocus();
  QTest::keyClick(w->eRSTr3, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->ezeit);
  QTest::keyClick(w->ezeit, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->eDatum);
  // Elsewhere Enter goes on in tab order and wraps after the last field.
  w->eRSTr2->setFocus();
  QTest::keyClick(w->eRSTr2, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->eRSTr3);
}

TEST_F(CommandsTest, F5SwitchesToTheListAndEscBackToANewEntry) {
  auto w = OpenShown();
  QTest::keyClicks(w->eCall, "DL1ABC");
  QTest::keyClick(w->eCall, Qt::Key_F5);
  EXPECT_FALSE(w->btnClear->isEnabled());
  EXPECT_TRUE(w->btnAendern->isEnabled());
  EXPECT_EQ(Shown(*w->lContestCaption), "Contest-Logbuch (ESC: zur\xFC" "ck zur Eingabe)");
  QTest::keyClick(w->Brow->Grid, Qt::Key_Escape);
  EXPECT_TRUE(w->btnClear->isEnabled());
  EXPECT_FALSE(w->btnAendern->isEnabled());
  EXPECT_EQ(Shown(*w->lContestCaption), "Contest-Logbuch");
  EXPECT_EQ(Entry().Call, "");
}

TEST_F(CommandsTest, LeavingTheCallPrefillsDokAndLocatorWithTheBeamHeading) {
  rules.ReceivedKinds = {ExchangeKind::Dok, ExchangeKind::Locator, ExchangeKind::LocatorSquare};
  OwnLocator = "JO31NF";
  auto w = OpenShown();
  AddCallbookRecord(*w, "DL1ABC", {{6, "V01"}, {7, "JO62QM"}});
  w->SetActiveControl(w->eCall);
  Type(*w->eCall, "DL1ABC");
  Leave(*w->eCall, Qt::TabFocusReason);
  EXPECT_EQ(Text(*w->eRSTr2), "V01");
  EXPECT_EQ(Text(*w->eRSTr3), "JO62QM");
  EXPECT_EQ(Text(*w->eRSTr4), "JO62");
  EXPECT_EQ(Entry().GetReceivedExchange(), "599V01/JO62QM/JO62");
  EXPECT_TRUE(w->lbeam->isVisible());
  EXPECT_FALSE(Shown(*w->lbeam).empty());
}

class MemberListWindowTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    contest.ContestCode = 'k';
    contest.AutoDate = contest.AutoTime = 255;
    rules.ReceivedKinds = {ExchangeKind::MemberCode, ExchangeKind::None, ExchangeKind::None};
    rules.MultiplierKindSet = {};
  }
};

TEST_F(MemberListWindowTest, AQsoWithANewMemberReachesQcwaCsvWhenTheWindowCloses) {
  std::ofstream(dir_ / "qcwa.csv", std::ios::binary) << "DL1ABC;Hans;1234\r\n";
  auto w = OpenShown();
  w->SetActiveControl(w->eCall);
  Type(*w->eCall, "DL1ABC");
  Leave(*w->eCall, Qt::TabFocusReason);
  EXPECT_EQ(Text(*w->eRSTr2), "1234");
  w->btnClearClick();

  w->SetActiveControl(w->eCall);
  Type(*w->eCall, "DL2XY");
  Leave(*w->eCall, Qt::TabFocusReason);
  w->eRSTr2->setText("5678");
  w->timerzeitTimer();
  w->btnSpeichernClick();
  ASSERT_EQ(Entry().Call, "") << "stored";
  w.reset();
  EXPECT_EQ(FileText("qcwa.csv"), "DL1ABC;Hans;1234\r\nDL2XY;;5678\r\n");
}

TEST_F(MemberListWindowTest, AQcwaCsvThatCannotBeReadIsLeftAsItIs) {
  std::filesystem::create_directory(dir_ / "elsewhere");
  std::filesystem::create_directory_symlink(dir_ / "elsewhere", dir_ / "qcwa.csv");
  auto w = OpenShown();
  w->SetActiveControl(w->eCall);
  Type(*w->eCall, "DL1ABC");
  Leave(*w->eCall, Qt::TabFocusReason);
  EXPECT_NE(w->MemberList, nullptr);
  w.reset();
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "qcwa.csv"));
  EXPECT_TRUE(ui_.Texts(UiEventKind::Information).empty());
}

// The note names the last QSO while no call is typed, and a new entry
// follows it in the call field, whatever the entry was: a new one, one with
// a DOK typed, or the log list's.
TEST_F(CommandsTest, TheContestNoteNamesTheLastQsoWhileNoCallIsTyped) {
  contest.ContestName = "K\xF6ln/Aachen 2024!";
  StoreContest();
  AddLastQso();
  const struct {
    const char* name;
    std::function<QWidget*(TContestLogStd&)> start;  // the control with the keys
  } rows[] = {
      {"new entry", [](TContestLogStd& w) -> QWidget* { return w.eCall; }},
      {"DOK typed",
       [](TContestLogStd& w) -> QWidget* {
         w.SetActiveControl(w.eRSTr2);
         QTest::keyClicks(w.eRSTr2, "Z99");
         return w.eRSTr2;
       }},
      {"log list",
       [](TContestLogStd& w) -> QWidget* {
         QTest::keyClick(w.eCall, Qt::Key_F5);
         return w.Brow->Grid;
       }},
  };
  const auto entryTexts = [](const TContestLogStd& w) {
    std::vector<std::string> texts;
    for (const TqvEdit* edit : w.EntryEdits()) texts.push_back(Text(*edit));
    return texts;
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto w = OpenShown();
    const std::vector<std::string> fresh = entryTexts(*w);
    QWidget* keys = row.start(*w);
    ASSERT_EQ(QApplication::focusWidget(), keys);
    ui_.AnswerModal(mrCancel);
    QTest::keyClick(keys, Qt::Key_F6);
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
    const std::string note = FileText("KlnAachen 2024.TXT");
    EXPECT_NE(note.substr(0, note.find('\n')).find("DL9ZZ"), std::string::npos) << note;
    EXPECT_EQ(Entry().Call, "") << "the loaded QSO is not left in the entry";
    EXPECT_EQ(entryTexts(*w), fresh);
    EXPECT_TRUE(w->btnClear->isEnabled()) << "entry mode";
    EXPECT_EQ(QApplication::focusWidget(), w->eCall);
  }
}

// Each command button is clicked with the mouse while the call field has the
// focus, and its window, if any, is answered: the keys stay with the call
// field (with the field the band or mode list returns to), so that the call
// typed next lands there. The note names the last QSO and leaves a new entry.
TEST_F(CommandsTest, AClickedCommandButtonLeavesTheKeysWithTheFieldThatHadThem) {
  contest.ContestCode = 'P';
  contest.DateFrom = DateFromDMY(5, 2, 2013);
  rules.AgeOverviewOffered = 1;
  StoreContest();
  AddLastQso();
  const struct {
    const char* name;
    std::function<QWidget*(TContestLogStd&)> button;
    int windows;    // the modal windows the click opens
    bool pickList;  // the band or mode list, applied at once with two values
  } rows[] = {
      {"Notiz", [](TContestLogStd& w) -> QWidget* { return w.btnNotiz; }, 1, false},
      {"Suche", [](TContestLogStd& w) -> QWidget* { return w.btnCallsuche; }, 2, false},
      {"Auswertung", [](TContestLogStd& w) -> QWidget* { return w.btnauswertung; }, 1, false},
      {"Name/QTH", [](TContestLogStd& w) -> QWidget* { return w.btnNameqth; }, 0, false},
      {"Band", [](TContestLogStd& w) -> QWidget* { return w.btnBand; }, 0, true},
      {"Mode", [](TContestLogStd& w) -> QWidget* { return w.btnMode; }, 0, true},
      {"Hilfe", [](TContestLogStd& w) -> QWidget* { return w.btnHilfe; }, 0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto w = OpenShown();
    ASSERT_EQ(QApplication::focusWidget(), w->eCall);
    for (int i = 0; i < row.windows; ++i) ui_.AnswerModal(mrCancel);
    QWidget* button = row.button(*w);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
    EXPECT_EQ(QApplication::focusWidget(), w->eCall);
    if (row.pickList) {
      EXPECT_EQ(w->ListReturnControl, w->eCall);
    }
    if (QWidget* focused = QApplication::focusWidget()) QTest::keyClicks(focused, "ok1ab");
    EXPECT_EQ(Text(*w->eCall), "OK1AB");
    EXPECT_EQ(Entry().Call, "OK1AB");
  }
}

// Whichever way the operator closes the window that a side button opens,
// the keys are back with the call field: the call typed next lands there.
TEST_F(CommandsTest, AClosedWindowOfASideButtonGivesTheKeysBackToTheCallField) {
  const auto importClosed = [](std::function<void(QDialog&)> close) {
    return [close](ScriptedUi& ui) {
      ui.AnswerModal([close](ModalDialog& modal) {
        close(dynamic_cast<QtModalDialog&>(modal).Dialog());
        return modal.RunModal();
      });
    };
  };
  const struct {
    const char* name;
    TqvBitBtn* TContestLogStd::*button;
    std::function<void(ScriptedUi&)> script;
  } rows[] = {
      {"weitere AFU-Programme, Esc", &TContestLogStd::btnweitere,
       [](ScriptedUi& ui) { AnswerOtherProgramsWindows(ui, Closing::Escape); }},
      {"weitere AFU-Programme, close box", &TContestLogStd::btnweitere,
       [](ScriptedUi& ui) { AnswerOtherProgramsWindows(ui, Closing::CloseBox); }},
      {"ADIF-Import, Esc", &TContestLogStd::btnadifimport,
       importClosed([](QDialog& d) { CloseWhenActive(d, Closing::Escape); })},
      {"ADIF-Import, close box", &TContestLogStd::btnadifimport,
       importClosed([](QDialog& d) { CloseWhenActive(d, Closing::CloseBox); })},
      {"ADIF-Import, Abbruch", &TContestLogStd::btnadifimport, importClosed([](QDialog& d) {
         WhenActive(d, [&d] { dynamic_cast<TFormadifimport&>(d).BitBtn1->click(); });
       })},
  };
  StoreContest();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto w = OpenShown();
    ASSERT_EQ(QApplication::focusWidget(), w->eCall);
    row.script(ui_);
    QTest::mouseClick((*w).*row.button, Qt::LeftButton);
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
    EXPECT_TRUE(RunLoopUntil([&] { return QApplication::focusWidget() == w->eCall; }, 1000));
    if (QWidget* focused = QApplication::focusWidget()) QTest::keyClicks(focused, "ok1ab");
    EXPECT_EQ(Text(*w->eCall), "OK1AB");
  }
}

// A press on either scroll bar of the log list gives the list the keys in
// list mode; Esc then returns to a new entry in the call field, and nothing
// typed reaches a stored QSO.
TEST_F(CommandsTest, APressOnAScrollBarOfTheListEntersListModeAndEscReturnsToTheCall) {
  StoreContest();
  for (int n = 1; n <= 30; ++n) {
    ContestQsoRecord stored;
    stored.Call = "DL" + std::to_string(n) + "ZZ";
    stored.Band = 'b';
    stored.Mode = "CW";
    stored.QsoNumber = n;
    stored.SetReceivedExchange("599A01/JO31AA");
    AddQso(stored);
  }
  const auto storedLog = [] {
    std::vector<std::string> rows;
    for (FirstRecord(QsoTable, 4); ShellStatus == 0; NextRecord(QsoTable, 4)) {
      const ContestQsoRecord q = QsoDoor().Load();
      rows.push_back(q.Call + ";" + q.GetReceivedExchange() + ";" + q.GetSentExchange());
    }
    return rows;
  };
  auto w = OpenShown();
  const std::vector<std::string> before = storedLog();
  for (QScrollBar* bar : {w->Brow->VertScrollBar, w->Brow->HorzScrollBar}) {
    SCOPED_TRACE(bar == w->Brow->VertScrollBar ? "vertical" : "horizontal");
    ASSERT_TRUE(bar->isVisible());
    QTest::keyClicks(w->eCall, "dl1abc");
    QTest::mouseClick(bar, Qt::LeftButton);
    ASSERT_FALSE(w->btnClear->isEnabled()) << "list mode";
    EXPECT_TRUE(w->btnAendern->isEnabled());
    EXPECT_EQ(Shown(*w->lContestCaption), "Contest-Logbuch (ESC: zur\xFC" "ck zur Eingabe)");
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), w->eCall);
    EXPECT_TRUE(w->btnClear->isEnabled()) << "entry mode";
    EXPECT_EQ(Text(*w->eCall), "");
    QTest::keyClicks(w->eCall, "ok1ab");
    QTest::keyClick(w->eCall, Qt::Key_Return);
    EXPECT_EQ(Entry().Call, "OK1AB");
    w->btnClearClick();
  }
  EXPECT_EQ(storedLog(), before);
}

// F11 opens the age overview of a 'P' contest once, from the call field and
// from an open pick list: the key goes on to the control, not back to the
// window's keys.
TEST_F(CommandsTest, F11OpensTheAgeOverviewOnce) {
  contest.ContestCode = 'P';
  contest.DateFrom = DateFromDMY(5, 2, 2013);
  rules.BandLetters[2] = 'd';
  auto w = OpenShown();
  for (const bool fromList : {false, true}) {
    SCOPED_TRACE(fromList ? "band list" : "call field");
    if (fromList) QTest::keyClick(w->eCall, Qt::Key_F8);
    QWidget* focused = fromList ? static_cast<QWidget*>(w->listband) : w->eCall;
    ASSERT_EQ(QApplication::focusWidget(), focused);
    // A script of its own, whose second answer stands for an overview that
    // must not come.
    ScriptedUi ui;
    int overviews = 0;
    for (int i = 0; i < 2; ++i)
      ui.AnswerModal([&overviews](ModalDialog&) {
        ++overviews;
        return mrCancel;
      });
    QTest::keyClick(focused, Qt::Key_F11);
    EXPECT_EQ(overviews, 1);
    EXPECT_EQ(ui.Texts(UiEventKind::Modal).size(), 1u);
  }
}

// A press the call field took after the window's keys saw it does not hide
// the next press from the window's keys, though Qt builds that one at the
// same address: F11 then opens the age overview once more.
TEST_F(CommandsTest, F11AtTheAddressOfATakenPressStillOpensTheAgeOverview) {
  contest.ContestCode = 'P';
  contest.DateFrom = DateFromDMY(5, 2, 2013);
  const struct {
    const char* name;
    Qt::Key taken;
    unsigned long takenAt;
  } rows[] = {
      {"another key at the same time", Qt::Key_A, 5},
      {"F11 at an earlier time", Qt::Key_F11, 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto w = OpenShown();
    ScriptedUi ui;
    int overviews = 0;
    for (int i = 0; i < 3; ++i)
      ui.AnswerModal([&overviews](ModalDialog&) {
        ++overviews;
        return mrCancel;
      });
    std::optional<QKeyEvent> slot;
    slot.emplace(QEvent::KeyPress, row.taken, Qt::NoModifier);
    slot->setTimestamp(row.takenAt);
    // The call field's filter sees the press, and the field takes it.
    static_cast<QObject&>(*w).eventFilter(w->eCall, &*slot);
    const int taken = overviews;
    slot.reset();
    slot.emplace(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
    slot->setTimestamp(5);
    QCoreApplication::sendEvent(w.get(), &*slot);
    EXPECT_EQ(overviews, taken + 1);
  }
}

}  // namespace
