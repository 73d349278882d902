// The WAG module's windows as the main window reaches them: the WAG
// configuration dialog on the current contest record and the WAG log window.
#pragma once

#include "contestwindows.h"

class WagContestWindows : public ContestWindows {
 public:
  // Mode 0: a new contest; 1: the stored contest in the buffer.
  bool EditWagContest(std::uint8_t mode, bool afterLog) override;
  void RunWagLog(QWidget* mainWindow, std::int32_t recordId, char wagCategory) override;
};

// Installs the WAG windows for the main window; the kivwag program calls it
// once before its main window opens.
void InstallWagModule();
