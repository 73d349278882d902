#include "real48.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

using Bytes = std::array<std::uint8_t, 6>;

Bytes Encode(double value) {
  Bytes b{};
  DoubleToReal48(value, b.data());
  return b;
}

TEST(Real48, RoundTripsWithinTheFractionPrecision) {
  for (const double value : {0.0, 1.0, -2.5, 14.2, 3.6, 432.1, 0.137, -1e30, 1e-30}) {
    const double back = Real48ToDouble(Encode(value).data());
    EXPECT_NEAR(back, value, std::fabs(value) * std::ldexp(1.0, -39)) << value;
  }
}

TEST(Real48, ByteLayout) {
  EXPECT_EQ(Encode(0.0), (Bytes{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Encode(-0.0), (Bytes{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Encode(1.0), (Bytes{0x81, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Encode(-2.5), (Bytes{0x82, 0, 0, 0, 0, 0xA0}));
  EXPECT_EQ(Encode(0.5), (Bytes{0x80, 0, 0, 0, 0, 0}));
  // The lowest fraction bit sits in byte 1.
  EXPECT_EQ(Encode(1.0 + std::ldexp(1.0, -39)), (Bytes{0x81, 1, 0, 0, 0, 0}));
}

TEST(Real48, ZeroExponentByteIsZero) {
  const Bytes b{0, 0xFF, 0x12, 0x34, 0x56, 0xF8};
  EXPECT_EQ(Real48ToDouble(b.data()), 0.0);
}

TEST(Real48, OutOfRangeValues) {
  // Too small to hold: 0. Too large: the largest value of its sign.
  EXPECT_EQ(Encode(1e-60), (Bytes{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Encode(1e60), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
  EXPECT_EQ(Encode(-std::numeric_limits<double>::infinity()), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Encode(std::nan("")), (Bytes{0, 0, 0, 0, 0, 0}));
  // Rounding that carries out of the fraction raises the exponent.
  EXPECT_EQ(Encode(2.0 - std::ldexp(1.0, -45)), (Bytes{0x82, 0, 0, 0, 0, 0}));
}

}  // namespace
