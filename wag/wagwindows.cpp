/*
 * Connects the WAG module to the main window through ContestWindows: EditWagContest binds a rule
 * set to the WAG configuration dialog, and RunWagLog forwards.
 */
#include "wagwindows.h"

#include "buildprofile.h"
#include "mainwindowform.h"
#include "contlogwag.h"
#include "datafileconfigbinding.h"
#include "eingcontestwag.h"

bool WagContestWindows::EditWagContest(std::uint8_t mode, bool afterLog) {
  // The dialog reads the clock offset of the main window's rule set.
  ContestRuleSet ownRules;
  // Without ContestBrow, a local default rule set is used.
  ContestRuleSet& rules = ContestBrow ? ContestBrow->Rules : ownRules;
  DataFileConfigBinding binding(rules, 'W', CurrentBuildProfile().RuleData);
  return ::EditWagContest(binding, mode != 0, afterLog);
}

void WagContestWindows::RunWagLog(QWidget* mainWindow, std::int32_t recordId, char wagCategory) {
  ::RunWagLog(mainWindow, recordId, wagCategory);
}

void InstallWagModule() {
  // The static instance lasts for the program's whole run, so the pointer handed over stays valid.
  static WagContestWindows windows;
  SetContestWindows(&windows);
}
