// Loading and saving the global settings through record 1 of the setup file
// QZSETUP and of the layout file QZSETUP2.
#include <memory>

#include "datafileopen.h"
#include "datatable.h"
#include "globalsettings.h"
#include "recorddoor.h"
#include "shellerror.h"

namespace {

// Reads record 1 of the open table into its buffer; when the file holds no
// record, an empty record is added as record 1. False when the record could
// be neither read nor made.
bool ReadOrAddFirstRecord(DataTable* table, bool& added) {
  added = false;
  FirstRecord(table, 1);
  if (ShellStatus == 1) {
    ClearRecordBuffer(table);
    AddRecord(table);
    added = true;
  }
  return ShellStatus == 0;
}

void LoadLayoutLabels() {
  if (!OpenSetup2File()) return;
  FirstRecord(LayoutTable, 1);
  if (ShellStatus == 0) {
    auto layout = std::make_unique<LayoutRecord>();
    layout->ReadFrom(LayoutBuffer);
    LoadLayoutSettings(*layout);
  }
  CloseSetup2File();
}

}  // namespace

void LoadGlobalSettings() {
  if (OpenSetupFile()) {
    bool added = false;
    // A record that exists but cannot be read is not replaced by an empty
    // one, and the settings are then not saved either.
    if (ReadOrAddFirstRecord(SetupTable, added)) {
      SetupRecord setup = SetupDoor().Load();
      LoadSetupSettings(&setup, added);
    } else {
      LoadSetupSettings(nullptr, false);
    }
    CloseSetupFile();
  } else {
    LoadSetupSettings(nullptr, false);
  }
  LoadLayoutLabels();
}

void SaveGlobalSettings(bool layoutOnly) {
  if (!layoutOnly) {
    if (!GlobalSettingsLoaded()) return;
    if (OpenSetupFile()) {
      bool added = false;
      if (ReadOrAddFirstRecord(SetupTable, added)) {
        SetupRecord setup = SetupDoor().Load();
        SaveSetupSettings(setup);
        SetupDoor().Modify(setup);
      }
      CloseSetupFile();
    }
  }
  if (!OpenSetup2File()) return;
  bool added = false;
  if (ReadOrAddFirstRecord(LayoutTable, added) && !layoutOnly) {
    auto layout = std::make_unique<LayoutRecord>();
    layout->ReadFrom(LayoutBuffer);
    SaveLayoutSettings(*layout);
    layout->WriteTo(LayoutBuffer);
    ModifyRecord(LayoutTable);
  }
  CloseSetup2File();
}
