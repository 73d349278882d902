/*
 * Reads and writes a predecessor QSO record by first copying all 215 bytes and then mapping the
 * shared fields over the copy, so bytes that no field covers pass through as last read.
 */
#include "oldcontestqsorecord.h"

#include <cstring>

#include "qsofieldmap.h"
#include "recordbytes.h"

static_assert(FieldMapEnd<OldContestQsoRecord>([](auto& r, const auto& io) { MapCommonQsoFields(r, io); }) <=
              OldContestQsoRecord::Size);

void OldContestQsoRecord::ReadFrom(const std::uint8_t* record) {
  std::memcpy(Bytes.data(), record, Size);
  MapCommonQsoFields(*this, RecordReader(record));
}

void OldContestQsoRecord::WriteTo(std::uint8_t* record) const {
  std::memcpy(record, Bytes.data(), Size);
  MapCommonQsoFields(*this, RecordWriter(record));
}

std::string OldContestQsoRecord::DokText() const {
  std::string text = DokPart1 + DokPart2;
  // Six characters of DokPart1 and two of DokPart2 fill exactly 8, so only parts longer than their
  // widths get cut here.
  if (text.size() > 8) text.resize(8);
  return text;
}
