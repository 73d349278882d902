/*
 * Checks that the engine stores a variable-length record as a chain of fixed 21-byte sections in
 * the fileblock P and reads it back. The fixture starts the engine, sets a 21-byte section buffer,
 * creates and opens the fileblock, and tears these down in reverse order. The tests read P.DAT
 * directly: slot s starts at byte s*21, a continuation section has a marker in its first byte, a
 * byte count word sits at offset 15 and the link to the next section at 17. The cases cover chain
 * layout, rewrite and delete, damaged sections, a missing buffer and random operations checked
 * against a map.
 */
#include "varrecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "engine.h"
#include "engineerror.h"
#include "tempdir.h"

namespace {

class VarRecordTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ASSERT_EQ(StartEngine(16), 16);
    ASSERT_TRUE(SetVariableBuffer(21));
    ASSERT_TRUE(EngineCreateFileblock(Path("P"), 21, 0, nullptr));
    ASSERT_TRUE(EngineOpenFileblock(fb_, Path("P"), false, false, false, false));
  }
  void TearDown() override {
    ReleaseVariableBuffer();
    StopEngine();
    TempDirTest::TearDown();
  }
  // Makes n bytes counting up from seed and wrapping at 256, with the first min(n, 4) bytes
  // zeroed, so Bytes(6, 7) gives 0 0 0 0 11 12.
  static std::vector<std::uint8_t> Bytes(int n, int seed) {
    std::vector<std::uint8_t> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), static_cast<std::uint8_t>(seed));
    std::fill(v.begin(), v.begin() + std::min(n, 4), 0);
    return v;
  }
  // limit is both the buffer size and the most the engine may deliver; the engine writes back the
  // delivered length, which trims the vector, so a limit below the record size yields its prefix.
  std::vector<std::uint8_t> Read(std::int32_t ref, std::uint16_t limit = 65520) {
    std::vector<std::uint8_t> out(limit);
    std::uint16_t length = limit;
    EXPECT_TRUE(EngineReadVariableRecord(fb_, ref, out.data(), length)) << EngineError;
    out.resize(length);
    return out;
  }
  // The link to the next section held by the section in the slot.
  std::int32_t Link(std::int32_t slot) {
    auto dat = ReadFile("P.DAT");
    // The link is the four-byte value at offset 17 of the slot, and the whole file is reread on
    // each call so the value reflects the current file contents.
    return GetLong(&dat[static_cast<std::size_t>(slot) * 21 + 17]);
  }
  Fileblock* fb_ = nullptr;
};

TEST_F(VarRecordTest, SectionCountsAndChainOrder) {
  const std::pair<int, int> cases[] = {{15, 1}, {16, 2}, {29, 2}, {30, 3}, {44, 4}};
  // A first section carries at most 15 data bytes and each continuation 14, so 29 = 15 + 14 fits
  // in two sections while 30 needs three.
  for (auto [length, sections] : cases) EXPECT_EQ(SectionCount(21, length), sections) << length;

  // In an empty table the 44-byte record is written last section first.
  auto record = Bytes(44, 7);
  std::int32_t ref = 0;
  ASSERT_TRUE(EngineAddVariableRecord(fb_, ref, record.data(), 44));
  // The first section lands in the highest slot, 4, and the chain runs down through 3 and 2 to
  // slot 1, whose link of 0 ends it.
  EXPECT_EQ(ref, 4);
  EXPECT_EQ(Link(4), 3);
  EXPECT_EQ(Link(3), 2);
  EXPECT_EQ(Link(2), 1);
  EXPECT_EQ(Link(1), 0);
  EXPECT_EQ(EngineUsedRecords(fb_), 4);
  auto dat = ReadFile("P.DAT");
  EXPECT_EQ(dat[21], 1);                    // continuation marker
  EXPECT_EQ(GetWord(&dat[21 + 15]), 1);     // 44 = 15 + 14 + 14 + 1
  EXPECT_EQ(GetWord(&dat[4 * 21 + 15]), 15);
  EXPECT_EQ(dat[21 + 2], 0);                // bytes past the count are zeros

  EXPECT_EQ(Read(ref), record);
  EXPECT_EQ(Read(ref, 4), std::vector<std::uint8_t>(record.begin(), record.begin() + 4));
  EXPECT_EQ(Read(ref, 20), std::vector<std::uint8_t>(record.begin(), record.begin() + 20));
}

TEST_F(VarRecordTest, RewriteAndDeleteFreeTheOldSections) {
  auto longRecord = Bytes(44, 1);
  std::int32_t ref = 0;
  ASSERT_TRUE(EngineAddVariableRecord(fb_, ref, longRecord.data(), 44));
  auto shortRecord = Bytes(16, 9);
  ASSERT_TRUE(EngineWriteVariableRecord(fb_, ref, shortRecord.data(), 16));
  EXPECT_EQ(Read(ref), shortRecord);
  // Cutting the record from 44 bytes to 16 leaves two sections in use, so two continuation
  // sections were freed.
  EXPECT_EQ(EngineUsedRecords(fb_), 2);
  // The old continuation slots are on the free list and reused next.
  std::int32_t other = 0;
  auto third = Bytes(15, 3);
  ASSERT_TRUE(EngineAddVariableRecord(fb_, other, third.data(), 15));
  EXPECT_LE(other, 3);
  ASSERT_TRUE(EngineDeleteVariableRecord(fb_, ref));
  EXPECT_EQ(EngineUsedRecords(fb_), 1);
  EXPECT_EQ(Read(other), third);
  EXPECT_FALSE(EngineDeleteVariableRecord(fb_, ref));
  EXPECT_EQ(EngineError, kEngineFreeListDamaged);
}

TEST_F(VarRecordTest, DamagedSectionsAreRefused) {
  auto record = Bytes(44, 7);
  std::int32_t ref = 0;
  ASSERT_TRUE(EngineAddVariableRecord(fb_, ref, record.data(), 44));
  // Flushing makes P.DAT on disk hold the whole chain before it is copied as the pristine image.
  ASSERT_TRUE(EngineFlushFileblock(fb_));
  struct Case {
    const char* what;
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
    std::int32_t code;
  } cases[] = {
      {"first count above R-6", 4 * 21 + 15, {16, 0}, kEngineChainBroken},
      {"continuation count above R-7", 3 * 21 + 15, {15, 0}, kEngineChainBroken},
      {"continuation without marker", 3 * 21, {0}, kEngineChainBroken},
      {"link outside the file", 2 * 21 + 17, {9, 0, 0, 0}, kEngineChainBroken},
      {"section before the last not full", 4 * 21 + 15, {14, 0}, kEngineChainBroken},
      {"empty continuation", 2 * 21 + 15, {0, 0}, kEngineChainBroken},
  };
  auto pristine = ReadFile("P.DAT");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case closes the fileblock, restores the pristine file, applies one patch and reopens,
    // so only one fault is present at a time.
    ASSERT_TRUE(EngineCloseFileblock(fb_));
    WriteFile("P.DAT", pristine);
    PatchFile("P.DAT", c.offset, c.bytes);
    ASSERT_TRUE(EngineOpenFileblock(fb_, Path("P"), false, false, false, false));
    std::vector<std::uint8_t> out(100);
    std::uint16_t length = 100;
    EXPECT_FALSE(EngineReadVariableRecord(fb_, ref, out.data(), length));
    EXPECT_EQ(EngineError, c.code);
  }
}

TEST_F(VarRecordTest, NoSectionBufferIsReported) {
  ASSERT_TRUE(ReleaseVariableBuffer());
  auto record = Bytes(10, 1);
  std::int32_t ref = 0;
  EXPECT_FALSE(EngineAddVariableRecord(fb_, ref, record.data(), 10));
  EXPECT_EQ(EngineError, kEngineNoSectionBuffer);
  // Restoring a 21-byte buffer lets the same add succeed without reopening the fileblock.
  ASSERT_TRUE(EnsureVariableBuffer(21));
  EXPECT_TRUE(EngineAddVariableRecord(fb_, ref, record.data(), 10));
}

}  // namespace

namespace {

// Random adds, rewrites and deletes against a model of the records.
TEST_F(VarRecordTest, RandomizedAgainstModel) {
  std::mt19937 rng(99);
  std::map<std::int32_t, std::vector<std::uint8_t>> model;
  for (int op = 0; op < 1500; ++op) {
    // Only adds are chosen while the model is empty, since pick needs at least one record; record
    // lengths run from 0 to 119 bytes.
    const int kind = model.empty() ? 0 : static_cast<int>(rng() % 3);
    auto record = Bytes(static_cast<int>(rng() % 120), static_cast<int>(rng()));
    auto pick = [&] {
      auto it = model.begin();
      std::advance(it, static_cast<long>(rng() % model.size()));
      return it;
    };
    if (kind == 0) {
      std::int32_t ref = 0;
      ASSERT_TRUE(EngineAddVariableRecord(fb_, ref, record.data(), static_cast<std::uint16_t>(record.size())));
      // A new reference must not match a live record's reference, which would mean a slot in use
      // was handed out again.
      ASSERT_FALSE(model.count(ref));
      model[ref] = record;
    } else if (kind == 1) {
      auto it = pick();
      ASSERT_TRUE(EngineWriteVariableRecord(fb_, it->first, record.data(), static_cast<std::uint16_t>(record.size())));
      it->second = record;
    } else {
      auto it = pick();
      ASSERT_TRUE(EngineDeleteVariableRecord(fb_, it->first));
      model.erase(it);
    }
  }
  std::int32_t sections = 0;
  for (const auto& [ref, record] : model) {
    EXPECT_EQ(Read(ref), record);
    sections += SectionCount(21, static_cast<std::int32_t>(record.size()));
  }
  // The used count must equal the sections the surviving records need, so no freed section may
  // still count as used.
  EXPECT_EQ(EngineUsedRecords(fb_), sections);
  // A deleted record's slot cannot be rewritten.
  std::int32_t ref = 0;
  auto record = Bytes(40, 1);
  ASSERT_TRUE(EngineAddVariableRecord(fb_, ref, record.data(), 40));
  ASSERT_TRUE(EngineDeleteVariableRecord(fb_, ref));
  // Rewriting a deleted record fails with the same free-list error as deleting it twice.
  EXPECT_FALSE(EngineWriteVariableRecord(fb_, ref, record.data(), 40));
  EXPECT_EQ(EngineError, kEngineFreeListDamaged);
}

}  // namespace
