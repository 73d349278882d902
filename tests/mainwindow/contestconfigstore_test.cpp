/*
 * Tests StoreConfig, which checks a configuration form and writes it into the contest record, the
 * extra record, the station settings and the setup record. The local Store fixture holds those
 * records and passes two callbacks in ConfigStorePorts: one records each yes/no question asked,
 * the other counts reads of the setup file. Run calls StoreConfig with the rule set built from the
 * input's contest code. The cases check how far a refusal lets earlier stages take effect, what a
 * successful store yields, and how each contest's extra field and start question decide the
 * outcome.
 */
#include "contestconfigstore.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Builds the rule set for one contest code with category 1 and a bias of -60. The store test later
// reads this bias back as an hour offset of -1 when a local clock is used.
ContestRuleSet RulesOf(char code) {
  ContestRuleInputs inputs;
  inputs.ContestCode = code;
  inputs.Category = 1;
  inputs.TimeZoneBias = -60;
  return BuildContestRuleSet(inputs).Rules;
}

// Every field is filled so that the store passes, and each case then breaks one field. The short
// start date 16.3.13 is expected back as 16.03.2013, and the blank in V 01 is dropped on storing
// (V01).
ConfigStoreInput ValidInput(char code = 'V') {
  ConfigStoreInput in;
  in.ContestCode = code;
  in.Name = "MVP 2013";
  in.Call = "DL1ABC";
  in.Dok = "V 01";
  in.Locator = "JO64AC";
  in.Swl = "DE-1";
  in.DateFrom = "16.3.13";
  in.DateTo = "16.03.2013";
  in.TimeFrom = "1300";
  in.TimeTo = "1700";
  in.LocalClock = true;
  in.CategoryIndex = 0;
  in.AutoTime = true;
  in.QslSent = "B";
  in.OwnName = "Hans Muster";
  in.Street = "Hauptstr. 1";
  in.PostCode = "18209";
  in.Town = "Bad Doberan";
  in.StartSsb = true;
  in.RstUnlocked = true;
  return in;
}

// Holds the records StoreConfig writes to, plus what its callbacks saw, so that a test can check
// both the result and its side effects.
struct Store {
  ContestRecord contest;
  ContestExtraRecord extra;
  StationSettings settings;
  // Starts with an empty setup record so that the setup stage runs. Calling reset() makes the
  // setup read return nothing.
  std::optional<SetupRecord> setup = SetupRecord{};
  int setupReads = 0;
  std::vector<std::string> asked;
  // The answer given to every question; it is false unless a test sets it.
  bool answer = false;

  // The first port stores the question text and replies with answer. The second port counts the
  // read and returns setup, so a test can tell whether the setup file was consulted.
  ConfigStoreResult Run(const ConfigStoreInput& in) {
    const ConfigStorePorts ports{[this](const std::string& q) {
                                   asked.push_back(q);
                                   return answer;
                                 },
                                 [this] {
                                   ++setupReads;
                                   return setup;
                                 }};
    return StoreConfig(in, contest, extra, settings, RulesOf(in.ContestCode), ports);
  }
};

}  // namespace

// A refusal takes over the values of the stages before the refused field.
TEST(ConfigStore, RefusalTakesOverTheStagesBeforeIt) {
  // The flags station, location, dates and options say which stages are expected to be taken over
  // before the refusal. They turn true in that order, so a later refused field implies more true
  // flags.
  struct Case {
    const char* what;
    std::function<void(ConfigStoreInput&)> change;
    std::optional<ConfigField> refused;
    bool station, location, dates, options;
  };
  const std::vector<Case> cases = {
      {"postal code", [](ConfigStoreInput& i) { i.PostCode.clear(); }, ConfigField::PostCode, false, false, false, false},
      {"locator", [](ConfigStoreInput& i) { i.Locator = "ZZ99ZZ"; }, ConfigField::Locator, false, false, false, false},
      {"call", [](ConfigStoreInput& i) { i.Call.clear(); i.Swl.clear(); }, ConfigField::Call, true, true, false, false},
      {"date", [](ConfigStoreInput& i) { i.DateTo = "31.02.2013"; }, ConfigField::DateTo, true, true, true, false},
      {"time", [](ConfigStoreInput& i) { i.TimeTo = "25:99"; }, ConfigField::TimeTo, true, true, true, false},
      {"clock", [](ConfigStoreInput& i) { i.LocalClock = false; }, ConfigField::ClockGroup, true, true, true, false},
      {"category", [](ConfigStoreInput& i) { i.CategoryIndex = -1; }, ConfigField::CategoryGroup, true, true, true,
       true},
      {"none", [](ConfigStoreInput&) {}, std::nullopt, true, true, true, true},
  };
  // A fresh Store for each case, with the old call OLD preset, shows whether the station stage
  // overwrote that call.
  for (const Case& c : cases) {
    Store store;
    store.contest.StationCall = "OLD";
    ConfigStoreInput in = ValidInput();
    c.change(in);
    const ConfigStoreResult r = store.Run(in);
    SCOPED_TRACE(c.what);
    ASSERT_EQ(r.Refusal.has_value(), c.refused.has_value());
    if (c.refused) {
      EXPECT_EQ(r.Refusal->Field, *c.refused);
      EXPECT_EQ(r.Outcome, StoreOutcome::Refused);
      EXPECT_EQ(store.setupReads, 0);  // the setup file is not touched
      // Category stays 0 on every refusal, even in the category case where the options were
      // already taken.
      EXPECT_EQ(r.Contest.Category, 0);
    }
    // The name is taken in every case, even when the postal code refusal stops all later stages.
    EXPECT_EQ(r.Contest.ContestName, in.Name);
    EXPECT_EQ(r.Contest.StationCall, c.station ? in.Call : "OLD");
    EXPECT_EQ(r.Contest.StationDok, c.station ? "V01" : "");
    EXPECT_EQ(r.Settings.OwnLocator, c.location ? "JO64AC" : "");
    EXPECT_EQ(r.DatesRead, c.dates);
    if (c.dates) {
      EXPECT_EQ(r.Contest.TimeFrom, 13 * 3600) << "the completed time";
    }
    // Option flags are stored as 0xFF for true, and as 0 when their stage was never reached.
    EXPECT_EQ(r.Contest.AutoTime, c.options ? 0xFF : 0);
    EXPECT_EQ(r.Contest.QslSentDefault, c.options ? 'B' : 0);
  }
}

// The Print trigger with an empty street still writes the records, but it sets AddressIncomplete.
TEST(ConfigStore, StoreGivesTheRecordsSettingsAndSetupDefaults) {
  Store store;
  store.setup->OwnLocator = "JO00AA";
  ConfigStoreInput in = ValidInput();
  in.Trigger = StoreTrigger::Print;
  in.Street.clear();
  const ConfigStoreResult r = store.Run(in);
  EXPECT_EQ(r.Outcome, StoreOutcome::Write);
  // Both date texts come back in full form, including the short 16.3.13, and the two times gain a
  // colon.
  EXPECT_EQ(r.DateTimeTexts, (std::array<std::string, 4>{"16.03.2013", "16.03.2013", "13:00", "17:00"}));
  EXPECT_EQ(r.Contest.Category, 1);
  EXPECT_EQ(r.Contest.StartSsb, 0xFF);
  EXPECT_EQ(r.Contest.PostCode, "18209");
  EXPECT_EQ(r.Settings.UtcHourOffset, -1);  // local clock: the zone's offset
  EXPECT_EQ(r.Extra.RstUnlocked, 0xFF);
  ASSERT_TRUE(r.Setup);
  // The setup record joins the postal code and town with a blank, and the typed locator replaces
  // the preset JO00AA.
  EXPECT_EQ(r.Setup->PostcodeTown, "18209 Bad Doberan");
  EXPECT_EQ(r.Setup->OwnDok, "V01");
  EXPECT_EQ(r.Setup->OwnLocator, "JO64AC");
  EXPECT_TRUE(r.AddressIncomplete);
  // The LDK contest keeps the field in the setup's LDK.
  Store ldk;
  in = ValidInput('A');
  // For contest 'A' the DOK field goes into OwnLdk and StationLdk as "B 1", the first three
  // characters of "B 12", and OwnDok is left empty.
  in.Dok = "B 12";
  const ConfigStoreResult a = ldk.Run(in);
  EXPECT_EQ(a.Setup->OwnLdk, "B 1");
  EXPECT_EQ(a.Setup->OwnDok, "");
  EXPECT_EQ(a.Contest.StationLdk, "B 1");
  // No setup file: the records are still stored.
  Store noSetup;
  noSetup.setup.reset();
  EXPECT_EQ(noSetup.Run(ValidInput()).Outcome, StoreOutcome::Write);
}

TEST(ConfigStore, ExtraFieldAndStartQuestionOfTheContest) {
  struct Case {
    char code;
    StoreTrigger trigger;
    int category;
    std::string text;
    StoreOutcome outcome;
    bool refusal;
  };
  // For 'P' and 'i' an empty extra text is refused. With Silent the records are still written
  // while the refusal is kept, and category 4 lets 'i' skip the check. For 'p' the Start trigger
  // asks to start unless category 3 or an extra text is given, and Ok never asks.
  const Case cases[] = {
      {'P', StoreTrigger::Ok, 0, "", StoreOutcome::ExtraRefused, true},
      {'P', StoreTrigger::Silent, 0, "", StoreOutcome::Write, true},  // shown, stored all the same
      {'P', StoreTrigger::Ok, 0, "XX", StoreOutcome::Write, false},
      {'i', StoreTrigger::Ok, 0, "", StoreOutcome::ExtraRefused, true},
      {'i', StoreTrigger::Ok, 4, "", StoreOutcome::Write, false},  // the non-member category
      {'p', StoreTrigger::Start, 0, "", StoreOutcome::AskToStart, false},
      {'p', StoreTrigger::Start, 3, "", StoreOutcome::Write, false},  // the category without question
      {'p', StoreTrigger::Start, 0, "DSW12", StoreOutcome::Write, false},
      {'p', StoreTrigger::Ok, 0, "", StoreOutcome::Write, false},
  };
  for (const Case& c : cases) {
    Store store;
    ConfigStoreInput in = ValidInput(c.code);
    in.Trigger = c.trigger;
    in.CategoryIndex = c.category;
    in.Extra.Text = c.text;
    const ConfigStoreResult r = store.Run(in);
    SCOPED_TRACE(std::string(1, c.code) + " '" + c.text + "' category " + std::to_string(c.category));
    EXPECT_FALSE(r.Refusal);
    EXPECT_EQ(r.Outcome, c.outcome);
    EXPECT_EQ(r.ExtraRefusal.has_value(), c.refusal);
    // A start question is set exactly when the outcome is AskToStart.
    EXPECT_EQ(r.StartQuestion != nullptr, c.outcome == StoreOutcome::AskToStart);
  }
  Store party;
  ConfigStoreInput in = ValidInput('P');
  in.Extra.Text = "XX";
  // For 'P' the text XX is stored as -1, and an empty text as 0 even though that store is refused.
  EXPECT_EQ(party.Run(in).Contest.ExtraNumber, -1);
  in.Extra.Text = "";
  EXPECT_EQ(party.Run(in).Contest.ExtraNumber, 0);  // stored also when refused
  Store oqrp;
  in = ValidInput('b');
  // Resetting the extra input leaves only the two checkboxes set. They give ExtraNumber 3, and a
  // refusal text is still produced.
  in.Extra = ExtraFieldInput{};
  in.Extra.BuiltKit = true;
  in.Extra.Unique = true;
  const ConfigStoreResult b = oqrp.Run(in);
  EXPECT_EQ(b.Contest.ExtraNumber, 3);
  EXPECT_EQ(b.ExtraRefusal, "Sie haben keine Angaben zur Station get\xE4tigt.");
}
