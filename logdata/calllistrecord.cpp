/*
 * Copies all 46 bytes first, so unmapped bytes survive a write, and maps only the 14-character
 * Call at offset 4.
 */
#include "calllistrecord.h"

#include <cstring>

#include "recordbytes.h"

void CallListRecord::ReadFrom(const std::uint8_t* record) {
  std::memcpy(Bytes.data(), record, Size);
  RecordReader(record).String(4, 14, Call);
}

void CallListRecord::WriteTo(std::uint8_t* record) const {
  std::memcpy(record, Bytes.data(), Size);
  RecordWriter(record).String(4, 14, Call);
}
