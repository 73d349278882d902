// The bytes of a table's files after a fixed piece of work: adds that split,
// share and grow every tree while the page pool overflows many times, then
// deletes, key changes and adds into the freed slots. The hashes were taken
// from the engine as it stood; any change to the layout, to the order or
// contents of page writes that reach the files, or to slot and page reuse
// shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tablefixture.h"

namespace {

// Record (R = 80): 0 head, 4 id, 8..27 name, 28..30 code, 31 class byte,
// 32..61 text.
constexpr int kLength = 80;
constexpr std::uint8_t kKeyLengths[] = {5, 20, 3, 30, 1, 25};

void BuildByteKey(const std::uint8_t* r, int keyNr, std::string& key) {
  const char* c = reinterpret_cast<const char*>(r);
  switch (keyNr) {
    case 1: key = LongToKeyStr(GetInt(r, 4)); break;
    case 2: key.assign(c + 8, strnlen(c + 8, 20)); break;
    case 3: key.assign(c + 28, 3); break;
    case 4: key.assign(c + 32, strnlen(c + 32, 30)); break;
    case 5: key.assign(1, c[31]); break;
    case 6:
      key.assign(c + 8, strnlen(c + 8, 20));
      key += LongToKeyStr(GetInt(r, 4));
      break;
    default: break;
  }
}

// A small fixed generator, so the work is the same on every platform.
struct Lcg {
  std::uint32_t state;
  std::uint32_t Next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
};

std::uint64_t Fnv1a(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::uint8_t b : bytes) {
    h ^= b;
    h *= 1099511628211ull;
  }
  return h;
}

class FileBytesTest : public TableTest {
 protected:
  DataTable* MakeByteTable() {
    DataTable* t = InitDataTable("BYTES", "QZBYTES", false, false, false, true, kLength, 6,
                                 nullptr, kLength, BuildByteKey, 32);
    tables.push_back(t);
    for (int k = 1; k <= 6; ++k) DefineKey(t, k, kKeyLengths[k - 1], k != 1 && k != 6);
    SetAutoNumberField(t, 1, reinterpret_cast<std::int32_t*>(t->RecordBuffer + 4));
    return t;
  }
  void FillRandom(DataTable* t, Lcg& rng) {
    std::uint8_t* r = t->RecordBuffer;
    const std::int32_t id = GetInt(r, 4);
    ClearRecordBuffer(t);
    PutInt(r, 4, id);
    const int nameLength = 3 + static_cast<int>(rng.Next() % 15);
    for (int i = 0; i < nameLength; ++i) r[8 + i] = static_cast<std::uint8_t>('A' + rng.Next() % 26);
    for (int i = 0; i < 3; ++i) r[28 + i] = static_cast<std::uint8_t>('0' + rng.Next() % 10);
    r[31] = static_cast<std::uint8_t>(rng.Next() % 256);
    const int textLength = static_cast<int>(rng.Next() % 31);
    for (int i = 0; i < textLength; ++i) r[32 + i] = static_cast<std::uint8_t>(1 + rng.Next() % 255);
  }
  std::uint64_t Hash(const std::string& name) const { return Fnv1a(ReadFile(name)); }
};

TEST_F(FileBytesTest, FixedWorkGivesKnownFiles) {
  DataTable* t = MakeByteTable();
  Lcg rng{12345};
  for (int i = 1; i <= 2500; ++i) {
    PutInt(t->RecordBuffer, 4, 0);
    FillRandom(t, rng);
    AddRecord(t);
    ASSERT_EQ(ShellStatus, 0) << i;
    if (i % 500 == 0) FlushTable(t);
  }
  // What a flush leaves on disk, the table still open.
  const std::uint64_t flushedDat = Hash("QZBYTES.DAT");
  const std::uint64_t flushedIx = Hash("QZBYTES.IX");

  for (int n = 1; n <= 2500; ++n) {
    const std::uint32_t pick = rng.Next() % 5;
    if (pick > 1) continue;
    GetRecord(t, n);
    ASSERT_EQ(ShellStatus, 0) << n;
    if (pick == 0) {
      DeleteRecord(t, 0);
    } else {
      FillRandom(t, rng);
      ModifyRecord(t);
    }
    ASSERT_EQ(ShellStatus, 0) << n;
  }
  for (int i = 0; i < 600; ++i) {
    PutInt(t->RecordBuffer, 4, 0);
    FillRandom(t, rng);
    AddRecord(t);
    ASSERT_EQ(ShellStatus, 0) << i;
  }
  DoneDataTable(t);
  tables.clear();
  delete t;

  struct Expected {
    const char* what;
    std::uint64_t actual, expected;
  };
  const Expected files[] = {
      {"data file after the flush", flushedDat, 15114707012334200418ull},
      {"index file after the flush", flushedIx, 2032804287642827513ull},
      {"data file after the close", Hash("QZBYTES.DAT"), 13087502325105268869ull},
      {"index file after the close", Hash("QZBYTES.IX"), 13280099013949126938ull},
  };
  for (const Expected& f : files) EXPECT_EQ(f.actual, f.expected) << f.what;
}

}  // namespace
