/*
 * Checks the WAG contest rules as plain functions: QSO points per category, call syntax and prefix
 * folding, band indices, the score totals text, typed time and date, the band plan, RST and number
 * completion, the sent-number preset, the callbook DOK and the refusal texts of an entry. Two
 * helpers build ContestQsoRecord values: one from a prefix, one from a district letter, mode and
 * received exchange. Each test walks a table of cases straight into the function under test and
 * prints the inputs on failure, so a failing row can be found by its values.
 */
#include "wagscoring.h"

#include <gtest/gtest.h>

#include "wagentry.h"

namespace {

// Builds a QSO known only by its prefix and special-prefix byte, the only fields the 'D' rows set.
ContestQsoRecord Qso(const char* prefix, std::uint8_t special = 0) {
  ContestQsoRecord q;
  q.Prefix = prefix;
  q.SpecialPrefix = special;
  return q;
}

// Builds a QSO known by district letter, mode and received exchange, the fields the 'C', 'E' and
// 'A' rows set; the mode defaults to CW.
ContestQsoRecord LetterQso(char letter, const char* received, const char* mode = "CW") {
  ContestQsoRecord q;
  q.DistrictLetter = letter;
  q.Mode = mode;
  q.SetReceivedExchange(received);
  return q;
}

TEST(WagScoringTest, PointsByCategory) {
  struct Case {
    ContestQsoRecord qso;
    char category;
    int points;
  };
  // In 'D', DL scores 1, F scores 5, OE with special byte 0xFF scores 3, and an empty prefix
  // scores 0. In 'C' the exchange is RST, district letter and count: "599A5" gives 6, "A2" gives
  // 10, "A34" gives 1 and "A33" gives 3. A second letter, a blank before the count or a QSO
  // without district letter gives 0. The same QSO gives 1 point in 'E' for SSB and 3 for CW, and
  // 'A' also gives 3 for CW.
  const Case cases[] = {
      {Qso("DL"), 'D', 1},
      {Qso("OE", 0xFF), 'D', 3},
      {Qso("F"), 'D', 5},
      {Qso(""), 'D', 0},
      {LetterQso('A', "599A5"), 'C', 6},
      {LetterQso('A', "599A2"), 'C', 10},
      {LetterQso('A', "599A34"), 'C', 1},
      {LetterQso('A', "599A33"), 'C', 3},
      {LetterQso('A', "599AB5"), 'C', 0},
      {LetterQso('A', "599A 5"), 'C', 0},
      {LetterQso(0, "599A5"), 'C', 0},
      {LetterQso('K', "59 K01", "SSB"), 'E', 1},
      {LetterQso('K', "599K01"), 'E', 3},
      {LetterQso('K', "599K01"), 'A', 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WagQsoPoints(c.qso, c.category), c.points) << c.category << " " << c.qso.Prefix << " "
                                                         << c.qso.GetReceivedExchange();
}

TEST(WagScoringTest, CallSyntaxLettersAndBands) {
  // Full calls give 0. Fragments and the empty string give 1. A call that opens with digits, or
  // has three letters before its digit, gives 2.
  for (const auto& [call, result] : std::initializer_list<std::pair<const char*, int>>{
           {"DL1ABC", 0}, {"F5XY", 0}, {"DL", 1}, {"DL1", 1}, {"G1", 1}, {"12AB", 2}, {"ABC1D", 2}, {"", 1}})
    EXPECT_EQ(CheckCallSyntax(call), result) << call;
  // Digits, blanks and lower-case letters are passed over: the k in "59 k01B" is skipped and B
  // returned; text without a capital gives 0.
  EXPECT_EQ(FirstCapitalLetter("59 k01B"), 'B');
  EXPECT_EQ(FirstCapitalLetter("599 12"), 0);
  // An empty string counts as all digits, while a blank breaks the run.
  EXPECT_TRUE(IsAllDigits(""));
  EXPECT_FALSE(IsAllDigits("1 2"));
  // DJ counts as a German call; DI and a foreign prefix do not.
  EXPECT_TRUE(IsGermanWagCall("DJ1AB"));
  EXPECT_FALSE(IsGermanWagCall("DI1AB"));
  EXPECT_FALSE(IsGermanWagCall("F5AB"));
  // 'b' maps to 1 and 'i' to 5, while 'd' yields 0.
  EXPECT_EQ(WagBandIndex('b'), 1);
  EXPECT_EQ(WagBandIndex('i'), 5);
  EXPECT_EQ(WagBandIndex('d'), 0);
  // The result is always four characters. GM and GM/SC both fold to "GMsc", RA-AS folds to "RAa ",
  // a short prefix is padded with blanks, and a longer one is cut.
  EXPECT_EQ(FoldWagPrefix("GM"), "GMsc");
  EXPECT_EQ(FoldWagPrefix("GM/SC"), "GMsc");
  EXPECT_EQ(FoldWagPrefix("RA-AS"), "RAa ");
  EXPECT_EQ(FoldWagPrefix("OE"), "OE  ");
  EXPECT_EQ(FoldWagPrefix("9M2/W"), "9M2/");
}

// The score multiplies summed multipliers by summed points, not band by band: 5 multipliers times
// 30 points gives 150.
TEST(WagScoringTest, TotalsScoreIsSumOfMultipliersTimesSumOfPoints) {
  WagScore score;
  score.QsosByBand = {100, 50, 40, 30, 30};
  score.MultipliersByBand = {2, 1, 1, 1, 0};
  score.PointsByBand = {10, 10, 5, 3, 2};
  WagTotalsText t = WagBandTotalsText(score);
  EXPECT_EQ(t.QsoSum, "250 QSO");
  EXPECT_EQ(t.MultiSum, "5 Multi x");
  EXPECT_EQ(t.PointSum, "30 Punkte =");
  EXPECT_EQ(t.Score, "150 Pkt.");
  // Band QSO counts are right-aligned in five characters.
  EXPECT_EQ(t.Qsos[0], "  100");

  // Band by band this would be 2*10 + 3*20 = 80; the sums give 5 * 30 = 150, which tells the two
  // rules apart.
  score = WagScore{};
  score.MultipliersByBand = {2, 3, 0, 0, 0};
  score.PointsByBand = {10, 20, 0, 0, 0};
  EXPECT_EQ(WagBandTotalsText(score).Score, "150 Pkt.");
}

TEST(WagEntryTest, TimeAndDateReadOnlyWhenComplete) {
  struct Case {
    const char* typed;
    std::int32_t seconds;
  };
  // Accepted forms are hh:mm:ss, hhmm and a three-digit hmm ("945" is 9*3600 + 45*60 = 35100 s). A
  // single digit, empty text, a half-typed minute, hour 25 or letters give -1.
  for (const Case& c : {Case{"00:00:00", 0}, Case{"0000", 0}, Case{"945", 9 * 3600 + 45 * 60},
                        Case{"23:59:59", 86399}, Case{"9", -1}, Case{"", -1}, Case{"12:3", -1},
                        Case{"25:00", -1}, Case{"ab:cd", -1}})
    EXPECT_EQ(ReadWagTime(c.typed), c.seconds) << c.typed;
  // A complete dd.mm.yyyy date gives a positive day number; a letter in the month gives -1.
  EXPECT_GT(ReadWagDate("19.10.2013"), 0);
  EXPECT_EQ(ReadWagDate("19.1x.2013"), -1);
}

TEST(WagEntryTest, BandPlanAndBandChoice) {
  // Every bound typed exactly lies inside its segment, also as the 4-byte
  // float the QSO record holds; the next frequency that can be typed
  // (100 Hz on) lies outside.
  struct Case {
    double mhz;
    bool allowed;
  } const cases[] = {
      {3.580, false},    {3.560, false},    {3.600, false},    {3.650, false},    {3.703, false},
      {7.040, false},    {7.050, false},    {7.080, false},    {7.143, false},    {14.060, false},
      {14.125, false},   {14.277, false},   {14.350, false},   {21.347, false},   {21.450, false},
      {28.222, false},   {28.400, false},   {3.5599, true},    {3.7031, true},    {7.0399, true},
      {28.4001, true}, {3.620, true},     {14.000, true},    {50.1, true},      {1.830, true},
  };
  // Each bound is checked as a double and as a float, and the float must map back to exactly the
  // typed value, so storing it cannot move a bound across a segment edge.
  for (const Case& c : cases) {
    EXPECT_EQ(WagFrequencyAllowed(c.mhz), c.allowed) << c.mhz;
    EXPECT_EQ(WagFrequencyAllowed(static_cast<float>(c.mhz)), c.allowed) << c.mhz << " as float";
    EXPECT_EQ(WagFrequencyAsTyped(static_cast<float>(c.mhz)), c.mhz) << c.mhz;
  }
  // In 'D', 7.010 MHz selects band 'c'. In 'C', 14.010 MHz gives no band and the training-bands
  // note, and choosing 'e' by hand is refused while 'c' is kept.
  EXPECT_EQ(WagBandOfFrequency(7.010, 'D').Band, 'c');
  EXPECT_EQ(WagBandOfFrequency(14.010, 'C').Band, 0);
  EXPECT_EQ(WagBandOfFrequency(14.010, 'C').Note, kWagTrainingBandsOnly);
  EXPECT_EQ(WagBandChosen('e', 'C').Band, 0);
  EXPECT_EQ(WagBandChosen('c', 'C').Band, 'c');
  // 160 m is no WAG band: no band, with the band-plan note.
  const WagBandChoice topBand = WagBandOfFrequency(1.830, 'D');
  EXPECT_EQ(topBand.Band, 0);
  EXPECT_EQ(topBand.Note, kWagBandPlanNote);
}

TEST(WagEntryTest, RstAndNumberRules) {
  // A two-digit CW report gets a 9 appended, and an SSB report has its third digit blanked, so the
  // RST stays three characters.
  EXPECT_EQ(CompleteWagRst("57", "CW"), "579");
  EXPECT_EQ(CompleteWagRst("579", "SSB"), "57 ");
  EXPECT_EQ(CompleteWagRst("5", "SSB"), "5  ");
  EXPECT_EQ(CompleteWagRst("599", "CW"), "599");
  // Purely numeric input is zero-padded to three digits; input with letters or four digits is left
  // as typed.
  EXPECT_EQ(PadWagReceivedNumber("7"), "007");
  EXPECT_EQ(PadWagReceivedNumber("12"), "012");
  EXPECT_EQ(PadWagReceivedNumber("A01"), "A01");
  EXPECT_EQ(PadWagReceivedNumber("1234"), "1234");
  // The RST takes three characters, a blank filling the short SSB form, and the piece is cut to
  // nine characters ("599ABCDEF").
  EXPECT_EQ(WagExchangePiece("59", "K01"), "59 K01");
  EXPECT_EQ(WagExchangePiece("599", "ABCDEFGH"), "599ABCDEF");
}

// The sent number an entry starts with; a starter without a district sends
// a blank in its place, never a NUL byte.
TEST(WagEntryTest, SentNumberPresetByCategory) {
  struct Case {
    char category;
    const char* dok;
    const char* count;
    std::int32_t serial;
    std::string sent;
  } const cases[] = {
      {'D', "V01", "", 7, "V01"},  {'D', "", "", 7, "0007"},        {'A', "V01", "", 12, "0012"},
      {'C', "B36", "3", 1, "B 3"}, {'C', "", "3", 1, "  3"}, {'C', "b3", "12345", 1, "  1234"},
      {'E', "V01", "3", 1, ""},
  };
  // 'D' sends the DOK, or the serial as four digits when there is none. 'A' sends the four-digit
  // serial even with a DOK. 'C' sends district letter, blank and count ("B 3"), with blanks when
  // the district is missing or lower case, so "b3" with count "12345" becomes "  1234". 'E' sends
  // nothing.
  for (const Case& c : cases) {
    const std::string sent = WagSentNumberPreset(c.category, c.dok, c.count, c.serial);
    EXPECT_EQ(sent, c.sent) << c.category << " " << c.dok;
    EXPECT_EQ(sent.find('\0'), std::string::npos) << c.category << " " << c.dok;
  }
}

// The callbook learns the partner's DOK in every category whose exchange
// holds one: received in 'A' and 'D', the heard station's sent one in 'E'.
TEST(WagEntryTest, CallbookDokByCategory) {
  struct Case {
    char category;
    const char* call;
    const char* sent;
    const char* received;
    const char* dok;
  } const cases[] = {
      {'A', "DL1AAA", "5990001", "599B36", "B36"}, {'D', "DL1AAA", "599V01", "599B36", "B36"},
      {'E', "DL1AAA", "599B36", "", "B36"},        {'D', "OK1AAA", "599V01", "599012", ""},
      {'D', "DL1AAA", "599V01", "599012", ""},     {'C', "DL1AAA", "599B 3", "599B 2", ""},
      {'A', "DL1AAA", "5990001", "599", ""},
  };
  // No DOK is learned for an OK call, for a numeric received number, in 'C', or when 'A' received
  // only the RST.
  for (const Case& c : cases) {
    ContestQsoRecord q;
    q.Call = c.call;
    q.SentExchange1 = c.sent;
    q.ReceivedExchange1 = c.received;
    EXPECT_EQ(WagCallbookDok(q, c.category), c.dok) << c.category << " " << c.call;
  }
}

// An entry that cannot be saved names what lacks, in the order the save
// checks it; a complete one has no refusal.
TEST(WagEntryTest, RefusalNamesWhatLacks) {
  struct Case {
    char category;
    const char* call;
    std::int32_t date, time;
    bool dateTyped, timeTyped;
    const char* received;
    const char* sent;
    const char* call2;
    const char* text;
  } const cases[] = {
      {'A', "DL1AAA", 100, 0, true, true, "B36", "", "", ""},
      {'A', "DL1AAA", -1, 0, false, true, "B36", "", "", "Datum fehlt"},
      {'A', "DL1AAA", -1, 0, true, true, "B36", "", "", "Datum ung\xFCltig"},
      {'A', "DL1AAA", 100, -1, true, false, "B36", "", "", "Uhrzeit fehlt"},
      {'A', "DL1AAA", 100, -1, true, true, "B36", "", "", "Uhrzeit ung\xFCltig"},
      {'D', "", 100, 0, true, true, "B36", "", "", "Call fehlt"},
      {'D', "12ABC", 100, 0, true, true, "B36", "", "", "ung\xFCltiges Rufzeichen"},
      {'D', "DL1AAA", 100, 0, true, true, "", "", "", "DOK oder Nummer fehlt"},
      {'D', "DL1AAA", 100, 0, true, true, "X", "", "", ""},
      {'D', "DL1AAA", 100, 0, true, true, "5", "", "", ""},
      {'A', "DL1AAA", 100, 0, true, true, "", "", "", "DOK fehlt"},
      {'A', "DL1AAA", 100, 0, true, true, "X", "", "", "DOK zu kurz"},
      {'C', "DL1AAA", 100, 0, true, true, "P", "", "", "Teilnahmen fehlen"},
      {'C', "DL1AAA", 100, 0, true, true, "", "", "", "Distrikt und Teilnahmen fehlen"},
      {'E', "DL1AAA", 100, 0, true, true, "", "B36", "", "Call 2 fehlt"},
      {'E', "DL1AAA", 100, 0, true, true, "", "", "OK1XY", "DOK fehlt"},
      {'E', "DL1AAA", 100, 0, true, true, "", "B36", "OK1XY", ""},
  };
  // Each row leaves out one thing; an empty refusal must coincide with WagQsoComplete. A date or
  // time of -1 reads "fehlt" when nothing was typed and "ungültig" when something was. A
  // one-character received exchange passes in 'D' but is "DOK zu kurz" in 'A'.
  for (const Case& c : cases) {
    ContestQsoRecord q;
    q.Call = c.call;
    q.Call2 = c.call2;
    q.QsoDate = c.date;
    q.QsoTime = c.time;
    const WagEntryLack r = WagEntryRefusal(q, c.category, c.received, c.sent, c.dateTyped, c.timeTyped);
    EXPECT_EQ(r.German, c.text) << c.category << " " << c.call;
    EXPECT_EQ(r.Gap == WagEntryGap::None, WagQsoComplete(q, c.category, c.received, c.sent)) << c.text;
  }
  // Everything that lacks, each once, for the window to name the first on
  // the operator's way.
  ContestQsoRecord q;
  q.Call = "DL1AAA";
  q.QsoDate = -1;
  q.QsoTime = -1;
  std::vector<WagEntryGap> gaps;
  // With the date untyped, the time invalid and 'E' lacking both Call 2 and the sent DOK, the
  // lacks come as Date, Time, Call2, Sent.
  for (const WagEntryLack& lack : WagEntryLacks(q, 'E', "", "", false, true)) gaps.push_back(lack.Gap);
  EXPECT_EQ(gaps, (std::vector<WagEntryGap>{WagEntryGap::Date, WagEntryGap::Time, WagEntryGap::Call2,
                                            WagEntryGap::Sent}));
}

}  // namespace
