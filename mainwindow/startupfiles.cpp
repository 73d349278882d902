#include "startupfiles.h"

#include "datafileopen.h"
#include "datatable.h"
#include "globalsettings.h"
#include "keystr.h"
#include "layoutrecord.h"
#include "lookupfiles.h"
#include "recordbytes.h"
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
    SetupRecord setup;
    setup.ReadFrom(SetupBuffer);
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

void LoadSettingsFromFiles() {
  if (!OpenSetupFile()) {
    LoadSetupSettings(nullptr, false);
  } else {
    FirstRecord(SetupTable, 1);
    const bool found = ShellStatus == 0;
    SetupRecord setup;
    if (found) setup.ReadFrom(SetupBuffer);
    LoadSetupSettings(&setup, !found);
    if (!found) {
      ClearRecordBuffer(SetupTable);
      AddRecord(SetupTable);
    }
    CloseSetupFile();
  }
  if (OpenSetup2File()) {
    FirstRecord(LayoutTable, 1);
    if (ShellStatus == 0) {
      LayoutRecord layout;
      layout.ReadFrom(LayoutBuffer);
      LoadLayoutSettings(layout);
    }
    CloseSetup2File();
  }
}

void SaveSettingsToFiles() {
  if (OpenSetupFile()) {
    if (FirstOrAddedRecord(SetupTable)) {
      SetupRecord setup;
      setup.ReadFrom(SetupBuffer);
      if (SaveSetupSettings(setup)) {
        setup.WriteTo(SetupBuffer);
        ModifyRecord(SetupTable);
      }
    }
    CloseSetupFile();
  }
  if (OpenSetup2File()) {
    if (FirstOrAddedRecord(LayoutTable)) {
      LayoutRecord layout;
      layout.ReadFrom(LayoutBuffer);
      if (SaveLayoutSettings(layout)) {
        layout.WriteTo(LayoutBuffer);
        ModifyRecord(LayoutTable);
      }
    }
    CloseSetup2File();
  }
}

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
