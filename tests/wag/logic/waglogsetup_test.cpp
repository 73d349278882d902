/*
 * Checks the WAG log-window helpers that need no database: the time-on-band text, the window
 * caption, the starting mode and the entry layout per category. Each test runs a table of cases
 * through one function and streams the inputs into the failure message, so a failing case can be
 * told apart.
 */
#include "waglogsetup.h"

#include <gtest/gtest.h>

namespace {

TEST(WagLogSetupTest, TimeOnBandDropsLeadingZerosAndWrapsAtMidnight) {
  struct Case {
    std::int32_t now, start;
    const char* text;
  };
  const std::int32_t h = 3600, m = 60;
  // Times are seconds since midnight. Under an hour the text is mm:ss; from an hour on it is
  // h:mm:ss with no leading zero on the hours. When now lies before start, the count runs across
  // midnight: start 23:58 (86280 s) and now 180 s give 120 + 180 = 300 s, shown as "05:00".
  for (const Case& c : {Case{5, 0, "00:05"}, Case{12 * m + 34, 0, "12:34"}, Case{h + 2 * m + 3, 0, "1:02:03"},
                        Case{10 * h, 10 * h, "00:00"}, Case{13 * h, 2 * h, "11:00:00"},
                        Case{3 * m, 23 * h + 58 * m, "05:00"}}) {
    EXPECT_EQ(TimeOnBandText(c.now, c.start), c.text) << c.now << " " << c.start;
  }
}

TEST(WagLogSetupTest, CaptionNamesCallContestAndCategory) {
  EXPECT_EQ(WagLogCaption("DL1ABC", "WAG 2013", 'D', true),
            "DL1ABC  Logbuch (Contest : WAG 2013 )  - Teilnehmer aus Deutschland");
  // The flag picks "Logbuch" or "Logbook", while the participant text stays German whatever the
  // flag and depends only on the category.
  EXPECT_EQ(WagLogCaption("OE1ABC", "WAG", 'A', false), "OE1ABC  Logbook (Contest : WAG )  - Teilnehmer aus dem Ausland");
  EXPECT_EQ(WagLogCaption("DL1ABC", "W", 'C', true), "DL1ABC  Logbuch (Contest : W )  - Ausbildungscontest / Starter");
  EXPECT_EQ(WagLogCaption("DE1234", "W", 'E', true), "DE1234  Logbuch (Contest : W )  - SWL-Teilnehmer");
  // Category 0 adds no dash and no participant text.
  EXPECT_EQ(WagLogCaption("DL1ABC", "W", 0, true), "DL1ABC  Logbuch (Contest : W )");
  // The call with its two blanks is cut to 19 characters.
  EXPECT_EQ(WagLogCaption("DL1ABCDEFGHIJKLMNOPQ", "W", 0, true), "DL1ABCDEFGHIJKLMNOPLogbuch (Contest : W )");
}

TEST(WagLogSetupTest, CwTypesStartInCw) {
  struct Case {
    std::uint8_t type;
    std::uint8_t ssb;
    const char* mode;
  };
  // Types 1 and 2 start in CW even with StartSsb 0xFF; types 3, 6 and 0 start in SSB with 0xFF,
  // and type 3 starts in CW when StartSsb is 0.
  for (const Case& c : {Case{1, 0xFF, "CW"}, Case{2, 0xFF, "CW"}, Case{3, 0xFF, "SSB"}, Case{3, 0, "CW"},
                        Case{6, 0xFF, "SSB"}, Case{0, 0xFF, "SSB"}}) {
    ContestRecord contest;
    contest.Category = c.type;
    contest.StartSsb = c.ssb;
    EXPECT_EQ(WagStartMode(contest), c.mode) << int(c.type);
  }
}

TEST(WagLogSetupTest, EntryLayoutPerCategory) {
  struct Case {
    char category;
    bool oneField;
    int rows;
    int multiEdits;
    const char* callCaption;
    bool callEdit, receivedRstShown, call2Shown, correction;
  };
  const Case cases[] = {
      {'D', false, 15, 99, "Call", true, true, false, false},
      {'A', false, 10, 26, "Call", true, true, false, false},
      {'C', false, 10, 26, "Call", true, true, false, false},
      {'E', false, 11, 26, "DL-Call", true, false, true, true},
      {'D', true, 15, 99, "Call", false, true, false, false},
      {'A', true, 12, 26, "Call", false, true, false, false},
      {'E', true, 13, 26, "DL-CALL", false, false, true, true},
  };
  for (const Case& c : cases) {
    WagLayoutInput in;
    in.Category = c.category;
    in.OneField = c.oneField;
    in.SentRstTyped = true;
    // Both reports are flagged as typed here; the next test leaves these flags at their defaults.
    in.ReceivedRstTyped = true;
    const WagEntryLayout l = WagEntryLayoutFor(in);
    const std::string what = std::string(1, c.category) + (c.oneField ? " one field" : "");
    EXPECT_EQ(l.PanelRows, c.rows) << what;
    EXPECT_EQ(l.MultiEdits, c.multiEdits) << what;
    EXPECT_EQ(l.CallCaption, c.callCaption) << what;
    EXPECT_EQ(l.Call.Edit, c.callEdit) << what;
    EXPECT_EQ(l.EntryLine.Shown, c.oneField) << what;
    EXPECT_EQ(l.ReceivedRst.Shown, c.receivedRstShown) << what;
    EXPECT_EQ(l.Call2.Shown, c.call2Shown) << what;
    EXPECT_EQ(l.CorrectionInPlaceOfNameQth, c.correction) << what;
    EXPECT_FALSE(l.SentNumber.Edit && c.category != 'E') << what;  // the sent number is always a label
    EXPECT_FALSE(l.Frequency.Shown) << what;
  }
}

TEST(WagLogSetupTest, PresetReportsAndClockFieldsAreLabels) {
  for (const char category : {'A', 'C', 'D', 'E'}) {
    WagLayoutInput in;
    in.Category = category;
    in.AutoDate = true;
    // With AutoDate set, the date is shown as a label while the time stays editable; the report
    // flags keep their defaults, and neither report is editable.
    const WagEntryLayout l = WagEntryLayoutFor(in);
    EXPECT_FALSE(l.SentRst.Edit) << category;
    EXPECT_FALSE(l.ReceivedRst.Edit) << category;
    EXPECT_FALSE(l.Date.Edit) << category;
    EXPECT_TRUE(l.Time.Edit) << category;
    // The listener types the heard station's DOK whether the report is preset or not.
    if (category == 'E') EXPECT_TRUE(l.SentNumber.Edit);
  }
}

}  // namespace
