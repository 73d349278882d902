/*
 * Reads and writes a prefix entry through one field map, copying the whole 181 bytes first so that
 * bytes outside the map keep their last-read values.
 */
#include "prefixrecord.h"

#include <cstring>

#include "recordbytes.h"

namespace {

// The same map drives both reading and writing, so the two directions cannot disagree on an offset
// or width.
template <class Record, class Io>
constexpr void MapFields(Record& r, const Io& io) {
  io.String(4, 6, r.PrefixKey);
  io.String(11, 6, r.DxccPrefix);
  io.String(18, 3, r.VariantCode);
  io.String(22, 2, r.CqZone);
  io.String(25, 2, r.ItuZone);
  io.String(28, 2, r.Continent);
  io.String(31, 30, r.EntityName);
  io.String(62, 17, r.Remark);
  io.Long(80, r.ValidFrom);
  io.Long(84, r.ValidTo);
  io.Long(88, r.Redirect1Until);
  io.String(96, 10, r.Redirect1);
  io.Char(107, r.RangeStart);
  io.Word(108, r.DxccNumber);
  io.String(110, 50, r.AliasPattern);
  io.Long(161, r.Redirect2Until);
  io.String(165, 6, r.Redirect2);
  io.String(172, 6, r.SpecialPrefix2);
  io.Char(179, r.EntryClass);
  io.Char(180, r.EntryType);
}

static_assert(FieldMapEnd<PrefixRecord>([](auto& r, const auto& io) { MapFields(r, io); }) <= PrefixRecord::Size);

}  // namespace

// The copy comes first, so the engine head and the unused bytes 92 to 95 keep the values last
// read.
void PrefixRecord::ReadFrom(const std::uint8_t* record) {
  std::memcpy(Bytes.data(), record, Size);
  MapFields(*this, RecordReader(record));
}

void PrefixRecord::WriteTo(std::uint8_t* record) const {
  std::memcpy(record, Bytes.data(), Size);
  MapFields(*this, RecordWriter(record));
}
