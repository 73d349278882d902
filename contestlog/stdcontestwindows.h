// The windows that the program installs for the main window's contest
// commands: the standard log window.
#pragma once

#include "contestwindows.h"

class StdContestWindows : public ContestWindows {
 public:
  void RunStdContestLog(QWidget* mainWindow, std::int32_t recordId, const ContestRuleSet& rules) override;
};

// Installs one StdContestWindows for the program's run.
void InstallStdContestWindows();
