/*
 * Checks how the data file layer turns stored records into index keys, and how its file
 * definitions and log names are set up. Each key test fills a record object and serialises it with
 * Stored into a buffer of the record type's fixed size. It then hands those bytes and a key number
 * to a key builder and compares the result as hex through Hex, so bytes above 0x7F or NUL stay
 * readable in a failure. The definition tests pin names, record lengths, key counts, key lengths
 * and duplicate rules, and the name helpers are checked at the edges of their id range.
 */
#include "datafiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "contestqsorecord.h"
#include "contestrecord.h"
#include "datafilekeys.h"
#include "oldcontestqsorecord.h"
#include "opdate.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Renders each byte as two upper-case hex digits and a space, then drops the last space, so "AB"
// gives "41 42" and an empty key gives an empty string; buf holds the three characters plus the
// terminator.
std::string Hex(const std::string& key) {
  std::string text;
  char buf[4];
  for (unsigned char c : key) {
    std::snprintf(buf, sizeof buf, "%02X ", c);
    text += buf;
  }
  if (!text.empty()) text.pop_back();
  return text;
}

// Goes through the record's own WriteTo, so the key builders see exactly the bytes a file would
// hold.
template <class Record>
Bytes Stored(const Record& record) {
  Bytes bytes(Record::Size);
  record.WriteTo(bytes.data());
  return bytes;
}

// The sentinel "unchanged" makes a key number the builder does not handle visible, because such a
// call leaves the output as it was.
std::string QsoKey(const ContestQsoRecord& record, int keyNumber) {
  std::string key = "unchanged";
  BuildContestQsoKey(Stored(record).data(), keyNumber, key);
  return key;
}

// A QSO with every field that enters a key filled to its width.
ContestQsoRecord FullQso() {
  ContestQsoRecord r;
  r.RecordId = 7;
  r.Call = "DL1ABC/P";
  r.Locator = "JO31MM";
  r.QsoDate = DateFromDMY(14, 12, 2026);
  r.QsoTime = TimeFromHMS(9, 30, 0);
  r.Mode = "SSB";
  r.Prefix = "DL1";
  r.Marked = 1;
  r.Band = 'e';
  r.BandSerial = 12;
  r.BandQsoNumber = 12;
  r.QsoNumber = 40;
  r.DistrictLetter = 'B';
  r.DistrictLetter2 = 'U';
  r.DokPart1 = "B01";
  r.MultiText1 = "DL";
  r.Call2 = "12345678";
  r.MatchedPrefix = "DL";
  r.StateOrPlz = "NY";
  r.ModeSerial = 3;
  return r;
}

// Text fields appear padded with spaces to their width in the key (the call always takes 14
// characters), and most band-related keys lead with the band character 'e'.
TEST(ContestQsoKeys, Layout) {
  const ContestQsoRecord r = FullQso();
  // Date and time in their key form are the tail of keys 1, 2 and 3.
  const std::string dt = DateToKeyStr(r.QsoDate) + TimeToKeyStr(r.QsoTime);
  struct Case {
    int key;
    std::string text;
  };
  const Case cases[] = {
      {1, dt},
      {2, "DL1ABC        " + dt},
      {3, "JO31MM" + dt},
      {4, "\x81\x80\x80\x80\x87"},
      {5, "DL1   "},
      {6, "DL1ABC        "},
      {7, "1"},
      {8, "e\x81\x80\x80\x80\x8C"},
      {9, "eDL1ABC        SSB   "},
      {10, "eDL1   "},
      {13, "\x81\x80\x80\x80\xA8"},
      {14, "eB"},
      {15, "eU"},
      {16, "BU"},
      {17, "eB"},
      {18, "B01     "},
      {19, "DL    "},
      {20, "123456"},
      {21, "eB01     "},
      {22, "eDL    "},
      {23, "eJO31MM"},
      {25, "eNY"},
      {26, "NY"},
      {27, "e123456"},
  };
  // SCOPED_TRACE tags any failure with the key number of the case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Hex(QsoKey(r, c.key)), Hex(c.text));
  }
  // Serials enter keys 11, 12 and 24 as 99999999 - n, highest first.
  EXPECT_EQ(Hex(QsoKey(r, 11)), "65 81 AF D7 C1 F3");
  EXPECT_EQ(Hex(QsoKey(r, 12)), "65 81 AF D7 C1 F3");
  EXPECT_EQ(Hex(QsoKey(r, 24)), "62 81 AF D7 C1 FC");
}

// Every key the contest log defines must come out at its defined length, and only key 4 refuses
// duplicates.
TEST(ContestQsoKeys, BuiltLengthsMatchDefinitions) {
  const ContestQsoRecord r = FullQso();
  // The loop below relies on there being exactly 27 definitions, numbered as the builder expects.
  ASSERT_EQ(ContestLogDefinition.Keys.size(), 27u);
  for (const DataFileKeyDefinition& key : ContestLogDefinition.Keys) {
    SCOPED_TRACE(key.Number);
    // Key 26 is built with two characters in a key defined with three.
    const std::size_t built = key.Number == 26 ? 2 : key.Length;
    EXPECT_EQ(QsoKey(r, key.Number).size(), built);
    EXPECT_EQ(key.AllowDuplicates, key.Number != 4);
  }
}

TEST(ContestQsoKeys, EdgeCases) {
  ContestQsoRecord r = FullQso();
  ContestQsoRecord home = r;
  home.Call = "DL1ABC";
  // The home call and the call with "/P" give the same keys 2, 6 and 9, so the part after the
  // slash does not enter them.
  EXPECT_EQ(QsoKey(r, 2), QsoKey(home, 2));
  EXPECT_EQ(QsoKey(r, 6), QsoKey(home, 6));
  EXPECT_EQ(QsoKey(r, 9), QsoKey(home, 9));

  // Marked 1 gave "1" in key 7; Marked 2 gives a single blank.
  r.Marked = 2;
  EXPECT_EQ(QsoKey(r, 7), " ");

  r.BandSerial = 0;  // sorts after every real serial of its band
  const std::string none = QsoKey(r, 11);
  r.BandSerial = 1;
  EXPECT_LT(QsoKey(r, 11), none);

  // With no first district letter and a blank second one, keys 14 and 17 carry a NUL byte; once
  // the second letter is set, key 17 falls back to it while key 14 stays with the first.
  r.DistrictLetter = 0;
  r.DistrictLetter2 = ' ';
  EXPECT_EQ(QsoKey(r, 17), std::string("e\0", 2));
  EXPECT_EQ(QsoKey(r, 14), std::string("e\0", 2));
  r.DistrictLetter2 = 'U';
  EXPECT_EQ(QsoKey(r, 17), "eU");

  // A mode "2xCW" changes the lead byte of key 24 from 'b' (0x62 for SSB above) to 'a'.
  r.Mode = "2xCW";
  r.ModeSerial = 1;
  EXPECT_EQ(QsoKey(r, 24)[0], 'a');

  // Key numbers outside 1 to 27 leave the output untouched.
  EXPECT_EQ(QsoKey(r, 0), "unchanged");
  EXPECT_EQ(QsoKey(r, 28), "unchanged");
}

TEST(ContestQsoKeys, OldLogSharesKeys1To18) {
  const ContestQsoRecord q = FullQso();
  const Bytes stored = Stored(q);
  OldContestQsoRecord old;
  // The new record's bytes are read as an old record and written again, so both builders work from
  // the same field values.
  old.ReadFrom(stored.data());  // the first 215 bytes share the layout up to offset 196
  const Bytes oldStored = Stored(old);
  // Key 19 is beyond the old log's 18 keys, so the old builder must leave the output alone.
  for (int k = 1; k <= 19; ++k) {
    SCOPED_TRACE(k);
    std::string key = "unchanged";
    BuildOldContestQsoKey(oldStored.data(), k, key);
    EXPECT_EQ(key, k <= 18 ? QsoKey(q, k) : "unchanged");
  }
  ASSERT_EQ(OldContestLogDefinition.Keys.size(), 18u);
  // The shared keys also have the same defined lengths in both definitions.
  for (std::size_t i = 0; i < 18; ++i) {
    EXPECT_EQ(OldContestLogDefinition.Keys[i].Length, ContestLogDefinition.Keys[i].Length);
  }
  EXPECT_EQ(OldContestLogDefinition.AutoNumberKey, 4);
}

// Contest keys: key 1 is the contest code followed by the name padded to 25 characters, key 5 is
// the name alone, and ListFlag 0 gives key 4 as one NUL byte.
TEST(ContestKeys, Layout) {
  ContestRecord r;
  r.RecordId = 1000;
  r.ContestCode = 'V';
  r.ContestName = "VHF-UHF 2026";
  r.DateFrom = DateFromDMY(7, 3, 2026);
  r.ListFlag = 0;
  const Bytes stored = Stored(r);
  const auto key = [&](int k) {
    std::string text = "unchanged";
    BuildContestKey(stored.data(), k, text);
    return text;
  };
  EXPECT_EQ(key(1), "VVHF-UHF 2026             ");
  EXPECT_EQ(key(2), "V" + DateToKeyStr(r.DateFrom));
  EXPECT_EQ(Hex(key(3)), "81 80 80 87 E8");
  EXPECT_EQ(key(4), std::string(1, '\0'));
  EXPECT_EQ(key(5), "VHF-UHF 2026             ");
  // The contest file defines five keys, so key 6 is not built.
  EXPECT_EQ(key(6), "unchanged");
  // Every defined contest key, built from this record, comes out at its defined length.
  for (const DataFileKeyDefinition& k : ContestFileDefinition.Keys) {
    EXPECT_EQ(key(k.Number).size(), k.Length) << k.Number;
  }
}

// Setting only byte 4 of a zeroed buffer gives the same key 1 from each of these four builders,
// and none of them builds a key 2.
TEST(DataFileKeys, RecordIdAndCallKeys) {
  Bytes record(ContestQsoRecord::Size, 0);
  record[4] = 1;
  for (auto build : {BuildSetupKey, BuildLayoutKey, BuildContestExtraKey, BuildTempLogKey}) {
    std::string key = "unchanged";
    build(record.data(), 1, key);
    EXPECT_EQ(Hex(key), "81 80 80 80 81");
    key = "unchanged";
    build(record.data(), 2, key);
    EXPECT_EQ(key, "unchanged");
  }
  // A 46-byte call list record with a length byte 3 at offset 4 followed by the text; the key is
  // that text padded to 14 characters, the defined key length.
  Bytes call(46, 0);
  call[4] = 3;
  call[5] = 'D';
  call[6] = 'L';
  call[7] = '1';
  std::string key;
  BuildCallListKey(call.data(), 1, key);
  EXPECT_EQ(key, "DL1           ");
}

TEST(DataFiles, Definitions) {
  struct Case {
    const DataFileDefinition* file;
    std::string_view name;
    std::size_t length;
    std::size_t keys;
    int autoNumberKey;
    FlushSetting flush;
  };
  const Case cases[] = {
      {&SetupFileDefinition, "QZSETUP", 3530, 1, 1, FlushSetting::BeforeKeys},
      {&Setup2FileDefinition, "QZSETUP2", 50408, 1, 1, FlushSetting::BeforeKeys},
      {&ContestFileDefinition, "QZKK", 379, 5, 3, FlushSetting::AfterSetUp},
      {&ContestExtraFileDefinition, "QZKZ", 11608, 1, 0, FlushSetting::AfterSetUp},
      {&ContestLogDefinition, "QZLK", 216, 27, 4, FlushSetting::AfterSetUp},
      {&TempLogDefinition, "QZLKTEMP", 216, 1, 1, FlushSetting::None},
      {&OldContestLogDefinition, "ZUBK", 215, 18, 4, FlushSetting::None},
      {&CallListFileDefinition, "QZCCL", 46, 1, 0, FlushSetting::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.file->Name, c.name);
    EXPECT_EQ(c.file->RecordLength, c.length);
    EXPECT_EQ(c.file->Keys.size(), c.keys);
    EXPECT_EQ(c.file->AutoNumberKey, c.autoNumberKey);
    EXPECT_EQ(c.file->Flush, c.flush);
    for (std::size_t i = 0; i < c.file->Keys.size(); ++i) {
      // Keys must be numbered 1, 2, 3 in list order and be between 1 and 50 bytes long.
      EXPECT_EQ(c.file->Keys[i].Number, i + 1);
      EXPECT_GE(c.file->Keys[i].Length, 1);
      EXPECT_LE(c.file->Keys[i].Length, 50);
    }
  }
  // These lengths match the contest keys built in ContestKeys.Layout; only key 3 refuses
  // duplicates.
  const std::vector<int> contestKeyLengths = {26, 5, 5, 1, 25};
  const std::vector<bool> contestKeyDuplicates = {true, true, false, true, true};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(ContestFileDefinition.Keys[i].Length, contestKeyLengths[i]);
    EXPECT_EQ(ContestFileDefinition.Keys[i].AllowDuplicates, contestKeyDuplicates[i]);
  }
  EXPECT_EQ(CallListFileDefinition.Keys[0].Length, 14);
  EXPECT_FALSE(CallListFileDefinition.Keys[0].AllowDuplicates);
  EXPECT_FALSE(SetupFileDefinition.Keys[0].AllowDuplicates);
}

TEST(DataFiles, ContestLogNames) {
  // The id is written as four digits behind the file prefix, with leading zeros.
  EXPECT_EQ(ContestLogName(42), "QZLK0042");
  EXPECT_EQ(ContestLogName(1), "QZLK0001");
  EXPECT_EQ(ContestLogName(9999), "QZLK9999");
  EXPECT_EQ(OldContestLogName(42), "ZUBK0042");
  // Ids outside 1 to 9999 give no name, and the result tests false.
  for (std::int32_t id : {0, -1, 10000, 2147483647}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(IsContestLogId(id));
    EXPECT_FALSE(ContestLogName(id));
    EXPECT_FALSE(OldContestLogName(id));
  }
}

}  // namespace
