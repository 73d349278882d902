/*
 * Reads and writes a ContestExtraRecord through one field map used in both directions, so the two
 * always agree on offsets. The whole stored byte image is copied first, so the unused tail from
 * 1810 survives a write.
 */
#include "contestextrarecord.h"

#include <cstring>

#include "recordbytes.h"

namespace {

template <class Record, class Io>
constexpr void MapFields(Record& r, const Io& io) {
  io.Long(4, r.RecordId);
  // Element i holds band i + 1; element 0 of BandQsos lies at 8, the header's 4 + 4 × 1.
  for (std::size_t i = 0; i < ContestExtraRecord::BandCount; ++i) {
    io.Long(8 + 4 * i, r.BandQsos[i]);
    io.Long(408 + 4 * i, r.BandMultipliers[i]);
    io.Long(808 + 4 * i, r.BandPoints[i]);
    io.Small(1208 + 2 * i, r.BandMultipliers2[i]);
    io.Small(1408 + 2 * i, r.BandMultipliers3[i]);
    io.Small(1608 + 2 * i, r.BandMultipliers4[i]);
  }
  io.Byte(1808, r.RstUnlocked);
  io.Byte(1809, r.LogUncountedDupes);
}

// Stops the build when the mapped fields reach past the 11608 bytes of the record.
static_assert(FieldMapEnd<ContestExtraRecord>([](auto& r, const auto& io) { MapFields(r, io); }) <= ContestExtraRecord::Size);

}  // namespace

void ContestExtraRecord::ReadFrom(const std::uint8_t* record) {
  std::memcpy(Bytes.data(), record, Size);
  MapFields(*this, RecordReader(record));
}

void ContestExtraRecord::WriteTo(std::uint8_t* record) const {
  std::memcpy(record, Bytes.data(), Size);
  MapFields(*this, RecordWriter(record));
}
