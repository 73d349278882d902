/*
 * Checks the pure decision functions behind the log window's commands: which key and modifier bits
 * map to which command and whether the window consumes it, how the QSL flag toggles, where Enter
 * jumps from an entry field, and how the sent and received exchange is rebuilt after a mode or
 * band switch. None of these need a window. The last fixture stores QSOs in the QSO table and
 * checks that the per-mode serial after a switch continues from the highest stored serial of the
 * mode's group. It also checks that this serial agrees with the one ReadNextNumbers gives for the
 * next saved QSO.
 */
#include "windowcommands.h"

#include <gtest/gtest.h>

#include "contestqsorecord.h"
#include "databasedir.h"
#include "qsologfixture.h"
#include "qsosaving.h"
#include "datafileopen.h"
#include "datatable.h"
#include "shellerror.h"

namespace {

// Bit flags passed as the shift argument of WindowKeyCommand; they combine with |, so kAlt | kCtrl
// is 6 and must not match a command that wants Alt alone.
constexpr int kAlt = 2;
constexpr int kShift = 1;
constexpr int kCtrl = 4;

TEST(WindowKeyCommand, OnlyPlainKeysAndAltAloneAct) {
  struct Case {
    int key;
    int shift;
    char code;
    WindowCommand command;
  };
  // Each row is key, modifier bits, contest code and expected command. Key 122 gives AgeOverview
  // only for code 'P' and None for 'V'. Key 114 and 'Q' act only with Alt, and adding Shift or
  // Ctrl, as with 27, 119 and 'Q', gives None. Key 115 acts plain but not with Alt.
  const Case cases[] = {
      {27, 0, 'V', WindowCommand::Escape},        {115, 0, 'V', WindowCommand::CallSearch},
      {116, 0, 'V', WindowCommand::LogListMode},  {117, 0, 'V', WindowCommand::ContestNote},
      {118, 0, 'V', WindowCommand::ModeList},     {119, 0, 'V', WindowCommand::BandList},
      {120, 0, 'V', WindowCommand::NameQth},      {122, 0, 'P', WindowCommand::AgeOverview},
      {122, 0, 'V', WindowCommand::None},         {123, 0, 'V', WindowCommand::QsoList},
      {'Q', kAlt, 'V', WindowCommand::QslToggle}, {'W', kAlt, 'V', WindowCommand::QsoList},
      {97, kAlt, 'V', WindowCommand::FocusReceived1}, {99, kAlt, 'V', WindowCommand::FocusReceived3},
      {49, kAlt, 'V', WindowCommand::None},       {114, kAlt, 'V', WindowCommand::BandLog},
      {114, 0, 'V', WindowCommand::None},         {'Q', 0, 'V', WindowCommand::None},
      {'Q', kAlt | kCtrl, 'V', WindowCommand::None}, {27, kShift, 'V', WindowCommand::None},
      {119, kCtrl, 'V', WindowCommand::None},     {115, kAlt, 'V', WindowCommand::None},
  };
  // The streamed key, modifiers and code name the failing row in the output.
  for (const Case& c : cases)
    EXPECT_EQ(WindowKeyCommand(c.key, c.shift, c.code), c.command) << c.key << " " << c.shift << " " << c.code;
  // The window does not consume AgeOverview or None, so those keys are passed on, while Escape is
  // consumed.
  EXPECT_FALSE(WindowKeyConsumed(WindowCommand::AgeOverview));
  EXPECT_FALSE(WindowKeyConsumed(WindowCommand::None));
  EXPECT_TRUE(WindowKeyConsumed(WindowCommand::Escape));
}

TEST(QslToggle, AYesBecomesNoAndEverythingElseYes) {
  // The four yes letters in the table ('J', 's', 'y', 'Y') all turn to 'N'; every other value,
  // including 'N', 'n', a blank and the zero character, turns to 'Y'.
  const std::pair<char, char> cases[] = {{'J', 'N'}, {'s', 'N'}, {'y', 'N'}, {'Y', 'N'},
                                         {'N', 'Y'}, {'n', 'Y'}, {' ', 'Y'}, {0, 'Y'}};
  for (const auto& [flag, toggled] : cases) EXPECT_EQ(ToggledQslFlag(flag), toggled) << flag;
  // The leading & marks Q as the caption's accelerator letter.
  EXPECT_EQ(QslSendCaption('N'), "&QSL senden: nein");
  EXPECT_EQ(QslSendCaption('Y'), "&QSL senden: ja");
}

TEST(EnterJump, TheLastReceivedFieldJumpsToTheTimeAndTheTimeToTheDate) {
  using F = EntryField;
  struct Case {
    F from;
    EnterFacts facts;
    std::optional<F> to;
  };
  // Facts: two stations, time, date, frequency, received fields 2 and 3.
  const Case cases[] = {
      {F::ReceivedField3, {false, true, true, false, true, true}, F::Time},
      {F::ReceivedField3, {false, true, true, true, true, true}, std::nullopt},
      {F::ReceivedField3, {true, true, true, false, true, true}, std::nullopt},
      {F::ReceivedField2, {false, true, true, false, true, true}, std::nullopt},
      {F::ReceivedField2, {false, true, true, false, true, false}, F::Time},
      {F::ReceivedField1, {false, true, true, false, false, true}, F::Time},
      {F::ReceivedField1, {false, true, true, false, true, false}, std::nullopt},
      {F::ReceivedReport, {true, true, true, false, true, true}, F::Time},
      {F::ReceivedReport, {false, true, true, false, false, false}, std::nullopt},
      {F::Qth, {true, true, true, true, true, true}, F::Time},
      {F::Qth, {false, false, true, false, false, false}, std::nullopt},
      {F::Time, {false, true, true, false, false, false}, F::Date},
      {F::Time, {false, true, false, false, false, false}, std::nullopt},
      {F::Call, {false, true, true, false, false, false}, std::nullopt},
  };
  // Rows traced with the facts order above: ReceivedField3 jumps to Time only while neither the
  // two-station nor the frequency fact holds. ReceivedField2 jumps only with field 3 off.
  // ReceivedField1 jumps with field 2 off even though field 3 is on. ReceivedReport jumps with two
  // stations but not alone. Qth does not jump without the time fact. Time goes to Date only with
  // the date fact. Call never jumps.
  for (const Case& c : cases) EXPECT_EQ(EnterJump(c.from, c.facts), c.to) << static_cast<int>(c.from);
}

TEST(ModeSwitch, PerModeSerialsAndTheReportOfTheNewMode) {
  ContestRuleSet rules;
  rules.SentKinds = {ExchangeKind::SerialPerMode, ExchangeKind::None, ExchangeKind::None};
  rules.SentTexts = {"", "", ""};
  // One per-mode serial field with serial 1 becomes "001" in SentTexts[0] and follows the CW
  // report "599"; Received is the bare report, so the received fields are reset.
  std::optional<ModeSwitchExchange> e = ExchangeAfterModeSwitch(rules, 'V', "CW", false, 1, 7);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->SentTexts[0], "001");
  EXPECT_EQ(e->Sent, "599001");
  EXPECT_EQ(e->Received, "599");

  rules.SentKinds = {ExchangeKind::Dok, ExchangeKind::SerialPerMode, ExchangeKind::None};
  rules.SentTexts = {"V01", "", "JO31"};
  // With a DOK, the per-mode serial 12 and a fixed text, the fields are joined by '/' after the
  // SSB report, which is padded with a blank to three characters: "59 " + "V01/012/JO31".
  e = ExchangeAfterModeSwitch(rules, 'V', "SSB", false, 12, 7);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Sent, "59 V01/012/JO31");
  EXPECT_EQ(e->Received, "59 ");
  e = ExchangeAfterModeSwitch(rules, 'V', "SSB", true, 12, 7);
  EXPECT_EQ(e->Sent, "599V01/012/JO31") << "a typed free mode has a three-digit report";

  // Contest 'j' has no report and keeps the received exchange.
  e = ExchangeAfterModeSwitch(rules, 'j', "CW", false, 3, 7);
  // The report slot keeps its three characters as blanks, so the fields start at the same offset
  // as after a report.
  EXPECT_EQ(e->Sent, "   V01/003/JO31");
  EXPECT_FALSE(e->Received);

  // A set SWL flag makes the switch return nothing, and so does a sent exchange without a per-mode
  // serial, as with QsoNumber just below.
  rules.SwlEntryFlag = 1;
  EXPECT_FALSE(ExchangeAfterModeSwitch(rules, 'V', "CW", false, 1, 7));
  rules.SwlEntryFlag = 0;
  rules.SentKinds = {ExchangeKind::QsoNumber, ExchangeKind::None, ExchangeKind::None};
  EXPECT_FALSE(ExchangeAfterModeSwitch(rules, 'V', "CW", false, 1, 7));

  // WithReport replaces the first three characters with the new report: "59912/AB" becomes "59
  // 12/AB", and an empty exchange becomes the report alone.
  EXPECT_EQ(WithReport("59912/AB", "59 "), "59 12/AB");
  EXPECT_EQ(WithReport("", "599"), "599");
  // Contest 'j' has no default report even for a typed free mode, which fits the blank report slot
  // above.
  EXPECT_EQ(DefaultReport('j', "CW", true), "");
}

TEST(BandSwitch, TheSentPerBandSerialIsTheNewBandsAndTheRestStays) {
  ContestRuleSet rules;
  rules.SentKinds = {ExchangeKind::SerialPerBand, ExchangeKind::Dok, ExchangeKind::None};
  rules.SentTexts = {"004", "K01", ""};
  // Each case gives the kinds of the first two sent fields, the sent exchange before the switch,
  // one flag per field that marks it as typed over, and the exchange expected after the switch.
  const struct {
    std::array<ExchangeKind, 2> kinds;
    const char* sent;
    std::array<bool, 2> shown;
    const char* expected;  // nullptr: no change
  } cases[] = {
      {{ExchangeKind::SerialPerBand, ExchangeKind::Dok}, "599004/K01", {false, false}, "599001/K01"},
      {{ExchangeKind::SerialPerBand, ExchangeKind::None}, "59 004", {false, false}, "59 001"},
      {{ExchangeKind::Dok, ExchangeKind::SerialPerBand}, "599K01/004", {false, false}, "599K01/001"},
      {{ExchangeKind::Dok, ExchangeKind::SerialPerBand}, "599K01/004", {false, true}, nullptr},  // typed
      {{ExchangeKind::SerialPerMode, ExchangeKind::Dok}, "599004/K01", {false, false}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    // The third kind stays None, so only the first two fields vary.
    rules.SentKinds = {c.kinds[0], c.kinds[1], ExchangeKind::None};
    // The last argument is the new band's serial, 1. The per-band field becomes "001" wherever it
    // sits, and report and other fields stay: "599K01/004" becomes "599K01/001" and "59 004"
    // becomes "59 001". A typed-over per-band field or the lack of a per-band field gives no
    // exchange.
    const std::optional<BandSwitchExchange> e = ExchangeAfterBandSwitch(rules, c.sent, c.shown, 1);
    if (!c.expected) {
      EXPECT_FALSE(e);
      continue;
    }
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Sent, c.expected);
    // SentTexts is checked at the per-band field's index: 0 when it comes first, else 1.
    EXPECT_EQ(e->SentTexts[c.kinds[0] == ExchangeKind::SerialPerBand ? 0 : 1], "001");
  }
  rules.SentKinds = {ExchangeKind::SerialPerBand, ExchangeKind::None, ExchangeKind::None};
  // With the SWL flag set, even a per-band serial gets no rebuilt exchange.
  rules.SwlEntryFlag = 1;
  EXPECT_FALSE(ExchangeAfterBandSwitch(rules, "599004", {false, false}, 1));
}

class ModeSerialTest : public QsoLogTest {
 protected:
  // Clears the record buffer before filling it, so fields from the previous Add do not carry over.
  // A failed ASSERT here returns only from this helper, not from the test.
  static void Add(const char* mode, std::uint16_t serial) {
    ClearRecordBuffer(QsoTable);
    ContestQsoRecord qso;
    qso.Call = "DL1ABC";
    qso.Mode = mode;
    qso.ModeSerial = serial;
    qso.WriteTo(QsoBuffer);
    AddRecord(QsoTable);
    ASSERT_EQ(ShellStatus, 0);
  }
};

TEST_F(ModeSerialTest, TheSerialGoesOnFromTheHighestOfTheModeGroup) {
  // With no QSO stored, a switch starts at serial 1.
  EXPECT_EQ(ModeSerialAfterSwitch("CW"), 1);
  Add("CW", 4);
  Add("SSB", 2);
  // CW and SSB count apart: CW's highest 4 gives 5, and SSB's highest 2 gives 3.
  EXPECT_EQ(ModeSerialAfterSwitch("CW"), 5);
  EXPECT_EQ(ModeSerialAfterSwitch("SSB"), 3);
  Add("USB", 3);  // another text of the same group now holds its highest
  EXPECT_EQ(ModeSerialAfterSwitch("SSB"), 4);
  // LSB continues from the group's highest serial, 3, just as SSB does; FM has no stored QSO that
  // counts for it and gets 1.
  EXPECT_EQ(ModeSerialAfterSwitch("LSB"), 4);
  EXPECT_EQ(ModeSerialAfterSwitch("FM"), 1);
  // The switch and the stored QSO agree on the number.
  EXPECT_EQ(ModeSerialAfterSwitch("SSB"), ReadNextNumbers('b', "SSB").ModeSerial);
}

}  // namespace
