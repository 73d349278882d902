#include "scorepanel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

ContestQsoRecord Qso(const std::string& prefix, const std::string& dok, const std::string& locator) {
  ContestQsoRecord q;
  q.Call = "DL1ABC";
  q.Band = 'b';
  q.Mode = "CW";
  q.Prefix = prefix;
  q.DokPart1 = dok;
  q.Locator = locator;
  return q;
}

// The panel merges the kinds into one ascending run; of an equal value of
// two kinds the prefix comes before the DOK (the stored prefix "F" before
// the entry's new DOK "F"); the entry's new values take their places in the
// run, and the panel's label count cuts the run.
TEST(MultiplierPanel, KindsMergeAscendingAndTheLabelsCutTheRun) {
  ScoringContext c;
  c.ContestCode = 'V';
  c.Rules.MultiplierKindSet = {MkPrefix, MkDok, MkLocatorSquare};
  MultiplierTally tally(c);
  tally.Add(Qso("OK", "OK", "JO62AA"));
  tally.Add(Qso("F", "A01", ""));
  EntryMultipliers entry(c, tally, nullptr);
  ContestQsoRecord typed = Qso("G", "F", "");
  entry.DetermineMultiplier(typed, 'b');

  using V = std::vector<ShownMultiplier>;
  const struct {
    std::size_t labels;
    V shown;
  } cases[] = {
      {99, V{{"A01", 0}, {"F", 0}, {"F", 1}, {"G", 1}, {"JO62", 0}, {"OK", 0}, {"OK", 0}}},
      {3, V{{"A01", 0}, {"F", 0}, {"F", 1}}},
      {2, V{{"A01", 0}, {"F", 0}}},
      {0, V{}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.labels);
    EXPECT_EQ(MergedPanelValues(entry, 'b', k.labels), k.shown);
  }
  EXPECT_TRUE(MergedPanelValues(entry, 'c', 99).empty());
}

}  // namespace
