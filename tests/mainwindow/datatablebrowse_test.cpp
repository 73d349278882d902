/*
 * Tests DataTableBrowse over the contest table of a database started in a temporary directory.
 * That table holds three contests of code 'V', named A, C and E. Stepping by key is checked both
 * from stored entries and from keys that fall between them. Reading a record by reference,
 * rebuilding its key, counting, searching and the table alias are also checked.
 */
#include "datatablebrowse.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "contestrecord.h"
#include "databaseerror.h"
#include "datafileopen.h"
#include "datatable.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

// The contest file of a started database in a fresh folder, holding
// contests named "A", "C" and "E" of code 'V'.
class DataTableBrowseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, which is why the pattern lives in a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "kivbrowseXXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    ProgramDirectory = dir_.string() + "/";
    ASSERT_TRUE(StartDatabase());
    ASSERT_TRUE(OpenContestFile());
    for (const char* name : {"A", "C", "E"}) {
      ClearRecordBuffer(ContestTable);
      ContestRecord contest;
      contest.ContestCode = 'V';
      contest.ContestName = name;
      contest.WriteTo(ContestBuffer);
      AddRecord(ContestTable);
      ASSERT_EQ(ShellStatus, 0);
      // refs_ follows insertion order: index 0 is A, 1 is C, 2 is E.
      refs_.push_back(CurrentRef(ContestTable));
    }
  }
  void TearDown() override {
    CloseContestFile();
    StopFileManager();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // Code letter, name, then 24 spaces; for example "A" gives "VA" followed by 24 blanks.
  static std::string Key(const char* name) { return "V" + std::string(name) + std::string(24, ' '); }

  DataTableBrowse browse_{ContestTable};
  std::vector<std::int32_t> refs_;
  std::filesystem::path dir_;
};

TEST_F(DataTableBrowseTest, StepsFromEntriesAndFromPlacesBetweenThem) {
  struct Case {
    std::string key;
    // A reference of 0 stands for a key that belongs to no stored record.
    std::int32_t refIndex;  // -1: reference 0
    int direction;
    int result;
    std::string foundKey;
  };
  const Case cases[] = {
      {Key("A"), 0, +1, 0, Key("C")},   // from an entry to the next
      {Key("C"), 1, -1, 0, Key("A")},   // and back
      {Key("B"), -1, +1, 0, Key("C")},  // from between two entries
      {Key("B"), -1, -1, 0, Key("A")},
      {Key("E"), 2, +1, 1, ""},         // nothing after the last
      {Key("A"), 0, -1, 1, ""},         // nothing before the first
  };
  for (const Case& c : cases) {
    std::string key = c.key;
    std::int32_t ref = c.refIndex < 0 ? 0 : refs_[c.refIndex];
    // key and ref are read and overwritten; on result 0, key holds the neighbour's key.
    const int result = c.direction > 0 ? browse_.NextKey(1, key, ref) : browse_.PrevKey(1, key, ref);
    EXPECT_EQ(result, c.result) << c.key << " " << c.direction;
    if (c.result == 0) {
      EXPECT_EQ(key, c.foundKey) << c.key << " " << c.direction;
    }
  }
}

TEST_F(DataTableBrowseTest, ReadsRecordsAndCounts) {
  ASSERT_EQ(browse_.ReadRecord(refs_[1], false), 0);
  ContestRecord contest;
  contest.ReadFrom(ContestBuffer);
  EXPECT_EQ(contest.ContestName, "C");
  EXPECT_EQ(browse_.BuildKey(1), Key("C"));
  std::int32_t count = 0;
  EXPECT_EQ(browse_.UsedRecords(count), 0);
  EXPECT_EQ(count, 3);
  // "VB" is not stored, so the search lands on C, the next key, and makes it current.
  EXPECT_EQ(browse_.SearchRecord(1, "VB"), 0);
  EXPECT_EQ(browse_.CurrentRecordRef(), refs_[1]);
  // The contest table's alias.
  EXPECT_EQ(browse_.Alias(), "QZKK");
}

}  // namespace
