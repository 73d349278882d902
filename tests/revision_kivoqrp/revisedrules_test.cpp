// The revised rules of contests 'O' and 'K' in the kivoqrp build, each case
// run once more in another build, which keeps the older rules.
#include <gtest/gtest.h>

#include <string>

#include "contestqsorecord.h"
#include "multipliers.h"
#include "qsopoints.h"

namespace {

ScoringContext ShContext(KivBuild build, const std::string& ownDok) {
  ScoringContext c;
  c.ContestCode = 'O';
  c.Build = build;
  c.OwnDok = ownDok;
  c.Rules.MultiplierKindSet = {MkDok};
  c.Rules.MultiplierDokList.Entries[0] = "Z10";
  c.Rules.MultiplierDokList.Entries[1] = "SH";
  c.Rules.MultiplierDokList.DistrictLetters[0] = 'M';
  return c;
}

TEST(RevisedRules, ShMultiplierDoks) {
  const struct {
    const char* ownDok;
    const char* dok;
    bool kivoqrp;
    bool older;
  } cases[] = {
      {"E01", "Z10", true, true},   // listed
      {"E01", "M12", true, true},   // district M
      {"E01", "M26", true, false},  // district M: the older rule has exceptions
      {"E01", "E02", false, false}, // neither listed nor district M
      {"M01", "E02", true, false},  // own DOK in M: every valid DOK
      {"M01", "E0", false, false},  // ... but only a valid one
      {"SH", "E02", true, false},   // own DOK on the list: every valid DOK
  };
  for (const auto& k : cases) {
    EXPECT_EQ(IsMultiplierDok(ShContext(KivBuild::Kivoqrp, k.ownDok), k.dok), k.kivoqrp)
        << k.ownDok << " " << k.dok;
    EXPECT_EQ(IsMultiplierDok(ShContext(KivBuild::Kivagcw, k.ownDok), k.dok), k.older)
        << k.ownDok << " " << k.dok;
  }
  // The own-DOK rule is the 'O' contest's alone.
  ScoringContext other = ShContext(KivBuild::Kivoqrp, "M01");
  other.ContestCode = 'V';
  EXPECT_FALSE(IsMultiplierDok(other, "E02"));
}

TEST(RevisedRules, ShPointsForTheOwnDok) {
  ContestQsoRecord qso;
  qso.Call = "DL1ABC";
  qso.Band = 'k';
  qso.Distance = 57;
  qso.DokPart1 = "M01";
  ContestRuleSet rules;
  QsoPointsInput in{.Qso = qso, .Rules = rules};
  in.ContestCode = 'O';
  in.OwnDok = "M01";
  // Distance plus the new-prefix and new-DOK bonuses (nothing logged before).
  in.Build = KivBuild::Kivoqrp;
  EXPECT_EQ(ContestQsoPoints(in), 257);
  in.Build = KivBuild::Kivwag;
  EXPECT_EQ(ContestQsoPoints(in), 0);
  in.OwnDok = "M02";
  EXPECT_EQ(ContestQsoPoints(in), 257);
}

}  // namespace
