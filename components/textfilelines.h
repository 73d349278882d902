// Plain text files as lists of lines, the way the text windows read and
// write them: Windows-1252 bytes, every line ended by CR LF when written;
// CR LF, a lone LF or a lone CR end a line when read. File names are
// Windows-1252 and relative to the current directory unless absolute.
#pragma once

#include <optional>
#include <string>
#include <vector>

class QPlainTextEdit;

// The file's lines; nothing when it cannot be read. A line end at the very
// end of the file starts no further line.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& fileName);
bool TextFileExists(const std::string& fileName);
// Creates or replaces the file; false when it cannot be written completely.
bool WriteTextLines(const std::string& fileName, const std::vector<std::string>& lines);

// A memo's lines, and its text from lines, each line ended by a line break.
// A line break at the very end of the memo's text starts no further line, so
// an empty memo has no lines and lines survive the way through the memo.
std::vector<std::string> MemoLines(const QPlainTextEdit& memo);
void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);
