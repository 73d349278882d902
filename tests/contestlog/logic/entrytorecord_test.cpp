/*
 * Tests how a typed QSO entry becomes a stored contest record. The first tests cover the helpers
 * that normalise the call, report, time and date. The fixture tests then fill EntryFields, point
 * an EntryContext at the fixture's ContestRuleSet, run ApplyEntryToRecord with an EntryMemory, and
 * check both the ContestQsoRecord and the returned messages. The last tests cover how a name in
 * the exchange is cut to fit beside the DOK and locator, and how it replaces the name part of
 * NameQth. SetUp sets the global OwnLocator and TearDown clears it, so every fixture test starts
 * from the same own locator.
 */
#include "entrytorecord.h"

#include <gtest/gtest.h>

#include "globalsettings.h"
#include "opdate.h"

namespace {

// Each case pairs typed text with the stored call. A dash or any run of blanks becomes one slash,
// and a blank after a slash is dropped. A trailing '#' becomes "/p", but a '#' inside the call
// stays. Outer blanks are trimmed, and the result is cut to 12 characters: the 13-character
// "DL1ABCDEFGHIJ" loses its last letter.
TEST(EntryToRecord, CallForms) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"DL1ABC-P", "DL1ABC/P"},  {"DL1ABC P", "DL1ABC/P"},     {"DL1ABC  P", "DL1ABC/P"},
      {"DL1ABC/P M", "DL1ABC/PM"}, {"DL1ABC#", "DL1ABC/p"},    {"DL#1ABC", "DL#1ABC"},
      {" DL1ABC ", "DL1ABC"},     {"DL1ABCDEFGHIJ", "DL1ABCDEFGHI"},
  };
  for (const auto& c : cases) EXPECT_EQ(EntryCall(c.typed), c.stored) << c.typed;
}

// Every result is three characters wide. In CW a two-digit report gains a 9 and a one-digit report
// is padded with blanks. In SSB, FM and PR a three-digit report loses its last digit. RTTY keeps
// the typed digits and pads them.
TEST(EntryToRecord, ReportsFollowTheMode) {
  EXPECT_EQ(EntryReport("57", "CW"), "579");
  EXPECT_EQ(EntryReport("5", "CW"), "5  ");
  EXPECT_EQ(EntryReport("599", "SSB"), "59 ");
  EXPECT_EQ(EntryReport("599", "FM"), "59 ");
  EXPECT_EQ(EntryReport("599", "PR"), "59 ");
  EXPECT_EQ(EntryReport("57", "RTTY"), "57 ");
}

// EntryTime gives seconds since midnight for hh:mm or hh:mm:ss. It gives -1 for a lone digit, for
// empty text, and for an empty part such as the one in "01::3". EntryDate reads dd.mm.yyyy exactly
// as ParseDatePicture does, and gives -1 for a partial or empty date.
TEST(EntryToRecord, TimesAndDatesThatDoNotReadAreNone) {
  EXPECT_EQ(EntryTime("12:30"), 12 * 3600 + 30 * 60);
  EXPECT_EQ(EntryTime("12:30:15"), 12 * 3600 + 30 * 60 + 15);
  EXPECT_EQ(EntryTime("9"), -1);
  EXPECT_EQ(EntryTime(""), -1);
  EXPECT_EQ(EntryTime("01::3"), -1);
  EXPECT_EQ(EntryDate("05.02.2013"), ParseDatePicture("dd.mm.yyyy", "05.02.2013"));
  EXPECT_EQ(EntryDate("5.2."), -1);
  EXPECT_EQ(EntryDate(""), -1);
}

// The fixture's received exchange is DOK, locator, nothing, for DL1ABC in contest 'V' on band 'b'
// in CW. context.Rules points at the fixture's own rules member, so a test that edits rules
// changes what every later Apply call sees.
class EntryRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // OwnLocator is global, so it is reset to empty in TearDown to keep it from reaching other
    // tests.
    OwnLocator = "JO62QM";
    rules.ReceivedKinds = {ExchangeKind::Dok, ExchangeKind::Locator, ExchangeKind::None};
    context.Rules = &rules;
    context.ContestCode = 'V';
    context.CurrentBand = 'b';
    record.Mode = "CW";
    fields.Call = "DL1ABC";
  }
  void TearDown() override { OwnLocator.clear(); }

  EntryResult Apply() { return ApplyEntryToRecord(fields, context, memory, record); }

  ContestRuleSet rules;
  EntryContext context;
  EntryMemory memory;
  EntryFields fields;
  ContestQsoRecord record;
};

// The sent report "5" is padded to "5  ", and the received "57" becomes "579" before V01 and JO62
// are joined by a slash. "1230" without a colon still reads as 12:30:00. No date was typed, so
// QsoDate stays -1, and the DOK and locator are also copied into their own record fields.
TEST_F(EntryRecordTest, BuildsBothExchangesAndTheTime) {
  fields.SentRow = {"5", "001", "", ""};
  fields.ReceivedRow = {"57", "V01", "JO62", ""};
  fields.Time = "1230";
  const EntryResult result = Apply();
  EXPECT_EQ(record.Call, "DL1ABC");
  EXPECT_EQ(record.GetSentExchange(), "5  001");
  EXPECT_EQ(record.GetReceivedExchange(), "579V01/JO62");
  EXPECT_EQ(result.CompletedTime, "12:30:00");
  EXPECT_EQ(record.QsoTime, 12 * 3600 + 30 * 60);
  EXPECT_EQ(record.QsoDate, -1);
  EXPECT_EQ(record.DokPart1, "V01");
  EXPECT_EQ(record.Locator, "JO62");
  EXPECT_TRUE(result.Messages.empty());
}

// With SwlEntryFlag set the rows trade places: the upper row is stored as the received exchange
// and the lower as the sent one. DokPart1 is taken from the row that ends up as received.
TEST_F(EntryRecordTest, TwoStationEntrySwapsTheRows) {
  rules.SwlEntryFlag = 1;
  fields.SentRow = {"57", "V01", "", ""};
  fields.ReceivedRow = {"59", "B02", "", ""};
  record.Mode = "SSB";
  Apply();
  EXPECT_EQ(record.GetReceivedExchange(), "57 V01");
  EXPECT_EQ(record.GetSentExchange(), "59 B02");
  EXPECT_EQ(record.DokPart1, "V01");
}

// DOK checks run only for a call that owes a DOK, so G3XYZ keeps B01 whatever is typed. A
// malformed DOK is refused and the old one kept; only a focused field produces the one error
// message. Digits alone count as no DOK and empty it. The whole DOK is read as DokPart1 followed
// by DokPart2, so an eight-character DOK spans both parts.
TEST_F(EntryRecordTest, DokRefusals) {
  const struct {
    const char* call;
    const char* dok;
    bool focused;
    const char* dokAfter;
    bool message;
  } cases[] = {
      {"DL1ABC", "J12", true, "B01", true},     // refused, the DOK before stays
      {"DL1ABC", "J12", false, "B01", false},   // silent without the focus
      {"DL1ABC", "JK", true, "JK", false},
      {"DL1ABC", "12", true, "", false},        // no DOK form: emptied
      {"G3XYZ", "J12", true, "B01", false},     // no DOK owed: untouched
      {"DL1ABC", "Z99ABCDE", false, "Z99ABCDE", false},
  };
  for (const auto& c : cases) {
    // The reset matters because a refused DOK leaves the previous value in place, and the expected
    // "B01" depends on it.
    record.DokPart1 = "B01";
    record.DokPart2.clear();
    fields.Call = c.call;
    fields.ReceivedRow = {"599", c.dok, "", ""};
    fields.ReceivedFieldFocused = {c.focused, false, false};
    const EntryResult result = Apply();
    EXPECT_EQ(record.DokPart1 + record.DokPart2, c.dokAfter) << c.call << " " << c.dok;
    EXPECT_EQ(result.Messages, c.message ? std::vector<std::string>{"Fehler bei DOK-Angabe"}
                                         : std::vector<std::string>{})
        << c.call << " " << c.dok;
  }
}

// Each case starts from locator JN00 with Distance 1. A four- or six-character locator is stored
// and gives a nonzero Distance, while a too-short one leaves both unchanged. A letter past R
// refuses the locator, zeroes Distance, and gives a message only when the field is focused.
// Contest 'J' on band 'b' empties the locator and zeroes Distance, but on band 'k' the locator is
// stored.
TEST_F(EntryRecordTest, Locators) {
  const struct {
    char contest;
    char band;
    const char* typed;
    bool focused;
    const char* stored;
    bool distance;
    bool message;
  } cases[] = {
      {'V', 'b', "KO02", true, "KO02", true, false},
      {'V', 'b', "KO02AB", true, "KO02AB", true, false},
      {'V', 'b', "KO", true, "JN00", true, false},      // too short: nothing changes
      {'V', 'b', "KS02", true, "JN00", false, true},    // S lies beyond R
      {'V', 'b', "KS02", false, "JN00", false, false},
      {'J', 'b', "KO02", true, "", false, false},       // contest 'J' only on 2 m and 70 cm
      {'J', 'k', "KO02", true, "KO02", true, false},
  };
  for (const auto& c : cases) {
    context.ContestCode = c.contest;
    context.CurrentBand = c.band;
    record.Locator = "JN00";
    record.Distance = 1;
    fields.ReceivedRow = {"599", "V01", c.typed, ""};
    fields.ReceivedFieldFocused = {false, c.focused, false};
    const EntryResult result = Apply();
    EXPECT_EQ(record.Locator, c.stored) << c.contest << c.typed;
    EXPECT_EQ(record.Distance != 0, c.distance) << c.contest << c.typed;
    EXPECT_EQ(result.Messages.size(), c.message ? 1u : 0u) << c.contest << c.typed;
  }
}

// A known US state is stored and an unknown one empties the area. A postcode stores its first two
// digits, as 18209 gives "18", and blanks leave the area as 'A'. A member number fills Call2 with
// its first four characters and a member code with its first six. An empty code leaves Call2 as
// 'M'. Area and Call2 are reset to one letter each time, so an untouched value shows.
TEST_F(EntryRecordTest, AreaStateAndMemberKinds) {
  const struct {
    ExchangeKind kind;
    const char* typed;
    const char* area;
    const char* call2;
  } cases[] = {
      {ExchangeKind::UsState, "TX", "TX", "M"},
      {ExchangeKind::UsState, "ZZ", "", "M"},
      {ExchangeKind::PlzArea, "18209", "18", "M"},
      {ExchangeKind::PlzArea, "  ", "A", "M"},
      {ExchangeKind::MemberNumber, "123456", "A", "1234"},
      {ExchangeKind::MemberCode, "ABCDEFGH", "A", "ABCDEF"},
      {ExchangeKind::MemberCode, "", "A", "M"},
  };
  for (const auto& c : cases) {
    rules.ReceivedKinds = {c.kind, ExchangeKind::None, ExchangeKind::None};
    fields.Call2.assign(1, 'M');
    record.StateOrPlz.assign(1, 'A');
    fields.ReceivedRow = {"599", c.typed, "", ""};
    Apply();
    EXPECT_EQ(record.StateOrPlz, c.area) << c.typed;
    EXPECT_EQ(record.Call2, c.call2) << c.typed;
  }
}

// NameCaseStyle 3 writes name and QTH with a leading capital and the rest in lower case. While
// both fields are closed the typed name is ignored and NameQth keeps the earlier pair.
TEST_F(EntryRecordTest, NameAndQthAreRememberedWhileTheirFieldsAreClosed) {
  context.NameCaseStyle = 3;
  fields.NameEditable = fields.QthEditable = true;
  fields.Name = "HANS";
  fields.Qth = "rostock";
  Apply();
  EXPECT_EQ(record.NameQth, "Hans;Rostock");
  fields.NameEditable = fields.QthEditable = false;
  fields.Name = "X";
  Apply();
  EXPECT_EQ(record.NameQth, "Hans;Rostock");
  // A ";" in a name (an imported HTML entity) would shift the QTH.
  context.NameCaseStyle = 0;
  fields.NameEditable = fields.QthEditable = true;
  fields.Name = "Mu&ntilde;oz";
  fields.Qth = "Lima";
  Apply();
  // The ';' of the entity is removed before joining, so the QTH still follows the only separator.
  EXPECT_EQ(record.NameQth, "Mu&ntildeoz;Lima");
}

}  // namespace

// When a DOK follows the name, the name is cut to 16 minus the DOK length: 15 characters with V01
// become 13. With a locator kind as well, the limit is 15 minus both lengths, which gives 6 with
// JO62QM and 8 with JO62. A 16-character DOK leaves no room at all. With a QSO number instead of a
// DOK the name is not cut.
TEST(EntryToRecord, NameExchangeLengthRule) {
  using K = ExchangeKind;
  const struct {
    std::array<ExchangeKind, 3> kinds;
    std::string name, dok, locator, cut;
  } cases[] = {
      {{K::Name, K::Dok, K::None}, "Maximilianus-Al", "V01", "", "Maximilianus-"},  // 16 - 3
      {{K::Name, K::Dok, K::Locator}, "Maximilianus", "V01", "JO62QM", "Maximi"},  // 15 - 3 - 6
      {{K::Name, K::Dok, K::LocatorSquare}, "Maximilianus", "V01", "JO62", "Maximili"},
      {{K::Name, K::Dok, K::None}, "Anna", "ABCDEFGHIJKLMNOP", "", ""},  // no room left
      {{K::Name, K::QsoNumber, K::None}, "Maximilianus-Alexander", "001", "", "Maximilianus-Alexander"},
  };
  for (const auto& c : cases) {
    ContestRuleSet rules;
    rules.ReceivedKinds = c.kinds;
    EXPECT_EQ(CutExchangeName(c.name, c.dok, c.locator, rules), c.cut) << c.name << " " << c.dok;
  }
}

// In a revised entry the cut applies to both rows: "Hans-Joachim-Ulrich" keeps 13 characters, so
// "599Hans-Joachim-/V01" fills exactly 20. Without the rule the composed text is simply cut at 20,
// which loses the end of the DOK.
TEST_F(EntryRecordTest, RevisedEntryCutsTheNameOnBothRowsAndChecksEveryDokInK) {
  rules.ReceivedKinds = {ExchangeKind::Name, ExchangeKind::Dok, ExchangeKind::None};
  fields.SentRow = {"599", "Hans-Joachim-Ulrich", "V01", ""};
  fields.ReceivedRow = {"599", "Maximilianus-Al", "N14", ""};
  context.Revised = true;
  Apply();
  EXPECT_EQ(record.GetSentExchange(), "599Hans-Joachim-/V01");
  EXPECT_EQ(record.GetReceivedExchange(), "599Maximilianus-/N14");
  EXPECT_EQ(record.GetReceivedExchange().size(), 20u);
  context.Revised = false;
  Apply();
  EXPECT_EQ(record.GetReceivedExchange(), "599Maximilianus-Al/N") << "cut at 20 without the rule";

  // Contest 'K': the DOK of a foreign partner is checked in the revised entry only.
  rules.ReceivedKinds = {ExchangeKind::Dok, ExchangeKind::None, ExchangeKind::None};
  context.ContestCode = 'K';
  fields.Call = "G3XYZ";
  // In contest 'K' a DOK from a call that does not owe one is checked only in the revised entry.
  // There "12" empties it and "G01" is stored; outside the revised entry DokPart1 keeps B01.
  for (const bool revised : {false, true}) {
    context.Revised = revised;
    for (const auto& [dok, stored] : {std::pair{"12", ""}, std::pair{"G01", "G01"}}) {
      record.DokPart1 = "B01";
      fields.ReceivedRow = {"599", dok, "", ""};
      Apply();
      EXPECT_EQ(record.DokPart1, revised ? stored : "B01") << revised << " " << dok;
    }
  }
}

// NameFromExchange takes field 1 as the name, cut by the same rule, and puts it before the ';' of
// NameQth. Old text without ';' is kept as the QTH, and empty text gives "Otto;". In the long case
// NameQth is cut to 30 characters (13 + 1 + 16). EntryName keeps the ';' of the entity, while
// NameQth drops it.
TEST(EntryToRecord, NameTypedIntoTheExchangeReplacesTheNameOfNameQth) {
  ContestRuleSet rules;
  rules.ReceivedKinds = {ExchangeKind::Name, ExchangeKind::Dok, ExchangeKind::None};
  const struct {
    const char *field1, *dok, *nameQth, *entryName, *newNameQth;
  } cases[] = {
      {"Otto", "V01", "Hans;Bonn", "Otto", "Otto;Bonn"},
      {"Otto", "V01", "", "Otto", "Otto;"},
      {"Otto", "V01", "Bonn", "Otto", "Otto;Bonn"},
      {"Maximilianus-Alexander", "V01", "X;Wuppertal-Elberfeld-Nord", "Maximilianus-",
       "Maximilianus-;Wuppertal-Elberf"},
      {"Mu&ntilde;oz", "V01", "Hans;Lima", "Mu&ntilde;oz", "Mu&ntildeoz;Lima"},
  };
  for (const auto& c : cases) {
    const TypedExchangeName n = NameFromExchange(c.field1, c.dok, "", c.nameQth, rules);
    EXPECT_EQ(n.EntryName, c.entryName) << c.field1;
    EXPECT_EQ(n.NameQth, c.newNameQth) << c.field1;
  }
}
