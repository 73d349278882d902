/*
 * Makes a build the running one and runs its main window. The Qt user-interface service and the
 * DXCC chooser are installed before the window exists and are restored to their previous values
 * after it is gone.
 */
#include "programentry.h"

#include <QApplication>
#include <filesystem>

#include "buildprofile.h"
#include "dxccchoicedialog.h"
#include "language.h"
#include "mainwindowform.h"
#include "programdirectory.h"
#include "qtmodal.h"
#include "qtuiservice.h"
#include "qttranslations.h"
#include "screentext.h"
#include "tablepool.h"

void ApplyBuildProfile(KivBuild build) {
  SetCurrentBuild(build);
  QApplication::setApplicationName(FromCp1252(BuildProfileOf(build).ApplicationTitle));
  ProgramDirectory = std::filesystem::current_path().string() + "/";
}

int RunProgram(KivBuild build) {
  ApplyBuildProfile(build);
  // Qt's own dialogs and buttons speak the program's language.
  UseQtGerman(LanguageFlag == 1);
  QtUiService ui([] { return LanguageFlag == 1; });
  UiService* before = SetUiService(&ui);
  DxccChoiceDialogChooser chooser;
  DxccChooser* chooserBefore = SetDxccChooser(&chooser);
  int result = 0;
  {
    // Closing the main window, whichever way, ends the program.
    TContestBrow window;
    result = RunMainWindow(window);
  }
  SetDxccChooser(chooserBefore);
  SetUiService(before);
  return result;
}
