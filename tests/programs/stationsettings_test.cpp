#include <QRadioButton>
#include <filesystem>
#include <functional>
#include <string>

#include "contestconfigdialog.h"
#include "eingcontestwag.h"
#include "programfixture.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvedit.h"
#include "radiogroup.h"
#include "recorddoor.h"
#include "setuprecord.h"
#include "wagconfig.h"
#include "wagwindows.h"

namespace {

// What a configuration dialog stores of the own station is in the setup
// file as soon as the dialog has stored it: a program killed right after
// (no shut-down, no SaveGlobalSettings) finds it at its next start.
class StationSettingsTest : public ProgramTest {
 protected:
  void TearDown() override {
    ProgramTest::TearDown();
    ResetGlobalSettings();
  }
};

// The standard dialog: a new contest with call, listener number, name and
// locator, stored with "Beenden".
int FillStandard(ModalDialog& modal) {
  auto& d = dynamic_cast<TEingContestStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
  d.eName->SetValue("Testcontest");
  d.eCall->SetValue("DL1ABC");
  d.eSWL->SetValue("DE2ABC");
  d.ecname->SetValue("Otto");
  d.eLoc->SetValue("JO64AA");
  d.ePLZ->SetValue("12345");
  d.eOrt->SetValue("Bad Doberan");
  d.eStrasse->SetValue("Am Hafen 1");
  d.eDOK->SetValue("V01");
  d.eDatumvon->SetValue("05.02.2013");
  d.eDatumbis->SetValue("05.02.2013");
  d.eZeitvon->SetValue("08:00");
  d.eZeitbis->SetValue("10:00");
  d.rZeitUTC->setChecked(true);
  if (d.eteilnahmeart->isEnabled() && d.eteilnahmeart->ItemIndex() < 0) d.eteilnahmeart->SetItemIndex(0);
  d.btnOK->click();
  return d.result();
}

// The WAG dialog: a listener (category E) without a call, stored with
// "Beenden". The WAG dialog has no locator of its own.
int FillWagListener(ModalDialog& modal) {
  auto& d = dynamic_cast<TEingContestWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
  d.eName->SetValue("WAG 2013");
  d.ekategorie->SetItemIndex(kWagCategorySwl);
  d.eCall->SetValue("");
  d.eSWL->SetValue("DE2ABC");
  d.eDOK->SetValue("V01");
  d.elizenz->SetValue("01.02.1990");
  d.ecname->SetValue("Otto");
  d.eOrt->SetValue("12345 Bad Doberan");
  d.eStrasse->SetValue("Am Hafen 1");
  d.rZeitUTC->setChecked(true);
  d.btnOK->click();
  return d.result();
}

TEST_F(StationSettingsTest, ConfigurationDialogWritesTheStationToTheSetupFileAtOnce) {
  struct Case {
    const char* Dialog;
    KivBuild Build;
    std::function<int(ModalDialog&)> Fill;
    const char* Call;
    const char* Locator;
  };
  const Case cases[] = {
      {"standard", KivBuild::Kivbb, FillStandard, "DL1ABC", "JO64AA"},
      {"WAG", KivBuild::Kivwag, FillWagListener, "", "JO54AA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Dialog);
    // A folder that holds no contest yet and the last run's station in
    // its setup file.
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(entry);
    WithDatabase([] {
      ASSERT_TRUE(OpenSetupFile());
      SetupRecord setup;
      setup.OwnCall = "DL1OLD";
      setup.OwnName = "Alt";
      setup.OwnLocator = "JO54AA";
      EXPECT_TRUE(SetupDoor().Add(setup));
      CloseSetupFile();
    });
    if (c.Build == KivBuild::Kivwag) InstallWagModule();
    ui_.ClearEvents();
    ui_.AnswerModal(c.Fill);  // the configuration dialog of the automatic "Neu"
    Start(c.Build);
    Settle();
    ASSERT_EQ(ui_.PendingAnswers(), 0u);
    ASSERT_EQ(Rows(), 1) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));

    // The program still runs; a restarted one would load this.
    ResetGlobalSettings();
    LoadGlobalSettings();
    EXPECT_EQ(SwlNumber, "DE2ABC");
    EXPECT_EQ(OwnCall, c.Call);
    EXPECT_EQ(OwnName, "Otto");
    EXPECT_EQ(OwnLocator, c.Locator);
    Stop();
  }
}

}  // namespace
