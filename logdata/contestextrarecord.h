// The companion of a ContestRecord in the file QZKZ (same RecordId), 11608
// bytes: per-band totals for up to 100 bands and two option bytes. Numbers
// are little-endian; arrays hold band index 1 at element 0.
//
//   offset width field              type
//     0     4    engine head        LongInt
//     4     4    RecordId           LongInt (key 1, set by the caller)
//     8   400    BandQsos           100 x LongInt (band i at 4 + 4i)
//   408   400    BandMultipliers    100 x LongInt (band i at 404 + 4i)
//   808   400    BandPoints         100 x LongInt (band i at 804 + 4i)
//  1208   200    BandMultipliers2   100 x 16-bit signed (band i at 1206 + 2i)
//  1408   200    BandMultipliers3   100 x 16-bit signed (band i at 1406 + 2i)
//  1608   200    BandMultipliers4   100 x 16-bit signed (band i at 1606 + 2i)
//  1808     1    RstUnlocked        yes/no (255 yes, 0 no)
//  1809     1    LogUncountedDupes  yes/no
//  1810  9798    (not used)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct ContestExtraRecord {
  static constexpr std::size_t Size = 11608;
  static constexpr std::size_t BandCount = 100;

  std::int32_t RecordId = 0;
  std::array<std::int32_t, BandCount> BandQsos{};
  std::array<std::int32_t, BandCount> BandMultipliers{};
  std::array<std::int32_t, BandCount> BandPoints{};
  std::array<std::int16_t, BandCount> BandMultipliers2{};
  std::array<std::int16_t, BandCount> BandMultipliers3{};
  std::array<std::int16_t, BandCount> BandMultipliers4{};
  std::uint8_t RstUnlocked = 0;
  std::uint8_t LogUncountedDupes = 0;

  // The record's bytes as last read (all 0 for a new record).
  std::array<std::uint8_t, Size> Bytes{};

  void ReadFrom(const std::uint8_t* record);
  void WriteTo(std::uint8_t* record) const;
};
