// Where the rules of a contest are shown: a document that ships with the
// program, a web page of the contest's organiser, or the program's own rules
// window with a rich-text rules file. Each build carries the documents of its
// own release, so the choice depends on the build and the contest code.
#pragma once

#include "programbuild.h"

#include <string>

enum class RulesDestinationKind {
  Document,  // target: a file name in ProgramDirectory
  WebPage,   // target: the page's address
  Window,    // target: the rules file shown in the rules window
  AskEnglish,  // ask "English?": target the English document, germanTarget the German one
};

struct RulesDestination {
  RulesDestinationKind kind = RulesDestinationKind::Window;
  std::string target;
  std::string germanTarget;
  bool operator==(const RulesDestination&) const = default;
};

RulesDestination ContestRulesDestination(KivBuild build, char contestCode);

// The rules file of the rules window (a name in the current directory);
// "MVPR.RTF" for a code without an entry of its own.
std::string RulesWindowFile(KivBuild build, char contestCode);

// Opens a document, web address or mail address: every slashed zero
// (byte 216) becomes '0'; a text with '@' that does not name "mailto" gets
// "mailto:" in front.
bool OpenLinkWithShell(const std::string& address);

// Shows the rules of the contest of the running build.
void ShowContestRules(char contestCode);
