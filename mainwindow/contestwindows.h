// The windows that the contest commands of the main window open besides the
// standard configuration dialog: the standard log window, the WAG log window
// and the WAG configuration dialog. They live in other parts of the program;
// the main window reaches them only through this interface, and until a
// program installs its own the calls open nothing.
#pragma once

#include <cstdint>

class QWidget;
struct ContestRuleSet;

class ContestWindows {
 public:
  virtual ~ContestWindows() = default;
  // The WAG configuration dialog: mode 0 new, 1 edit; true when it closed
  // through its start button.
  virtual bool EditWagContest(std::uint8_t mode, bool afterLog);
  // The log windows, shown modally; they return when closed. The standard
  // log window takes its own copy of the rules.
  virtual void RunStdContestLog(QWidget* mainWindow, std::int32_t recordId, const ContestRuleSet& rules);
  virtual void RunWagLog(QWidget* mainWindow, std::int32_t recordId, char wagCategory);
};

// The installed windows (a ContestWindows that opens nothing by default).
ContestWindows& InstalledContestWindows();
// Installs windows (nullptr puts the default back); returns the ones before.
ContestWindows* SetContestWindows(ContestWindows* windows);
