// Windows-1252 text.
//
// Every text the programs store or write is a string of Windows-1252 bytes
// held in std::string (at most 255 bytes where it is a short string). Such
// strings may contain NUL and bytes above 0x7F; std::string compares them as
// unsigned bytes, which is the order record keys need. Text is converted to
// and from Unicode only where it meets the screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The Unicode code point of one Windows-1252 byte. The five bytes that the
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control of the same number, so every byte survives a round trip.
char32_t Cp1252ToCodePoint(std::uint8_t byte);

// The Windows-1252 byte of a code point, or '?' when the code page has none.
std::uint8_t CodePointToCp1252(char32_t cp);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t cp);

std::string Cp1252ToUtf8(std::string_view cp1252);
// Code points that Windows-1252 cannot hold become '?'; invalid UTF-8
// sequences become '?' as well.
std::string Utf8ToCp1252(std::string_view utf8);
