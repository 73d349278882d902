// The member lists of club contests, as the log window keeps them: the lines
// of one text file in the program's folder, read once on first use. The
// prefill looks members up in them, a stored QSO adds the partner when the
// list does not name him yet, and the list of contest 'k' is written back
// when the window closes.
//
// File layout: Windows-1252 text, one member a line, lines ended by CR LF
// (a lone LF or CR also ends a line when read), columns separated by ";":
//
//   file        contest  columns
//   qcwa.csv    'k'      base call ; free ; member number (to the line's end)
//   hsc.csv     '6'      base call ; member number (to the line's end)
//   naval.csv   'i'      member number ; call
//   dsw.csv     'p'      base call ; . ; . ; member number ; second number
//   ibfd.csv    'n'      base call ; . ; member number
//
// A line added by a QSO: base call, ";;", member text, CR LF.
// Calls are compared as whole texts, case-sensitively; a line without ";"
// names nobody.
#pragma once

#include <optional>
#include <string>
#include <vector>

class MemberListFile {
 public:
  enum class Source {
    Missing,     // no file: an empty list, written back as a new file
    Read,        // the file's lines
    Unreadable,  // the file is there but could not be read: never written
  };

  // Reads the file at path.
  static MemberListFile Load(const std::string& path);

  const std::vector<std::string>& Lines() const { return lines_; }
  Source From() const { return source_; }

  // The first line whose first column is the call; none for an empty call.
  const std::string* LineOf(const std::string& baseCall) const;
  // Adds the line "baseCall;;text" unless a line of the call exists; ";"
  // and line breaks are taken out of both texts first, so the line cannot
  // become two members or a member with other columns.
  void Add(const std::string& baseCall, const std::string& memberText);
  // Writes every line to path through a temporary file in the same folder
  // and a rename, so the old list stays whole until the new one is. Nothing
  // is written for a list that could not be read. False when the writing
  // failed (the old file is then untouched).
  bool WriteBack(const std::string& path) const;

 private:
  std::vector<std::string> lines_;
  Source source_ = Source::Missing;
};

// The member list file of a contest code; none for contests without one.
// With onlyQcwa the build knows no list but "qcwa.csv".
std::optional<std::string> MemberListFileOf(char contestCode, bool onlyQcwa);

// Look-ups of one file kind, each on the list's first line of the call; an
// empty text: no member (an empty call is nobody). Every result is cut to 8
// characters.
// qcwa.csv: the text after the second ";" (after the first when there is
// only one); a text containing "OP" is none.
std::string QcwaMemberText(const MemberListFile& list, const std::string& baseCall);
// hsc.csv: the text after the first ";", with a ";" at its end removed; a
// text containing "OP" is none; no member gives "NM".
std::string HscMemberText(const MemberListFile& list, const std::string& baseCall);
// naval.csv: "MF" and the first column of the first line whose second
// column is the call.
std::string NavalMemberText(const MemberListFile& list, const std::string& baseCall);
// dsw.csv: the fourth column, or the fifth when the fourth is empty.
std::string DswMemberText(const MemberListFile& list, const std::string& baseCall);
