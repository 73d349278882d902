#include "varrecord.h"

#include <algorithm>
#include <cstring>

#include "engineerror.h"

namespace {

std::uint8_t* sectionBuffer = nullptr;
std::int32_t sectionBufferSize = 0;

bool HaveSectionBuffer(const Fileblock* fb) {
  if (sectionBuffer && sectionBufferSize >= fb->descriptors[0].length) return true;
  SetEngineError(kEngineNoSectionBuffer);
  return false;
}

bool ChainBroken() {
  SetEngineError(kEngineChainBroken);
  return false;
}

std::int32_t MaxSections(std::int32_t r) { return (65525 - r) / (r - 6) + 2; }

// Adds the continuation sections of the bytes, last one first, so that
// each links to the slot its successor received.
bool WriteChain(Fileblock* fb, const std::uint8_t* bytes, std::int32_t n, std::int32_t& start) {
  const std::int32_t r = fb->descriptors[0].length;
  const std::int32_t c = r - 7;
  const std::int32_t parts = (n + c - 1) / c;
  std::int32_t next = 0;
  for (std::int32_t i = parts - 1; i >= 0; --i) {
    const std::int32_t count = i == parts - 1 ? n - c * (parts - 1) : c;
    std::memset(sectionBuffer, 0, static_cast<std::size_t>(r));
    sectionBuffer[0] = 1;
    std::memcpy(sectionBuffer + 1, bytes + i * c, static_cast<std::size_t>(count));
    PutWord(sectionBuffer + r - 6, static_cast<std::uint16_t>(count));
    PutLong(sectionBuffer + r - 4, next);
    if (!AddDataRecord(fb, next, sectionBuffer)) return false;
  }
  start = next;
  return true;
}

// Fills the section buffer with the first section of the record and writes
// the chain of the rest.
bool PrepareFirstSection(Fileblock* fb, const std::uint8_t* record, std::uint16_t length) {
  const std::int32_t r = fb->descriptors[0].length;
  const std::int32_t head = std::min<std::int32_t>(length, r - 6);
  std::int32_t chain = 0;
  if (length > r - 6 && !WriteChain(fb, record + (r - 6), length - (r - 6), chain)) return false;
  std::memset(sectionBuffer, 0, static_cast<std::size_t>(r));
  if (head > 0) std::memcpy(sectionBuffer, record, static_cast<std::size_t>(head));
  PutWord(sectionBuffer + r - 6, static_cast<std::uint16_t>(head));
  PutLong(sectionBuffer + r - 4, chain);
  return true;
}

bool ReadLink(Fileblock* fb, std::int32_t slot, std::int32_t& link) {
  const std::int32_t r = fb->descriptors[0].length;
  if (slot < 1 || slot > fb->descriptors[0].slotsInUse) {
    SetEngineError(kEngineReferenceOutside);
    return false;
  }
  std::uint8_t raw[4];
  if (!EngineFileRead(fb->data, static_cast<std::int64_t>(slot) * r + r - 4, raw, 4)) return false;
  link = GetLong(raw);
  return true;
}

bool DeleteChain(Fileblock* fb, std::int32_t slot, bool first) {
  std::int32_t sections = 0;
  const std::int32_t limit = MaxSections(fb->descriptors[0].length);
  while (slot != 0) {
    if (++sections > limit) return ChainBroken();
    std::int32_t next = 0;
    if (!ReadLink(fb, slot, next)) return false;
    if (!DeleteDataRecord(fb, slot, !first)) return false;
    first = false;
    slot = next;
  }
  return true;
}

}  // namespace

bool AllocateSectionBuffer(std::int32_t size) {
  FreeSectionBuffer();
  sectionBuffer = static_cast<std::uint8_t*>(AllocateMemory(size));
  if (!sectionBuffer) return false;
  sectionBufferSize = size;
  return true;
}

void FreeSectionBuffer() {
  FreeMemory(sectionBuffer);
  sectionBuffer = nullptr;
  sectionBufferSize = 0;
}

bool EnsureSectionBuffer(std::int32_t size) {
  if (sectionBuffer && sectionBufferSize >= size) return true;
  return AllocateSectionBuffer(size);
}

std::int32_t SectionBufferSize() { return sectionBufferSize; }

std::int32_t SectionCount(std::int32_t recordLength, std::int32_t length) {
  if (length <= recordLength - 6) return 1;
  const std::int32_t c = recordLength - 7;
  return 1 + (length - (recordLength - 6) + c - 1) / c;
}

bool AddVariableRecord(Fileblock* fb, std::int32_t& reference, const void* record, std::uint16_t length) {
  if (!HaveSectionBuffer(fb)) return false;
  if (!PrepareFirstSection(fb, static_cast<const std::uint8_t*>(record), length)) return false;
  return AddDataRecord(fb, reference, sectionBuffer);
}

bool WriteVariableRecord(Fileblock* fb, std::int32_t reference, const void* record, std::uint16_t length) {
  if (!HaveSectionBuffer(fb)) return false;
  if (reference == 0) {
    SetEngineError(kEngineReferenceZero);
    return false;
  }
  std::int32_t oldChain = 0;
  if (!ReadLink(fb, reference, oldChain)) return false;
  // Only a record in use has a chain to replace: a free slot's old link may
  // name sections that other records hold by now.
  std::int32_t head = 0;
  if (!ReadDataRecordHead(fb, reference, head)) return false;
  if (head != 0) {
    SetEngineError(kEngineFreeListDamaged);
    return false;
  }
  if (!PrepareFirstSection(fb, static_cast<const std::uint8_t*>(record), length)) return false;
  // The old chain's slots go to the free list before the first section is
  // written, so they are the next ones reused.
  if (oldChain != 0 && !DeleteChain(fb, oldChain, false)) return false;
  return WriteDataRecord(fb, reference, sectionBuffer);
}

bool DeleteVariableRecord(Fileblock* fb, std::int32_t reference) {
  return DeleteChain(fb, reference, true);
}

bool ReadVariableRecord(Fileblock* fb, std::int32_t reference, void* buffer, std::uint16_t& length,
                        bool tolerant) {
  if (!HaveSectionBuffer(fb)) return false;
  const std::int32_t r = fb->descriptors[0].length;
  const std::int32_t limit = length;
  auto* out = static_cast<std::uint8_t*>(buffer);
  std::int32_t got = 0;
  bool withoutHead = false;
  bool ok = tolerant ? ReadDataRecordTolerant(fb, reference, sectionBuffer)
                     : ReadDataRecord(fb, reference, sectionBuffer);
  if (!ok) {
    if (!tolerant || EngineError != kEngineReadWithoutHead) return false;
    withoutHead = true;
    ResetEngineError();
  }
  bool first = true;
  std::int32_t sections = 1;
  for (;;) {
    // The engine writes every section but the last full and none empty but
    // a record of no bytes: a chain that does not add up is refused before
    // its bytes are used, never returned stitched from foreign sections.
    const std::int32_t count = GetWord(sectionBuffer + r - 6);
    const std::int32_t room = first ? r - 6 : r - 7;
    const std::int32_t next = GetLong(sectionBuffer + r - 4);
    if (count > room || (next != 0 && count != room) || (!first && count == 0)) return ChainBroken();
    const std::int32_t take = std::min(count, limit - got);
    if (take > 0) std::memcpy(out + got, sectionBuffer + (first ? 0 : 1), static_cast<std::size_t>(take));
    got += take;
    if (next == 0 || got >= limit) break;
    if (++sections > MaxSections(r)) return ChainBroken();
    if (next < 1 || next > fb->descriptors[0].slotsInUse || next == reference) return ChainBroken();
    if (!ReadDataRecord(fb, next, sectionBuffer)) return false;
    if (sectionBuffer[0] != 1) return ChainBroken();
    first = false;
  }
  length = static_cast<std::uint16_t>(got);
  if (withoutHead) {
    SetEngineError(kEngineReadWithoutHead);
    return false;
  }
  return true;
}
