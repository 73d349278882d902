// The entry of each of the seven programs; KIV_BUILD names the program's
// build and is set per executable by the build files.
#include <QApplication>

#include "programentry.h"
#include "stdcontestwindows.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  InstallStdContestWindows();
  return RunProgram(KivBuild::KIV_BUILD);
}
