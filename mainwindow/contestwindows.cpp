/*
 * Holds the installed ContestWindows. Until SetContestWindows installs another, a default is used
 * whose calls open nothing and whose EditWagContest returns false.
 */
#include "contestwindows.h"

namespace {
ContestWindows defaultWindows;
ContestWindows* installed = &defaultWindows;
}  // namespace

bool ContestWindows::EditWagContest(std::uint8_t, bool) { return false; }
void ContestWindows::RunStdContestLog(QWidget*, std::int32_t, const ContestRuleSet&) {}
void ContestWindows::RunWagLog(QWidget*, std::int32_t, char) {}

ContestWindows& InstalledContestWindows() { return *installed; }

ContestWindows* SetContestWindows(ContestWindows* windows) {
  // The default is reported as nullptr, so passing the result back restores the earlier state.
  ContestWindows* before = installed == &defaultWindows ? nullptr : installed;
  installed = windows ? windows : &defaultWindows;
  return before;
}
