/*
 * Turns the little-endian numbers and length-prefixed short strings of stored records into typed
 * values and back, at byte offsets the caller gives. RecordReader and RecordWriter offer the same
 * method names, so one field-map template can run either of them: the reader fills the fields from
 * the bytes and the writer puts them back. Every call expects the offset plus the field's width to
 * lie inside the caller's buffer.
 */
#include "recordbytes.h"

#include <algorithm>
#include <cstring>

namespace {

// Byte 0 is the lowest, so the bytes 01 02 00 00 give 0x201, which is 513.
std::uint32_t ReadU32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

void WriteU32(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
  p[2] = static_cast<std::uint8_t>(v >> 16);
  p[3] = static_cast<std::uint8_t>(v >> 24);
}

std::uint16_t ReadU16(const std::uint8_t* p) {
  // Both bytes are promoted to int, combined, and then cut back to 16 bits.
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

void WriteU16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace

std::string ReadShortString(const std::uint8_t* bytes, std::size_t offset, std::size_t capacity) {
  // A length byte larger than the capacity is clamped. With length byte 9 and capacity 6, only 6
  // characters are read.
  const std::size_t length = std::min<std::size_t>(bytes[offset], capacity);
  return std::string(reinterpret_cast<const char*>(bytes + offset + 1), length);
}

void WriteShortString(std::uint8_t* bytes, std::size_t offset, std::size_t capacity,
                      const std::string& text) {
  // The length is also capped at 255 so that it fits the single length byte. Bytes behind the new
  // length keep whatever they held before.
  const std::size_t length = std::min({text.size(), capacity, std::size_t{255}});
  bytes[offset] = static_cast<std::uint8_t>(length);
  std::memcpy(bytes + offset + 1, text.data(), length);
}

std::int32_t ReadLongInt(const std::uint8_t* bytes, std::size_t offset) {
  // Converting to int32 wraps modulo 2^32, so the bytes FF FF FF FF read as -1.
  return static_cast<std::int32_t>(ReadU32(bytes + offset));
}

void WriteLongInt(std::uint8_t* bytes, std::size_t offset, std::int32_t value) {
  WriteU32(bytes + offset, static_cast<std::uint32_t>(value));
}

void RecordReader::Long(std::size_t offset, std::int32_t& value) const {
  value = ReadLongInt(bytes_, offset);
}
void RecordReader::Long(std::size_t offset, std::uint32_t& value) const {
  value = ReadU32(bytes_ + offset);
}
void RecordReader::Word(std::size_t offset, std::uint16_t& value) const {
  value = ReadU16(bytes_ + offset);
}
void RecordReader::Small(std::size_t offset, std::int16_t& value) const {
  // The 16-bit pattern is reinterpreted the same way, so FF FF reads as -1.
  value = static_cast<std::int16_t>(ReadU16(bytes_ + offset));
}
void RecordReader::Byte(std::size_t offset, std::uint8_t& value) const { value = bytes_[offset]; }
void RecordReader::Char(std::size_t offset, char& value) const {
  value = static_cast<char>(bytes_[offset]);
}
void RecordReader::Single(std::size_t offset, float& value) const {
  // Copying the bits with memcpy reads the float's bit pattern in file byte order, whatever the
  // host's order is.
  const std::uint32_t bits = ReadU32(bytes_ + offset);
  std::memcpy(&value, &bits, sizeof value);
}
void RecordReader::String(std::size_t offset, std::size_t capacity, std::string& value) const {
  value = ReadShortString(bytes_, offset, capacity);
}

void RecordWriter::Long(std::size_t offset, const std::int32_t& value) const {
  WriteLongInt(bytes_, offset, value);
}
void RecordWriter::Long(std::size_t offset, const std::uint32_t& value) const {
  WriteU32(bytes_ + offset, value);
}
void RecordWriter::Word(std::size_t offset, const std::uint16_t& value) const {
  WriteU16(bytes_ + offset, value);
}
void RecordWriter::Small(std::size_t offset, const std::int16_t& value) const {
  WriteU16(bytes_ + offset, static_cast<std::uint16_t>(value));
}
void RecordWriter::Byte(std::size_t offset, const std::uint8_t& value) const {
  bytes_[offset] = value;
}
void RecordWriter::Char(std::size_t offset, const char& value) const {
  bytes_[offset] = static_cast<std::uint8_t>(value);
}
void RecordWriter::Single(std::size_t offset, const float& value) const {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  WriteU32(bytes_ + offset, bits);
}
void RecordWriter::String(std::size_t offset, std::size_t capacity,
                          const std::string& value) const {
  // The value is cut first so that the comparison sees exactly what would be stored. When they are
  // equal, nothing is written. A field with length byte 9 and capacity 6, written back with the
  // same 6 characters, keeps its 9.
  const std::string stored = value.substr(0, capacity);
  if (ReadShortString(bytes_, offset, capacity) != stored) {
    WriteShortString(bytes_, offset, capacity, stored);
  }
}
