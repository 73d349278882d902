/*
 * Hands the main window's standard contest log command to the log window's function, and installs
 * one instance that lasts for the program's run.
 */
#include "stdcontestwindows.h"

#include "contestlogstd.h"

void StdContestWindows::RunStdContestLog(QWidget* mainWindow, std::int32_t recordId, const ContestRuleSet& rules) {
  ::RunStdContestLog(mainWindow, recordId, rules);
}

void InstallStdContestWindows() {
  static StdContestWindows windows;
  SetContestWindows(&windows);
}
