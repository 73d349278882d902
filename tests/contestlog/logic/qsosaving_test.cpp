/*
 * Tests the helpers used to save a contest QSO. ReadNextNumbers reads the stored log to find the
 * next running, per-band and per-mode numbers. PrepareNextEntry presets the next entry's
 * exchanges, date, time and QSL fields from a NextEntryFacts value. ZeroFillSerials and
 * CompleteSavedQso finish a record before it is stored, DecideClockTick decides what the clock
 * updates, and CallbookUpdateOf works out what the callbook learns from a QSO. Only
 * NextNumbersTest writes to the QSO table, through the QsoLogTest fixture; the other tests work on
 * plain values.
 */
#include "qsosaving.h"

#include <gtest/gtest.h>

#include <array>

#include "contestqsorecord.h"
#include "databasedir.h"
#include "qsologfixture.h"
#include "datafileopen.h"
#include "datatable.h"
#include "language.h"
#include "shellerror.h"

namespace {

class NextNumbersTest : public QsoLogTest {
 protected:
  // Stores one QSO with the given numbers so a test can set the highest number of each group
  // directly.
  void Store(std::int32_t number, char band, std::int32_t bandSerial, std::int32_t bandNumber, std::string mode,
             std::uint16_t modeSerial) {
    ContestQsoRecord r;
    r.Call = "DL1ABC";
    r.QsoNumber = number;
    r.Band = band;
    r.BandSerial = bandSerial;
    r.BandQsoNumber = bandNumber;
    r.Mode = std::move(mode);
    r.ModeSerial = modeSerial;
    // Clears the buffer first so that fields left by the previous stored record do not carry into
    // this one.
    ClearRecordBuffer(QsoTable);
    r.WriteTo(QsoBuffer);
    AddRecord(QsoTable);
    // A failed add stops this helper at once, so a test never reads numbers from a log that is
    // missing a record.
    ASSERT_EQ(ShellStatus, 0);
  }
};

TEST_F(NextNumbersTest, FirstQsoOfAnEmptyLogGetsOnes) {
  // With no records every group starts at 1.
  const QsoNumbers n = ReadNextNumbers('b', "CW");
  EXPECT_EQ(n.QsoNumber, 1);
  EXPECT_EQ(n.BandSerial, 1);
  EXPECT_EQ(n.BandNumber, 1);
  EXPECT_EQ(n.ModeSerial, 1);
}

// Each number is the highest stored in its group plus one. For band 'b' and CW the stored band
// serials are 7 and 4, so the next is 8; the running numbers 1, 5 and 3 give 6 for every band and
// mode.
TEST_F(NextNumbersTest, EachNumberFollowsTheHighestOfItsGroup) {
  Store(1, 'b', 7, 3, "CW", 2);
  Store(5, 'c', 2, 9, "SSB", 4);
  Store(3, 'b', 4, 8, "USB", 6);  // the same mode group as SSB
  const struct {
    char band;
    const char* mode;
    QsoNumbers expected;
  } cases[] = {
      {'b', "CW", {6, 8, 9, 3}},
      {'c', "SSB", {6, 3, 10, 7}},  // USB's serial counts for SSB
      {'d', "FM", {6, 1, 1, 1}},    // a band and mode group of its own
      {'a', "LSB", {6, 1, 1, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.band) + " " + c.mode);
    const QsoNumbers n = ReadNextNumbers(c.band, c.mode);
    EXPECT_EQ(n.QsoNumber, c.expected.QsoNumber);
    EXPECT_EQ(n.BandSerial, c.expected.BandSerial);
    EXPECT_EQ(n.BandNumber, c.expected.BandNumber);
    EXPECT_EQ(n.ModeSerial, c.expected.ModeSerial);
  }
}

// Builds facts for band 'b' whose numbers, in the order QsoNumber, BandSerial, BandNumber,
// ModeSerial, appear in the exchanges as 012, 005, 006 and 040.
NextEntryFacts Facts(const ContestRuleSet& rules, char code, const char* mode) {
  NextEntryFacts f;
  f.Rules = &rules;
  f.ContestCode = code;
  f.Band = 'b';
  f.Mode = mode;
  f.Numbers = {12, 5, 6, 40};
  f.LastQsoDate = 0;
  f.LastQsoTime = 3600;
  f.QslSentDefault = 'J';
  f.QslReceivedDefault = 'N';
  return f;
}

TEST(PrepareNextEntry, PresetsReportsAndTheSentSerials) {
  // Expects the captions for language flag 1.
  LanguageFlag = 1;
  ContestRuleSet rules;
  const struct {
    const char* what;
    char code;
    const char* mode;
    std::array<ExchangeKind, 3> sentKinds;
    std::array<std::string, 3> sentTexts;
    bool swl;
    std::string sent;
    std::string received;
  } cases[] = {
      {"QSO number", 'V', "CW", {ExchangeKind::QsoNumber}, {}, false, "599012", "599"},
      {"band serial then text", 'V', "SSB", {ExchangeKind::SerialPerBand}, {"", "JO31", "X"}, false,
       "59 005/JO31/X", "59 "},
      {"mode serial", 'V', "CW", {ExchangeKind::None, ExchangeKind::SerialPerMode}, {"V01"}, false, "599V01/040",
       "599"},
      {"nothing sent gives the QSO number", 'V', "CW", {}, {}, false, "599012", "599"},
      {"nothing sent in '7'", '7', "CW", {}, {}, false, "599", "599"},
      {"no report in 'j'", 'j', "CW", {}, {"V01"}, false, "   V01", "   "},
      {"'9' receives 000", '9', "CW", {}, {"V01"}, false, "599V01", "599000"},
      {"'J' off its bands: text 1", 'J', "CW", {}, {"A", "B", "C"}, false, "599A/C", "599"},
      {"two stations send nothing", 'V', "CW", {ExchangeKind::QsoNumber}, {"V01"}, true, "599", "599"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The same rule set is reused for each case, so every field a case depends on is set again
    // here.
    rules.SentKinds = c.sentKinds;
    rules.SentTexts = c.sentTexts;
    rules.SwlEntryFlag = c.swl ? 1 : 0;
    const NextEntry next = PrepareNextEntry(Facts(rules, c.code, c.mode));
    EXPECT_EQ(next.Record.GetSentExchange(), c.sent);
    EXPECT_EQ(next.Record.GetReceivedExchange(), c.received);
  }
  rules.SentKinds = {ExchangeKind::QsoNumber};
  rules.SentTexts = {"V01"};
  rules.SwlEntryFlag = 0;
  NextEntryFacts facts = Facts(rules, 'V', "CW");
  // An operator-typed field keeps its text "V01" in place of the preset QSO number, giving
  // "599V01" rather than "599012".
  facts.SentFieldShown[0] = true;  // typed by the operator: not preset
  EXPECT_EQ(PrepareNextEntry(facts).Record.GetSentExchange(), "599V01");
  rules.SentTexts = {};

  // With no sent texts, the first sent field shows the QSO number 12 filled to three digits.
  const NextEntry next = PrepareNextEntry(Facts(rules, 'V', "CW"));
  EXPECT_EQ(next.SentTexts[0], "012");
  EXPECT_EQ(next.Record.QsoDate, -1);  // a date of 0 is none
  EXPECT_EQ(next.Record.QsoTime, 3600);
  EXPECT_EQ(next.Record.QsoNumber, 12);
  EXPECT_EQ(next.Record.ModeSerial, 40);
  EXPECT_EQ(next.Record.QslSent, 'J');
  EXPECT_EQ(next.Record.QslReceived, 'N');
  EXPECT_EQ(next.QslCaption, "&QSL senden: ja");
  facts = Facts(rules, 'V', "CW");
  facts.QslSentDefault = 'n';
  EXPECT_EQ(PrepareNextEntry(facts).QslCaption, "&QSL senden: nein");

  // The clock's automatic options give the date and time now, each alone.
  facts = Facts(rules, 'V', "CW");
  // The clock fields are the automatic-date flag, the automatic-time flag, the current date and
  // the current time; only the flagged value replaces the last QSO's.
  facts.Clock = {true, false, 5000, 43200};
  EXPECT_EQ(PrepareNextEntry(facts).Record.QsoDate, 5000);
  EXPECT_EQ(PrepareNextEntry(facts).Record.QsoTime, 3600);
  facts.Clock = {false, true, 5000, 43200};
  EXPECT_EQ(PrepareNextEntry(facts).Record.QsoDate, -1);
  EXPECT_EQ(PrepareNextEntry(facts).Record.QsoTime, 43200);
}

// Serial fields are padded to three digits with zeros, and a space inside a serial is filled as
// well. A longer serial such as 1234 is kept whole, and an exchange with no serial part is left
// unchanged.
TEST(SavedQso, SerialsAreZeroFilledByTheirKinds) {
  ContestRuleSet rules;
  rules.SentKinds = {ExchangeKind::Dok, ExchangeKind::SerialPerBand};
  rules.ReceivedKinds = {ExchangeKind::QsoNumber};
  const struct {
    std::string sent, received, sentAfter, receivedAfter;
  } cases[] = {
      {"599V01/5", "5995", "599V01/005", "599005"},
      {"599V01/12", "599 12", "599V01/012", "599012"},
      {"599V01/123", "5991234", "599V01/123", "5991234"},
      {"599V01", "599", "599V01", "599"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.received);
    ContestQsoRecord r;
    r.SetSentExchange(c.sent);
    r.SetReceivedExchange(c.received);
    ZeroFillSerials(r, rules);
    EXPECT_EQ(r.GetSentExchange(), c.sentAfter);
    EXPECT_EQ(r.GetReceivedExchange(), c.receivedAfter);
  }
}

TEST(SavedQso, PointsClockAndTotals) {
  // The points go into the record's unsigned 16-bit field saturated at 0 and
  // 65535: never wrapped, and read back unchanged.
  const struct {
    std::int32_t points;
    std::uint16_t stored;
  } clamps[] = {{-3, 0}, {0, 0}, {1234, 1234}, {32767, 32767}, {40000, 40000}, {65535, 65535}, {70000, 65535}};
  for (const auto& c : clamps) {
    SCOPED_TRACE(c.points);
    // A default record and rule set isolate the clamping of points; the last argument marks an
    // import, so the clock is not applied.
    const SavedQso s = CompleteSavedQso(ContestQsoRecord{}, ContestRuleSet{}, c.points, ClockFacts{}, true);
    EXPECT_EQ(s.Points, c.stored);
    std::array<std::uint8_t, ContestQsoRecord::Size> bytes{};
    s.Record.WriteTo(bytes.data());
    ContestQsoRecord back;
    back.ReadFrom(bytes.data());
    EXPECT_EQ(back.Points, c.stored);
  }

  ContestRuleSet rules;
  ContestQsoRecord added;
  added.QsoDate = 100;
  added.QsoTime = 200;
  const ClockFacts clock{true, true, 5000, 43200};
  // Not an import, so both automatic clock values replace the record's date and time.
  SavedQso saved = CompleteSavedQso(added, rules, 40000, clock, false);
  EXPECT_EQ(saved.Record.Points, 40000);
  EXPECT_EQ(saved.Record.QsoDate, 5000);
  EXPECT_EQ(saved.Record.QsoTime, 43200);
  EXPECT_TRUE(saved.CountsInTotals);
  saved = CompleteSavedQso(added, rules, 1, clock, true);  // an import keeps its time
  EXPECT_EQ(saved.Record.QsoDate, 100);
  EXPECT_EQ(saved.Record.QsoTime, 200);
  added.BandChangeMark = 'c';
  // A record with a band-change mark is stored but does not count towards the totals.
  EXPECT_FALSE(CompleteSavedQso(added, rules, 1, clock, false).CountsInTotals);

  // With both automatic options off, the tick changes neither band, date nor time.
  const ClockTick still = DecideClockTick(rules, true, 'b', {false, false, 5000, 43200});
  EXPECT_EQ(still.Band, 0);
  EXPECT_FALSE(still.Date);
  EXPECT_FALSE(still.Time);
}

// Each pair in Fields is a callbook field number and the text learnt for it; the contest code
// decides which received fields are learnt.
TEST(CallbookUpdate, LearnsThePartnerByContest) {
  ContestQsoRecord qso;
  qso.Call = "DL1ABC/P";
  qso.DokPart1 = "V01";
  CallbookFacts facts;
  facts.ReceivedField1 = "M-123";
  facts.ReceivedField2 = "4711";
  facts.NameShown = true;
  facts.Name = "Hans";
  facts.Qth = "Bonn";  // the QTH field is closed

  using Fields = std::vector<std::pair<int, std::string>>;
  CallbookUpdate u = CallbookUpdateOf(qso, 'V', facts);
  // The "/P" suffix is dropped and the call is padded with spaces to ten characters.
  EXPECT_EQ(u.Key, "DL1ABC    ");
  EXPECT_EQ(u.Fields, (Fields{{6, "V01"}, {4, "Hans"}}));
  EXPECT_EQ(u.MemberNumber, "");
  // For contest '4' the DOK is not learnt, only the name.
  EXPECT_EQ(CallbookUpdateOf(qso, '4', facts).Fields, (Fields{{4, "Hans"}}));
  EXPECT_EQ(CallbookUpdateOf(qso, '7', facts).Fields, (Fields{{6, "V01"}, {1, "M-123"}, {4, "Hans"}}));
  EXPECT_EQ(CallbookUpdateOf(qso, 'f', facts).Fields, (Fields{{6, "V01"}, {2, "4711"}, {4, "Hans"}}));
  // Contest 'i' learns the digits after "M-" into field 5 and keeps the whole text as the member
  // number.
  u = CallbookUpdateOf(qso, 'i', facts);
  EXPECT_EQ(u.Fields, (Fields{{6, "V01"}, {5, "123"}, {4, "Hans"}}));
  EXPECT_EQ(u.MemberNumber, "M-123");
  qso.Call = "DL";
  EXPECT_EQ(CallbookUpdateOf(qso, 'V', facts).Key, "");  // too short to learn

  // With the name in the exchange the closed name field's text is learnt,
  // but never an empty one.
  qso.Call = "DL1ABC";
  facts.NameShown = false;
  EXPECT_EQ(CallbookUpdateOf(qso, 'O', facts).Fields, (Fields{{6, "V01"}}));
  facts.NameExchange = true;
  EXPECT_EQ(CallbookUpdateOf(qso, 'O', facts).Fields, (Fields{{6, "V01"}, {4, "Hans"}}));
  facts.Name.clear();
  EXPECT_EQ(CallbookUpdateOf(qso, 'O', facts).Fields, (Fields{{6, "V01"}}));
}

// The first dash becomes a slash, but only when the text has no slash yet.
TEST(ContestQ, FirstDashBecomesSlash) {
  EXPECT_EQ(ContestQField3("A-B-C"), "A/B-C");
  EXPECT_EQ(ContestQField3("A-B/C"), "A-B/C");
  EXPECT_EQ(ContestQField3("ABC"), "ABC");
}

}  // namespace
