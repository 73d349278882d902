// Documents and addresses handed to the desktop's opener.
//
// A text that begins with a web scheme ("http://", "https://", "ftp://"),
// with "mailto:" or with "www." is opened as an address; any other text is
// taken as the name of a local document and opened only when that file
// exists. Nothing is ever run through a shell.
#pragma once

#include <string>

// Opens a document or an address; false when nothing was opened.
bool OpenWithShell(const std::string& text);

// The helper object for web and mail addresses (one global instance).
class TWebSS {
 public:
  // Every slashed zero (byte 216) becomes '0'; a text with '@' that does
  // not contain "MAILTO" in any letter case gets "mailto:" in front; then
  // the text is opened as OpenWithShell opens it.
  bool OpenLink(const std::string& text);
};

extern TWebSS WebSS;

// The maker's web page: the address the maker label of the main window and
// of the log window opens.
inline constexpr char kMakerPage[] = "www.example.org";

// Opens the maker's web page through WebSS; false when nothing was opened.
bool OpenMakerPage();
