// The program's help: a context-help request opens the help file
// "kivcont.chm" (the same in every build) with the desktop's opener when the
// file is there and does nothing when it is not; every other help command
// opens the build's application help file the same way.
#pragma once

#include <string>

inline constexpr int kHelpContextCommand = 1;

// Handles a help command with its data (the context number). Always true:
// the request has been dealt with.
bool HelpLauncher(int command, int data);
// Makes HelpLauncher the hook of every context-help request.
void InstallHelpLauncher();
