/*
 * Checks that DecodedRecordCache decodes a record buffer only when its bytes differ from a content
 * it already holds, whether or not the pointer is the same. CountedRecord counts each decode
 * through a global counter, and each case reads buffers in a set order and expects a decode total.
 * A second test checks that the QSO key builder follows a buffer that is rewritten in place
 * between calls.
 */
#include "decodedrecordcache.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "contestqsorecord.h"
#include "datafilekeys.h"

namespace {

// Raised by every CountedRecord::ReadFrom; each case resets it before its reads.
int decodes = 0;

struct CountedRecord {
  static constexpr std::size_t Size = 4;
  std::array<std::uint8_t, Size> Bytes{};
  int First = 0;
  void ReadFrom(const std::uint8_t* record) {
    ++decodes;
    std::copy(record, record + Size, Bytes.begin());
    First = record[0];
  }
};

TEST(DecodedRecordCache, DecodesEachContentOnceAndAChangedBufferAgain) {
  struct Case {
    const char* name;
    std::vector<int> reads;  // index into the buffers, or -1: buffer 0 changes
    int decodes;
  };
  // Buffers 0 and 2 hold equal bytes and count as one content. In the last case, 0 and 1 decode, 3
  // replaces 0, 1 is still held, and 0 decodes again, so the cache keeps two contents and drops
  // the one used longer ago: four decodes.
  const Case cases[] = {
      {"an add builds 27 keys of one buffer", std::vector<int>(27, 0), 1},
      {"a modify alternates new and old", {0, 1, 0, 1, 0, 1, 0, 1}, 2},
      {"two buffers with the same bytes", {0, 2, 0, 2}, 1},
      {"a changed buffer is read again", {0, 0, -1, 0, 0}, 2},
      {"a third content replaces the one used longer ago", {0, 1, 3, 1, 0}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<std::array<std::uint8_t, 4>, 4> buffers{{{1, 0, 0, 0}, {2, 0, 0, 0}, {1, 0, 0, 0}, {3, 0, 0, 0}}};
    DecodedRecordCache<CountedRecord> cache;
    decodes = 0;
    for (const int read : c.reads) {
      if (read < 0) {
        // Buffer 0 changes in place, so the cache must notice the change from the bytes, since the
        // pointer stays the same.
        buffers[0][0] = 9;
        continue;
      }
      const auto& bytes = buffers[static_cast<std::size_t>(read)];
      EXPECT_EQ(cache.Decode(bytes.data()).First, bytes[0]);
    }
    EXPECT_EQ(decodes, c.decodes);
  }
}

// The QSO key builder answers from the buffer as it is now, also when the
// same buffer held another QSO a moment ago.
TEST(DecodedRecordCache, QsoKeysFollowTheBuffer) {
  std::array<std::uint8_t, ContestQsoRecord::Size> buffer{};
  ContestQsoRecord qso;
  std::string key;
  for (const char* call : {"DL1ABC", "OK2XYZ", "DL1ABC"}) {
    qso.Call = call;
    qso.WriteTo(buffer.data());
    BuildContestQsoKey(buffer.data(), 6, key);
    // The call is padded to the 14 characters of key 6, and each pass must show the call just
    // written, not one decoded earlier.
    EXPECT_EQ(key, std::string(call) + std::string(8, ' '));
  }
}

}  // namespace
