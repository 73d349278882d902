/*
 * Checks the readers that turn raw log records into field texts: ForeignRecordFieldText for four
 * foreign binary layouts chosen by the profile's format name, Format98RecordFieldText and
 * Format99RecordFieldText for fixed-offset records, and the note lookups LogNoteText and
 * CallNoteText. Records are built byte by byte with the Bytes builder, so each expected text ties
 * a field number to an offset, a width and an encoding. FakeSource implements the lookup source:
 * it returns preset note and county records and remembers the call, date, time, key and county
 * code it was asked for, which later assertions inspect. Each test also feeds short or 0xFF-filled
 * buffers to every field, so any read past the end shows up under the sanitizers.
 */
#include "logformatrecords.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "opdate.h"
#include "recordbuilder.h"

namespace {

// Each lookup records its arguments in the asked* fields and returns the matching preset optional,
// so one left unset behaves as "not found".
class FakeSource : public LogbookRecordSource {
 public:
  // Results of the three lookups, std::nullopt until a test sets them.
  std::optional<std::string> logNote, callNote, county;
  std::string askedCall, askedCounty;
  std::int32_t askedDate = 0, askedTime = 0;
  int askedKey = 0;

  std::optional<std::string> FindLogNoteRecord(std::string_view call, std::int32_t date,
                                               std::int32_t time, int keyChoice) override {
    askedCall = call;
    askedDate = date;
    askedTime = time;
    askedKey = keyChoice;
    return logNote;
  }
  // Writes askedCall too, so after several lookups askedCall holds the call of the last one made.
  std::optional<std::string> FindCallNoteRecord(std::string_view call) override {
    askedCall = call;
    return callNote;
  }
  std::optional<std::string> FindCountyRecord(std::string_view code) override {
    askedCounty = code;
    return county;
  }
};

// logbookKind is fixed at 4 for every profile, so the format name is the only thing that differs
// between them.
LogFormatContext Profile(const char* name) {
  LogFormatContext context;
  context.logbookKind = 4;
  context.logFormatName = name;
  return context;
}

struct Expect {
  int field;
  std::string text;
};

// Reads each listed field with an empty format and names the profile and field on a mismatch;
// EXPECT rather than ASSERT lets one failing field not hide the rest.
void ExpectFields(const LogFormatContext& profile, const std::string& buffer,
                  std::initializer_list<Expect> expected) {
  for (const Expect& e : expected)
    EXPECT_EQ(ForeignRecordFieldText(profile, buffer, e.field, "").text, e.text)
        << profile.logFormatName << " field " << e.field;
}

const std::int32_t kFeb1st1999 = DateFromDMY(1, 2, 1999);

}  // namespace

TEST(ForeignRecord, Qw) {
  // Offsets are relative to the record data after a 23-byte lead, as the cut test below shows by
  // keeping 23 + 31 bytes and still reading the byte at 30; the six-digit date 990201 is read as
  // yymmdd, and the name byte 0x81 is expected back as 0xFC.
  const std::string record = Bytes(58, 23)
                                 .I32(0, 4711).U8(4, 59).I32(5, 990201).U16(9, 1234)
                                 .U16(11, 1305).Str(13, "DL1\x81" "BC").U16(26, 599)
                                 .U16(28, 579).U8(30, 2).Real(31, 14.025).U8(37, 7)
                                 .I32(38, 123456).I32(42, 17)
                                 .str();
  const LogFormatContext qw = Profile("QW");
  // Numbers come right-aligned in fixed widths (6, 3, 10, 12 places), mode code 2 reads as CW, and
  // fields 0 and 14 lie outside the layout and give empty text.
  ExpectFields(qw, record,
               {{1, "  4711"}, {2, " 59"}, {3, "01.02.1999"}, {4, "12:34"}, {5, "13:05"},
                {6, "DL1\xFC" "BC"}, {7, "       599"}, {8, "       579"}, {9, "CW"},
                {10, "      14.025"}, {11, "  7"}, {12, "123456"}, {13, "    17"},
                {0, ""}, {14, ""}});
  const FieldText date = ForeignRecordFieldText(qw, record, 3, "");
  EXPECT_TRUE(date.isDate);
  EXPECT_EQ(date.dayNumber, kFeb1st1999);

  // An eight-digit date is taken as yyyymmdd, and an unknown mode code (11) gives empty text
  // rather than a number.
  const std::string fourDigitYear = Bytes(58, 23).I32(5, 20240315).U8(30, 11).str();
  ExpectFields(qw, fourDigitYear, {{3, "15.03.2024"}, {9, ""}});
}

TEST(ForeignRecord, Swisslog) {
  // Dates pack the day in bits 0-4, the month in bits 5-8 and a two-digit year from bit 9; year 13
  // must read as 2013 while 95 reads as 1995.
  const int packed2013 = 5 | 3 << 5 | 13 << 9;
  const int packed1995 = 24 | 12 << 5 | 95 << 9;
  // Times are an hour byte above a minute byte (12 << 8 | 34 reads 12:34); field 14 is four raw
  // bytes with no length byte, unlike the length-prefixed strings around it.
  const std::string record = Bytes(128, 23)
                                 .Str(0, "DK0XYZ").U16(14, packed2013).U16(16, 12 << 8 | 34)
                                 .U16(18, 23 << 8 | 59).U16(20, 321).Str(22, "M\x81ller")
                                 .Str(48, "599").Str(56, "579").Str(64, "14").Str(70, "CW")
                                 .U8(76, 'Y').U8(77, 'N').Str(78, "F11").Raw(85, "ABCD")
                                 .Str(89, std::string(38, 'x'))
                                 .str();
  ExpectFields(Profile("SWISSLOG (DOS)"), record,
               {{1, "DK0XYZ"}, {2, "05.03.2013"}, {3, "12:34"}, {4, "23:59"}, {5, "  321"},
                {6, "M\xFCller"}, {7, "599"}, {8, "579"}, {9, "14"}, {10, "CW"}, {11, "Y"},
                {12, "N"}, {13, "F11"}, {14, "ABCD"}, {15, std::string(38, 'x')}, {16, ""}});
  ExpectFields(Profile("SWISSLOG (DOS)"), Bytes(128, 23).U16(14, packed1995).str(),
               {{2, "24.12.1995"}});
}

TEST(ForeignRecord, Winlog) {
  // Field 1 stays empty even though offset 0 holds 99, field 8 lies past the layout, and mode code
  // 3 reads as CW here, unlike code 2 in QW.
  const std::string record = Bytes(28, 23)
                                 .I32(0, 99).Str(4, "OE1ABC").U8(17, 3).U8(18, 5)
                                 .Str(19, "599").Str(23, "57").U8(27, 9)
                                 .str();
  ExpectFields(Profile("WINLOG 2"), record,
               {{1, ""}, {2, "OE1ABC"}, {3, "CW"}, {4, "  5"}, {5, "599"}, {6, "57"},
                {7, "  9"}, {8, ""}});
}

TEST(ForeignRecord, Dxlog) {
  // 1999-02-01: year count 99 in bits 7-1, month 2 split 0 | 010, day 1.
  const std::string record = Bytes(49, 23)
                                 .U8(1, 99 << 1).U8(2, 2 << 5 | 1).U8(3, 12).U8(4, 34)
                                 .U8(5, 7).U8(6, 5).Raw(7, std::string("G3XYZ\0\0\0\0\0\0\0\0", 13))
                                 .U8(20, 1).U8(21, 40).U8(22, 25).U8(23, 2 << 4 | 11)
                                 .U8(24, 5).U8(25, 9).U8(26, 57).U8(27, 0)
                                 .Raw(28, "JO31MM").Raw(34, "tnx fer qso    ")
                                 .str();
  const LogFormatContext dxlog = Profile("DXLOG 6.8");
  // The call is thirteen NUL-padded raw bytes read back as G3XYZ, and the trailing spaces of the
  // remark are dropped.
  ExpectFields(dxlog, record,
               {{1, "01.02.1999"}, {2, "12:34"}, {3, "07:05"}, {4, "G3XYZ"}, {5, "14025.000"},
                {6, "CW"}, {7, "S"}, {8, "59"}, {9, "57"}, {10, "JO31MM"},
                {11, "tnx fer qso"}, {12, ""}});
  const FieldText date = ForeignRecordFieldText(dxlog, record, 1, "");
  EXPECT_TRUE(date.isDate);
  EXPECT_EQ(date.dayNumber, kFeb1st1999);
  // A caller's format still applies to foreign fields: x-5 keeps the first five characters of
  // 14025.000.
  EXPECT_EQ(ForeignRecordFieldText(dxlog, record, 5, "x-5").text, "14025");
  // A format name outside the four known layouts gives empty text even for a record that is valid
  // in another layout.
  EXPECT_EQ(ForeignRecordFieldText(Profile("N1MM"), record, 2, "").text, "");
}

TEST(ForeignRecord, TruncatedAndHostileRecordsGiveEmptyTexts) {
  // A length byte that runs past the record, and a record cut short.
  const std::string longString = Bytes(58, 23).U8(13, 255).I32(0, 1).str();
  // The length byte 255 at offset 13 would run past the 58-byte record, so the name is empty while
  // field 1 before it still reads.
  EXPECT_EQ(ForeignRecordFieldText(Profile("QW"), longString, 6, "").text, "");
  EXPECT_EQ(ForeignRecordFieldText(Profile("QW"), longString, 1, "").text, "     1");
  const std::string swissLong = Bytes(128, 23).U8(89, 39).str();  // 89 + 1 + 39 > 128
  EXPECT_EQ(ForeignRecordFieldText(Profile("SWISSLOG (DOS)"), swissLong, 15, "").text, "");
  // Keeping 23 + 31 bytes ends the buffer exactly where the six-byte real at offset 31 starts: the
  // mode byte at 30 still reads, the frequency and all later fields come out empty.
  const std::string cut = Bytes(58, 23).I32(0, 4711).U8(30, 2).str().substr(0, 23 + 31);
  ExpectFields(Profile("QW"), cut, {{1, "  4711"}, {9, "CW"}, {10, ""}, {12, ""}, {13, ""}});
  // Ten bytes do not even cover the 23-byte lead, so no field is read.
  ExpectFields(Profile("QW"), std::string(10, '\x05'), {{1, ""}, {6, ""}});

  // Every field of every format over buffers of every length, all bytes 0xFF
  // (length bytes of 255): the sanitizers catch any read past the buffer.
  for (const char* name : {"QW", "SWISSLOG (DOS)", "WINLOG 2", "DXLOG 6.8"})
    for (std::size_t length = 0; length <= 23 + 130; ++length) {
      const std::string buffer(length, '\xFF');
      // Field -1 and the numbers beyond each layout are covered too; results are ignored, only the
      // reads themselves are checked.
      for (int field = -1; field <= 20; ++field)
        ForeignRecordFieldText(Profile(name), buffer, field, "");
    }
}

TEST(Format98Record, FieldsAtTheirOffsets) {
  LogFormatContext context;
  context.frequencyDecimals = 3;
  // These offsets count from the start of the string, with no lead; the time 45296 is seconds
  // since midnight, 12*3600 + 34*60 + 56, so the default gives 12:34 and hh:mm:ss gives 12:34:56.
  const std::string record = Bytes(800)
                                 .Str(8, "DL1ABC").I32(51, kFeb1st1999).I32(55, 45296)
                                 .I32(59, 0).Real(63, 14.025).Real(69, 0).Str(82, "SSB")
                                 .Str(714, "Ende").Str(23, "x15").U8(217, 'Y').U8(216, 'N')
                                 .Str(366, std::string(255, 'n'))
                                 .str();
  // Frequencies use a decimal comma and the context's three decimals in nine places, and a zero
  // frequency (field 12) gives nine blanks rather than 0,000.
  struct Case {
    int field;
    const char* format;
    std::string text;
  } cases[] = {
      {1, "", "DL1ABC"}, {2, "", "01.02.1999"}, {2, "yyyy-mm-dd", "1999-02-01"},
      {3, "", "12:34"},  {3, "hh:mm:ss", "12:34:56"}, {11, "", "00:00"},
      {4, "", "   14,025"}, {12, "", "         "}, {5, "", "SSB"}, {13, "", "Ende"},
      {15, "", "x15"},   {22, "", "Y"}, {23, "", "N"}, {36, "", std::string(255, 'n')},
      {37, "", ""},      {0, "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Format98RecordFieldText(record, c.field, c.format, context).text, c.text)
        << "field " << c.field;
  const FieldText date = Format98RecordFieldText(record, 2, "", context);
  EXPECT_TRUE(date.isDate);
  EXPECT_EQ(date.dayNumber, kFeb1st1999);

  // Field 13 lies at the end of the record: a shorter buffer has none.
  EXPECT_EQ(Format98RecordFieldText(record.substr(0, 716), 13, "", context).text, "");
  // Lengths step by 7 up to the full 800 bytes, each read with every field from 0 to 38.
  for (std::size_t length = 0; length <= 800; length += 7)
    for (int field = 0; field <= 38; ++field)
      Format98RecordFieldText(std::string(length, '\xFF'), field, "", context);
}

TEST(Format99Record, FieldsNotesAndCounty) {
  const LogFormatContext context;
  // The layout differs from Format98: call at 4, date at 40, times at 44 and 48, frequencies at 52
  // and 58; a zero frequency here blanks ten places, not nine.
  const std::string record = Bytes(300)
                                 .Str(4, "DL1ABC").I32(40, kFeb1st1999).I32(44, 45296)
                                 .I32(48, 0).Real(52, 7.01).Real(58, 0).Str(19, "F11")
                                 .Str(281, "X99").Str(258, "ABC").Str(196, "DL").Str(33, "q")
                                 .Str(142, "comment")
                                 .str();
  FakeSource source;
  // The county record keeps its name as a string at offset 7, the log note holds 60 'n' at offset
  // 31 followed by NULs, and the call note text starts at 15 and ends at the 0x1A mark.
  source.county = Bytes(40).Str(7, "Kreis Soest").str();
  std::string note(314, '\0');
  note.replace(31, 60, std::string(60, 'n'));
  source.logNote = note;
  source.callNote = Bytes(298).Raw(15, "call note\x1A" "rest").str();

  // Selector 1 cuts the log note to 50 characters, while 0 and 0x10 keep all 60.
  struct Case {
    int field;
    std::uint16_t selector;
    std::string text;
  } cases[] = {
      {1, 0, "DL1ABC"},  {2, 0, "01.02.1999"}, {3, 0, "12:34"}, {11, 0, "00:00"},
      {4, 0, "    7,010"}, {12, 0, std::string(10, ' ')}, {18, 0, "F11"}, {9, 0, ""},
      {10, 0, "comment"}, {24, 0, "DL"},  {25, 0, "Kreis Soest"}, {33, 0, ""}, {43, 0, ""},
      {44, 0, std::string(60, 'n')}, {44, 1, std::string(50, 'n')},
      {44, 0x10, std::string(60, 'n')}, {45, 0, "call note"}, {46, 0, ""}, {49, 0, ""},
      {50, 0, "q"}, {53, 0, "ABC"}, {54, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Format99RecordFieldText(record, c.field, "", c.selector, context, source).text,
              c.text)
        << "field " << c.field << " selector " << c.selector;

  // Field 44 asks the source for the note by the record's call, day number, time in seconds and
  // key 1.
  Format99RecordFieldText(record, 44, "", 0, context, source);
  EXPECT_EQ(source.askedCall, "DL1ABC");
  EXPECT_EQ(source.askedDate, kFeb1st1999);
  EXPECT_EQ(source.askedTime, 45296);
  EXPECT_EQ(source.askedKey, 1);
  Format99RecordFieldText(record, 25, "", 0, context, source);
  // The three-letter county code from offset 258 is passed padded to six characters.
  EXPECT_EQ(source.askedCounty, "ABC   ");
}

TEST(Format99Record, MissingAndHostileLookupsGiveEmptyTexts) {
  const LogFormatContext context;
  const std::string record = Bytes(300).Str(4, "DL1ABC").Str(258, "ABC").str();
  // With every lookup returning nothing, the county, log note and call note fields give empty
  // text.
  FakeSource source;  // nothing found
  for (int field : {25, 44, 45})
    EXPECT_EQ(Format99RecordFieldText(record, field, "", 0, context, source).text, "")
        << field;

  source.logNote = std::string(31, 'x') + std::string(100, 'n');  // no end mark
  source.callNote = std::string(10, 'x');                          // shorter than its offset
  source.county = std::string(7, '\x01') + '\xFF';                 // length past the end
  for (int field : {25, 44, 45})
    EXPECT_EQ(Format99RecordFieldText(record, field, "", 0, context, source).text, "")
        << field;

  // A note running on past the note area is cut to 282 characters rather than refused.
  source.logNote = std::string(31, 'x') + std::string(400, 'n');  // longer than a note
  EXPECT_EQ(Format99RecordFieldText(record, 44, "", 0, context, source).text,
            std::string(282, 'n'));

  // Every field of a 0xFF-filled record of each length, with the source still holding the hostile
  // notes above.
  for (std::size_t length = 0; length <= 300; length += 3)
    for (int field = 0; field <= 55; ++field)
      Format99RecordFieldText(std::string(length, '\xFF'), field, "", 0, context, source);
}

TEST(NoteText, CutsAndEndMarks) {
  FakeSource source;
  source.logNote = std::string(31, 'h') + "Gute Verbindung" + std::string(1, '\0') + "junk";
  // The key asked of the source is 2 here, against 1 for field 44 above, and the text ends at the
  // NUL after the 31-byte head.
  EXPECT_EQ(LogNoteText(source, "DL1ABC", 1, 2, 2, 0), "Gute Verbindung");
  EXPECT_EQ(source.askedKey, 2);
  source.callNote = std::string(15, 'h') + std::string(80, 'c') + '\x1A';
  // Selector bits 0x01, 0x02, 0x20 and 0x40 each cut the 80-character call note to 50; the other
  // selectors tested, 0 and 0x800 among them, keep the whole text up to the 0x1A mark.
  for (std::uint16_t selector : {0x01, 0x02, 0x20, 0x40})
    EXPECT_EQ(CallNoteText(source, "DL1ABC", selector).size(), 50u) << selector;
  for (std::uint16_t selector : {0x00, 0x04, 0x08, 0x10, 0x80, 0x800})
    EXPECT_EQ(CallNoteText(source, "DL1ABC", selector).size(), 80u) << selector;
}
