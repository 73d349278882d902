// The build profiles: the constants that make each of the seven programs
// out of the one source tree, and the named switches for the differences
// between the builds that several parts of the programs share.
#pragma once

#include "contestruleset.h"
#include "programbuild.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct BuildProfile {
  KivBuild Build;
  std::string_view ProgramName;       // "kivwag", ...
  std::string_view ApplicationTitle;  // "KIV WAG", ...
  std::string_view HelpFile;          // the application help file
  char ContestCode;                   // the program's contest
  std::string_view Caption;           // main window caption set at start
  std::string_view TitleBitmap;       // file in the current directory, shown when present
  std::string_view CopyrightLine;
  RuleDataVariant RuleData;           // the build's own variant of its catalogue entry

  // Named switches.
  bool WagModule;             // code 'W' opens the WAG configuration dialog and log window
  bool RevisedRoutines;       // the later revision of log window, configuration and export routines
  bool BestHourFinder;        // contest 'E' outputs: the best-hour finder, else the plain time dialog
  bool OutputTimeWindows;     // the output dispatcher and writers take time windows
  bool ScoringPeriodLines;    // the summary sheet prints the "Wertungszeitraum:" lines
  bool CheckedOutputWrites;   // a failing write to an output file ends its writer
  bool EdiStationDataFile;    // the EDI export reads and writes "editemp.txt"
  bool OlderHelpers;          // older band and locator conversions, no helper objects for them
  bool BitBtnExtendedKinds;   // bitmap buttons take the kinds after bkGLabel
  bool BitBtnPngImages;       // bitmap buttons draw their PNG images (and so have a hover look)
  int CatalogueSize;          // contests the build's rules know
  // The older log window: no beam heading, no RTTY start mode, no "IBFD"
  // and "DSW/Paddel" captions.
  bool OlderLogWindow = false;
  bool ZeroPointsWarning = true;  // contest '5': "Drucken / E-Log" warns of a zero points total
  // The older catalogue state of some contests' points and bonuses: 'R'
  // scores by the older categories, 'G' takes "HT12" as its bonus DOK.
  bool OlderContestRules = false;
  bool PartyDnBonus = false;  // contest 'P': a DN call scores its field + 20, not 100
  // Contest 'Y': where the own-DOK test stands (before the district test,
  // after it, or not at all).
  enum class OwnDokTest : std::uint8_t { First, Last, None };
  OwnDokTest VfdbOwnDokTest = OwnDokTest::First;
  bool NacExportHeader = false;  // exports: "Operator" and the order line of two-part contests
};

const BuildProfile& BuildProfileOf(KivBuild build);
// The profile of the running build (CurrentBuild()).
const BuildProfile& CurrentBuildProfile();

// The name that the main window shows for the program's contest (without the
// surrounding double quotes); none for 'W' and for codes without one.
std::optional<std::string> ContestDisplayName(KivBuild build, char contestCode);
// The side picture of a contest (a file in the current directory); none for
// codes without one.
std::optional<std::string> ContestSideBitmap(char contestCode);
