// The 6-byte real, byte by byte:
//   byte 0      exponent, biased by 129; 0 means the value 0
//   bytes 1..4  fraction bits 0..31, least significant byte first
//   byte 5      bits 0..6 fraction bits 32..38, bit 7 the sign (1 negative)
// value = (-1)^sign * 2^(exponent - 129) * (1 + fraction / 2^39)
#include "real48.h"

#include <cmath>

namespace {
constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kFractionLimit = std::uint64_t{1} << kFractionBits;
}  // namespace

double Real48ToDouble(const std::uint8_t bytes[6]) {
  if (bytes[0] == 0) return 0.0;
  std::uint64_t fraction = bytes[5] & 0x7F;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | bytes[i];
  const double magnitude =
      std::ldexp(1.0 + std::ldexp(static_cast<double>(fraction), -kFractionBits), bytes[0] - kBias);
  return (bytes[5] & 0x80) ? -magnitude : magnitude;
}

void DoubleToReal48(double value, std::uint8_t bytes[6]) {
  for (int i = 0; i < 6; ++i) bytes[i] = 0;
  if (value == 0.0 || std::isnan(value)) return;
  const bool negative = std::signbit(value);

  int exponent = 0;
  std::uint64_t fraction = 0;
  if (std::isinf(value)) {
    exponent = 255;
    fraction = kFractionLimit - 1;
  } else {
    int binaryExponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &binaryExponent);  // in [0.5, 1)
    exponent = binaryExponent - 1 + kBias;
    fraction = static_cast<std::uint64_t>(std::llround(std::ldexp(2.0 * mantissa - 1.0, kFractionBits)));
    if (fraction == kFractionLimit) {
      fraction = 0;
      ++exponent;
    }
    if (exponent < 1) return;  // too small: 0
    if (exponent > 255) {
      exponent = 255;
      fraction = kFractionLimit - 1;
    }
  }
  bytes[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) {
    bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  if (negative) bytes[5] |= 0x80;
}
