// Printing of the text windows (rules, text files, contest notes): the print
// dialog of the user-interface service chooses the printer, then the
// document goes to the program's printer under the given job title.
#pragma once

#include <string>

class QTextDocument;

// False when the print dialog was cancelled.
bool PrintTextDocument(QTextDocument& document, const std::string& jobTitle);
