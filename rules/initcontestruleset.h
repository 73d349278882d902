// The rule-set initialiser over the pure builder: takes the builder's inputs
// from the current contest record, the own locator and name of the settings
// and the clock, and applies the builder's side effects to the contest
// record, the language flag and the screen.
#pragma once

#include <string>

#include "contestrecord.h"
#include "contestruleset.h"

// The builder's inputs for the contest code from the record and the
// settings; the time-zone bias and today's date from the clock.
ContestRuleInputs RuleInputsFor(char contestCode, const ContestRecord& contest, const std::string& ownLocator,
                                const std::string& ownName, RuleDataVariant variant);

// Rebuilds `rules` for the contest code. Side effects in this order: the
// record's TotalsInExtraRecord := 255 for the contests that keep their totals
// in the companion record, the texts the build reports shown as input errors,
// the record's category := 0 when the build refuses it, LanguageFlag := 0 for
// an English-language contest.
void InitContestRuleSet(ContestRuleSet& rules, char contestCode, ContestRecord& contest,
                        const std::string& ownLocator, const std::string& ownName, RuleDataVariant variant);

// The same for the current contest record in the buffer of the open contest
// file, with the own locator and name of the global settings and the
// running build's variant of the catalogue; the record's changes go back
// into the buffer. Without an open contest file a record of zeros stands in.
void InitContestRuleSet(ContestRuleSet& rules, char contestCode);
