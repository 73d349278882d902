// Catalogue entries.
#include "catalogue_r_l.h"

void ApplyRheinlandPfalz(const ContestRuleInputs&, ContestRuleBuild&) {}
void ApplyFunkertag(const ContestRuleInputs&, ContestRuleBuild&) {}
void ApplyFebruarParty(const ContestRuleInputs&, ContestRuleBuild&) {}
void ApplyHessen(const ContestRuleInputs&, ContestRuleBuild&) {}
void ApplyNac(const ContestRuleInputs&, ContestRuleBuild&) {}
void ApplyHsw(const ContestRuleInputs&, ContestRuleBuild&) {}
void ApplyThueringen(const ContestRuleInputs&, ContestRuleBuild&) {}
void ApplyRuhrgebiet(const ContestRuleInputs&, ContestRuleBuild&) {}
