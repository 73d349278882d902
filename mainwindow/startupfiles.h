// The start-up and shut-down steps of the main window that work on the
// family's setup, layout, profile and prefix files: the station setup
// record, the current profile and the lookup files that stay open for the
// whole run.
#pragma once

#include <cstdint>

// Record id of the current profile; 1 when the program is loaded.
extern std::int32_t CurrentProfileId;

// Record 1 of the setup file: added empty when the file holds none; its
// profile id, when above 0, becomes CurrentProfileId. The file is closed
// again.
void OpenStationSetup();
// Opens the profile file and picks the current profile; false when the file
// cannot be opened.
bool OpenProfileAtStart();
void CloseProfileAtEnd();
// Opens the layout file (record 1 added when missing); it stays open.
void OpenLayoutAtStart();
// Opens the three prefix files; true when the prefix file holds records.
bool OpenPrefixFilesAtStart();
void ClosePrefixFilesAtEnd();
// Ends the program through the database's fatal-error path.
void HaltOnUnopenedTable();
