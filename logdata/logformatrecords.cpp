/*
 * Decodes single fields of packed QSO records: four foreign layouts chosen by log format name, and
 * the family's own "QUELD98" and "QUELD99" record formats. It also reads the note texts that a
 * LogbookRecordSource finds. Each reader takes a RecordBytes view and returns a FieldText; a read
 * past the record's end yields none, and that becomes an empty FieldText. Dates come marked with
 * their day number. Numbers go through NumberByFieldFormat and text through TextByFieldFormat with
 * the caller's format, so one stored value can be shaped per request.
 */
#include "logformatrecords.h"

#include <algorithm>
#include <initializer_list>

#include "boundedrecord.h"
#include "opdate.h"
#include "opstring.h"
#include "textroutines.h"

namespace {

// Two-digit year counts below 40 are taken as 20xx.
constexpr int kCenturyPivot = 1940;
// Caller formats longer than 40 characters are cut before they are used as a picture.
constexpr std::size_t kMaxPicture = 40;

std::string_view OutputPicture(std::string_view format, std::string_view fallback) {
  return format.empty() ? fallback : format.substr(0, kMaxPicture);
}

FieldText Text(std::string value) { return FieldText{std::move(value), false, -1}; }

// Marks the text as a date and keeps the day number for callers that compare dates.
FieldText DateText(std::int32_t day, std::string_view picture) {
  return FieldText{FormatDatePicture(picture, day), true, day};
}

// A year of a packed date: 1900 plus the stored count, a century later when
// that lies below the pivot.
int PackedYear(int count) {
  // A count of 39 gives 1939, which lies below the pivot and becomes 2039; 40 gives 1940; 105
  // gives 2005.
  const int year = 1900 + count;
  return year < kCenturyPivot ? year + 100 : year;
}

std::string Named(std::optional<std::uint8_t> value,
                  std::initializer_list<std::pair<int, const char*>> names) {
  // A missing byte, or a code not in the list, gives empty text.
  if (!value) return {};
  for (const auto& [code, name] : names)
    if (code == *value) return name;
  return {};
}

// A time of hours and minutes shown with the time picture, then converted by
// the field's definition.
FieldText PackedTime(std::optional<int> hour, std::optional<int> minute, int fieldNumber,
                     std::string_view format, const LogFormatContext& context) {
  if (!hour || !minute) return {};
  // The time is first shown with the context's picture, then DateTimeByFieldType may reshape it
  // according to the field definition.
  const std::string shown =
      FormatTimePicture(context.timePicture, TimeFromHMS(*hour, *minute, 0));
  return DateTimeByFieldType(shown, fieldNumber, format, context);
}

std::string Number(std::optional<double> value, std::string_view picture, int fieldNumber,
                   std::string_view format, const LogFormatContext& context) {
  if (!value) return {};
  return NumberByFieldFormat(picture, *value, format, fieldNumber, context);
}

std::string TextOf(const std::optional<std::string>& value, std::string_view format) {
  return value ? TextByFieldFormat(*value, format) : std::string();
}

// These overloads widen a read to double while keeping a failed read missing.
std::optional<double> AsReal(std::optional<std::int32_t> v) {
  if (!v) return std::nullopt;
  return *v;
}
std::optional<double> AsReal(std::optional<std::uint16_t> v) {
  if (!v) return std::nullopt;
  return *v;
}
std::optional<double> AsReal(std::optional<std::uint8_t> v) {
  if (!v) return std::nullopt;
  return *v;
}

// "QW": 58 bytes.
FieldText QwField(const RecordBytes& r, int n, std::string_view format,
                  const LogFormatContext& context) {
  switch (n) {
    case 1: return Text(Number(AsReal(r.LongInt(0)), "######", n, format, context));
    case 2: return Text(Number(AsReal(r.Byte(4)), "###", n, format, context));
    case 3: {
      const auto v = r.LongInt(5);
      if (!v) return {};
      // The long holds yyyymmdd: v % 100 is the day, v % 10000 / 100 the month and v / 10000 the
      // year.
      return DateText(DateFromDMY(*v % 100, *v % 10000 / 100, *v / 10000), context.datePicture);
    }
    case 4:
    case 5: {
      const auto v = r.Word(n == 4 ? 9 : 11);
      if (!v) return {};
      // The word holds hhmm: 1345 gives 13 and 45.
      return PackedTime(*v / 100, *v % 100, n, format, context);
    }
    case 6: return Text(TextOf(r.ShortString(13), format));
    case 7:
    case 8: return Text(Number(AsReal(r.Word(n == 7 ? 26 : 28)), "##########", n, format, context));
    case 9:
      return Text(TextByFieldFormat(
          Named(r.Byte(30), {{1, "SSB"}, {2, "CW"}, {3, "FM"}, {4, "RTTY"}, {5, "SSTV"},
                             {6, "PR"}, {7, "PACTOR"}, {8, "AMTOR"}, {9, "CLOVER"},
                             {10, "ATV"}, {12, "AM"}, {13, "FAX"}}),
          format));
    case 10: return Text(Number(r.Real48(31), "########.###", n, format, context));
    case 11: return Text(Number(AsReal(r.Byte(37)), "###", n, format, context));
    case 12:
    case 13: return Text(Number(AsReal(r.LongInt(n == 12 ? 38 : 42)), "######", n, format, context));
    default: return {};
  }
}

// "SWISSLOG (DOS)": 128 bytes.
FieldText SwisslogField(const RecordBytes& r, int n, std::string_view format,
                        const LogFormatContext& context) {
  static constexpr std::size_t kTextOffsets[] = {22, 48, 56, 64, 70};
  switch (n) {
    case 1: return Text(TextOf(r.ShortString(0), format));
    case 2: {
      const auto v = r.Word(14);
      if (!v) return {};
      // Bits 0-4 hold the day, bits 5-8 the month and bits 9-15 a year count that PackedYear
      // widens, so a count of 95 gives 1995.
      return DateText(DateFromDMY(*v & 0x1F, *v >> 5 & 0x0F, PackedYear(*v >> 9)),
                      context.datePicture);
    }
    case 3:
    case 4: {
      const auto v = r.Word(n == 3 ? 16 : 18);
      if (!v) return {};
      // High byte is the hour, low byte the minute.
      return PackedTime(*v >> 8, *v & 0xFF, n, format, context);
    }
    case 5: {
      const auto v = r.Word(20);
      if (!v) return {};
      // Read as signed 16-bit, so 0xFFFF shows as -1.
      return Text(NumberByFieldFormat("#####", static_cast<std::int16_t>(*v), format, n, context));
    }
    case 6: case 7: case 8: case 9: case 10:
      return Text(TextOf(r.ShortString(kTextOffsets[n - 6]), format));
    case 11:
    // Fields 11, 12 and 14 are raw characters, not passed through the caller's format.
    case 12: return Text(r.Chars(n == 11 ? 76 : 77, 1).value_or(""));
    case 13: return Text(TextOf(r.ShortString(78), format));
    case 14: return Text(r.Chars(85, 4).value_or(""));
    case 15: return Text(TextOf(r.ShortString(89), format));
    default: return {};
  }
}

// "WINLOG 2": 28 bytes.
FieldText WinlogField(const RecordBytes& r, int n, std::string_view format,
                      const LogFormatContext& context) {
  switch (n) {
    case 2: return Text(TextOf(r.ShortString(4), format));
    case 3:
      return Text(TextByFieldFormat(
          Named(r.Byte(17), {{1, "FM"}, {2, "SSB"}, {3, "CW"}, {4, "AM"}, {6, "RTTY"},
                             {7, "AMTOR"}, {8, "SSTV"}, {9, "ATV"}, {11, "SAT"}}),
          format));
    case 4: return Text(Number(AsReal(r.Byte(18)), "###", n, format, context));
    case 5:
    case 6: return Text(TextOf(r.ShortString(n == 5 ? 19 : 23), format));
    case 7: return Text(Number(AsReal(r.Byte(27)), "###", n, format, context));
    default: return {};  // field 1 is always empty
  }
}

// "DXLOG 6.8": 49 bytes.
FieldText DxlogField(const RecordBytes& r, int n, std::string_view format,
                     const LogFormatContext& context) {
  switch (n) {
    case 1: {
      const auto high = r.Byte(1), low = r.Byte(2);
      if (!high || !low) return {};
      // High byte bits 1-7 hold the year count and bit 0 the month's top bit; low byte bits 0-4
      // hold the day and bits 5-7 the month's lower three bits.
      const std::int32_t day = DateFromDMY(*low & 0x1F, (*high & 1) << 3 | *low >> 5,
                                           PackedYear(*high >> 1));
      FieldText result =
          DateTimeByFieldType(FormatDatePicture(context.datePicture, day), n, format, context);
      // The result is always marked as a date; a day number DateTimeByFieldType already set is
      // kept.
      if (!result.isDate) result.dayNumber = day;
      result.isDate = true;
      return result;
    }
    case 2:
    case 3: {
      const std::size_t at = n == 2 ? 3 : 5;
      return PackedTime(r.Byte(at), r.Byte(at + 1), n, format, context);
    }
    case 4: {
      auto chars = r.Chars(7, 13);
      if (!chars) return {};
      std::replace(chars->begin(), chars->end(), '\0', ' ');
      return Text(TextByFieldFormat(TrimBlanks(*chars), format));
    }
    case 5: {
      const auto a = r.Byte(20), b = r.Byte(21), c = r.Byte(22);
      if (!a || !b || !c) return {};
      return Text(TextByFieldFormat(
          FormatRealByPicture("######.###", *a * 10000.0 + *b * 100.0 + *c), format));
    }
    case 6: {
      const auto v = r.Byte(23);
      if (!v) return {};
      // The low nibble holds the mode; field 7 reads the high nibble of the same byte.
      return Text(TextByFieldFormat(
          Named(*v & 0x0F, {{0, "FM"}, {1, "AM"}, {2, "SSB"}, {3, "RTTY"}, {4, "ATV"},
                            {10, "SSTV"}, {11, "CW"}, {15, "FAX"}}),
          format));
    }
    case 7: {
      const auto v = r.Byte(23);
      if (!v) return {};
      return Text(TextByFieldFormat(
          Named(*v >> 4, {{1, "R"}, {2, "S"}, {3, "B"}, {4, "N"}, {6, "-"}, {15, "X"}}), format));
    }
    case 8:
    case 9: {
      const std::size_t at = n == 8 ? 24 : 26;
      const auto a = r.Byte(at), b = r.Byte(at + 1);
      if (!a || !b) return {};
      // A second byte of 1..9 is appended as a digit: 5 and 9 give 59, while 5 and 0 give 5.
      const int rst = *b >= 1 && *b <= 9 ? *a * 10 + *b : *a;
      return Text(TextByFieldFormat(TrimBlanks(FormatLongByPicture("###", rst)), format));
    }
    case 10: return Text(TextOf(r.Chars(28, 6), format));
    case 11: return Text(TextOf(r.Chars(34, 15), format));
    default: return {};
  }
}

struct ForeignFormat {
  const char* name;
  std::size_t size;
  FieldText (*field)(const RecordBytes&, int, std::string_view, const LogFormatContext&);
};

// The log format name must match exactly. The size bounds the view, so a reader cannot see bytes
// beyond its layout.
constexpr ForeignFormat kForeignFormats[] = {
    {"QW", 58, QwField},
    {"SWISSLOG (DOS)", 128, SwisslogField},
    {"WINLOG 2", 28, WinlogField},
    {"DXLOG 6.8", 49, DxlogField},
};

constexpr std::size_t kForeignRecordStart = 23;

// The fields that the family's own record formats share.
FieldText DateField(const RecordBytes& r, std::size_t offset, std::string_view format,
                    const LogFormatContext& context) {
  const auto day = r.LongInt(offset);
  if (!day) return {};
  // The caller's format, when given, replaces the context's date picture.
  return DateText(*day, OutputPicture(format, context.datePicture));
}

FieldText TimeField(const RecordBytes& r, std::size_t offset, std::string_view format,
                    const LogFormatContext& context) {
  const auto time = r.LongInt(offset);
  if (!time) return {};
  return Text(FormatTimePicture(OutputPicture(format, context.timePicture), *time));
}

// A frequency above 0 through the picture, otherwise the blanks.
FieldText FrequencyField(const RecordBytes& r, std::size_t offset, std::string_view picture,
                         std::size_t blanks, int n, std::string_view format,
                         const LogFormatContext& context) {
  const auto value = r.Real48(offset);
  if (!value) return {};
  if (*value > 0) return Text(NumberByFieldFormat(picture, *value, format, n, context));
  // The blanks keep the column width when no frequency is stored.
  return Text(std::string(blanks, ' '));
}

// The frequency of the records that show FrequencyDecimals decimals.
FieldText FamilyFrequencyField(const RecordBytes& r, std::size_t offset, int n,
                               std::string_view format, const LogFormatContext& context) {
  // With 4 decimals the picture is "#####,####" and the blank count 10.
  const std::string picture = "#####," + std::string(context.frequencyDecimals, '#');
  return FrequencyField(r, offset, picture, 6 + context.frequencyDecimals, n, format, context);
}

FieldText TextField(const RecordBytes& r, std::size_t offset, std::string_view format) {
  return Text(TextOf(r.ShortString(offset), format));
}

FieldText CharField(const RecordBytes& r, std::size_t offset) {
  return Text(r.Chars(offset, 1).value_or(""));
}

// Note text from the offset up to the first NUL or Ctrl-Z, at most maxLength;
// empty when the record ends first.
std::string NoteRecordText(std::string_view record, std::size_t offset, std::size_t maxLength,
                           std::uint16_t selector) {
  if (offset > record.size()) return {};
  const std::string_view rest = record.substr(offset);
  std::size_t length = 0;
  while (length < maxLength) {
    // Running out of record before a terminator, and before maxLength, gives empty text; reaching
    // maxLength with no terminator keeps maxLength characters.
    if (length == rest.size()) return {};
    if (rest[length] == '\0' || rest[length] == '\x1A') break;
    ++length;
  }
  std::string note(rest.substr(0, length));
  // Note texts are cut to 50 characters when the selector has any bit of kShortNoteSelectorBits.
  if (selector & kShortNoteSelectorBits) note.resize(std::min<std::size_t>(note.size(), 50));
  return note;
}

}  // namespace

std::string LogNoteText(LogbookRecordSource& source, std::string_view call, std::int32_t date,
                        std::int32_t time, int keyChoice, std::uint16_t selector) {
  const auto record = source.FindLogNoteRecord(call, date, time, keyChoice);
  // Log note text starts at offset 31, at most 282 characters; the key choice goes through to the
  // lookup unchanged.
  return record ? NoteRecordText(*record, 31, 282, selector) : std::string();
}

std::string CallNoteText(LogbookRecordSource& source, std::string_view call,
                         std::uint16_t selector) {
  const auto record = source.FindCallNoteRecord(call);
  // Call note text starts at offset 15, at most 283 characters.
  return record ? NoteRecordText(*record, 15, 283, selector) : std::string();
}

FieldText ForeignRecordFieldText(const LogFormatContext& profile, std::string_view recordBuffer,
                                 int fieldNumber, std::string_view format) {
  for (const ForeignFormat& f : kForeignFormats) {
    if (profile.logFormatName != f.name) continue;
    // A buffer no longer than the 23-byte head gives an empty view, so every field reads empty; a
    // buffer shorter than head plus size gives what there is.
    const std::string_view raw =
        recordBuffer.size() > kForeignRecordStart
            ? recordBuffer.substr(kForeignRecordStart, f.size)
            : std::string_view();
    FieldText result = f.field(RecordBytes(raw), fieldNumber, format, profile);
    result.text = OemToAnsiUmlauts(result.text);
    return result;
  }
  // An unknown format name gives an empty FieldText.
  return {};
}

FieldText Format98RecordFieldText(std::string_view record, int n, std::string_view format,
                                  const LogFormatContext& context) {
  const RecordBytes r(record);
  // Each table is indexed by n minus its first field number: n = 15 reads kTexts13To21[2], offset
  // 23.
  static constexpr std::size_t kTexts5To10[] = {82, 89, 100, 111, 153, 190};
  static constexpr std::size_t kTexts13To21[] = {714, 333, 23, 344, 355, 37, 218, 229, 132};
  static constexpr std::size_t kTexts24To36[] = {255, 660, 686, 30, 44, 75, 236,
                                                 262, 265, 330, 696, 705, 366};
  switch (n) {
    case 1: return TextField(r, 8, format);
    case 2: return DateField(r, 51, format, context);
    case 3: return TimeField(r, 55, format, context);
    case 11: return TimeField(r, 59, format, context);
    case 4: return FamilyFrequencyField(r, 63, n, format, context);
    case 12: return FamilyFrequencyField(r, 69, n, format, context);
    case 22: return CharField(r, 217);
    case 23: return CharField(r, 216);
    default: break;
  }
  if (n >= 5 && n <= 10) return TextField(r, kTexts5To10[n - 5], format);
  if (n >= 13 && n <= 21) return TextField(r, kTexts13To21[n - 13], format);
  if (n >= 24 && n <= 36) return TextField(r, kTexts24To36[n - 24], format);
  // Field numbers outside 1..36 give empty text.
  return {};
}

FieldText Format99RecordFieldText(std::string_view record, int n, std::string_view format,
                                  std::uint16_t selector, const LogFormatContext& context,
                                  LogbookRecordSource& source) {
  const RecordBytes r(record);
  // Plain short-string text fields by field number.
  static constexpr std::pair<int, std::size_t> kTexts[] = {
      {1, 4},    {5, 71},   {6, 78},   {7, 89},   {8, 100},  {10, 142}, {13, 273},
      {14, 212}, {15, 26},  {16, 223}, {17, 239}, {18, 19},  {19, 170}, {20, 181},
      {21, 121}, {26, 255}, {27, 64},  {28, 188}, {29, 203}, {30, 206}, {31, 209},
      {32, 265}};
  // The table is searched before the switch; no number appears in both.
  for (const auto& [field, offset] : kTexts)
    if (field == n) return TextField(r, offset, format);

  switch (n) {
    case 2: return DateField(r, 40, format, context);
    case 3: return TimeField(r, 44, format, context);
    case 11: return TimeField(r, 48, format, context);
    case 4: return FrequencyField(r, 52, "#####,###", 10, n, format, context);
    case 12: return FrequencyField(r, 58, "#####,###", 10, n, format, context);
    case 22: return CharField(r, 169);
    case 23: return CharField(r, 168);
    // Fields 24, 50 and 53 are returned raw, without the caller's format.
    case 24: return Text(r.ShortString(196).value_or(""));
    case 25: {
      const auto code = r.ShortString(258);
      if (!code) return {};
      // The county code is cut to 6 characters and padded with blanks to 6 to form the key; the
      // county name is the short string at 7 of the county record.
      const auto county = source.FindCountyRecord(PadRightWith(code->substr(0, 6), ' ', 6));
      if (!county) return {};
      return Text(TextOf(RecordBytes(*county).ShortString(7), format));
    }
    case 44:
    case 45: {
      const auto call = r.ShortString(4);
      if (!call) return {};
      // The call note needs only the call. The log note also needs the date at 40 and the time at
      // 44, and uses key choice 1.
      if (n == 45) return Text(CallNoteText(source, *call, selector));
      const auto date = r.LongInt(40), time = r.LongInt(44);
      if (!date || !time) return {};
      return Text(LogNoteText(source, *call, *date, *time, 1, selector));
    }
    case 50: return Text(r.ShortString(33).value_or(""));
    case 51: return CharField(r, 272);
    case 52: return CharField(r, 280);
    case 53: return Text(r.ShortString(258).value_or(""));
    default: return {};  // 9, 33-43, 46-49 and numbers outside the table
  }
}
