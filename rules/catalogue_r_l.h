// Catalogue entries R, 5, P, G, N, S, T, L.
#pragma once

#include "contestruleset.h"

void ApplyRheinlandPfalz(const ContestRuleInputs& inputs, ContestRuleBuild& build);  // 'R'
void ApplyFunkertag(const ContestRuleInputs& inputs, ContestRuleBuild& build);       // '5'
void ApplyFebruarParty(const ContestRuleInputs& inputs, ContestRuleBuild& build);    // 'P'
void ApplyHessen(const ContestRuleInputs& inputs, ContestRuleBuild& build);          // 'G'
void ApplyNac(const ContestRuleInputs& inputs, ContestRuleBuild& build);             // 'N'
void ApplyHsw(const ContestRuleInputs& inputs, ContestRuleBuild& build);             // 'S'
void ApplyThueringen(const ContestRuleInputs& inputs, ContestRuleBuild& build);      // 'T'
void ApplyRuhrgebiet(const ContestRuleInputs& inputs, ContestRuleBuild& build);      // 'L'
