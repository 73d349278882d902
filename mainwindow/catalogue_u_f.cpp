// Catalogue entries.
#include "catalogue_u_f.h"

void ApplyBoc(const ContestRuleInputs&, ContestRuleBuild&) {}
void ApplyKwNordsee(const ContestRuleInputs&, ContestRuleBuild&) {}
void ApplyNordsee(const ContestRuleInputs&, ContestRuleBuild&) {}
void ApplyIparc(const ContestRuleInputs&, ContestRuleBuild&) {}
void ApplyBb(const ContestRuleInputs&, ContestRuleBuild&) {}
void ApplyKoelnAachen(const ContestRuleInputs&, ContestRuleBuild&) {}
void ApplyCw(const ContestRuleInputs&, ContestRuleBuild&) {}
void ApplyHappyNewYear(const ContestRuleInputs&, ContestRuleBuild&) {}
