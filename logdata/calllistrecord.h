// One call of the WAG module's call list QZCCL, 46 bytes.
//
//   offset width field        type
//     0     4    engine head  LongInt
//     4    15    Call         string 14 (a length byte and 14 characters; key 1)
//    19    27    (not used)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct CallListRecord {
  static constexpr std::size_t Size = 46;

  std::string Call;

  // The record's bytes as last read (all 0 for a new record).
  std::array<std::uint8_t, Size> Bytes{};

  void ReadFrom(const std::uint8_t* record);
  void WriteTo(std::uint8_t* record) const;
};
