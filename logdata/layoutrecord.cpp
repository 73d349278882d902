/*
 * Maps the layout record's fields onto their byte offsets. ReadFrom keeps a copy of all the bytes,
 * and WriteTo puts those bytes back before writing the mapped fields over them, so every unmapped
 * byte is written back as it was read.
 */
#include "layoutrecord.h"

#include <cstring>

#include "recordbytes.h"

namespace {

template <class Record, class Io>
constexpr void MapFields(Record& r, const Io& io) {
  io.Long(4, r.RecordId);
  for (std::size_t k = 0; k < r.ColumnWidths.size(); ++k) io.Small(386 + 2 * k, r.ColumnWidths[k]);
  for (std::size_t i = 0; i < r.MemoryLabels.size(); ++i) io.String(1668 + 11 * i, 10, r.MemoryLabels[i]);
}

static_assert(FieldMapEnd<LayoutRecord>([](auto& r, const auto& io) { MapFields(r, io); }) <= LayoutRecord::Size);

}  // namespace

void LayoutRecord::ReadFrom(const std::uint8_t* record) {
  std::memcpy(Bytes.data(), record, Size);
  MapFields(*this, RecordReader(record));
}

void LayoutRecord::WriteTo(std::uint8_t* record) const {
  std::memcpy(record, Bytes.data(), Size);
  MapFields(*this, RecordWriter(record));
}
