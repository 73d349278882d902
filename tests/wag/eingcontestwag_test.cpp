/*
 * Tests drive the WAG contest dialog TEingContestWAG against an in-memory MemoryBinding and a
 * ScriptedUi that records information texts, questions and popups and hands back scripted answers.
 * The fixture pins the clock and the time zone bias and seeds the own-station settings, the rule
 * set's offset and the setup file's address; StoreContest adds a stored record with id 1. Most
 * tests build the dialog directly as (binding, stored contest, after the log), click a button and
 * check what was stored, refused or shown. One test opens the dialog through EditWagContest and
 * inspects it in a modal answer. TearDown lifts both overrides so later tests see the real clock.
 */
#include "eingcontestwag.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <gtest/gtest.h>

#include "../mainwindow/memorybinding.h"
#include "clock.h"
#include "layoutcheck.h"
#include "screentext.h"
#include "contestconfigdialog.h"
#include "opdate.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvedit.h"
#include "radiogroup.h"
#include "scriptedui.h"
#include "wagconfig.h"

namespace {

// Casts the modal handed to an AnswerModal callback down to the WAG dialog; a reference
// dynamic_cast throws std::bad_cast when the modal is another dialog, so a wrong dialog fails the
// test.
TEingContestWAG& DialogOf(ModalDialog& modal) {
  return dynamic_cast<TEingContestWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
}

// Reads an edit through GetValue's out parameter so its text can be compared as a std::string.
std::string Text(TqvEdit& edit) {
  std::string text;
  edit.GetValue(text);
  return text;
}

class WagDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixed day is why a new contest shows "19.10.2013" as its start date.
    SetFixedClock({2013, 10, 19, 10, 0, 0, 0});
    SetTimeZoneBiasOverride(-120);
    binding.settings.OwnCall = "DL1ABC";
    binding.settings.OwnLocator = "JO62QM";
    binding.settings.OwnName = "Otto";
    binding.settings.UtcHourOffset = 0;
    // The rule set's -2 is what a local-clock store later writes into UtcHourOffset.
    binding.rules.ClockUtcOffset = -2;
    binding.setupFile->PostcodeTown = "12345 Bad Doberan";
    binding.setupFile->Street = "Am Hafen 1";
  }
  void TearDown() override {
    ClearFixedClock();
    ClearTimeZoneBiasOverride();
  }
  // A stored contest in the buffer, as the main window positions it.
  void StoreContest(char category, std::uint8_t type) {
    // The stored times 18:00 to 20:00 differ from every category's times, so a later TimeFrom of
    // 15:00 shows that the dialog rewrote the record.
    ContestRecord c;
    c.RecordId = 1;
    c.ContestCode = 'W';
    c.ContestName = "WAG 2013";
    c.StationCall = "DL1ABC";
    c.StationDok = "V01";
    c.WagCategory = category;
    c.Category = type;
    c.TimeFrom = 18 * 3600;
    c.TimeTo = 20 * 3600;
    c.LicenceDate = "01.02.1990";
    binding.contest = c;
    // The record goes both into the current contest and into the map under its id, with a matching
    // extra record, because stores rewrite the map entry.
    binding.contests[1] = c;
    binding.extra.RecordId = 1;
    binding.extras[1] = binding.extra;
  }

  ScriptedUi ui;
  MemoryBinding binding{'W'};
};

// A new contest of this call is preset to the abroad category, has no end date, has neither clock
// radio checked and preselects the third of six participation types.
TEST_F(WagDialogTest, NewContestOfAForeignCallIsAbroad) {
  binding.settings.OwnCall = "OE1ABC";
  binding.RefreshRules();
  TEingContestWAG d(binding, false, false);
  EXPECT_EQ(d.ekategorie->ItemIndex(), kWagCategoryAbroad);
  EXPECT_EQ(binding.contest.WagCategory, 'A');
  EXPECT_EQ(binding.contest.Preset195, 0);
  EXPECT_EQ(Text(*d.eCall), "OE1ABC");
  EXPECT_EQ(Text(*d.eDatumvon), "19.10.2013");
  EXPECT_EQ(Text(*d.eDatumbis), "");
  EXPECT_FALSE(d.rZeitOrt->isChecked() || d.rZeitUTC->isChecked());
  EXPECT_EQ(d.eteilnahmeart->Count(), 6);
  EXPECT_EQ(d.eteilnahmeart->ItemIndex(), 2);
  EXPECT_EQ(d.windowTitle().toStdString(), "\"WORKED ALL GERMANY\" Contest-Konfiguration");
}

// For each category the stored 18:00 gives way to the category's own start, 15:00 for 'D' and
// 12:00 for 'C', and that start is stored on OK.
TEST_F(WagDialogTest, StoredTimesGiveWayToTheCategorysTimes) {
  struct Case {
    char category;
    const char* from;
    std::int32_t storedFrom;
  };
  for (const Case& c : {Case{'D', "15:00", 15 * 3600}, Case{'C', "12:00", 12 * 3600}}) {
    StoreContest(c.category, 3);
    ui.AnswerModal([&](ModalDialog& modal) {
      TEingContestWAG& d = DialogOf(modal);
      EXPECT_EQ(Text(*d.eZeitvon), c.from);
      EXPECT_EQ(Text(*d.eZeitbis), c.category == 'C' ? "14:30" : "14:59");
      EXPECT_TRUE(d.rZeitUTC->isChecked());
      d.rZeitUTC->setChecked(true);
      // The starter category needs the count of participations in the licence field, or storing
      // would ask about it.
      if (c.category == 'C') d.elizenz->SetValue("2");
      d.btnOK->click();
      return d.result();
    });
    EXPECT_FALSE(EditWagContest(binding, true, false)) << c.category;
    EXPECT_EQ(binding.contests[1].TimeFrom, c.storedFrom) << c.category;
  }
  // Every scripted modal answer was used, so the dialog opened once per case.
  EXPECT_EQ(ui.PendingAnswers(), 0u);
}

TEST_F(WagDialogTest, PlaceholderKeepsTheStoredLicenceDate) {
  StoreContest('D', 3);
  TEingContestWAG d(binding, true, false);
  // The stored licence date is not shown; the placeholder stands in for it.
  EXPECT_EQ(Text(*d.elizenz), "DD.MM.YYYY");
  d.btnOK->click();
  // OK on a stored contest closes with mrCancel here, while the record keeps the stored date.
  EXPECT_EQ(d.result(), mrCancel);
  EXPECT_EQ(binding.contests[1].LicenceDate, "01.02.1990");
}

// A category clicked after typing keeps the typed licence date and DOK
// where the fields keep their meaning; the starter's district is the typed
// DOK's letter, and back from it the stored DOK that begins with it.
TEST_F(WagDialogTest, CategoryClickKeepsWhatWasTyped) {
  StoreContest('D', 3);
  TEingContestWAG d(binding, true, false);
  d.elizenz->SetValue("03.04.2001");
  d.eDOK->SetValue("B36");
  // In the DL, abroad and listener categories the fields mean licence date and DOK, so the typed
  // values survive.
  for (int index : {kWagCategoryAbroad, kWagCategorySwl, kWagCategoryDl}) {
    d.ekategorie->SetItemIndex(index);
    EXPECT_EQ(Text(*d.elizenz), "03.04.2001") << index;
    EXPECT_EQ(Text(*d.eDOK), "B36") << index;
  }
  // The starter's DOK is cut to its district letter and the licence field shows the stored value
  // as the participation count.
  d.ekategorie->SetItemIndex(kWagCategoryStarter);
  EXPECT_EQ(Text(*d.eDOK), "B");
  EXPECT_EQ(Text(*d.elizenz), "01.02.1990") << "the stored participations";
  d.elizenz->SetValue("4");
  d.ekategorie->SetItemIndex(kWagCategoryDl);
  // The stored DOK "V01" does not begin with "B", so only the letter stays.
  EXPECT_EQ(Text(*d.eDOK), "B");
  d.eDOK->SetValue("V");
  d.ekategorie->SetItemIndex(kWagCategoryStarter);
  d.ekategorie->SetItemIndex(kWagCategoryDl);
  EXPECT_EQ(Text(*d.eDOK), "V01") << "the stored DOK of that letter";
}

// A stored starter whose participation type is not 3 or 4 is refused on start, focus goes to the
// type combo, the dialog stays open and the record is untouched.
TEST_F(WagDialogTest, StarterWithCwTypeIsRefused) {
  StoreContest('C', 1);
  TEingContestWAG d(binding, true, false);
  d.btnstart->click();
  EXPECT_EQ(ui.Texts(UiEventKind::Information),
            std::vector<std::string>{
                "Beim Ausbildungscontest kann nur zwischen den Teilnahmearten 3 und 4 gew\xE4hlt werden."});
  EXPECT_EQ(d.ActiveControl(), d.eteilnahmeart);
  EXPECT_EQ(d.result(), 0);
  EXPECT_EQ(binding.contests[1].WagCategory, 'C');
  EXPECT_EQ(binding.contests[1].TimeFrom, 18 * 3600);  // nothing stored
}

// The listener category appends a seventh type, selects it and locks the combo; leaving it removes
// the item again.
TEST_F(WagDialogTest, SwitchingToSwlAddsTheListenersTypeAndBackRemovesIt) {
  StoreContest('D', 3);
  TEingContestWAG d(binding, true, false);
  ASSERT_EQ(d.eteilnahmeart->Count(), 6);
  d.ekategorie->SetItemIndex(kWagCategorySwl);
  ASSERT_EQ(d.eteilnahmeart->Count(), 7);
  EXPECT_EQ(d.eteilnahmeart->ItemText(6), "g. SWL (Single OP)");
  EXPECT_EQ(d.eteilnahmeart->ItemIndex(), 6);
  EXPECT_FALSE(d.eteilnahmeart->isEnabled());
  d.ekategorie->SetItemIndex(kWagCategoryStarter);
  EXPECT_EQ(d.eteilnahmeart->Count(), 6);
  EXPECT_TRUE(d.eteilnahmeart->isEnabled());
  // Back in the starter category the DOK caption reads as the district and the stored "V01" is cut
  // to "V".
  EXPECT_EQ(d.ldok->text().toStdString(), "Distrikt");
  EXPECT_EQ(Text(*d.eDOK), "V");
}

// With the extra record's add failing, the dialog stays in new mode and no own-station setting is
// written, so settings change only after a successful add.
TEST_F(WagDialogTest, FailedAddKeepsNewModeAndTheSettings) {
  binding.failExtraAdd = true;
  TEingContestWAG d(binding, false, false);
  d.eName->SetValue("WAG 2013");
  d.eCall->SetValue("DL9XYZ");
  d.ecname->SetValue("Erika");
  d.rZeitOrt->setChecked(true);
  d.elizenz->SetValue("01.02.1990");
  d.eDOK->SetValue("V01");
  d.btnstart->click();
  EXPECT_EQ(ui.Texts(UiEventKind::Information),
            std::vector<std::string>{"Fehler bei Dateneingabe. Datensatz evtl. schon vorhanden."});
  EXPECT_FALSE(d.ExistingContest);
  EXPECT_EQ(d.result(), 0);
  EXPECT_EQ(binding.settings.OwnCall, "DL1ABC");
  EXPECT_EQ(binding.settings.OwnName, "Otto");
  EXPECT_EQ(binding.settings.UtcHourOffset, 0);

  binding.failExtraAdd = false;  // a second try adds it
  d.btnstart->click();
  EXPECT_EQ(d.result(), mrOk);
  EXPECT_TRUE(d.ExistingContest);
  ASSERT_EQ(binding.contests.size(), 1u);
  EXPECT_EQ(binding.contests.begin()->second.StationCall, "DL9XYZ");
  EXPECT_EQ(binding.settings.OwnCall, "DL9XYZ");
  EXPECT_EQ(binding.settings.OwnName, "Erika");
  // Local clock chosen, so the offset comes from the rule set, not from the clock's own bias.
  EXPECT_EQ(binding.settings.UtcHourOffset, -2);  // local clock: the rule set's offset
  EXPECT_EQ(binding.setupFile->OwnName, "Erika");
}

TEST_F(WagDialogTest, PrintWithoutStreetWarnsAndStores) {
  binding.setupFile->Street.clear();
  StoreContest('D', 3);
  TEingContestWAG d(binding, true, false);
  // The popup answer -1 picks no menu entry.
  ui.AnswerPopup(-1);
  d.btnDruck->click();
  EXPECT_EQ(ui.Texts(UiEventKind::Information),
            std::vector<std::string>{"Die Adress-Angaben sind nicht vollst\xE4ndig."});
  EXPECT_EQ(ui.Texts(UiEventKind::Popup).size(), 1u) << "the menu still opens";
  EXPECT_EQ(d.result(), 0);  // stays open for the menu
  // The warning does not stop the store: the record already has the category's 15:00.
  EXPECT_EQ(binding.contests[1].TimeFrom, 15 * 3600);
}

// The output menu opens only after a store that succeeded.
TEST_F(WagDialogTest, OutputMenuOnlyAfterASuccessfulStore) {
  StoreContest('D', 3);
  TEingContestWAG d(binding, true, false);
  d.eName->SetValue("");
  d.btnDruck->click();
  EXPECT_TRUE(ui.Texts(UiEventKind::Popup).empty()) << "a refused input";
  d.eName->SetValue("WAG 2013");
  const ContestRecord stored = binding.contests[1];
  // Without the map entry the rewrite of record 1 fails.
  binding.contests.erase(1);  // the rewrite fails
  d.btnDruck->click();
  EXPECT_TRUE(ui.Texts(UiEventKind::Popup).empty()) << "a failed store";
  binding.contests[1] = stored;
  ui.AnswerPopup(-1);
  d.btnDruck->click();
  EXPECT_EQ(ui.Texts(UiEventKind::Popup),
            std::vector<std::string>{
                "STF-Datei  (vom Veranstalter empfohlen)|E-Log Deckblatt|E-Log QSO-Liste|"
                "ADIF- Exportdatei der QSO-Liste|Papierlog - Deckblatt|Papierlog - Duplikat-Checkliste|"
                "Papierlog - Multi-Checkliste|Papierlog - Band-Logliste|Papierlog - Logbuch komplett|"
                "Papierlog - alle"});
  EXPECT_EQ(d.result(), 0);
}

TEST_F(WagDialogTest, UnwritableSetupIsReportedAndTheStoreGoesOn) {
  StoreContest('D', 3);
  // A null setup file cannot take the address; the dialog reports it and still stores the contest.
  binding.setupFile.reset();
  TEingContestWAG d(binding, true, false);
  d.eOrt->SetValue("12345 Bad Doberan");
  d.btnOK->click();
  EXPECT_EQ(ui.Texts(UiEventKind::Information),
            std::vector<std::string>{"Die Adress-Angaben konnten nicht gespeichert werden."});
  EXPECT_EQ(d.result(), mrCancel);
  EXPECT_EQ(binding.contests[1].TimeFrom, 15 * 3600);
}

TEST_F(WagDialogTest, AfterTheLogNoQuestionAndOnlyBeenden) {
  StoreContest('D', 3);
  // Empty DOK and licence would raise questions before the log; after it none may be asked.
  binding.contest.StationDok.clear();
  binding.contest.LicenceDate.clear();
  binding.contest.BandQsos = {10, 0, 0, 0, 0};
  binding.contest.BandMultipliers = {3, 0, 0, 0, 0};
  binding.contest.BandPoints = {30, 0, 0, 0, 0};
  TEingContestWAG d(binding, true, true);
  EXPECT_TRUE(d.btnstart->isHidden());
  EXPECT_TRUE(d.btnAbbruch->isHidden());
  EXPECT_EQ(d.windowTitle().toStdString(), "\"WORKED ALL GERMANY\"");
  // The score is the points times the multipliers, 30 x 3 = 90; band counts are right-aligned to
  // five places.
  EXPECT_EQ(d.Label40->text().toStdString(), "90 Pkt.");
  EXPECT_EQ(d.lQSO[0]->text().toStdString(), "   10");
  d.btnOK->click();  // no question is scripted: one would end the test
  EXPECT_EQ(d.result(), mrCancel);
}

// Escape asks whether to take over the changes; "No" closes with mrCancel and stores nothing.
TEST_F(WagDialogTest, EscapeAsksAndNoCloses) {
  StoreContest('D', 3);
  TEingContestWAG d(binding, true, false);
  ui.AnswerYesNo(false);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&d, &escape);
  EXPECT_EQ(ui.Texts(UiEventKind::Question), std::vector<std::string>{"\xC4nderungen \xFC" "bernehmen?"});
  EXPECT_EQ(d.result(), mrCancel);
  EXPECT_EQ(binding.contests[1].TimeFrom, 18 * 3600);
}

// Participation type 2 checks CW and disables the mode group even though the stored StartSsb is
// 0xFF.
TEST_F(WagDialogTest, CwTypeLocksTheStartMode) {
  StoreContest('D', 2);
  binding.contest.StartSsb = 0xFF;
  TEingContestWAG d(binding, true, false);
  EXPECT_TRUE(d.rcw->isChecked());
  EXPECT_FALSE(d.groupmode->isEnabled());
}

}  // namespace

namespace {

// The dialog of each category (the listener's has more rows), new, stored and
// after the log, on the lowest screen it must serve: it fits with its buttons
// in reach; typing starts in the contest's name, after the log on "Beenden"
// with the score in view.
TEST_F(WagDialogTest, EachVariantFitsA768PixelScreenWithItsButtonsInReach) {
  struct Variant {
    const char* name;
    char category;  // 0: a new contest
    bool afterLog;
  };
  const Variant variants[] = {{"wag_config_new", 0, false},
                              {"wag_config_swl", 'E', false},
                              {"wag_config_afterlog", 'A', true}};
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    // The listener variant is stored with type 7.
    if (v.category) StoreContest(v.category, v.category == 'E' ? 7 : 3);
    // Totals as long as a busy contest makes them.
    binding.contest.BandQsos = {1234, 987, 1500, 321, 99};
    binding.contest.BandMultipliers = {123, 98, 150, 32, 9};
    binding.contest.BandPoints = {3702, 2961, 4500, 963, 297};
    // The totals are copied into the map entry so the stored record carries them too.
    binding.contests[1] = binding.contest;
    TEingContestWAG d(binding, v.category != 0, v.afterLog);
    if (v.category == 'E') d.ekategorie->SetItemIndex(IndexOfWagCategory('E'));
    d.show();
    QApplication::setActiveWindow(&d);
    d.FitToScreen(kSmallScreen);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), v.afterLog ? static_cast<QWidget*>(d.btnOK) : d.eName);
    CheckWindowLayout(d, v.name);
    // Fitting again and activating the layout settles the height before it is measured with the
    // window frame.
    d.FitToScreen(kSmallScreen);
    d.layout()->activate();
    EXPECT_LE(d.height() + kWindowFrameHeight, kSmallScreen.height());
    // Each visible button's bottom edge must lie inside the dialog.
    for (TqvBitBtn* button : {d.btnDruck, d.BitBtn1, d.btnstart, d.btnOK, d.btnAbbruch}) {
      if (button->isHidden()) continue;
      EXPECT_LE(button->mapTo(&d, QPoint(0, button->height())).y(), d.height()) << ToCp1252(button->text());
    }
    if (v.afterLog) {
      // After the log the score label must be fully inside the scroll area's visible viewport.
      QWidget* view = d.findChild<QScrollArea*>("columnsScroll")->viewport();
      const QRect score(d.Label40->mapTo(view, QPoint(0, 0)), d.Label40->size());
      EXPECT_TRUE(view->rect().contains(score)) << "the final score below the fold";
    }
  }
}

}  // namespace
