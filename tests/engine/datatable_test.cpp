/*
 * Tests the table layer over the engine through the TableTest fixture's helpers. It covers
 * construction refusals, alias lookup, record ids and per-group numbering, the rules of add,
 * modify and delete, and repositioning after a delete. It also covers recovery of an empty data
 * file and dropping the index after a fatal engine error. A refused call halts by throwing Halted
 * and leaves its code in error entry 1, while a soft failure only sets ShellStatus to 1. The last
 * test makes random changes and compares the indexes with a fresh build of the same records.
 */
#include "datatable.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <random>

#include "engine.h"
#include "engineerror.h"
#include "indexcheck.h"
#include "tablefixture.h"

namespace {

using DataTableTest = TableTest;

// Each case changes one argument of an otherwise accepted call and must halt at construction, with
// its code in entry 1 at step 2. A variable table is refused when its buffer size equals its
// record length of 40.
TEST_F(DataTableTest, ConstructionChecks) {
  std::uint8_t buffer[60] = {};
  struct Case {
    const char* alias;
    const char* file;
    bool variable;
    std::uint16_t recordLength, keyCount, bufferSize;
    bool withBuildKey;
    std::int32_t code;
  };
  const Case cases[] = {
      {"", "F1", false, 40, 1, 40, true, kShellEmptyAlias},
      {"used", "F1", false, 40, 1, 40, true, kShellAliasUsed},
      {"A1", "", false, 40, 1, 40, true, kShellEmptyFileName},
      {"A1", "F1", false, 20, 1, 20, true, kShellRecordLengthTooSmall},
      {"A1", "F1", false, 40, 111, 40, true, kShellTooManyKeys},
      {"A1", "F1", false, 40, 1, 40, false, kShellNoBuildKeyProc},
      {"A1", "F1", true, 40, 1, 40, true, kShellVariableBufferSize},
      {"A1", "F1", false, 40, 1, 50, true, kShellBufferSizeDiffers},
  };
  ASSERT_NE(Make("USED", "QZUSED"), nullptr);
  for (const Case& c : cases) {
    const BuildKeyProc build = c.withBuildKey ? BuildKeyProc(BuildTestKey) : BuildKeyProc();
    EXPECT_THROW(InitDataTable(c.alias, c.file, false, false, c.variable, true, c.recordLength,
                               c.keyCount, buffer, c.bufferSize, build, 32),
                 Halted)
        << c.code;
    EXPECT_EQ(GetErrorEntry(1).code, c.code);
    EXPECT_EQ(GetErrorEntry(1).step, 2);
  }
  // Only the table made above is listed, so a refused construction adds nothing to the table list.
  EXPECT_EQ(FirstTable()->Next, nullptr);  // nothing of the refused ones was listed
}

TEST_F(DataTableTest, FindTableComparesInUpperCase) {
  // The alias is stored upper-cased, byte 0x84 becoming 0x8E, and FindTable maps its argument the
  // same way before comparing. 0x85 has no such mapping and does not match. A failed lookup sets
  // ShellStatus 1 with kShellNoSuchTable.
  DataTable* t = Make("Log\x84x", "QZLOG");
  EXPECT_EQ(t->Alias, "LOG\x8EX");
  EXPECT_EQ(FindTable("log\x84X"), t);
  EXPECT_EQ(FindTable("LOG\x8E" "X"), t);
  EXPECT_EQ(FindTable("log\x85x"), nullptr);  // other bytes as they are
  EXPECT_EQ(ShellStatus, 1);
  EXPECT_EQ(GetErrorEntry(1).code, kShellNoSuchTable);
}

TEST_F(DataTableTest, RecordIdsCountUpFromOneAndReuseADeletedHighest) {
  DataTable* t = Make();
  EXPECT_EQ(Add(t, "A"), 1);
  EXPECT_EQ(Add(t, "B"), 2);
  EXPECT_EQ(Add(t, "C"), 3);
  EXPECT_EQ(t->CurrentRef, 3);
  // Deleting the current record leaves no current record (CurrentRef -1). The next add takes id 3
  // again because the freed id was the highest.
  DeleteRecord(t, 0);
  ASSERT_EQ(ShellStatus, 0);
  EXPECT_EQ(t->CurrentRef, -1);
  EXPECT_EQ(UsedRecords(t), 2);
  EXPECT_EQ(Add(t, "D"), 3);
}

TEST_F(DataTableTest, NumbersCountWithinEachPrefix) {
  DataTable* t = Make();
  const char groups[] = {'A', 'B', 'A', 'C', 'B', 'A'};
  std::vector<std::int32_t> seqs;
  for (char g : groups) {
    Fill(t, "N", g);
    AddRecord(t);
    ASSERT_EQ(ShellStatus, 0);
    // The number at offset 32 counts within each group letter: A, B, A, C, B, A give 1, 1, 2, 1,
    // 2, 3.
    seqs.push_back(GetInt(t->RecordBuffer, 32));
  }
  EXPECT_EQ(seqs, (std::vector<std::int32_t>{1, 1, 2, 1, 2, 3}));
}

TEST_F(DataTableTest, AutoNumberFieldMustFitAndEndTheKey) {
  DataTable* t = Make("T2", "QZT2", false);
  EXPECT_THROW(SetAutoNumberField(t, 2, reinterpret_cast<std::int32_t*>(t->RecordBuffer + 4)),
               Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellAutoKeyForm);
  // A field at offset 38 would run four bytes to 42, past the 40-byte record.
  EXPECT_THROW(SetAutoNumberField(t, 1, reinterpret_cast<std::int32_t*>(t->RecordBuffer + 38)),
               Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellAutoFieldOutside);
}

TEST_F(DataTableTest, DuplicateInAUniqueKeyLeavesNothingBehind) {
  DataTable* t = Make("T3", "QZT3", false);
  Fill(t, "A");
  PutInt(t->RecordBuffer, 4, 7);
  AddRecord(t);
  ASSERT_EQ(ShellStatus, 0);
  Fill(t, "B");
  PutInt(t->RecordBuffer, 4, 7);  // key 1 taken
  // Key 1 already holds 7 at offset 4, so the second add fails softly. The counts show that no key
  // of the refused record stayed in key 2 or key 3, and no record slot was kept.
  AddRecord(t);
  EXPECT_EQ(ShellStatus, 1);
  EXPECT_EQ(GetErrorEntry(1).code, kEngineDuplicateKey);
  EXPECT_EQ(UsedRecords(t), 1);
  EXPECT_EQ(UsedKeys(t, 2), 1);
  EXPECT_EQ(UsedKeys(t, 3), 1);
  FindRecord(t, 2, "B");
  EXPECT_EQ(ShellStatus, 1);
}

TEST_F(DataTableTest, AddRefusesARecordMarkedFree) {
  DataTable* t = Make();
  Fill(t, "A");
  PutInt(t->RecordBuffer, 0, 5);
  // A non-zero head in the first four bytes marks a free slot, and AddRecord halts rather than
  // write it.
  EXPECT_THROW(AddRecord(t), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellAddHeadNotZero);
}

TEST_F(DataTableTest, ModifyWithoutChangeWritesNothing) {
  DataTable* t = Make();
  Add(t, "A");
  Add(t, "B");
  GetRecord(t, 1);
  SetFlushAfterChange(t, false);
  struct stat before {};
  ASSERT_EQ(stat(Path("QZTEST.DAT").c_str(), &before), 0);
  // The buffer still holds the record read by GetRecord, and flush after change is off. An
  // unchanged modify must therefore leave the file's modification time as it was.
  ModifyRecord(t);
  EXPECT_EQ(ShellStatus, 0);
  struct stat after {};
  ASSERT_EQ(stat(Path("QZTEST.DAT").c_str(), &after), 0);
  EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
}

// Without flush after change the files stay marked as changed until the
// table is flushed; the flush leaves them consistent and the table open.
TEST_F(DataTableTest, FlushTableMarksTheFilesConsistent) {
  DataTable* t = Make();
  SetFlushAfterChange(t, false);
  Add(t, "A");
  Add(t, "B");
  // Byte 20 of the data file is its changed mark: 1 while changes are unflushed, and 0 once
  // FlushTable has made the files consistent.
  const auto changedMark = [&] {
    std::FILE* f = std::fopen(Path("QZTEST.DAT").c_str(), "rb");
    int mark = -1;
    if (f && std::fseek(f, 20, SEEK_SET) == 0) mark = std::fgetc(f);
    if (f) std::fclose(f);
    return mark;
  };
  EXPECT_EQ(changedMark(), 1);
  FlushTable(t);
  EXPECT_EQ(ShellStatus, 0);
  EXPECT_EQ(changedMark(), 0);
  EXPECT_NE(t->Fileblock, nullptr);
  Add(t, "C");
  EXPECT_EQ(Walk(t, 2), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(DataTableTest, ModifyMovesOnlyChangedKeys) {
  DataTable* t = Make();
  Add(t, "A", 'A', 1);
  Add(t, "B", 'A', 2);
  FindRecord(t, 2, "A");
  std::memcpy(t->RecordBuffer + 8, "Z", 1);
  PutInt(t->RecordBuffer, 36, 9);
  // Key 2 moves from A to Z while keys 1 and 3 stay the same. The old entry is removed, so key 2
  // still counts two.
  ModifyRecord(t);
  ASSERT_EQ(ShellStatus, 0);
  EXPECT_EQ(Walk(t, 2), (std::vector<std::string>{"B", "Z"}));
  FindRecord(t, 2, "Z");
  EXPECT_EQ(GetInt(t->RecordBuffer, 36), 9);
  EXPECT_EQ(UsedKeys(t, 2), 2);
}

TEST_F(DataTableTest, OldKeyMissingFromTheIndexIsPassedOverAndNoted) {
  DataTable* t = Make();
  Add(t, "A");
  // The key is removed through the engine behind the table, so ModifyRecord's removal of the old
  // key fails. That failure is passed over with status 0 and only recorded in PosErrorDeleteKey.
  ASSERT_TRUE(EngineDeleteKey(t->Fileblock, 2, t->CurrentRef, "A"));
  ErrorHandler().PosErrorDeleteKey = false;
  std::memcpy(t->RecordBuffer + 8, "B", 1);
  ModifyRecord(t);
  EXPECT_EQ(ShellStatus, 0);
  EXPECT_TRUE(ErrorHandler().PosErrorDeleteKey);
  EXPECT_EQ(Walk(t, 2), (std::vector<std::string>{"B"}));
  ErrorHandler().PosErrorDeleteKey = false;
}

TEST_F(DataTableTest, ModifyIntoATakenUniqueKeyKeepsTheOldRecord) {
  DataTable* t = Make();
  Add(t, "A", 'A');
  Add(t, "B", 'A');
  FindRecord(t, 2, "B");
  std::memcpy(t->RecordBuffer + 8, "C", 1);        // key 2 changes first
  // A got number 1 and B got 2 in group A, so setting B's number to 1 collides with A's key 3. By
  // then key 2 has already moved to C, and the failure must undo that move.
  PutInt(t->RecordBuffer, 32, 1);                   // key 3 A+1 is taken
  ModifyRecord(t);
  EXPECT_EQ(ShellStatus, 1);
  EXPECT_EQ(Walk(t, 2), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(UsedKeys(t, 2), 2);
  EXPECT_EQ(UsedKeys(t, 3), 2);
  FindRecord(t, 2, "C");
  EXPECT_EQ(ShellStatus, 1);
}

TEST_F(DataTableTest, ModifyAndDeleteNeedACurrentRecord) {
  DataTable* t = Make();
  Fill(t, "A");
  EXPECT_THROW(ModifyRecord(t), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellModifyNoCurrent);
  Add(t, "A");
  t->RecordBuffer[9] = 'x';
  // A byte of the current record is changed in the buffer, so DeleteRecord halts rather than
  // delete a record that no longer matches.
  EXPECT_THROW(DeleteRecord(t, 0), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellRecordChanged);
  EXPECT_EQ(UsedRecords(t), 1);
}

TEST_F(DataTableTest, DeleteRepositionsInTheOrderUsedLast) {
  DataTable* t = Make();
  for (const char* n : {"D", "B", "A", "C"}) Add(t, n);
  struct Case {
    int mode;
    const char* deleted;
    int status;
    const char* current;
  };
  // Names after each delete, in name order.
  const Case cases[] = {
      {3, "B", 0, "C"},   // next
      {4, "C", 0, "A"},   // previous
      {3, "D", 1, ""},    // next of the last: soft end, no current record
  };
  // Names start as A, B, C, D in key 2 order. Deleting B and going next gives C, and deleting C
  // and going back gives A. Deleting D, the last, and going next finds nothing.
  for (const Case& c : cases) {
    FindRecord(t, 2, c.deleted);
    ASSERT_EQ(ShellStatus, 0);
    DeleteRecord(t, c.mode);
    EXPECT_EQ(ShellStatus, c.status) << c.deleted;
    if (c.status == 0)
      EXPECT_EQ(Name(t), c.current);
    else
      EXPECT_EQ(t->CurrentRef, -1);
  }
  EXPECT_EQ(Walk(t, 2), (std::vector<std::string>{"A"}));
}

TEST_F(DataTableTest, DeleteRepositionsInRecordOrderWithoutAnIndex) {
  DataTable* t = Make();
  for (const char* n : {"A", "B", "C", "D"}) Add(t, n);
  // GetRecord uses no key, so repositioning follows record numbers: deleting B leaves C, deleting
  // C leaves D, and deleting D leaves A, each by the mode passed.
  GetRecord(t, 2);
  DeleteRecord(t, 3);
  EXPECT_EQ(Name(t), "C");
  DeleteRecord(t, 1);
  EXPECT_EQ(Name(t), "D");
  DeleteRecord(t, 2);
  EXPECT_EQ(Name(t), "A");
}

TEST_F(DataTableTest, RecordLengthOf21FailsAtTheFirstOpen) {
  // A length of 21 passes construction, where 20 is refused, and fails only when the table is
  // first opened.
  DataTable* t = InitDataTable("S21", "QZS21", false, false, false, true, 21, 0, nullptr, 21,
                               nullptr, 32);
  ASSERT_NE(t, nullptr);
  tables.push_back(t);
  EXPECT_THROW(EnsureTableOpen(t), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellRecordLengthTooSmall);
}

TEST_F(DataTableTest, EmptyDataFileIsRestoredFromItsAltCopy) {
  {
    DataTable* t = Make();
    Add(t, "A");
    Add(t, "B");
    DoneDataTable(t);
    delete t;
    tables.clear();
  }
  std::filesystem::copy_file(Path("QZTEST.DAT"), Path("QZTEST.ALT"));
  // A copy of the filled data file is kept as QZTEST.ALT before the data file is emptied. The open
  // takes the records from that copy and consumes it, and no index file is left afterwards.
  WriteFile("QZTEST.DAT", {});
  DataTable* t = Make();
  EXPECT_FALSE(Exists("QZTEST.IX"));
  EXPECT_EQ(Walk(t, 2), (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(Exists("QZTEST.ALT"));
}

TEST_F(DataTableTest, EmptyDataFileWithoutCopyIsCreatedAnew) {
  WriteFile("QZTEST.DAT", {});
  DataTable* t = Make();
  EXPECT_EQ(UsedRecords(t), 0);
  // With no copy, the only question asked is kRetryCreateDataFile, and the new file holds no
  // records.
  EXPECT_EQ(asked, std::vector<std::uint8_t>{kRetryCreateDataFile});
}

TEST_F(DataTableTest, FatalErrorInAChangeDropsTheIndexFile) {
  DataTable* t = Make();
  Add(t, "A");
  ASSERT_TRUE(Exists("QZTEST.IX"));
  // A key longer than its defined length is refused by the engine (fatal).
  t->BuildKeyProc = [](const std::uint8_t* r, int k, std::string& key) {
    BuildTestKey(r, k, key);
    // Key 3 gets eight extra characters, more than the engine accepts. The halt deletes the index,
    // keeps the data file and writes a dump entry that names key 3.
    if (k == 3) key += "overlong";
  };
  Fill(t, "B");
  EXPECT_THROW(AddRecord(t), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kEngineKeyTooLong);
  EXPECT_FALSE(Exists("QZTEST.IX"));
  EXPECT_TRUE(Exists("QZTEST.DAT"));
  const std::vector<std::uint8_t> dump = ReadFile("ZKRErr.Dmp");
  const std::string expected = "     Fileblock  " + Path("QZTEST") +
                               "\r\n     - Err: 10125 (4)  MP: 0/14  [SP: 2  SN: 1]  KN: 3  RN: 2";
  EXPECT_NE(std::string(dump.begin(), dump.end()).find(expected), std::string::npos);
}

TEST_F(DataTableTest, DamagedIndexFoundByAReadIsDropped) {
  DataTable* t = Make();
  for (int i = 0; i < 3; ++i) Add(t, "A");
  CloseAllTables();
  // Page 1 of key 2 claims more entries than a page holds.
  const int indexRecord = (62 * 14 + 6) + (62 * 29 + 6) + (62 * 15 + 6);
  PatchFile("QZTEST.IX", indexRecord + 62 * 14 + 6, {0xFF, 0xFF});
  // The read halts with kEngineShortRead and drops the index. The walk after it finds all three
  // records over a rebuilt index.
  EXPECT_THROW(FindRecord(t, 2, "A"), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kEngineShortRead);
  EXPECT_FALSE(Exists("QZTEST.IX"));
  EXPECT_EQ(Walk(t, 2).size(), 3u);  // rebuilt at the next open
}

TEST_F(DataTableTest, ATableOperationInsideACallbackEndsTheProgram) {
  DataTable* t = Make();
  t->BuildKeyProc = [t](const std::uint8_t* r, int k, std::string& key) {
    BuildTestKey(r, k, key);
    // UsedRecords is a table operation, so calling it from the key callback during AddRecord halts
    // with kShellNested. No operation stays active afterwards.
    UsedRecords(t);
  };
  Fill(t, "A");
  EXPECT_THROW(AddRecord(t), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellNested);
  EXPECT_FALSE(ShellOperationActive());
}

}  // namespace

namespace {

const std::vector<KeyDefinition> kTestKeys = {{5, false}, {20, true}, {6, false}};
// Adapts BuildTestKey to the callback CompareWithReindexedCopy takes. The record reference is
// ignored and every key is accepted.
const BuildKeyCallback kBuildTestKey = [](const std::uint8_t* r, std::int32_t, int k,
                                          std::string& key) {
  BuildTestKey(r, k, key);
  return true;
};

TEST_F(DataTableTest, IndexesStayEqualToAFreshBuild) {
  DataTable* t = Make();
  SetFlushAfterChange(t, false);
  std::mt19937 rng(7);
  std::vector<std::int32_t> refs;
  for (int i = 0; i < 400; ++i) {
    // Seed 7 keeps the run repeatable. Ops 0 to 4, or any op while no record exists, add; 5 to 7
    // rename; 8 and 9 delete with a random mode.
    const int op = static_cast<int>(rng() % 10);
    const std::string name(1 + rng() % 3, static_cast<char>('A' + rng() % 5));
    if (op < 5 || refs.empty()) {
      Add(t, name, static_cast<char>('A' + rng() % 3));
      ASSERT_EQ(ShellStatus, 0);
      refs.push_back(t->CurrentRef);
      continue;
    }
    const std::size_t at = rng() % refs.size();
    GetRecord(t, refs[at]);
    ASSERT_EQ(ShellStatus, 0);
    if (op < 8) {
      // The 20-byte name field is cleared first so a shorter name leaves no tail of the old one.
      std::memset(t->RecordBuffer + 8, 0, 20);
      std::memcpy(t->RecordBuffer + 8, name.data(), name.size());
      ModifyRecord(t);
      ASSERT_EQ(ShellStatus, 0);
    } else {
      DeleteRecord(t, static_cast<int>(rng() % 5));
      // A delete may end softly with status 1 when its repositioning finds no record.
      ASSERT_LE(ShellStatus, 1);
      refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
  CloseAllTables();
  EXPECT_EQ(CompareWithReindexedCopy(Path("QZTEST"), kTestKeys, kBuildTestKey), "");

  // The check sees an index entry that went missing.
  Fileblock* fb = nullptr;
  ASSERT_TRUE(EngineOpenFileblock(fb, Path("QZTEST"), false, false, false, false));
  std::int32_t ref = 0;
  std::string key;
  ASSERT_TRUE(EngineNextKey(fb, 2, ref, key));
  // One entry of key 2 is removed directly through the engine, so the comparison must now report a
  // difference.
  ASSERT_TRUE(EngineDeleteKey(fb, 2, ref, key));
  ASSERT_TRUE(EngineCloseFileblock(fb));
  EXPECT_NE(CompareWithReindexedCopy(Path("QZTEST"), kTestKeys, kBuildTestKey), "");
}

}  // namespace
