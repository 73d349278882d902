/*
 * Checks the QSO edit logic. WagQsoEditFields turns a stored ContestQsoRecord into the texts of
 * the dialog's fields. ApplyWagQsoEdit takes the stored record, those shown texts and the texts as
 * typed, and writes back only what differs. It reports whether anything changed, whether scoring
 * must be redone and whether the band moved. Every test builds the shown texts with
 * WagQsoEditFields on the same stored record, so untouched fields compare equal. Smaller helpers
 * for the frequency field, the band choice and the mode keys are tested on their own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "contestqsorecord.h"
#include "opdate.h"
#include "wagqsoedit.h"

namespace {

// The time 17:05:42, held in seconds, has seconds that the hh:mm field cannot show, so an edit
// that leaves the time alone must keep them. NameQth holds name and QTH joined by ";".
ContestQsoRecord StoredQso() {
  ContestQsoRecord q;
  q.RecordId = 4;
  q.QsoNumber = 4;
  q.Call = "DL1AAA";
  q.QsoDate = DateFromDMY(19, 10, 2013);
  q.QsoTime = 17 * 3600 + 5 * 60 + 42;
  q.Mode = "CW";
  q.Band = 'b';
  q.SentExchange1 = "599V01";
  q.ReceivedExchange1 = "599B01";
  q.DokPart1 = "B01";
  q.DistrictLetter = 'B';
  q.Points = 3;
  q.QslSent = 'Y';
  q.QslReceived = 'N';
  q.NameQth = "Otto;Berlin";
  q.Frequency = 3.55f;
  return q;
}

TEST(WagQsoEditTest, FieldsShowTheStoredQso) {
  ContestQsoRecord q = StoredQso();
  WagQsoEditTexts t = WagQsoEditFields(q);
  // The time field drops the seconds. Band 'b' is item 0, shown as "80 m".
  EXPECT_EQ(t.Date, "19.10.2013");
  EXPECT_EQ(t.Time, "17:05");
  EXPECT_EQ(t.Name, "Otto");
  EXPECT_EQ(t.Qth, "Berlin");
  EXPECT_EQ(t.BandItem, 0);
  EXPECT_EQ(t.BandText, "80 m");
  EXPECT_EQ(t.QslSent, "Y");

  // Time 0 is midnight, not an empty time; only -1 below empties the field.
  q.QsoTime = 0;  // midnight is a time
  // Without ";" the whole text is the name, and the QTH stays empty.
  q.NameQth = "Otto";
  // Band 'a' is no item of the list, so the item is -1.
  q.Band = 'a';
  q.QslSent = 0;
  t = WagQsoEditFields(q);
  EXPECT_EQ(t.Time, "00:00");
  EXPECT_EQ(t.Name, "Otto");
  EXPECT_EQ(t.Qth, "");
  EXPECT_EQ(t.BandItem, -1);
  EXPECT_EQ(t.QslSent, "");
  q.QsoTime = -1;
  q.QsoDate = -1;
  t = WagQsoEditFields(q);
  EXPECT_EQ(t.Time, "");
  EXPECT_EQ(t.Date, "");
}

// One change typed into the fields of the stored QSO and what it makes.
struct EditCase {
  const char* what;
  char category;
  // type applies one change to a copy of the shown texts; check tests the record that results.
  std::function<void(WagQsoEditTexts&)> type;
  std::function<void(const ContestQsoRecord&)> check;
  // The expected ScoringChanged and BandChanged flags for the case.
  bool scoring;
  bool band;
};

TEST(WagQsoEditTest, TypedFieldsOverTheStoredQso) {
  // A prefix resolver that finds nothing; no case here types a prefix.
  const auto noResolve = [](const std::string&, std::int32_t) { return std::optional<WagEditPrefix>(); };
  const EditCase cases[] = {
      {"name only: seconds and scoring kept", 'A', [](WagQsoEditTexts& t) { t.Name = "Anna"; },
       [](const ContestQsoRecord& q) {
         // The new name joins the stored QTH, and the time keeps its 42 seconds because the time
         // field was not touched.
         EXPECT_EQ(q.NameQth, "Anna;Berlin");
         EXPECT_EQ(q.QsoTime, 17 * 3600 + 5 * 60 + 42);
       },
       false, false},
      {"a \";\" in the name is dropped", 'A', [](WagQsoEditTexts& t) { t.Name = "Mu&ntilde;oz"; },
       [](const ContestQsoRecord& q) { EXPECT_EQ(q.NameQth, "Mu&ntildeoz;Berlin"); }, false, false},
      {"name and QTH cut to 30", 'A', [](WagQsoEditTexts& t) { t.Qth = std::string(25, 'Q'); },
       [](const ContestQsoRecord& q) { EXPECT_EQ(q.NameQth, "Otto;" + std::string(25, 'Q')); }, false, false},
      {"time changed", 'A', [](WagQsoEditTexts& t) { t.Time = "17:06"; },
       [](const ContestQsoRecord& q) { EXPECT_EQ(q.QsoTime, 17 * 3600 + 6 * 60); }, false, false},
      {"midnight is a time", 'A', [](WagQsoEditTexts& t) { t.Time = "00:00"; },
       [](const ContestQsoRecord& q) { EXPECT_EQ(q.QsoTime, 0); }, false, false},
      {"a time that does not read is none", 'A', [](WagQsoEditTexts& t) { t.Time = "17:6x"; },
       [](const ContestQsoRecord& q) { EXPECT_EQ(q.QsoTime, -1); }, false, false},
      {"date changed", 'A', [](WagQsoEditTexts& t) { t.Date = "20.10.2013"; },
       [](const ContestQsoRecord& q) { EXPECT_EQ(q.QsoDate, DateFromDMY(20, 10, 2013)); }, false, false},
      {"band item", 'A', [](WagQsoEditTexts& t) { t.BandItem = 1; },
       [](const ContestQsoRecord& q) { EXPECT_EQ(q.Band, 'c'); }, false, true},
      {"band typed without an item", 'A',
       [](WagQsoEditTexts& t) {
         t.BandItem = -1;
         // "15" matches the 15 m band, letter 'g', even though no list item was chosen.
         t.BandText = "15";
       },
       [](const ContestQsoRecord& q) { EXPECT_EQ(q.Band, 'g'); }, false, true},
      {"band text naming none keeps the band", 'A',
       [](WagQsoEditTexts& t) {
         t.BandItem = -1;
         // "6 m" names no WAG band, so the band and the band flag stay as stored.
         t.BandText = "6 m";
       },
       [](const ContestQsoRecord& q) { EXPECT_EQ(q.Band, 'b'); }, false, false},
      {"short received exchange drops the district", 'A', [](WagQsoEditTexts& t) { t.ReceivedExchange = "599"; },
       [](const ContestQsoRecord& q) {
         // "599" holds no DOK, so district, DOK and points are cleared and scoring must be redone.
         EXPECT_EQ(q.DistrictLetter, 0);
         EXPECT_EQ(q.DokPart1, "");
         EXPECT_EQ(q.Points, 0);
       },
       true, false},
      {"new DOK", 'A', [](WagQsoEditTexts& t) { t.ReceivedExchange = "599r09"; },
       [](const ContestQsoRecord& q) {
         // The DOK typed in lowercase is stored in capitals, and its first letter becomes the
         // district.
         EXPECT_EQ(q.ReceivedExchange1, "599R09");
         EXPECT_EQ(q.DokPart1, "R09");
         EXPECT_EQ(q.DistrictLetter, 'R');
         EXPECT_EQ(q.Points, 3);
       },
       true, false},
      {"listener: the sent exchange holds the DOK", 'E', [](WagQsoEditTexts& t) { t.SentExchange = "599F12"; },
       [](const ContestQsoRecord& q) {
         // For category 'E' the DOK is taken from the sent exchange.
         EXPECT_EQ(q.DokPart1, "F12");
         EXPECT_EQ(q.DistrictLetter, 'F');
       },
       true, false},
      {"listener: the received exchange does not", 'E', [](WagQsoEditTexts& t) { t.ReceivedExchange = "599F12"; },
       [](const ContestQsoRecord& q) { EXPECT_EQ(q.DistrictLetter, 'B'); }, false, false},
      {"listener: the mode scores", 'E', [](WagQsoEditTexts& t) { t.Mode = "ssb"; },
       [](const ContestQsoRecord& q) {
         // The mode is stored in capitals. For 'E', SSB scores 1 point where the stored CW QSO had
         // 3.
         EXPECT_EQ(q.Mode, "SSB");
         EXPECT_EQ(q.Points, 1);
       },
       true, false},
      {"the mode alone does not score for 'A'", 'A', [](WagQsoEditTexts& t) { t.Mode = "SSB"; },
       [](const ContestQsoRecord& q) { EXPECT_EQ(q.Points, 3); }, false, false},
      {"QSL marks", 'A',
       [](WagQsoEditTexts& t) {
         t.QslSent = "";
         // An empty mark is stored as 0, and a typed letter is stored in capitals.
         t.QslReceived = "j";
       },
       [](const ContestQsoRecord& q) {
         EXPECT_EQ(q.QslSent, 0);
         EXPECT_EQ(q.QslReceived, 'J');
       },
       false, false},
      {"frequency", 'A', [](WagQsoEditTexts& t) { t.Frequency = 3.6f; },
       [](const ContestQsoRecord& q) { EXPECT_FLOAT_EQ(q.Frequency, 3.6f); }, false, false},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    ContestQsoRecord stored = StoredQso();
    // For 'E' the stored QSO gets points and a sent exchange holding a DOK, so only the typed
    // change differs.
    if (c.category == 'E') {
      stored.Points = 3;
      stored.SentExchange1 = "599B01";
    }
    const WagQsoEditTexts shown = WagQsoEditFields(stored);
    WagQsoEditTexts typed = shown;
    c.type(typed);
    const WagQsoEditResult r = ApplyWagQsoEdit(stored, shown, typed, c.category, noResolve);
    // Every case types something, so every result must report a change.
    EXPECT_TRUE(r.Changed);
    c.check(r.Record);
    EXPECT_EQ(r.ScoringChanged, c.scoring);
    EXPECT_EQ(r.BandChanged, c.band);
  }
}

TEST(WagQsoEditTest, NothingTypedChangesNothing) {
  ContestQsoRecord stored = StoredQso();
  stored.Points = 99;  // even a stale value stays: nothing is written
  const WagQsoEditTexts shown = WagQsoEditFields(stored);
  const WagQsoEditResult r = ApplyWagQsoEdit(stored, shown, shown, 'A', nullptr);
  EXPECT_FALSE(r.Changed);
  EXPECT_FALSE(r.ScoringChanged);
  // Comparing the serialised bytes shows that no field at all was touched.
  std::array<std::uint8_t, ContestQsoRecord::Size> before{}, after{};
  stored.WriteTo(before.data());
  r.Record.WriteTo(after.data());
  EXPECT_EQ(before, after);
}

TEST(WagQsoEditTest, TrainingContestPointsFollowTheParticipations) {
  // 'C' scores by the number of participations in the received exchange:
  // the district letter stays, the points change, and the log is recounted.
  ContestQsoRecord stored = StoredQso();
  stored.ReceivedExchange1 = "599B05";
  stored.Points = 6;
  const WagQsoEditTexts shown = WagQsoEditFields(stored);
  WagQsoEditTexts typed = shown;
  // With the participation digits going from 05 to 40, the points drop from 6 to 1.
  typed.ReceivedExchange = "599B40";
  const WagQsoEditResult r = ApplyWagQsoEdit(stored, shown, typed, 'C', nullptr);
  EXPECT_EQ(r.Record.DistrictLetter, 'B');
  EXPECT_EQ(r.Record.Points, 1);
  EXPECT_TRUE(r.ScoringChanged);
}

TEST(WagQsoEditTest, PrefixResolvedForTheQsoDate) {
  ContestQsoRecord stored = StoredQso();
  stored.Prefix = "DL";
  stored.Points = 1;
  const WagQsoEditTexts shown = WagQsoEditFields(stored);
  std::int32_t askedDate = 0;
  // Records the date the resolver is asked with, which must be the QSO's own date.
  const auto resolve = [&](const std::string& prefix, std::int32_t date) -> std::optional<WagEditPrefix> {
    askedDate = date;
    if (prefix == "GM") return WagEditPrefix{"GM", true};
    return std::nullopt;
  };
  WagQsoEditTexts typed = shown;
  // Typed in lowercase; the resolved "GM" is stored, and its special flag is stored as 0xFF.
  typed.Prefix = "gm";
  WagQsoEditResult r = ApplyWagQsoEdit(stored, shown, typed, 'D', resolve);
  EXPECT_EQ(askedDate, stored.QsoDate);
  EXPECT_EQ(r.Record.Prefix, "GM");
  EXPECT_EQ(r.Record.SpecialPrefix, 0xFF);
  EXPECT_EQ(r.Record.Points, 3);
  EXPECT_TRUE(r.ScoringChanged);

  // One that does not resolve is kept as typed, the flag as it was.
  typed.Prefix = "XX9";
  r = ApplyWagQsoEdit(stored, shown, typed, 'D', resolve);
  EXPECT_EQ(r.Record.Prefix, "XX9");
  EXPECT_EQ(r.Record.SpecialPrefix, 0);
  EXPECT_EQ(r.Record.Points, 5);
  EXPECT_TRUE(r.ScoringChanged);
}

TEST(WagQsoEditTest, FrequencyAndBandChoice) {
  struct Case {
    float typed;
    int selected;
    int item;
    float frequency;
  };
  // typed is the frequency entered and selected the band item before the edit. item and frequency
  // are what the field leaves behind.
  const Case cases[] = {
      {7.05f, 0, 1, 7.05f},      // another WAG band moves the choice
      {7050.0f, 0, 1, 7.05f},    // typed in kHz
      {3.6f, 0, 0, 3.6f},        // the band's own
      {50.2f, 0, 0, 3.5f},       // 6 m is no WAG band: the default frequency
      {99.0f, 2, 2, 14.0f},       // in no band at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const WagEditBandAndFrequency r = WagEditFrequencyExit(c.typed, c.selected);
    EXPECT_EQ(r.BandItem, c.item);
    EXPECT_NEAR(r.Frequency, c.frequency, 1e-4);
  }
  // Choosing a band keeps a frequency already inside it. Item 1 with 3.6 moves the frequency to
  // 7.15, and -1 leaves it alone.
  EXPECT_FLOAT_EQ(WagEditBandChosen(0, 3.6f), 3.6f);
  EXPECT_FLOAT_EQ(WagEditBandChosen(1, 3.6f), 7.15f);
  EXPECT_FLOAT_EQ(WagEditBandChosen(-1, 3.6f), 3.6f);

  // Band texts map to items by their number, with or without " m". "1", an empty text and "160"
  // give -1.
  const std::pair<const char*, int> texts[] = {{"80 m", 0}, {"4", 1}, {"20", 2}, {"15 m", 3},
                                              {"10", 4},    {"1", -1}, {"", -1},  {"160", -1}};
  for (const auto& [text, item] : texts) EXPECT_EQ(WagEditBandItemOfText(text), item) << text;
}

TEST(WagQsoEditTest, ModeKeys) {
  struct Case {
    char key;
    const char *sent, *received;
    const char *mode, *sentAfter, *receivedAfter;
  };
  // 'S' puts a space in place of the report's third character and 'C' puts a 9 there, but only in
  // texts longer than 3 characters. So "599" and "58 " stay as they are.
  const Case cases[] = {
      {'S', "599B01", "599", "SSB", "59 B01", "599"},  // only a text longer than 3
      {'s', "599B01", "579V12", "SSB", "59 B01", "57 V12"},
      {'C', "59 B01", "57 V12", "CW", "599B01", "579V12"},
      {'c', "59 B01", "58 ", "CW", "599B01", "58 "},
  };
  for (const Case& c : cases) {
    const auto r = WagEditModeKeyPress(c.key, c.sent, c.received);
    ASSERT_TRUE(r.has_value()) << c.key;
    EXPECT_EQ(r->Mode, c.mode);
    EXPECT_EQ(r->SentExchange, c.sentAfter);
    EXPECT_EQ(r->ReceivedExchange, c.receivedAfter);
  }
  // Any other key yields no result.
  EXPECT_FALSE(WagEditModeKeyPress('x', "599B01", "599").has_value());
}

}  // namespace
