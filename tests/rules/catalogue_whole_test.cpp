// Checks over the whole catalogue of 49 contests.
#include <gtest/gtest.h>

#include <string>

#include "catalogue.h"
#include "contestruleset.h"
#include "opdate.h"

namespace {

ContestRuleInputs Inputs(char code, int category) {
  ContestRuleInputs in;
  in.ContestCode = code;
  in.Category = category;
  in.StationDok = "R01";
  in.PostCode = "52062";
  in.ExtraNumber = 7;
  in.MemberText = "N123";
  in.OwnLocator = "JO30BS";
  in.OwnName = "Jo";
  in.DateFrom = DateFromDMY(1, 6, 2013);
  in.TimeZoneBias = -120;
  in.Today = DateFromDMY(14, 12, 2026);
  return in;
}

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
