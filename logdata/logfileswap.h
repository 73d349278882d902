// Replacing a table's files by a rebuilt set without a moment in which the
// log is lost. A table is the pair <name>.DAT and <name>.IX. An index always
// moves before its data file, so that a data file under the live name has its
// own index beside it (or, for the old set, under <live>.OIX):
//   1. <live>.IX  -> <live>.OIX
//   2. <live>.DAT -> <live>.OLD     (old set kept, no live set)
//      folder synced
//   3. <work>.IX  -> <live>.IX
//   4. <work>.DAT -> <live>.DAT     (new set in place: the commit)
//      folder synced
//   5. <live>.OIX removed
//   6. <live>.OLD removed
// The files on disk tell each state apart: <live>.OLD without <live>.DAT means
// the replacement was between steps 2 and 4; <live>.DAT beside <live>.OLD
// means it had committed. After a crash at any point, of the replacement or
// of the recovery itself, RecoverLogFiles leaves one complete set under the
// live name with its own index: the new one when the replacement got past
// step 2 with a complete rebuilt set, else the old one. Renames reach the
// disk in no order of their own until the folder is synced; the two syncs
// keep each pair of renames apart, so that a power cut leaves one of the
// states above (a rebuilt index never beside the old data file, nor the
// old index beside the rebuilt one). The recovery syncs the folder after
// each of its own renames and removals. Both tables must be closed.
#pragma once

#include <functional>
#include <string>

// Names are file names without extension. `afterStep` (tests) runs after
// each file operation with its number 1..6.
bool ReplaceLogFiles(const std::string& liveName, const std::string& workName,
                     const std::function<void(int)>& afterStep = {});
// Completes or undoes an interrupted replacement; nothing to do when the
// live set is complete and no old set is left. `afterStep` (tests) runs after
// each rename or removal it makes, numbered from 1.
void RecoverLogFiles(const std::string& liveName, const std::string& workName,
                     const std::function<void(int)>& afterStep = {});
