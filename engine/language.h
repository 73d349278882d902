// The language of the bilingual texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// 1 German (initial), 0 English. No file holds it.
extern std::uint8_t LanguageFlag;

// The German text when LanguageFlag is 1, else the English one.
std::string PickLanguageText(std::string_view german, std::string_view english);
