// Record 1 of the layout file QZSETUP2, 50408 bytes: column widths of the
// WAG module's record browsers and the six memory labels.
//
//   offset width field         type
//     0     4    engine head   LongInt
//     4     4    RecordId      LongInt (key 1, auto-numbered)
//     8   378    (not used)
//   386  1282    ColumnWidths  641 x 16-bit signed, entry k (from 0) at 386 + 2k; 0 = no width
//  1668    66    MemoryLabels  6 x string 10 (a length byte and 10 characters), label i at 1668 + 11(i-1)
//  1734 48674    (not used)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct LayoutRecord {
  static constexpr std::size_t Size = 50408;

  std::int32_t RecordId = 0;
  std::array<std::int16_t, 641> ColumnWidths{};
  std::array<std::string, 6> MemoryLabels;

  // The record's bytes as last read (all 0 for a new record).
  std::array<std::uint8_t, Size> Bytes{};

  void ReadFrom(const std::uint8_t* record);
  void WriteTo(std::uint8_t* record) const;
};
