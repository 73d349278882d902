#include "startupfiles.h"

#include "datafileopen.h"
#include "datatable.h"
#include "keystr.h"
#include "lookupfiles.h"
#include "recordbytes.h"
#include "recorddoor.h"
#include "setuprecord.h"
#include "shellerror.h"
#include "tablepool.h"

std::int32_t CurrentProfileId = 1;

namespace {

// Makes the first record of key 1 current, adding an empty one when the
// table holds none; false when neither worked.
bool FirstOrAddedRecord(DataTable* table) {
  FirstRecord(table, 1);
  if (ShellStatus == 0) return true;
  ClearRecordBuffer(table);
  AddRecord(table);
  return ShellStatus == 0;
}

}  // namespace

void OpenStationSetup() {
  if (!OpenSetupFile()) return;
  if (FirstOrAddedRecord(SetupTable)) {
    const SetupRecord setup = SetupDoor().Load();
    if (setup.ProfileId > 0) CurrentProfileId = setup.ProfileId;
  }
  CloseSetupFile();
}

bool OpenProfileAtStart() {
  if (!OpenProfileFile()) return false;
  FindRecord(ProfileTable, 1, LongToKeyStr(CurrentProfileId));
  if (ShellStatus != 0) {
    FirstRecord(ProfileTable, 1);
    if (ShellStatus != 0) ClearRecordBuffer(ProfileTable);
    CurrentProfileId = ReadLongInt(ProfileBuffer, 4);
  }
  return true;
}

void CloseProfileAtEnd() { CloseProfileFile(); }

void OpenLayoutAtStart() {
  if (OpenSetup2File()) FirstOrAddedRecord(LayoutTable);
}

bool OpenPrefixFilesAtStart() {
  const bool filled = OpenPrefixFile() && UsedRecords(PrefixTable) > 0;
  OpenPrefixChoiceFile();
  OpenPrefixSpecialFile();
  return filled;
}

void ClosePrefixFilesAtEnd() {
  ClosePrefixFile();
  ClosePrefixSpecialFile();
  ClosePrefixChoiceFile();
}

void HaltOnUnopenedTable() {
  if (!BeginGlobalOperation(0)) return;
  PushCode(nullptr, kShellNotLiveTable, 1);
  EndGlobalOperation();
}
