// The folder that holds the program's record files and documents.
#pragma once

#include <string>

// The current directory at start plus "/"; prefixed to every table's name
// and to the documents that ship with the program.
extern std::string ProgramDirectory;
