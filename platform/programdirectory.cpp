/*
 * Empty until ApplyBuildProfile sets it at program start.
 */
#include "programdirectory.h"

std::string ProgramDirectory;
