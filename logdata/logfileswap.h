// Replacing a table's files by a rebuilt set without a moment in which the
// log is lost. A table is the pair <name>.DAT and <name>.IX. The replacement
// runs in three renames-and-removes:
//   1. <live>.DAT -> <live>.OLD, <live>.IX -> <live>.OIX   (old set kept)
//   2. <work>.DAT -> <live>.DAT, <work>.IX -> <live>.IX    (new set in place)
//   3. <live>.OLD and <live>.OIX removed
// After a crash at any point RecoverLogFiles leaves one complete set under
// the live name: the new one when both its files had been written, else the
// old one. Both tables must be closed.
#pragma once

#include <functional>
#include <string>

// Names are file names without extension. `afterStep` (tests) runs after
// each file operation with its number 1..6.
bool ReplaceLogFiles(const std::string& liveName, const std::string& workName,
                     const std::function<void(int)>& afterStep = {});
// Completes or undoes an interrupted replacement; nothing to do when the
// live set is complete and no old set is left.
void RecoverLogFiles(const std::string& liveName, const std::string& workName);
