/*
 * Tests NextContestId and AddContestExtraRecord against real contest and companion files in the
 * temporary folder from DatabaseDirTest. The fixture opens both files before each test and closes
 * them in reverse order afterwards. Its helpers store contests with chosen ids, store companions
 * with a first-band count, and create files named like QSO logs. The cases show that the next id
 * lies past every id used by a contest, a companion or a leftover log, index or journal file, and
 * that an orphan companion is overwritten while its old bytes go to the message log.
 */
#include "contestids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "contestrecord.h"
#include "databasedir.h"
#include "datafileopen.h"
#include "datatable.h"
#include "keystr.h"
#include "shellerror.h"

namespace {

class ContestIdsTest : public DatabaseDirTest {
 protected:
  void SetUp() override {
    DatabaseDirTest::SetUp();
    ASSERT_TRUE(OpenContestFile());
    ASSERT_TRUE(OpenContestExtraFile());
  }
  void TearDown() override {
    CloseContestExtraFile();
    CloseContestFile();
    DatabaseDirTest::TearDown();
  }
  // Contests are numbered by the file; the id is then set as stored data.
  static void StoreContestWithId(std::int32_t id) {
    // Clearing the buffer first makes the new record hold defaults apart from the id written
    // below.
    ClearRecordBuffer(ContestTable);
    AddRecord(ContestTable);
    ASSERT_EQ(ShellStatus, 0);
    ContestRecord contest;
    // Reads back what AddRecord stored, changes only the id, and writes the record over itself.
    contest.ReadFrom(ContestBuffer);
    contest.RecordId = id;
    contest.WriteTo(ContestBuffer);
    ModifyRecord(ContestTable);
    ASSERT_EQ(ShellStatus, 0);
  }
  static void StoreCompanion(std::int32_t id, std::int32_t firstBandQsos) {
    ClearRecordBuffer(ContestExtraTable);
    ContestExtraRecord extra;
    extra.RecordId = id;
    extra.BandQsos[0] = firstBandQsos;
    extra.WriteTo(ContestExtraBuffer);
    AddRecord(ContestExtraTable);
    ASSERT_EQ(ShellStatus, 0);
  }
  // Creates a one-byte file, because only its name matters to NextContestId.
  void Touch(const std::string& name) const { std::ofstream(dir_ / name) << "x"; }
};

TEST_F(ContestIdsTest, NextIdPassesContestsCompanionsAndQsoFiles) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> contests;
    std::vector<std::int32_t> companions;
    std::vector<std::string> files;
    std::int32_t next;
  };
  // A contest with id 2 plus the file QZLK0007.DAT gives 8, and the lower-case qzlk0012.ix gives
  // 13. The names with 9999, TEMP, two digits and the ZUBK prefix are all passed over, giving 1. A
  // contest with id 9998 leaves no free id, so 0 is returned.
  const Case cases[] = {
      {"empty folder", {}, {}, {}, 1},
      {"contests", {1, 4}, {1, 4}, {}, 5},
      {"orphan companion", {}, {3}, {}, 4},
      {"QSO file left behind", {2}, {2}, {"QZLK0007.DAT"}, 8},
      {"index or journal alone", {}, {}, {"qzlk0012.ix", "QZLK0011.DIA"}, 13},
      {"work file, temporary log and other names", {}, {}, {"QZLK9999.DAT", "QZLKTEMP.DAT", "QZLK12.DAT", "ZUBK0040.DAT"}, 1},
      {"all ids used", {9998}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::int32_t id : c.contests) StoreContestWithId(id);
    for (std::int32_t id : c.companions) StoreCompanion(id, 0);
    for (const std::string& file : c.files) Touch(file);
    EXPECT_EQ(NextContestId(), c.next);
    // The files are removed between cases so that each case starts from an empty folder.
    DeleteTableFiles(ContestTable);
    DeleteTableFiles(ContestExtraTable);
    for (const std::string& file : c.files) std::filesystem::remove(dir_ / file);
  }
}

TEST_F(ContestIdsTest, OrphanCompanionIsReplacedAndDumpedToTheLog) {
  StoreCompanion(3, 77);
  ContestExtraRecord fresh;
  fresh.RecordId = 3;
  EXPECT_TRUE(AddContestExtraRecord(fresh));
  // The orphan with id 3 is replaced rather than joined by a second record, so one record remains
  // and its band count is back to 0.
  EXPECT_EQ(UsedRecords(ContestExtraTable), 1);
  FindRecord(ContestExtraTable, 1, LongToKeyStr(3));
  ASSERT_EQ(ShellStatus, 0);
  ContestExtraRecord stored;
  stored.ReadFrom(ContestExtraBuffer);
  EXPECT_EQ(stored.BandQsos[0], 0);

  std::ifstream in(dir_ / "QZKZ.MSG", std::ios::binary);
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string line = "Companion record of Id 3 without contest record replaced - Dump follows\r\n";
  // The log holds the line ending in CR LF, then the raw bytes of the record, then four more
  // bytes.
  ASSERT_EQ(log.size(), line.size() + ContestExtraRecord::Size + 4);
  EXPECT_EQ(log.substr(0, line.size()), line);
  ContestExtraRecord dumped;
  // The dumped bytes are the old companion, so its band count is still 77.
  dumped.ReadFrom(reinterpret_cast<const std::uint8_t*>(log.data() + line.size()));
  EXPECT_EQ(dumped.BandQsos[0], 77);
}

}  // namespace
