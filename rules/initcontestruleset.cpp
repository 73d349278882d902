/*
 * Builds the contest rule set from program state and writes the builder's side effects back.
 * RuleInputsFor gathers the builder's inputs. The full InitContestRuleSet runs the builder and
 * applies its result flags to the passed contest record and the language flag. The short form
 * wraps that call between loading and storing the current record.
 */
#include "initcontestruleset.h"

#include "buildprofile.h"
#include "datafileopen.h"
#include "globalsettings.h"
#include "language.h"
#include "messageboxes.h"
#include "opdate.h"
#include "recorddoor.h"

ContestRuleInputs RuleInputsFor(char contestCode, const ContestRecord& contest, const std::string& ownLocator,
                                const std::string& ownName, RuleDataVariant variant) {
  ContestRuleInputs inputs;
  inputs.ContestCode = contestCode;
  inputs.Category = contest.Category;
  inputs.StationDok = contest.StationDok;
  inputs.PostCode = contest.PostCode;
  inputs.ExtraNumber = contest.ExtraNumber;
  inputs.MemberText = contest.MemberText;
  inputs.YesNo = contest.YesNo;
  inputs.DateFrom = contest.DateFrom;
  inputs.OwnLocator = ownLocator;
  inputs.OwnName = ownName;
  // The bias and date are read from the clock at each call, so two calls around midnight can build
  // from different days.
  inputs.TimeZoneBias = CurrentTimeZoneBias();
  inputs.Today = CurrentDate();
  inputs.Variant = variant;
  return inputs;
}

void InitContestRuleSet(ContestRuleSet& rules, char contestCode, ContestRecord& contest,
                        const std::string& ownLocator, const std::string& ownName, RuleDataVariant variant) {
  ContestRuleBuild build = BuildContestRuleSet(RuleInputsFor(contestCode, contest, ownLocator, ownName, variant));
  rules = std::move(build.Rules);
  // Each reported text is shown in turn; the record and language changes happen whether or not
  // errors were shown.
  if (build.SetTotalsInExtraRecord) contest.TotalsInExtraRecord = 255;
  for (const std::string& text : build.InputErrors) ShowInputError("", text);
  if (build.ResetCategory) contest.Category = 0;
  if (build.SetLanguageEnglish) LanguageFlag = 0;
}

void InitContestRuleSet(ContestRuleSet& rules, char contestCode) {
  ContestRecord contest = ContestDoor().Load();
  InitContestRuleSet(rules, contestCode, contest, OwnLocator, OwnName, CurrentBuildProfile().RuleData);
  // Storing must follow the call: the category and totals changes exist only in the local copy
  // until then.
  ContestDoor().Store(contest);
}
