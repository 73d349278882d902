/*
 * Checks the journal replay that happens when a fileblock opens. Each test builds table J through
 * the engine, writes J.DIA by hand, then opens the table. A journal is a leading zero byte
 * followed by records made of little-endian words and longs. A good journal is replayed into J.IX
 * or J.DAT and then deleted. A journal that needs no replay is deleted and the files are left
 * alone. A bad one makes the open fail with kEngineJournalReplayFailed, writes nothing and stays
 * on disk. The fixture starts the engine before each test and stops it after.
 */
#include "journal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine.h"
#include "engineerror.h"
#include "tempdir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends v low byte first, the order used for every word in the journal.
void Word(Bytes& b, std::uint16_t v) { b.push_back(v & 0xFF), b.push_back(v >> 8); }
// Appends four bytes, least significant first; the cast to unsigned makes negative values two's
// complement, so -2 gives FE FF FF FF.
void Long(Bytes& b, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

class JournalTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // StartEngine(16) must return 16, or the test stops before any file is touched.
    ASSERT_EQ(StartEngine(16), 16);
  }
  void TearDown() override {
    StopEngine();
    TempDirTest::TearDown();
  }
  // Returns null when the open fails, with the reason left in EngineError; replay of an existing
  // J.DIA happens inside this open.
  Fileblock* Open(bool readOnly = false) {
    Fileblock* fb = nullptr;
    EngineOpenFileblock(fb, Path("J"), readOnly, false, false, false);
    return fb;
  }
  // Each key goes in through its own open and close, so J.IX holds it before the caller reads the
  // file.
  void AddKeyed(const std::string& key) {
    Fileblock* fb = Open();
    ASSERT_NE(fb, nullptr) << EngineError;
    Bytes rec(24, 0);
    std::int32_t ref = 0;
    ASSERT_TRUE(EngineAddRecord(fb, ref, rec.data()));
    ASSERT_TRUE(EngineAddKey(fb, 1, ref, key));
    ASSERT_TRUE(EngineCloseFileblock(fb));
  }
  // The table after one key, and the journal that undoes a second one.
  void PrepareKeyJournal(Bytes& ixBefore, Bytes& journal) {
    KeyDefinition key[1] = {{4, false}};
    ASSERT_TRUE(EngineCreateFileblock(Path("J"), 24, 1, key));
    AddKeyed("AAAA");
    ixBefore = ReadFile("J.IX");
    AddKeyed("BBBB");
    // The journal is a zero byte, then a page record holding the single key AAAA with reference 1,
    // then a header record with the first 28 bytes of J.IX after the first add. This puts the key
    // number at offset 3, the page number's low byte at 20 and the header image at 32, the offsets
    // BadJournalsWriteNothing patches.
    journal = {0};
    Word(journal, 1);  // page of one entry
    Word(journal, 1);  // key 1
    Word(journal, 0);
    Long(journal, 1);  // reference
    Long(journal, 0);  // child
    journal.push_back(4);
    for (char c : std::string("AAAA")) journal.push_back(static_cast<std::uint8_t>(c));
    Long(journal, 1);  // page number
    Long(journal, 0);  // leftmost child
    Word(journal, 1000);
    Word(journal, 1);
    journal.insert(journal.end(), ixBefore.begin(), ixBefore.begin() + 28);
    Long(journal, -2);
  }
};

TEST_F(JournalTest, PageAndKeyHeaderAreRestoredAtOpen) {
  Bytes ixBefore, journal;
  PrepareKeyJournal(ixBefore, journal);
  // The second add must have changed J.IX, otherwise restoring ixBefore would prove nothing.
  ASSERT_NE(ReadFile("J.IX"), ixBefore);
  WriteFile("J.DIA", journal);
  Fileblock* fb = Open();
  ASSERT_NE(fb, nullptr) << EngineError;
  EXPECT_FALSE(Exists("J.DIA"));
  // After replay BBBB is gone, one key remains, and the closed index matches its state after the
  // first key byte for byte.
  EXPECT_EQ(EngineUsedKeys(fb, 1), 1);
  std::int32_t ref = 0;
  EXPECT_FALSE(EngineFindKey(fb, 1, ref, "BBBB"));
  ASSERT_TRUE(EngineCloseFileblock(fb));
  EXPECT_EQ(ReadFile("J.IX"), ixBefore);
}

TEST_F(JournalTest, DataHeaderWithLinkGivesTheSlotItsLinkBack) {
  ASSERT_TRUE(EngineCreateFileblock(Path("J"), 24, 0, nullptr));
  Fileblock* fb = Open();
  Bytes rec(24, 0);
  std::int32_t ref = 0;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(EngineAddRecord(fb, ref, rec.data()));
  ASSERT_TRUE(EngineDeleteRecord(fb, 2));
  ASSERT_TRUE(EngineCloseFileblock(fb));
  Bytes before = ReadFile("J.DAT");
  fb = Open();
  ASSERT_TRUE(EngineAddRecord(fb, ref, rec.data()));
  ASSERT_EQ(ref, 2);
  ASSERT_TRUE(EngineCloseFileblock(fb));

  // A data header record: the first 21 bytes of J.DAT from before slot 2 was reused, seven zero
  // bytes, then the link to put back into slot 2.
  Bytes journal = {0};
  Word(journal, 1000);
  Word(journal, 0);
  journal.insert(journal.end(), before.begin(), before.begin() + 21);
  journal.insert(journal.end(), 7, 0);
  Long(journal, -1);  // the link slot 2 held before it was taken
  WriteFile("J.DIA", journal);
  fb = Open();
  ASSERT_NE(fb, nullptr) << EngineError;
  // Replay undoes the reuse of slot 2: two records are in use again, the header bytes equal their
  // earlier image and slot 2 holds -1 once more.
  EXPECT_EQ(EngineUsedRecords(fb), 2);
  ASSERT_TRUE(EngineCloseFileblock(fb));
  Bytes after = ReadFile("J.DAT");
  EXPECT_EQ(Bytes(after.begin(), after.begin() + 21), Bytes(before.begin(), before.begin() + 21));
  EXPECT_EQ(GetLong(&after[48]), -1);
}

TEST_F(JournalTest, JournalsThatNeedNoReplay) {
  Bytes ixBefore, journal;
  PrepareKeyJournal(ixBefore, journal);
  const Bytes ix = ReadFile("J.IX");
  // One key: 3 + ((1 + 1) div 8 + 1) = 4 bytes with the end tag at offset 1.
  for (const Bytes& j : {Bytes{0}, Bytes{}, Bytes{0, 0xD0, 0x07, 0}}) {
    // Each of these journals (a lone zero byte, an empty file, and one that holds only the end
    // tag) is deleted at open and leaves J.IX unchanged.
    WriteFile("J.DIA", j);
    Fileblock* fb = Open();
    ASSERT_NE(fb, nullptr) << EngineError;
    EXPECT_FALSE(Exists("J.DIA"));
    ASSERT_TRUE(EngineCloseFileblock(fb));
    EXPECT_EQ(ReadFile("J.IX"), ix);
  }
}

TEST_F(JournalTest, BadJournalsWriteNothing) {
  Bytes ixBefore, journal;
  PrepareKeyJournal(ixBefore, journal);
  const Bytes ix = ReadFile("J.IX");
  // Each bad journal is the good one with a single change: an appended record with the unknown tag
  // 7000, key number 2 where only key 1 exists, the page number byte set to 9, or a header count
  // pushed to an end of the 32-bit range.
  Bytes badTag = journal;
  Word(badTag, 7000);
  Bytes badKey = journal;
  badKey[3] = 2;
  Bytes badPage = journal;
  badPage[1 + 6 + 13] = 9;
  // Counts at the ends of the LongInt range (key header image at offset 32).
  auto patched = [&](std::size_t offset, std::int32_t v) {
    Bytes b = journal;
    PutLong(&b[offset], v);
    return b;
  };
  constexpr std::int32_t kMax = 0x7FFFFFFF, kMin = -kMax - 1;
  const Bytes entriesMax = patched(32 + 22, kMax), entriesMin = patched(32 + 22, kMin);
  const Bytes freeMax = patched(32 + 4, kMax), pagesMin = patched(32 + 8, kMin);
  Bytes dataSlotsMax = {0};
  Word(dataSlotsMax, 1000);
  Word(dataSlotsMax, 0);
  const Bytes dat = ReadFile("J.DAT");
  dataSlotsMax.insert(dataSlotsMax.end(), dat.begin(), dat.begin() + 21);
  dataSlotsMax.insert(dataSlotsMax.end(), 7, 0);
  Long(dataSlotsMax, -2);
  // The data header image starts at offset 5, after the zero byte and two words.
  PutLong(&dataSlotsMax[5 + 8], kMax);
  const struct {
    const char* what;
    const Bytes& journal;
  } cases[] = {{"unknown tag", badTag},           {"key number", badKey},
               {"page number", badPage},          {"entries 2^31-1", entriesMax},
               {"entries -2^31", entriesMin},     {"free pages 2^31-1", freeMax},
               {"pages -2^31", pagesMin},         {"data slots 2^31-1", dataSlotsMax}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("J.DIA", c.journal);
    // The open fails, J.IX keeps its bytes and J.DIA stays in place.
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(EngineError, kEngineJournalReplayFailed);
    EXPECT_EQ(ReadFile("J.IX"), ix);
    EXPECT_TRUE(Exists("J.DIA"));
  }
  WriteFile("J.DIA", journal);
  // Even the valid journal stops a read-only open, and it has its own error code.
  EXPECT_EQ(Open(true), nullptr);
  EXPECT_EQ(EngineError, kEngineJournalAtReadOnlyOpen);
  EXPECT_EQ(ReadFile("J.IX"), ix);
}

TEST_F(JournalTest, RecordCutByTheEndOfTheFileIsNotReplayed) {
  Bytes ixBefore, journal;
  PrepareKeyJournal(ixBefore, journal);
  const Bytes ix = ReadFile("J.IX");
  // Only the page record and half of the header record reached the disk.
  journal.resize(journal.size() - 20);
  WriteFile("J.DIA", journal);
  Fileblock* fb = Open();
  ASSERT_NE(fb, nullptr) << EngineError;
  ASSERT_TRUE(EngineCloseFileblock(fb));
  Bytes after = ReadFile("J.IX");
  EXPECT_EQ(Bytes(after.begin(), after.begin() + 28), Bytes(ix.begin(), ix.begin() + 28));
  const std::size_t P = 62 * 13 + 6;
  EXPECT_EQ(Bytes(after.begin() + P, after.end()), Bytes(ixBefore.begin() + P, ixBefore.end()));
}

}  // namespace
