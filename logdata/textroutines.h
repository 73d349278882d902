// Small text routines for keys, columns and imported texts. Every text is a
// short string of Windows-1252 bytes (at most 255).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text cut to its first `width` characters or padded with blanks to them.
std::string PadString(std::string_view text, int width);
// The count bytes as text, NUL read as a blank, trimmed of blanks at both ends.
std::string CharsToString(const char* bytes, std::size_t count);
// A text of the one character; empty for NUL.
std::string CharToString(char c);
// The upper bound of a key range over every key that begins with the text
// padded or cut to `width`: characters 'z' and above at the end are dropped,
// then the last one is raised by one ("AZ" -> "A[", "Az" -> "B"); the empty
// text when nothing is left.
std::string NextKeyString(std::string_view text, int width);
// The DOS (code page 437) umlauts and sharp s turned into their Windows-1252
// bytes; DOS 251 becomes 'Y'. Other bytes stay.
std::string OemToAnsiUmlauts(std::string_view text);
// Every '0' replaced by the slashed zero (byte 216).
std::string SlashZeros(std::string_view text);
