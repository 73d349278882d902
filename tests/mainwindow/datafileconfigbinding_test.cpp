/*
 * Tests DataFileConfigBinding, which binds the contest dialog to the contest and contest-extra
 * tables of a real database started in a fresh directory. SetUp turns shell exits into test
 * failures, holds the time zone bias at -60 minutes and opens both contest files. TearDown closes
 * them again in reverse order. Tests drive TEingContestStd through scripted modal answers, then
 * read the stored records back through the table buffers. Further tests cover building the rule
 * set from the contest buffer, buffers changing only through doors or Commit, and the member
 * number taken from call data.
 */
#include "datafileconfigbinding.h"

#include <QRadioButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "clock.h"
#include "databasedir.h"
#include "databaseerror.h"
#include "datafileopen.h"
#include "datatable.h"
#include "contestconfigdialog.h"
#include "globalsettings.h"
#include "initcontestruleset.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvedit.h"
#include "radiogroup.h"
#include "recorddoor.h"
#include "scriptedui.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

// A started database in a fresh directory with the contest files open.
class DataFileBindingTest : public DatabaseDirTest {
 protected:
  void SetUp() override {
    DatabaseDirTest::SetUp();
    // A shell exit during a test is reported as a failure instead of ending the test process.
    SetShellExitHook([](int status) { ADD_FAILURE() << "database exit " << status; });
    // Holding the bias at one value keeps time-zone dependent results the same on every machine.
    SetTimeZoneBiasOverride(-60);
    ASSERT_TRUE(OpenContestFile());
    ASSERT_TRUE(OpenContestExtraFile());
    ResetGlobalSettings();
    OwnCall = "DL1ABC";
  }
  void TearDown() override {
    CloseContestExtraFile();
    CloseContestFile();
    ClearTimeZoneBiasOverride();
    ResetGlobalSettings();
    DatabaseDirTest::TearDown();
  }

  // Positions on the first contest record through FirstRecord with 3 and decodes the buffer. When
  // that fails, ShellStatus is nonzero and a default-constructed record is returned.
  static ContestRecord StoredContest() {
    FirstRecord(ContestTable, 3);
    ContestRecord record;
    if (ShellStatus == 0) record.ReadFrom(ContestBuffer);
    return record;
  }

  // Shared by every binding a test makes, so rules built by one binding stay visible to the next.
  ContestRuleSet rules_;
};

TEST_F(DataFileBindingTest, DialogStoresBothRecordsAndTheSetup) {
  // The first press of start comes before any name is entered and is refused with an information
  // text. The fields are then filled and start is pressed again.
  ui_.AnswerModal([](ModalDialog& modal) {
    auto& d = dynamic_cast<TEingContestStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
    d.btnstart->click();  // refused: no name
    d.eName->SetValue("Test 2013");
    d.ePLZ->SetValue("12345");
    d.eOrt->SetValue("Bad Doberan");
    d.eDOK->SetValue("V01");
    d.rZeitUTC->setChecked(true);
    d.eteilnahmeart->SetItemIndex(0);
    d.btnstart->click();
    return d.result();
  });
  {
    // Scoped so the binding is destroyed before the stored records are read back.
    DataFileConfigBinding binding(rules_, 'V', RuleDataVariant::Standard);
    EXPECT_TRUE(EditStdContest(binding, TEingContestStd::NewContest, false, 'V'));
  }
  EXPECT_EQ(ui_.Texts(UiEventKind::Information),
            std::vector<std::string>{"Eingabe eines Contest-Namens notwendig."});
  EXPECT_EQ(UsedRecords(ContestTable), 1);
  const ContestRecord stored = StoredContest();
  EXPECT_EQ(stored.ContestCode, 'V');
  EXPECT_EQ(stored.ContestName, "Test 2013");
  // Item index 0 of the participation list is stored as category 1.
  EXPECT_EQ(stored.Category, 1);
  EXPECT_EQ(stored.PostCode, "12345");
  EXPECT_GT(stored.RecordId, 0);
  FirstRecord(ContestExtraTable, 1);
  ASSERT_EQ(ShellStatus, 0);
  ContestExtraRecord extra;
  extra.ReadFrom(ContestExtraBuffer);
  EXPECT_EQ(extra.RecordId, stored.RecordId);
  EXPECT_EQ(UsedRecords(ContestExtraTable), 1);
  // Choosing UTC time leaves an hour offset of 0.
  EXPECT_EQ(UtcHourOffset, 0);

  // The setup file is opened only for this check and closed before the comparisons.
  ASSERT_TRUE(OpenSetupFile());
  FirstRecord(SetupTable, 1);
  ASSERT_EQ(ShellStatus, 0);
  SetupRecord setup;
  setup.ReadFrom(SetupBuffer);
  CloseSetupFile();
  // Post code and town are joined with one space, so "12345" and "Bad Doberan" give "12345 Bad
  // Doberan".
  EXPECT_EQ(setup.PostcodeTown, "12345 Bad Doberan");
  EXPECT_EQ(setup.OwnDok, "V01");

  // Opened again for the stored contest, "Beenden" modifies both records.
  ContestRecord current = StoredContest();
  // For an existing contest the participation kind cannot be changed, and btnOK writes the renamed
  // record.
  ui_.AnswerModal([](ModalDialog& modal) {
    auto& d = dynamic_cast<TEingContestStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
    EXPECT_FALSE(d.eteilnahmeart->isEnabled());
    d.eName->SetValue("Umbenannt");
    d.btnOK->click();
    return d.result();
  });
  // Loads the companion into its buffer so the binding has a read companion to modify.
  FirstRecord(ContestExtraTable, 1);
  {
    DataFileConfigBinding binding(rules_, 'V', RuleDataVariant::Standard);
    EXPECT_EQ(binding.Contest().RecordId, current.RecordId);
    // Returns false for an existing contest, yet the rename below shows the record was rewritten.
    EXPECT_FALSE(EditStdContest(binding, TEingContestStd::ExistingContest, false, 'V'));
  }
  EXPECT_EQ(UsedRecords(ContestTable), 1);
  EXPECT_EQ(StoredContest().ContestName, "Umbenannt");

  // A companion that was not read is never written, and the contest stays as it was.
  StoredContest();
  // With the companion buffer cleared the modify fails. btnOK then leaves result 0 and shows an
  // error text, and Abbruch closes the dialog.
  ClearRecordBuffer(ContestExtraTable);
  ui_.ClearEvents();
  ui_.AnswerModal([](ModalDialog& modal) {
    auto& d = dynamic_cast<TEingContestStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
    d.eName->SetValue("Nochmal");
    d.btnOK->click();
    EXPECT_EQ(d.result(), 0);
    d.btnAbbruch->click();
    return d.result();
  });
  {
    DataFileConfigBinding binding(rules_, 'V', RuleDataVariant::Standard);
    EXPECT_FALSE(EditStdContest(binding, TEingContestStd::ExistingContest, false, 'V'));
  }
  EXPECT_EQ(ui_.Texts(UiEventKind::Information),
            std::vector<std::string>{"Fehler bei Dateneingabe. Datensatz evtl. schon vorhanden."});
  EXPECT_EQ(StoredContest().ContestName, "Umbenannt");
  EXPECT_EQ(UsedRecords(ContestExtraTable), 1);
  // Every scripted answer was used up.
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

// InitContestRuleSet reads code and category from the buffer and writes back into it. For contest
// '6' it sets TotalsInExtraRecord to 255 and leaves Category at 4.
TEST_F(DataFileBindingTest, RuleSetIsBuiltFromTheContestBuffer) {
  ContestRecord contest;
  contest.ContestCode = '6';
  contest.Category = 4;
  contest.WriteTo(ContestBuffer);
  OwnLocator = "JO64AC";
  InitContestRuleSet(rules_, '6');
  EXPECT_EQ(rules_.ContestName, "HSC-CW-Contest");
  ContestRecord after;
  after.ReadFrom(ContestBuffer);
  EXPECT_EQ(after.TotalsInExtraRecord, 255);  // kept in the companion for this contest
  EXPECT_EQ(after.Category, 4);
}

// The buffers are the one home of the current records: a binding reaches
// them only through an add, a modify or its explicit commit.
TEST_F(DataFileBindingTest, BuffersChangeOnlyThroughTheDoors) {
  // A door's Change edits the buffered record in place.
  ContestDoor().Change([](ContestRecord& c) { c.ContestName = "Vorher"; });
  {
    // The binding takes its own copy at construction. Edits to that copy are not written when it
    // is destroyed, so the door changes made meanwhile survive.
    DataFileConfigBinding binding(rules_, 'V', RuleDataVariant::Standard);
    EXPECT_EQ(binding.Contest().ContestName, "Vorher");
    binding.Contest().ContestName = "Im Dialog";
    ContestDoor().Change([](ContestRecord& c) { c.ContestName = "Daneben"; });
    ContestExtraDoor().Change([](ContestExtraRecord& e) { e.RecordId = 77; });
  }
  EXPECT_EQ(ContestDoor().Load().ContestName, "Daneben");
  EXPECT_EQ(ContestExtraDoor().Load().RecordId, 77);

  DataFileConfigBinding binding(rules_, 'V', RuleDataVariant::Standard);
  binding.Contest().ContestName = "Im Dialog";
  binding.ContestExtra().RecordId = 5;
  // Commit writes both copies back to their buffers.
  binding.Commit();
  EXPECT_EQ(ContestDoor().Load().ContestName, "Im Dialog");
  EXPECT_EQ(ContestExtraDoor().Load().RecordId, 5);
}

TEST_F(DataFileBindingTest, LeavingTheCallTakesTheMemberNumberFromTheCallData) {
  ASSERT_TRUE(OpenCallDataFile());
  ClearRecordBuffer(CallDataTable);
  const std::string call = "DL1ABC", number = "1234";
  // Builds the call data record by hand: a length byte at offset 4 with the call from offset 5,
  // and a length byte at 15 with the member number from 16.
  CallDataBuffer[4] = static_cast<std::uint8_t>(call.size());
  std::copy(call.begin(), call.end(), CallDataBuffer + 5);
  CallDataBuffer[15] = static_cast<std::uint8_t>(number.size());
  std::copy(number.begin(), number.end(), CallDataBuffer + 16);
  AddRecord(CallDataTable);
  ASSERT_EQ(ShellStatus, 0);
  CloseCallDataFile();

  DataFileConfigBinding binding(rules_, '7', RuleDataVariant::Standard);
  // Builds the rules for code '7' before the dialog is made from the binding.
  binding.RefreshRules();
  TEingContestStd d(binding, TEingContestStd::NewContest, false, '7');
  EXPECT_EQ(d.eJahre->text(), "0");
  // Leaving the call field looks up "DL1ABC" in the call data and replaces "0" with the stored
  // "1234".
  d.eCallExit();
  EXPECT_EQ(d.eJahre->text(), "1234");
}

}  // namespace
