/*
 * Checks BuildContestRuleSet against expected values for particular catalogue codes and
 * categories, always starting from one fixed station record passed through RuleInputs. The helpers
 * drop empty slots from the fixed-size arrays (mode names, band letters, trailing DOK entries), so
 * expectations can be written as short strings and vectors. A test changes one field of the inputs
 * and builds again to see how that field feeds the result, e.g. the time zone bias into the clock
 * offset, the station DOK into the sent texts, or the date of today into the contest window.
 * Tables of cases cover the sent exchange, exchange kinds, captions, flags and multipliers row by
 * row.
 */
#include "contestruleset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue.h"
#include "opdate.h"
#include "ruleinputs.h"

namespace {

// ExtraNumber, MemberText, YesNo and TimeZoneBias are left out, so they keep RuleStation's
// defaults; the tests that need them set them on the inputs.
const RuleStation kStation{.Dok = "V11",
                           .PostCode = "18055",
                           .Locator = "JO64AC",
                           .Name = "Hans Peter",
                           .DateFrom = DateFromDMY(16, 3, 2013)};

ContestRuleInputs Inputs(char code, int category) { return RuleInputs(code, category, kStation); }

// Drops the build's flags and error messages when a test only needs the rule set.
ContestRuleSet Build(const ContestRuleInputs& in) { return BuildContestRuleSet(in).Rules; }

// Keeps the non-empty names in slot order, so the expected vectors also check the order of the
// modes.
std::vector<std::string> Modes(const ContestRuleSet& r) {
  std::vector<std::string> out;
  for (const std::string& m : r.ModeNames)
    if (!m.empty()) out.push_back(m);
  return out;
}

// An abbreviated template, so it takes any array of chars, such as BandLetters, period Bands or
// DistrictLetters.
std::string Letters(const auto& letters) {
  std::string out;
  for (char c : letters)
    if (c != 0) out += c;
  return out;
}

// Only trailing empty entries are removed; an empty entry inside the list is kept, as in kMvpDoks.
std::vector<std::string> Entries(const SpecialDokList& list) {
  std::vector<std::string> out(list.Entries.begin(), list.Entries.end());
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

using K = ExchangeKind;
using Kinds = std::array<ExchangeKind, 3>;
using Texts = std::array<std::string, 3>;

// The second entry is an empty string that Entries keeps, because non-empty entries follow it.
const std::vector<std::string> kMvpDoks{"MCM", "", "MVP", "Z87", "Z89", "YLV", "DVV", "VO"};

}  // namespace

// A code without an entry still gives a record: every field is default except OutputSet 1 to 7 and
// ClockUtcOffset -1, and no flag or error is set. 'v' shows the lookup is case-sensitive here too.
TEST(ContestRuleSet, CodesWithoutEntryGiveTheDefaultRecord) {
  ContestRuleSet expected;
  expected.OutputSet = {1, 2, 3, 4, 5, 6, 7};
  expected.ClockUtcOffset = -1;
  for (char code : {'W', 'M', 'X', '\0', 'v'}) {
    SCOPED_TRACE(code);
    const ContestRuleBuild build = BuildContestRuleSet(Inputs(code, 1));
    EXPECT_EQ(build.Rules, expected);
    EXPECT_FALSE(build.SetTotalsInExtraRecord);
    EXPECT_FALSE(build.SetLanguageEnglish);
    EXPECT_FALSE(build.ResetCategory);
    EXPECT_TRUE(build.InputErrors.empty());
  }
}

// The offset is bias / 60 truncated toward zero: -90 gives -1, -59 gives 0 and 330 gives 5. 'W'
// has no entry, so the offset is computed for unknown codes as well.
TEST(ContestRuleSet, ClockOffsetIsTheBiasInWholeHoursTruncated) {
  const struct {
    int bias;
    int hours;
  } cases[] = {{-60, -1}, {-120, -2}, {-90, -1}, {-59, 0}, {0, 0}, {90, 1}, {330, 5}};
  for (const auto& c : cases) {
    for (char code : {'W', 'V'}) {
      ContestRuleInputs in = Inputs(code, 1);
      in.TimeZoneBias = c.bias;
      EXPECT_EQ(Build(in).ClockUtcOffset, c.hours) << c.bias << " " << code;
    }
  }
}

// The same inputs are built for category 8 and then category 1; the second result must equal a
// fresh build, so no DOK list from category 8 remains.
TEST(ContestRuleSet, ACategoryChangeLeavesNoTrace) {
  ContestRuleInputs in = Inputs('V', 8);
  const ContestRuleSet guests = Build(in);
  in.Category = 1;
  const ContestRuleSet classA = Build(in);
  EXPECT_NE(guests, classA);
  EXPECT_EQ(classA, Build(Inputs('V', 1)));
  EXPECT_TRUE(Entries(classA.PartnerDokList).empty());
  EXPECT_TRUE(Entries(classA.MultiplierDokList).empty());
  EXPECT_EQ(Letters(classA.MultiplierDokList.DistrictLetters), "");
}

// Changing strings in the copy must leave the original unchanged, so a rule set holds its own
// strings and arrays.
TEST(ContestRuleSet, CopiesAreIndependent) {
  const ContestRuleSet original = Build(Inputs('V', 8));
  ContestRuleSet copy = original;
  copy.ModeNames[0] = "FSK441";
  copy.PointsDokList.Entries[0] = "X01";
  EXPECT_EQ(original.ModeNames[0], "SSB");
  EXPECT_EQ(original.PointsDokList.Entries[0], "MCM");
}

TEST(ContestRuleSet, MvpClassAFieldByField) {
  const ContestRuleBuild build = BuildContestRuleSet(Inputs('V', 1));
  const ContestRuleSet& r = build.Rules;
  EXPECT_EQ(r.ProgramTitle, "KIV MVP Version 2013-1.0");
  // TitleLine starts with ProgramTitle and must add more text after it.
  EXPECT_EQ(r.TitleLine.rfind(r.ProgramTitle, 0), 0u);
  EXPECT_GT(r.TitleLine.size(), r.ProgramTitle.size());
  EXPECT_EQ(r.ContestName, "MVP-Contest 2013");
  EXPECT_EQ(r.WindowDateFrom, "16.03.2013");
  EXPECT_EQ(r.WindowDateTo, "16.03.2013");
  EXPECT_EQ(r.WindowTimeFrom, "13:00:00");
  EXPECT_EQ(r.WindowTimeTo, "18:30:00");
  EXPECT_EQ(r.DupeRule, DupeRule::BandAndMode);
  EXPECT_EQ(r.MultiplierScope, MultiplierScope::PerBand);
  EXPECT_EQ(r.OutputSet, OutputSet({1, 2, 3, 4, 5, 6, 7, 8, 12}));
  EXPECT_EQ(r.BandByTimeOffered, 1);
  EXPECT_EQ(r.MultiplierKindSet, MultiplierKindSet({MkPrefix, MkDok}));
  EXPECT_EQ(Entries(r.PointsDokList), kMvpDoks);
  EXPECT_EQ(Letters(r.PointsDokList.DistrictLetters), "V");

  // Taken by value; the fourth period has a start date and no end date, and the fifth is entirely
  // default, which ends the list.
  const ContestPeriod p4 = r.Periods[3];
  EXPECT_EQ(p4.DateFrom, "16.03.2013");
  EXPECT_EQ(p4.DateTo, "");
  EXPECT_EQ(p4.TimeFrom, "17:30:00");
  EXPECT_EQ(p4.TimeTo, "18:30:00");
  EXPECT_EQ(Letters(p4.Bands), "k");
  EXPECT_EQ(r.Periods[4], ContestPeriod{});

  // Indices are 0-based, so these are categories 8 and 9; category 9 has no period and index 9
  // (category 10) is default.
  EXPECT_EQ(r.Categories[7].Text, "G:G\xE4ste");
  EXPECT_EQ(r.Categories[8].ShortName, "Klasse S");
  EXPECT_EQ(r.Categories[8].PeriodNumber, 0);
  EXPECT_EQ(r.Categories[9], ContestCategory{});

  EXPECT_EQ(Modes(r), std::vector<std::string>{"CW"});
  EXPECT_EQ(Letters(r.BandLetters), "ab");
  EXPECT_EQ(r.ReceivedKinds, (Kinds{K::Dok, K::FreeText, K::None}));
  EXPECT_EQ(r.SentKinds, (Kinds{K::Dok, K::FreeText, K::None}));
  // Field 1 sends the station DOK and field 2, a free text, the station post code; the third field
  // is unused.
  EXPECT_EQ(r.SentTexts, (Texts{"V11", "18055", ""}));
  EXPECT_EQ(r.ExchangeCaptions, (Texts{"DOK", "", ""}));
  EXPECT_EQ(r.MultiplierNames, (Texts{"DOK", "DXCC", ""}));
  EXPECT_EQ(r.SwlEntryFlag, 0);
  EXPECT_EQ(r.PartnerDokList, SpecialDokList{});
  EXPECT_EQ(r.MultiplierDokList, SpecialDokList{});
  EXPECT_EQ(r.ExcludedOwnDok, "");
  EXPECT_EQ(r.ScoreIsPoints, 0);
  EXPECT_EQ(r.AgeOverviewOffered, 0);
  EXPECT_FALSE(build.SetTotalsInExtraRecord);
}

// Category 7 sends the locator in field 2, category 8 gets all three DOK lists equal, and category
// 9 keeps the sent kinds but sends no texts.
TEST(ContestRuleSet, MvpCategoryRows) {
  const ContestRuleSet vhf = Build(Inputs('V', 7));
  EXPECT_EQ(Modes(vhf), (std::vector<std::string>{"SSB", "CW", "FM", "PR"}));
  EXPECT_EQ(Letters(vhf.BandLetters), "kl");
  EXPECT_EQ(vhf.ReceivedKinds, (Kinds{K::Dok, K::Locator, K::None}));
  EXPECT_EQ(vhf.SentTexts, (Texts{"V11", "JO64AC", ""}));

  const ContestRuleSet guests = Build(Inputs('V', 8));
  EXPECT_EQ(Letters(guests.BandLetters), "abkl");
  EXPECT_EQ(Entries(guests.PartnerDokList), kMvpDoks);
  EXPECT_EQ(guests.MultiplierDokList, guests.PointsDokList);
  EXPECT_EQ(guests.PartnerDokList, guests.PointsDokList);

  const ContestRuleSet swl = Build(Inputs('V', 9));
  EXPECT_EQ(swl.SwlEntryFlag, 1);
  EXPECT_EQ(swl.SentKinds, (Kinds{K::Dok, K::FreeText, K::None}));
  EXPECT_EQ(swl.SentTexts, Texts{});

  // Categories 10 and 20 have no text: no modes, bands, sent kinds or multiplier names, but the
  // entry's title is still set.
  for (int category : {10, 20}) {
    const ContestRuleSet none = Build(Inputs('V', category));
    EXPECT_TRUE(Modes(none).empty());
    EXPECT_EQ(Letters(none.BandLetters), "");
    EXPECT_EQ(none.SentKinds, Kinds{});
    EXPECT_EQ(none.MultiplierNames, Texts{});
    EXPECT_EQ(none.ProgramTitle, "KIV MVP Version 2013-1.0");
  }
}

// ExtraNumber becomes a two-digit text with a leading zero (7 gives "07"); -1 gives "XX".
TEST(ContestRuleSet, PartySendsTheAgeOrXX) {
  const struct {
    int extra;
    const char* sent;
  } cases[] = {{-1, "XX"}, {0, "00"}, {7, "07"}, {42, "42"}};
  for (const auto& c : cases) {
    ContestRuleInputs in = Inputs('P', 1);
    in.ExtraNumber = c.extra;
    const ContestRuleSet r = Build(in);
    EXPECT_EQ(r.SentTexts[0], c.sent) << c.extra;
    EXPECT_EQ(r.SentKinds[0], K::FreeText);
  }

  const ContestRuleSet r = Build(Inputs('P', 0));
  EXPECT_EQ(r.ProgramTitle, "KIV Party Februar-QSO-Party 2013 1.0");
  EXPECT_EQ(r.ContestName, "KIV Party Februar-QSO-Party 2013 Version 1");
  EXPECT_EQ(r.OutputSet, OutputSet({3, 4, 5, 6}));
  EXPECT_EQ(r.MultiplierScope, MultiplierScope::WholeContest);
  EXPECT_EQ(r.MultiplierKindSet, MultiplierKindSet({MkOwnPrefix, MkPrefix}));
  EXPECT_EQ(r.MultiplierNames[0], "Prefix");
  EXPECT_EQ(r.ScoreIsPoints, 1);
  EXPECT_EQ(r.AgeOverviewOffered, 1);
  EXPECT_EQ(r.ReceivedKinds, (Kinds{K::FreeText, K::None, K::None}));
  EXPECT_EQ(r.ExchangeCaptions, Texts{});
  EXPECT_EQ(Modes(r), (std::vector<std::string>{"SSB", "CW", "FM", "DIGITAL"}));
  EXPECT_EQ(Letters(r.BandLetters), "bcegikl");
  EXPECT_EQ(r.Categories[0].Text,
            "Kategorie A:  Sendeamateure Allband  ( 3,5 MHz bis 440 MHz )");

  EXPECT_EQ(Letters(Build(Inputs('P', 2)).BandLetters), "kl");
  EXPECT_EQ(Modes(Build(Inputs('P', 3))), std::vector<std::string>{"DIGITAL"});
  EXPECT_EQ(Build(Inputs('P', 4)).SwlEntryFlag, 1);
  // Category 5 lies beyond the named categories: the four modes stay while the band list is empty.
  const ContestRuleSet beyond = Build(Inputs('P', 5));
  EXPECT_EQ(Modes(beyond).size(), 4u);
  EXPECT_EQ(Letters(beyond.BandLetters), "");
}

// The window date follows in.Today: both window dates take the date of today, while the times are
// fixed.
TEST(ContestRuleSet, NacWindowIsTodayAndTheKivnacVariantDiffers) {
  ContestRuleInputs in = Inputs('N', 1);
  const ContestRuleBuild standard = BuildContestRuleSet(in);
  const ContestRuleSet& r = standard.Rules;
  EXPECT_EQ(r.WindowDateFrom, "14.12.2026");
  EXPECT_EQ(r.WindowDateTo, "14.12.2026");
  EXPECT_EQ(r.WindowTimeFrom, "17:00:00");
  EXPECT_EQ(r.WindowTimeTo, "21:00:00");
  EXPECT_EQ(r.OutputSet, OutputSet({1, 2, 3, 4, 5, 6, 13}));
  EXPECT_EQ(r.ExchangeCaptions, (Texts{"LOC", "", ""}));
  EXPECT_EQ(r.SentTexts, (Texts{"JO64AC", "", ""}));
  EXPECT_EQ(r.MultiplierKindSet, MultiplierKindSet({MkLocatorSquare}));
  EXPECT_EQ(r.DupeRule, DupeRule::Band);
  EXPECT_EQ(r.ScoreIsPoints, 1);
  EXPECT_TRUE(standard.SetTotalsInExtraRecord);
  EXPECT_EQ(Letters(r.BandLetters), "k");

  in.Today = DateFromDMY(15, 12, 2026);
  EXPECT_EQ(Build(in).WindowDateFrom, "15.12.2026");

  // The Kivnac variant must differ from the standard build only by dropping OutEdi from the
  // outputs and clearing the captions; the expected value is built by editing a standard build
  // with those changes.
  in.Variant = RuleDataVariant::Kivnac;
  const ContestRuleSet nac = Build(in);
  EXPECT_EQ(nac.OutputSet, OutputSet({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(nac.ExchangeCaptions, Texts{});
  ContestRuleSet expected = Build(Inputs('N', 1));
  // Inputs('N', 1) uses the default Today, so the window dates are overwritten to match the
  // changed Today of in.
  expected.WindowDateFrom = expected.WindowDateTo = "15.12.2026";
  expected.OutputSet.Exclude(OutEdi);
  expected.ExchangeCaptions = {};
  EXPECT_EQ(nac, expected);

  const struct {
    int category;
    const char* bands;
  } rows[] = {{2, "l"}, {3, "m"}, {4, "j"}, {5, "npqs"}, {6, ""}};
  for (const auto& row : rows)
    EXPECT_EQ(Letters(Build(Inputs('N', row.category)).BandLetters), row.bands) << row.category;
}

TEST(ContestRuleSet, BbSendsAQsoNumberWithoutOwnDok) {
  ContestRuleInputs in = Inputs('C', 1);
  // DateFrom is set away from kStation's date for this entry, and the contest name is checked
  // against it.
  in.DateFrom = DateFromDMY(2, 12, 2012);
  const ContestRuleBuild build = BuildContestRuleSet(in);
  const ContestRuleSet& r = build.Rules;
  EXPECT_EQ(r.ContestName, "Brandenburg-Berlin-Contest 2012");
  EXPECT_EQ(r.OutputSet, OutputSet({1, 2, 3, 4, 5, 6, 7, 8, 10}));
  EXPECT_EQ(r.ReceivedKinds, (Kinds{K::Dok, K::None, K::None}));
  EXPECT_EQ(r.SentKinds, (Kinds{K::Dok, K::None, K::None}));
  EXPECT_EQ(r.SentTexts, (Texts{"V11", "", ""}));
  EXPECT_EQ(r.ExchangeCaptions, (Texts{"DOK", "", ""}));
  EXPECT_EQ(r.BandByTimeOffered, 1);
  EXPECT_EQ(Letters(r.MultiplierDokList.DistrictLetters), "DY");
  EXPECT_EQ(r.MultiplierDokList.Entries[11], "VO");
  EXPECT_EQ(Letters(r.Periods[4].Bands), "kl");
  EXPECT_TRUE(build.SetTotalsInExtraRecord);

  // Without a station DOK the first sent field becomes a QSO number with caption "Nr" and no fixed
  // text.
  in.StationDok.clear();
  const ContestRuleSet noDok = Build(in);
  EXPECT_EQ(noDok.SentKinds, (Kinds{K::QsoNumber, K::None, K::None}));
  EXPECT_EQ(noDok.SentTexts, Texts{});
  EXPECT_EQ(noDok.ExchangeCaptions, (Texts{"Nr", "", ""}));

  const ContestRuleSet vhf = Build(Inputs('C', 2));
  EXPECT_EQ(Modes(vhf), (std::vector<std::string>{"SSB", "CW", "FM"}));
  EXPECT_EQ(vhf.BandByTimeOffered, 0);

  // The listener category sends the DOK and a QSO number and, like category 1, offers band by
  // time; categories 2 and 5 do not.
  const ContestRuleSet swl = Build(Inputs('C', 4));
  EXPECT_EQ(swl.SwlEntryFlag, 1);
  EXPECT_EQ(swl.SentKinds, (Kinds{K::Dok, K::QsoNumber, K::None}));
  EXPECT_EQ(swl.ExchangeCaptions, (Texts{"DOK", "Nr", ""}));
  EXPECT_EQ(swl.BandByTimeOffered, 1);
  EXPECT_EQ(Build(Inputs('C', 5)).BandByTimeOffered, 0);
}

// Only 'H' sets the English flag, and it does so for each category tried.
TEST(ContestRuleSet, HolylandSwitchesToEnglish) {
  for (int category : {0, 1, 7, 9}) {
    EXPECT_TRUE(BuildContestRuleSet(Inputs('H', category)).SetLanguageEnglish) << category;
  }
  for (const CatalogueEntry& entry : ContestCatalogue()) {
    if (entry.Code == 'H') continue;
    EXPECT_FALSE(BuildContestRuleSet(Inputs(entry.Code, 1)).SetLanguageEnglish) << entry.Code;
  }
}

// The flag must depend on the code alone: each category tried gives the same answer for one code.
TEST(ContestRuleSet, TotalsFlagIsSetExactlyForTheNamedContests) {
  const std::string expected =
      "FJRGNSTLUIlZCKf"
      // Second half of the catalogue:
      "YoOQ123c67hijknp";
  for (const CatalogueEntry& entry : ContestCatalogue()) {
    const bool named = expected.find(entry.Code) != std::string::npos;
    for (int category : {0, 1, 3, 21}) {
      EXPECT_EQ(BuildContestRuleSet(Inputs(entry.Code, category)).SetTotalsInExtraRecord, named)
          << entry.Code << " " << category;
    }
  }
}

// The rules that take further inputs into the sent exchange.
TEST(ContestRuleSet, SentTextsFromTheInputs) {
  // Each case changes its inputs through a captureless lambda, which converts to the function
  // pointer change; field is the index into SentTexts.
  const struct {
    char code;
    int category;
    void (*change)(ContestRuleInputs&);
    int field;  // 0-based
    const char* text;
  } cases[] = {
      {'q', 1, [](ContestRuleInputs&) {}, 2, "Hans"},
      {'q', 5, [](ContestRuleInputs& in) { in.ExtraNumber = 67; }, 2, "Hans/67"},
      {'q', 12, [](ContestRuleInputs& in) { in.ExtraNumber = 67; }, 2, "Hans/67"},
      {'q', 1, [](ContestRuleInputs& in) { in.ExtraNumber = 0; }, 2, "Hans"},
      {'q', 1, [](ContestRuleInputs& in) { in.OwnName = "Hans"; }, 2, "Hans"},
      {'q', 6, [](ContestRuleInputs&) {}, 1, "B"},
      {'Z', 1, [](ContestRuleInputs& in) { in.YesNo = 0; }, 1, ""},
      {'Z', 1, [](ContestRuleInputs& in) { in.YesNo = 255; }, 1, "IPA"},
      {'f', 1, [](ContestRuleInputs& in) { in.ExtraNumber = 0; }, 1, ""},
      {'f', 1, [](ContestRuleInputs& in) { in.ExtraNumber = 1234; }, 1, "  1234"},
      {'5', 1, [](ContestRuleInputs&) {}, 0, "18"},
      {'5', 1, [](ContestRuleInputs& in) { in.PostCode.assign(1, '1'); }, 0, "1"},
      {'U', 5, [](ContestRuleInputs&) {}, 1, "JO64"},
      {'U', 1, [](ContestRuleInputs&) {}, 1, ""},
      {'R', 1, [](ContestRuleInputs&) {}, 2, "JO64AC"},
      {'R', 7, [](ContestRuleInputs&) {}, 2, ""},
      {'G', 3, [](ContestRuleInputs&) {}, 2, "JO64AC"},
      {'F', 3, [](ContestRuleInputs&) {}, 2, "JO64AC"},
      {'H', 1, [](ContestRuleInputs&) {}, 0, "V11"},
      {'H', 6, [](ContestRuleInputs&) {}, 0, ""},
      {'V', 1, [](ContestRuleInputs& in) { in.StationDok.clear(); }, 0, ""},
  };
  // Each case starts from fresh inputs, so no change from an earlier case carries over.
  for (const auto& c : cases) {
    ContestRuleInputs in = Inputs(c.code, c.category);
    c.change(in);
    EXPECT_EQ(Build(in).SentTexts[c.field], c.text) << c.code << " " << c.category;
  }
}

// The DOK rows send the own DOK; the DOK and locator rows of 'G' and 'R'
// send the own locator as a fixed text in field 3 as well. Each contest
// keeps its own multipliers.
TEST(ContestRuleSet, DokRowsSendTheOwnDok) {
  // Shared expectations; the case struct below refers to them, and since the cases array is in the
  // same scope the references stay valid.
  const Kinds dokOnly{K::Dok};
  const Kinds dokLocator{K::Dok, K::Locator};
  const Kinds sendsLocator{K::Dok, K::Locator, K::None};
  const Texts ownDok{"V11", "", ""};
  const Texts ownDokLocator{"V11", "", "JO64AC"};
  const Texts dokCaption{"DOK", "", ""};
  const Texts dokLocatorCaptions{"DOK", "LOC", ""};
  const Texts dokName{"DOK", "", ""};
  const Texts dokCallNames{"DOK", "Callmulti", ""};
  const MultiplierKindSet dok{MkDok};
  const MultiplierKindSet dokCall{MkDok, MkSpecialCalls};
  const MultiplierKindSet rlpKw{MkDok, MkSpecialCalls, MkDistrictDok};
  const MultiplierKindSet rlpTen{MkPrefix, MkDlCounts, MkDok, MkSpecialCalls, MkDistrictDok};
  const struct {
    char code;
    int category;
    const char* modes;
    const char* bands;
    const Kinds& received;
    const Kinds& sent;
    const Texts& texts;
    const Texts& captions;
    std::uint8_t swl;
    std::uint8_t bandByTime;
    MultiplierKindSet kinds;
    const Texts& names;
    const char* firstDok;
  } cases[] = {
      {'G', 1, "CW", "bc", dokOnly, dokOnly, ownDok, dokCaption, 0, 0, dok, dokName, "Z05"},
      {'G', 2, "SSB CW", "bc", dokOnly, dokOnly, ownDok, dokCaption, 0, 0, dok, dokName, "Z05"},
      {'G', 3, "CW", "k", dokLocator, sendsLocator, ownDokLocator, dokCaption, 0, 0, dok, dokName, "Z05"},
      {'G', 6, "SSB CW", "mnopqs", dokLocator, sendsLocator, ownDokLocator, dokLocatorCaptions, 0, 0, dok, dokName,
       "Z05"},
      {'G', 7, "SSB CW", "bc", dokOnly, dokOnly, ownDok, dokCaption, 1, 0, dok, dokName, "Z05"},
      {'G', 8, "SSB CW", "kl", dokLocator, sendsLocator, ownDokLocator, dokLocatorCaptions, 1, 1, dok, dokName,
       "Z05"},
      {'G', 9, "", "", dokOnly, dokOnly, ownDok, dokCaption, 0, 0, dok, dokName, "Z05"},
      {'R', 1, "CW", "k", dokLocator, sendsLocator, ownDokLocator, dokLocatorCaptions, 0, 0, dokCall, dokCallNames,
       "Z11"},
      {'R', 6, "SSB CW FM DIGITAL", "l", dokLocator, sendsLocator, ownDokLocator, dokLocatorCaptions, 0, 0, dokCall,
       dokCallNames, "Z11"},
      {'R', 7, "CW", "i", dokOnly, dokOnly, ownDok, dokCaption, 0, 0, dokCall, dokCallNames, "Z11"},
      {'R', 12, "SSB CW FM DIGITAL", "bc", dokOnly, dokOnly, ownDok, dokCaption, 0, 0, dokCall, dokCallNames, "Z11"},
      {'R', 13, "", "", dokOnly, dokOnly, ownDok, dokCaption, 0, 0, dokCall, dokCallNames, "Z11"},
      {'U', 1, "CW", "b", dokOnly, dokOnly, ownDok, dokCaption, 0, 1, dok, dokName, ""},
      {'U', 10, "SSB", "c", dokOnly, dokOnly, ownDok, dokCaption, 1, 1, dok, dokName, ""},
      {'Y', 1, "SSB", "b", dokOnly, dokOnly, ownDok, dokCaption, 0, 0, dok, dokName, "VFDB"},
      {'Y', 7, "", "", dokOnly, dokOnly, ownDok, dokCaption, 0, 0, {}, dokName, "VFDB"},
      {'h', 1, "SSB", "b", dokOnly, dokOnly, ownDok, dokCaption, 0, 0, rlpKw, dokCallNames, "Z11"},
      {'h', 4, "SSB CW FM DIGITAL", "i", dokOnly, dokOnly, ownDok, dokCaption, 0, 0, rlpTen, dokCallNames, "Z11"},
  };
  // The non-empty modes are joined with single spaces to compare with the table's mode text.
  for (const auto& c : cases) {
    const ContestRuleSet r = Build(Inputs(c.code, c.category));
    std::string modes;
    for (const std::string& m : Modes(r)) modes += (modes.empty() ? "" : " ") + m;
    EXPECT_EQ(modes, c.modes) << c.code << " " << c.category;
    EXPECT_EQ(Letters(r.BandLetters), c.bands) << c.code << " " << c.category;
    EXPECT_EQ(r.ReceivedKinds, c.received) << c.code << " " << c.category;
    EXPECT_EQ(r.SentKinds, c.sent) << c.code << " " << c.category;
    EXPECT_EQ(r.SentTexts, c.texts) << c.code << " " << c.category;
    EXPECT_EQ(r.ExchangeCaptions, c.captions) << c.code << " " << c.category;
    EXPECT_EQ(r.SwlEntryFlag, c.swl) << c.code << " " << c.category;
    EXPECT_EQ(r.BandByTimeOffered, c.bandByTime) << c.code << " " << c.category;
    EXPECT_EQ(r.MultiplierKindSet, c.kinds) << c.code << " " << c.category;
    EXPECT_EQ(r.MultiplierNames, c.names) << c.code << " " << c.category;
    // The first multiplier DOK entry tells the contests' lists apart; 'U' has an empty first
    // entry.
    EXPECT_EQ(r.MultiplierDokList.Entries[0], c.firstDok) << c.code << " " << c.category;
  }
}

TEST(ContestRuleSet, EntrySpecificRows) {
  // 'R' sends the locator as a fixed text in a field without kind.
  const ContestRuleSet r = Build(Inputs('R', 1));
  // Category 10 (index 9) refers to period 4 and the special call list starts with an empty entry.
  EXPECT_EQ(r.SentKinds, (Kinds{K::Dok, K::Locator, K::None}));
  EXPECT_EQ(r.Categories[0].ShortName, "");
  EXPECT_EQ(r.Categories[9].PeriodNumber, 4);
  EXPECT_EQ(r.SpecialCallList[0], "");

  // Listeners of 'S' are not checked for duplicates.
  for (int category = 0; category <= 9; ++category) {
    // For 'S' only categories 5 to 8 are listeners: no duplicate check and the listener flag set;
    // categories 0 to 4 and 9 check duplicates per band.
    const bool listener = category >= 5 && category <= 8;
    const ContestRuleSet s = Build(Inputs('S', category));
    EXPECT_EQ(s.DupeRule, listener ? DupeRule::None : DupeRule::Band) << category;
    EXPECT_EQ(s.SwlEntryFlag, listener ? 1 : 0) << category;
  }

  // 'B' excludes the own DOK from the multipliers.
  EXPECT_EQ(Build(Inputs('B', 1)).ExcludedOwnDok, "V11");
  // Without a station DOK there is no own DOK to exclude, so the text is empty.
  ContestRuleInputs noDok = Inputs('B', 1);
  noDok.StationDok.clear();
  EXPECT_EQ(Build(noDok).ExcludedOwnDok, "");

  // 'q' categories 5 to 8 put band c first.
  for (int category = 5; category <= 8; ++category)
    EXPECT_EQ(Letters(Build(Inputs('q', category)).BandLetters), "c") << category;

  // 'A' has no exchange kinds; its caption is "LDK".
  const ContestRuleSet cw = Build(Inputs('A', 2));
  EXPECT_EQ(cw.ReceivedKinds, Kinds{});
  EXPECT_EQ(cw.SentKinds, Kinds{});
  EXPECT_EQ(cw.ExchangeCaptions, (Texts{"LDK", "", ""}));
  // Category 5 of 'A' has no captions at all.
  EXPECT_EQ(Build(Inputs('A', 5)).ExchangeCaptions, Texts{});

  // 'G' category 3 keeps one caption; category 8 offers band by time.
  EXPECT_EQ(Build(Inputs('G', 3)).ExchangeCaptions, (Texts{"DOK", "", ""}));
  EXPECT_EQ(Build(Inputs('G', 8)).BandByTimeOffered, 1);
  // Category 1 of 'G' uses the ThirdMode multiplier scope, and entry 32 (0-based) of its
  // multiplier DOK list is checked.
  EXPECT_EQ(Build(Inputs('G', 1)).MultiplierScope, MultiplierScope::ThirdMode);
  EXPECT_EQ(Build(Inputs('G', 1)).MultiplierDokList.Entries[32], "HES");

  // 'Z' counts club members through the club word.
  const ContestRuleSet z = Build(Inputs('Z', 1));
  // The same club word is used both for multipliers and for points, the score is a band sum, and
  // only the third field has a caption.
  EXPECT_EQ(z.MultiplierClubText, "IPA");
  EXPECT_EQ(z.PointsClubText, "IPA");
  EXPECT_EQ(z.ScoreIsBandSum, 1);
  EXPECT_EQ(z.ExchangeCaptions, (Texts{"", "", "US-State"}));
}
