// The typed records that a key builder decoded last, found again by their
// bytes. The table builds every key of a record through its own call of the
// key builder: an add builds each key of the buffer, a modify each key of the
// new and of the old record in turn. With the cache the record is decoded
// once per content instead of once per key. Two entries serve the modify's
// alternation; the entry used longer ago gives way to a new content.
//
// The cache is found by content, not by address: a buffer that changed is
// decoded again. One cache per thread, so key builders may run in parallel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Record: Size, the Bytes it was read from, and ReadFrom.
template <class Record>
class DecodedRecordCache {
 public:
  const Record& Decode(const std::uint8_t* bytes) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = entries_[i];
      if (e.filled && std::memcmp(e.record.Bytes.data(), bytes, Record::Size) == 0) {
        lastUsed_ = i;
        return e.record;
      }
    }
    lastUsed_ = 1 - lastUsed_;
    Entry& e = entries_[lastUsed_];
    e.record = Record{};
    e.record.ReadFrom(bytes);
    e.filled = true;
    return e.record;
  }

 private:
  struct Entry {
    Record record;
    bool filled = false;
  };
  std::array<Entry, 2> entries_{};
  std::size_t lastUsed_ = 0;
};
