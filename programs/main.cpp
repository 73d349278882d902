// The entry of each of the seven programs; KIV_BUILD names the program's
// build and is set per executable by the build files. A program that links
// the WAG module (KIV_WAG_MODULE) installs its windows.
#include <QApplication>

#include "programentry.h"
#ifdef KIV_WAG_MODULE
#include "wagwindows.h"
#endif

int main(int argc, char** argv) {
  QApplication application(argc, argv);
#ifdef KIV_WAG_MODULE
  WagContestWindows wagWindows;
  SetContestWindows(&wagWindows);
#endif
  return RunProgram(KivBuild::KIV_BUILD);
}
