// The entry of each of the seven programs; KIV_BUILD names the program's
// build and is set per executable by the build files, which also name the
// revision or module that a program installs.
#include <QApplication>

#include "programentry.h"
#include "qtversioncheck.h"
#include "stdcontestwindows.h"
#ifdef KIV_INSTALL_KIVOQRP_REVISION
#include "kivoqrprevision.h"
#endif
#ifdef KIV_INSTALL_WAG_MODULE
#include "wagwindows.h"
#endif

int main(int argc, char** argv) {
  // The input relay is bound to the private layouts of the Qt minor it was built with.
  if (!RunsOnBuiltQt()) return 1;
  QApplication application(argc, argv);
  InstallStdContestWindows();
#ifdef KIV_INSTALL_KIVOQRP_REVISION
  InstallKivoqrpRevision();
#endif
#ifdef KIV_INSTALL_WAG_MODULE
  InstallWagModule();
#endif
  return RunProgram(KivBuild::KIV_BUILD);
}
