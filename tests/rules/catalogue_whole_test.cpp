// Checks over the whole catalogue of 49 contests.
#include <gtest/gtest.h>

#include <string>

#include "catalogue.h"
#include "contestruleset.h"
#include "opdate.h"
#include "ruleinputs.h"

namespace {

const RuleStation kStation{.Dok = "R01",
                           .PostCode = "52062",
                           .ExtraNumber = 7,
                           .MemberText = "N123",
                           .Locator = "JO30BS",
                           .Name = "Jo",
                           .DateFrom = DateFromDMY(1, 6, 2013),
                           .TimeZoneBias = -120};

ContestRuleInputs Inputs(char code, int category) { return RuleInputs(code, category, kStation); }

}  // namespace

TEST(WholeCatalogue, HoldsTheFortyNineCodesInTestOrder) {
  const std::string order = "VBDqHEFJR5PGNSTLUIlZCKAfYoOQ123c678m9a4bdeghijknp";
  std::string codes;
  for (const CatalogueEntry& entry : ContestCatalogue()) codes += entry.Code;
  EXPECT_EQ(codes, order);
  EXPECT_EQ(codes.size(), 49u);
}

TEST(WholeCatalogue, CategoryTextsAreContiguousFromOne) {
  // The configuration dialog offers the non-empty texts in order and maps
  // item k-1 to category k, so a gap would shift every later category.
  for (const CatalogueEntry& entry : ContestCatalogue()) {
    const ContestRuleSet r = BuildContestRuleSet(Inputs(entry.Code, 1)).Rules;
    bool ended = false;
    for (std::size_t i = 0; i < r.Categories.size(); ++i) {
      const ContestCategory& c = r.Categories[i];
      if (c.Text.empty()) {
        ended = true;
        EXPECT_EQ(c, ContestCategory{}) << entry.Code << " category " << i + 1;
      } else {
        EXPECT_FALSE(ended) << entry.Code << " category " << i + 1 << " after a gap";
      }
    }
    EXPECT_FALSE(r.Categories[0].Text.empty()) << entry.Code;
  }
}
