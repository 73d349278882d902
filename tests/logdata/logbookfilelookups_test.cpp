/*
 * Runs the field reader against real lookup files rather than a fake. SetUp writes a log note,
 * call note, QSL-via entry and callbook record for one QSO with DL1ABC/P into a fresh database
 * directory, and leaves the profile open with the native format. The tests then check which fields
 * the files fill in, and how a changed time or call loses the matches.
 */
#include "logbookfilelookups.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "databasedir.h"
#include "databaseerror.h"
#include "datatable.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "recordbuilder.h"
#include "recordbytes.h"
#include "scriptedui.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

const std::int32_t kDate = DateFromDMY(15, 3, 2024);
const std::int32_t kTime = TimeFromHMS(12, 34, 0);

// A started database in a fresh directory of its own, holding the notes, the
// QSL-via entry and the callbook record of one QSO with DL1ABC/P, and a
// current profile of the family's own format.
class LogbookFileLookupsTest : public DatabaseDirTest {
 protected:
  // Each file is opened, given one record and closed before the next, and ShellStatus must stay 0
  // after each AddRecord.
  void SetUp() override {
    DatabaseDirTest::SetUp();

    ASSERT_TRUE(OpenLogNoteFile());
    WriteLongInt(LogNoteBuffer, 4, 1);
    WriteShortString(LogNoteBuffer, 8, 14, "DL1ABC/P");
    WriteLongInt(LogNoteBuffer, 23, kDate);
    WriteLongInt(LogNoteBuffer, 27, kTime);
    // The note text starts at offset 31 and ends in a NUL.
    std::memcpy(LogNoteBuffer + 31, "Gutes QSO\0", 10);
    AddRecord(LogNoteTable);
    ASSERT_EQ(ShellStatus, 0);
    CloseLogNoteFile();

    ASSERT_TRUE(OpenCallNoteFile());
    WriteShortString(CallNoteBuffer, 4, 10, "DL1ABC");
    std::memcpy(CallNoteBuffer + 15, "Alter Bekannter\x1A", 16);
    AddRecord(CallNoteTable);
    ASSERT_EQ(ShellStatus, 0);
    CloseCallNoteFile();

    ASSERT_TRUE(OpenQslViaFile());
    WriteShortString(QslViaBuffer, 4, 14, "DL1ABC/P");
    WriteLongInt(QslViaBuffer, 19, kDate);
    WriteLongInt(QslViaBuffer, 23, kTime);
    WriteShortString(QslViaBuffer, 27, 35, "DL1MGR");
    AddRecord(QslViaTable);
    ASSERT_EQ(ShellStatus, 0);
    CloseQslViaFile();

    ASSERT_TRUE(OpenCallbookFile());
    WriteShortString(CallbookBuffer, 4, 10, "DL1ABC");
    WriteShortString(CallbookBuffer, 22, 6, "1234");
    WriteShortString(CallbookBuffer, 85, 10, "DL2MGR");
    AddRecord(CallbookTable);
    ASSERT_EQ(ShellStatus, 0);
    CloseCallbookFile();

    ASSERT_TRUE(OpenProfileFile());
    // Only the kind at 2013 and the format name at 2133 are set. Str writes a length byte before
    // the text, as the later overwrite with a length byte and seven letters shows.
    const std::string profile = Bytes(2980).U8(2013, 5).Str(2133, "KIVOFFICE").str();
    std::memcpy(ProfileBuffer, profile.data(), profile.size());
  }
  void TearDown() override {
    CloseProfileFile();
    // Checked after closing the profile, so every file a lookup opened must have been closed
    // again.
    EXPECT_EQ(FirstTable(), nullptr);
    LogbookRecordSets = {};
    DatabaseDirTest::TearDown();
  }

  static std::string Native(const std::string& call, std::int32_t time) {
    // Call at 4, date at 40 and time at 44, the offsets the field tests use for the native record.
    return Bytes(300).Str(4, call).I32(40, kDate).I32(44, time).str();
  }
  // Selector 4 is the one that, in the field tests, returns the log note uncut.
  std::string Field(int n) { return GetFieldByFormat(1, n, "", std::nullopt, 4, lookups_).text; }

  LogbookFileLookups lookups_;
};

TEST_F(LogbookFileLookupsTest, NativeFieldsFromTheFiles) {
  LogbookRecordSets[0].Native = Native("DL1ABC/P", kTime);
  const struct {
    int field;
    const char* text;
  } cases[] = {{1, "DL1ABC/P"}, {44, "Gutes QSO"}, {45, "Alter Bekannter"}, {48, "L"},
               {49, "C"},       {9, "DL1MGR"},    {33, "1234"},            {25, ""}};
  // Field 44 is the log note and 45 the call note found by base call DL1ABC. Fields 48 and 49 flag
  // that each was found, 9 is the QSL-via manager and 33 a callbook field.
  for (const auto& c : cases) EXPECT_EQ(Field(c.field), c.text) << c.field;

  // Another QSO with the same station: no log note, the callbook's manager.
  LogbookRecordSets[0].Native = Native("DL1ABC/P", kTime + 60);
  // The log note and QSL-via entry are both matched by time, so a minute later neither is found
  // and the manager comes from the callbook. The call note is matched by call alone and stays.
  EXPECT_EQ(Field(44), "");
  EXPECT_EQ(Field(48), "");
  EXPECT_EQ(Field(9), "DL2MGR");
  EXPECT_EQ(Field(49), "C");

  // An unknown station.
  LogbookRecordSets[0].Native = Native("OE9XYZ", kTime);
  for (int n : {9, 33, 44, 45, 48, 49}) EXPECT_EQ(Field(n), "") << n;
}

TEST_F(LogbookFileLookupsTest, OlderFormatFindsTheLogNoteByRecordIdOne) {
  // Renames the format to QUELD99, so the reader takes its record from Format99.
  std::memcpy(ProfileBuffer + 2133, "\x07QUELD99", 8);
  LogbookRecordSets[0].Format99 = Native("DL1ABC/P", kTime);
  EXPECT_EQ(Field(44), "Gutes QSO");
}

}  // namespace
