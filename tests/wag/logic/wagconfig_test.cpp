/*
 * Tests the WAG configuration logic the dialog relies on: presets of a new record from the own
 * call, the category index and letter mapping, the period defaults, the participation types and
 * field texts per category, the totals texts and PrepareWagStore. PrepareWagStore checks a
 * WagStoreInput in a fixed order, asks yes/no questions through a callback and yields a contest
 * record and a station change, or a refusal naming a field. ApplyWagAddress and
 * WagAddressIncomplete cover the setup record's address.
 */
#include "wagconfig.h"

#include <gtest/gtest.h>

#include "opdate.h"

namespace {

TEST(WagConfigTest, NewContestCategoryFollowsTheOwnCall) {
  struct Case {
    const char* call;
    char category;
    std::uint8_t byte195;
  };
  // Of these calls only the one starting "OE" gives the abroad category and Preset195 0; a DL
  // call, an empty one and a blank one give 'D' and 0xFF.
  for (const Case& c : {Case{"OE1ABC", 'A', 0}, Case{"DL1ABC", 'D', 0xFF}, Case{"", 'D', 0xFF},
                        Case{"  ", 'D', 0xFF}}) {
    const ContestRecord contest = NewWagContest(c.call, "JO62QM", 4000);
    EXPECT_EQ(contest.WagCategory, c.category) << c.call;
    EXPECT_EQ(contest.Preset195, c.byte195) << c.call;
    EXPECT_EQ(contest.ContestCode, 'W');
    EXPECT_EQ(contest.DateFrom, 4000);
    // -1 marks an end date not yet set.
    EXPECT_EQ(contest.DateTo, -1);
    EXPECT_EQ(contest.Preset71, 0xFF);
    EXPECT_EQ(contest.Preset72, 1);
    EXPECT_EQ(contest.StationLocator, "JO62QM");
  }
}

TEST(WagConfigTest, CategoryIndexAndLetterMapBothWays) {
  // Indices 0 to 3 map to 'D', 'A', 'E', 'C'; an index out of range and an unknown letter both
  // fall back to the listener category 'E', index 2.
  EXPECT_EQ(WagCategoryOfIndex(0), 'D');
  EXPECT_EQ(WagCategoryOfIndex(1), 'A');
  EXPECT_EQ(WagCategoryOfIndex(2), 'E');
  EXPECT_EQ(WagCategoryOfIndex(3), 'C');
  EXPECT_EQ(WagCategoryOfIndex(-1), 'E');
  EXPECT_EQ(IndexOfWagCategory('C'), 3);
  EXPECT_EQ(IndexOfWagCategory('X'), 2);
  EXPECT_EQ(IndexOfWagCategory(0), 2);
}

TEST(WagConfigTest, UnsetPeriodGetsTheWagTimes) {
  ContestRecord contest;
  // Unset dates stay -1 while the times become 15:00:00 to 14:59:59.
  ApplyWagRecordDefaults(contest);
  EXPECT_EQ(contest.DateFrom, -1);
  EXPECT_EQ(contest.DateTo, -1);
  EXPECT_EQ(contest.TimeFrom, 15 * 3600);
  EXPECT_EQ(contest.TimeTo, 14 * 3600 + 59 * 60 + 59);
}

TEST(WagConfigTest, ParticipationItemsFollowTheCategory) {
  // "six" is the list without its last item, the listener's type; the listener category appends it
  // only when missing, the starter drops it and DL leaves the list alone.
  std::vector<std::string> six = WagParticipationItems();
  six.pop_back();
  const std::vector<std::string> swl = WagParticipationItemsFor(kWagCategorySwl, six);
  ASSERT_EQ(swl.size(), 7u);
  EXPECT_EQ(swl[6], "g. SWL (Single OP)");
  EXPECT_EQ(WagParticipationItemsFor(kWagCategorySwl, WagParticipationItems()), WagParticipationItems());
  EXPECT_EQ(WagParticipationItemsFor(kWagCategoryStarter, WagParticipationItems()), six);
  EXPECT_EQ(WagParticipationItemsFor(kWagCategoryDl, six), six);
}

TEST(WagConfigTest, StarterCategoryAsksDistrictAndParticipations) {
  ContestRecord contest;
  contest.StationDok = "B36";
  contest.LicenceDate = "3";
  // The starter's DOK field takes only the district letter, one character long, and the licence
  // field shows the stored count as it is; its times are 12:00 to 14:30.
  const WagCategoryFields starter = WagCategoryFieldsFor(kWagCategoryStarter, contest);
  EXPECT_EQ(starter.Dok, "B");
  EXPECT_EQ(starter.DokMaxLength, 1);
  EXPECT_EQ(starter.Licence, "3");
  EXPECT_EQ(starter.LicenceCaption, "Contestteilnahmen");
  EXPECT_EQ(starter.DokCaption, "Distrikt");
  EXPECT_EQ(starter.TimeFrom, "12:00");
  EXPECT_EQ(starter.TimeTo, "14:30");
  for (int index : {kWagCategoryDl, kWagCategoryAbroad, kWagCategorySwl}) {
    const WagCategoryFields fields = WagCategoryFieldsFor(index, contest);
    EXPECT_EQ(fields.Dok, "B36");
    EXPECT_EQ(fields.Licence, "DD.MM.YYYY");  // the stored date is not shown
    EXPECT_EQ(fields.LicenceCaption, "Lizenz seit");
    EXPECT_EQ(fields.TimeFrom, "15:00");
    EXPECT_EQ(fields.TimeTo, "14:59");
    EXPECT_EQ(fields.SwlOnly, index == kWagCategorySwl);
  }
}

TEST(WagConfigTest, TotalsShowBandsSumsAndScore) {
  ContestRecord contest;
  contest.BandQsos = {10, 20, 0, 0, 5};
  contest.BandMultipliers = {3, 4, 0, 0, 1};
  contest.BandPoints = {30, 60, 0, 0, 15};
  // Sums are 35 QSOs, 8 multipliers and 105 points, so the score is 105 x 8 = 840.
  const WagTotalsTexts texts = WagTotalsOf(contest);
  EXPECT_EQ(texts.Qsos[0], "   10");
  EXPECT_EQ(texts.Points[4], "   15");
  EXPECT_EQ(texts.QsoTotal, "35 QSO");
  EXPECT_EQ(texts.MultiTotal, "8 Multi x");
  EXPECT_EQ(texts.PointsTotal, "105 Punkte =");
  EXPECT_EQ(texts.Score, "840 Pkt.");
  // A score beyond the picture fills it with stars instead of wrapping.
  contest.BandMultipliers = {65535, 65535, 65535, 65535, 65535};
  contest.BandPoints = {2000000000, 0, 0, 0, 0};
  EXPECT_EQ(WagTotalsOf(contest).Score, "********* Pkt.");
}

// A valid input of a participant in Germany.
WagStoreInput ValidInput() {
  WagStoreInput in;
  in.Name = "WAG 2013";
  in.Town = "12345 Bad Doberan";
  in.Street = "Am Hafen 1";
  in.OwnerName = "Otto";
  in.Dok = "V01";
  in.Call = "DL1ABC";
  in.DateFrom = "19.10.2013";
  in.DateTo = "20.10.2013";
  in.TimeFrom = "15:00";
  in.TimeTo = "14:59";
  in.Licence = "01.02.1990";
  in.CategoryIndex = kWagCategoryDl;
  in.ParticipationIndex = 2;
  in.ClockUtc = true;
  // The local-clock offset that a store takes when ClockUtc is false.
  in.RulesUtcOffset = -1;
  return in;
}

// Fails the test on any question, for cases where none may be asked, and then answers yes.
auto NoQuestion = [](const std::string& q) -> bool {
  ADD_FAILURE() << "unexpected question " << q;
  return true;
};

TEST(WagStoreTest, RefusalsInTheirOrder) {
  struct Case {
    const char* what;
    void (*change)(WagStoreInput&);
    WagRefusal refusal;
  };
  // Each case breaks one check of an otherwise valid input; clearing the name and the town
  // together proves the name is checked first.
  const Case cases[] = {
      {"name", [](WagStoreInput& in) { in.Name.clear(); in.Town.clear(); },
       {WagField::Name, "Eingabe eines Contest-Namens notwendig.", true}},
      {"town", [](WagStoreInput& in) { in.Town.clear(); },
       {WagField::Town, "Angabe der Postleitzahl und des Ortes notwendig.", true}},
      {"call", [](WagStoreInput& in) { in.Call.clear(); },
       {WagField::Call, "Eingabe des Rufzeichens notwendig.", true}},
      {"starter type 1", [](WagStoreInput& in) { in.CategoryIndex = kWagCategoryStarter; in.ParticipationIndex = 0; },
       {WagField::Participation,
        "Beim Ausbildungscontest kann nur zwischen den Teilnahmearten 3 und 4 gew\xE4hlt werden.", false}},
      {"clock", [](WagStoreInput& in) { in.ClockUtc = false; },
       {WagField::ClockGroup, "Es wurde nicht bestimmt, ob der Computer mit Ortszeit l\xE4uft.", true}},
  };
  for (const Case& c : cases) {
    WagStoreInput in = ValidInput();
    c.change(in);
    const WagStoreOutcome out = PrepareWagStore(ContestRecord{}, in, NoQuestion);
    ASSERT_TRUE(out.Refusal) << c.what;
    EXPECT_EQ(*out.Refusal, c.refusal) << c.what;
  }
}

TEST(WagStoreTest, ListenerNumberStandsForTheCall) {
  WagStoreInput in = ValidInput();
  // A listener number makes an empty call acceptable and goes into the station change.
  in.Call.clear();
  in.Swl = "DE-1234";
  const WagStoreOutcome out = PrepareWagStore(ContestRecord{}, in, NoQuestion);
  EXPECT_FALSE(out.Refusal);
  EXPECT_EQ(out.Station.SwlNumber, "DE-1234");
}

TEST(WagStoreTest, ValuesBeforeARefusalAreTakenOver) {
  WagStoreInput in = ValidInput();
  in.ClockUtc = false;
  const WagStoreOutcome out = PrepareWagStore(ContestRecord{}, in, NoQuestion);
  ASSERT_TRUE(out.Refusal);
  EXPECT_EQ(out.Contest.ContestName, "WAG 2013");
  EXPECT_EQ(out.Contest.Category, 3);
  EXPECT_EQ(out.Contest.TimeFrom, 15 * 3600);
  // Values read before the failing clock check are already in the outcome; StartSsb, read after
  // it, is still 0.
  EXPECT_EQ(out.Contest.StartSsb, 0);  // taken after the clock check
}

TEST(WagStoreTest, StoresRecordAndStation) {
  WagStoreInput in = ValidInput();
  in.PresetRstSent = true;
  in.QslSent = "N";
  in.StartSsb = true;
  in.ClockUtc = false;
  in.ClockLocal = true;
  const WagStoreOutcome out = PrepareWagStore(ContestRecord{}, in, NoQuestion);
  ASSERT_FALSE(out.Refusal);
  const ContestRecord& c = out.Contest;
  EXPECT_EQ(c.StationCall, "DL1ABC");
  EXPECT_EQ(c.StationDok, "V01");
  EXPECT_EQ(c.DateFrom, DateFromDMY(19, 10, 2013));
  // The stored end time has no seconds, unlike the 14:59:59 default.
  EXPECT_EQ(c.TimeTo, 14 * 3600 + 59 * 60);
  EXPECT_EQ(c.WagCategory, 'D');
  EXPECT_EQ(c.SentRstFree, 0);
  // PresetRstSent gives SentRstFree 0, while ReceivedRstFree stays 0xFF.
  EXPECT_EQ(c.ReceivedRstFree, 0xFF);
  EXPECT_EQ(c.QslSentDefault, 'N');
  EXPECT_EQ(c.QslReceivedDefault, 0);
  EXPECT_EQ(c.LicenceDate, "01.02.1990");
  EXPECT_EQ(c.StartSsb, 0xFF);
  EXPECT_EQ(out.Station.OwnCall, "DL1ABC");
  EXPECT_EQ(out.Station.OwnName, "Otto");
  // Local clock: the station's offset is the input's RulesUtcOffset.
  EXPECT_EQ(out.Station.UtcHourOffset, -1);  // local clock: the rule set's offset
  EXPECT_EQ(out.Station.Town, "12345 Bad Doberan");
}

TEST(WagStoreTest, PlaceholderKeepsTheStoredLicenceDate) {
  ContestRecord stored;
  stored.LicenceDate = "01.02.1990";
  WagStoreInput in = ValidInput();
  in.Licence = "DD.MM.YYYY";
  // The placeholder keeps the stored licence date instead of overwriting it.
  EXPECT_EQ(PrepareWagStore(stored, in, NoQuestion).Contest.LicenceDate, "01.02.1990");
}

TEST(WagStoreTest, QuestionsAboutMissingDokAndLicence) {
  struct Case {
    int category;
    int type;
    bool emptyDok, emptyLicence;
    std::vector<bool> answers;
    std::vector<std::string> questions;
    std::optional<WagField> refused;
  };
  const std::string noDok = "Kein DOK angegeben. Trotzdem weiter?";
  const std::string noDistrict = "Kein Distrikt angegeben. Trotzdem weiter?";
  const std::string noLicence = "Kein Lizenzdatum angegeben. Trotzdem weiter?";
  const std::string noCount = "Die Anzahl der Contestteilnahmen wurden nicht angegeben. Trotzdem weiter?";
  // Answers are used in order and further questions get yes; a "No" stops at that question and
  // refuses its field with an empty text, since the question was the message. The abroad category
  // asks nothing.
  const Case cases[] = {
      {kWagCategoryDl, 2, true, true, {true, true}, {noDok, noLicence}, std::nullopt},
      {kWagCategoryDl, 2, true, true, {false}, {noDok}, WagField::Dok},
      {kWagCategorySwl, 6, false, true, {false}, {noLicence}, WagField::Licence},
      {kWagCategoryStarter, 2, true, true, {true, false}, {noDistrict, noCount}, WagField::Licence},
      {kWagCategoryAbroad, 2, true, true, {}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    WagStoreInput in = ValidInput();
    in.CategoryIndex = c.category;
    in.ParticipationIndex = c.type;
    if (c.emptyDok) in.Dok.clear();
    if (c.emptyLicence) in.Licence = "DD.MM.YYYY";
    std::vector<std::string> asked;
    std::size_t next = 0;
    const WagStoreOutcome out = PrepareWagStore(ContestRecord{}, in, [&](const std::string& q) {
      asked.push_back(q);
      return next < c.answers.size() ? bool(c.answers[next++]) : true;
    });
    EXPECT_EQ(asked, c.questions) << c.category;
    ASSERT_EQ(out.Refusal.has_value(), c.refused.has_value()) << c.category;
    if (c.refused) {
      EXPECT_EQ(out.Refusal->Field, *c.refused);
      EXPECT_TRUE(out.Refusal->Text.empty());
    }
    // After the log nothing is asked.
    in.AfterLog = true;
    EXPECT_FALSE(PrepareWagStore(ContestRecord{}, in, NoQuestion).Refusal) << c.category;
  }
}

TEST(WagStoreTest, AddressIntoTheSetupRecord) {
  SetupRecord setup;
  setup.OwnDok = "V01";
  WagStationChange station;
  station.OwnName = "Otto";
  station.Town = "12345 Bad Doberan";
  // The town goes into PostcodeTown while OwnDok is left as it was; without a street the address
  // counts as incomplete.
  ApplyWagAddress(setup, station);
  EXPECT_EQ(setup.PostcodeTown, "12345 Bad Doberan");
  EXPECT_EQ(setup.OwnDok, "V01");
  EXPECT_TRUE(WagAddressIncomplete(setup));  // no street
  setup.Street = "Am Hafen 1";
  EXPECT_FALSE(WagAddressIncomplete(setup));
}

}  // namespace
