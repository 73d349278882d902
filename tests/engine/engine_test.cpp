/*
 * Drives the public engine layer end to end. A fixture starts the engine with 160 buffers for each
 * test and stops it afterwards if it is still running. Helpers create and open a fileblock and add
 * records together with their key-1 entries. The tests check that calls fail with
 * kEngineNotStarted before StartEngine, that the handle, key-number and read-only guards set their
 * codes, and how key searches walk equal and missing keys. They also check that closing,
 * EngineExitProc and StopEngine write the status byte at offset 20 of the .DAT file back to 0.
 */
#include "engine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engineerror.h"
#include "tempdir.h"

namespace {

class EngineTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ASSERT_EQ(StartEngine(160), 160);
  }
  void TearDown() override {
    // A test may have stopped the engine itself, and a second StopEngine would fail with
    // kEngineNotStarted.
    if (EngineStarted()) StopEngine();
    TempDirTest::TearDown();
  }
  // Failures are reported with EXPECT rather than ASSERT so the helper can still return; callers
  // ASSERT_NE on the result themselves.
  Fileblock* CreateAndOpen(const std::string& name, std::int32_t r, std::vector<KeyDefinition> keys) {
    EXPECT_TRUE(EngineCreateFileblock(Path(name), r, static_cast<int>(keys.size()), keys.data())) << EngineError;
    Fileblock* fb = nullptr;
    EXPECT_TRUE(EngineOpenFileblock(fb, Path(name), false, false, false, false)) << EngineError;
    return fb;
  }
  std::int32_t AddWithKey(Fileblock* fb, const std::string& key) {
    // Builds a zero-filled record of the fileblock's length and copies the key in after the first
    // four bytes, cut to fit: with R = 30 up to 26 key bytes fit. The new reference is then
    // entered under key 1, so record and key agree.
    std::vector<std::uint8_t> rec(static_cast<std::size_t>(EngineRecordLength(fb)), 0);
    std::memcpy(rec.data() + 4, key.data(), std::min<std::size_t>(key.size(), rec.size() - 4));
    std::int32_t ref = 0;
    EXPECT_TRUE(EngineAddRecord(fb, ref, rec.data())) << EngineError;
    EXPECT_TRUE(EngineAddKey(fb, 1, ref, key)) << EngineError;
    return ref;
  }
};

TEST(EngineStart, EveryOperationNeedsAStartedEngine) {
  ASSERT_FALSE(EngineStarted());
  Fileblock* fb = nullptr;
  std::int32_t ref = 0;
  std::string key;
  // Each call is made with no engine running; StopEngine is among them, so stopping an engine that
  // is not running is refused too.
  const std::vector<std::function<bool()>> calls = {
      [] { return EngineCreateFileblock("X", 30, 0, nullptr); },
      [&] { return EngineOpenFileblock(fb, "X", false, false, false, false); },
      [] { return EngineDeleteFileblockFiles("X"); },
      [&] { return EngineNextKey(fb, 1, ref, key); },
      [] { return SetVariableBuffer(100); },
      [&] { return EngineReadLock(fb); },
      [] { return StopEngine(); },
  };
  for (const auto& call : calls) {
    EXPECT_FALSE(call());
    EXPECT_EQ(EngineError, kEngineNotStarted);
  }
  // Fewer than 8 buffers are refused with a count of 0. 8 is accepted, and a second start fails
  // while the first still runs.
  EXPECT_EQ(StartEngine(7), 0);
  EXPECT_EQ(EngineError, kEngineTooFewBuffersAsked);
  EXPECT_EQ(StartEngine(8), 8);
  EXPECT_EQ(StartEngine(8), 0);
  EXPECT_EQ(EngineError, kEngineAlreadyStarted);
  EXPECT_TRUE(StopEngine());
}

TEST_F(EngineTest, GuardChecksHandleAccessAndKeyNumber) {
  Fileblock* fb = CreateAndOpen("G", 30, {{4, false}});
  ASSERT_NE(fb, nullptr);
  // Key numbers run from 1 to the number of keys defined, here only 1. Both 0 and 2 return 0 with
  // kEngineBadKeyNumber, and a valid query leaves EngineOk set.
  EXPECT_EQ(EngineUsedKeys(fb, 0), 0);
  EXPECT_EQ(EngineError, kEngineBadKeyNumber);
  EXPECT_EQ(EngineUsedKeys(fb, 2), 0);
  EXPECT_EQ(EngineError, kEngineBadKeyNumber);
  EXPECT_EQ(EngineUsedKeys(fb, 1), 0);
  EXPECT_TRUE(EngineOk);
  EXPECT_FALSE(EngineFlushFileblock(nullptr));
  EXPECT_EQ(EngineError, kEngineInvalidFileblock);

  // The copy outlives the close, which nulls fb; the engine must recognise the stale pointer and
  // refuse both flush and a second close.
  Fileblock* stale = fb;
  ASSERT_TRUE(EngineCloseFileblock(fb));
  EXPECT_EQ(fb, nullptr);
  EXPECT_FALSE(EngineFlushFileblock(stale));
  EXPECT_EQ(EngineError, kEngineInvalidFileblock);
  EXPECT_FALSE(EngineCloseFileblock(stale));
  EXPECT_EQ(EngineError, kEngineInvalidFileblock);

  Fileblock* ro = nullptr;
  // Opened again read-only, every write is refused with class 2, and G.DAT compares equal
  // afterwards, so the close wrote nothing either.
  ASSERT_TRUE(EngineOpenFileblock(ro, Path("G"), true, false, false, false));
  auto before = ReadFile("G.DAT");
  std::vector<std::uint8_t> rec(30, 0);
  std::int32_t ref = 0;
  EXPECT_FALSE(EngineAddRecord(ro, ref, rec.data()));
  EXPECT_EQ(EngineError, kEngineReadOnly);
  EXPECT_FALSE(EngineWriteRecord(ro, 1, rec.data()));
  EXPECT_EQ(EngineError, kEngineReadOnly);
  EXPECT_FALSE(EngineAddKey(ro, 1, 1, "AB"));
  EXPECT_EQ(EngineError, kEngineReadOnly);
  EXPECT_EQ(EngineErrorClass(), 2);
  ASSERT_TRUE(EngineCloseFileblock(ro));
  EXPECT_EQ(ReadFile("G.DAT"), before);
}

TEST_F(EngineTest, KeysThroughThePublicLayer) {
  Fileblock* fb = CreateAndOpen("K", 30, {{4, true}});
  ASSERT_NE(fb, nullptr);
  // References 1..5 get keys BB, AA, CC, BB and BB, so BB appears under references 1, 4 and 5. The
  // slot count is one more than the records.
  for (std::string k : {"BB", "AA", "CC", "BB", "BB"}) AddWithKey(fb, k);
  EXPECT_EQ(EngineUsedKeys(fb, 1), 5);
  EXPECT_EQ(EngineUsedRecords(fb), 5);
  EXPECT_EQ(EngineSlotCount(fb), 6);

  std::int32_t ref = 0;
  ASSERT_TRUE(EngineFindKey(fb, 1, ref, "BB"));
  EXPECT_EQ(ref, 1);  // the lowest of the equal keys
  EXPECT_FALSE(EngineFindKey(fb, 1, ref, "BA"));
  EXPECT_EQ(EngineError, kEngineKeyNotFound);
  EXPECT_EQ(EngineErrorClass(), 1);

  std::string key;
  ASSERT_TRUE(EngineResetKey(fb, 1));
  ASSERT_TRUE(EngineNextKey(fb, 1, ref, key));
  EXPECT_EQ(key, "AA");
  ASSERT_TRUE(EngineResetKey(fb, 1));
  ASSERT_TRUE(EnginePrevKey(fb, 1, ref, key));
  EXPECT_EQ(key, "CC");

  // Duplicates are allowed, but the pair BB/4 already exists; ABCDE is one byte longer than the
  // 4-byte key.
  EXPECT_FALSE(EngineAddKey(fb, 1, 4, "BB"));
  EXPECT_EQ(EngineError, kEngineDuplicateKey);
  EXPECT_FALSE(EngineAddKey(fb, 1, 9, "ABCDE"));
  EXPECT_EQ(EngineError, kEngineKeyTooLong);
  EXPECT_FALSE(EngineDeleteKey(fb, 1, 9, "BB"));
  EXPECT_EQ(EngineError, kEngineDeleteKeyNotFound);
  EXPECT_TRUE(EngineKeyExists(fb, 1, 5, "BB"));
  EXPECT_FALSE(EngineKeyExists(fb, 1, 6, "BB"));

  key = "BB";
  ref = 9;
  // No BB entry has a reference of 9 or more, so the search settles on the next key, CC. ZZ lies
  // past the last key and still yields CC with success.
  ASSERT_TRUE(EngineFindKeyAndRefOrNear(fb, 1, ref, key));
  EXPECT_EQ(key, "CC");
  key = "ZZ";
  ASSERT_TRUE(EngineFindKeyAndRefOrNear(fb, 1, ref, key));
  EXPECT_EQ(key, "CC");

  // A key query that keeps the error state of the call before it.
  EXPECT_FALSE(EngineFindKey(fb, 1, ref, "XX"));
  EXPECT_FALSE(FileblockWriteLocked(fb, true));
  EXPECT_EQ(EngineError, kEngineKeyNotFound);
  // Unlike FileblockWriteLocked, RecordLockedQuery leaves the engine in the ok state.
  EXPECT_FALSE(RecordLockedQuery(fb, 3, false));
  EXPECT_TRUE(EngineOk);
  EXPECT_TRUE(EngineSingleUser());
}

TEST_F(EngineTest, CloseWritesBackAndReopens) {
  Fileblock* fb = CreateAndOpen("C", 30, {{4, false}});
  ASSERT_NE(fb, nullptr);
  // Keys 1000..1299 go to references 1..300 in order, so 1123 is the 124th record; it must come
  // back as 124 after the reopen reads the index from disk.
  for (int i = 0; i < 300; ++i) AddWithKey(fb, std::to_string(1000 + i));
  ASSERT_TRUE(EngineCloseFileblock(fb));
  EXPECT_EQ(ReadFile("C.DAT")[20], 0);
  ASSERT_TRUE(EngineOpenFileblock(fb, Path("C"), false, false, false, false));
  EXPECT_EQ(EngineUsedKeys(fb, 1), 300);
  std::int32_t ref = 0;
  ASSERT_TRUE(EngineFindKey(fb, 1, ref, "1123"));
  EXPECT_EQ(ref, 124);
}

TEST_F(EngineTest, StopAndExitCloseEveryFileblock) {
  Fileblock* fb = CreateAndOpen("E", 30, {{4, false}});
  ASSERT_NE(fb, nullptr);
  AddWithKey(fb, "AA");
  EXPECT_EQ(ReadFile("E.DAT")[20], 1);
  // Closes every open fileblock while the engine keeps running: the status returns to 0 and the
  // old handle is no longer valid.
  EngineExitProc();
  EXPECT_EQ(ReadFile("E.DAT")[20], 0);
  EXPECT_FALSE(EngineFlushFileblock(fb));
  EXPECT_EQ(EngineError, kEngineInvalidFileblock);
  ASSERT_TRUE(EngineOpenFileblock(fb, Path("E"), false, false, false, false));
  AddWithKey(fb, "BB");
  // StopEngine also closes the reopened fileblock and writes its status back.
  ASSERT_TRUE(StopEngine());
  EXPECT_EQ(ReadFile("E.DAT")[20], 0);
}

}  // namespace
