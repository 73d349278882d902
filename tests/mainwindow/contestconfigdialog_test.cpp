/*
 * Drives the contest configuration dialog in Qt against an in-memory binding that holds the
 * contest and extra records, the setup file, the settings and the rule set. Most tests either open
 * the dialog through EditStdContest with a scripted answer acting inside the modal, or build a
 * TEingContestStd directly and act on its widgets. Choosing a category stores the record at once,
 * so a later cancel or Escape decides only whether later edits are kept. Start checks the entries,
 * marks and focuses the refused control, and closes with OK only once the store succeeds. The
 * layout tests loop over every program build and contest and restore the build at the end.
 */
#include "contestconfigdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <set>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "buildprofile.h"
#include "catalogue.h"
#include "layoutcheck.h"
#include "clock.h"
#include "programbuild.h"
#include "programentry.h"
#include "contestconfigcheck.h"
#include "memorybinding.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvedit.h"
#include "radiogroup.h"
#include "scriptedui.h"

namespace {

// The reference casts throw on another dialog type, failing the test at once.
TEingContestStd& DialogOf(ModalDialog& modal) {
  return dynamic_cast<TEingContestStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
}

// Sends one key press per character, with key code 0 and the character as text, so the widget's
// own key handling runs as for real typing. That handling includes length limits and clearing the
// refused mark.
void Type(QWidget& widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&widget, &press);
  }
}

// The dialog's handling of Escape asks whether to keep the changes.
void PressEscape(QWidget& widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
}

class ConfigDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A bias of -60 minutes shows up later as UtcHourOffset -1 when the local clock is chosen.
    // TearDown removes it so that other tests see the real zone.
    SetTimeZoneBiasOverride(-60);
    binding.settings.OwnCall = "DL1ABC";
    binding.settings.OwnName = "Hans Muster";
    binding.setupFile->Street = "Hauptstr. 1";
    binding.setupFile->OwnLocator = "JO64AC";
  }
  void TearDown() override { ClearTimeZoneBiasOverride(); }

  // The fields every contest asks for.
  static void FillRequired(TEingContestStd& d) {
    d.eName->SetValue("Test 2013");
    d.ePLZ->SetValue("12345");
    d.eOrt->SetValue("Bad Doberan");
    d.eDOK->SetValue("V01");
    d.rZeitOrt->setChecked(true);
  }

  ScriptedUi ui;
  // 'V' is the binding's starting contest code. Tests that need another code set it and refresh
  // the rules.
  MemoryBinding binding{'V'};
};

TEST_F(ConfigDialogTest, NewContestIsRefusedWithoutNameThenStored) {
  ui.AnswerModal([this](ModalDialog& modal) {
    TEingContestStd& d = DialogOf(modal);
    // Start with no name is refused with the message: the name field is marked and focused,
    // nothing is stored, and the dialog stays open.
    d.btnstart->click();
    EXPECT_EQ(ui.Texts(UiEventKind::Information),
              std::vector<std::string>{"Eingabe eines Contest-Namens notwendig."});
    EXPECT_TRUE(TEingContestStd::IsMarkedRefused(*d.eName));
    EXPECT_EQ(d.ActiveControl(), d.eName);
    EXPECT_TRUE(binding.contests.empty());
    EXPECT_EQ(d.result(), 0);  // still open
    // Typing one character into the marked field clears the mark.
    Type(*d.eName, "T");
    EXPECT_FALSE(TEingContestStd::IsMarkedRefused(*d.eName));

    FillRequired(d);
    d.eteilnahmeart->SetItemIndex(0);
    d.btnstart->click();
    return d.result();
  });
  EXPECT_TRUE(EditStdContest(binding, TEingContestStd::NewContest, false, 'V'));
  EXPECT_EQ(ui.PendingAnswers(), 0u);
  ASSERT_EQ(binding.contests.size(), 1u);
  const ContestRecord& stored = binding.contests.begin()->second;
  EXPECT_EQ(stored.ContestCode, 'V');
  EXPECT_EQ(stored.ContestName, "Test 2013");
  EXPECT_EQ(stored.StationCall, "DL1ABC");
  EXPECT_EQ(stored.StationDok, "V01");
  EXPECT_EQ(stored.PostCode, "12345");
  // Item index 0 stores as category 1. The date and time come from the contest's own window, 13:00
  // being 13 × 3600 = 46800 seconds.
  EXPECT_EQ(stored.Category, 1);
  EXPECT_EQ(stored.WagCategory, 'D');
  EXPECT_EQ(stored.DateFrom, ReadContestDate("16.03.2013"));  // the contest's window
  EXPECT_EQ(stored.TimeFrom, 13 * 3600);
  // An extra record is stored under the contest's id.
  ASSERT_EQ(binding.extras.count(stored.RecordId), 1u);
  EXPECT_EQ(binding.extras.at(stored.RecordId).RecordId, stored.RecordId);
  // Postcode and town are joined into the setup file, as ComposeTownField does.
  EXPECT_EQ(binding.setupFile->PostcodeTown, "12345 Bad Doberan");
  EXPECT_EQ(binding.setupFile->OwnName, "Hans Muster");
  EXPECT_EQ(binding.setupFile->OwnDok, "V01");
  EXPECT_EQ(binding.settings.UtcHourOffset, -1);  // local clock: the zone's offset
  EXPECT_EQ(binding.settings.OwnLocator, "JO64AC");
}

TEST_F(ConfigDialogTest, CategoryClickStoresSoCancelKeepsTheRecords) {
  ui.AnswerModal([](ModalDialog& modal) {
    TEingContestStd& d = DialogOf(modal);
    FillRequired(d);
    // Choosing the category stores the record and enables only its modes. The cancel after it does
    // not undo the store, so EditStdContest returns false, yet one record with Category 2 remains.
    d.eteilnahmeart->SetItemIndex(1);
    EXPECT_FALSE(d.rcw->isEnabled());  // category 2 is SSB only
    EXPECT_TRUE(d.rssb->isEnabled());
    d.btnAbbruch->click();
    return d.result();
  });
  EXPECT_FALSE(EditStdContest(binding, TEingContestStd::NewContest, false, 'V'));
  ASSERT_EQ(binding.contests.size(), 1u);
  EXPECT_EQ(binding.contests.begin()->second.Category, 2);
  EXPECT_EQ(binding.extras.size(), 1u);
}

// A start mode chosen before the category that rules it out is dropped: the
// radio is unchecked, and "Contest starten" stores the modes as shown.
TEST_F(ConfigDialogTest, CategoryUnchecksTheModesItDisables) {
  struct Case {
    char code;
    // A pointer to the radio member lets one loop try each mode.
    QRadioButton* TEingContestStd::*radio;
    int category;  // item index
  };
  const Case cases[] = {
      // AGCW: CW only.
      {'8', &TEingContestStd::rssb, 2},
      {'8', &TEingContestStd::rFM, 2},
      {'8', &TEingContestStd::rPR, 2},
      // MVP: A CW, B SSB, D SSB, CW and DIGI.
      {'V', &TEingContestStd::rcw, 1},
      {'V', &TEingContestStd::rssb, 0},
      {'V', &TEingContestStd::rFM, 3},
      {'V', &TEingContestStd::rPR, 0},
  };
  for (const Case& c : cases) {
    // The binding is reset in each case, so the stored record read below is this case's only one.
    binding.code = c.code;
    binding.contest = {};
    binding.contests.clear();
    binding.extras.clear();
    binding.RefreshRules();
    TEingContestStd d(binding, TEingContestStd::NewContest, false, c.code);
    QRadioButton* chosen = d.*c.radio;
    SCOPED_TRACE(std::string(1, c.code) + " " + chosen->text().toStdString());
    FillRequired(d);
    d.eDatumvon->SetValue("15.06.2013");  // AGCW has no dates of its own
    d.eDatumbis->SetValue("15.06.2013");
    // The mode is checked first, then the category that rules it out is clicked. The dialog must
    // uncheck the mode, not merely disable it.
    chosen->click();
    ASSERT_TRUE(chosen->isChecked());
    d.eteilnahmeart->Item(c.category)->click();
    EXPECT_FALSE(chosen->isEnabled());
    for (QRadioButton* radio : {d.rcw, d.rssb, d.rFM, d.rPR})
      EXPECT_FALSE(radio->isChecked() && !radio->isEnabled()) << radio->text().toStdString();
    d.btnstart->click();
    ASSERT_EQ(d.result(), mrOk);
    const ContestRecord& stored = binding.contests.begin()->second;
    // Start flags are stored as 0xFF for a checked mode and 0 otherwise, matching what the dialog
    // shows.
    EXPECT_EQ(stored.StartSsb, d.rssb->isChecked() ? 0xFF : 0);
    EXPECT_EQ(stored.StartFm, d.rFM->isChecked() ? 0xFF : 0);
    EXPECT_EQ(stored.StartPr, d.rPR->isChecked() ? 0xFF : 0);
  }
}

TEST_F(ConfigDialogTest, EscapeAsksWhetherToStore) {
  for (const bool yes : {false, true}) {
    binding.contests.clear();
    binding.extras.clear();
    // The category click stores 'Test 2013'. The name is then changed and Escape is answered with
    // the scripted yes or no: yes stores the change, no keeps the earlier store. Either way the
    // dialog ends cancelled.
    ui.AnswerModal([&](ModalDialog& modal) {
      TEingContestStd& d = DialogOf(modal);
      FillRequired(d);
      d.eteilnahmeart->Item(0)->click();  // stored once
      d.eName->SetValue("Changed");
      ui.AnswerYesNo(yes);
      PressEscape(*d.eName);
      return d.result();
    });
    EXPECT_FALSE(EditStdContest(binding, TEingContestStd::NewContest, false, 'V')) << yes;
    ASSERT_EQ(binding.contests.size(), 1u);
    EXPECT_EQ(binding.contests.begin()->second.ContestName, yes ? "Changed" : "Test 2013");
    EXPECT_EQ(ui.Texts(UiEventKind::Question).back(), "\xC4nderungen \xFC" "bernehmen?");
  }
  EXPECT_EQ(ui.PendingAnswers(), 0u);
}

TEST_F(ConfigDialogTest, EscapeWithNoBeforeAnyStoreStoresNothing) {
  // The answer is queued before the dialog exists, since this Escape reaches a dialog that was
  // built directly.
  ui.AnswerYesNo(false);
  binding.RefreshRules();
  TEingContestStd d(binding, TEingContestStd::NewContest, false, 'V');
  FillRequired(d);
  PressEscape(d);
  EXPECT_EQ(d.result(), mrCancel);
  // No category was chosen, so nothing was stored and the setup file's town field stays empty.
  EXPECT_TRUE(binding.contests.empty());
  EXPECT_EQ(binding.setupFile->PostcodeTown, "");
}

TEST_F(ConfigDialogTest, ListenerCategoryThatTheContestRefusesIsNotTaken) {
  // Contest 'h' has seven categories, and the seventh is a listener category it refuses.
  binding.code = 'h';
  binding.RefreshRules();
  TEingContestStd d(binding, TEingContestStd::NewContest, false, 'h');
  FillRequired(d);
  ASSERT_EQ(d.eteilnahmeart->Count(), 7);
  d.eteilnahmeart->SetItemIndex(6);
  EXPECT_EQ(ui.Texts(UiEventKind::Information), std::vector<std::string>{"SWL wird nicht unterst\xFCtzt"});
  // The refused choice is undone, leaving no category and no store. A valid choice then stores.
  EXPECT_EQ(d.eteilnahmeart->ItemIndex(), -1);
  EXPECT_TRUE(binding.contests.empty());
  d.eteilnahmeart->SetItemIndex(0);
  EXPECT_EQ(binding.contests.size(), 1u);
}

TEST_F(ConfigDialogTest, DatesTypedByHandSurviveAnotherCategory) {
  binding.code = '6';
  binding.RefreshRules();
  TEingContestStd d(binding, TEingContestStd::NewContest, false, '6');
  // Enter and Exit stand in for focus in and out. On exit the typed date is completed to two-digit
  // day and month, and the field is marked as changed by hand.
  d.eDatumvonEnter();
  d.eDatumvon->SetValue("1.2.2013");
  d.eDatumvonExit();
  EXPECT_EQ(d.eDatumvon->text(), "01.02.2013");
  EXPECT_EQ(binding.contest.ChangedByHand, ChangedDateFrom);
  d.eDatumbisEnter();
  // A field left unchanged sets no bit.
  d.eDatumbisExit();  // left unchanged: no bit
  d.eteilnahmeart->SetItemIndex(3);  // November: period 2
  // The category proposes its period only for fields not changed by hand: 01.02.2013 stays, while
  // the end date and start time follow the period.
  EXPECT_EQ(d.eDatumvon->text(), "01.02.2013");
  EXPECT_EQ(d.eDatumbis->text(), "03.11.2013");
  EXPECT_EQ(d.eZeitvon->text(), "09:00");
  // The stored record keeps only the bit of the field that was really edited.
  EXPECT_EQ(binding.contests.begin()->second.ChangedByHand, ChangedDateFrom);
}

TEST_F(ConfigDialogTest, StoredContestOpensWithItsCategoryFixedAndReports) {
  binding.contest.ContestCode = 'V';
  binding.contest.ContestName = "Alt";
  binding.contest.StationCall = "DL1ABC";
  binding.contest.Category = 2;
  binding.contest.RecordId = 4;
  binding.contest.BandQsos = {7, 3};
  binding.contest.BandMultipliers = {2, 1};
  binding.contest.BandPoints = {10, 5};
  binding.contests[4] = binding.contest;
  binding.extra.RecordId = 4;
  binding.extras[4] = binding.extra;
  binding.RefreshRules();
  // Opened after the log: the category cannot change, the start button is hidden, and the band
  // report is filled.
  TEingContestStd d(binding, TEingContestStd::ExistingContest, true, 'V');
  EXPECT_FALSE(d.eteilnahmeart->isEnabled());
  EXPECT_EQ(d.eteilnahmeart->ItemIndex(), 1);
  EXPECT_TRUE(d.rZeitOrt->isChecked());  // settings' offset -2 is not 0
  EXPECT_TRUE(d.btnstart->isHidden());
  EXPECT_EQ(d.windowTitle().toStdString(), "\"" + binding.rules.ContestName + "\"");
  // 7 + 3 gives 10 QSOs, 2 + 1 gives 3 multipliers, and the score is (10 + 5) × 3 = 45.
  EXPECT_EQ(d.lQsoTotal->text(), "10 QSO");
  EXPECT_EQ(d.lMultiTotal->text(), "3 Multi x");
  EXPECT_EQ(d.lScore->text(), "45 Pkt.");
  // "Beenden" stores and closes without starting the log.
  d.eName->SetValue("Neu");
  d.ePLZ->SetValue("12345");
  d.btnOK->click();
  // mrCancel tells the caller not to start the log, even though the change was stored.
  EXPECT_EQ(d.result(), mrCancel);
  EXPECT_EQ(binding.contests[4].ContestName, "Neu");
}

// The band rows name each band as the log window and the summary sheet do.
TEST_F(ConfigDialogTest, BandRowsNameTheBandsAsTheLogWindowDoes) {
  binding.contest.ContestCode = 'V';
  binding.contest.RecordId = 4;
  binding.contests[4] = binding.contest;
  binding.extra.RecordId = 4;
  binding.extras[4] = binding.extra;
  binding.RefreshRules();
  TEingContestStd d(binding, TEingContestStd::ExistingContest, true, 'V');
  // The letters are set after construction, then the summary is built again so the rows follow
  // them.
  binding.rules.BandLetters = {'s', 't', 'm', 'b'};
  d.SetupBandSummary();
  const std::pair<int, const char*> rows[] = {{0, "1.2cm"}, {1, "0.6cm"}, {2, "23 cm"}, {3, "80 m"}};
  for (const auto& [k, name] : rows) {
    EXPECT_EQ(d.QsoBandName[k]->text().toStdString(), name);
    EXPECT_EQ(d.PointsBandName[k]->text().toStdString(), name);
  }
}

TEST_F(ConfigDialogTest, FailedStoreSaysSoAndStaysNew) {
  // The extra record's add fails while this is set.
  binding.failExtraAdd = true;
  binding.RefreshRules();
  TEingContestStd d(binding, TEingContestStd::NewContest, false, 'V');
  FillRequired(d);
  d.eteilnahmeart->SetItemIndex(0);
  d.btnstart->click();
  // One message for each store attempt, the category choice and the start click. The dialog stays
  // open and in new-contest mode.
  EXPECT_EQ(ui.Texts(UiEventKind::Information),
            (std::vector<std::string>{"Fehler bei Dateneingabe. Datensatz evtl. schon vorhanden.",
                                      "Fehler bei Dateneingabe. Datensatz evtl. schon vorhanden."}));
  EXPECT_EQ(d.DialogMode(), TEingContestStd::NewContest);
  EXPECT_EQ(d.result(), 0);
  // Once the failure is gone, the next start stores and closes.
  binding.failExtraAdd = false;
  d.btnstart->click();
  EXPECT_EQ(d.result(), mrOk);
  EXPECT_EQ(binding.contests.size(), 1u);
}

TEST_F(ConfigDialogTest, OqrpStationIsSavedUnderTheNewId) {
  // mkdtemp replaces the XXXXXX in place, so dir names the created folder.
  std::string dir = (std::filesystem::temp_directory_path() / "kivcfgXXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  binding.directory = dir;
  binding.code = 'b';
  binding.RefreshRules();
  {
    TEingContestStd d(binding, TEingContestStd::NewContest, false, 'b');
    // Contest 'b' shows the third extra group, with the station description memo and two check
    // boxes.
    EXPECT_FALSE(d.groupzusatz3->isHidden());
    FillRequired(d);
    d.memogroupzusatz3->setPlainText("TX: Eigenbau\nANT: Dipol");
    d.checkboxgroupzusatz3->setChecked(true);
    d.checkboxgroupzusatz3_2->setChecked(true);
    d.eteilnahmeart->SetItemIndex(0);
  }
  // The dialog was destroyed at the brace; the store came from the category choice.
  ASSERT_EQ(binding.contests.size(), 1u);
  EXPECT_EQ(binding.contests.begin()->second.ExtraNumber, 3);
  // The description is written to a file in the binding's folder, with CRLF line ends.
  std::ifstream in(dir + "/OQRP     1.STN", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "TX: Eigenbau\r\nANT: Dipol\r\n");
  // Opening the contest again loads the description.
  TEingContestStd again(binding, TEingContestStd::ExistingContest, false, 'b');
  // A second dialog on the stored contest reads the file back with plain newlines.
  EXPECT_EQ(again.memogroupzusatz3->toPlainText(), "TX: Eigenbau\nANT: Dipol");
  std::filesystem::remove_all(dir);
}

TEST_F(ConfigDialogTest, ExtraNumberFieldsCheckTheirValue) {
  binding.code = 'P';
  binding.RefreshRules();
  TEingContestStd d(binding, TEingContestStd::NewContest, false, 'P');
  // Contest 'P' starts the age field at 00 and names the fourth mode DIGI.
  EXPECT_EQ(d.eJahre->text(), "00");
  EXPECT_EQ(d.rPR->text(), "DIGI");
  FillRequired(d);
  d.eteilnahmeart->SetItemIndex(0);
  d.eJahre->SetValue("");
  // Events are cleared so that only start's message is seen. An empty age is refused with focus on
  // the field.
  ui.ClearEvents();
  d.btnstart->click();
  EXPECT_EQ(ui.Texts(UiEventKind::Information),
            std::vector<std::string>{"Sie haben keine Angabe \xFC" "ber Ihr Lebensalter get\xE4tigt."});
  EXPECT_EQ(d.ActiveControl(), d.eJahre);
  EXPECT_EQ(d.result(), 0);
  // A non-numeric entry is not refused and stores as -1.
  d.eJahre->SetValue("XX");
  d.btnstart->click();
  EXPECT_EQ(d.result(), mrOk);
  EXPECT_EQ(binding.contests.begin()->second.ExtraNumber, -1);
}

TEST_F(ConfigDialogTest, PartyQuestionsReportsAndMemberLookup) {
  // 'U': a DOK of the district preselects "ja"; another DOK does not undo it.
  binding.code = 'U';
  binding.RefreshRules();
  {
    TEingContestStd d(binding, TEingContestStd::NewContest, false, 'U');
    // 'No' is preselected at first. Typing a district DOK turns it to yes, and a DOK from
    // elsewhere leaves yes in place, stored as 0xFF.
    EXPECT_TRUE(d.eHMnein->isChecked());
    d.eDOK->clear();
    Type(*d.eDOK, "U12");
    EXPECT_TRUE(d.eHMja->isChecked());
    d.eDOK->clear();
    Type(*d.eDOK, "V01");
    EXPECT_TRUE(d.eHMja->isChecked());
    EXPECT_EQ(binding.contest.YesNo, 0xFF);
  }
  // 'j': free reports and unlocked reports, whatever the record said.
  binding.code = 'j';
  binding.RefreshRules();
  {
    TEingContestStd d(binding, TEingContestStd::NewContest, false, 'j');
    // These two boxes are forced and hidden for 'j', whatever the record held.
    EXPECT_TRUE(d.crstsnichtsperren->isChecked());
    EXPECT_FALSE(d.eaktrsts->isChecked());
    EXPECT_TRUE(d.crstsnichtsperren->isHidden());
    EXPECT_TRUE(d.checkboxgroupzusatz3->isHidden());
  }
  // '7': leaving the call fills the member number from the call data file.
  binding.code = '7';
  // The call data key is the call padded with blanks to ten characters.
  binding.callData["DL1ABC    "] = "1234";
  binding.RefreshRules();
  {
    TEingContestStd d(binding, TEingContestStd::NewContest, false, '7');
    EXPECT_EQ(d.eJahre->text(), "0");
    // Leaving the call field looks the call up and fills the member number. An unknown call leaves
    // the number as typed.
    d.eCallExit();
    EXPECT_EQ(d.eJahre->text(), "1234");
    d.eCall->SetValue("DL9XYZ");
    d.eJahre->SetValue("0");
    d.eCallExit();
    EXPECT_EQ(d.eJahre->text(), "0");
  }
  // 'i': the non-Naval class needs no club code.
  binding.code = 'i';
  binding.RefreshRules();
  {
    TEingContestStd d(binding, TEingContestStd::NewContest, false, 'i');
    FillRequired(d);
    d.eLoc->SetValue("JO64AC");
    // Category index 4 asks for no club code, so once the locator is given, start passes with no
    // message.
    d.eteilnahmeart->SetItemIndex(4);
    ui.ClearEvents();
    d.btnstart->click();
    EXPECT_TRUE(ui.Texts(UiEventKind::Information).empty());
    EXPECT_EQ(d.result(), mrOk);
  }
}

}  // namespace

namespace {

// Reads the value through GetValue rather than the widget text.
std::string TextOf(TqvEdit& edit) {
  std::string text;
  edit.GetValue(text);
  return text;
}

TEST_F(ConfigDialogTest, TextFieldsTakeNoMoreThanTheirStoredWidth) {
  ui.AnswerModal([](ModalDialog& modal) {
    TEingContestStd& d = DialogOf(modal);
    // Each edit is paired with the width of its stored field. Typing one character more than that
    // width must leave exactly the width.
    const std::pair<TqvEdit*, int> fields[] = {
        {d.eName, kContestNameWidth}, {d.ecname, kSetupTextWidth}, {d.eStrasse, kSetupTextWidth},
        {d.eOrt, kTownWidth},         {d.eLand, kSetupTextWidth},  {d.ePLZ, kPostCodeWidth},
        {d.eLoc, kLocatorWidth},      {d.eSWL, kSwlWidth},
    };
    for (const auto& [edit, width] : fields) {
      edit->SetValue("");
      Type(*edit, QString(width + 1, QChar('x')));
      EXPECT_EQ(TextOf(*edit).size(), static_cast<std::size_t>(width)) << edit->objectName().toStdString() << width;
    }
    return mrCancel;
  });
  EditStdContest(binding, TEingContestStd::NewContest, false, 'V');
}

TEST_F(ConfigDialogTest, ImpossibleTimeIsRefusedAndAGroupRefusalFocusesItsFirstButton) {
  ui.AnswerModal([this](ModalDialog& modal) {
    TEingContestStd& d = DialogOf(modal);
    FillRequired(d);
    d.eteilnahmeart->SetItemIndex(0);
    // 25:99 is refused on start, and the time field is marked and focused.
    d.eZeitvon->SetValue("25:99");
    d.btnstart->click();
    EXPECT_EQ(ui.Texts(UiEventKind::Information).back(), "Die Zeit ist keine g\xFCltige Uhrzeit (hh:mm, 00:00 bis 23:59).");
    EXPECT_TRUE(TEingContestStd::IsMarkedRefused(*d.eZeitvon));
    EXPECT_EQ(d.ActiveControl(), d.eZeitvon);

    d.eZeitvon->SetValue("07:00");
    // With no category, focus goes to the category's first button.
    d.eteilnahmeart->SetItemIndex(-1);
    d.btnstart->click();
    EXPECT_EQ(ui.Texts(UiEventKind::Information).back(), "Sie haben keine Teilnahmeart angegeben.");
    EXPECT_EQ(d.ActiveControl(), d.eteilnahmeart->Item(0));

    // A Qt auto-exclusive radio cannot be unchecked on its own, so exclusivity is switched off to
    // empty the clock group. Its refusal focuses the group's first button, rZeitOrt.
    for (QRadioButton* r : {d.rZeitOrt, d.rZeitUTC}) {
      r->setAutoExclusive(false);
      r->setChecked(false);
    }
    d.btnstart->click();
    EXPECT_EQ(d.ActiveControl(), d.rZeitOrt);
    return mrCancel;
  });
  EditStdContest(binding, TEingContestStd::NewContest, false, 'V');
}

// Each program's dialog, new, on the lowest screen it must serve; its
// picture goes to the test's build folder for a look.
TEST_F(ConfigDialogTest, EveryProgramsDialogFitsA768PixelScreen) {
  const KivBuild saved = CurrentBuild();
  for (KivBuild build : kAllBuilds) {
    // Each build's profile gives the program's own contest code.
    ApplyBuildProfile(build);
    const char code = BuildProfileOf(build).ContestCode;
    MemoryBinding program{code};
    program.settings = binding.settings;
    ui.AnswerModal([&](ModalDialog& modal) {
      TEingContestStd& d = DialogOf(modal);
      d.show();
      d.FitToScreen(QRect(0, 0, 1366, 768));
      d.layout()->activate();
      // Fitted to 1366x768, the dialog must leave 40 pixels of height free. Each button must be
      // visible and end inside it.
      EXPECT_LE(d.height() + 40, 768) << BuildName(build);
      for (TqvBitBtn* button : {d.btnstart, d.btnOK, d.btnAbbruch}) {
        EXPECT_TRUE(button->isVisible()) << BuildName(build);
        EXPECT_LE(button->geometry().bottom(), d.height()) << BuildName(build);
      }
      EXPECT_TRUE(d.grab().save(QString::fromStdString(std::string(KIV_TEST_OUTPUT_DIR "/") + std::string(BuildName(build)) +
                                                  "_configdialog.png")));
      return mrCancel;
    });
    EditStdContest(program, TEingContestStd::NewContest, false, code);
  }
  // Restores the build so that later tests run under the one they started with.
  ApplyBuildProfile(saved);
}

}  // namespace

namespace {

// The dialog of every contest, new, as each extra field makes it (one
// contest per kind of extra field and each program's own contest), and after
// the log: it fits a 1366x768 screen with every text whole and every control
// in reach. Typing starts in the contest's name (after the log on
// "Beenden", with the final score in view), and Tab leads from "Locator" on
// to the category.
TEST_F(ConfigDialogTest, EveryContestsDialogShowsItsTextsAndControls) {
  const KivBuild saved = CurrentBuild();
  ApplyBuildProfile(KivBuild::Kivmvp);
  std::string codes;
  std::set<ExtraFieldKind> kinds;
  // One contest per extra field kind; the first catalogue entry of each kind wins.
  for (const CatalogueEntry& entry : ContestCatalogue())
    if (kinds.insert(entry.Dialog.Kind).second) codes += entry.Code;
  // Then each build's own contest not yet listed is added, except Kivwag's.
  for (KivBuild build : kAllBuilds)
    if (codes.find(BuildProfileOf(build).ContestCode) == std::string::npos && build != KivBuild::Kivwag)
      codes += BuildProfileOf(build).ContestCode;
  for (const bool afterLog : {false, true}) {
    // After the log, only 'V' is shown.
    for (const char code : afterLog ? std::string("V") : codes) {
      const std::string name = std::string("std_config_") + (afterLog ? "afterlog_" : "") + code;
      SCOPED_TRACE(name);
      MemoryBinding program{code};
      program.settings = binding.settings;
      // Large band totals widen the report texts, so their fit is tested at its hardest.
      program.contest.BandQsos = {1234, 987, 1500, 321, 99};
      program.contest.BandPoints = {3702, 2961, 4500, 963, 297};
      ui.AnswerModal([&](ModalDialog& modal) {
        TEingContestStd& d = DialogOf(modal);
        d.show();
        QApplication::setActiveWindow(&d);
        d.FitToScreen(kSmallScreen);
        QApplication::processEvents();
        // Focus starts in the name field, or on the OK button after the log.
        EXPECT_EQ(QApplication::focusWidget(), afterLog ? static_cast<QWidget*>(d.btnOK) : d.eName);
        // Where the category can be chosen, Tab from the locator must land on one of its buttons.
        if (!afterLog && d.eteilnahmeart->Count() > 0 && d.eteilnahmeart->isEnabled()) {
          d.eLoc->setFocus();
          QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
          QApplication::sendEvent(d.eLoc, &tab);
          const QWidget* next = QApplication::focusWidget();
          EXPECT_TRUE(next && next->parentWidget() == d.eteilnahmeart);
        }
        CheckWindowLayout(d, name);
        if (afterLog) {
          // Fitted again, then the score must lie inside the visible part of the scrolled columns.
          d.FitToScreen(kSmallScreen);
          QWidget* view = d.findChild<QScrollArea*>("columnsScroll")->viewport();
          const QRect score(d.lScore->mapTo(view, QPoint(0, 0)), d.lScore->size());
          EXPECT_TRUE(view->rect().contains(score)) << "the final score below the fold";
        }
        return mrCancel;
      });
      EditStdContest(program, afterLog ? TEingContestStd::ExistingContest : TEingContestStd::NewContest, afterLog,
                     code);
    }
  }
  ApplyBuildProfile(saved);
}

}  // namespace
