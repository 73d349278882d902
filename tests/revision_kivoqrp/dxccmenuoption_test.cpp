// The DXCC menu option of the revised configuration dialog.
#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "../mainwindow/memorybinding.h"
#include "clock.h"
#include "contestconfigdialog.h"
#include "kivoqrprevision.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvedit.h"
#include "radiogroup.h"
#include "scriptedui.h"

namespace {

// Reaches the concrete contest dialog behind a modal. Both dynamic_casts are to references, so a
// modal of any other type throws std::bad_cast and fails the test rather than yielding a null
// pointer.
TEingContestStd& DialogOf(ModalDialog& modal) {
  return dynamic_cast<TEingContestStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
}

class DxccMenuOptionTest : public ::testing::Test {
 protected:
  // The time-zone override and the own call and name are set before the revision is installed, so
  // each dialog a test opens sees the same station and clock.
  void SetUp() override {
    SetTimeZoneBiasOverride(-60);
    binding.settings.OwnCall = "DL1ABC";
    binding.settings.OwnName = "Hans Muster";
    InstallKivoqrpRevision();
  }
  void TearDown() override {
    // Both step hooks and the time-zone override are process-wide, so they are cleared here to
    // keep them from leaking into later tests.
    AfterOptionsLoadedStep = nullptr;
    AfterDatesReadStep = nullptr;
    ClearTimeZoneBiasOverride();
  }
  // Opens the stored contest, checks or clears the box, stores.
  void StoreWith(bool checked, bool* shown) {
    // The answer is queued before EditStdContest opens the dialog. It records what the box showed
    // on opening, then sets the box and confirms with OK.
    ui.AnswerModal([&](ModalDialog& modal) {
      TEingContestStd& d = DialogOf(modal);
      EXPECT_NE(d.cPrefixmenue, nullptr);
      // Without the box the answer returns 0 instead of clicking OK, so nothing is stored and the
      // caller's expectations fail on their own.
      if (!d.cPrefixmenue) return 0;
      *shown = d.cPrefixmenue->isChecked();
      d.cPrefixmenue->setChecked(checked);
      d.rZeitOrt->setChecked(true);
      d.btnOK->click();
      return d.result();
    });
    // ExistingContest makes the dialog load binding.contest, the record the test has just written
    // into binding.contests.
    EditStdContest(binding, TEingContestStd::ExistingContest, false, 'V');
  }

  ScriptedUi ui;
  MemoryBinding binding{'V'};
};

TEST_F(DxccMenuOptionTest, BoxShowsAnyNonZeroByteAndStoresFF) {
  ui.AnswerModal([](ModalDialog& modal) {
    TEingContestStd& d = DialogOf(modal);
    EXPECT_NE(d.cPrefixmenue, nullptr);
    if (d.cPrefixmenue) {
      EXPECT_FALSE(d.cPrefixmenue->isChecked());  // a new contest starts off
    }
    d.eName->SetValue("MVP 2013");
    d.eDOK->SetValue("V01");
    d.ePLZ->SetValue("12345");
    d.eOrt->SetValue("Rostock");
    d.eteilnahmeart->SetItemIndex(0);
    d.rZeitOrt->setChecked(true);
    d.btnOK->click();
    return d.result();
  });
  EditStdContest(binding, TEingContestStd::NewContest, false, 'V');
  ASSERT_EQ(binding.contests.size(), 1u);
  EXPECT_EQ(binding.contests.begin()->second.DxccMenuOption, 0);

  // Writes 1 straight into the stored record, bypassing the dialog. This shows that any nonzero
  // byte, not only 0xFF, opens the box checked. A checked box then stores 0xFF and a cleared one
  // stores 0.
  binding.contest.DxccMenuOption = 1;
  binding.contests[binding.contest.RecordId] = binding.contest;
  bool shown = false;
  StoreWith(true, &shown);
  EXPECT_TRUE(shown);
  EXPECT_EQ(binding.contests.at(binding.contest.RecordId).DxccMenuOption, 0xFF);
  StoreWith(false, &shown);
  EXPECT_TRUE(shown);
  EXPECT_EQ(binding.contests.at(binding.contest.RecordId).DxccMenuOption, 0);
}

}  // namespace
