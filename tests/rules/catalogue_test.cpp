// Checks that hold for every entry of the catalogue and every category.
#include "catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "contestruleset.h"
#include "opdate.h"
#include "ruleinputs.h"

namespace {

// Inputs whose texts are as long as a short string can be, so that every
// text built from them shows whether it stays within 255 bytes.
const RuleStation kLongStation{.Dok = std::string(255, 'D'),
                               .PostCode = std::string(255, '9'),
                               .ExtraNumber = 2000000000,
                               .MemberText = std::string(255, 'M'),
                               .YesNo = 255,
                               .Locator = std::string(255, 'L'),
                               .Name = std::string(255, 'N'),
                               .DateFrom = DateFromDMY(1, 1, 2013),
                               .TimeZoneBias = -120};
// Builds the inputs for one catalogue code and category from kLongStation, so ExpectSound can see
// whether any text the build copies or joins from these 255-byte fields still fits
// kShortStringMax.
ContestRuleInputs LongInputs(char code, int category) { return RuleInputs(code, category, kLongStation); }

// Shares YesNo, DateFrom and TimeZoneBias with kLongStation, so the two stations differ only in
// text lengths and ExtraNumber, and the fixed checks in ExpectSound hold for both.
const RuleStation kPlainStation{.Dok = "V11",
                                .PostCode = "18055",
                                .ExtraNumber = 12,
                                .MemberText = "M123",
                                .YesNo = 255,
                                .Locator = "JO64AC",
                                .Name = "Hans Peter",
                                .DateFrom = DateFromDMY(1, 1, 2013),
                                .TimeZoneBias = -120};
ContestRuleInputs PlainInputs(char code, int category) { return RuleInputs(code, category, kPlainStation); }

// Letters 'a' to 'u' are the only band letters allowed; a zero byte marks an unused slot and is
// skipped by the callers, not by this test.
bool IsBandLetter(char c) { return c >= 'a' && c <= 'u'; }

// "dd.mm.yyyy" or empty.
bool IsDateText(const std::string& s) {
  // An empty text means the date is not set and is accepted.
  if (s.empty()) return true;
  // The length and dot positions are checked first; ParseDatePicture returning -1 is taken as a
  // rejection, so the text must also fit the picture and not only its punctuation.
  return s.size() == 10 && s[2] == '.' && s[5] == '.' &&
         ParseDatePicture("dd.mm.yyyy", s) != -1;
}

// "hh:mm:ss", "hh:mm" or empty.
bool IsTimeText(const std::string& s) {
  if (s.empty()) return true;
  // Only the two lengths are accepted, e.g. "13:00" (5) and "13:00:00" (8); "9:00" fails here.
  if (s.size() != 5 && s.size() != 8) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Index 5 is reached only in the 8-character form, so a 5-character text needs a colon at
    // index 2 and nothing more.
    const bool colon = i == 2 || i == 5;
    if (colon ? s[i] != ':' : (s[i] < '0' || s[i] > '9')) return false;
  }
  // The hour is built from the first two digits and must be below 24; the tens digit of minutes
  // and seconds must be below '6'. "23:59:59" passes, "24:00" and "12:60" fail. The size test
  // stops s[6] from being read in the short form.
  return (s[0] - '0') * 10 + (s[1] - '0') < 24 && s[3] < '6' && (s.size() == 5 || s[6] < '6');
}

// Templated on the array length so the rule set's BandLetters and each period's Bands can both be
// checked.
template <std::size_t N>
void ExpectBandLetters(const std::array<char, N>& letters, const std::string& where) {
  std::set<char> seen;
  for (char c : letters) {
    // Zero slots may appear any number of times; only the non-zero letters must be distinct.
    if (c == 0) continue;
    EXPECT_TRUE(IsBandLetter(c)) << where << ": band " << int(c);
    // insert reports false in .second when the letter was already seen, which marks a repeated
    // band.
    EXPECT_TRUE(seen.insert(c).second) << where << ": band twice " << c;
  }
}

// Every entry must fit a short string, and each district letter must be zero (unused) or an
// uppercase letter 'A' to 'Z'.
void ExpectDokList(const SpecialDokList& list, const std::string& where) {
  for (const std::string& e : list.Entries) EXPECT_LE(e.size(), kShortStringMax) << where;
  for (char c : list.DistrictLetters)
    EXPECT_TRUE(c == 0 || (c >= 'A' && c <= 'Z')) << where << ": district " << int(c);
}

// Checks one build against the limits every catalogue entry must keep; where is put in front of
// each failure message to name the code, category and station.
void ExpectSound(const ContestRuleBuild& build, const std::string& where) {
  const ContestRuleSet& r = build.Rules;
  // An empty mode slot is also allowed; any other name must be one of these exactly, case
  // included.
  const std::set<std::string> modes{"CW", "SSB", "FM", "PR", "DIGITAL", "FSK441"};

  auto shortText = [&](const std::string& s, const char* field) {
    EXPECT_LE(s.size(), kShortStringMax) << where << ": " << field;
  };
  for (const std::string& m : r.ModeNames) {
    shortText(m, "mode");
    EXPECT_TRUE(m.empty() || modes.count(m)) << where << ": mode " << m;
  }
  ExpectBandLetters(r.BandLetters, where);
  for (int k : r.MultiplierKindSet.Elements())
    EXPECT_TRUE(IsDefinedMultiplierKind(k)) << where << ": multiplier kind " << k;
  for (int o : r.OutputSet.Elements())
    EXPECT_TRUE(IsDefinedOutputItem(o)) << where << ": output " << o;
  // An empty output set counts as a failure for any entry.
  EXPECT_FALSE(r.OutputSet.Empty()) << where;

  // Periods are labelled from 1 so the message matches the PeriodNumber that categories use.
  for (std::size_t i = 0; i < r.Periods.size(); ++i) {
    const ContestPeriod& p = r.Periods[i];
    const std::string at = where + " period " + std::to_string(i + 1);
    EXPECT_TRUE(IsDateText(p.DateFrom)) << at << ": " << p.DateFrom;
    EXPECT_TRUE(IsDateText(p.DateTo)) << at << ": " << p.DateTo;
    EXPECT_TRUE(IsTimeText(p.TimeFrom)) << at << ": " << p.TimeFrom;
    EXPECT_TRUE(IsTimeText(p.TimeTo)) << at << ": " << p.TimeTo;
    ExpectBandLetters(p.Bands, at);
  }
  EXPECT_TRUE(IsDateText(r.WindowDateFrom)) << where << ": " << r.WindowDateFrom;
  EXPECT_TRUE(IsDateText(r.WindowDateTo)) << where << ": " << r.WindowDateTo;
  EXPECT_TRUE(IsTimeText(r.WindowTimeFrom)) << where << ": " << r.WindowTimeFrom;
  EXPECT_TRUE(IsTimeText(r.WindowTimeTo)) << where << ": " << r.WindowTimeTo;

  for (std::size_t i = 0; i < r.Categories.size(); ++i) {
    const ContestCategory& c = r.Categories[i];
    const std::string at = where + " category " + std::to_string(i + 1);
    shortText(c.Text, "category text");
    shortText(c.ShortName, "short name");
    // PeriodNumber 0 means the category has no period; a positive number is a 1-based index into
    // Periods, and that period must have a start date.
    EXPECT_LE(c.PeriodNumber, 10) << at;
    if (c.PeriodNumber > 0) {
      EXPECT_FALSE(r.Periods[c.PeriodNumber - 1].DateFrom.empty()) << at << ": empty period";
    }
    // A category without text must be entirely default, so no data stays behind an unnamed
    // category.
    if (c.Text.empty()) {
      EXPECT_EQ(c, ContestCategory{}) << at;
    }
  }

  // All three exchange fields are checked; the kinds are cast to int32 because
  // IsDefinedExchangeKind takes a number.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(IsDefinedExchangeKind(static_cast<std::int32_t>(r.ReceivedKinds[i]))) << where;
    EXPECT_TRUE(IsDefinedExchangeKind(static_cast<std::int32_t>(r.SentKinds[i]))) << where;
    shortText(r.SentTexts[i], "sent text");
    shortText(r.ExchangeCaptions[i], "caption");
    shortText(r.MultiplierNames[i], "multiplier name");
  }
  // These limits compare the enums' underlying values, so a value above 5 or 2 fails.
  EXPECT_LE(static_cast<int>(r.DupeRule), 5) << where;
  EXPECT_LE(static_cast<int>(r.MultiplierScope), 2) << where;
  // Each of these bytes must be 0 or 1; SpecialDoksCount is held to the same limit here.
  for (std::uint8_t flag : {r.SwlEntryFlag, r.AgeOverviewOffered, r.ScoreIsPoints,
                            r.SpecialDoksCount, r.ScoreIsBandSum, r.BandByTimeOffered})
    EXPECT_LE(flag, 1) << where;

  ExpectDokList(r.PartnerDokList, where + " partner DOKs");
  ExpectDokList(r.MultiplierDokList, where + " multiplier DOKs");
  ExpectDokList(r.PointsDokList, where + " points DOKs");
  for (const std::string& call : r.SpecialCallList) shortText(call, "special call");
  // A list of pointers lets one loop check six string members without copying them into an
  // initializer list.
  for (const std::string* s : {&r.TitleLine, &r.ContestName, &r.ProgramTitle, &r.ExcludedOwnDok,
                               &r.MultiplierClubText, &r.PointsClubText})
    shortText(*s, "text");

  // rfind with position 0 only matches at the start, so each of these is a starts-with test:
  // ProgramTitle begins with the fixed prefix and TitleLine begins with ProgramTitle.
  EXPECT_EQ(r.ProgramTitle.rfind("KIV ", 0), 0u) << where;
  EXPECT_EQ(r.TitleLine.rfind(r.ProgramTitle, 0), 0u) << where;
  // Both stations use TimeZoneBias -120, and -120 / 60 gives -2.
  EXPECT_EQ(r.ClockUtcOffset, -2) << where;
  for (const std::string& e : build.InputErrors) shortText(e, "message");
}

}  // namespace

// The lookup must return the address of the catalogue's own entry, not an equal copy, and each
// code may appear only once.
TEST(Catalogue, CodesAreUniqueAndFoundCaseSensitively) {
  std::set<char> codes;
  for (const CatalogueEntry& entry : ContestCatalogue()) {
    EXPECT_TRUE(codes.insert(entry.Code).second) << entry.Code;
    EXPECT_EQ(FindCatalogueEntry(entry.Code), &entry);
    ASSERT_NE(entry.Data, nullptr);
  }
  EXPECT_GE(codes.size(), 24u);
  // Codes with no entry give nullptr, the zero character included.
  for (char code : {'W', 'M', 'X', '\0'}) EXPECT_EQ(FindCatalogueEntry(code), nullptr);
  ASSERT_NE(FindCatalogueEntry('l'), nullptr);
  // Lookup is case-sensitive: 'l' and 'L' are different entries.
  EXPECT_NE(FindCatalogueEntry('l'), FindCatalogueEntry('L'));
}

// Categories 0 to 21 cover the state before a category is chosen, every category slot, and one
// number beyond them, each with both stations.
TEST(Catalogue, EveryEntryAndCategoryIsWithinItsLimits) {
  for (const CatalogueEntry& entry : ContestCatalogue()) {
    for (int category = 0; category <= 21; ++category) {
      const std::string where = std::string("'") + entry.Code + "' category " +
                                std::to_string(category);
      ExpectSound(BuildContestRuleSet(PlainInputs(entry.Code, category)), where);
      ExpectSound(BuildContestRuleSet(LongInputs(entry.Code, category)), where + " long inputs");
    }
  }
}

TEST(Catalogue, EveryCategoryThatCanBeChosenHasModesAndBands) {
  for (const CatalogueEntry& entry : ContestCatalogue()) {
    // The build for category 0 supplies the category list that decides which categories can be
    // chosen.
    const ContestRuleSet base = BuildContestRuleSet(PlainInputs(entry.Code, 0)).Rules;
    for (int category = 1; category <= 20; ++category) {
      // Unnamed categories cannot be chosen and are skipped.
      if (base.Categories[category - 1].Text.empty()) continue;
      const ContestRuleSet r = BuildContestRuleSet(PlainInputs(entry.Code, category)).Rules;
      // Slots fill from index 0, so an empty first mode or zero first band means the category
      // offers none.
      EXPECT_FALSE(r.ModeNames[0].empty()) << entry.Code << " " << category;
      EXPECT_NE(r.BandLetters[0], 0) << entry.Code << " " << category;
      // The category list itself does not depend on the category.
      EXPECT_EQ(r.Categories, base.Categories) << entry.Code << " " << category;
    }
  }
}

// The listener entry belongs to the listener classes, and only to them.
TEST(Catalogue, ListenerCategoriesHaveTheListenerEntry) {
  for (const CatalogueEntry& entry : ContestCatalogue()) {
    const ContestRuleSet base = BuildContestRuleSet(PlainInputs(entry.Code, 0)).Rules;
    for (int category = 1; category <= 20; ++category) {
      const std::string& text = base.Categories[category - 1].Text;
      if (text.empty()) continue;
      // A text counts as a listener class when it contains "SWL", unless it also contains the
      // second phrase, even though that phrase contains "SWL" as well.
      const bool listener = text.find("SWL") != std::string::npos &&
                            text.find("au\xDF" "er SWL") == std::string::npos;
      EXPECT_EQ(BuildContestRuleSet(PlainInputs(entry.Code, category)).Rules.SwlEntryFlag,
                listener ? 1 : 0)
          << entry.Code << " " << category << " " << text;
    }
  }
}

TEST(Catalogue, CategoryZeroTakesTheDataOfCategoryOne) {
  // These have a row of their own for category 0: 'a', 'd' and 'e' offer no
  // modes and bands before a category is chosen, 'b' sends no class.
  const std::string ownRowZero = "abde";
  for (const CatalogueEntry& entry : ContestCatalogue()) {
    // Entries listed in ownRowZero are skipped; for every other code the whole build, flags and
    // errors included, must match category 1.
    if (ownRowZero.find(entry.Code) != std::string::npos) continue;
    EXPECT_EQ(BuildContestRuleSet(PlainInputs(entry.Code, 0)),
              BuildContestRuleSet(PlainInputs(entry.Code, 1)))
        << entry.Code;
  }
}

// Two builds from equal inputs must be equal, so no state carries over from one call to the next.
TEST(Catalogue, BuildsAreRepeatable) {
  for (const CatalogueEntry& entry : ContestCatalogue()) {
    for (int category : {0, 1, 2, 7, 21}) {
      EXPECT_EQ(BuildContestRuleSet(PlainInputs(entry.Code, category)),
                BuildContestRuleSet(PlainInputs(entry.Code, category)))
          << entry.Code << " " << category;
    }
  }
}
