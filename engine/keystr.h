// Keys of the database and the five-character key form of numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A key: at most 50 bytes, compared bytewise, a shorter key before a longer
// one with the same beginning (std::string's order).
using ZKRKeyStr = std::string;

constexpr int kMaxKeyStrLength = 50;

// Five characters that sort like the signed number and contain no NUL: the
// top four bits with the sign bit inverted as high nibble and 1 as low
// nibble, then bits 27..21, 20..14, 13..7 and 6..0, each with $80 added.
std::string LongToKeyStr(std::int32_t value);
// The number of the first five characters of the key form (0 when shorter).
std::int32_t KeyStrToLong(std::string_view key);
// True when the first five characters are a well-formed key form.
bool IsLongKeyStr(std::string_view key);
