// The program entry shared by the seven programs: each program's main()
// names its build and calls RunProgram inside its QApplication.
#pragma once

#include "programbuild.h"

// Makes the build the running one: its title becomes the application's name
// and ProgramDirectory the current directory plus "/".
void ApplyBuildProfile(KivBuild build);
// Applies the profile, installs the Qt user-interface service, creates the
// main window (which does the start-up), shows it and runs the message loop
// until it closes; the main window's destruction does the shut-down.
int RunProgram(KivBuild build);
