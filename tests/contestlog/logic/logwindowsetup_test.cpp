/*
 * Checks the pure helpers behind the log window: the caption, the starting mode, the band chosen
 * by contest period, exchange captions and field layout, score line captions and the clearing of
 * band-change marker records. Each test builds a ContestRuleSet or ContestRecord in memory and
 * compares the helper's result with fixed texts, so the tests share no state and can run in any
 * order.
 */
#include "logwindowsetup.h"

#include <gtest/gtest.h>

#include "opdate.h"

namespace {

// The flag picks the German word when true and the English one when false. The third case shows
// that a long call is followed directly by the word, with no separating spaces.
TEST(LogWindowSetup, Caption) {
  EXPECT_EQ(LogWindowCaption("DL1XYZ", "Test", true), "DL1XYZ  Logbuch (Contest : Test )");
  EXPECT_EQ(LogWindowCaption("DL1XYZ", "Test", false), "DL1XYZ  Logbook (Contest : Test )");
  EXPECT_EQ(LogWindowCaption("DL1XYZ/P/ABCDEFGHIJ", "T", true), "DL1XYZ/P/ABCDEFGHIJLogbuch (Contest : T )");
}

// Traced through the table: with no start flag the mode is CW, and the SSB and FM flags each pick
// their own mode. When both SSB and FM are set, FM wins. The digital flag gives RTTY when the rtty
// argument is true and the text "DIGI" when it is false.
TEST(LogWindowSetup, StartMode) {
  ContestRuleSet rules;
  rules.ModeNames[0] = "SSB";
  rules.ModeNames[1] = "CW";
  rules.ModeNames[2] = "FM";
  rules.ModeNames[3] = "DIGITAL";
  rules.ModeNames[4] = "RTTY";
  const struct {
    bool ssb, fm, digital, rtty;
    const char* mode;
  } cases[] = {
      {false, false, false, true, "CW"},  {true, false, false, true, "SSB"}, {false, true, false, true, "FM"},
      {true, true, false, true, "FM"},    {false, false, true, true, "RTTY"}, {false, false, true, false, "DIGI"},
  };
  for (const auto& c : cases) {
    ContestRecord contest;
    // A start flag counts as set at 255 and as clear at 0.
    contest.StartSsb = c.ssb ? 255 : 0;
    contest.StartFm = c.fm ? 255 : 0;
    contest.StartPr = c.digital ? 255 : 0;
    EXPECT_EQ(StartMode(rules, contest, c.rtty), c.mode) << c.mode;
  }
  // Only mode 0 is named here, so no "CW" name exists in this rule set.
  ContestRuleSet ssbOnly;
  ssbOnly.ModeNames[0] = "SSB";
  EXPECT_EQ(StartMode(ssbOnly, ContestRecord{}, true), "SSB");  // no CW to fall back to
}

// Each period holds a start date, an optional end date, start and end times and its band list.
// Times without seconds are accepted, and the period whose date cannot be read never matches.
// Period 1 runs from 09:00 on the first day to 10:00 on the next. That is why 12:00 on the first
// day and 09:59 on the next still give 'k', and 10:00 gives back the entered band: the end time
// itself lies outside the period.
TEST(LogWindowSetup, BandByTimeTakesTheCurrentPeriodOnly) {
  ContestRuleSet rules;
  rules.Periods[0] = {"05.02.2013", "", "08:00:00", "09:00:00", {'b', 'c'}};
  rules.Periods[1] = {"05.02.2013", "06.02.2013", "09:00", "10:00", {'k'}};
  rules.Periods[2] = {"xx.02.2013", "", "00:00:00", "23:59:59", {'l'}};
  // The day is a day number, so day + 1 in the cases is the following date.
  const std::int32_t day = ParseDatePicture("dd.mm.yyyy", "05.02.2013");
  const struct {
    std::int32_t day;
    std::int32_t time;
    char band;
    char expected;
  } cases[] = {
      {day, 8 * 3600 + 30 * 60, 'c', 'c'},   // the band belongs to the period
      {day, 8 * 3600 + 30 * 60, 'k', 'b'},   // else the period's first band
      {day, 7 * 3600, 'c', 'c'},             // before every period
      {day, 12 * 3600, 'a', 'k'},            // the two-day period runs on
      {day + 1, 9 * 3600 + 59 * 60, 'a', 'k'},
      {day + 1, 10 * 3600, 'a', 'a'},        // ended
      {day + 2, 9 * 3600 + 30 * 60, 'a', 'a'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BandByTime(rules, c.band, c.day, c.time), c.expected) << c.day << " " << c.time;
}

// For MemberNumber the caption depends on the field, the contest code and the flag. Under 'V',
// field 0 is empty and field 1 is "DIG". Code '7' gives "DIG" on field 0, 'k' gives "QCWA" on
// field 2, and 'p' gives "DSW/Paddel" on field 0. With the flag false, 'n' leaves field 0 empty.
TEST(LogWindowSetup, ExchangeCaptionsByKind) {
  const struct {
    ExchangeKind kind;
    int field;
    char code;
    bool ibfdDsw;
    const char* caption;
  } cases[] = {
      {ExchangeKind::Dok, 0, 'V', true, "DOK"},
      {ExchangeKind::LocatorSquare, 1, 'V', true, "LOC"},
      {ExchangeKind::SerialPerBand, 0, 'V', true, "lfd.Nr."},
      {ExchangeKind::MemberNumber, 0, 'V', true, ""},
      {ExchangeKind::MemberNumber, 1, 'V', true, "DIG"},
      {ExchangeKind::MemberNumber, 0, '7', true, "DIG"},
      {ExchangeKind::MemberNumber, 2, 'k', true, "QCWA"},
      {ExchangeKind::MemberNumber, 0, 'p', true, "DSW/Paddel"},
      {ExchangeKind::MemberNumber, 1, 'p', true, "DIG"},
      {ExchangeKind::MemberNumber, 0, 'n', false, ""},
      {ExchangeKind::MemberNumber, 1, 'n', false, "DIG"},
      {ExchangeKind::MemberCode, 1, 'i', true, "Naval"},
      {ExchangeKind::MemberCode, 1, 'p', true, ""},
      {ExchangeKind::Name, 0, 'a', true, "Name"},
      {ExchangeKind::FreeText, 0, 'V', true, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExchangeCaptionByKind(c.kind, c.field, c.code, c.ibfdDsw), c.caption)
        << static_cast<int>(c.kind) << " " << c.field << " " << c.code;
}

// Sent fields stay hidden unless the options unlock them. Visible received fields get a caption of
// the form "&<n> : text". Field 3's caption comes from ExchangeCaptions[2] ("Club") and not from
// its kind, and the serial field widens field 1.
TEST(LogWindowSetup, ExchangeLayout) {
  ContestRuleSet rules;
  rules.ReceivedKinds = {ExchangeKind::SerialPerBand, ExchangeKind::None, ExchangeKind::MemberNumber};
  rules.SentKinds = {ExchangeKind::SerialPerBand, ExchangeKind::None, ExchangeKind::None};
  rules.ExchangeCaptions[2] = "Club";
  ExchangeLayout layout = ComputeExchangeLayout(rules, 'V', {});
  EXPECT_EQ(layout.SentVisible, (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(layout.ReceivedVisible, (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(layout.Captions, (std::array<std::string, 3>{"&1 : lfd.Nr.", "", "&3 : Club"}));
  EXPECT_TRUE(layout.WideReceived1);

  // A designated initializer sets only the unlock option; all other options keep their defaults.
  layout = ComputeExchangeLayout(rules, 'V', {.UnlockSentExchange = true});
  EXPECT_EQ(layout.SentVisible, (std::array<bool, 3>{true, false, false}));
  EXPECT_TRUE(layout.WideSent1);

  // With no received kinds left, field 1 opens only because of the fixed sent text.
  rules.ReceivedKinds = {};
  rules.SentTexts[0] = "V01";
  layout = ComputeExchangeLayout(rules, 'V', {});
  EXPECT_TRUE(layout.ReceivedVisible[0]);  // a fixed sent text opens field 1
  EXPECT_EQ(layout.Captions[0], "");
}

// Under 'V' the captions are German and carry the band name. Under 'P' with WholeContest scope,
// the multiplier caption "Prefixe " has no band name but keeps its trailing space. For '5' the
// band name follows "PLZ-Bereiche" with no space between them.
TEST(LogWindowSetup, ScoreLineCaptions) {
  ScoreLineCaptions c = ScoreCaptions('V', MultiplierScope::PerBand, "80 m", true);
  EXPECT_EQ(c.Qsos, "QSO 80 m");
  EXPECT_EQ(c.Multipliers, "Multi 80 m");
  EXPECT_EQ(c.Points, "Punkte 80 m");
  c = ScoreCaptions('P', MultiplierScope::WholeContest, "80 m", false);
  EXPECT_EQ(c.Multipliers, "Prefixe ");
  EXPECT_EQ(c.Points, "Score 80 m");
  EXPECT_EQ(ScoreCaptions('5', MultiplierScope::ThirdMode, "2 m", true).Multipliers, "PLZ-Bereiche2 m");
}

// Only a record whose BandChangeMark is set to a band letter counts as a marker. Both the default
// mark and a blank return false and change nothing. A marker loses its prefix, DOK, locator,
// second call and state fields, while its call is kept.
TEST(LogWindowSetup, MarkerRecordsLoseTheirMultiplierFields) {
  ContestQsoRecord record;
  record.Prefix = "DL";
  record.DokPart1 = "V01";
  record.Locator = "JO62";
  record.Call2 = "1234";
  record.StateOrPlz = "18";
  record.Call = "DL1ABC";
  EXPECT_FALSE(ClearMarkerRecord(record));
  EXPECT_EQ(record.Prefix, "DL");
  record.BandChangeMark = ' ';
  EXPECT_FALSE(ClearMarkerRecord(record));
  record.BandChangeMark = 'c';
  EXPECT_TRUE(ClearMarkerRecord(record));
  EXPECT_EQ(record.Prefix + record.DokPart1 + record.Locator + record.Call2 + record.StateOrPlz, "");
  EXPECT_EQ(record.Call, "DL1ABC");
}

}  // namespace
