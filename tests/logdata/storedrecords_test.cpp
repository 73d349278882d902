/*
 * Checks two readers of stored records over the database folder that DatabaseDirTest prepares.
 * ReadSetupRecord opens the setup file when nobody has it open and closes it again after reading.
 * QsosInKeyOrder lists the open contest log's QSOs in the order of the key number it is given.
 */
#include "storedrecords.h"

#include <gtest/gtest.h>

#include "databasedir.h"
#include "opdate.h"
#include "recorddoor.h"

namespace {

using StoredRecordsTest = DatabaseDirTest;

// With no prior OpenSetupFile the read must leave SetupTable closed. After an explicit open it
// must stay open, so closing it stays the job of the caller that opened it.
TEST_F(StoredRecordsTest, SetupRecordIsReadAndTheFileLeftAsItWas) {
  EXPECT_FALSE(ReadSetupRecord()) << "a setup file without a record";
  EXPECT_FALSE(SetupTable) << "closed again";

  ASSERT_TRUE(OpenSetupFile());
  SetupRecord setup;
  setup.Street = "Hauptstra\xDF" "e 1";
  setup.OwnDok = "B36";
  ASSERT_TRUE(SetupDoor().Add(setup));
  const std::optional<SetupRecord> read = ReadSetupRecord();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Street, "Hauptstra\xDF" "e 1");
  EXPECT_EQ(read->OwnDok, "B36");
  EXPECT_TRUE(SetupTable) << "still open for the one who opened it first";
  CloseSetupFile();
}

TEST_F(StoredRecordsTest, QsosComeInTheOrderOfTheKey) {
  EXPECT_TRUE(QsosInKeyOrder(4).empty()) << "no QSO file open";
  ASSERT_TRUE(OpenContestLog(1));
  EXPECT_TRUE(QsosInKeyOrder(4).empty());
  // Days 3, 1 and 2 are entered so that entry order and date order differ. Key 4 keeps the entry
  // order; key 1 puts the day-1 QSO first and the day-3 QSO last.
  for (const auto& [call, day] : {std::pair{"DL1A", 3}, {"DL2B", 1}, {"DL3C", 2}}) {
    ContestQsoRecord q;
    q.Call = call;
    q.QsoDate = DateFromDMY(day, 6, 2023);
    ASSERT_TRUE(QsoDoor().Add(q));
  }
  auto calls = [](const std::vector<ContestQsoRecord>& qsos) {
    std::vector<std::string> out;
    for (const ContestQsoRecord& q : qsos) out.push_back(q.Call);
    return out;
  };
  EXPECT_EQ(calls(QsosInKeyOrder(4)), (std::vector<std::string>{"DL1A", "DL2B", "DL3C"})) << "order of entry";
  EXPECT_EQ(calls(QsosInKeyOrder(1)), (std::vector<std::string>{"DL2B", "DL3C", "DL1A"})) << "date and time";
  CloseContestLog();
}

}  // namespace
