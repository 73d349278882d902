// Entries Y o O Q 1 2 3 c 6 7 8 m 9 a 4 b d e g h i j k n p: the live entries
// field by field and the parts of the others that depend on the inputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue.h"
#include "contests.h"
#include "contestruleset.h"
#include "opdate.h"
#include "ruleinputs.h"

namespace {

using K = ExchangeKind;
using Kinds = std::array<ExchangeKind, 3>;
using Texts = std::array<std::string, 3>;

// Fixed station data for every rule build. Its DOK, member text, locator and name reappear as sent
// texts below, e.g. "JO31AB" as the third sent text of '8', and its first four characters "JO31"
// for the UKW square of 'h'.
const RuleStation kStation{.Dok = "N14",
                           .PostCode = "48143",
                           .MemberText = "DSW12",
                           .Locator = "JO31AB",
                           .Name = "Anna Maria",
                           .DateFrom = DateFromDMY(29, 12, 2012)};

// Every helper goes through BuildContestRuleSet with kStation. A test needing other station data
// copies the result of Inputs and edits it before calling Build.
ContestRuleInputs Inputs(char code, int category) { return RuleInputs(code, category, kStation); }

ContestRuleBuild Build(const ContestRuleInputs& in) { return BuildContestRuleSet(in); }
// Drops the rest of ContestRuleBuild, such as InputErrors and ResetCategory. Tests that check
// those call Build instead.
ContestRuleSet Rules(char code, int category) { return Build(Inputs(code, category)).Rules; }

// Empty mode slots are skipped, so the result compares by the listed modes alone, e.g. {"CW",
// "SSB"} for 'i', and is empty when no mode is set.
std::vector<std::string> Modes(const ContestRuleSet& r) {
  std::vector<std::string> out;
  for (const std::string& m : r.ModeNames)
    if (!m.empty()) out.push_back(m);
  return out;
}

// Zero letters mark empty slots and are left out, so band letters b, c, e followed by zeros
// compare as "bce". It is used for both band and district letters.
std::string Letters(const auto& letters) {
  std::string out;
  for (char c : letters)
    if (c != 0) out += c;
  return out;
}

}  // namespace

// Category 0 and the odd categories give band k, the even ones give l. Class A covers 0 to 2, B
// covers 3 and 4, and C covers 5 and 6. Category 7 and an out-of-range 20 leave both empty while
// every other field stays as listed.
TEST(CatalogueSecondHalf, AgcwIsBuiltFieldByField) {
  const struct {
    int category;
    std::string band;
    std::string powerClass;
  } cases[] = {{0, "k", "A"}, {1, "k", "A"}, {2, "l", "A"}, {3, "k", "B"},
               {4, "l", "B"}, {5, "k", "C"}, {6, "l", "C"}, {7, "", ""}, {20, "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    const ContestRuleBuild build = Build(Inputs('8', c.category));
    const ContestRuleSet& r = build.Rules;
    EXPECT_EQ(Modes(r), std::vector<std::string>{"CW"});
    EXPECT_EQ(Letters(r.BandLetters), c.band);
    EXPECT_EQ(r.SentKinds, (Kinds{K::QsoNumber, K::FreeText, K::Locator}));
    // The power class goes as free text in field two and the station locator in field three. Field
    // one, a QSO number, has no fixed text.
    EXPECT_EQ(r.SentTexts, (Texts{"", c.powerClass, "JO31AB"}));
    EXPECT_EQ(r.ReceivedKinds, (Kinds{K::QsoNumber, K::FreeText, K::Locator}));
    EXPECT_EQ(r.ExchangeCaptions, (Texts{"", "", "LOC"}));
    EXPECT_EQ(r.OutputSet, (OutputSet{1, 2, 4, 5, 6, 7, 10, 13}));
    EXPECT_TRUE(r.MultiplierKindSet.Empty());
    EXPECT_EQ(r.DupeRule, DupeRule::Band);
    EXPECT_EQ(r.ProgramTitle, "KIV AGCW Version 2013-3.0");
    EXPECT_EQ(r.ContestName, "AGCW - VHF/UHF-Contest 2013");
    EXPECT_TRUE(r.WindowDateFrom.empty() && r.WindowTimeFrom.empty());
    EXPECT_EQ(r.Categories[2].ShortName, "Klasse B VHF 2m");
    EXPECT_EQ(r.SwlEntryFlag, 0);
    EXPECT_FALSE(build.SetTotalsInExtraRecord);
  }
}

TEST(CatalogueSecondHalf, OqrpSendsTheClassOfItsCategory) {
  const struct {
    int category;
    std::string sent;
  } cases[] = {{0, ""}, {1, "VLP"}, {2, "QRP"}, {3, "MP"}, {4, ""}, {5, ""}, {20, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    const ContestRuleSet r = Rules('b', c.category);
    EXPECT_EQ(r.SentKinds, (Kinds{K::QsoNumber, K::FreeText, K::None}));
    EXPECT_EQ(r.SentTexts, (Texts{"", c.sent, ""}));
    EXPECT_EQ(Modes(r), std::vector<std::string>{"CW"});
    EXPECT_EQ(Letters(r.BandLetters), "bce");
    EXPECT_EQ(r.ExchangeCaptions, (Texts{"", "Klasse", ""}));
    EXPECT_EQ(r.MultiplierKindSet, (MultiplierKindSet{MkPrefix, MkDlCounts}));
    EXPECT_EQ(r.MultiplierNames, (Texts{"DXCC", "", ""}));
    EXPECT_EQ(r.OutputSet, (OutputSet{1, 2, 3, 4, 5, 6, 7, 10}));
    EXPECT_EQ(r.ContestName, "Original-QRP-Contest 2012");
  }
}

// Builds 'b' twice from identical inputs, once with the default variant and once with Kivoqrp, so
// that any difference comes from the variant alone.
TEST(CatalogueSecondHalf, KivoqrpCarriesItsOwnOqrpTitleAndWindow) {
  ContestRuleInputs in = Inputs('b', 2);
  const ContestRuleSet standard = Build(in).Rules;
  in.Variant = RuleDataVariant::Kivoqrp;
  const ContestRuleSet kivoqrp = Build(in).Rules;

  EXPECT_EQ(standard.ProgramTitle, "KIV O-QRP Version 2012-3.0");
  EXPECT_EQ(standard.WindowDateFrom, "29.12.2012");
  EXPECT_EQ(standard.WindowDateTo, "30.12.2012");
  EXPECT_EQ(kivoqrp.ProgramTitle, "KIV O-QRP Version 2013-1.0");
  EXPECT_EQ(kivoqrp.TitleLine.rfind("KIV O-QRP Version 2013-1.0", 0), 0u);
  EXPECT_EQ(kivoqrp.WindowDateFrom, "28.12.2013");
  EXPECT_EQ(kivoqrp.WindowDateTo, "29.12.2013");
  EXPECT_EQ(kivoqrp.WindowTimeFrom, "15:00");
  EXPECT_EQ(kivoqrp.WindowTimeTo, "15:00");

  // Nothing else differs.
  ContestRuleSet same = kivoqrp;
  // Copying the four changed fields from the standard build and comparing the whole sets proves
  // nothing else differs. The window times are not copied, so both builds must already hold 15:00.
  same.ProgramTitle = standard.ProgramTitle;
  same.TitleLine = standard.TitleLine;
  same.WindowDateFrom = standard.WindowDateFrom;
  same.WindowDateTo = standard.WindowDateTo;
  EXPECT_EQ(same, standard);

  // The variant touches no other entry.
  for (char code : {'8', 'V', 'N', 'Y'}) {
    ContestRuleInputs other = Inputs(code, 1);
    const ContestRuleBuild plain = Build(other);
    other.Variant = RuleDataVariant::Kivoqrp;
    // For these codes the whole ContestRuleBuild must be equal, not only its Rules.
    EXPECT_EQ(Build(other), plain) << code;
  }
}

// The name is cut at its first blank, then to the room left by the DOK. With "N14" the room is 16
// − 3 = 13, so "Maximilianus-Alexander X" gives "Maximilianus-", and "Anna Maria" gives "Anna".
// With the locator the room is 9 − 3 = 6, giving "Maximi". Categories 6 and 7 of 'O' set the
// listener flag.
TEST(CatalogueSecondHalf, KivoqrpExchangesTheNameInShAndNordrhein) {
  const struct {
    char code;
    int category;
    std::string dok;
    std::string name;
    Kinds kinds;
    Texts sent;
    Texts captions;
    std::uint8_t swl;
  } cases[] = {
      // 16 minus the DOK's length; 9 minus it with the locator.
      {'O', 1, "N14", "Anna Maria", {K::Name, K::Dok, K::None}, {"Anna", "N14", ""}, {"Name", "DOK", ""}, 0},
      {'O', 2, "N14", "Maximilianus-Alexander X", {K::Name, K::Dok, K::None},
       {"Maximilianus-", "N14", ""}, {"Name", "DOK", ""}, 0},
      {'O', 3, "N14", "Maximilianus", {K::Name, K::Dok, K::Locator}, {"Maximi", "N14", "JO31AB"},
       {"Name", "DOK", "LOC"}, 0},
      {'O', 6, "N14", "Anna", {K::Name, K::Dok, K::None}, {"Anna", "N14", ""}, {"Name", "DOK", ""}, 1},
      {'O', 7, "N14", "Anna", {K::Name, K::Dok, K::Locator}, {"Anna", "N14", "JO31AB"},
       {"Name", "DOK", "LOC"}, 1},
      // A DOK that leaves no room gives no name; a leading blank takes the whole name.
      {'O', 5, "ABCDEFGHI", "Anna", {K::Name, K::Dok, K::Locator}, {"", "ABCDEFGHI", "JO31AB"},
       {"Name", "DOK", "LOC"}, 0},
      {'a', 1, "G01", " Bert", {K::Name, K::Dok, K::None}, {" Bert", "G01", ""}, {"", "DOK", ""}, 0},
  };
  for (const auto& c : cases) {
    ContestRuleInputs in = Inputs(c.code, c.category);
    in.StationDok = c.dok;
    in.OwnName = c.name;
    // The default-variant build is kept only to show that it does not put a name in the first
    // exchange field.
    const ContestRuleSet standard = Build(in).Rules;
    in.Variant = RuleDataVariant::Kivoqrp;
    const ContestRuleSet r = Build(in).Rules;
    const std::string at = std::string(1, c.code) + " " + std::to_string(c.category);
    EXPECT_EQ(r.ReceivedKinds, c.kinds) << at;
    EXPECT_EQ(r.SentKinds, c.kinds) << at;
    EXPECT_EQ(r.SentTexts, c.sent) << at;
    EXPECT_EQ(r.ExchangeCaptions, c.captions) << at;
    EXPECT_EQ(r.SwlEntryFlag, c.swl) << at;
    // In the variant build the own DOK is not excluded, while the default build of 'O' excludes
    // the station DOK, as the last check shows.
    EXPECT_TRUE(r.ExcludedOwnDok.empty()) << at;
    // The other builds keep their exchange.
    EXPECT_NE(standard.ReceivedKinds[0], K::Name) << at;
  }
  EXPECT_EQ(Rules('O', 1).ExcludedOwnDok, "N14");
}

// The extra number is right-aligned in a width that depends on the code. For example, 123 becomes
// "  123" for '6', 1234 becomes "  1234" for '7', and 'm' zero-pads to "00042". Zero and -1 mostly
// give an empty text, but '6' sends "NM" for them. The field member names the sent text that holds
// the number.
TEST(CatalogueSecondHalf, ExtraNumberBecomesTheSentNumber) {
  const struct {
    char code;
    int category;
    std::int32_t extra;
    std::size_t field;
    std::string text;
  } cases[] = {
      {'6', 1, 0, 0, "NM"},        {'6', 4, -1, 0, "NM"},      {'6', 1, 123, 0, "  123"},
      {'m', 1, 42, 0, "00042"},    {'m', 1, 0, 0, ""},         {'m', 1, -1, 0, ""},
      {'7', 1, 1234, 0, "  1234"}, {'7', 3, 0, 0, ""},         {'4', 1, 77, 1, "    77"},
      {'4', 1, -1, 1, ""},         {'k', 1, 5, 1, "     5"},   {'k', 1, 0, 1, ""},
      {'n', 3, 815, 0, "   815"},  {'n', 3, -1, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.code) + " extra " + std::to_string(c.extra));
    ContestRuleInputs in = Inputs(c.code, c.category);
    in.ExtraNumber = c.extra;
    // Only the one field named by the case is checked.
    EXPECT_EQ(Build(in).Rules.SentTexts[c.field], c.text);
  }
  // 'k' sends the number in a field without a kind.
  EXPECT_EQ(Rules('k', 1).SentKinds, (Kinds{K::MemberCode, K::None, K::None}));
}

TEST(CatalogueSecondHalf, VfdbListenerGroupSetsTheListenerEntryInEveryCategory) {
  // The listener flag follows the extra number alone. Only 2 sets it; -1, 0, 1 and 3 leave it
  // clear in categories 0 through 8.
  for (int category = 0; category <= 8; ++category) {
    for (std::int32_t extra : {-1, 0, 1, 2, 3}) {
      ContestRuleInputs in = Inputs('Y', category);
      in.ExtraNumber = extra;
      EXPECT_EQ(Build(in).Rules.SwlEntryFlag, extra == 2 ? 1 : 0) << category << " " << extra;
    }
  }
}

// With the DOK cleared, 'Q' categories 0, 1 and 3 and both '1' rows fall back to a QSO-number kind
// with no texts. 'Q' 2 keeps its kinds and only empties the DOK text. The captions never change.
TEST(CatalogueSecondHalf, EmptyOwnDokChangesTheSentExchange) {
  const struct {
    char code;
    int category;
    Kinds withDok;
    Texts withDokTexts;
    Kinds withoutDok;
    Texts withoutDokTexts;
  } cases[] = {
      {'Q', 0, {K::Dok}, {"N14"}, {K::QsoNumber}, {}},
      {'Q', 1, {K::Dok}, {"N14"}, {K::QsoNumber}, {}},
      {'Q', 2, {K::Dok, K::Locator}, {"N14", "JO31AB"}, {K::Dok, K::Locator}, {"", "JO31AB"}},
      {'Q', 3, {K::Dok}, {"N14"}, {K::QsoNumber}, {}},
      {'1', 1, {K::QsoNumber, K::Dok}, {"", "N14"}, {K::QsoNumber}, {}},
      {'1', 6, {K::QsoNumber, K::Dok}, {"", "N14"}, {K::QsoNumber}, {}},
      // Others just send nothing where the own DOK would go.
      {'c', 1, {K::Dok}, {"N14"}, {K::Dok}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.code) + " " + std::to_string(c.category));
    ContestRuleInputs in = Inputs(c.code, c.category);
    const ContestRuleSet with = Build(in).Rules;
    EXPECT_EQ(with.SentKinds, c.withDok);
    EXPECT_EQ(with.SentTexts, c.withDokTexts);
    // Only the DOK is cleared; the other station fields stay as kStation gives them.
    in.StationDok.clear();
    const ContestRuleSet without = Build(in).Rules;
    EXPECT_EQ(without.SentKinds, c.withoutDok);
    EXPECT_EQ(without.SentTexts, c.withoutDokTexts);
    EXPECT_EQ(without.ExchangeCaptions, with.ExchangeCaptions);
  }
}

TEST(CatalogueSecondHalf, RlpWocheRefusesListenersButKeepsTheirRow) {
  // Listener category 7 of 'h' reports an input error and asks for a category reset, yet the build
  // still fills the row's listener flag and bands. It leaves the exchange and the multipliers
  // empty.
  const ContestRuleBuild swl = Build(Inputs('h', 7));
  EXPECT_EQ(swl.InputErrors, std::vector<std::string>{"SWL wird nicht unterst\xFCtzt"});
  EXPECT_TRUE(swl.ResetCategory);
  EXPECT_TRUE(swl.SetTotalsInExtraRecord);
  EXPECT_EQ(swl.Rules.SwlEntryFlag, 1);
  EXPECT_EQ(Letters(swl.Rules.BandLetters), "biklmn");
  EXPECT_EQ(swl.Rules.SentKinds, (Kinds{}));
  EXPECT_TRUE(swl.Rules.MultiplierKindSet.Empty());
  EXPECT_EQ(swl.Rules.MultiplierDokList, SpecialDokList{});

  for (int category : {0, 1, 4, 5, 6, 8}) {
    SCOPED_TRACE(category);
    const ContestRuleBuild b = Build(Inputs('h', category));
    EXPECT_TRUE(b.InputErrors.empty());
    EXPECT_FALSE(b.ResetCategory);
    // Home-area DOKs score on KW only.
    EXPECT_EQ(b.Rules.PointsDokList.Entries[0], category <= 4 ? "Z11" : "");
    EXPECT_EQ(b.Rules.MultiplierDokList.Entries[24], category <= 4 ? "NOTK" : "");
  }

  // UKW sends the locator square as a fixed text in a field without a kind.
  const ContestRuleSet ukw = Rules('h', 6);
  // The second field has the square kind with no text, and the square itself goes as fixed text in
  // the third field, whose kind is None.
  EXPECT_EQ(ukw.SentKinds, (Kinds{K::Dok, K::LocatorSquare, K::None}));
  EXPECT_EQ(ukw.SentTexts, (Texts{"N14", "", "JO31"}));
  EXPECT_EQ(Letters(ukw.BandLetters), "lmn");
  EXPECT_EQ(ukw.MultiplierNames, (Texts{"DOK", "Callmulti", "Loc"}));
}

TEST(CatalogueSecondHalf, IbfdRowsFollowTheirCategoryTexts) {
  const struct {
    int category;
    std::string band;
    int swl;
  } cases[] = {{0, "b", 0}, {1, "b", 0}, {2, "b", 1}, {3, "k", 0},
               {4, "l", 0}, {5, "k", 1}, {6, "l", 1}, {7, "", 0}};
  // For 'n', categories 2, 5 and 6 are listener rows, and 7 has no band.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    const ContestRuleSet r = Rules('n', c.category);
    EXPECT_EQ(Letters(r.BandLetters), c.band);
    EXPECT_EQ(r.SwlEntryFlag, c.swl);
  }
}

TEST(CatalogueSecondHalf, NavalNonMemberClassIsCategoryFive) {
  const ContestRuleSet r = Rules('i', kNavalNonMemberCategory);
  // The constant is a one-based category number, so its row sits one index lower in Categories.
  // Categories[5] must be a default-constructed row.
  const ContestCategory& nonMember = r.Categories[kNavalNonMemberCategory - 1];
  EXPECT_EQ(nonMember.Text, "F = Non Naval");
  EXPECT_EQ(nonMember.ShortName, "Klasse F");
  EXPECT_EQ(r.Categories[5], ContestCategory{});
  EXPECT_EQ(Modes(r), (std::vector<std::string>{"CW", "SSB"}));
  EXPECT_EQ(r.SentTexts[0], "DSW12");
  EXPECT_EQ(r.MultiplierClubText, "Naval");
}

TEST(CatalogueSecondHalf, DswWithoutMemberTextSendsNothingInFieldOne) {
  for (int category : {1, 3, 4}) {
    ContestRuleInputs in = Inputs('p', category);
    // Field one sends the member text with the MemberCode kind. Clearing the text turns the kind
    // to None as well, unlike 'c' in the DOK test, where the kind stays.
    EXPECT_EQ(Build(in).Rules.SentKinds[0], K::MemberCode);
    EXPECT_EQ(Build(in).Rules.SentTexts[0], "DSW12");
    in.MemberText.clear();
    const ContestRuleSet r = Build(in).Rules;
    EXPECT_EQ(r.SentKinds[0], K::None) << category;
    EXPECT_EQ(r.SentTexts[0], "") << category;
  }
  const ContestRuleSet vhf = Rules('p', 3);
  EXPECT_EQ(vhf.SentTexts, (Texts{"DSW12", "JO31AB", ""}));
  EXPECT_EQ(vhf.MultiplierKindSet, (MultiplierKindSet{MkLocatorSquare, MkMemberCode}));
}

TEST(CatalogueSecondHalf, ListsKeepTheirGaps) {
  // Empty entries keep their positions inside the lists: 'o' has index 6 empty between "15Z91" and
  // "VO", and 'e' has indices 45 to 48 empty.
  const SpecialDokList vfdbTage = Rules('o', 1).MultiplierDokList;
  EXPECT_EQ(vfdbTage.Entries[5], "15Z91");
  EXPECT_EQ(vfdbTage.Entries[6], "");
  EXPECT_EQ(vfdbTage.Entries[7], "VO");
  EXPECT_EQ(vfdbTage.Entries[18], "600WW");
  EXPECT_EQ(Letters(vfdbTage.DistrictLetters), "Z");

  const ContestRuleSet nord = Rules('e', 1);
  EXPECT_EQ(nord.MultiplierDokList.Entries[44], "IPA50B");
  for (int i = 45; i < 49; ++i) EXPECT_EQ(nord.MultiplierDokList.Entries[i], "") << i;
  EXPECT_EQ(nord.MultiplierDokList.Entries[49], "WARD13");
  // 'e' holds the same list for points and multipliers.
  EXPECT_EQ(nord.PointsDokList, nord.MultiplierDokList);
  EXPECT_EQ(Letters(nord.MultiplierDokList.DistrictLetters), "EHIMV");
}

TEST(CatalogueSecondHalf, EntriesWithoutCategoryZeroRowsOfferNothingBeforeAChoice) {
  // Category 0 of 'a', 'd' and 'e' offers no mode and no band, while category 1 does.
  for (char code : {'a', 'd', 'e'}) {
    const ContestRuleSet none = Rules(code, 0);
    EXPECT_TRUE(Modes(none).empty()) << code;
    EXPECT_EQ(Letters(none.BandLetters), "") << code;
    EXPECT_FALSE(Modes(Rules(code, 1)).empty()) << code;
  }
}

TEST(CatalogueSecondHalf, WindowTimesAreKeptAsStored) {
  const struct {
    char code;
    std::string from, to;
  } cases[] = {{'c', "19:00", "21:00"},       {'m', "05:30", "07:30"}, {'a', "08:00", "17:00"},
               {'d', "06:00", "09:00"},       {'e', "13:00", "16:00"}, {'g', "08:30", "17:00"},
               {'n', "15:00", "19:00"},       {'2', "19:00:00", "21:00:00"},
               {'i', "16:00:00", "15:59:00"}, {'3', "", ""}};
  for (const auto& c : cases) {
    const ContestRuleSet r = Rules(c.code, 1);
    EXPECT_EQ(r.WindowTimeFrom, c.from) << c.code;
    EXPECT_EQ(r.WindowTimeTo, c.to) << c.code;
  }
}

// Most names take the year of kStation.DateFrom. 'Q' carries the year after it, and 'h' carries no
// year.
TEST(CatalogueSecondHalf, ContestNamesTakeTheStartYearWhereTheyShould) {
  const struct {
    char code;
    std::string name;
  } cases[] = {{'1', "DARC 10-m-Contest 2012"},
               {'m', "Gro\xDF" "raum-Mobilwettbewerb 80m 2012"},
               {'9', "IARU-Region-1-Fieldday 2012"},
               {'4', "RTC-Party 2012"},
               {'d', "SAAR-Contest 2012"},
               {'g', "UKW Nordsee-Contest 2012"},
               {'Q', "Schwaben-Contest 2013"},
               {'h', "Rheinland-Pfalz - Aktivit\xE4tswoche"}};
  for (const auto& c : cases) EXPECT_EQ(Rules(c.code, 1).ContestName, c.name) << c.code;
}
