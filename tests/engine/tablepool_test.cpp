/*
 * Tests how tables come to have open files. The pool opens files on first use and closes the least
 * recently used table when it needs handles. It creates missing files only when the retry handler
 * grants it, checks the stored record length and key layout against the definition, and rebuilds
 * an index that is missing, left marked changed, or disagrees with the data file. The fixture's
 * default handler logs each reason in asked and grants index rebuilds and data file creation; its
 * exit hook throws Halted, so a test can catch the end of the program.
 */
#include "tablepool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>

#include "datatable.h"
#include "engine.h"
#include "engineerror.h"
#include "indexcheck.h"
#include "rebuild.h"
#include "tablefixture.h"

namespace {

using TablePoolTest = TableTest;

TEST_F(TablePoolTest, LeastRecentlyUsedTableIsClosedFirst) {
  std::vector<DataTable*> open;
  for (int i = 0; i < 17; ++i) {
    DataTable* t = Make(std::string("T").append(std::to_string(i)), std::string("QZT").append(std::to_string(i)));
    ASSERT_NE(t, nullptr);
    open.push_back(t);
  }
  for (int i = 0; i < 15; ++i) EnsureTableOpen(open[i]);
  // Fifteen open tables hold 30 handles; opening two more closes open[1] and then open[2], the
  // least recently used, and keeps the count at 30.
  EXPECT_EQ(PoolHandlesInUse(), 30);
  EnsureTableOpen(open[0]);  // used again: now the most recent
  EnsureTableOpen(open[15]);
  EXPECT_EQ(open[1]->Fileblock, nullptr);
  EXPECT_NE(open[0]->Fileblock, nullptr);
  EnsureTableOpen(open[16]);
  EXPECT_EQ(open[2]->Fileblock, nullptr);
  EXPECT_NE(open[0]->Fileblock, nullptr);
  EXPECT_EQ(PoolHandlesInUse(), 30);
  // A closed table keeps its record state and opens again on use.
  Add(open[1], "X");
  EXPECT_EQ(ShellStatus, 0);
  EXPECT_EQ(UsedRecords(open[1]), 1);
}

// This definition differs from Make in its sixth argument; opening it with no file fails at once,
// without asking the handler.
TEST_F(TablePoolTest, MissingDataFile) {
  DataTable* t = InitDataTable("NOCREATE", "QZNONE", false, false, false, false, 40, 3, nullptr,
                               40, BuildTestKey, 32);
  tables.push_back(t);
  for (int k = 1; k <= 3; ++k) DefineKey(t, k, k == 2 ? 20 : 6, k == 2);
  EnsureTableOpen(t);
  EXPECT_EQ(ShellStatus, 1);
  EXPECT_EQ(GetErrorEntry(1).code, kShellDataFileMissing);
  EXPECT_TRUE(asked.empty());

  DataTable* refused = Make("REFUSED", "QZREF");
  // A handler that declines creation leaves no data file; the default handler below grants it, and
  // both files appear.
  SetRetryHandler(refused, 32, [](const std::string&, std::uint8_t) { return false; });
  EnsureTableOpen(refused);
  EXPECT_EQ(ShellStatus, 1);
  EXPECT_EQ(GetErrorEntry(1).code, kShellCreateRefused);
  EXPECT_FALSE(Exists("QZREF.DAT"));

  DataTable* created = Make("CREATED", "QZNEW");
  EnsureTableOpen(created);
  EXPECT_EQ(ShellStatus, 0);
  EXPECT_TRUE(Exists("QZNEW.DAT"));
  EXPECT_TRUE(Exists("QZNEW.IX"));
}

TEST_F(TablePoolTest, StoredLayoutMustMatchTheDefinition) {
  DataTable* t = Make();
  Add(t, "A");
  DoneDataTable(t);
  delete t;
  tables.clear();
  // Cleared so that the check below sees only the question from the key-layout table.
  asked.clear();

  // Another record length: not repaired, the program ends.
  DataTable* longer = InitDataTable("LONG", "QZTEST", false, false, false, true, 44, 0, nullptr,
                                    44, nullptr, 32);
  tables.push_back(longer);
  // Record length 44 against the stored 40 is refused without the handler being asked anything.
  EXPECT_THROW(EnsureTableOpen(longer), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellRecordLengthDiffers);

  // Another key layout: a rebuild is offered; refused, the program ends.
  DataTable* keys = InitDataTable("KEYS", "QZTEST", false, false, false, true, 40, 1, nullptr, 40,
                                  BuildTestKey, 32);
  tables.push_back(keys);
  DefineKey(keys, 1, 5, true);
  SetRetryHandler(keys, 32, [this](const std::string&, std::uint8_t reason) {
    asked.push_back(reason);
    return false;
  });
  EXPECT_THROW(EnsureTableOpen(keys), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellKeyLayoutDiffers);
  EXPECT_EQ(GetErrorEntry(1).errorClass, 4);
  // The rebuild was offered once and, being declined, ends the program with class 4.
  EXPECT_EQ(asked, std::vector<std::uint8_t>{kRetryRebuildIndex});
}

TEST_F(TablePoolTest, FileManagerMisuseEndsTheProgram) {
  EXPECT_THROW(InitFileManager(160, 32), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellStartedTwice);
  Make();
  EXPECT_THROW(ExitFileManager(), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellTablesRemain);
  EXPECT_THROW(UsedRecords(nullptr), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellNotLiveTable);
  EXPECT_EQ(halts, 3);
}

using FileManagerTest = TempDirTest;

// Runs without the table fixture, so the file manager is not started.
TEST_F(FileManagerTest, RefusesWorkBeforeItStarts) {
  SetDumpFileName(Path("ZKRErr.Dmp"));
  int status = 0;
  SetShellExitHook([&](int s) {
    status = s;
    throw Halted{s};
  });
  EXPECT_THROW(FindTable("X"), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellNotStarted);
  EXPECT_THROW(InitFileManager(160, 6), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellTooFewOpenFiles);
  EXPECT_THROW(InitFileManager(7, 32), Halted);
  // Six is too few open files, and a first argument of 7 makes the engine start fail; the last
  // call ends the program with status 1 and leaves a dump.
  EXPECT_EQ(GetErrorEntry(1).code, kShellEngineStartFailed);
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(FileManagerStarted());
  EXPECT_TRUE(Exists("ZKRErr.Dmp"));
  SetShellExitHook(nullptr);
}

}  // namespace

namespace {

// Two kinds of damage follow a clean close: the index file removed, or byte 20 of the data file
// set to 1. Walking opens the table, which asks once for a rebuild, reports progress states 0, 1
// and 2, and keeps all three records. The added D gets id 4, so numbering continues after the
// rebuild.
TEST_F(TablePoolTest, DamagedOrMissingIndexIsRebuiltWhenGranted) {
  DataTable* t = Make();
  for (const char* n : {"C", "A", "B"}) Add(t, n);
  CloseAllTables();
  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"index deleted", [this] { std::filesystem::remove(Path("QZTEST.IX")); }},
      {"left changed", [this] { PatchFile("QZTEST.DAT", 20, {1}); }},
  };
  for (const Case& c : cases) {
    c.damage();
    asked.clear();
    std::vector<int> states;
    SetRebuildProgress(t, [&](const std::string& alias, int state, int, int, const std::uint8_t*,
                              std::int32_t, std::int32_t) {
      EXPECT_EQ(alias, "TEST");
      // Only changes of state are logged, so the list shows the order of the states.
      if (states.empty() || states.back() != state) states.push_back(state);
    });
    EXPECT_EQ(Walk(t, 2), (std::vector<std::string>{"A", "B", "C"})) << c.name;
    EXPECT_EQ(asked, std::vector<std::uint8_t>{kRetryRebuildIndex}) << c.name;
    EXPECT_EQ(states, (std::vector<int>{0, 1, 2})) << c.name;
    EXPECT_EQ(Add(t, "D"), 4) << c.name;
    // D is deleted and the tables are closed, so the next case damages the same three records.
    DeleteRecord(t, 0);
    CloseAllTables();
  }
}

// A power cut inside a save can leave a slot of it all zero while a later
// one reached the disk. The table never writes a record numbered 0, so the
// rebuild at the next opening drops that slot instead of keeping a blank
// record, and counts it as a dropped record.
TEST_F(TablePoolTest, AllZeroSlotIsDroppedByTheRebuildAndCounted) {
  DataTable* t = Make();
  for (const char* n : {"A", "B", "C"}) Add(t, n);
  CloseAllTables();
  asked.clear();
  // Slot n starts at n times the record length, so record 2 is at 80.
  PatchFile("QZTEST.DAT", 2 * 40, std::vector<std::uint8_t>(40, 0));  // record 2, "B"
  PatchFile("QZTEST.DAT", 20, {1});                                    // left changed
  EXPECT_EQ(Walk(t, 2), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(asked, std::vector<std::uint8_t>{kRetryRebuildIndex});
  // One loss entry counting one record; taking it here leaves none for TearDown.
  const std::vector<RebuildLoss> losses = TakeRebuildLosses();
  ASSERT_EQ(losses.size(), 1u);
  EXPECT_EQ(losses[0].Records, 1);
  // Numbering still continues after 3, although record 2 was dropped.
  EXPECT_EQ(Add(t, "D"), 4);
}

TEST_F(TablePoolTest, IndexEntryOutsideTheDataFileIsRebuiltAtTheNextStart) {
  // 4 is one past the three records written; 1 << 30 lies far beyond the file.
  for (const std::int32_t badRef : {4, 1 << 30}) {
    DataTable* t = Make();
    for (const char* n : {"C", "A", "B"}) Add(t, n);
    CloseAllTables();
    Fileblock* fb = nullptr;
    // The engine is used directly, so the index can be changed behind the table: key 2 of B is
    // moved to the bad reference.
    ASSERT_TRUE(EngineOpenFileblock(fb, Path("QZTEST"), false, false, false, false));
    std::int32_t ref = 0;
    ASSERT_TRUE(EngineFindKey(fb, 2, ref, "B"));
    ASSERT_TRUE(EngineDeleteKey(fb, 2, ref, "B"));
    ASSERT_TRUE(EngineAddKey(fb, 2, badRef, "B"));
    ASSERT_TRUE(EngineCloseFileblock(fb));

    // Reading through the bad entry ends the program; the next walk opens the table again,
    // rebuilds it and finds all three names.
    EXPECT_THROW(Walk(t, 2), Halted) << badRef;
    EXPECT_EQ(GetErrorEntry(1).code, kEngineReferenceOutside);
    EXPECT_EQ(Walk(t, 2), (std::vector<std::string>{"A", "B", "C"})) << badRef;
    // Files are removed so that the next bad reference starts from a new table.
    DeleteTableFiles(t);
    DoneDataTable(t);
    tables.clear();
    delete t;
  }
}

TEST_F(TablePoolTest, ShortVariableRecordIsKeyedTheSameAfterARebuild) {
  DataTable* t = InitDataTable("PROFILE", "QZPRO", false, false, true, true, 30, 2, nullptr, 200,
                               BuildTestKey, 32);
  ASSERT_NE(t, nullptr);
  tables.push_back(t);
  DefineKey(t, 1, 5, false);
  DefineKey(t, 2, 20, true);
  // A long record first, so that its bytes lie where the short one ends.
  const struct {
    std::int32_t id;
    const char* name;
    std::uint16_t length;
  } records[] = {{1, "LONGNAMEOFMANYBYTES", 120}, {2, "AB", 10}, {3, "CDEFGHIJKLMNOPQ", 11}};
  for (const auto& r : records) {
    ClearRecordBuffer(t);
    PutInt(t->RecordBuffer, 4, r.id);
    std::memcpy(t->RecordBuffer + 8, r.name, std::strlen(r.name));
    t->VarWriteLength = r.length;
    AddRecord(t);
    ASSERT_EQ(ShellStatus, 0);
  }
  // The key 2 strings in the index file, read without the table.
  auto keys = [&] {
    std::multiset<std::string> found;
    for (const auto& [key, ref] : IndexPairs(Path("QZPRO"), 2)) found.insert(key);
    return found;
  };
  CloseAllTables();
  const std::multiset<std::string> added = keys();
  // Record 3 is stored with length 11, so only bytes 8 to 10 of its name are kept and its key is
  // CDE.
  EXPECT_EQ(added, (std::multiset<std::string>{"AB", "CDE", "LONGNAMEOFMANYBYTES"}));
  // Marking the data file changed forces a rebuild, which must derive the same keys from the
  // stored lengths and not from the longer record's leftover bytes.
  PatchFile("QZPRO.DAT", 20, {1});
  asked.clear();
  EnsureTableOpen(t);
  ASSERT_EQ(asked, std::vector<std::uint8_t>{kRetryRebuildIndex});
  CloseAllTables();
  EXPECT_EQ(keys(), added);
}

// A cleanly closed variable table whose first record's link was bent into
// the second record's chain: read as it is, the first record would come
// back whole in length with the second one's tail. The requested check at
// open finds the shared section and the rebuild refuses both records.
TEST_F(TablePoolTest, RequestedCheckRebuildsChainsThatShareASection) {
  DataTable* t = InitDataTable("PROFILE", "QZPRO", false, false, true, true, 30, 1, nullptr, 200,
                               BuildTestKey, 32);
  ASSERT_NE(t, nullptr);
  tables.push_back(t);
  DefineKey(t, 1, 5, false);
  // Slots: record 1 in 1; record 2 in 4 with continuations 3, 2; record 3 in 5.
  std::int32_t id = 0;
  for (const std::uint16_t length : {20, 60, 20}) {
    ClearRecordBuffer(t);
    PutInt(t->RecordBuffer, 4, ++id);
    std::memset(t->RecordBuffer + 8, 'x', length - 8u);
    t->VarWriteLength = length;
    AddRecord(t);
    ASSERT_EQ(ShellStatus, 0);
  }
  CloseAllTables();
  PatchFile("QZPRO.DAT", 30 + 24, {24, 0, 3, 0, 0, 0});  // record 1: full, on to slot 3

  // Requests the check at the next open, which finds the shared section and asks for a rebuild.
  t->CheckIndexAtOpen = true;
  asked.clear();
  std::vector<std::pair<std::int32_t, std::uint16_t>> found;
  for (FirstRecord(t, 1); ShellStatus == 0; NextRecord(t, 1)) found.emplace_back(GetInt(t->RecordBuffer, 4), t->WorkLength);
  EXPECT_EQ(asked, std::vector<std::uint8_t>{kRetryRebuildIndex});
  // Records 1 and 2 are refused; only record 3 survives, still 20 bytes long.
  EXPECT_EQ(found, (std::vector<std::pair<std::int32_t, std::uint16_t>>{{3, 20}}));
  CloseAllTables();
  // The rebuild notes the damage in the table's MSG log.
  const std::vector<std::uint8_t> log = ReadFile("QZPRO.MSG");
  EXPECT_NE(std::string(log.begin(), log.end()).find("Damaged record chain"), std::string::npos);
}

TEST_F(TablePoolTest, VariableRecordsAreReadWhole) {
  DataTable* t = InitDataTable("PROFILE", "QZPRO", false, false, true, true, 30, 1, nullptr, 200,
                               BuildTestKey, 32);
  ASSERT_NE(t, nullptr);
  tables.push_back(t);
  DefineKey(t, 1, 5, false);
  EnsureTableOpen(t);
  std::vector<std::uint8_t> record(100);
  // Bytes 8 to 99 hold their own offsets, so any byte read from the wrong place differs.
  for (std::size_t i = 8; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(i);
  PutInt(record.data(), 4, 9);
  std::int32_t ref = 0;
  ASSERT_TRUE(EngineAddVariableRecord(t->Fileblock, ref, record.data(), 100));
  ASSERT_TRUE(EngineAddKey(t->Fileblock, 1, ref, LongToKeyStr(9)));
  FindRecord(t, 1, LongToKeyStr(9));
  ASSERT_EQ(ShellStatus, 0);
  EXPECT_EQ(t->WorkLength, 100);
  EXPECT_EQ(std::vector<std::uint8_t>(t->RecordBuffer, t->RecordBuffer + 100), record);
  // Limits only the next read, to 10 bytes; the read after it is whole again.
  SetVarReadLimit(t, 10);
  GetRecord(t, ref);
  EXPECT_EQ(t->WorkLength, 10);
  GetRecord(t, ref);
  EXPECT_EQ(t->WorkLength, 100);  // the limit holds for one operation
  EXPECT_THROW(SetVarReadLimit(t, 3), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellReadLimitTooSmall);
}

}  // namespace

namespace {

// After the files are removed, the next use creates the data file again, empty, because the
// default handler grants creation.
TEST_F(TablePoolTest, DeletedFilesAreCreatedAgainAtTheNextUse) {
  DataTable* t = Make();
  Add(t, "A");
  DeleteTableFiles(t);
  EXPECT_EQ(ShellStatus, 0);
  EXPECT_FALSE(Exists("QZTEST.DAT"));
  EXPECT_FALSE(Exists("QZTEST.IX"));
  EXPECT_EQ(UsedRecords(t), 0);
  EXPECT_TRUE(Exists("QZTEST.DAT"));
}

// Two keys are declared but only key 1 is defined, so the open is refused; DefineKey also refuses
// key 3, length 51 and length 0.
TEST_F(TablePoolTest, OpenChecksTheKeyDefinitions) {
  DataTable* t = InitDataTable("HALF", "QZHALF", false, false, false, true, 40, 2, nullptr, 40,
                               BuildTestKey, 32);
  tables.push_back(t);
  DefineKey(t, 1, 5, false);
  EXPECT_THROW(EnsureTableOpen(t), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellKeyNotDefined);
  EXPECT_THROW(DefineKey(t, 3, 5, false), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellKeyNumberTooHigh);
  EXPECT_THROW(DefineKey(t, 2, 51, false), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellKeyTooLong);
  EXPECT_THROW(DefineKey(t, 2, 0, false), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellKeyLengthZero);
}

}  // namespace
