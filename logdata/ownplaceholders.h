// Placeholder names for the own station's data: "__EigCALL__",
// "__EigName__", ... each stand for one text of the own station, taken from
// the global settings (the own call) or from record 1 of the setup file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// True when the name (compared exactly) is a placeholder; the text is then
// its value cut to maxLength characters. A setup file that cannot be opened
// or read gives an empty text, but the name still counts as found, so that a
// caller does not go on to read it as a field name.
bool ResolveOwnPlaceholder(std::string_view name, std::size_t maxLength, std::string& text);
