/*
 * Chooses where a contest's rules are shown by layering tables. A base table is applied first,
 * then the build's change tables, and a later row for the same code replaces the earlier one. A
 * code found in no table falls back to the rules window. The rules window's file is chosen the
 * same way from its own tables, where an empty entry means the default file. ShowContestRules acts
 * on the result: it opens an address or a data-folder document through the shell, asks for the
 * language, or shows the modal rules window.
 */
#include "rulesviewer.h"

#include "messageboxes.h"
#include "programdirectory.h"
#include "qtmodal.h"
#include "shellopen.h"
#include "tablepool.h"
#include "ruleswindow.h"

#include <string_view>

namespace {

using Kind = RulesDestinationKind;

// One row of a build's document table: a document, a web page or the window.
struct Row {
  // Matched exactly and case-sensitively, so 'a' and 'A' are different contests.
  char code;
  Kind kind;
  // Points at string literals, which live for the whole program.
  std::string_view target;  // document name or address; empty for the window
};

constexpr Row Doc(char code, std::string_view name) { return {code, Kind::Document, name}; }
constexpr Row Web(char code, std::string_view address) { return {code, Kind::WebPage, address}; }
constexpr Row Win(char code) { return {code, Kind::Window, {}}; }

// The organisers' pages.
constexpr std::string_view kHsc = "http://www.highspeedclub.org";
constexpr std::string_view kAgcw = "http://www.agcw.de";
constexpr std::string_view kDarc = "http://www.darc.de";
constexpr std::string_view kDarcDistrictI = "http://www.darc.de/distrikte/i";
constexpr std::string_view kDarcDistrictIContests = "http://www.darc.de/distrikte/i/contest";
constexpr std::string_view kDtc = "http://www.dtc-ev.de";
constexpr std::string_view kMmmonvhf = "http://www.mmmonvhf.de";
constexpr std::string_view kQcwa = "http://www.qcwa.org";
constexpr std::string_view kWagPortal = "http://www.darc.de/wag";
constexpr std::string_view kVfdb = "http://www.vfdb.org";

// The base for every build except Kivnac.
constexpr Row kWagRows[] = {
    Doc('1', "darc-10m.htm"), Doc('4', "RTC-Party.pdf"), Doc('5', "funkertag_2013.pdf"), Web('6', kHsc),
    Doc('7', "DIGPARTY.HTM"), Web('8', kAgcw), Web('9', kDarc), Web('A', kAgcw), Doc('B', "bwa2013.txt"),
    Doc('C', "bbr.htm"), Web('D', kDtc), Doc('E', "EU-TAG_2013.pdf"), Doc('G', "hessen_2013.pdf"),
    Doc('J', "hamburg_2013.pdf"), Web('K', kDarc), Web('L', kDarc), Web('O', kDarc),
    Doc('P', "kivparty_02_2013.pdf"), Doc('Q', "Schwabencontest.htm"), Web('R', kDarc),
    Doc('S', "HSW_2013.pdf"), Web('T', kDarc), Doc('U', "2013_07_BOC-Regeln.pdf"), Web('W', kWagPortal),
    Doc('Y', "kivvfdb_2013.pdf"), Doc('Z', "IPARC.HTM"), Doc('a', "kivnordrhein.htm"), Doc('d', "SAAR.pdf"),
    Doc('e', "nordr.htm"), Doc('f', "hny.htm"), Doc('h', "ausschreibung-raw-2013.pdf"), Web('j', kMmmonvhf),
    Web('k', kQcwa), Web('l', kDarcDistrictI), Doc('m', "AUSSCHREIBUNG MOBILTEST.pdf"), Web('q', kAgcw),
};

// Used only by Kivagcw.
constexpr Row kAgcwChanges[] = {
    Doc('L', "Ruhrgebcontest_2012.pdf"), Web('U', kDarc), Web('l', kDarcDistrictIContests),
};

// A Win row replaces a base entry with the rules window. For example, Kivoqrp '6' goes to the
// window with "HSCr.RTF" instead of the web page.
constexpr Row kOqrpChanges[] = {
    Win('6'), Doc('K', "KA13_TXT.pdf"), Doc('O', "SH-Aktivitaet2013.pdf"), Win('Z'), Doc('b', "oqrp.htm"),
};

// Shared by Kivbb, Kivmvp and Kivparty.
constexpr Row kBbChanges[] = {
    Doc('4', "rtcr.htm"), Doc('5', "funkertag_2012.pdf"), Win('7'), Doc('8', "agcw_ukw.htm"),
    Doc('9', "fieldday.htm"), Doc('B', "BWA.HTM"), Doc('D', "DTC.HTM"), Web('E', kDarc), Web('F', kDarc),
    Doc('G', "kivhessen2012.pdf"), Doc('J', "kivhamburg2012.pdf"), Doc('L', "Ruhrgebcontest_2012.pdf"),
    Web('P', kDarc), Doc('Q', "Schwabenkontest-2012.htm"), Doc('R', "rpfabend.pdf"), Doc('S', "HSW_2012.pdf"),
    Doc('T', "x-contest 2012.pdf"), Web('U', kDarc), Doc('X', "XMASR.htm"), Web('Y', kVfdb),
    Doc('b', "oqrp.htm"), Win('e'), Doc('h', "rlpwoche_2012.pdf"), Win('k'), Web('o', kVfdb), Doc('p', "DSW.HTM"),
};

// Applied after the kivbb changes.
constexpr Row kMvpChanges[] = {
    Doc('4', "RTC-Party.pdf"), Doc('B', "bwa2013.txt"), Doc('P', "kivparty_02_2013.pdf"),
    Doc('Q', "Schwabencontest.htm"), Win('X'), Win('Y'), Win('b'), Doc('h', "ausschreibung-raw-2013.pdf"), Win('p'),
};

// Applied after the kivbb and kivmvp changes.
constexpr Row kPartyChanges[] = {Doc('B', "BWA.HTM")};

// kivnac: web pages for these codes, the question for 'j', the window for every other code.
constexpr Row kNacRows[] = {
    Web('6', kHsc),  Web('7', kDarc), Web('B', kDarc), Web('D', kDtc),  Web('F', kDarc), Web('H', kDarc),
    Web('J', kDarc), Web('V', kDarc), Web('d', kDarc), Web('e', kDarc), Web('i', kDarc),
};
// Code 'j' under Kivnac lets the user choose between these two documents.
constexpr std::string_view kNacMsSprintEnglish = "mssprint_english.pdf";
constexpr std::string_view kNacMsSprintGerman = "mssprint_deutsch.pdf";

// Checks every row, so the last match wins. found stays unchanged when no row matches, so the
// caller's starting value is the default.
template <std::size_t N>
void Apply(const Row (&rows)[N], char code, Row& found) {
  for (const Row& row : rows)
    if (row.code == code) found = row;
}

struct WindowFile {
  char code;
  std::string_view file;  // empty: no entry of its own
};

// The base for every build. Codes absent here and in the build's table get kDefaultWindowFile.
constexpr WindowFile kWagWindowFiles[] = {
    {'1', "darc10r.RTF"},     {'2', "WNQACr.RTF"},         {'3', "WNCr.RTF"},
    {'4', "RTCR.RTF"},        {'5', "PARTYR.RTF"},         {'6', "HSCr.RTF"},
    {'7', "digr.RTF"},        {'8', "agcwr.RTF"},          {'9', "KIVFIELDDAYR.RTF"},
    {'A', "CWR.RTF"},         {'B', "BWAR.RTF"},           {'C', "bbR.RTF"},
    {'D', "DTCR.RTF"},        {'E', "EUTAGR.RTF"},         {'F', "FrankenR.RTF"},
    {'G', "HessenR.RTF"},     {'H', "HOLYLANDR.RTF"},      {'I', "kwnordseeR.RTF"},
    {'J', "HamburgR.RTF"},    {'K', "koelnaachenR.RTF"},   {'L', "ruhrgebietR.RTF"},
    {'M', "DMPARTYR.RTF"},    {'N', "nacr.RTF"},           {'O', "shR.RTF"},
    {'Q', "schwabenr.RTF"},   {'R', "RheinlandpfalzR.RTF"}, {'S', "HSWR.RTF"},
    {'T', "thueringenR.RTF"}, {'U', "bocR.RTF"},           {'W', "WAGR.RTF"},
    {'X', "XMASR_2012.RTF"},  {'Y', "KIVVFDB.RTF"},        {'Z', "iparcR.RTF"},
    {'a', "KIVNORDRHEINR.RTF"}, {'b', "OQRPR_2012.RTF"},   {'c', "WNAr.RTF"},
    {'d', "SAARR.RTF"},       {'e', "NORDR.RTF"},          {'f', "HappynewyearR.RTF"},
    {'g', "ukwnordseer.RTF"}, {'h', "rlpwocheR.RTF"},      {'i', "navalR.RTF"},
    {'k', "qcwar.RTF"},       {'l', "nordseeR.RTF"},       {'o', "VFDBTAGER.RTF"},
    {'p', "dsw_2012.RTF"},    {'q', "kivhtp.RTF"},
};
constexpr WindowFile kOqrpWindowFiles[] = {{'X', "XMAS.HTM"}};
// Empty entries undo a base file, for example Kivbb 'Y' gets "MVPR.RTF" instead of "KIVVFDB.RTF".
constexpr WindowFile kBbWindowFiles[] = {{'X', "XMASR.RTF"}, {'b', "OQRPR.RTF"}, {'Y', ""}, {'p', ""}, {'q', ""}};
constexpr WindowFile kPartyWindowFiles[] = {{'q', ""}};
constexpr WindowFile kNacWindowFiles[] = {{'X', "XMASR.RTF"}, {'P', "PARTYFR.RTF"}, {'Y', "VFDBR.RTF"},
                                          {'b', "OQRPR.RTF"}, {'g', ""},           {'o', ""},
                                          {'p', ""},          {'q', ""}};
constexpr std::string_view kDefaultWindowFile = "MVPR.RTF";

// Same last-match-wins rule as the Row overload.
template <std::size_t N>
void Apply(const WindowFile (&files)[N], char code, std::string_view& found) {
  for (const WindowFile& entry : files)
    if (entry.code == code) found = entry.file;
}

// A document that ships with the program: a file of the data folder.
std::string DocumentPath(const std::string& name) { return ProgramDirectory + name; }
}  // namespace

RulesDestination ContestRulesDestination(KivBuild build, char contestCode) {
  // Kivnac ignores kWagRows entirely.
  if (build == KivBuild::Kivnac) {
    if (contestCode == 'j')
      return {Kind::AskEnglish, std::string(kNacMsSprintEnglish), std::string(kNacMsSprintGerman)};
    // Starting with a window row makes the window the result for every code kNacRows lacks.
    Row row = Win(contestCode);
    Apply(kNacRows, contestCode, row);
    if (row.kind == Kind::Window) return {Kind::Window, RulesWindowFile(build, contestCode), {}};
    return {row.kind, std::string(row.target), {}};
  }
  Row row = Win(contestCode);
  Apply(kWagRows, contestCode, row);
  // The order is the layering. Example for Kivparty 'B': kWagRows gives "bwa2013.txt", kBbChanges
  // gives "BWA.HTM", kMvpChanges gives "bwa2013.txt" back, and kPartyChanges ends on "BWA.HTM".
  switch (build) {
    case KivBuild::Kivagcw: Apply(kAgcwChanges, contestCode, row); break;
    case KivBuild::Kivoqrp: Apply(kOqrpChanges, contestCode, row); break;
    case KivBuild::Kivbb: Apply(kBbChanges, contestCode, row); break;
    case KivBuild::Kivmvp:
      Apply(kBbChanges, contestCode, row);
      Apply(kMvpChanges, contestCode, row);
      break;
    case KivBuild::Kivparty:
      Apply(kBbChanges, contestCode, row);
      Apply(kMvpChanges, contestCode, row);
      Apply(kPartyChanges, contestCode, row);
      break;
    // Any other build uses the base table unchanged.
    default: break;
  }
  // The window's file comes from RulesWindowFile, not from the row's empty target.
  if (row.kind == Kind::Window) return {Kind::Window, RulesWindowFile(build, contestCode), {}};
  return {row.kind, std::string(row.target), {}};
}

// Builds without a case here, Kivmvp and Kivagcw among them, use kWagWindowFiles alone.
std::string RulesWindowFile(KivBuild build, char contestCode) {
  std::string_view file;
  Apply(kWagWindowFiles, contestCode, file);
  switch (build) {
    case KivBuild::Kivoqrp: Apply(kOqrpWindowFiles, contestCode, file); break;
    case KivBuild::Kivbb: Apply(kBbWindowFiles, contestCode, file); break;
    case KivBuild::Kivparty: Apply(kPartyWindowFiles, contestCode, file); break;
    case KivBuild::Kivnac: Apply(kNacWindowFiles, contestCode, file); break;
    default: break;
  }
  // Covers both codes found in no table and entries explicitly left empty.
  return std::string(file.empty() ? kDefaultWindowFile : file);
}

bool OpenLinkWithShell(const std::string& address) { return WebSS.OpenLink(address); }

void ShowContestRules(char contestCode) {
  // The table choice follows the running build.
  const RulesDestination destination = ContestRulesDestination(CurrentBuild(), contestCode);
  switch (destination.kind) {
    case Kind::WebPage: OpenLinkWithShell(destination.target); break;
    // DocumentPath prefixes the name with ProgramDirectory by plain concatenation; no separator is
    // added.
    case Kind::Document: OpenWithShell(DocumentPath(destination.target)); break;
    case Kind::AskEnglish: {
      const bool english = AskYesNo("", "", "English?", true);
      // A yes answer opens the English document, any other answer the German one.
      OpenWithShell(DocumentPath(english ? destination.target : destination.germanTarget));
      break;
    }
    case Kind::Window: {
      // The window loads its file itself from the code and the running build, so
      // destination.target is not used here.
      Twagregeln rules(contestCode);
      ShowModal(rules);
      break;
    }
  }
}
