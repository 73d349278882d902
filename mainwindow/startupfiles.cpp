/*
 * Start-up and shut-down helpers over the family's record files. Each database call reports
 * through ShellStatus, where 0 means success. OpenStationSetup must run before OpenProfileAtStart,
 * because it sets the CurrentProfileId that the profile lookup uses. OpenPrefixFilesAtStart opens
 * the prefix files and builds an empty prefix file from the country list. PrefixStartNote then
 * turns that result into the single message shown at start.
 */
#include "startupfiles.h"

#include "cp1252.h"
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

const char kPrefixWarning[] =
    "Achtung: Die Pr\xE4" "fixdatei konnte nicht gefunden werden bzw. ist leer. Ohne diese Datei kann das "
    "Programm nicht korrekt arbeiten! Die aktuelle Pr\xE4" "fixdatei steht auf dem Download-Server der "
    "KIV-Office-Programme bereit.";

// Makes the first record of key 1 current, adding an empty one when the
// table holds none; false when neither worked.
bool FirstOrAddedRecord(DataTable* table) {
  // If no first record by key 1 exists, the buffer is cleared and stored as a new empty record.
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
    // A stored id of 0 or below keeps the current value, which is 1 from load.
    if (setup.ProfileId > 0) CurrentProfileId = setup.ProfileId;
  }
  CloseSetupFile();
}

bool OpenProfileAtStart() {
  if (!OpenProfileFile()) return false;
  FindRecord(ProfileTable, 1, LongToKeyStr(CurrentProfileId));
  // When the id is not found, the first profile is used instead; with no profile at all the buffer
  // is cleared, and in either case the id is read from byte 4 of the buffer.
  if (ShellStatus != 0) {
    FirstRecord(ProfileTable, 1);
    if (ShellStatus != 0) ClearRecordBuffer(ProfileTable);
    CurrentProfileId = ReadLongInt(ProfileBuffer, 4);
  }
  // This returns true even when no profile record exists.
  return true;
}

void CloseProfileAtEnd() { CloseProfileFile(); }

void OpenLayoutAtStart() {
  if (OpenSetup2File()) FirstOrAddedRecord(LayoutTable);
}

PrefixFilesAtStart OpenPrefixFilesAtStart(const PrefixBuildProgress& progress) {
  PrefixFilesAtStart start;
  // The choice and special files are opened even if the main prefix file fails; in that case
  // Filled stays false and nothing is built.
  const bool opened = OpenPrefixFile();
  OpenPrefixChoiceFile();
  OpenPrefixSpecialFile();
  if (!opened) return start;
  if (UsedRecords(PrefixTable) == 0) start.Build = BuildPrefixFileFromList(CountryListPath(), progress);
  // List is set whether or not a build happened, so the warning can name where the country list
  // was looked for.
  start.Build.List = CountryListPath();
  start.Filled = UsedRecords(PrefixTable) > 0;
  return start;
}

std::string PrefixStartNote(const PrefixFilesAtStart& start) {
  const std::string list = Utf8ToCp1252(start.Build.List);
  // There are three outcomes: a build summary, an empty string when the file already held records,
  // or the warning.
  if (start.Build.Built) {
    std::string note = "Die Pr\xE4" "fixdatei QZPREFIX wurde aus der L\xE4nderliste " + list + " erstellt: " +
                       std::to_string(start.Build.Prefixes) + " Pr\xE4" "fixe von " +
                       std::to_string(start.Build.Entities) + " DXCC-Gebieten";
    if (start.Build.WholeCalls > 0)
      note += ", dazu " + std::to_string(start.Build.WholeCalls) + " einzelne Rufzeichen in QZPREFES";
    return note + ".";
  }
  if (start.Filled) return "";
  return std::string(kPrefixWarning) + " Fehlt sie, baut das Programm sie beim Start aus der L\xE4nderliste cty.csv "
         "des Debian-Pakets hamradio-files; diese wurde unter " + list + " nicht gefunden (eine andere Datei "
         "nennt die Umgebungsvariable " + kCountryListVariable + ").";
}

void ClosePrefixFilesAtEnd() {
  ClosePrefixFile();
  ClosePrefixSpecialFile();
  ClosePrefixChoiceFile();
}

void HaltOnUnopenedTable() {
  // When the global operation cannot begin, nothing is pushed.
  if (!BeginGlobalOperation(0)) return;
  PushCode(nullptr, kShellNotLiveTable, 1);
  EndGlobalOperation();
}
