// The per-contest DXCC menu option around the entry's prefix look-up, in the
// look-up itself and in the log window.
#include <gtest/gtest.h>

#include <QPushButton>
#include <string>
#include <vector>

#include "../contestlog/logwindowfixture.h"
#include "dxccchoicedialog.h"
#include "entrymultipliers.h"
#include "prefixfixture.h"
#include "programbuild.h"
#include "qtmodal.h"
#include "qvedit.h"
#include "recorddoor.h"

namespace {

using prefixfixture::DxccTest;

// Counts how often it is asked and answers by looking up the record keyed "VP8G  VP8   " in index
// 2 of the prefix table, so a choice counts as made only when that look-up sets ShellStatus to 0.
struct CountingChooser : DxccChooser {
  bool Choose(const std::string&, std::int32_t, const std::string&, const std::string&, const std::string&,
              const std::string&) override {
    ++asked;
    FindRecord(PrefixTable, 2, "VP8G  VP8   ");
    return ShellStatus == 0;
  }
  int asked = 0;
};

// All four pairs of the global switch and the source's option are tried: the chooser is asked, and
// made becomes 1, exactly when the option is on, and the global switch is left as it was.
TEST_F(DxccTest, MenuOptionAloneDecidesWhetherTheChoiceIsOffered) {
  AddHandWritten();
  CountingChooser chooser;
  SetDxccChooser(&chooser);
  for (const bool before : {true, false}) {
    for (const bool option : {false, true}) {
      OfferDxccChoice = before;
      chooser.asked = 0;
      PrefixFileDxccSource source(option);
      std::uint8_t made = 0;
      PrefixRecord entity;
      source.Find("VP8ABC", 0, made, entity);
      EXPECT_EQ(chooser.asked, option ? 1 : 0) << before << option;
      EXPECT_EQ(made, option ? 1 : 0) << before << option;
      EXPECT_EQ(OfferDxccChoice, before) << before << option;
    }
  }
  // Without the option the switch as it stands decides.
  OfferDxccChoice = false;
  chooser.asked = 0;
  std::uint8_t made = 0;
  PrefixRecord entity;
  // A source built without an argument is checked with the global switch off; it must not ask.
  PrefixFileDxccSource plain;
  plain.Find("VP8ABC", 0, made, entity);
  EXPECT_EQ(chooser.asked, 0);
  // Clears the pointer to the local chooser before it goes out of scope, so later tests cannot
  // reach it.
  SetDxccChooser(nullptr);
}

// The log window of the kivoqrp build: with the contest's option on, the
// choice dialog opens once for an entry, whatever the global switch says;
// with it off, never.
class DxccEntryTest : public LogWindowTest {
 protected:
  void SetUp() override {
    LogWindowTest::SetUp();
    // Only the VP8 records of the hand-written prefixes go into the prefix file, so every VP8 call
    // finds its entry there.
    ASSERT_TRUE(OpenPrefixFile());
    for (const PrefixRecord& r : prefixfixture::HandWrittenPrefixes())
      if (r.PrefixKey == "VP8") prefixfixture::Add(PrefixTable, PrefixBuffer, r);
    ClosePrefixFile();
    // With no received exchange and no multipliers, a QSO needs only its call; AutoDate and
    // AutoTime at 255 take date and time from the clock through timerzeitTimer.
    rules.ReceivedKinds = {ExchangeKind::None, ExchangeKind::None, ExchangeKind::None};
    rules.MultiplierKindSet = {};
    contest.AutoDate = contest.AutoTime = 255;
    SetCurrentBuild(KivBuild::Kivoqrp);
    SetDxccChooser(&chooser_);
  }
  void TearDown() override {
    SetDxccChooser(nullptr);
    // The build and the global switch are shared state, so they are set back for the tests that
    // follow.
    SetCurrentBuild(KivBuild::Kivwag);
    OfferDxccChoice = true;
    LogWindowTest::TearDown();
  }
  // Types the call key by key, leaves its field and saves the QSO.
  static void Log(TContestLogStd& w, const QString& call) {
    w.SetActiveControl(w.eCall);
    Type(*w.eCall, call);
    Leave(*w.eCall, Qt::TabFocusReason);
    Leave(*w.eCall, Qt::TabFocusReason);
    w.timerzeitTimer();
    w.btnSpeichernClick();
  }
  // Returns a handler that picks the given row of the DXCC choice dialog and clicks its take
  // button, returning the dialog's result to the scripted UI.
  static ScriptedUi::ModalHandler Take(int row) {
    return [row](ModalDialog& modal) {
      auto& dialog = dynamic_cast<TPrefAuswahl&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
      dialog.SelectChoiceRow(row);
      dialog.TakeButton()->click();
      return dialog.result();
    };
  }
  // Reads back the prefix of every QSO in the log, in the order of index 4.
  std::vector<std::string> StoredPrefixes() {
    std::vector<std::string> prefixes;
    EXPECT_TRUE(OpenContestLog(contest.RecordId));
    for (FirstRecord(QsoTable, 4); ShellStatus == 0; NextRecord(QsoTable, 4))
      prefixes.push_back(QsoDoor().Load().Prefix);
    CloseContestLog();
    return prefixes;
  }
  DxccChoiceDialogChooser chooser_;
};

TEST_F(DxccEntryTest, TheOptionOnOffersTheChoiceOncePerEntry) {
  // The contest option is on while the global switch is off: the dialog must still open for each
  // entry, and the switch must stay off.
  contest.DxccMenuOption = 255;
  OfferDxccChoice = false;
  // Row 1 is taken for the first entry and row 0 for the second, giving the stored prefixes VP8G
  // and then VP8.
  ui_.AnswerModal(Take(1)).AnswerModal(Take(0));
  {
    auto w = Open();
    w->PrepareNextQso();
    Log(*w, "VP8ABC");
    EXPECT_EQ(ui_.Texts(UiEventKind::Modal), std::vector<std::string>{"Auswahl DXCC"});
    Log(*w, "VP8XYZ");
    EXPECT_EQ(ui_.Texts(UiEventKind::Modal), (std::vector<std::string>{"Auswahl DXCC", "Auswahl DXCC"}));
  }
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
  EXPECT_FALSE(OfferDxccChoice);
  EXPECT_EQ(StoredPrefixes(), (std::vector<std::string>{"VP8G", "VP8"}));
}

TEST_F(DxccEntryTest, TheOptionOffTakesTheDefaultWithoutAsking) {
  // With the option off no dialog opens, the global switch keeps its value of true, and the entry
  // gets the default prefix VP8.
  contest.DxccMenuOption = 0;
  {
    auto w = Open();
    w->PrepareNextQso();
    Log(*w, "VP8ABC");
  }
  EXPECT_TRUE(ui_.Texts(UiEventKind::Modal).empty());
  EXPECT_TRUE(OfferDxccChoice);
  EXPECT_EQ(StoredPrefixes(), std::vector<std::string>{"VP8"});
}

}  // namespace
