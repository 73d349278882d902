/*
 * Checks ContestDoor, which works on the contest file's record buffer. Load and Change read and
 * edit the record in that buffer, Add and Modify write it to the file and report success, and
 * IsOpen reflects whether the file is open. With the file closed, Store and Change do nothing,
 * Load gives an empty new record, and Add and Modify return false.
 */
#include "recorddoor.h"

#include <gtest/gtest.h>

#include "databasedir.h"
#include "keystr.h"

namespace {

using RecordDoorTest = DatabaseDirTest;

TEST_F(RecordDoorTest, ClosedFileLoadsANewRecordAndRefusesEverything) {
  ContestRecord contest;
  contest.ContestName = "Nirgends";
  EXPECT_FALSE(ContestDoor().IsOpen());
  ContestDoor().Store(contest);
  ContestDoor().Change([](ContestRecord& c) { c.ContestName = "Auch nicht"; });
  EXPECT_EQ(ContestDoor().Load().ContestName, "");
  EXPECT_FALSE(ContestDoor().Add(contest));
  EXPECT_FALSE(ContestDoor().Modify(contest));
}

// The door follows the file's buffer variable: after a close and a new
// open it works on the new buffer.
TEST_F(RecordDoorTest, AddModifyAndReopenGoThroughTheBuffer) {
  ASSERT_TRUE(OpenContestFile());
  ContestRecord contest;
  contest.ContestCode = 'V';
  contest.ContestName = "Erster";
  // Add takes the record by reference and fills in the id the file assigned.
  ASSERT_TRUE(ContestDoor().Add(contest));
  EXPECT_GT(contest.RecordId, 0);  // loaded again with the assigned id
  const std::int32_t id = contest.RecordId;

  // Change edits the buffered record in place and keeps its RecordId, which Modify then needs to
  // find the stored record.
  ContestDoor().Change([](ContestRecord& c) { c.ContestName = "Zweiter"; });
  EXPECT_EQ(ContestDoor().Load().ContestName, "Zweiter");
  EXPECT_EQ(ContestDoor().Load().RecordId, id);
  ASSERT_TRUE(ContestDoor().Modify(ContestDoor().Load()));
  CloseContestFile();
  EXPECT_FALSE(ContestDoor().IsOpen());

  ASSERT_TRUE(OpenContestFile());
  // Key 3 finds the record by its id. The found record lands in the new buffer, and the door reads
  // it from there.
  FindRecord(ContestTable, 3, LongToKeyStr(id));
  ASSERT_EQ(ShellStatus, 0);
  EXPECT_EQ(ContestDoor().Load().ContestName, "Zweiter");
  // Modify replaced the stored record instead of adding a second one.
  EXPECT_EQ(UsedRecords(ContestTable), 1);
  CloseContestFile();
}

}  // namespace
