/*
 * Measures contrast with the WCAG relative-luminance formula on Windows colour values. If the
 * preferred text colour fails the 3:1 threshold, it falls back to black or white.
 */
#include "textcontrast.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr double kReadable = 3.0;

double Channel(std::uint32_t value) {
  const double c = static_cast<double>(value & 0xFF) / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(std::uint32_t colour) {
  // Red sits in the low byte and blue in bits 16 to 23, so each channel is shifted down before its
  // weight is applied.
  return 0.2126 * Channel(colour) + 0.7152 * Channel(colour >> 8) + 0.0722 * Channel(colour >> 16);
}

}  // namespace

double ContrastRatio(std::uint32_t first, std::uint32_t second) {
  const double a = Luminance(first), b = Luminance(second);
  // The 0.05 keeps the ratio finite for black. White against black gives 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::uint32_t ReadableTextColour(std::uint32_t preferred, std::uint32_t background) {
  if (ContrastRatio(preferred, background) >= kReadable) return preferred;
  // On a tie, black wins.
  return ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background) ? kBlack : kWhite;
}
