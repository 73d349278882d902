// Variable-length records: a record longer than the record length R is
// stored as a chain of sections, one record slot each.
//
// Section layout in the data file (little-endian), R = the record length:
//   First section, in the record's own slot (its number is the reference):
//     0      R-6 bytes  the first bytes of the record (at most R-6)
//     R-6    word       number of record bytes in this section
//     R-4    LongInt    slot of the first continuation section, 0 when none
//   Continuation section, in a slot of its own:
//     0      byte       1 (so its first LongInt is never 0 and a scan of the
//                       data file never takes it for a record)
//     1      R-7 bytes  the next bytes of the record (at most R-7)
//     R-6    word       number of record bytes in this section
//     R-4    LongInt    slot of the next continuation section, 0 in the last
//   Section bytes past the record bytes are written as zeros.
//
// Byte counts and links read back are checked before any copy: a count above
// R-6 (first section) or R-7 (continuation), a section other than the last
// that is not full, an empty continuation section, a link outside the record
// slots, a continuation section without its marker, or a chain longer than a
// record can be gives 10415.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "fileblock.h"

constexpr std::int32_t kMaxVariableRecordLength = 65520;

// The engine's one section buffer, shared by all Fileblocks.
bool AllocateSectionBuffer(std::int32_t size);
void FreeSectionBuffer();
// True when the buffer holds at least size bytes (it is allocated anew with
// that size when it is smaller).
bool EnsureSectionBuffer(std::int32_t size);
std::int32_t SectionBufferSize();

// The number of sections a record of the length takes.
std::int32_t SectionCount(std::int32_t recordLength, std::int32_t length);

bool AddVariableRecord(Fileblock* fb, std::int32_t& reference, const void* record, std::uint16_t length);
bool WriteVariableRecord(Fileblock* fb, std::int32_t reference, const void* record, std::uint16_t length);
bool DeleteVariableRecord(Fileblock* fb, std::int32_t reference);
// Reads at most length bytes of the record (a longer record is cut without an
// error); length receives the number of bytes read.
bool ReadVariableRecord(Fileblock* fb, std::int32_t reference, void* buffer, std::uint16_t& length,
                        bool tolerant);

// A section names no owner, so a damaged link or a continuation section
// whose marker was lost can hand one record another record's sections at a
// plausible length. Counts for every slot 1..slots how many chains reach it
// as a continuation, from one pass over the slots (slotAt gives a slot's R
// bytes, nullptr on a failed read): 2 marks a section that two chains reach
// or a slot other than a continuation that a chain reaches. Such a section
// is foreign to one of them, and every record involved is refused: a record
// whose first slot has any claim, and a chain through a slot claimed 2.
// False when a read failed.
bool CountChainClaims(std::int32_t slots, std::int32_t recordLength,
                      const std::function<const std::uint8_t*(std::int32_t)>& slotAt,
                      std::vector<std::uint8_t>& claims);
// The look of CountChainClaims over a whole data file: a record whose chain
// shares a section gives 10010, so that the table is rebuilt and the records
// involved refused.
bool CheckVariableChains(Fileblock* fb);
