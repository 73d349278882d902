// The prefix of every ADIF DXCC entity number: entry n (from 1) at index
// n - 1, padded with blanks to five characters; numbers that name no entity
// hold five blanks.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr std::size_t DxccPrefixCount = 516;

extern const std::array<std::string_view, DxccPrefixCount> DxccPrefixTable;
