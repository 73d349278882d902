// The start-up and shut-down steps of the main window that work on the
// family's setup, layout, profile and prefix files: the station setup
// record, the current profile and the lookup files that stay open for the
// whole run.
#pragma once

#include <cstdint>
#include <string>

#include "prefixfilebuilder.h"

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
// What the start found in the prefix file QZPREFIX.
struct PrefixFilesAtStart {
  bool Filled = false;    // it holds records (also when just built)
  PrefixFileBuild Build;  // what was built from the country list
};
// Opens the three prefix files. An empty or missing prefix file is built
// from the country list (CountryListPath) first; one that holds records is
// left as it is.
PrefixFilesAtStart OpenPrefixFilesAtStart(const PrefixBuildProgress& progress = {});
// The one box of the start about the prefix file: what was built and from
// where, or the warning that it is missing or empty with where the country
// list comes from; empty when the file held records.
std::string PrefixStartNote(const PrefixFilesAtStart& start);
void ClosePrefixFilesAtEnd();
// Ends the program through the database's fatal-error path.
void HaltOnUnopenedTable();
