/*
 * Tests GetFieldByFormat and GetQsoFieldText, which read one field of a logged QSO from a record
 * laid out as a profile record describes. Each test builds the profile with MakeProfile and the
 * records with Bytes, and places them in globals that TearDown empties. FakeLookups answers file
 * lookups with set values and records what it was asked. The profile's kind byte and format name
 * choose among fixed columns, separated text, length-prefixed chains and the family's own record
 * layouts.
 */
#include "logformatfields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "globalsettings.h"
#include "opdate.h"
#include "opstring.h"
#include "recordbuilder.h"

namespace {

using namespace std::string_literals;

struct ProfileField {
  ProfileField(int number, std::string name, char type = ' ', int width = 0)
      : number(number), name(std::move(name)), type(type), width(width) {}
  int number;
  std::string name;
  char type;
  int width;
};

// A profile record: kind, separator, log format name and field definitions.
Bytes MakeProfile(int kind, const std::string& formatName, const std::vector<ProfileField>& fields,
                  char separator = ';') {
  Bytes profile(2980);
  profile.U8(2013, kind).U8(2126, separator).Str(2133, formatName);
  for (const ProfileField& f : fields) {
    // Each definition takes 33 bytes from 264 + 33 × number, so field 2 starts at 330, with its
    // type at 342 and width at 347.
    const std::size_t at = 264 + 33 * f.number;
    profile.Str(at, f.name).U8(at + 12, f.type).U8(at + 17, f.width);
  }
  return profile;
}

class FakeLookups : public LogbookLookups {
 public:
  std::optional<std::string> logNote, callNote, county, qslVia, callbookField;
  std::string askedCall, askedBaseCall;
  int askedKey = 0, askedCallbookField = 0;

  // Keeps the call and key choice so tests can check how the log note was searched.
  std::optional<std::string> FindLogNoteRecord(std::string_view call, std::int32_t,
                                               std::int32_t, int keyChoice) override {
    askedCall = call;
    askedKey = keyChoice;
    return logNote;
  }
  std::optional<std::string> FindCallNoteRecord(std::string_view) override { return callNote; }
  std::optional<std::string> FindCountyRecord(std::string_view) override { return county; }
  std::optional<std::string> FindQslViaEntry(std::string_view, std::int32_t,
                                             std::int32_t) override {
    return qslVia;
  }
  // Keeps the base call and field number so tests can check which callbook entry a field maps to.
  std::optional<std::string> FindCallbookField(std::string_view baseCall, int n) override {
    askedBaseCall = baseCall;
    askedCallbookField = n;
    return callbookField;
  }
};

// The profile of each test is the second profile (selector 0); the records
// are those of the first record set unless a test says otherwise.
class LogFormatFieldsTest : public ::testing::Test {
 protected:
  // The functions read global state, so records, profiles and settings are cleared here to keep
  // them out of the next test.
  void TearDown() override {
    LogbookRecordSets = {};
    OwnNativeRecord.clear();
    SecondProfileRecord.clear();
    ResetGlobalSettings();
  }

  void UseProfile(const Bytes& profile) { SecondProfileRecord = profile.str(); }

  FieldText Field(int n, std::string_view format = "", std::uint16_t selector = 1,
                  std::optional<std::string_view> raw = std::nullopt) {
    // The first argument stays 0 throughout; the selector chooses which record set and record are
    // read.
    return GetFieldByFormat(0, n, format, raw, selector, lookups_);
  }
  std::string Qso(int logical, std::uint16_t selector = 1) {
    return GetQsoFieldText(0, logical, selector, lookups_);
  }

  struct Expect {
    int field;
    std::string text;
  };
  void ExpectFields(std::initializer_list<Expect> expected, std::uint16_t selector = 1) {
    for (const Expect& e : expected)
      EXPECT_EQ(Field(e.field, "", selector).text, e.text) << "field " << e.field;
  }

  FakeLookups lookups_;
};

const std::int32_t kMarch15th2024 = DateFromDMY(15, 3, 2024);

TEST_F(LogFormatFieldsTest, FixedColumns) {
  UseProfile(MakeProfile(1, "", {{1, "CALL", ' ', 8}, {2, "DATE", 'D', 8}, {3, "MODE", ' ', 4},
                                 {4, "NAME", ' ', 6}}));
  // Columns start at 24, after the lead Bytes(26, 24) writes: CALL 0–7, DATE 8–15, MODE 16–19,
  // NAME 20–25. Trailing blanks and NULs are dropped. The name's byte 0x81 is expected back as
  // 0xFC, and fields past the last definition as empty.
  LogbookRecordSets[0].Raw = Bytes(26, 24).Raw(0, "DL1ABC  20240315CW\0\0M\x81ller"s).str();
  ExpectFields({{0, ""}, {1, "DL1ABC"}, {3, "CW"}, {4, "M\xFCller"}, {5, ""}, {53, ""}});
  const FieldText date = Field(2);
  EXPECT_EQ(date.text, "15.03.2024");
  EXPECT_TRUE(date.isDate);
  EXPECT_EQ(date.dayNumber, kMarch15th2024);
  // The format "x-3" keeps the first three characters.
  EXPECT_EQ(Field(1, "x-3").text, "DL1");

  // A record that ends inside field 4 keeps the fields before it.
  LogbookRecordSets[0].Raw.resize(24 + 22);
  // 24 + 22 keeps 22 column bytes, two into NAME, which then comes out empty while MODE before it
  // is whole.
  ExpectFields({{3, "CW"}, {4, ""}});
}

TEST_F(LogFormatFieldsTest, SeparatedShortText) {
  UseProfile(MakeProfile(2, "", {{2, "DATE", 'D', 8}}));
  // Fields are counted between separators, so ";;" gives an empty field 3. Date field 2 is still
  // formatted by its 'D' type.
  LogbookRecordSets[0].Raw = Bytes(40, 23).Str(0, "DL1ABC;20240315;;CW;").str();
  ExpectFields({{1, "DL1ABC"}, {2, "15.03.2024"}, {3, ""}, {4, "CW"}, {5, ""}, {6, ""}, {0, ""}});

  // A length byte that claims more than the record holds gives nothing.
  LogbookRecordSets[0].Raw = Bytes(10, 23).U8(0, 255).Raw(1, "DL1;CW").str();
  // The record is a length byte and text; 255 claims more than the ten bytes there are, and every
  // field is empty.
  ExpectFields({{1, ""}, {2, ""}});
}

TEST_F(LogFormatFieldsTest, FixedColumnsInShortText) {
  UseProfile(MakeProfile(3, "", {{1, "CALL", ' ', 8}, {2, "MODE", ' ', 4}, {3, "X", ' ', 6}}));
  LogbookRecordSets[0].Raw = Bytes(20, 23).Str(0, "DL1ABC  SSB").str();
  // Kind 3 reads fixed columns from a length-prefixed text: 8 for the call, 4 for the mode, and
  // field 3 starts past the 11 characters.
  ExpectFields({{1, "DL1ABC"}, {2, "SSB"}, {3, ""}, {60, ""}});
}

TEST_F(LogFormatFieldsTest, LengthPrefixedChain) {
  for (int kind : {6, 8}) {
    SCOPED_TRACE(kind);
    UseProfile(MakeProfile(kind, "", {}));
    // Each value is a length byte followed by its bytes. Field 3 has length 0, and field 4's three
    // bytes hold a NUL that comes out as a blank.
    LogbookRecordSets[0].Raw =
        Bytes(20, 23).Raw(0, "\x06" "DL1ABC\x02" "CW\x00\x03" "F\x00" "1"s).str();
    ExpectFields({{1, "DL1ABC"}, {2, "CW"}, {3, ""}, {4, "F 1"}, {5, ""}, {200, ""}});
    // The chain runs past the record's end.
    LogbookRecordSets[0].Raw = Bytes(8, 23).Raw(0, "\x02" "CW\xF0" "ABCD").str();
    // 0xF0 claims 240 bytes where four follow, so field 2 onward is empty while field 1 is still
    // read.
    ExpectFields({{1, "CW"}, {2, ""}, {3, ""}});
  }
}

TEST_F(LogFormatFieldsTest, LongSeparatedText) {
  UseProfile(MakeProfile(7, "", {}, '|'));
  const std::string text = "DL1ABC|CW|F11|";
  // Kind 7 takes the text length as a 32-bit value at 8 and the text from 23, split at the
  // profile's separator.
  LogbookRecordSets[0].Raw = Bytes(40).I32(8, text.size()).Raw(23, text).str();
  ExpectFields({{1, "DL1ABC"}, {2, "CW"}, {3, "F11"}, {4, ""}, {5, ""}});

  // A length past the record, a negative one or the 32-bit maximum all give empty fields.
  for (std::int32_t length : {1000, -5, 0x7FFFFFFF}) {
    LogbookRecordSets[0].Raw = Bytes(40).I32(8, length).Raw(23, text).str();
    ExpectFields({{1, ""}, {3, ""}});
  }
}

TEST_F(LogFormatFieldsTest, ForeignRecordFromTheCallerReplacesTheSetsRawRecord) {
  UseProfile(MakeProfile(4, "WINLOG 2", {}));
  // Kind 4 with this name reads field 2 as a length-prefixed text at 4.
  LogbookRecordSets[0].Raw = Bytes(28, 23).Str(4, "OE1ABC").str();
  const std::string callers = Bytes(28, 23).Str(4, "DL9\x84X").str();
  EXPECT_EQ(Field(2).text, "OE1ABC");
  // A raw record passed by the caller is read in place of the set's; its byte 0x84 is expected
  // back as 0xE4.
  EXPECT_EQ(Field(2, "", 1, callers).text, "DL9\xE4X");
}

TEST_F(LogFormatFieldsTest, KindsWithoutTextAndUnknownFormatsGiveNothing) {
  const struct {
    int kind;
    const char* name;
  } cases[] = {{9, "KIVOFFICE"}, {5, "KIVOFFICE3"}, {5, "FOO"}, {4, "FOO"}, {0, ""}, {10, ""}};
  for (const auto& c : cases) {
    UseProfile(MakeProfile(c.kind, c.name, {{1, "CALL", ' ', 6}}));
    // Every record of the set is filled, so the empty results come from kind and name alone, not
    // from missing data.
    LogbookRecordSets[0] = {std::string(400, 'A'), std::string(800, 'A'), std::string(400, 'A'),
                            std::string(400, 'A'), {}};
    EXPECT_EQ(Field(1).text, "") << c.kind << " " << c.name;
  }
  // A profile too short to hold a kind.
  SecondProfileRecord = "abc";
  EXPECT_EQ(Field(1).text, "");
}

TEST_F(LogFormatFieldsTest, OlderFamilyFormats) {
  UseProfile(MakeProfile(5, "QUELD98", {}));
  // Kind 5 picks the record by name: QUELD98 reads Format98 with the call at 8, and QUELD99 reads
  // Format99 with the call at 4 and field 18 at 19.
  LogbookRecordSets[0].Format98 = Bytes(800).Str(8, "DL1OLD").str();
  ExpectFields({{1, "DL1OLD"}});
  UseProfile(MakeProfile(5, "QUELD99", {}));
  LogbookRecordSets[0].Format99 = Bytes(300).Str(4, "DL199").Str(19, "F11").str();
  ExpectFields({{1, "DL199"}, {18, "F11"}, {9, ""}});
}

std::string NativeRecord(const std::string& call) {
  // Layout used below: call at 4, text at 19 (field 46), date 40, time 44, zero at 48, frequency
  // as a real at 52, mode 71 and remark 142. Texts at 196 (field 24, logical 3), 258 (field 53)
  // and 281 (field 18) follow.
  return Bytes(300)
      .Str(4, call)
      .Str(19, "ABC")
      .I32(40, kMarch15th2024)
      .I32(44, TimeFromHMS(12, 34, 56))
      .I32(48, 0)
      .Real(52, 14.025)
      .Str(71, "CW")
      .Str(142, "tnx QSO")
      .Str(196, "DL")
      .Str(258, "ABC")
      .Str(281, "F11")
      .str();
}

TEST_F(LogFormatFieldsTest, NativeRecord) {
  UseProfile(MakeProfile(5, "KIVOFFICE", {}));
  LogbookRecordSets[0].Native = NativeRecord("DL1ABC/P");
  // The note text starts at 31 and is 60 characters long, so the cut for selector 1 shows.
  lookups_.logNote = std::string(31, ' ') + std::string(60, 'n') + '\0';
  // Field 4 pads the frequency to ten characters with a decimal comma and four decimals, and field
  // 47 derives the band from it. Field 48 is "L" because a log note is found; 49 is empty because
  // no call note is.
  ExpectFields({{1, "DL1ABC/P"},
                {3, "12:34"},
                {4, "   14,0250"},
                {5, "CW"},
                {10, "tnx QSO"},
                {11, ""},
                {12, std::string(10, ' ')},
                {18, "F11"},
                {24, "DL"},
                {46, "ABC"},
                {47, " 20 m"},
                {48, "L"},
                {49, ""},
                {53, "ABC"},
                {54, ""}});
  const FieldText date = Field(2);
  EXPECT_EQ(date.text, "15.03.2024");
  EXPECT_TRUE(date.isDate);
  EXPECT_EQ(date.dayNumber, kMarch15th2024);
  EXPECT_EQ(Field(3, "hh:mm:ss").text, "12:34:56");

  // The log note by call, date and time; cut to 50 for selector 1.
  EXPECT_EQ(Field(44).text, std::string(50, 'n'));
  // The native format searches with key choice 2.
  EXPECT_EQ(lookups_.askedKey, 2);
  EXPECT_EQ(Field(44, "", 0x04).text, std::string(60, 'n'));

  // Callbook fields by the call's base call.
  lookups_.callbookField = "Hans";
  EXPECT_EQ(Field(33).text, "Hans");
  // The base call drops "/P" and is blank-padded to ten characters. Field 33 maps to callbook
  // field 2 and field 37 to 17.
  EXPECT_EQ(lookups_.askedBaseCall, "DL1ABC    ");
  EXPECT_EQ(lookups_.askedCallbookField, 2);
  Field(37);
  EXPECT_EQ(lookups_.askedCallbookField, 17);

  // QSL manager: the QSL-via entry, else the callbook's.
  lookups_.qslVia = "DL1MGR";
  EXPECT_EQ(Field(9).text, "DL1MGR");
  lookups_.qslVia.reset();
  lookups_.callbookField = "DL2MGR";
  EXPECT_EQ(Field(9).text, "DL2MGR");
  // The callbook fallback for the manager reads callbook field 16.
  EXPECT_EQ(lookups_.askedCallbookField, 16);
}

TEST_F(LogFormatFieldsTest, FrequencyDecimalsOfTheSettings) {
  UseProfile(MakeProfile(5, "QUELD2000", {}));
  LogbookRecordSets[0].Native = NativeRecord("DL1ABC");
  // The global setting replaces the four decimals of the native field.
  FrequencyDecimals = 2;
  ExpectFields({{4, "   14,02"}});
}

TEST_F(LogFormatFieldsTest, RecordSelectorChoosesTheRecord) {
  UseProfile(MakeProfile(5, "KIVOFFICE", {}));
  LogbookRecordSets[0].Native = NativeRecord("SET1");
  LogbookRecordSets[0].Native2 = NativeRecord("SET1B");
  LogbookRecordSets[1].Native = NativeRecord("SET2");
  LogbookRecordSets[1].Native2 = NativeRecord("UNUSED");
  OwnNativeRecord = NativeRecord("OWN");
  const struct {
    std::uint16_t selector;
    const char* call;
  } cases[] = {{0, "SET1"},    {1, "SET1"},    {0x10, "SET1B"}, {0x02, "SET2"},
               {0x08, "SET2"}, {0x80, "SET2"}, {0x12, "SET2"},  {0x0800, "OWN"},
               {0x0802, "OWN"}};
  // Selectors 0 and 1 read set 1's first native record, and 0x10 its second. 0x02, 0x08 and 0x80
  // switch to set 2, whose first record is read even with 0x10. 0x0800 reads OwnNativeRecord
  // whatever the other bits.
  for (const auto& c : cases) EXPECT_EQ(Field(1, "", c.selector).text, c.call) << c.selector;

  // With the own native record the raw record comes from the caller alone.
  UseProfile(MakeProfile(2, "", {}));
  LogbookRecordSets[0].Raw = Bytes(10, 23).Str(0, "RAW").str();
  // With 0x0800 the set's raw record is ignored, so without a caller's record the field is empty.
  EXPECT_EQ(Field(1, "", 0x0800).text, "");
  EXPECT_EQ(Field(1, "", 0x0800, Bytes(10, 23).Str(0, "MINE").str()).text, "MINE");
}

TEST_F(LogFormatFieldsTest, TruncatedNativeRecordsGiveEmptyTexts) {
  UseProfile(MakeProfile(5, "KIVOFFICE", {}));
  const std::string full = NativeRecord("DL1ABC");
  lookups_.logNote = std::string(31, ' ') + "note" + '\0';
  lookups_.callNote = std::string(15, ' ') + "note" + '\0';
  lookups_.callbookField = "x";
  // Up to 30 bytes only the call (with what is looked up by it) and the
  // text at 19 fit.
  for (std::size_t size : {0, 3, 30}) {
    LogbookRecordSets[0].Native = full.substr(0, size);
    for (int n = 1; n <= 53; ++n) {
      // At 30 bytes the call and the length-prefixed text at 19 fit. Fields 45, 49 and 33–43 come
      // from lookups by the call, and 46 from the text at 19. Shorter records give only blank
      // fields.
      const bool fits = size == 30 && (n == 1 || n == 46 || n == 45 || n == 49 ||
                                       (n >= 33 && n <= 43));
      EXPECT_EQ(TrimBlanks(Field(n).text).empty(), !fits) << size << " field " << n;
    }
  }
  // Sizes from 31 upward in steps of 7 cut the record inside later fields; these reads check no
  // result, they only have to complete.
  for (std::size_t size = 31; size < full.size(); size += 7) {
    LogbookRecordSets[0].Native = full.substr(0, size);
    for (int n = 1; n <= 53; ++n) Field(n);
  }
  // A call whose length byte runs past the record.
  LogbookRecordSets[0].Native = Bytes(40).U8(4, 255).str();
  // Lookups by the call get nothing either, so 33, 44, 45 and 48 are empty.
  ExpectFields({{1, ""}, {33, ""}, {44, ""}, {45, ""}, {48, ""}});
}

TEST_F(LogFormatFieldsTest, PlaceholderNamesInsteadOfFormats) {
  UseProfile(MakeProfile(2, "", {}));
  LogbookRecordSets[0].Raw = Bytes(10, 23).Str(0, "DL1ABC").str();
  OwnCall = "DK9ZZ";
  // A placeholder in the format argument reads a global setting or lookup in place of the field;
  // only the exact spelling counts.
  EXPECT_EQ(Field(1, "__EigCALL__").text, "DK9ZZ");
  // Empty here, since no QSL-via or callbook value is set.
  EXPECT_EQ(Field(1, "__QSLManager__").text, "");
  EXPECT_EQ(Field(1, "__eigcall__").text, "DL1ABC");  // no placeholder: a format
}

// Logical fields.

TEST_F(LogFormatFieldsTest, LogicalFieldsOfTheNativeFormat) {
  UseProfile(MakeProfile(5, "KIVOFFICE", {}));
  LogbookRecordSets[0].Native = NativeRecord("DL1ABC");
  LogbookRecordSets[1].Native = NativeRecord("DL2XYZ");
  const struct {
    int logical;
    const char* text;
  } cases[] = {{1, "15.03.2024"}, {2, "DL1ABC"},   {3, "DL"},  {7, "F11"}, {14, " "},
               {15, "e"},         {16, "CW"},      {17, "20 m"}, {18, "14,0250"},
               {28, "12:34"},     {29, "tnx QSO"}, {37, ""},  {44, "12:34:56"}, {43, ""},
               {99, ""}};
  // Logical 1 is the date, 2 the call, 3 the text at 196, 17 the band and 18 the unpadded
  // frequency. 28 and 44 give the time without and with seconds, and unknown 99 gives empty.
  for (const auto& c : cases) EXPECT_EQ(Qso(c.logical), c.text) << c.logical;
  // Selector 2 reads the second record set.
  EXPECT_EQ(Qso(2, 2), "DL2XYZ");

  // The profile's mapping wins over the native default.
  Bytes mapped = MakeProfile(5, "KIVOFFICE", {});
  // The 32-bit value at 2386 maps logical field 2 to profile field 5, the mode.
  UseProfile(mapped.I32(2386, 5));
  EXPECT_EQ(Qso(2), "CW");
  // The ADIF number is kept in the family's own format.
  LogbookRecordSets[0].Native = Bytes(300).Str(196, "230").str();
  EXPECT_EQ(Qso(3), "230");
}

TEST_F(LogFormatFieldsTest, LogicalFieldsOfATextLogbookByName) {
  // Field names tell the text kind which logical fields these are. The 32-bit values from 2386 on
  // also map logical fields to fields 1 to 4.
  UseProfile(MakeProfile(2, "", {{1, "call"}, {2, "Band"}, {3, "FREQ"}, {4, "DXCC"},
                                 {5, "COMMENT"}, {6, "TIME_ON_H"}, {7, "TIME_ON_M"},
                                 {8, "QSL_SENT"}, {9, "CALLPREFIX"}, {10, "SUFFIX"}})
                 .I32(2386, 1)
                 .I32(2398, 2)
                 .I32(2394, 3)
                 .I32(2515, 4));
  const auto record = [](const std::string& text) { return Bytes(260, 23).Str(0, text).str(); };

  // TIME_ON_H and TIME_ON_M make 07:05 and the band follows from the frequency. Logical 36 is the
  // manager named after "QSL VIA" in the comment.
  LogbookRecordSets[0].Raw = record("DL1ABC;;14,025;230;QSL VIA MGR1, TNX;7;5;Y;;");
  const struct {
    int logical;
    const char* text;
  } cases[] = {{2, "DL1ABC"}, {3, "DL"},  {13, "Y"},       {15, "e"},       {17, "20 m"},
               {36, "MGR1"},  {10, ""}, {28, "07:05"},   {44, "07:05:00"}, {37, ""}};
  for (const auto& c : cases) EXPECT_EQ(Qso(c.logical), c.text) << c.logical;

  // The comment's leading island reference and the prefix and suffix fields around the call are
  // used. With only a band, logical 18 gives the band's 14,00.
  LogbookRecordSets[0].Raw = record("OE1ABC;20 m;;;EU-005 island;;;;HB0;P");
  EXPECT_EQ(Qso(10), "EU-005");
  EXPECT_EQ(Qso(2), "HB0/OE1ABC/P");
  EXPECT_EQ(Qso(18), "14,00");
  EXPECT_EQ(Qso(44), "");  // no time at all

  // Tagged values are read from the comment: "dok:" gives logical 7, its value ending at the
  // comma, and "iota:" gives logical 10.
  LogbookRecordSets[0].Raw = record(";;;;dok: F11,x iota: EU-001;;;");
  EXPECT_EQ(Qso(7), "F11");
  EXPECT_EQ(Qso(10), "EU-001");
  EXPECT_EQ(Qso(36), "");
}

TEST_F(LogFormatFieldsTest, LogicalFieldsOfOtherFormatNames) {
  // KIVOFFICE3 reads the logical number itself, except time and mode.
  UseProfile(MakeProfile(6, "KIVOFFICE3", {}));
  Bytes raw(400);
  raw.I32(4, 42);
  std::size_t at = 23;
  for (int n = 1; n <= 44; ++n) {
    // Entry n holds "v" and its number, except 16 (a mode) and 44 (a time). Each entry is
    // length-prefixed, so the next starts 1 + length bytes on.
    const std::string value = n == 16 ? "SSB" : n == 44 ? "12:34:56" : std::string("v").append(std::to_string(n));
    raw.Str(at, value);
    at += 1 + value.size();
  }
  LogbookRecordSets[0].Raw = raw.str();
  // Logical 7 reads chain entry 7 directly, while 28 gives entry 44's time without seconds.
  EXPECT_EQ(Qso(7), "v7");
  EXPECT_EQ(Qso(14), "b");
  EXPECT_EQ(Qso(28), "12:34");
  EXPECT_EQ(Qso(68), "      ");
  // Logical 59 right-aligns the 32-bit value at 4 in six characters, and 68 gives six blanks.
  EXPECT_EQ(Qso(59, 1), "    42");

  // WIN-QUELD32 moves a few logical fields.
  UseProfile(MakeProfile(6, "WIN-QUELD32", {{29, "EXCALL"}}));
  // Under this name, logical 23 reads entry 29 (the field named EXCALL) and 39 reads entry 42.
  EXPECT_EQ(Qso(23), "v29");
  EXPECT_EQ(Qso(39), "v42");
}

TEST_F(LogFormatFieldsTest, HostileMappingsGiveEmptyTexts) {
  for (std::int32_t mapped : {-1, 1000, 0x7FFFFFFF, -0x7FFFFFFF}) {
    for (int kind : {1, 2, 3, 6, 7}) {
      // The mapping for logical field 2 is negative, out of range or at the 32-bit extremes,
      // beside a width of 255 and a 30-byte text; each kind must give empty text.
      UseProfile(MakeProfile(kind, "", {{1, "X", ' ', 255}}).I32(2386, mapped));
      LogbookRecordSets[0].Raw = Bytes(60).I32(8, 30).Raw(23, "\x04" "ABCD").str();
      EXPECT_EQ(Qso(2), "") << mapped << " kind " << kind;
    }
  }
}

}  // namespace
