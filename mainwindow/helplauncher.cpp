/*
 * Opens help files from ProgramDirectory: the context-help command opens one fixed file, and any
 * other command opens the build profile's file. InstallHelpLauncher routes each context-help hook
 * call here.
 */
#include "helplauncher.h"

#include <filesystem>

#include "buildprofile.h"
#include "helpcontext.h"
#include "messageboxes.h"
#include "programdirectory.h"
#include "tablepool.h"
#include "uiservice.h"

namespace {

void OpenHelpFile(const std::string& name) {
  const std::string path = ProgramDirectory + name;
  std::error_code ec;
  // The error_code form of exists never throws, so an absent or unreadable file is skipped
  // silently.
  if (!std::filesystem::exists(path, ec)) return;
  if (!Ui().OpenDocument(path)) ShowErrorNote("Die Hilfedatei " + path + " konnte nicht ge\xF6" "ffnet werden.");
}

}  // namespace

bool HelpLauncher(int command, int) {
  if (command == kHelpContextCommand)
    OpenHelpFile("kivcont.chm");
  else
    OpenHelpFile(std::string(CurrentBuildProfile().HelpFile));
  return true;
}

void InstallHelpLauncher() {
  SetHelpHook([](int context) { HelpLauncher(kHelpContextCommand, context); });
}
