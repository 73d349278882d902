// Field access on the bytes of a stored record.
//
// Numbers are little-endian; a short string of capacity n takes n + 1 bytes:
// a length byte followed by the characters (bytes behind the length are
// undefined). A record type lists its fields once in a template that runs
// either a RecordReader (bytes to fields) or a RecordWriter (fields to bytes).
//
// The writer leaves a string field untouched when its value equals what the
// bytes already hold, so a record read and written back keeps every byte of
// the fields that were not changed, including a length byte beyond the
// capacity or characters behind the length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The short string at the offset; a length byte above the capacity is read
// as the capacity, so a damaged record never reaches into the next field.
std::string ReadShortString(const std::uint8_t* bytes, std::size_t offset, std::size_t capacity);
// Stores the text cut to the capacity: the length byte and the characters.
void WriteShortString(std::uint8_t* bytes, std::size_t offset, std::size_t capacity,
                      const std::string& text);
std::int32_t ReadLongInt(const std::uint8_t* bytes, std::size_t offset);
void WriteLongInt(std::uint8_t* bytes, std::size_t offset, std::int32_t value);

class RecordReader {
 public:
  explicit RecordReader(const std::uint8_t* bytes) : bytes_(bytes) {}
  void Long(std::size_t offset, std::int32_t& value) const;
  void Long(std::size_t offset, std::uint32_t& value) const;
  void Word(std::size_t offset, std::uint16_t& value) const;
  void Small(std::size_t offset, std::int16_t& value) const;
  void Byte(std::size_t offset, std::uint8_t& value) const;
  void Char(std::size_t offset, char& value) const;
  void Single(std::size_t offset, float& value) const;
  void String(std::size_t offset, std::size_t capacity, std::string& value) const;

 private:
  const std::uint8_t* bytes_;
};

class RecordWriter {
 public:
  explicit RecordWriter(std::uint8_t* bytes) : bytes_(bytes) {}
  void Long(std::size_t offset, const std::int32_t& value) const;
  void Long(std::size_t offset, const std::uint32_t& value) const;
  void Word(std::size_t offset, const std::uint16_t& value) const;
  void Small(std::size_t offset, const std::int16_t& value) const;
  void Byte(std::size_t offset, const std::uint8_t& value) const;
  void Char(std::size_t offset, const char& value) const;
  void Single(std::size_t offset, const float& value) const;
  void String(std::size_t offset, std::size_t capacity, const std::string& value) const;

 private:
  std::uint8_t* bytes_;
};

// Runs a field map over no bytes and keeps the end of the furthest field it
// names, so that a record type can check at compile time that its map stays
// inside its size.
class RecordExtent {
 public:
  constexpr void Long(std::size_t offset, const auto&) const { Reach(offset + 4); }
  constexpr void Word(std::size_t offset, const std::uint16_t&) const { Reach(offset + 2); }
  constexpr void Small(std::size_t offset, const std::int16_t&) const { Reach(offset + 2); }
  constexpr void Byte(std::size_t offset, const std::uint8_t&) const { Reach(offset + 1); }
  constexpr void Char(std::size_t offset, const char&) const { Reach(offset + 1); }
  constexpr void Single(std::size_t offset, const float&) const { Reach(offset + 4); }
  constexpr void String(std::size_t offset, std::size_t capacity, const std::string&) const {
    Reach(offset + 1 + capacity);
  }
  constexpr explicit RecordExtent(std::size_t& end) : end_(&end) {}

 private:
  constexpr void Reach(std::size_t end) const {
    if (end > *end_) *end_ = end;
  }
  std::size_t* end_;
};

// The end of the furthest field of a record type's field map.
template <class Record, class Map>
constexpr std::size_t FieldMapEnd(Map map) {
  Record record;
  std::size_t end = 0;
  map(record, RecordExtent(end));
  return end;
}
