// Catalogue entries U, I, l, Z, C, K, A, f.
#pragma once

#include "contestruleset.h"

void ApplyBoc(const ContestRuleInputs& inputs, ContestRuleBuild& build);           // 'U'
void ApplyKwNordsee(const ContestRuleInputs& inputs, ContestRuleBuild& build);     // 'I'
void ApplyNordsee(const ContestRuleInputs& inputs, ContestRuleBuild& build);       // 'l'
void ApplyIparc(const ContestRuleInputs& inputs, ContestRuleBuild& build);         // 'Z'
void ApplyBb(const ContestRuleInputs& inputs, ContestRuleBuild& build);            // 'C'
void ApplyKoelnAachen(const ContestRuleInputs& inputs, ContestRuleBuild& build);   // 'K'
void ApplyCw(const ContestRuleInputs& inputs, ContestRuleBuild& build);            // 'A'
void ApplyHappyNewYear(const ContestRuleInputs& inputs, ContestRuleBuild& build);  // 'f'
