// Builds a record byte by byte at the offsets of its layout: little-endian
// numbers, short strings (a length byte and the characters), raw bytes and
// 6-byte reals. Offsets count from `start`, the bytes before it stay zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "real48.h"

class Bytes {
 public:
  explicit Bytes(std::size_t size, std::size_t start = 0) : bytes_(start + size, '\0'), start_(start) {}
  Bytes& U8(std::size_t at, int v) {
    bytes_[start_ + at] = static_cast<char>(v);
    return *this;
  }
  Bytes& U16(std::size_t at, int v) { return U8(at, v & 0xFF).U8(at + 1, v >> 8 & 0xFF); }
  Bytes& I32(std::size_t at, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return U16(at, u & 0xFFFF).U16(at + 2, u >> 16);
  }
  Bytes& Str(std::size_t at, const std::string& s) {
    U8(at, static_cast<int>(s.size()));
    return Raw(at + 1, s);
  }
  Bytes& Raw(std::size_t at, const std::string& s) {
    bytes_.replace(start_ + at, s.size(), s);
    return *this;
  }
  Bytes& Real(std::size_t at, double v) {
    std::uint8_t raw[6];
    DoubleToReal48(v, raw);
    return Raw(at, std::string(reinterpret_cast<char*>(raw), 6));
  }
  const std::string& str() const { return bytes_; }

 private:
  std::string bytes_;
  std::size_t start_;
};
