/*
 * Tests the fileblock layer below the engine. The layer keeps a .DAT file of fixed-length record
 * slots, with a 21-byte header in slot 0, and an index file that starts as one page per defined
 * key. The fixture allocates the page pool and clears errors before each test, and closes every
 * fileblock and frees the pool after it. The tests cover the layout of a new file, rejected
 * definitions and damaged headers, the last-in first-out free list, and the status byte with the
 * order of writes and syncs that keeps it honest. They also cover EngineFile's block caches under
 * every kind of write.
 */
#include "fileblock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "btree.h"
#include "engineerror.h"
#include "pagepool.h"
#include "tempdir.h"

namespace {

// Key lengths and duplicate flags of the 27 keys of a contest QSO file.
const KeyDefinition kQsoKeys[27] = {
    {8, true}, {22, true}, {14, true}, {5, false}, {6, true}, {14, true}, {1, true},
    {6, true}, {21, true}, {7, true},  {6, true},  {6, true}, {5, true},  {2, true},
    {2, true}, {2, true},  {2, true},  {8, true},  {6, true}, {6, true},  {9, true},
    {7, true}, {7, true},  {6, true},  {3, true},  {3, true}, {7, true},
};

class FileblockTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ASSERT_EQ(AllocatePagePool(160), 160);
    ResetEngineError();
  }
  void TearDown() override {
    CloseAllFileblockFiles();
    FreePagePool();
    TempDirTest::TearDown();
  }
  Fileblock* Open(const std::string& name) {
    ResetEngineError();
    return OpenFileblockFiles(Path(name), false, false, false, false);
  }
  std::vector<std::uint8_t> Record(int r, std::uint8_t fill) {
    std::vector<std::uint8_t> rec(static_cast<std::size_t>(r), fill);
    // A record's first four bytes are kept zero here; checkAll below expects a freed slot's head
    // to be non-zero instead.
    std::memset(rec.data(), 0, 4);
    return rec;
  }
  std::int32_t Add(Fileblock* fb, std::uint8_t fill) {
    // descriptors[0] describes the data file, so its length is the record length R.
    auto rec = Record(fb->descriptors[0].length, fill);
    std::int32_t ref = 0;
    EXPECT_TRUE(AddDataRecord(fb, ref, rec.data())) << EngineError;
    return ref;
  }
};

TEST_F(FileblockTest, NewQsoTableIsOneRecordAndOneIndexRecordLong) {
  ASSERT_TRUE(CreateFileblockFiles(Path("QZLK0001"), 216, 27, kQsoKeys));
  auto dat = ReadFile("QZLK0001.DAT");
  // The new data file is exactly one slot: the header bytes, then zeros up to R.
  ASSERT_EQ(dat.size(), 216u);
  const std::vector<std::uint8_t> head = {0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0, 0, 0, 0,
                                          0,    0xd8, 0,    0,    0, 0x1b, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<std::uint8_t>(dat.begin(), dat.begin() + 21), head);
  for (std::size_t i = 21; i < dat.size(); ++i) ASSERT_EQ(dat[i], 0) << i;

  auto ix = ReadFile("QZLK0001.IX");
  std::size_t recordSize = 0;
  // Sums each key's page length: 62 entries of the key length plus 9 bytes, plus 6.
  for (const auto& k : kQsoKeys) recordSize += 62u * (k.length + 9u) + 6u;
  ASSERT_EQ(ix.size(), recordSize);
  // Key 2 (length 22, page length 62*31+6) lies behind key 1's page of 62*17+6.
  const std::vector<std::uint8_t> key2 = {0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0, 0,    0, 0, 0, 0x88, 0x07,
                                          0,    0,    0,    0,    0, 0, 1, 0, 0,    0, 0, 0, 62,   0};
  // Key 1's page of 62*17+6 = 1060 bytes puts key 2's header at byte 1060; 28 of its bytes are
  // compared here.
  EXPECT_EQ(std::vector<std::uint8_t>(ix.begin() + 1060, ix.begin() + 1088), key2);
  EXPECT_EQ(ix[1060 + 28], 0);

  Fileblock* fb = Open("QZLK0001");
  ASSERT_NE(fb, nullptr) << EngineError;
  EXPECT_EQ(fb->keyCount, 27);
  // Key 4 is the only key of kQsoKeys without duplicates, so descriptor index k holds key k, with
  // index 0 for the data file.
  EXPECT_EQ(fb->descriptors[4].keyLength, 5);
  EXPECT_FALSE(fb->descriptors[4].duplicates);
  EXPECT_EQ(fb->indexRecordSize, static_cast<std::int32_t>(recordSize));
}

TEST_F(FileblockTest, CreateRefusesBadDefinitionsWithoutTouchingFiles) {
  WriteFile("T.DAT", {7});
  KeyDefinition tooLong[1] = {{51, false}};
  KeyDefinition empty[1] = {{0, false}};
  struct Case {
    std::int32_t r;
    int keys;
    const KeyDefinition* defs;
    std::int32_t code;
  } cases[] = {{20, 0, nullptr, kEngineRecordLengthTooSmall},
               {21, 111, kQsoKeys, kEngineTooManyKeys},
               {21, 1, tooLong, kEngineBadKeyLength},
               {21, 1, empty, kEngineBadKeyLength}};
  // R = 20 is below the smallest accepted length of 21, 111 keys are too many, and key lengths
  // must lie between 1 and 50. T.DAT compares equal afterwards, so no case touched an existing
  // file.
  for (const Case& c : cases) {
    ResetEngineError();
    EXPECT_FALSE(CreateFileblockFiles(Path("T"), c.r, c.keys, c.defs));
    EXPECT_EQ(EngineError, c.code);
  }
  EXPECT_EQ(ReadFile("T.DAT"), std::vector<std::uint8_t>{7});
}

TEST_F(FileblockTest, FreeListIsLastInFirstOut) {
  ASSERT_TRUE(CreateFileblockFiles(Path("F"), 30, 0, nullptr));
  Fileblock* fb = Open("F");
  ASSERT_NE(fb, nullptr);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(Add(fb, static_cast<std::uint8_t>(i)), i);
  // Deleting 3, 5 and 4 leaves 4 on top of the free list, so the next adds take 4, 5 and 3, and
  // only then append slot 6.
  for (std::int32_t ref : {3, 5, 4}) ASSERT_TRUE(DeleteDataRecord(fb, ref)) << EngineError;
  EXPECT_EQ(Add(fb, 9), 4);
  EXPECT_EQ(Add(fb, 9), 5);
  EXPECT_EQ(Add(fb, 9), 3);
  EXPECT_EQ(Add(fb, 9), 6);
}

TEST_F(FileblockTest, StatusByteTellsWhetherTheFileIsConsistent) {
  ASSERT_TRUE(CreateFileblockFiles(Path("S"), 21, 0, nullptr));
  Fileblock* fb = Open("S");
  ASSERT_NE(fb, nullptr);
  Add(fb, 1);
  // Byte 20 of the header becomes 1 as soon as a record is added, 0 after a flush, and 1 again
  // with the next change.
  EXPECT_EQ(ReadFile("S.DAT")[20], 1);
  ASSERT_TRUE(FlushFileblockFiles(fb));
  EXPECT_EQ(ReadFile("S.DAT")[20], 0);
  Add(fb, 2);
  EXPECT_EQ(ReadFile("S.DAT")[20], 1);

  // A second program sees the file as changed and not flushed.
  auto copy = ReadFile("S.DAT");
  WriteFile("S2.DAT", copy);
  // The copy carries status 1, so opening it as S2 is refused as not closed properly.
  EXPECT_EQ(Open("S2"), nullptr);
  EXPECT_EQ(EngineError, kEngineNotClosedProperly);

  ASSERT_TRUE(CloseFileblockFiles(fb));
  auto dat = ReadFile("S.DAT");
  EXPECT_EQ(dat[20], 0);
  // With R = 21 the header ends where record 1 begins: record 1 is intact.
  ASSERT_EQ(dat.size(), 21u * 3);
  // Records 1 and 2 start at bytes 21 and 42; their fill bytes follow the four-byte head.
  EXPECT_EQ(dat[21 + 4], 1);
  EXPECT_EQ(dat[42 + 4], 2);
  EXPECT_EQ(dat[8], 2);
}

TEST_F(FileblockTest, DamagedFreeListIsRefusedBeforeAnythingIsWritten) {
  // Each round rebuilds D and deletes record 1. It then overwrites the four bytes at offset 24,
  // the start of record 1, with 0, a slot past the two in use, or a negative value.
  for (std::int32_t link : {0, 9, -5}) {
    SCOPED_TRACE(link);
    ASSERT_TRUE(CreateFileblockFiles(Path("D"), 24, 0, nullptr));
    Fileblock* fb = Open("D");
    ASSERT_NE(fb, nullptr);
    Add(fb, 1);
    Add(fb, 2);
    ASSERT_TRUE(DeleteDataRecord(fb, 1));
    ASSERT_TRUE(CloseFileblockFiles(fb));
    std::vector<std::uint8_t> raw(4);
    PutLong(raw.data(), link);
    PatchFile("D.DAT", 24, raw);
    fb = Open("D");
    ASSERT_NE(fb, nullptr);
    auto before = ReadFile("D.DAT");
    std::int32_t ref = 0;
    auto rec = Record(24, 5);
    EXPECT_FALSE(AddDataRecord(fb, ref, rec.data()));
    EXPECT_EQ(EngineError, kEngineFreeListDamaged);
    auto after = ReadFile("D.DAT");
    // The failed add may have marked the file changed, so only the status byte is excused from the
    // comparison; every other byte must be unchanged.
    after[20] = before[20];
    EXPECT_EQ(after, before);
    ASSERT_TRUE(CloseFileblockFiles(fb));
  }
}

TEST_F(FileblockTest, RecordReferencesAreChecked) {
  ASSERT_TRUE(CreateFileblockFiles(Path("R"), 24, 0, nullptr));
  Fileblock* fb = Open("R");
  ASSERT_NE(fb, nullptr);
  Add(fb, 1);
  Add(fb, 2);
  std::vector<std::uint8_t> buf(24);
  struct Case {
    const char* what;
    std::function<bool()> call;
    std::int32_t code;
  } cases[] = {
      {"read 0", [&] { return ReadDataRecord(fb, 0, buf.data()); }, kEngineReferenceOutside},
      {"read past the slots", [&] { return ReadDataRecord(fb, 3, buf.data()); }, kEngineReferenceOutside},
      {"head past the slots", [&] { std::int32_t h; return ReadDataRecordHead(fb, 3, h); },
       kEngineReferenceOutside},
      {"write 0", [&] { return WriteDataRecord(fb, 0, buf.data()); }, kEngineReferenceZero},
      {"write before the slots", [&] { return WriteDataRecord(fb, -1, buf.data()); }, kEngineReferenceOutside},
      {"delete past the slots", [&] { return DeleteDataRecord(fb, 3); }, kEngineReferenceOutside},
      {"delete a free slot", [&] { return DeleteDataRecord(fb, 2); }, kEngineFreeListDamaged},
  };
  // Record 2 is freed before the cases run, leaving two slots with one free. Deleting 2 again is
  // therefore seen as free-list damage.
  ASSERT_TRUE(DeleteDataRecord(fb, 2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetEngineError();
    EXPECT_FALSE(c.call());
    EXPECT_EQ(EngineError, c.code);
  }
  // None of the failing calls changed the free count or record 1.
  EXPECT_EQ(fb->descriptors[0].freeCount, 1);
  ResetEngineError();
  ASSERT_TRUE(ReadDataRecord(fb, 1, buf.data()));
  EXPECT_EQ(buf[5], 1);
}

TEST_F(FileblockTest, SemicolonNamesDataAndIndexSeparately) {
  KeyDefinition key[1] = {{4, false}};
  // A semicolon splits the name into a data part and an index part. Each part gets its own
  // extension, with IX replacing IDX.
  ASSERT_TRUE(CreateFileblockFiles(Path("DATA") + ";" + Path("sub.IDX"), 24, 1, key));
  EXPECT_TRUE(Exists("DATA.DAT"));
  EXPECT_TRUE(Exists("sub.IX"));
  EXPECT_FALSE(Exists("DATA.IX"));
  // The DATA.OLD extension is replaced by DAT at open, so the files created above are found.
  Fileblock* fb = OpenFileblockFiles(Path("DATA.OLD") + ";" + Path("sub"), false, false, false, false);
  ASSERT_NE(fb, nullptr) << EngineError;
  EXPECT_EQ(fb->keyCount, 1);
  // A dot in a folder name is not an extension: DAT is appended to c. With true, the part after
  // the semicolon is used and its extension replaced.
  EXPECT_EQ(FileblockFileName("/a.b/c", "DAT", false), "/a.b/c.DAT");
  EXPECT_EQ(FileblockFileName("/a/c.x;/d/e.y", "IX", true), "/d/e.IX");
}

TEST_F(FileblockTest, LongNamesAreNeverCut) {
  // Two names that agree in their first 64 characters stay two tables.
  std::string sub = std::string(70, 'x');
  // The 70-character folder makes the full paths of both tables agree well past their first 64
  // characters.
  ASSERT_TRUE(std::filesystem::create_directory(dir_ / sub));
  ASSERT_TRUE(CreateFileblockFiles(Path(sub + "/TABLEONE"), 24, 0, nullptr));
  ASSERT_TRUE(CreateFileblockFiles(Path(sub + "/TABLETWO"), 24, 0, nullptr));
  EXPECT_TRUE(Exists(sub + "/TABLEONE.DAT"));
  EXPECT_TRUE(Exists(sub + "/TABLETWO.DAT"));
  // A name the platform cannot hold is refused before any file is touched.
  EXPECT_FALSE(CreateFileblockFiles(Path(sub + "/" + std::string(300, 'y')), 24, 0, nullptr));
  EXPECT_EQ(EngineError, kEngineAccessDenied);
  EXPECT_EQ(LatchedSystemError(), 206);
}

TEST_F(FileblockTest, KeyHeaderChecksAtOpen) {
  KeyDefinition key[1] = {{1, false}};
  struct Case {
    const char* what;
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
    std::int32_t code;  // 0: opens
  } cases[] = {
      {"entries per page 0 reads as 62", 26, {0, 0}, 0},
      {"more than 62 entries per page", 26, {63, 0}, kEngineHeaderEntriesPerPage},
      {"page length not fitting", 12, {0x73, 0x02, 0, 0}, kEngineHeaderPageLength},
      {"key length above 50", 26, {2, 0}, kEngineHeaderKeyLength},
      {"root outside the pages", 16, {5, 0, 0, 0}, kEngineNotClosedProperly},
  };
  // Each case creates K afresh with one key of length 1 and patches its index header at the given
  // offset. Open must then either succeed (code 0) with 62 entries per page and key length 1, or
  // fail with the case's code.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(CreateFileblockFiles(Path("K"), 24, 1, key));
    PatchFile("K.IX", c.offset, c.bytes);
    Fileblock* fb = Open("K");
    if (c.code == 0) {
      ASSERT_NE(fb, nullptr) << EngineError;
      EXPECT_EQ(fb->descriptors[1].entriesPerPage, 62);
      EXPECT_EQ(fb->descriptors[1].keyLength, 1);
      ASSERT_TRUE(CloseFileblockFiles(fb));
    } else {
      EXPECT_EQ(fb, nullptr);
      EXPECT_EQ(EngineError, c.code);
    }
  }
}

TEST_F(FileblockTest, HeaderValuesAtTheEndsOfTheLongIntRangeAreRefused) {
  KeyDefinition key[1] = {{4, false}};
  struct Field {
    const char* file;
    std::size_t offset;
  } fields[] = {
      {"H.DAT", 0},  {"H.DAT", 4},  {"H.DAT", 8},  {"H.DAT", 12},  // first free .. record length
      {"H.IX", 0},   {"H.IX", 4},   {"H.IX", 8},   {"H.IX", 12},   // first free .. page length
      {"H.IX", 16},  {"H.IX", 22},                                 // root, entries
  };
  for (const Field& f : fields) {
    // Each end of the 32-bit range, written into each listed header field of H.DAT or H.IX, must
    // make the open fail.
    for (const std::int32_t v : {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}) {
      SCOPED_TRACE(std::string(f.file) + " at " + std::to_string(f.offset) + " = " + std::to_string(v));
      ASSERT_TRUE(CreateFileblockFiles(Path("H"), 40, 1, key));
      Fileblock* fb = Open("H");
      ASSERT_NE(fb, nullptr);
      // Three records with keys A, B and C give the header fields real values before the patch
      // replaces one of them.
      for (int i = 0; i < 3; ++i) {
        const std::int32_t ref = Add(fb, 1);
        bool duplicate = false;
        ASSERT_TRUE(InsertKeyEntry(fb, 1, ref, std::string(1, static_cast<char>('A' + i)), duplicate));
      }
      ASSERT_TRUE(CloseFileblockFiles(fb));
      std::vector<std::uint8_t> raw(4);
      PutLong(raw.data(), v);
      PatchFile(f.file, f.offset, raw);
      EXPECT_EQ(Open("H"), nullptr);
      EXPECT_FALSE(EngineOk);
    }
  }
}

TEST_F(FileblockTest, MissingOrCutIndexFileIsUnusable) {
  KeyDefinition key[1] = {{4, false}};
  // Missing, empty (a rebuild cut off as it created it), or cut inside the
  // key header: each is an index to build anew, not a read error.
  for (const int size : {-1, 0, 10}) {
    SCOPED_TRACE(size);
    ASSERT_TRUE(CreateFileblockFiles(Path("M"), 24, 1, key));
    if (size < 0)
      std::filesystem::remove(dir_ / "M.IX");
    else
      std::filesystem::resize_file(dir_ / "M.IX", static_cast<std::uintmax_t>(size));
    EXPECT_EQ(Open("M"), nullptr);
    EXPECT_EQ(EngineError, kEngineNotClosedProperly);
  }
  std::filesystem::remove(dir_ / "M.DAT");
  // Without the data file the open fails as file not found, not as an index to rebuild.
  EXPECT_EQ(Open("M"), nullptr);
  EXPECT_EQ(EngineError, kEngineFileNotFound);
}

TEST_F(FileblockTest, CloseOfAnUnknownFileblockIsRefused) {
  // A default-constructed Fileblock was never opened, so the close refuses it.
  Fileblock stranger;
  EXPECT_FALSE(CloseFileblockFiles(&stranger));
  EXPECT_EQ(EngineError, kEngineNotOpen);
}

TEST_F(FileblockTest, ReadOnlyOpenWritesNothingAtClose) {
  ASSERT_TRUE(CreateFileblockFiles(Path("O"), 24, 0, nullptr));
  auto before = ReadFile("O.DAT");
  Fileblock* fb = OpenFileblockFiles(Path("O"), true, false, false, false);
  ASSERT_NE(fb, nullptr);
  // The read-only flag is kept on the fileblock, and the close leaves O.DAT byte for byte as it
  // was.
  EXPECT_TRUE(fb->readOnly);
  ASSERT_TRUE(CloseFileblockFiles(fb));
  EXPECT_EQ(ReadFile("O.DAT"), before);
}

}  // namespace

namespace {

// The writes and syncs of one test, in order: 'D' or 'I' for the file, the
// position (-1 for a sync) and the length.
struct DiskEvent {
  char file;
  std::int64_t position;
  std::size_t length;
};
// Filled by RecordDiskEvent while the observer is set, and cleared at the start of each round.
std::vector<DiskEvent> diskEvents;

void RecordDiskEvent(const EngineFile& file, std::int64_t position, std::size_t n) {
  // The file is told apart by its name: a name ending in .IX is the index, and every other name
  // counts as the data file.
  const bool index = file.name.size() >= 3 && file.name.compare(file.name.size() - 3, 3, ".IX") == 0;
  diskEvents.push_back({index ? 'I' : 'D', position, n});
}

bool IsSync(const DiskEvent& e, char file) { return e.file == file && e.position == -1; }

}  // namespace

// After a power cut the status byte must never claim more than the disk
// holds: the "changed" mark is synced before anything it covers is written,
// and the "consistent" mark is written only after the index and the records
// are synced, then synced itself.
TEST_F(FileblockTest, ConsistencyMarksNeverOvertakeTheDataOnDisk) {
  const KeyDefinition keys[1] = {{6, true}};
  ASSERT_TRUE(CreateFileblockFiles(Path("P"), 32, 1, keys));
  Fileblock* fb = Open("P");
  ASSERT_NE(fb, nullptr);

  // Round 0 ends with a flush and round 1 with a close. After the flush the status is 0 again, so
  // the second add must mark the file changed anew.
  for (int round = 0; round < 2; ++round) {
    diskEvents.clear();
    SetEngineFileObserver(RecordDiskEvent);
    const std::int32_t ref = Add(fb, static_cast<std::uint8_t>(round + 1));
    bool duplicate = false;
    ASSERT_TRUE(InsertKeyEntry(fb, 1, ref, "ABCDEF", duplicate)) << EngineError;
    const bool flushed = round == 0 ? FlushFileblockFiles(fb) : CloseFileblockFiles(fb);
    SetEngineFileObserver(nullptr);
    ASSERT_TRUE(flushed) << EngineError;

    // Room for the changed mark and its sync at the start, and for the index sync and three data
    // events at the end.
    ASSERT_GE(diskEvents.size(), 6u);
    // The changed mark, then its sync, before anything else.
    EXPECT_EQ(diskEvents[0].file, 'D');
    EXPECT_EQ(diskEvents[0].position, 20);
    EXPECT_EQ(diskEvents[0].length, 1u);
    EXPECT_TRUE(IsSync(diskEvents[1], 'D'));
    // The end: index synced, records synced, header with status 0, synced.
    const std::size_t n = diskEvents.size();
    EXPECT_TRUE(IsSync(diskEvents[n - 1], 'D'));
    EXPECT_EQ(diskEvents[n - 2].file, 'D');
    EXPECT_EQ(diskEvents[n - 2].position, 0);
    EXPECT_EQ(diskEvents[n - 2].length, 21u);
    EXPECT_TRUE(IsSync(diskEvents[n - 3], 'D'));
    std::size_t lastIndexWrite = 0, indexSync = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // Finds the last write to the index and the last sync of it. The write must come after the
      // opening mark and its sync, and the sync must come after that write but before the data
      // sync that precedes the header.
      if (diskEvents[i].file == 'I' && diskEvents[i].position >= 0) lastIndexWrite = i;
      if (IsSync(diskEvents[i], 'I')) indexSync = i;
    }
    EXPECT_GT(lastIndexWrite, 1u);
    EXPECT_GT(indexSync, lastIndexWrite);
    EXPECT_LT(indexSync, n - 3);
  }
}

// Records are read through a cache of whole blocks of the data file; every
// kind of write must reach later reads, including records that straddle a
// block boundary and a file end that moves.
TEST_F(FileblockTest, ReadsAfterEveryKindOfWriteSeeTheFile) {
  constexpr int kR = 216;
  ASSERT_TRUE(CreateFileblockFiles(Path("T"), kR, 0, nullptr));
  Fileblock* fb = Open("T");
  ASSERT_NE(fb, nullptr);
  // model[0] matches slot 0 and is never checked; model[ref] is the expected record, or empty when
  // that slot is free.
  std::vector<std::vector<std::uint8_t>> model(1);  // by reference; empty when free
  for (int i = 1; i <= 200; ++i) {
    Add(fb, static_cast<std::uint8_t>(i));
    model.push_back(Record(kR, static_cast<std::uint8_t>(i)));
  }
  // Record 151 spans bytes 32616..32831, across the first block boundary.
  auto checkAll = [&](const char* step) {
    const std::int32_t slots = fb->descriptors[0].slotsInUse;
    // slotsInUse counts records only, so it is one less than the size of model, which also holds
    // slot 0.
    ASSERT_EQ(slots + 1, static_cast<std::int32_t>(model.size())) << step;
    std::vector<std::uint8_t> rec(kR);
    for (std::int32_t ref = 1; ref <= slots; ++ref) {
      std::int32_t head = 0;
      ASSERT_TRUE(ReadDataRecordHead(fb, ref, head)) << step << " ref " << ref;
      if (model[ref].empty()) {
        EXPECT_NE(head, 0) << step << " ref " << ref;
        continue;
      }
      ASSERT_TRUE(ReadDataRecord(fb, ref, rec.data())) << step << " ref " << ref;
      ASSERT_EQ(rec, model[ref]) << step << " ref " << ref;
    }
  };
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  const std::vector<Step> steps = {
      {"put", [&] {
         for (std::int32_t ref : {1, 150, 151, 152, 200}) {
           // Rewrites the first record, the three around the block boundary and the last one;
           // 151*216 = 32616 to 32831 straddles 32768.
           model[ref] = Record(kR, static_cast<std::uint8_t>(0xA0 + ref % 7));
           ASSERT_TRUE(WriteDataRecord(fb, ref, model[ref].data()));
         }
       }},
      {"delete", [&] {
         for (std::int32_t ref : {151, 3}) {
           ASSERT_TRUE(DeleteDataRecord(fb, ref));
           model[ref].clear();
         }
       }},
      {"add into freed slots", [&] {
         // 151 was deleted before 3, so the free list hands back 3 first and then 151.
         for (std::int32_t expected : {3, 151}) {
           EXPECT_EQ(Add(fb, 0x5A), expected);
           model[expected] = Record(kR, 0x5A);
         }
       }},
      {"append past the end", [&] {
         for (int i = 0; i < 40; ++i) {
           Add(fb, static_cast<std::uint8_t>(0x30 + i));
           model.push_back(Record(kR, static_cast<std::uint8_t>(0x30 + i)));
         }
       }},
      {"cut and grow again", [&] {
         // Cuts the file right after slot 151, at 152*216 bytes, and sets slotsInUse by hand.
         // Later adds then append from slot 152, and reads must not see blocks cached past the
         // cut.
         ASSERT_TRUE(EngineFileWrite(fb->data, 152 * kR, nullptr, 0));
         fb->descriptors[0].slotsInUse = 151;
         model.resize(152);
         for (int i = 0; i < 5; ++i) {
           Add(fb, static_cast<std::uint8_t>(0xC0 + i));
           model.push_back(Record(kR, static_cast<std::uint8_t>(0xC0 + i)));
         }
       }},
  };
  checkAll("start");
  for (const Step& step : steps) {
    step.run();
    checkAll(step.name);
    checkAll(step.name);  // the second pass reads from the cache
  }
}

// A cache that is full reads what it cannot hold directly, and a read past
// the end of the file still fails as a short read.
TEST_F(FileblockTest, FullReadCacheFallsBackToDirectReads) {
  EngineFile f;
  ASSERT_TRUE(EngineFileCreate(f, Path("F")));
  std::vector<std::uint8_t> bytes(100000);
  // A byte pattern that shifts every 256 bytes, so a read taken from a wrong offset does not
  // match.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
  ASSERT_TRUE(EngineFileWrite(f, 0, bytes.data(), bytes.size()));
  // A 32768-byte cache holds a single block, so reads outside the cached block, such as 70000
  // after 0, must be served directly. 32700 straddles two blocks.
  EngineFileUseCache(f, 32768);  // one block
  std::vector<std::uint8_t> out(300);
  for (std::int64_t position : {0, 70000, 32700, 40000, 99700, 100, 65500}) {
    ASSERT_TRUE(EngineFileReadCached(f, position, out.data(), out.size())) << position;
    EXPECT_TRUE(std::equal(out.begin(), out.end(), bytes.begin() + position)) << position;
  }
  ResetEngineError();
  // 99900 plus 300 runs past the 100000-byte end.
  EXPECT_FALSE(EngineFileReadCached(f, 99900, out.data(), out.size()));
  EXPECT_EQ(EngineError, kEngineShortRead);
  ResetEngineError();
  ASSERT_TRUE(EngineFileClose(f));
}

// Writes through a file with a cache of small blocks reach the cached
// blocks: later cached reads give the file's bytes after writes inside a
// block, across blocks, past the end (with and without a gap) and a cut.
// A write-back cache gives the same bytes to every read, cached or not, and
// the file holds them once synced; so does a write-back cache too small for
// the file, whose other writes go to the file directly.
TEST_F(FileblockTest, CachedBlocksFollowEveryWrite) {
  struct Mode {
    const char* name;
    std::size_t cacheBytes;
    bool writeBack;
  };
  // The 1 MiB caches hold the whole file; the small write-back cache holds only three 4096-byte
  // blocks of the 30000-byte file.
  for (const Mode& mode : {Mode{"read cache", 1u << 20, false}, Mode{"write-back", 1u << 20, true},
                           Mode{"small write-back", 3 * 4096, true}}) {
    SCOPED_TRACE(mode.name);
    EngineFile f;
    ASSERT_TRUE(EngineFileCreate(f, Path("F")));
    std::vector<std::uint8_t> model(30000);
    for (std::size_t i = 0; i < model.size(); ++i) model[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    ASSERT_TRUE(EngineFileWrite(f, 0, model.data(), model.size()));
    EngineFileUseCache(f, mode.cacheBytes, 4096, mode.writeBack);
    auto checkAll = [&](const char* step) {
      std::vector<std::uint8_t> out(700);
      // Compares 700-byte windows every 333 bytes, both through the cache and through a plain
      // read, so both paths must agree with the model. A read crossing the end must then fail.
      for (std::size_t at = 0; at + out.size() <= model.size(); at += 333) {
        ASSERT_TRUE(EngineFileReadCached(f, static_cast<std::int64_t>(at), out.data(), out.size()))
            << step << " at " << at;
        ASSERT_TRUE(std::equal(out.begin(), out.end(), model.begin() + static_cast<std::ptrdiff_t>(at)))
            << step << " at " << at;
        ASSERT_TRUE(EngineFileRead(f, static_cast<std::int64_t>(at), out.data(), out.size()))
            << step << " at " << at;
        ASSERT_TRUE(std::equal(out.begin(), out.end(), model.begin() + static_cast<std::ptrdiff_t>(at)))
            << step << " at " << at;
      }
      ResetEngineError();
      EXPECT_FALSE(EngineFileReadCached(f, static_cast<std::int64_t>(model.size()) - 10, out.data(), 20))
          << step;
      ResetEngineError();
    };
    struct Write {
      const char* name;
      std::int64_t position;  // -1: at the end, -2: 5000 bytes past the end
      std::size_t n;          // 0 cuts the file
    };
    const Write writes[] = {
        {"inside a block", 100, 50},        {"across a block boundary", 4090, 20},
        {"across several blocks", 5000, 9000}, {"at the end", -1, 3000},
        {"past the end", -2, 100},           {"cut", 20000, 0},
        {"over the cut", 19990, 30},
    };
    checkAll("start");
    checkAll("start, cached");
    std::uint8_t fill = 0x40;
    for (const Write& w : writes) {
      const std::int64_t size = static_cast<std::int64_t>(model.size());
      // -1 writes at the current end, and -2 leaves a 5000-byte gap past it, which the model fills
      // with zeros.
      const std::int64_t at = w.position == -1 ? size : w.position == -2 ? size + 5000 : w.position;
      std::vector<std::uint8_t> bytes(w.n, ++fill);
      if (w.n == 0) {
        // A zero-length write cuts the file at that position, and the model with it.
        model.resize(static_cast<std::size_t>(at));
      } else {
        if (model.size() < static_cast<std::size_t>(at) + w.n) model.resize(static_cast<std::size_t>(at) + w.n, 0);
        std::copy(bytes.begin(), bytes.end(), model.begin() + at);
      }
      ASSERT_TRUE(EngineFileWrite(f, at, bytes.data(), w.n)) << w.name;
      checkAll(w.name);
    }
    std::int64_t size = 0;
    ASSERT_TRUE(EngineFileSize(f, size));
    EXPECT_EQ(size, static_cast<std::int64_t>(model.size()));
    ASSERT_TRUE(EngineFileFlush(f));
    // After the flush the file on disk must hold every written byte.
    EXPECT_EQ(ReadFile("F"), model);
    ASSERT_TRUE(EngineFileClose(f));
  }
}

// Writes taken into a write-back cache reach the file only at a sync, a size
// query or the close; a deferred write that fails makes that call fail as a
// failed write does, with the bytes still held for the next sync, except
// at close, which loses them and leaves the file open until a close succeeds.
TEST_F(FileblockTest, DeferredWritesReachTheFileAtASyncAndTheirFailureIsReported) {
  struct Case {
    const char* what;
    std::function<bool(EngineFile&)> call;
    bool keepsTheBytes;
  };
  const Case cases[] = {
      {"sync", [](EngineFile& f) { return EngineFileFlush(f); }, true},
      {"size", [](EngineFile& f) { std::int64_t size = 0; return EngineFileSize(f, size); }, true},
      {"close", [](EngineFile& f) { return EngineFileClose(f); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineFile f;
    ASSERT_TRUE(EngineFileCreate(f, Path("W")));
    const std::vector<std::uint8_t> old(20000, 0x11);
    ASSERT_TRUE(EngineFileWrite(f, 0, old.data(), old.size()));
    EngineFileUseCache(f, 1u << 20, 4096, true);
    std::vector<std::uint8_t> model = old;
    // The write at 17000 ends at 22000, growing the file past its old 20000 bytes.
    model.resize(22000);
    const std::vector<std::uint8_t> bytes(5000, 0x22);
    for (std::size_t at : {100u, 9000u, 17000u}) {
      ASSERT_TRUE(EngineFileWrite(f, static_cast<std::int64_t>(at), bytes.data(), bytes.size()));
      std::copy(bytes.begin(), bytes.end(), model.begin() + static_cast<std::ptrdiff_t>(at));
    }
    EXPECT_EQ(ReadFile("W"), old) << "written before the sync";

    ResetEngineError();
    // The fault hook fails every write, so no deferred block reaches the file during the call.
    SetEngineFileWriteFault([](const EngineFile&, std::int64_t, std::size_t) { return true; });
    EXPECT_FALSE(c.call(f));
    SetEngineFileWriteFault(nullptr);
    EXPECT_EQ(EngineError, kEngineShortWrite);
    ResetEngineError();
    EXPECT_EQ(ReadFile("W"), old);
    // Sync and size keep the failed bytes: a plain read still sees them, and the next flush writes
    // them out.
    if (c.keepsTheBytes) {
      std::vector<std::uint8_t> out(model.size());
      ASSERT_TRUE(EngineFileRead(f, 0, out.data(), out.size()));
      EXPECT_EQ(out, model);
      ASSERT_TRUE(EngineFileFlush(f));
      EXPECT_EQ(ReadFile("W"), model);
    }
    // For close, the first attempt failed and left the file open, so this second close succeeds
    // with the held bytes gone.
    ASSERT_TRUE(EngineFileClose(f));
    EXPECT_EQ(ReadFile("W"), c.keepsTheBytes ? model : old);
  }
}
