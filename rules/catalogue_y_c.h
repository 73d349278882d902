// Catalogue entries Y, o, O, Q, 1, 2, 3, c.
#pragma once

#include "contestruleset.h"

// Each function fills the build for the catalogue entry marked by the trailing letter or digit. It
// applies that entry's table first, then any input-dependent overrides.
void ApplyVfdb(const ContestRuleInputs& inputs, ContestRuleBuild& build);          // 'Y'
void ApplyVfdbTage(const ContestRuleInputs& inputs, ContestRuleBuild& build);      // 'o'
void ApplySh(const ContestRuleInputs& inputs, ContestRuleBuild& build);            // 'O'
void ApplySchwaben(const ContestRuleInputs& inputs, ContestRuleBuild& build);      // 'Q'
// ApplyDarc10 and ApplySchwaben change sent fields when the station has no own DOK.
void ApplyDarc10(const ContestRuleInputs& inputs, ContestRuleBuild& build);        // '1'
void ApplyWnqac(const ContestRuleInputs& inputs, ContestRuleBuild& build);         // '2'
void ApplyWnc(const ContestRuleInputs& inputs, ContestRuleBuild& build);           // '3'
void ApplyWna(const ContestRuleInputs& inputs, ContestRuleBuild& build);           // 'c'
