/*
 * Exercises the rebuild and reindex routines on real files in a temporary folder. The fixture
 * starts the engine for each test and builds small tables of 32-byte records through the normal
 * add and delete calls; tests then damage, cut or rename files on disk before calling
 * RebuildFixedFile, RebuildVariableFile or ReindexFile. Results are read back from the raw data
 * file bytes, by walking each index in key order, from the T.MSG log and from TakeRebuildLosses.
 * File and folder-sync observers record what is written and synced, so two tests can assert the
 * order in which changes reach the disk.
 */
#include "rebuild.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine.h"
#include "enginefile.h"
#include "engineerror.h"
#include "tempdir.h"
#include "varrecord.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Pairs = std::vector<std::pair<std::string, std::int32_t>>;

// Record length of every table here; variable records are also cut into sections of this size, as
// SetVariableBuffer(kR) and SectionCount(kR, ...) show.
constexpr std::int32_t kR = 32;

// Test records: LongInt head, LongInt id, a name of 8 bytes at offset 8 and
// a group letter at offset 16.
Bytes MakeRecord(std::int32_t id, const std::string& name, char group) {
  // The record is zero-filled, so a name shorter than 8 bytes ends in NULs and BuildTestKey's
  // strnlen stops there; an 8-byte name has no terminator and strnlen caps it at 8.
  Bytes rec(kR, 0);
  PutLong(rec.data() + 4, id);
  std::memcpy(rec.data() + 8, name.data(), std::min<std::size_t>(name.size(), 8));
  rec[16] = static_cast<std::uint8_t>(group);
  return rec;
}

// Key 1: the name (unique); key 2: the group (duplicates); key 3: the id
// modulo 1000 as four digits (unique).
const KeyDefinition kKeys[3] = {{8, false}, {1, true}, {4, false}};

// The length argument is ignored. Any key number outside 1 to 3 returns false, which a rebuild
// reports as kEngineBuildKeyFailed. Key 3 maps id 1001 to "0001", the same as id 1, which is how
// tests make a duplicate of a unique key.
bool BuildTestKey(const std::uint8_t* rec, std::int32_t, int keyNr, std::string& key) {
  char digits[8];
  switch (keyNr) {
    case 1: key.assign(reinterpret_cast<const char*>(rec + 8), strnlen(reinterpret_cast<const char*>(rec + 8), 8)); break;
    case 2: key.assign(1, static_cast<char>(rec[16])); break;
    case 3:
      std::snprintf(digits, sizeof digits, "%04d", GetLong(rec + 4) % 1000);
      key = digits;
      break;
    default: return false;
  }
  return true;
}

class RebuildTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // The fixture requires StartEngine to return exactly the value it was given.
    ASSERT_EQ(StartEngine(160), 160);
  }
  void TearDown() override {
    // Losses a test left untaken would reach the next test in the process.
    TakeRebuildLosses();
    // The hook is cleared and the engine stopped before the base class tears down the folder.
    SetRebuildProgressHook(nullptr);
    StopEngine();
    TempDirTest::TearDown();
  }
  // Returns null on failure, leaving the reason in EngineError for the caller to check.
  Fileblock* Open() {
    Fileblock* fb = nullptr;
    EngineOpenFileblock(fb, Path("T"), false, false, false, false);
    return fb;
  }
  // A table with the records (deleted ones freed afterwards), closed.
  void MakeTable(int keyCount, const std::vector<Bytes>& records, const std::vector<std::int32_t>& deleted) {
    // Refs are handed out 1, 2, 3 in add order, so `deleted` lists 1-based positions in `records`;
    // all deletes come after all adds, so no freed slot is reused.
    ASSERT_TRUE(EngineCreateFileblock(Path("T"), kR, keyCount, kKeys));
    Fileblock* fb = Open();
    ASSERT_NE(fb, nullptr);
    for (const Bytes& rec : records) {
      std::int32_t ref = 0;
      ASSERT_TRUE(EngineAddRecord(fb, ref, rec.data()));
    }
    for (std::int32_t ref : deleted) ASSERT_TRUE(EngineDeleteRecord(fb, ref));
    ASSERT_TRUE(EngineCloseFileblock(fb));
  }
  // The loop ends on any false return; checking that EngineError is kEngineEndOfIndex tells a
  // clean end from a failed read. Pairs arrive in key order.
  Pairs Index(Fileblock* fb, int keyNr) {
    Pairs out;
    EngineResetKey(fb, keyNr);
    std::int32_t ref = 0;
    std::string key;
    while (EngineNextKey(fb, keyNr, ref, key)) out.emplace_back(key, ref);
    EXPECT_EQ(EngineError, kEngineEndOfIndex);
    return out;
  }
  // Built from raw bytes so the NULs inside record dumps survive.
  std::string Log() {
    Bytes b = ReadFile("T.MSG");
    return std::string(b.begin(), b.end());
  }
};

// Records with ids 1 to 5, refs 2 and 4 deleted. Removing T.IX shows the index is rebuilt from the
// data alone. The result is a header slot plus three records (4 * kR bytes); slot s holds old id
// 2s-1, so 1, 3, 5; the header's longs at 8 and 16 both read 3 and byte 20, the changed mark, is
// 0. A clean rebuild leaves neither T.SAV nor T.MSG.
TEST_F(RebuildTest, RecordsAreRenumberedInTheirOldOrder) {
  std::vector<Bytes> records;
  for (int i = 1; i <= 5; ++i) records.push_back(MakeRecord(i, std::string("N").append(std::to_string(i)), 'A'));
  MakeTable(3, records, {2, 4});
  std::filesystem::remove(dir_ / "T.IX");
  ASSERT_TRUE(RebuildFixedFile(Path("T"), kR, 3, BuildTestKey, kKeys)) << EngineError;
  Bytes dat = ReadFile("T.DAT");
  ASSERT_EQ(dat.size(), 4u * kR);
  EXPECT_EQ(GetLong(&dat[0]), -1);  // empty free list
  EXPECT_EQ(GetLong(&dat[8]), 3);
  EXPECT_EQ(GetLong(&dat[16]), 3);
  EXPECT_EQ(dat[20], 0);
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(GetLong(&dat[slot * kR + 4]), 2 * slot - 1);
  EXPECT_FALSE(Exists("T.SAV"));
  EXPECT_FALSE(Exists("T.MSG"));
  Fileblock* fb = Open();
  ASSERT_NE(fb, nullptr) << EngineError;
  EXPECT_EQ(Index(fb, 1), (Pairs{{"N1", 1}, {"N3", 2}, {"N5", 3}}));
}

// With no keys and no key definitions, no index file is made; deleting ref 1 moves record B, id 2,
// into slot 1.
TEST_F(RebuildTest, KeylessTableIsOnlyCopied) {
  MakeTable(0, {MakeRecord(1, "A", 'A'), MakeRecord(2, "B", 'B')}, {1});
  ASSERT_TRUE(RebuildFixedFile(Path("T"), kR, 0, BuildTestKey, nullptr));
  EXPECT_FALSE(Exists("T.IX"));
  Bytes dat = ReadFile("T.DAT");
  ASSERT_EQ(dat.size(), 2u * kR);
  EXPECT_EQ(GetLong(&dat[kR + 4]), 2);
}

TEST_F(RebuildTest, SavedCopyBesideAPartialNewDataFileIsCopiedAgain) {
  // N.SAV holds the whole old data; the N.DAT and N.IX beside it are what a
  // cut-off restructure had written of the new files.
  MakeTable(3, {MakeRecord(1, "A", 'A'), MakeRecord(2, "B", 'B')}, {});
  std::filesystem::rename(dir_ / "T.DAT", dir_ / "T.SAV");
  // This second table writes a T.DAT and T.IX holding only Z beside T.SAV; the rebuild must drop
  // them, copy from T.SAV and log the discard, so only A and B are indexed.
  MakeTable(3, {MakeRecord(9, "Z", 'Z')}, {});
  ASSERT_TRUE(RebuildFixedFile(Path("T"), kR, 3, BuildTestKey, kKeys)) << EngineError;
  EXPECT_FALSE(Exists("T.SAV"));
  EXPECT_NE(Log().find("Interrupted rebuild: partial new data file discarded"), std::string::npos);
  Fileblock* fb = Open();
  ASSERT_NE(fb, nullptr) << EngineError;
  EXPECT_EQ(Index(fb, 1), (Pairs{{"A", 1}, {"B", 2}}));
  EngineCloseFileblock(fb);
}

TEST_F(RebuildTest, InterruptedRebuildContinuesFromTheSavedCopy) {
  // Only T.SAV exists here; the rebuild recreates the table from it with both records.
  MakeTable(3, {MakeRecord(1, "A", 'A'), MakeRecord(2, "B", 'B')}, {});
  std::filesystem::rename(dir_ / "T.DAT", dir_ / "T.SAV");
  ASSERT_TRUE(RebuildFixedFile(Path("T"), kR, 3, BuildTestKey, kKeys)) << EngineError;
  EXPECT_FALSE(Exists("T.SAV"));
  Fileblock* fb = Open();
  ASSERT_NE(fb, nullptr);
  EXPECT_EQ(EngineUsedRecords(fb), 2);
}

TEST_F(RebuildTest, DuplicateOfAUniqueKeyIsLoggedAndDeletedWithItsKeys) {
  // Ids 1 and 1001 both give key 3 "0001". THIRD is added under keys 1 and 2, refused at key 3,
  // then deleted together with those keys, so indexes 1 and 2 lack it too. The log line carries
  // the key, key number and ref, then the raw 32-byte record, with CRLF line ends and a blank
  // line.
  MakeTable(3, {MakeRecord(1, "SAME", 'A'), MakeRecord(2, "OTHER", 'B'), MakeRecord(1001, "THIRD", 'C')}, {});
  ASSERT_TRUE(RebuildFixedFile(Path("T"), kR, 3, BuildTestKey, kKeys)) << EngineError;
  Bytes third = MakeRecord(1001, "THIRD", 'C');
  std::string expected = "Key:<0001> KeyNr: 3 Ref: 3 not added\r\nData record deleted - Dump follows\r\n" +
                         std::string(third.begin(), third.end()) + "\r\n\r\n";
  EXPECT_EQ(Log(), expected);
  Fileblock* fb = Open();
  ASSERT_NE(fb, nullptr);
  EXPECT_EQ(EngineUsedRecords(fb), 2);
  EXPECT_EQ(Index(fb, 1), (Pairs{{"OTHER", 2}, {"SAME", 1}}));
  EXPECT_EQ(Index(fb, 2), (Pairs{{"A", 1}, {"B", 2}}));
  EXPECT_EQ(Index(fb, 3), (Pairs{{"0001", 1}, {"0002", 2}}));
}

TEST_F(RebuildTest, PartialRecordAtTheEndIsDroppedAndLogged) {
  MakeTable(3, {MakeRecord(1, "A", 'A'), MakeRecord(2, "B", 'B')}, {});
  Bytes dat = ReadFile("T.DAT");
  // Two stray bytes make the file length no multiple of kR; the rebuild cuts back to header plus
  // two records (3 * kR) and dumps the two bytes in the log. The expected string takes an explicit
  // length because it starts with NUL.
  dat.push_back(0);
  dat.push_back(0x41);
  dat[20] = 1;  // the crash left the file marked changed
  WriteFile("T.DAT", dat);
  EXPECT_FALSE(Exists("T.MSG"));
  ASSERT_TRUE(RebuildFixedFile(Path("T"), kR, 3, BuildTestKey, kKeys)) << EngineError;
  EXPECT_EQ(ReadFile("T.DAT").size(), 3u * kR);
  EXPECT_EQ(Log(), std::string("Partial record of 2 bytes at the end of the data file dropped - Dump follows\r\n") +
                       std::string("\0A\r\n\r\n", 6));
  Fileblock* fb = Open();
  ASSERT_NE(fb, nullptr) << EngineError;
  EXPECT_EQ(EngineUsedKeys(fb, 1), 2);
}

TEST_F(RebuildTest, DroppedRecordsAreCountedForTheProgram) {
  struct Case {
    const char* name;
    std::vector<Bytes> records;
    std::size_t keptBytes;  // the data file is cut to this size; 0 keeps it
    std::int32_t lost;
    const char* countLine;  // the log's line for whole records, when there is one
  };
  const Bytes a = MakeRecord(1, "A", 'A'), b = MakeRecord(2, "B", 'B'), c = MakeRecord(3, "C", 'C');
  // With header plus three records the full file is 4 * kR = 128 bytes. Cut to 112, the third
  // record is half there: 1 lost. Cut to 64, only the header and first record remain: 2 lost. Cut
  // to 48, not even one whole record remains: all 3 lost. A lone partial record gets no "records
  // missing" line.
  const Case cases[] = {
      {"nothing dropped", {a, b, c}, 0, 0, nullptr},
      {"duplicate", {a, b, MakeRecord(1001, "D", 'D')}, 0, 1, nullptr},
      {"partial last record", {a, b, c}, 3 * kR + kR / 2, 1, nullptr},
      {"cut at a record's border", {a, b, c}, 2 * kR, 2, "2 records missing at the end of the data file\r\n\r\n"},
      {"cut inside the second record", {a, b, c}, kR + kR / 2, 3, "3 records missing at the end of the data file\r\n\r\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    MakeTable(3, k.records, {});
    if (k.keptBytes) std::filesystem::resize_file(dir_ / "T.DAT", k.keptBytes);
    ASSERT_TRUE(RebuildFixedFile(Path("T"), kR, 3, BuildTestKey, kKeys)) << EngineError;
    // Taking the losses empties the list, so the second call below must return nothing; each
    // rebuild that drops records adds one entry with the table path and the count.
    const std::vector<RebuildLoss> losses = TakeRebuildLosses();
    if (k.lost == 0) {
      EXPECT_TRUE(losses.empty());
      EXPECT_FALSE(Exists("T.MSG"));
    } else {
      ASSERT_EQ(losses.size(), 1u);
      EXPECT_EQ(losses[0].Name, Path("T"));
      EXPECT_EQ(losses[0].Records, k.lost);
      EXPECT_TRUE(Exists("T.MSG"));
      if (k.countLine) {
        EXPECT_NE(Log().find(k.countLine), std::string::npos) << Log();
      }
    }
    EXPECT_TRUE(TakeRebuildLosses().empty());
    // Files are removed so that the next case's MakeTable starts from nothing.
    for (const char* ext : {"DAT", "IX", "MSG"}) std::filesystem::remove(dir_ / (std::string("T.") + ext));
  }
}

TEST_F(RebuildTest, ReindexChecksTheDataHeader) {
  MakeTable(3, {MakeRecord(1, "A", 'A')}, {});
  Bytes dat = ReadFile("T.DAT");
  // One byte more than the header implies: a reindex works on the data as it stands and refuses it
  // rather than repairing it.
  dat.push_back(0);
  WriteFile("T.DAT", dat);
  bool logWritten = true;
  EXPECT_FALSE(ReindexFile(Path("T"), 3, kKeys, logWritten, true, BuildTestKey, false));
  EXPECT_EQ(EngineError, kEngineDataHeaderInconsistent);
}

TEST_F(RebuildTest, FailedReindexLeavesTheTableToBeRebuiltAgain) {
  MakeTable(3, {MakeRecord(1, "A", 'A'), MakeRecord(2, "B", 'B')}, {});
  // Fails only for key 3, after keys 1 and 2 have been built.
  auto failing = [](const std::uint8_t* rec, std::int32_t length, int keyNr, std::string& key) {
    return keyNr < 3 && BuildTestKey(rec, length, keyNr, key);
  };
  bool logWritten = false;
  EXPECT_FALSE(ReindexFile(Path("T"), 3, kKeys, logWritten, true, failing, false));
  EXPECT_EQ(EngineError, kEngineBuildKeyFailed);
  // The failed reindex leaves the table marked as not closed properly, so it cannot be opened
  // until it is rebuilt.
  EXPECT_EQ(Open(), nullptr);
  EXPECT_EQ(EngineError, kEngineNotClosedProperly);

  int calls = 0;
  // Setting an engine error from inside the progress hook, on its first call for key 2, stops the
  // rebuild with kEngineRebuildStopped and again leaves the table unopenable; the next rebuild
  // without the hook succeeds.
  SetRebuildProgressHook([&](int keyNr, std::int32_t, std::int32_t, std::int32_t, const std::uint8_t*) {
    if (keyNr == 2 && ++calls == 1) SetEngineError(1);
  });
  EXPECT_FALSE(RebuildFixedFile(Path("T"), kR, 3, BuildTestKey, kKeys));
  EXPECT_EQ(EngineError, kEngineRebuildStopped);
  EXPECT_EQ(Open(), nullptr);
  SetRebuildProgressHook(nullptr);
  ASSERT_TRUE(RebuildFixedFile(Path("T"), kR, 3, BuildTestKey, kKeys)) << EngineError;
  EXPECT_NE(Open(), nullptr);
}

TEST_F(RebuildTest, VariableRecordsAreCopiedIntoConsecutiveSections) {
  // The variable buffer must be set before variable records are added, and is released at the end.
  ASSERT_TRUE(SetVariableBuffer(kR));
  ASSERT_TRUE(EngineCreateFileblock(Path("T"), kR, 1, kKeys));
  Fileblock* fb = Open();
  std::vector<Bytes> records;
  std::int32_t ref = 0;
  for (int i = 0; i < 4; ++i) {
    Bytes rec = MakeRecord(i, "V" + std::to_string(i), 'A');
    // Lengths 20, 50, 80 and 110 bytes, each filled past the record head with its own letter, so a
    // record read back with another record's sections would differ.
    rec.resize(static_cast<std::size_t>(20 + 30 * i), static_cast<std::uint8_t>('a' + i));
    ASSERT_TRUE(EngineAddVariableRecord(fb, ref, rec.data(), static_cast<std::uint16_t>(rec.size())));
    records.push_back(rec);
  }
  ASSERT_TRUE(EngineDeleteVariableRecord(fb, ref));  // the last one
  records.pop_back();
  ASSERT_TRUE(EngineCloseFileblock(fb));
  ASSERT_TRUE(RebuildVariableFile(Path("T"), kR, 1, BuildTestKey, kKeys)) << EngineError;
  fb = Open();
  ASSERT_NE(fb, nullptr) << EngineError;
  Pairs index = Index(fb, 1);
  ASSERT_EQ(index.size(), 3u);
  // Names V0 to V2 sort in add order, so the index walk meets the records in old order; each ref
  // must follow the previous record's sections directly, advanced by SectionCount of its length.
  std::int32_t expectedRef = 1;
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(index[i].second, expectedRef);
    Bytes out(200);
    std::uint16_t length = 200;
    ASSERT_TRUE(EngineReadVariableRecord(fb, expectedRef, out.data(), length));
    out.resize(length);
    EXPECT_EQ(out, records[i]);
    expectedRef += SectionCount(kR, static_cast<std::int32_t>(records[i].size()));
  }
  ReleaseVariableBuffer();
}

// Sections carry no owner: a lost continuation marker or a link into
// another chain must not give a record foreign sections at a plausible
// length. Slots: record 1 in slot 1 (20 bytes); record 2 in slot 5 with
// continuations 4, 3, 2 (80 bytes); record 3 in slot 8 with 7, 6 (60 bytes).
TEST_F(RebuildTest, ChainsSharingASectionAreRefusedNotStitched) {
  struct Case {
    const char* what;
    std::int32_t slot;
    Bytes patch;  // at the slot's start, or at R-6 (count and link) when atEnd
    bool atEnd;
    std::vector<int> kept;
  };
  // Patches go at the slot's start or, when atEnd, at kR - 6. Case 1 clears the start of slot 2,
  // record 2's last continuation; cases 2 and 3 link a section of one chain to slot 7 in record
  // 3's chain. Every chain a patch touches or links into is refused, and only the untouched
  // records are expected back.
  const Case cases[] = {
      {"last continuation loses its marker", 2, {0, 0, 0, 0}, false, {0, 2}},
      {"full first section linked into another chain", 1, {26, 0, 7, 0, 0, 0}, true, {1}},
      {"continuation linked into another chain", 3, {25, 0, 7, 0, 0, 0}, true, {0}},
  };
  // Keys from a zero-padded copy: a refused chain's stray slot may be short.
  auto padded = [](const std::uint8_t* rec, std::int32_t length, int keyNr, std::string& key) {
    // Copying at most kR bytes into a zeroed buffer keeps BuildTestKey's fixed offsets 8 and 16
    // inside memory even for a short stray slot.
    Bytes whole(kR, 0);
    std::copy_n(rec, std::min<std::int32_t>(length, kR), whole.begin());
    return BuildTestKey(whole.data(), length, keyNr, key);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from fresh files; removing T.MSG means the damage line found below comes
    // from this case.
    EngineDeleteFileblockFiles(Path("T"));
    ASSERT_TRUE(SetVariableBuffer(kR));
    ASSERT_TRUE(EngineCreateFileblock(Path("T"), kR, 1, kKeys));
    Fileblock* fb = Open();
    std::vector<Bytes> records;
    const std::int32_t kFirstSlots[] = {1, 5, 8};
    for (int i = 0; i < 3; ++i) {
      Bytes rec = MakeRecord(i, "V" + std::to_string(i), 'A');
      rec.resize(static_cast<std::size_t>(i == 0 ? 20 : i == 1 ? 80 : 60), static_cast<std::uint8_t>('a' + i));
      std::int32_t ref = 0;
      ASSERT_TRUE(EngineAddVariableRecord(fb, ref, rec.data(), static_cast<std::uint16_t>(rec.size())));
      // With kR-byte sections, records of 20, 80 and 60 bytes take slots 1, 2 to 5 and 6 to 8,
      // first slots 1, 5 and 8; the patches rely on this layout.
      ASSERT_EQ(ref, kFirstSlots[i]);
      records.push_back(rec);
    }
    ASSERT_TRUE(EngineCloseFileblock(fb));
    Bytes dat = ReadFile("T.DAT");
    std::copy(c.patch.begin(), c.patch.end(), dat.begin() + c.slot * kR + (c.atEnd ? kR - 6 : 0));
    WriteFile("T.DAT", dat);
    std::filesystem::remove(Path("T.MSG"));

    ASSERT_TRUE(RebuildVariableFile(Path("T"), kR, 1, padded, kKeys)) << EngineError;
    fb = Open();
    ASSERT_NE(fb, nullptr) << EngineError;
    std::vector<Bytes> found;
    for (const auto& [key, ref] : Index(fb, 1)) {
      Bytes out(200);
      std::uint16_t length = 200;
      ASSERT_TRUE(EngineReadVariableRecord(fb, ref, out.data(), length)) << key;
      out.resize(length);
      found.push_back(out);
    }
    std::vector<Bytes> expected;
    for (int i : c.kept) expected.push_back(records[static_cast<std::size_t>(i)]);
    EXPECT_EQ(found, expected);
    EXPECT_NE(Log().find("Damaged record chain at record"), std::string::npos);
    ASSERT_TRUE(EngineCloseFileblock(fb));
    ReleaseVariableBuffer();
  }
}

// A few thousand records: the rebuilt index equals a fresh build from the
// records, and the log holds exactly the refused duplicates.
TEST_F(RebuildTest, RebuiltIndexEqualsAFreshBuild) {
  // The fixed seed makes the table reproducible. 3000 names from 2600 values repeat key 1, ids
  // below 2500 repeat id modulo 1000 in key 3, and groups A to E repeat key 2.
  std::mt19937 rng(77);
  std::vector<Bytes> records;
  for (int i = 1; i <= 3000; ++i) {
    std::string name = "N";
    name += std::to_string(rng() % 2600);
    records.push_back(MakeRecord(static_cast<std::int32_t>(rng() % 2500), name, static_cast<char>('A' + rng() % 5)));
  }
  std::vector<std::int32_t> deleted;
  // Every eleventh ref from 7 is deleted, so survivors are renumbered with gaps closed.
  for (std::int32_t ref = 7; ref <= 3000; ref += 11) deleted.push_back(ref);
  MakeTable(3, records, deleted);

  // The expected result, built the same way from the surviving records.
  std::vector<Bytes> survivors;
  std::set<std::int32_t> gone(deleted.begin(), deleted.end());
  for (std::size_t i = 0; i < records.size(); ++i)
    if (!gone.count(static_cast<std::int32_t>(i + 1))) survivors.push_back(records[i]);
  // The model processes keys 1 to 3 in turn. A record whose unique key was already seen is logged,
  // marked dead so later keys skip it, and its entries for earlier keys are erased; refs stay as
  // numbered before any refusal, matching the duplicate test above.
  std::vector<bool> alive(survivors.size(), true);
  std::vector<Pairs> expected(4);
  std::string expectedLog;
  for (int k = 1; k <= 3; ++k) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < survivors.size(); ++i) {
      if (!alive[i]) continue;
      std::string key;
      BuildTestKey(survivors[i].data(), kR, k, key);
      const auto ref = static_cast<std::int32_t>(i + 1);
      if (kKeys[k - 1].duplicates || seen.insert(key).second) {
        expected[k].emplace_back(key, ref);
        continue;
      }
      expectedLog += "Key:<" + key + "> KeyNr: " + std::to_string(k) + " Ref: " + std::to_string(ref) +
                     " not added\r\nData record deleted - Dump follows\r\n" +
                     std::string(survivors[i].begin(), survivors[i].end()) + "\r\n\r\n";
      alive[i] = false;
      for (int j = 1; j < k; ++j) std::erase_if(expected[j], [&](const auto& p) { return p.second == ref; });
    }
    // Pairs sort by key, then ref, which is the order the index walk yields, including ref order
    // among key 2 duplicates.
    std::sort(expected[k].begin(), expected[k].end());
  }

  // Duplicates are refused in both unique keys.
  ASSERT_NE(expectedLog.find("KeyNr: 1 "), std::string::npos);
  ASSERT_NE(expectedLog.find("KeyNr: 3 "), std::string::npos);
  ASSERT_GT(expected[3].size(), 500u);

  ASSERT_TRUE(RebuildFixedFile(Path("T"), kR, 3, BuildTestKey, kKeys)) << EngineError;
  EXPECT_EQ(Log(), expectedLog);
  Fileblock* fb = Open();
  ASSERT_NE(fb, nullptr) << EngineError;
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    Pairs index = Index(fb, k);
    EXPECT_EQ(index, expected[k]);
    EXPECT_EQ(EngineUsedKeys(fb, k), static_cast<std::int32_t>(expected[k].size()));
  }
  // Key 3 is checked last, so its entries are exactly the records that survived every key.
  EXPECT_EQ(EngineUsedRecords(fb), static_cast<std::int32_t>(expected[3].size()));
}

// What a reindex does to the disk, in order: 'D' or 'I' for the file, the
// position (-1 for a sync) and the length.
struct DiskEvent {
  char file;
  std::int64_t position;
  std::size_t length;
};
// The observer receives a plain function, so events collect in this namespace-level vector,
// cleared before each use.
std::vector<DiskEvent> diskEvents;
void RecordDiskEvent(const EngineFile& file, std::int64_t position, std::size_t n) {
  // Any file not ending in ".IX" counts as the data file.
  const bool index = file.name.size() >= 3 && file.name.compare(file.name.size() - 3, 3, ".IX") == 0;
  diskEvents.push_back({index ? 'I' : 'D', position, n});
}

// The data file says changed, on disk, before the old index is emptied or
// written, so a power cut during a reindex never leaves a consistent mark
// over a partial index.
TEST_F(RebuildTest, ReindexSyncsTheChangedMarkBeforeTouchingTheIndex) {
  std::vector<Bytes> records;
  for (int i = 1; i <= 300; ++i) records.push_back(MakeRecord(i, std::string("N").append(std::to_string(i)), 'A'));
  MakeTable(3, records, {});
  diskEvents.clear();
  SetEngineFileObserver(RecordDiskEvent);
  bool logWritten = false;
  const bool ok = ReindexFile(Path("T"), 3, kKeys, logWritten, true, BuildTestKey, false);
  SetEngineFileObserver(nullptr);
  ASSERT_TRUE(ok) << EngineError;
  // An index equal to the size means not found. mark is the first data write that covers byte 20,
  // the changed mark; synced is the first data sync after it; firstIndex is the first index event
  // of any kind.
  std::size_t mark = diskEvents.size(), synced = diskEvents.size(), firstIndex = diskEvents.size();
  for (std::size_t i = 0; i < diskEvents.size(); ++i) {
    const DiskEvent& e = diskEvents[i];
    if (e.file == 'D' && e.position >= 0 && e.position <= 20 && e.position + static_cast<std::int64_t>(e.length) > 20 &&
        mark == diskEvents.size())
      mark = i;
    if (e.file == 'D' && e.position == -1 && i > mark && synced == diskEvents.size()) synced = i;
    if (e.file == 'I' && firstIndex == diskEvents.size()) firstIndex = i;
  }
  ASSERT_LT(firstIndex, diskEvents.size());
  EXPECT_LT(mark, synced);
  EXPECT_LT(synced, firstIndex);
  // After success the header long at 16 still reads 3 and byte 20 is back to 0.
  EXPECT_EQ(GetLong(ReadFile("T.DAT").data() + 16), 3);
  EXPECT_EQ(ReadFile("T.DAT")[20], 0);
}

// The files of table T in the folder at each folder sync.
std::string syncedFolder;
std::vector<std::string> filesAtFolderSyncs;
// The folder argument is ignored; the check looks in the test folder and records "DAT", "SAV" or
// "DAT+SAV".
void NoteFilesAtFolderSync(const std::string&) {
  std::string files;
  for (const char* ext : {"DAT", "SAV"})
    if (std::filesystem::exists(syncedFolder + "/T." + ext)) files += files.empty() ? ext : std::string("+") + ext;
  filesAtFolderSyncs.push_back(files);
}

// The new data file's name is durable beside N.SAV before N.SAV goes, and
// N.SAV's removal before the table is used again: a power cut never leaves
// N.SAV alone (restructured again, over the new file's saves) nor beside a
// new data file that could hold later saves.
TEST_F(RebuildTest, RestructureSyncsTheFolderAroundTheSavedCopysRemoval) {
  MakeTable(3, {MakeRecord(1, "A", 'A'), MakeRecord(2, "B", 'B')}, {});
  syncedFolder = dir_.string();
  filesAtFolderSyncs.clear();
  SetEngineFolderSyncObserver(NoteFilesAtFolderSync);
  const bool ok = RebuildFixedFile(Path("T"), kR, 3, BuildTestKey, kKeys);
  // The observer is removed before the assertion, so an early return cannot leave it installed.
  SetEngineFolderSyncObserver(nullptr);
  ASSERT_TRUE(ok) << EngineError;
  // Exactly two folder syncs: one with the new data file beside T.SAV, one after T.SAV is gone.
  EXPECT_EQ(filesAtFolderSyncs, (std::vector<std::string>{"DAT+SAV", "DAT"}));
}

}  // namespace
