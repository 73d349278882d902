/*
 * Checks the functions that open and close the program's data tables. Each open fills a global
 * table pointer and a global record buffer pointer from a fixed setup of alias, record length, key
 * count and flush setting. A second open of the same table reuses it and raises its use count, and
 * the last close destroys it and clears both pointers. Contest logs accept only ids 1 to 9999 and
 * only one log at a time, contest records round-trip through the file, and a failed key setup
 * leaves nothing behind.
 */
#include "datafileopen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "contestqsorecord.h"
#include "contestrecord.h"
#include "databasedir.h"
#include "databaseerror.h"
#include "datatable.h"
#include "keystr.h"
#include "scriptedui.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

using DataFileTest = DatabaseDirTest;

TEST_F(DataFileTest, EveryOpenConstructsItsTableWithItsParameters) {
  struct Case {
    std::function<bool()> open;
    std::function<void()> close;
    DataTable** table;
    std::uint8_t** buffer;
    std::string alias;
    std::uint16_t recordLength;
    std::uint16_t keys;
    bool flush;
  };
  // Contest logs use the id as a zero-padded four-digit alias suffix, so 42 gives QZLK0042.
  const Case cases[] = {
      {OpenSetupFile, CloseSetupFile, &SetupTable, &SetupBuffer, "QZSETUP", 3530, 1, true},
      {OpenSetup2File, CloseSetup2File, &LayoutTable, &LayoutBuffer, "QZSETUP2", 50408, 1, true},
      {OpenContestFile, CloseContestFile, &ContestTable, &ContestBuffer, "QZKK", 379, 5, true},
      {OpenContestExtraFile, CloseContestExtraFile, &ContestExtraTable, &ContestExtraBuffer,
       "QZKZ", 11608, 1, true},
      {[] { return OpenContestLog(42); }, CloseContestLog, &QsoTable, &QsoBuffer, "QZLK0042", 216,
       27, true},
      {OpenTempLog, CloseTempLog, &TempLogTable, &TempLogBuffer, "QZLKTEMP", 216, 1, false},
      {[] { return OpenOldContestLog(7); }, CloseOldContestLog, &OldLogTable, &OldLogBuffer,
       "ZUBK0007", 215, 18, false},
      {OpenCallListFile, CloseCallListFile, &CallListTable, &CallListBuffer, "QZCCL", 46, 1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alias);
    ASSERT_TRUE(c.open());
    DataTable* t = *c.table;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Alias, c.alias);
    EXPECT_EQ(t->FileName, ProgramDirectory + c.alias);
    EXPECT_EQ(t->RecordLength, c.recordLength);
    EXPECT_EQ(t->KeyCount, c.keys);
    EXPECT_EQ(t->FlushAfterChange, c.flush);
    // Every table gets 32 retries, and the table does not own its record buffer, which the global
    // pointer holds.
    EXPECT_EQ(t->RetryCount, 32);
    EXPECT_EQ(t->RecordBuffer, *c.buffer);
    EXPECT_FALSE(t->OwnsBuffer);
    for (int k = 1; k <= t->KeyCount; ++k) EXPECT_TRUE(t->Keys[k - 1].Defined) << k;
    // The files appear at the first operation, not at the open.
    EXPECT_FALSE(Exists(c.alias + ".DAT"));
    EXPECT_EQ(UsedRecords(t), 0);
    EXPECT_TRUE(Exists(c.alias + ".DAT"));
    c.close();
    EXPECT_EQ(*c.table, nullptr);
    EXPECT_EQ(*c.buffer, nullptr);
  }
  // Once every case has been closed, the table pool is empty and nothing has been reported to the
  // user interface.
  EXPECT_EQ(FirstTable(), nullptr);
  EXPECT_TRUE(ui_.Events().empty());
}

TEST_F(DataFileTest, SecondOpenReusesTheTableAndTheLastCloseDestroysIt) {
  ASSERT_TRUE(OpenContestFile());
  DataTable* first = ContestTable;
  std::uint8_t* buffer = ContestBuffer;
  ASSERT_TRUE(OpenContestFile());
  EXPECT_EQ(ContestTable, first);
  EXPECT_EQ(ContestBuffer, buffer);
  // UseCount counts the opens beyond the first, so it is 1 after two opens, and the first close
  // leaves the table in the pool.
  EXPECT_EQ(first->UseCount, 1);
  CloseContestFile();
  EXPECT_EQ(ContestTable, first);
  EXPECT_EQ(FindTable("QZKK"), first);
  CloseContestFile();
  EXPECT_EQ(ContestTable, nullptr);
  EXPECT_EQ(ContestBuffer, nullptr);
  EXPECT_EQ(FindTable("QZKK"), nullptr);
  CloseContestFile();  // not open: nothing happens
  EXPECT_EQ(ShellStatus, 1);
}

TEST_F(DataFileTest, OneQsoFileAtATimeAndOnlyFourDigitIds) {
  for (std::int32_t id : {0, -1, 10000}) {
    EXPECT_FALSE(OpenContestLog(id)) << id;
    EXPECT_FALSE(OpenOldContestLog(id)) << id;
  }
  EXPECT_EQ(QsoTable, nullptr);
  ASSERT_TRUE(OpenContestLog(42));
  DataTable* open = QsoTable;
  // A log with another id is refused without creating a table, while reopening the open id only
  // raises its use count and needs a matching close.
  EXPECT_FALSE(OpenContestLog(43));
  EXPECT_EQ(QsoTable, open);
  EXPECT_EQ(FindTable("QZLK0043"), nullptr);
  ASSERT_TRUE(OpenContestLog(42));
  EXPECT_EQ(QsoTable->UseCount, 1);
  CloseContestLog();
  CloseContestLog();
  ASSERT_TRUE(OpenContestLog(9999));
  EXPECT_EQ(QsoTable->Alias, "QZLK9999");
}

TEST_F(DataFileTest, NewContestsAreNumberedFromOneAndRoundTripThroughTheFile) {
  ASSERT_TRUE(OpenContestFile());
  const char* names[] = {"Fieldday", "Contest 2"};
  for (const char* name : names) {
    ContestRecord r;
    r.ContestName = name;
    r.ContestCode = 'V';
    r.StationCall = "DL1ABC";
    r.BandPoints = {1, -2, 300000, 4, 5};
    r.Bytes[376] = 0xA5;  // an unused byte survives the file
    std::memset(ContestBuffer, 0, ContestRecord::Size);
    r.WriteTo(ContestBuffer);
    AddRecord(ContestTable);
    ASSERT_EQ(ShellStatus, 0);
  }
  ContestRecord stored[2];
  for (int id = 1; id <= 2; ++id) {
    // Clearing the buffer before each lookup keeps bytes from the previous record from passing as
    // a found one.
    std::memset(ContestBuffer, 0, ContestRecord::Size);
    // Key 3 finds a record by its id, and ids 1 and 2 were assigned in the order of the adds.
    FindRecord(ContestTable, 3, LongToKeyStr(id));
    ASSERT_EQ(ShellStatus, 0) << id;
    stored[id - 1].ReadFrom(ContestBuffer);
    EXPECT_EQ(stored[id - 1].RecordId, id);
    EXPECT_EQ(stored[id - 1].ContestName, names[id - 1]);
    EXPECT_EQ(stored[id - 1].StationCall, "DL1ABC");
    EXPECT_EQ(stored[id - 1].BandPoints[2], 300000);
    EXPECT_EQ(ContestBuffer[376], 0xA5);
  }

  // Changing one field and writing back changes only its bytes.
  std::array<std::uint8_t, ContestRecord::Size> before;
  std::memcpy(before.data(), ContestBuffer, before.size());
  stored[1].StationLocator = "JO31MM";
  stored[1].WriteTo(ContestBuffer);
  ModifyRecord(ContestTable);
  ASSERT_EQ(ShellStatus, 0);
  std::memset(ContestBuffer, 0, ContestRecord::Size);
  // Key 1 is the contest code followed by the blank-padded contest name.
  FindRecord(ContestTable, 1, "VContest 2                ");
  ASSERT_EQ(ShellStatus, 0);
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Bytes 50 to 56 hold the locator as a length byte followed by its characters; every other
    // byte must match the copy taken before the change.
    if (i >= 50 && i < 57) continue;
    EXPECT_EQ(ContestBuffer[i], before[i]) << i;
  }
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(ContestBuffer) + 50, 7), "\x06JO31MM");
}

TEST_F(DataFileTest, FailedKeySetUpDestroysTheHalfBuiltTable) {
  const std::array<DataFileKeyDefinition, 2> keys = {{{1, 5, false}, {2, 51, true}}};
  const TableSetup setup{"QZBROKEN", 30, 30, false, keys, 1, FlushSetting::AfterSetUp,
                         ContestLogDefinition.BuildKey};
  DataTable* table = nullptr;
  std::uint8_t* buffer = nullptr;
  // OpenTableWith must report failure and leave both out-pointers null and the pool empty, even
  // though the table was partly built.
  EXPECT_FALSE(OpenTableWith(setup, table, buffer));
  EXPECT_EQ(table, nullptr);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(FirstTable(), nullptr);
  EXPECT_EQ(exits_, std::vector<int>{1});  // a key longer than 50 is fatal
}

}  // namespace
