// The contest catalogue: one entry per contest code, in the order in which
// the rule-set builder tests the codes. Codes are case-sensitive ('q' and 'Q'
// are different contests).
#pragma once

#include <span>

#include "contestruleset.h"

// Fills the build for one contest; the build's rule set holds the defaults
// (everything empty or zero but OutputSet and ClockUtcOffset) on entry.
using CatalogueApply = void (*)(const ContestRuleInputs& inputs, ContestRuleBuild& build);

struct CatalogueEntry {
  char Code;
  CatalogueApply Apply;
};

// Every entry, in test order.
std::span<const CatalogueEntry> ContestCatalogue();

// The entry of the code, or nullptr when the catalogue has none.
const CatalogueEntry* FindCatalogueEntry(char code);
