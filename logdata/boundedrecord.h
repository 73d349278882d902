// Bounded reads from the bytes of a record whose length is known: every read
// is checked against the bytes there are, and a read that would run past
// them gives nothing. For records whose offsets or lengths are computed
// from the record's own data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "real48.h"

class RecordBytes {
 public:
  explicit RecordBytes(std::string_view bytes) : bytes_(bytes) {}

  std::size_t Size() const { return bytes_.size(); }
  bool Has(std::size_t offset, std::size_t length) const {
    return offset <= bytes_.size() && length <= bytes_.size() - offset;
  }
  std::optional<std::uint8_t> Byte(std::size_t offset) const {
    if (!Has(offset, 1)) return std::nullopt;
    return static_cast<std::uint8_t>(bytes_[offset]);
  }
  // A little-endian unsigned number of `size` bytes (at most 4).
  std::optional<std::uint32_t> Unsigned(std::size_t offset, std::size_t size) const {
    if (!Has(offset, size)) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
      value = value << 8 | static_cast<std::uint8_t>(bytes_[offset + i]);
    return value;
  }
  std::optional<std::uint16_t> Word(std::size_t offset) const {
    auto v = Unsigned(offset, 2);
    if (!v) return std::nullopt;
    return static_cast<std::uint16_t>(*v);
  }
  std::optional<std::int32_t> LongInt(std::size_t offset) const {
    auto v = Unsigned(offset, 4);
    if (!v) return std::nullopt;
    return static_cast<std::int32_t>(*v);
  }
  std::optional<double> Real48(std::size_t offset) const {
    if (!Has(offset, 6)) return std::nullopt;
    std::uint8_t raw[6];
    std::memcpy(raw, bytes_.data() + offset, 6);
    return Real48ToDouble(raw);
  }
  std::optional<std::string> Chars(std::size_t offset, std::size_t length) const {
    if (!Has(offset, length)) return std::nullopt;
    return std::string(bytes_.substr(offset, length));
  }
  // A short string: a length byte and that many characters.
  std::optional<std::string> ShortString(std::size_t offset) const {
    const auto length = Byte(offset);
    if (!length) return std::nullopt;
    return Chars(offset + 1, *length);
  }
  // A short string of a field with room for `capacity` characters; a length
  // byte above the capacity is read as the capacity.
  std::optional<std::string> ShortString(std::size_t offset, std::size_t capacity) const {
    const auto length = Byte(offset);
    if (!length) return std::nullopt;
    return Chars(offset + 1, std::min<std::size_t>(*length, capacity));
  }

 private:
  std::string_view bytes_;
};
