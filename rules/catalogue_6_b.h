// Catalogue entries 6, 7, 8, m, 9, a, 4, b.
#pragma once

#include "contestruleset.h"

// Each applies its contest's data table to the build; for 6, 7, m and 4 it then calls
// SendExtraNumber. None of them reads the category.
void ApplyHsc(const ContestRuleInputs& inputs, ContestRuleBuild& build);           // '6'
void ApplyDig(const ContestRuleInputs& inputs, ContestRuleBuild& build);           // '7'
void ApplyAgcw(const ContestRuleInputs& inputs, ContestRuleBuild& build);          // '8'
void ApplyGrossraum80m(const ContestRuleInputs& inputs, ContestRuleBuild& build);  // 'm'
void ApplyFieldday(const ContestRuleInputs& inputs, ContestRuleBuild& build);      // '9'
void ApplyNordrhein(const ContestRuleInputs& inputs, ContestRuleBuild& build);     // 'a'
void ApplyRtcParty(const ContestRuleInputs& inputs, ContestRuleBuild& build);      // '4'
// Reads inputs.Variant to choose between two tables.
void ApplyOqrp(const ContestRuleInputs& inputs, ContestRuleBuild& build);          // 'b'
