#include "startupfiles.h"

#include <filesystem>

#include "datafileopen.h"
#include "datatable.h"
#include "globalsettings.h"
#include "layoutrecord.h"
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

// The profile file's table definitions are not part of this tree yet: until
// they are, there is no profile to open and CurrentProfileId stays as the
// setup record set it.
bool OpenProfileAtStart() { return true; }
void CloseProfileAtEnd() {}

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

// The prefix files' table definitions are not part of this tree yet: until
// they are, the prefix file counts as holding records when its data file is
// there.
bool OpenPrefixFilesAtStart() {
  std::error_code ec;
  return std::filesystem::exists(ProgramDirectory + "QZPREFIX.DAT", ec);
}
void ClosePrefixFilesAtEnd() {}

void HaltOnUnopenedTable() {
  if (!BeginGlobalOperation(0)) return;
  PushCode(nullptr, kShellNotLiveTable, 1);
  EndGlobalOperation();
}
