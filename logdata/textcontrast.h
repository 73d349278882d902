// Text colours that stay readable on their background. Colours are Windows
// colour values (0x00BBGGRR); contrast is the ratio of relative luminances
// (1:1 for equal colours up to 21:1 for black on white).
#pragma once

#include <cstdint>

double ContrastRatio(std::uint32_t first, std::uint32_t second);
// `preferred` when it stands out from `background` at least 3:1 (the
// measure for large or bold text), else black or white, whichever stands
// out more.
std::uint32_t ReadableTextColour(std::uint32_t preferred, std::uint32_t background);
