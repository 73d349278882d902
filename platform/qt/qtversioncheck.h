// The Qt a program runs on against the one it was built with.
//
// The input relay (qtmodal.cpp) hands Qt window-system events in the private
// layouts of the Qt minor it was compiled against; Qt's private symbols carry
// one version tag for all of Qt 6, so another minor at run time would link
// and take those events with a different layout. The program refuses to
// start there instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The message for a program built for Qt `built` that runs on Qt `running`
// (both "major.minor[.patch]"); nothing when major and minor agree.
std::optional<std::string> QtVersionMismatch(std::string_view built, std::string_view running);

// Compares qVersion() with the Qt platform_qt was built with; on a mismatch
// writes the message as one line to stderr and returns false. Needs no
// QApplication.
bool RunsOnBuiltQt();
