// Comparison of two reals at a fixed precision.
#pragma once

#include <cstdint>

// Formats x and y with the picture of width zero-filled digits and, when
// decimals > 0, a decimal comma and that many digits, and compares the texts:
// '!' differ, '<' x before y, '=' equal, '>' x after y; any other operator
// gives false. Negative values compare by their absolute value, and values
// too wide for the picture all compare equal.
bool CompareReals(std::uint8_t width, std::uint8_t decimals, char op, double x, double y);
