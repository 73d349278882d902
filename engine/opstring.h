// OpString: number pictures and short-string routines.
//
// A number picture is a text in which placeholder characters stand for the
// places of a number: '#' digit (blank fill), '@' digit (zero fill), '*'
// digit (asterisk fill), '$' digit with a floating currency sign, '+' and '-'
// sign places, ',' and '.' separators (the last one is the decimal mark).
//
// All texts are short strings of Windows-1252 bytes; every routine returns a
// new string and leaves its argument unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::string FormatRealByPicture(std::string_view picture, double value);
// FormatRealByPicture for a whole number: every separator is a grouping mark.
std::string FormatLongByPicture(std::string_view picture, std::int32_t value);

std::string RepeatChar(char c, int count);
// Without leading and trailing blanks and tabs.
std::string TrimBlanks(std::string_view text);
// Without trailing blanks, and without leading blanks and NUL characters.
std::string TrimBlanksNul(std::string_view text);
// a-z and ä ö ü to upper case; ß and everything else unchanged.
std::string UpperCaseGerman(std::string_view text);
std::string LowerCaseGerman(std::string_view text);
// Pads to the width; a text at least as long as the width is returned unchanged.
std::string PadRightWith(std::string_view text, char c, int width);
std::string PadLeftWith(std::string_view text, char c, int width);
std::string PadLeftBlanks(std::string_view text, int width);
std::string CenterWith(std::string_view text, char c, int width);
std::string CenterBlanks(std::string_view text, int width);
// The path with "/" appended, unless it is empty or already ends in "/".
std::string AppendPathDelimiter(std::string_view path);
