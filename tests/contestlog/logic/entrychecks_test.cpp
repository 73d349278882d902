/*
 * Tests the single-field entry checks: call syntax, whether a call needs a DOK, the accepted DOK
 * forms, US state and Holyland area codes, and distance and beam heading from the global own
 * locator.
 */
#include "entrychecks.h"

#include <gtest/gtest.h>

#include "globalsettings.h"

namespace {

TEST(EntryChecks, CallSyntax) {
  const struct {
    const char* call;
    CallSyntax expected;
  } cases[] = {
      {"", CallSyntax::TooShort},       {"DL1", CallSyntax::TooShort}, {"K1", CallSyntax::TooShort},
      {"22AB", CallSyntax::Malformed},  {"ABC1", CallSyntax::Malformed}, {"G3XYZ", CallSyntax::WellFormed},
      {"DL1ABC", CallSyntax::WellFormed}, {" DL1ABC/P ", CallSyntax::WellFormed}, {"K1A", CallSyntax::WellFormed},
  };
  // Length alone does not decide: "DL1" is too short while "K1A" of the same length is well
  // formed, and blanks around a call and a /P suffix are accepted.
  for (const auto& c : cases) EXPECT_EQ(StdCheckCallSyntax(c.call), c.expected) << c.call;
}

TEST(EntryChecks, DokRequiredForGermanCallsAndEveryCallOfContestB) {
  EXPECT_TRUE(DokRequiredForCall("DL1ABC", 'V'));
  EXPECT_TRUE(DokRequiredForCall("DR4A", 'V'));
  EXPECT_FALSE(DokRequiredForCall("DI1ABC", 'V'));  // I is no German letter
  EXPECT_FALSE(DokRequiredForCall("DS1ABC", 'V'));
  EXPECT_FALSE(DokRequiredForCall("G3XYZ", 'V'));
  EXPECT_FALSE(DokRequiredForCall("D", 'V'));
  // Under contest code 'B' every call needs a DOK, foreign ones too.
  EXPECT_TRUE(DokRequiredForCall("G3XYZ", 'B'));
}

TEST(EntryChecks, DokForms) {
  EXPECT_TRUE(IsValidDok("V01", 'V'));
  EXPECT_TRUE(IsValidDok("Z99ABC", 'V'));
  EXPECT_FALSE(IsValidDok("M29", 'V'));
  EXPECT_FALSE(IsValidDok("123", 'V'));
  EXPECT_FALSE(IsValidDok("V", 'V'));
  // Two letters pass only in some forms: "YL" does, "AB" does not, and "NM" only under contest
  // code '1'.
  EXPECT_TRUE(IsValidDok("YL", 'V'));
  EXPECT_FALSE(IsValidDok("AB", 'V'));
  EXPECT_FALSE(IsValidDok("NM", 'V'));
  EXPECT_TRUE(IsValidDok("NM", '1'));
  // Under 'H' the exchange check accepts "A12HF" but refuses "V01".
  EXPECT_TRUE(IsValidDokExchange("A12HF", 'H'));
  EXPECT_FALSE(IsValidDokExchange("V01", 'H'));
}

TEST(EntryChecks, UsStatesAndHolylandAreas) {
  EXPECT_EQ(CheckUsState("TX"), "TX");
  EXPECT_EQ(CheckUsState("DC"), "DC");
  // State codes must be upper-case; an unknown code gives an empty string.
  EXPECT_EQ(CheckUsState("tx"), "");
  EXPECT_EQ(CheckUsState("XX"), "");
  // An area must be exactly five characters and its letters matter: F12YN passes, while F12XX,
  // F12YNX and a digit in front do not.
  EXPECT_TRUE(IsHolylandArea("F12YN"));
  EXPECT_FALSE(IsHolylandArea("F12YNX"));
  EXPECT_FALSE(IsHolylandArea("F12XX"));
  EXPECT_FALSE(IsHolylandArea("112YN"));
}

TEST(EntryChecks, DistanceAndBeamFromOwnLocator) {
  // OwnLocator is global, so the test clears it again at the end.
  OwnLocator = "JO62QM";
  EXPECT_EQ(DistanceFromOwnLocator("JO62QM"), 0);
  const int east = DistanceFromOwnLocator("KO02");
  EXPECT_GT(east, 400);
  EXPECT_LT(east, 800);
  const int beam = BeamHeadingFromOwnLocator("KO02");
  EXPECT_GT(beam, 45);
  EXPECT_LT(beam, 135);
  // An invalid locator gives distance 0, the same as the own square, and beam -1.
  EXPECT_EQ(DistanceFromOwnLocator("ZZ99"), 0);
  EXPECT_EQ(BeamHeadingFromOwnLocator("ZZ99"), -1);
  OwnLocator.clear();
}

}  // namespace
