/*
 * Checks the lookup files: each Open/Close pair sets up its global DataTable with the expected
 * alias, sizes and keys, the key builders compose key strings from record bytes, and the field
 * readers and writers map field numbers to offsets in the global callbook and call-data buffers.
 * The fixture fails any test that leaves a table open, so each test closes what it opens.
 */
#include "lookupfiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "databasedir.h"
#include "databaseerror.h"
#include "datatable.h"
#include "keystr.h"
#include "lookupfields.h"
#include "lookupfilekeys.h"
#include "opdate.h"
#include "prefixrecord.h"
#include "recordbytes.h"
#include "scriptedui.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

class LookupFileTest : public DatabaseDirTest {
 protected:
  void TearDown() override {
    // FirstTable() being null after a test shows that every table opened in it was closed again.
    EXPECT_EQ(FirstTable(), nullptr);
    DatabaseDirTest::TearDown();
  }
};

TEST_F(LookupFileTest, EveryFileOpensWithItsKeysAndCloses) {
  struct Case {
    std::function<bool()> open;
    std::function<void()> close;
    DataTable** table;
    std::string alias;
    std::uint16_t recordLength;
    std::uint16_t bufferSize;
    std::vector<int> keyLengths;
    // Keys are counted from 1 here, so with uniqueKeys 2 the first two keys reject duplicates.
    int uniqueKeys;  // keys 1..uniqueKeys are unique
    bool flush;
  };
  const Case cases[] = {
      {OpenCallbookFile, CloseCallbookFile, &CallbookTable, "QZCBUCH", 333, 333,
       {10, 6, 6, 10, 20, 4, 18, 6, 6, 6, 6, 6, 6}, 1, false},
      {OpenPrefixFile, ClosePrefixFile, &PrefixTable, "QZPREFIX", 181, 181,
       {6, 12, 9, 8, 8, 8, 36, 14, 13, 7, 6, 6, 5, 7}, 0, false},
      {OpenPrefixChoiceFile, ClosePrefixChoiceFile, &PrefixChoiceTable, "QZPREFEE", 181, 181,
       {6, 12, 9, 8, 8, 8, 36, 14, 13, 7, 6, 6}, 1, false},
      {OpenPrefixSpecialFile, ClosePrefixSpecialFile, &PrefixSpecialTable, "QZPREFES", 181, 181,
       {6, 12, 9, 8, 8, 8, 36, 14, 13, 7, 6, 6}, 1, false},
      {OpenProfileFile, CloseProfileFile, &ProfileTable, "QZPRO", 14699, 54699, {5, 20}, 1, true},
      {OpenCallNoteFile, CloseCallNoteFile, &CallNoteTable, "QZCNOTE", 298, 298, {10}, 1, false},
      {OpenLogNoteFile, CloseLogNoteFile, &LogNoteTable, "QZLNOTE", 314, 314, {27, 22}, 2, false},
      {OpenQslViaFile, CloseQslViaFile, &QslViaTable, "QZQSLVIA", 63, 63, {22}, 1, false},
      {OpenCallDataFile, CloseCallDataFile, &CallDataTable, "QZCALL", 71, 71,
       {10, 5, 5, 10, 1, 5, 3}, 1, false},
  };
  // Opening twice and closing twice shows a count of opens: the first close keeps the same table,
  // only the second clears the pointer.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alias);
    ASSERT_TRUE(c.open());
    ASSERT_TRUE(c.open());
    DataTable* t = *c.table;
    EXPECT_EQ(t->Alias, c.alias);
    EXPECT_EQ(t->RecordLength, c.recordLength);
    EXPECT_EQ(t->BufferSize, c.bufferSize);
    // Only the profile file QZPRO has variable records, with a buffer larger than its record
    // (54699 against 14699), and only it flushes after each change.
    EXPECT_EQ(t->VariableRecords, c.alias == "QZPRO");
    EXPECT_EQ(t->FlushAfterChange, c.flush);
    ASSERT_EQ(t->KeyCount, c.keyLengths.size());
    for (std::size_t k = 0; k < c.keyLengths.size(); ++k) {
      EXPECT_EQ(t->Keys[k].KeyLength, c.keyLengths[k]) << k + 1;
      // Key indexes at or above uniqueKeys allow duplicates; the main prefix file, with 0, has no
      // unique key.
      EXPECT_EQ(t->Keys[k].AllowDuplicates, static_cast<int>(k) >= c.uniqueKeys) << k + 1;
    }
    EXPECT_EQ(UsedRecords(t), 0);
    c.close();
    EXPECT_EQ(*c.table, t);
    c.close();
    EXPECT_EQ(*c.table, nullptr);
  }
}

TEST_F(LookupFileTest, PrefixEntriesShareAPrefixOnlyInTheMainFile) {
  PrefixRecord r;
  r.PrefixKey = "VP8";
  r.DxccPrefix = "VP8";
  ASSERT_TRUE(OpenPrefixFile());
  ASSERT_TRUE(OpenPrefixChoiceFile());
  // The same prefix is added with variants 1 and 2: the main file takes both, the choice file
  // rejects the second with ShellStatus 1 because its first key is unique.
  for (int i = 0; i < 2; ++i) {
    r.VariantCode = std::to_string(i + 1);
    r.WriteTo(PrefixBuffer);
    AddRecord(PrefixTable);
    EXPECT_EQ(ShellStatus, 0);
    std::memset(PrefixChoiceBuffer, 0, PrefixRecord::Size);
    r.WriteTo(PrefixChoiceBuffer);
    AddRecord(PrefixChoiceTable);
    EXPECT_EQ(ShellStatus, i == 0 ? 0 : 1);
  }
  EXPECT_EQ(UsedRecords(PrefixTable), 2);
  EXPECT_EQ(UsedRecords(PrefixChoiceTable), 1);
  ClosePrefixChoiceFile();
  ClosePrefixFile();
}

TEST(LookupFileKeys, BuiltFromTheirFields) {
  std::uint8_t prefix[PrefixRecord::Size] = {};
  PrefixRecord r;
  r.PrefixKey = "SV/A";
  r.DxccPrefix = "SV/A";
  r.VariantCode = "1";
  r.EntityName = "Mount \xE4thos";
  r.EntryClass = '*';
  r.DxccNumber = 180;
  r.WriteTo(prefix);
  std::uint8_t callData[CallDataRecordSize] = {};
  WriteShortString(callData, 4, 10, "DL1ABC");
  WriteShortString(callData, 59, 5, "42");
  callData[37] = 'X';
  std::uint8_t logNote[314] = {};
  WriteLongInt(logNote, 4, 7);
  WriteShortString(logNote, 8, 14, "DL1ABC");
  WriteLongInt(logNote, 23, DateFromDMY(4, 12, 2026));
  WriteLongInt(logNote, 27, 3600);
  // The log note keys end in the date and time key strings, and key 1 also starts with the long
  // written at offset 4.
  const std::string dt = DateToKeyStr(DateFromDMY(4, 12, 2026)) + TimeToKeyStr(3600);

  using Builder = void (*)(const std::uint8_t*, int, std::string&);
  // Keys are fixed-width: prefix in 6 then variant in 3 for key 3, the upper-cased name (0xE4
  // becomes 0xC4) ahead of the prefix for key 7, the class character ahead of the prefix for key
  // 14; a key number the file lacks, 13 for the choice file, leaves the string unchanged.
  struct Case {
    Builder build;
    const std::uint8_t* record;
    int key;
    std::string expected;
  };
  const Case cases[] = {
      {BuildPrefixKey, prefix, 3, "SV/A  1  "},
      {BuildPrefixKey, prefix, 7, "MOUNT \xC4THOS                   SV/A  "},
      {BuildPrefixKey, prefix, 10, std::string("\x02") + "SV/A  "},
      {BuildPrefixKey, prefix, 13, LongToKeyStr(180)},
      {BuildPrefixKey, prefix, 14, "*SV/A  "},
      {BuildPrefixChoiceKey, prefix, 13, "unchanged"},
      {BuildCallDataKey, callData, 1, "DL1ABC    "},
      {BuildCallDataKey, callData, 5, "X"},
      {BuildCallDataKey, callData, 6, "   42"},
      {BuildLogNoteKey, logNote, 1, LongToKeyStr(7) + "DL1ABC        " + dt},
      {BuildLogNoteKey, logNote, 2, "DL1ABC        " + dt},
  };
  for (const Case& c : cases) {
    std::string key = "unchanged";
    c.build(c.record, c.key, key);
    EXPECT_EQ(key, c.expected) << c.key;
  }
}

TEST(LookupFields, CallbookAndCallDataFieldsByNumber) {
  std::uint8_t callbook[CallbookRecordSize] = {};
  std::uint8_t callData[CallDataRecordSize] = {};
  // The field functions work on these global buffer pointers, so the test points them at its own
  // arrays first.
  CallbookBuffer = callbook;
  CallDataBuffer = callData;
  // Field 4 holds 20 characters, so the 29-character name comes back cut.
  WriteCallbookField(4, "Hans-Peter Mustermann-Schulze");  // 29 characters
  WriteCallbookField(6, "B01");
  // Field 13 lands at offset 288 in ten places and field 6 at 299 in eight; field 14 is not a
  // stored field, so writing it changes nothing and reading it gives empty text.
  WriteCallbookField(13, "last");
  WriteCallbookField(14, "nothing");
  // 130 characters written to field 17 come back as 120.
  WriteCallbookField(17, std::string(130, 'x'));
  std::string text;
  ReadCallbookField(4, text);
  EXPECT_EQ(text, "Hans-Peter Musterman");
  EXPECT_EQ(ReadShortString(callbook, 299, 8), "B01");
  EXPECT_EQ(ReadShortString(callbook, 288, 10), "last");
  ReadCallbookFieldOf(17, callbook, text);
  EXPECT_EQ(text, std::string(120, 'x'));
  ReadCallbookField(14, text);
  EXPECT_EQ(text, "");
  std::uint8_t empty[CallbookRecordSize] = {};
  // Bytes 308 to 332 stay zero: no field write reaches the end of the 333-byte record.
  EXPECT_EQ(std::memcmp(callbook + 308, empty + 308, 25), 0);

  // Call-data field 7 is the five-place string at 65 and field 4 the single byte at 37; field 11
  // gives empty text.
  WriteShortString(callData, 65, 5, "R04");
  callData[37] = 'N';
  ReadCallDataField(7, text);
  EXPECT_EQ(text, "R04");
  ReadCallDataFieldOf(4, callData, text);
  EXPECT_EQ(text, "N");
  ReadCallDataFieldOf(11, callData, text);
  EXPECT_EQ(text, "");
  // The pointers are globals, so they are cleared before the local arrays go out of scope.
  CallbookBuffer = nullptr;
  CallDataBuffer = nullptr;
}

}  // namespace
