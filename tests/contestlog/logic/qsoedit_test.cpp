/*
 * Checks the QSO edit dialog logic. FillQsoEdit turns a stored ContestQsoRecord into text fields.
 * ApplyQsoEdit compares the edited fields with the shown ones and writes only the changed ones
 * into a copy of the record, and QsoEditNeedsRescore decides whether a change must rescore the
 * log. The fixture builds one contest record with a DOK and a locator and copies its bytes into
 * qso.Bytes, so an unchanged close can be compared byte for byte. The free tests at the end check
 * the dialog's frequency, band and report helpers.
 */
#include "qsoedit.h"

#include <gtest/gtest.h>

#include "globalsettings.h"
#include "opdate.h"

namespace {

// Serializes the record so two records can be compared in full, padding bytes included.
std::array<std::uint8_t, ContestQsoRecord::Size> BytesOf(const ContestQsoRecord& qso) {
  std::array<std::uint8_t, ContestQsoRecord::Size> bytes{};
  qso.WriteTo(bytes.data());
  return bytes;
}

class QsoEditTest : public ::testing::Test {
 protected:
  // OwnLocator is a global set before each test and cleared in TearDown, so it does not reach
  // other tests.
  void SetUp() override {
    OwnLocator = "JO62QM";
    rules.ModeNames[0] = "CW";
    rules.ModeNames[1] = "SSB";
    rules.BandLetters[0] = 'b';
    rules.BandLetters[1] = 'c';
    rules.ReceivedKinds = {ExchangeKind::Dok, ExchangeKind::Locator, ExchangeKind::None};
    rules.MultiplierKindSet = {MkDok};
    qso.RecordId = 7;
    qso.QsoNumber = 12;
    qso.Call = "DL1ABC";
    qso.Call2 = "";
    qso.Mode = "CW";
    qso.Band = 'b';
    qso.QsoDate = ParseDatePicture("dd.mm.yyyy", "13.01.2024");
    qso.QsoTime = 12 * 3600 + 34 * 60 + 56;
    qso.Frequency = 3.5321f;
    qso.Prefix = "DL";
    qso.MatchedPrefix = "DL1";
    // Name and QTH share one field split at the ";" and are shown as "Hans" and "Berlin".
    qso.NameQth = "Hans;Berlin";
    qso.DokPart1 = "F12";
    qso.Locator = "JO40AB";
    qso.Distance = 123;
    qso.QslSent = 'J';
    qso.SetSentExchange("599001/JO62QM");
    // The report is the first three characters and the remaining fields are split at "/".
    // "599001/JO62QM" is thus shown as "599", "001" and "JO62QM".
    qso.SetReceivedExchange("579F12/JO40AB");
    // The record as read from a file: its bytes are its own.
    qso.WriteTo(qso.Bytes.data());
  }
  void TearDown() override { OwnLocator.clear(); }

  // Shown reads the current rules and code, so a test that changes them before calling it sees the
  // new fields.
  QsoEditFields Shown() const { return FillQsoEdit(qso, rules, code); }
  // The freshly shown fields are the baseline, so only fields the test changes count as edits.
  QsoEditResult Apply(const QsoEditFields& edited) const { return ApplyQsoEdit(qso, Shown(), edited, rules, code); }

  ContestRuleSet rules;
  ContestQsoRecord qso;
  char code = 'V';
};

TEST_F(QsoEditTest, TheDialogShowsEveryField) {
  const QsoEditFields f = Shown();
  EXPECT_EQ(f.Call, "DL1ABC");
  EXPECT_EQ(f.SentRow, (std::array<std::string, 4>{"599", "001", "JO62QM", ""}));
  EXPECT_EQ(f.ReceivedRow, (std::array<std::string, 4>{"579", "F12", "JO40AB", ""}));
  EXPECT_EQ(f.Date, "13.01.2024");
  EXPECT_EQ(f.Time, "12:34");
  EXPECT_EQ(f.Name, "Hans");
  EXPECT_EQ(f.Qth, "Berlin");
  EXPECT_EQ(f.Prefix, "DL");
  // With MkOwnPrefix the prefix field shows MatchedPrefix instead of Prefix.
  rules.MultiplierKindSet.Include(MkOwnPrefix);
  EXPECT_EQ(Shown().Prefix, "DL1");

  // The layout lists only the named modes and the band letters. It counts as free mode once
  // "DIGITAL" is among the mode names, yet "DIGI" is still not an allowed mode.
  const QsoEditLayout layout = QsoEditLayoutOf(qso, rules);
  EXPECT_EQ(layout.NumberText, "Nummer:   12");
  EXPECT_EQ(layout.Modes, (std::vector<std::string>{"CW", "SSB"}));
  EXPECT_EQ(layout.Bands, (std::vector<char>{'b', 'c'}));
  EXPECT_TRUE(layout.OwnPrefix);
  EXPECT_FALSE(layout.FreeMode);
  rules.ModeNames[2] = "DIGITAL";
  EXPECT_TRUE(QsoEditLayoutOf(qso, rules).FreeMode);
  EXPECT_FALSE(EditQsoModeAllowed(rules, "DIGI"));
}

TEST_F(QsoEditTest, ClosingWithoutAChangeLeavesTheRecordAsStored) {
  // Closing with the shown fields gives a record byte-identical to the stored one and asks for no
  // prefix lookup.
  const QsoEditResult r = Apply(Shown());
  EXPECT_TRUE(r.Unchanged);
  EXPECT_FALSE(r.DeterminePrefix);
  EXPECT_EQ(BytesOf(r.Record), BytesOf(qso));
}

// Changing only the QSL flag keeps the seconds of the time, the date, the frequency, the name and
// QTH and the received exchange, and it needs no rescore.
TEST_F(QsoEditTest, AnotherChangeKeepsSecondsFrequencyAndNameOfUntouchedFields) {
  QsoEditFields f = Shown();
  f.QslReceived = 'J';
  const QsoEditResult r = Apply(f);
  EXPECT_FALSE(r.Unchanged);
  EXPECT_EQ(r.Record.QslReceived, 'J');
  EXPECT_EQ(r.Record.QsoTime, qso.QsoTime);
  EXPECT_EQ(r.Record.QsoDate, qso.QsoDate);
  EXPECT_EQ(r.Record.Frequency, qso.Frequency);
  EXPECT_EQ(r.Record.NameQth, "Hans;Berlin");
  EXPECT_EQ(r.Record.GetReceivedExchange(), qso.GetReceivedExchange());
  f.Name = "Mu&ntilde;oz";  // a ";" would shift the QTH
  // The ";" typed into the name is dropped, so the QTH stays in its place.
  EXPECT_EQ(Apply(f).Record.NameQth, "Mu&ntildeoz;Berlin");
  EXPECT_EQ(r.Record.DokText(), "F12");
  EXPECT_EQ(r.Record.Prefix, "DL");
  EXPECT_TRUE(r.Messages.empty());
  EXPECT_FALSE(QsoEditNeedsRescore(qso, r.Record, rules, code));
}

// "1240" and "9:05" become seconds after midnight, while "12:4" and an empty time give -1. A
// two-digit year is completed to 2024, and an unreadable date gives -1.
TEST_F(QsoEditTest, ChangedDatesAndTimesAreCompletedAndUnreadableOnesAreNone) {
  const struct {
    const char* time;
    std::int32_t stored;
  } times[] = {{"1240", 12 * 3600 + 40 * 60}, {"9:05", 9 * 3600 + 5 * 60}, {"12:4", -1}, {"", -1}};
  for (const auto& c : times) {
    QsoEditFields f = Shown();
    f.Time = c.time;
    EXPECT_EQ(Apply(f).Record.QsoTime, c.stored) << c.time;
  }
  QsoEditFields f = Shown();
  f.Date = "14.01.24";
  EXPECT_EQ(Apply(f).Record.QsoDate, ParseDatePicture("dd.mm.yyyy", "14.01.2024"));
  f.Date = "14.1x";
  EXPECT_EQ(Apply(f).Record.QsoDate, -1);
}

// A new call clears both prefixes and asks for the prefix to be determined. A prefix typed along
// with it is kept, written to MatchedPrefix under MkOwnPrefix and to Prefix otherwise, and the
// other prefix field keeps its stored value.
TEST_F(QsoEditTest, ANewCallGetsItsPrefixDeterminedUnlessThePrefixWasEdited) {
  for (const bool ownPrefix : {false, true}) {
    // The kind is added in the second pass and stays for the rest of the loop.
    if (ownPrefix) rules.MultiplierKindSet.Include(MkOwnPrefix);
    QsoEditFields f = Shown();
    f.Call = "OK1ABC";
    QsoEditResult r = Apply(f);
    EXPECT_TRUE(r.DeterminePrefix);
    EXPECT_EQ(r.Record.Call, "OK1ABC");
    EXPECT_EQ(r.Record.Prefix, "");
    EXPECT_EQ(r.Record.MatchedPrefix, "");

    f.Prefix = "OK";
    r = Apply(f);
    EXPECT_FALSE(r.DeterminePrefix);
    EXPECT_EQ(ownPrefix ? r.Record.MatchedPrefix : r.Record.Prefix, "OK") << ownPrefix;
    EXPECT_EQ(ownPrefix ? r.Record.Prefix : r.Record.MatchedPrefix, ownPrefix ? "DL" : "DL1") << ownPrefix;
  }
}

// An unknown DOK such as "J12" keeps the old DOK and adds a message, while "1" clears it silently.
// A short locator "JO6" keeps the old one and its distance. "ZZ99ZZ" keeps the old locator,
// reports an error and gives distance 0, while "JO31" is accepted and given a new distance.
TEST_F(QsoEditTest, ReceivedFieldsFollowTheirKinds) {
  const struct {
    const char* field1;  // DOK
    const char* field2;  // locator
    const char* dok;
    const char* locator;
    std::int32_t distance;  // -1: any above 0
    std::vector<std::string> messages;
  } cases[] = {
      {"F13", "JO40AB", "F13", "JO40AB", -1, {}},
      {"J12", "JO40AB", "F12", "JO40AB", -1, {"Fehler bei DOK-Angabe"}},
      {"1", "JO40AB", "", "JO40AB", -1, {}},
      {"F12", "JO6", "F12", "JO40AB", 123, {}},
      {"F12", "ZZ99ZZ", "F12", "JO40AB", 0, {"Fehler bei Locator-Angabe"}},
      {"F12", "JO31", "F12", "JO31", -1, {}},
  };
  for (const auto& c : cases) {
    QsoEditFields f = Shown();
    f.ReceivedRow[1] = c.field1;
    f.ReceivedRow[2] = c.field2;
    const QsoEditResult r = Apply(f);
    EXPECT_EQ(r.Record.DokText(), c.dok) << c.field1;
    EXPECT_EQ(r.Record.Locator, c.locator) << c.field2;
    if (c.distance < 0) EXPECT_GT(r.Record.Distance, 0) << c.field2;
    else EXPECT_EQ(r.Record.Distance, c.distance) << c.field2;
    EXPECT_EQ(r.Messages, c.messages) << c.field1 << " " << c.field2;
  }

  // A foreign call owes no DOK; contest 'J' keeps locators on 2 m and 70 cm only.
  QsoEditFields f = Shown();
  f.Call = "OK1ABC";
  f.ReceivedRow[1] = "J12";
  EXPECT_TRUE(Apply(f).Messages.empty());
  code = 'J';
  f = Shown();
  f.ReceivedRow[2] = "JO31AB";
  EXPECT_EQ(Apply(f).Record.Locator, "");
  // Band 'k' is added to the band letters before it is chosen.
  rules.BandLetters[2] = 'k';
  f.Band = 'k';
  EXPECT_EQ(Apply(f).Record.Locator, "JO31AB");
}

TEST_F(QsoEditTest, OtherKindsFillAreaAndMemberFields) {
  // A member number is cut to four characters in Call2. A PLZ area keeps its first two digits, and
  // with the state field "XX" the area alone fills StateOrPlz.
  rules.ReceivedKinds = {ExchangeKind::UsState, ExchangeKind::PlzArea, ExchangeKind::MemberNumber};
  qso.SetReceivedExchange("599");
  QsoEditFields f = Shown();
  f.ReceivedRow = {"599", "TX", "", "1234567"};
  QsoEditResult r = Apply(f);
  EXPECT_EQ(r.Record.StateOrPlz, "TX");
  EXPECT_EQ(r.Record.Call2, "1234");
  f.ReceivedRow = {"599", "XX", "12345", ""};
  r = Apply(f);
  EXPECT_EQ(r.Record.StateOrPlz, "12");
  EXPECT_EQ(r.Record.Call2, "");
}

// Under '7' Call2 is shown in field 1 and under 'f' in field 2, and editing that field writes
// Call2. Under 'V' the exchange is shown as stored and Call2 is not touched. Under 'n' with Call2
// "IBFD", field 1 shows the call.
TEST_F(QsoEditTest, MemberNumbersTravelInTheSecondCallField) {
  rules.ReceivedKinds = {ExchangeKind::FreeText, ExchangeKind::FreeText, ExchangeKind::None};
  qso.SetReceivedExchange("599123/456");
  qso.Call2 = "M77";
  const struct {
    char code;
    std::array<std::string, 4> shown;
  } cases[] = {
      {'7', {"599", "M77", "456", ""}},
      {'f', {"599", "123", "M77", ""}},
      {'V', {"599", "123", "456", ""}},
  };
  for (const auto& c : cases) {
    code = c.code;
    QsoEditFields f = Shown();
    EXPECT_EQ(f.ReceivedRow, c.shown) << c.code;
    f.ReceivedRow[c.code == 'f' ? 2 : 1] = "N88";
    EXPECT_EQ(Apply(f).Record.Call2, c.code == 'V' ? "M77" : "N88") << c.code;
  }
  code = 'n';
  qso.Call2 = "IBFD";
  EXPECT_EQ(Shown().ReceivedRow[1], "DL1ABC");
}

TEST_F(QsoEditTest, TheTwoStationEntrySwapsTheRows) {
  // With the entry flag set, the dialog shows the received exchange in the sent row and the other
  // way round. An edit in the sent row changes the received exchange and the DOK.
  rules.SwlEntryFlag = 1;
  QsoEditFields f = Shown();
  EXPECT_EQ(f.SentRow, (std::array<std::string, 4>{"579", "F12", "JO40AB", ""}));
  EXPECT_EQ(f.ReceivedRow, (std::array<std::string, 4>{"599", "001", "JO62QM", ""}));
  EXPECT_TRUE(QsoEditLayoutOf(qso, rules).TwoStations);
  f.SentRow[1] = "F13";
  const QsoEditResult r = Apply(f);
  EXPECT_EQ(r.Record.GetReceivedExchange(), "579F13/JO40AB");
  EXPECT_EQ(r.Record.GetSentExchange(), "599001/JO62QM");
  EXPECT_EQ(r.Record.DokText(), "F13");
}

// Changes to QSL, name or frequency need no rescore, except under '7' and 'k', where any change
// does. A call, prefix, own prefix, area, Call2, locator or DOK change counts only when its
// multiplier kind is set. A change of exchange, band or mode always rescores.
TEST_F(QsoEditTest, ChangesThatMoveMultipliersOrNumbersRescoreTheLog) {
  using Change = void (*)(ContestQsoRecord&);
  const struct {
    const char* what;
    Change change;
    MultiplierKindSet kinds;
    char code;
    bool rescore;
  } cases[] = {
      {"qsl", [](ContestQsoRecord& q) { q.QslSent = 'N'; }, {MkDok, MkPrefix}, 'V', false},
      {"name", [](ContestQsoRecord& q) { q.NameQth = "Otto;"; }, {MkDok}, 'V', false},
      {"frequency", [](ContestQsoRecord& q) { q.Frequency = 3.6f; }, {MkDok}, 'V', false},
      {"qsl, forced", [](ContestQsoRecord& q) { q.QslSent = 'N'; }, {}, '7', true},
      {"qsl, forced k", [](ContestQsoRecord& q) { q.QslSent = 'N'; }, {}, 'k', true},
      {"call, special calls", [](ContestQsoRecord& q) { q.Call = "DA0X"; }, {MkSpecialCalls}, 'V', true},
      {"call alone", [](ContestQsoRecord& q) { q.Call = "DA0X"; }, {MkDok}, 'V', false},
      {"prefix", [](ContestQsoRecord& q) { q.Prefix = "OK"; }, {MkPrefix}, 'V', true},
      {"prefix, no kind", [](ContestQsoRecord& q) { q.Prefix = "OK"; }, {MkOwnPrefix}, 'V', false},
      {"own prefix", [](ContestQsoRecord& q) { q.MatchedPrefix = "OK1"; }, {MkOwnPrefix}, 'V', true},
      {"area", [](ContestQsoRecord& q) { q.StateOrPlz = "12"; }, {MkPlzArea}, 'V', true},
      {"member", [](ContestQsoRecord& q) { q.Call2 = "1234"; }, {MkMemberCode}, 'V', true},
      {"locator", [](ContestQsoRecord& q) { q.Locator = "JO31"; }, {MkLocatorSquare}, 'V', true},
      {"dok", [](ContestQsoRecord& q) { q.DokPart2 = "X"; }, {MkLdk}, 'V', true},
      {"dok, no kind", [](ContestQsoRecord& q) { q.DokPart1 = "X"; }, {MkPrefix}, 'V', false},
      {"exchange", [](ContestQsoRecord& q) { q.SetReceivedExchange("589"); }, {}, 'V', true},
      {"band", [](ContestQsoRecord& q) { q.Band = 'c'; }, {}, 'V', true},
      {"mode", [](ContestQsoRecord& q) { q.Mode = "SSB"; }, {}, 'V', true},
  };
  for (const auto& c : cases) {
    ContestQsoRecord after = qso;
    c.change(after);
    rules.MultiplierKindSet = c.kinds;
    EXPECT_EQ(QsoEditNeedsRescore(qso, after, rules, c.code), c.rescore) << c.what;
  }
}

TEST(QsoEditDialog, FrequencyAndBandFollowEachOther) {
  const struct {
    double typed;
    char chosen;
    float frequency;
    char band;
  } exits[] = {
      {145.5, 'b', 145.5f, 'k'},  // 145.5 on 80 m: 2 m
      {3550, 'b', 3.55f, 'b'},    // kHz
      {7.05, 'b', 7.05f, 'c'},
      {0.001, 'c', 7.15f, 'c'},   // in no band: the chosen band's default
  };
  for (const auto& c : exits) {
    const EditFrequency r = EditFrequencyExit(c.typed, c.chosen);
    EXPECT_FLOAT_EQ(r.Frequency, c.frequency) << c.typed;
    EXPECT_EQ(r.Band, c.band) << c.typed;
  }
  EXPECT_FLOAT_EQ(EditFrequencyForBand(7.02, 'c'), 7.02f);
  EXPECT_FLOAT_EQ(EditFrequencyForBand(3.55, 'c'), 7.15f);
}

// Under CW a two-digit report gains a "9", while a single digit stays as typed. Under SSB and FM
// "599" becomes "59 " with a trailing space, and under PR it stays "599".
TEST(QsoEditDialog, ReportsFollowAnotherMode) {
  const struct {
    const char* report;
    const char* mode;
    const char* shown;
  } cases[] = {
      {"57", "CW", "579"}, {"57 ", "CW", "579"}, {"5", "CW", "5"},     {"599", "CW", "599"},
      {"599", "SSB", "59 "}, {"599", "FM", "59 "}, {"599", "PR", "599"}, {"57", "SSB", "57"},
  };
  for (const auto& c : cases) EXPECT_EQ(EditReportForMode(c.report, c.mode), c.shown) << c.report << c.mode;
}

}  // namespace
