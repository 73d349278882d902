// Catalogue entries V, B, D, q, H, E, F, J.
#pragma once

#include "contestruleset.h"

void ApplyMvp(const ContestRuleInputs& inputs, ContestRuleBuild& build);           // 'V'
void ApplyBwa(const ContestRuleInputs& inputs, ContestRuleBuild& build);           // 'B'
void ApplyDtc(const ContestRuleInputs& inputs, ContestRuleBuild& build);           // 'D'
void ApplyHtp(const ContestRuleInputs& inputs, ContestRuleBuild& build);           // 'q'
void ApplyHolyland(const ContestRuleInputs& inputs, ContestRuleBuild& build);      // 'H'
void ApplyEuTag(const ContestRuleInputs& inputs, ContestRuleBuild& build);         // 'E'
void ApplyFranken(const ContestRuleInputs& inputs, ContestRuleBuild& build);       // 'F'
void ApplyHamburg(const ContestRuleInputs& inputs, ContestRuleBuild& build);       // 'J'
