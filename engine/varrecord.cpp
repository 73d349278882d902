/*
 * Stores records longer than one slot as chains of sections in the data file. Every section passes
 * through one section buffer that all Fileblocks share, and it must hold at least the record
 * length R. A write builds the continuation chain back to front before the first section, so each
 * section already knows its successor's slot. Reads and deletes walk the links forward, and
 * MaxSections caps how many sections a chain may have. CountChainClaims and CheckVariableChains
 * scan all slots once to find sections that more than one chain reaches. Failures set EngineError
 * and return false.
 */
#include "varrecord.h"

#include <algorithm>
#include <cstring>

#include "engineerror.h"

namespace {

// Each call that uses the buffer overwrites it, so its contents never outlast the next add, write
// or read.
std::uint8_t* sectionBuffer = nullptr;
std::int32_t sectionBufferSize = 0;

// Each section fills R bytes of the buffer, so a missing buffer or one shorter than R gives
// kEngineNoSectionBuffer.
bool HaveSectionBuffer(const Fileblock* fb) {
  if (sectionBuffer && sectionBufferSize >= fb->descriptors[0].length) return true;
  SetEngineError(kEngineNoSectionBuffer);
  return false;
}

bool ChainBroken() {
  SetEngineError(kEngineChainBroken);
  return false;
}

// This cap stops the walk along a looping chain: for r = 100 it is 65425 / 94 + 2 = 698.
std::int32_t MaxSections(std::int32_t r) { return (65525 - r) / (r - 6) + 2; }

// Adds the continuation sections of the bytes, last one first, so that
// each links to the slot its successor received.
bool WriteChain(Fileblock* fb, const std::uint8_t* bytes, std::int32_t n, std::int32_t& start) {
  const std::int32_t r = fb->descriptors[0].length;
  const std::int32_t c = r - 7;
  // Each continuation holds c = R - 7 bytes. For R = 100 and n = 200 there are 3 parts, written in
  // the order 14, 93, 93 bytes, and start ends as the slot of the part that holds bytes 0..92.
  const std::int32_t parts = (n + c - 1) / c;
  std::int32_t next = 0;
  for (std::int32_t i = parts - 1; i >= 0; --i) {
    const std::int32_t count = i == parts - 1 ? n - c * (parts - 1) : c;
    std::memset(sectionBuffer, 0, static_cast<std::size_t>(r));
    sectionBuffer[0] = 1;
    std::memcpy(sectionBuffer + 1, bytes + i * c, static_cast<std::size_t>(count));
    PutWord(sectionBuffer + r - 6, static_cast<std::uint16_t>(count));
    PutLong(sectionBuffer + r - 4, next);
    // next goes in as the successor's slot (already stored at R-4) and comes back as the new
    // section's slot, which the preceding part then links to.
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
  // The chain is written first because it reuses the section buffer; only afterwards is the buffer
  // filled with the first section, which the caller then adds or writes.
  if (length > r - 6 && !WriteChain(fb, record + (r - 6), length - (r - 6), chain)) return false;
  std::memset(sectionBuffer, 0, static_cast<std::size_t>(r));
  if (head > 0) std::memcpy(sectionBuffer, record, static_cast<std::size_t>(head));
  PutWord(sectionBuffer + r - 6, static_cast<std::uint16_t>(head));
  PutLong(sectionBuffer + r - 4, chain);
  return true;
}

bool ReadLink(Fileblock* fb, std::int32_t slot, std::int32_t& link) {
  const std::int32_t r = fb->descriptors[0].length;
  // Slot n occupies bytes n*R to n*R+R-1 of the data file, so its link is the slot's last four
  // bytes.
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
    // A cycle ends with kEngineChainBroken after limit sections; the slots already visited stay
    // deleted.
    if (++sections > limit) return ChainBroken();
    std::int32_t next = 0;
    // The link is read before the slot is deleted, because the delete may overwrite it; the third
    // argument is false only for the reference's own slot when first is set.
    if (!ReadLink(fb, slot, next)) return false;
    if (!DeleteDataRecord(fb, slot, !first)) return false;
    first = false;
    slot = next;
  }
  return true;
}

}  // namespace

bool AllocateSectionBuffer(std::int32_t size) {
  // The old buffer is freed first, so a failed allocation leaves no buffer and a size of 0.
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

// For recordLength 100 and length 200, 94 bytes fit in the first section and the other 106 need
// ceil(106/93) = 2 continuations, giving 3; a length of 0 still takes one section.
std::int32_t SectionCount(std::int32_t recordLength, std::int32_t length) {
  if (length <= recordLength - 6) return 1;
  const std::int32_t c = recordLength - 7;
  return 1 + (length - (recordLength - 6) + c - 1) / c;
}

bool AddVariableRecord(Fileblock* fb, std::int32_t& reference, const void* record, std::uint16_t length) {
  if (!HaveSectionBuffer(fb)) return false;
  if (!PrepareFirstSection(fb, static_cast<const std::uint8_t*>(record), length)) return false;
  // The continuations are added before the first section, so they take slots ahead of the one that
  // reference receives.
  return AddDataRecord(fb, reference, sectionBuffer);
}

bool WriteVariableRecord(Fileblock* fb, std::int32_t reference, const void* record, std::uint16_t length) {
  if (!HaveSectionBuffer(fb)) return false;
  if (reference == 0) {
    SetEngineError(kEngineReferenceZero);
    return false;
  }
  std::int32_t oldChain = 0;
  // The old link is read before the new chain exists, so DeleteChain below removes only the old
  // sections.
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
  // limit is the caller's buffer capacity, taken from the incoming length; once it is reached,
  // copying stops and the rest of the chain stays unread.
  const std::int32_t limit = length;
  auto* out = static_cast<std::uint8_t*>(buffer);
  std::int32_t got = 0;
  bool withoutHead = false;
  bool ok = tolerant ? ReadDataRecordTolerant(fb, reference, sectionBuffer)
                     : ReadDataRecord(fb, reference, sectionBuffer);
  if (!ok) {
    // In tolerant mode a slot read without its head is still decoded: the error is cleared for the
    // walk and set again at the end, with buffer and length filled.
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
    // First-section bytes start at offset 0, and continuation bytes start at offset 1, after the
    // marker.
    if (take > 0) std::memcpy(out + got, sectionBuffer + (first ? 0 : 1), static_cast<std::size_t>(take));
    got += take;
    if (next == 0 || got >= limit) break;
    if (++sections > MaxSections(r)) return ChainBroken();
    // next == reference catches a link back to the first section; longer loops end at the
    // MaxSections cap.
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

bool CountChainClaims(std::int32_t slots, std::int32_t r,
                      const std::function<const std::uint8_t*(std::int32_t)>& slotAt,
                      std::vector<std::uint8_t>& claims) {
  enum : std::uint8_t { kOther, kFirst, kContinuation };
  // Index n stands for slot n, so the vectors have slots + 1 entries and entry 0 stays unused.
  const auto size = static_cast<std::size_t>(std::max(slots, 0)) + 1;
  std::vector<std::uint8_t> kind(size, kOther);
  std::vector<std::int32_t> link(size, 0);
  for (std::int32_t n = 1; n <= slots; ++n) {
    const std::uint8_t* slot = slotAt(n);
    if (!slot) return false;
    // A slot whose first LongInt is 0 is taken as a record's first section. A continuation's
    // marker byte keeps that LongInt nonzero, and any other slot takes no part in the count.
    if (GetLong(slot) == 0) {
      kind[n] = kFirst;
    } else if (slot[0] == 1) {
      kind[n] = kContinuation;
    } else {
      continue;
    }
    link[n] = GetLong(slot + r - 4);
  }
  claims.assign(size, 0);
  const std::int32_t limit = MaxSections(r);
  // Chains 5→7→9 and 6→9 give claims[7] = 1 and claims[9] = 2, and a chain that loops over its own
  // continuations also counts a slot twice. A walk stops at a zero or out-of-range link or after
  // MaxSections steps.
  for (std::int32_t n = 1; n <= slots; ++n) {
    if (kind[n] != kFirst) continue;
    std::int32_t next = link[n];
    for (std::int32_t step = 1; step <= limit && next >= 1 && next <= slots; ++step) {
      if (kind[next] != kContinuation) {
        claims[next] = 2;  // a first section (or a free slot) in a chain
        break;
      }
      if (claims[next] < 2) ++claims[next];
      next = link[next];
    }
  }
  return true;
}

bool CheckVariableChains(Fileblock* fb) {
  const std::int32_t r = fb->descriptors[0].length;
  const std::int32_t slots = fb->descriptors[0].slotsInUse;
  // Whole slots in blocks of about 32 KiB.
  const std::int32_t perBlock = std::max<std::int32_t>(1, 32768 / r);
  std::vector<std::uint8_t> block(static_cast<std::size_t>(perBlock) * static_cast<std::size_t>(r));
  std::int32_t first = 0, count = 0;
  std::vector<std::uint8_t> claims;
  const bool read = CountChainClaims(slots, r, [&](std::int32_t n) -> const std::uint8_t* {
    // CountChainClaims asks for slots 1..slots in ascending order, so each block is read once;
    // count is cut short at the last slot.
    if (n >= first + count) {
      first = n;
      count = std::min(perBlock, slots - n + 1);
      if (!EngineFileRead(fb->data, static_cast<std::int64_t>(n) * r, block.data(),
                          static_cast<std::size_t>(count) * static_cast<std::size_t>(r)))
        return nullptr;
    }
    return block.data() + static_cast<std::size_t>(n - first) * static_cast<std::size_t>(r);
  }, claims);
  if (!read) return false;
  // A claim of 1 is the normal case of one chain per continuation, and a 2 anywhere makes the
  // whole file fail with kEngineNotClosedProperly.
  if (std::find_if(claims.begin(), claims.end(), [](std::uint8_t c) { return c > 1; }) != claims.end()) {
    SetEngineError(kEngineNotClosedProperly);
    return false;
  }
  return true;
}
