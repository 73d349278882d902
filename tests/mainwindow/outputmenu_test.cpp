/*
 * Tests the output popup of the standard contest dialog through MemoryBinding and ScriptedUi.
 * PopupItems fills a new contest, presses the print button, answers the popup and optionally the
 * save dialog, and returns the offered items joined by "|". The cases cover the items each contest
 * code offers, the file prompt after a failed setup write, and the warning contest '5' shows
 * first.
 */
#include <gtest/gtest.h>

#include <QRadioButton>

#include "clock.h"
#include "contestconfigdialog.h"
#include "memorybinding.h"
#include "outputdispatch.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvedit.h"
#include "radiogroup.h"
#include "scriptedui.h"

namespace {

TEingContestStd& DialogOf(ModalDialog& modal) {
  return dynamic_cast<TEingContestStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
}

// Every setup write fails, so the dialog's notice about it can be checked.
class FailingSetupBinding : public MemoryBinding {
 public:
  using MemoryBinding::MemoryBinding;
  bool WriteSetup(const SetupRecord&) override { return false; }
};

class OutputMenuDialogTest : public ::testing::Test {
 protected:
  // One bias for every test, so time-zone dependent output stays the same.
  void SetUp() override { SetTimeZoneBiasOverride(-60); }
  void TearDown() override { ClearTimeZoneBiasOverride(); }

  // Supplies an own call, a name and a street so the dialog has data for the setup and file names.
  static void Prepare(MemoryBinding& binding) {
    binding.settings.OwnCall = "DL1ABC";
    binding.settings.OwnName = "Hans Muster";
    binding.setupFile->Street = "Hauptstr. 1";
  }
  // "Drucken / E-Log" in a new contest of the code, the popup answered
  // with `item`; the items the popup offered.
  std::string PopupItems(MemoryBinding& binding, int item = -1, bool cancelSave = false) {
    Prepare(binding);
    ui.AnswerModal([&binding](ModalDialog& modal) {
      TEingContestStd& d = DialogOf(modal);
      d.eName->SetValue("Test 2013");
      d.ePLZ->SetValue("12345");
      d.eOrt->SetValue("Bad Doberan");
      d.eDOK->SetValue("V01");
      d.rZeitOrt->setChecked(true);
      // A participation kind is chosen only where the list is enabled and still empty.
      if (d.eteilnahmeart->isEnabled() && d.eteilnahmeart->ItemIndex() < 0) d.eteilnahmeart->SetItemIndex(0);
      d.btnDruck->click();
      // The modal ends with cancel after the print button's menu has run.
      return static_cast<int>(mrCancel);
    });
    ui.AnswerPopup(item);
    // nullopt dismisses the save dialog.
    if (cancelSave) ui.AnswerSaveFile(std::nullopt);
    EditStdContest(binding, TEingContestStd::NewContest, false, binding.code);
    const auto popups = ui.Texts(UiEventKind::Popup);
    // Any count other than one becomes text like "(0 popups)", so a mismatch shows in the failure
    // message.
    return popups.size() == 1 ? popups[0] : "(" + std::to_string(popups.size()) + " popups)";
  }

  ScriptedUi ui;
};

TEST_F(OutputMenuDialogTest, EachLiveContestOffersItsOutputs) {
  // The items follow each contest's OutputSet; a disabled STF or EDI item
  // is hidden, an enabled one keeps "(empfohlen)". The memory binding
  // builds the rules from the standard catalogue data (kivnac's own data
  // has no EDI).
  const std::string adifCsv = "ADIF- Exportdatei der QSO-Liste|CSV- Exportdatei der QSO-Liste|";
  const std::string elog = "E-Log Gesamtdatei|E-Log Deckblatt|E-Log QSO-Liste|";
  const std::string paper = "Papierlog - Deckblatt|Papierlog - QSO-Liste";
  struct Case {
    char code;
    std::string items;
  } const cases[] = {
      {'8', "EDI-Datei (empfohlen)|" + elog + "E-Log Band-Liste|" + adifCsv + paper + "|Papierlog - Band-Liste"},
      {'b', "STF-Datei (empfohlen)|" + elog + "E-Log Band-Liste|" + adifCsv + paper + "|Papierlog - Band-Liste"},
      {'C', "STF-Datei (empfohlen)|" + elog + "E-Log Band-Liste|" + adifCsv + paper +
                "|Papierlog - Band-Liste|Papierlog - Multi-Checkliste"},
      {'V', "STF-Datei (empfohlen)|" + elog + "E-Log Multi-Checkliste|" + adifCsv + paper +
                "|Papierlog - Band-Liste|Papierlog - Multi-Checkliste"},
      {'P', "STF-Datei (empfohlen)|E-Log Gesamtdatei|" + adifCsv + paper},
      {'N', "STF-Datei (empfohlen)|EDI-Datei (empfohlen)|" + elog + adifCsv + paper},
  };
  // A fresh binding per code, and cleared events, so the popup texts are only this case's.
  for (const Case& c : cases) {
    ui.ClearEvents();
    MemoryBinding binding{c.code};
    EXPECT_EQ(PopupItems(binding), c.items) << c.code;
    EXPECT_EQ(ui.PendingAnswers(), 0u) << c.code;
  }
}

TEST_F(OutputMenuDialogTest, ChosenItemAsksForItsFileAndAFailedSetupWriteIsSaid) {
  FailingSetupBinding binding{'V'};
  // For code 'V', index 0 is the STF item, so 1 chooses "E-Log Gesamtdatei".
  PopupItems(binding, 1, true);  // "E-Log Gesamtdatei"
  EXPECT_EQ(ui.PendingAnswers(), 0u);
  const auto notes = ui.Texts(UiEventKind::Information);
  ASSERT_GE(notes.size(), 2u);
  EXPECT_EQ(notes.front(), "Name und Anschrift konnten nicht in der Setup-Datei gespeichert werden.");
  EXPECT_EQ(notes.back(),
            "Geben Sie im folgenden Dialog an, wohin die E-Log - Gesamtdatei DL1ABC.TXT gespeichert werden soll.");
  // The suggested name is the call, a hyphen, the first category's short name and ".TXT".
  EXPECT_EQ(ui.Texts(UiEventKind::SaveFile), std::vector<std::string>{"DL1ABC-" + binding.rules.Categories[0].ShortName + ".TXT"});
}

TEST_F(OutputMenuDialogTest, Contest5WarnsOfZeroPointsBeforeTheMenu) {
  MemoryBinding binding{'5'};
  PopupItems(binding);
  const auto notes = ui.Texts(UiEventKind::Information);
  ASSERT_FALSE(notes.empty());
  // The zero-points warning is the last information text before the menu.
  EXPECT_EQ(notes.back(), kZeroPointsWarning);
}

}  // namespace
