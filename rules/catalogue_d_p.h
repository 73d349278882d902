// Catalogue entries d, e, g, h, i, j, k, n, p.
#pragma once

#include "contestruleset.h"

// The participant category of contest 'i' for stations that are not Naval
// members: they need no member code.
inline constexpr int kNavalNonMemberCategory = 5;

void ApplySaar(const ContestRuleInputs& inputs, ContestRuleBuild& build);          // 'd'
void ApplyNord(const ContestRuleInputs& inputs, ContestRuleBuild& build);          // 'e'
void ApplyUkwNordsee(const ContestRuleInputs& inputs, ContestRuleBuild& build);    // 'g'
void ApplyRlpWoche(const ContestRuleInputs& inputs, ContestRuleBuild& build);      // 'h'
void ApplyNaval(const ContestRuleInputs& inputs, ContestRuleBuild& build);         // 'i'
void ApplyMsSprint(const ContestRuleInputs& inputs, ContestRuleBuild& build);      // 'j'
void ApplyQcwa(const ContestRuleInputs& inputs, ContestRuleBuild& build);          // 'k'
void ApplyIbfd(const ContestRuleInputs& inputs, ContestRuleBuild& build);          // 'n'
void ApplyDsw(const ContestRuleInputs& inputs, ContestRuleBuild& build);           // 'p'
