// The 6-byte real of the family's record files.
//
// Byte 0 is the exponent biased by 129 (0 means the value 0); bytes 1-5 hold
// the 39-bit fraction, least significant byte first, and the top bit of byte
// 5 is the sign: value = (-1)^s * 2^(e-129) * (1 + f / 2^39).
#pragma once

#include <cstdint>

double Real48ToDouble(const std::uint8_t bytes[6]);
// Rounds to the nearest 6-byte real; values too small to hold become 0 and
// values too large become the largest one of their sign.
void DoubleToReal48(double value, std::uint8_t bytes[6]);
