/*
 * Reads one field of the current QSO record for whatever logbook layout a profile describes. A
 * Profile is parsed from the profile bytes, which profile selector bit 0 chooses. SelectRecords
 * picks record strings from the two LogbookRecordSets by record selector bits. FieldOfProfile then
 * dispatches on the logbook kind to readers for fixed columns, separated text, chained fields,
 * long text, foreign packed records or the family's own formats. GetQsoFieldText maps a logical
 * QSO field to the profile's physical field number, fills empty results from related fields, split
 * time parts or comment keywords, and adds call prefix and suffix. The three globals are shared
 * state that callers fill before asking.
 */
#include "logformatfields.h"

#include <algorithm>
#include <initializer_list>

#include "bandmetres.h"
#include "bandnames.h"
#include "boundedrecord.h"
#include "callsign.h"
#include "dxcc.h"
#include "globalsettings.h"
#include "lookupfiles.h"
#include "modecode.h"
#include "numbertext.h"
#include "opdate.h"
#include "opstring.h"
#include "ownplaceholders.h"
#include "textroutines.h"

// SelectRecords picks the set by selector bits, but GetQsoFieldText and TimeOnFromRecord take
// index 0 only for record selector 1 and index 1 for any other value.
std::array<LogbookRecordSet, 2> LogbookRecordSets;
std::string OwnNativeRecord;
std::string SecondProfileRecord;

namespace {

// Caps the text that GetQsoFieldText returns and is the length limit passed to
// ResolveOwnPlaceholder.
constexpr std::size_t kMaxText = 255;
// Number of field definitions read from a profile; the column readers give empty text for field
// numbers above it.
constexpr int kFieldCount = 52;
// Definition j starts at this base plus 33*j, and j counts from 1, so definition 1 starts at 297,
// not at 264.
constexpr std::size_t kFieldDefinitionsBase = 264;
constexpr std::size_t kFieldDefinitionSize = 33;
constexpr std::size_t kLogbookKindOffset = 2013;
constexpr std::size_t kSeparatorOffset = 2126;
constexpr std::size_t kLogFormatNameOffset = 2133;
// The records of kinds 1-3 and 6-8 hold their text after a 23-byte head.
constexpr std::size_t kTextRecordStart = 23;
// Kind 7 records keep their text length as a long integer here; the text itself starts at
// kTextRecordStart with no length byte.
constexpr std::size_t kLongTextLengthOffset = 8;

// The record buffer of the profile file holds the current profile.
constexpr std::size_t kProfileBufferSize = 54699;

// With no buffer loaded the view is empty, so every read in Profile fails and falls back to its
// default.
std::string_view CurrentProfileBytes() {
  if (ProfileBuffer == nullptr) return {};
  return std::string_view(reinterpret_cast<const char*>(ProfileBuffer), kProfileBufferSize);
}

// The parts of a profile that the field access reads.
struct Profile {
  RecordBytes bytes;
  LogFormatContext context;
  char separator = 0;

  // Each read falls back when the bytes run out: kind 0 (which FieldOfProfile turns into empty
  // text), separator NUL, empty names and formats, type ' ' and width 0.
  explicit Profile(std::string_view record) : bytes(record) {
    context.logbookKind = bytes.Byte(kLogbookKindOffset).value_or(0);
    separator = static_cast<char>(bytes.Byte(kSeparatorOffset).value_or(0));
    context.logFormatName = bytes.ShortString(kLogFormatNameOffset).value_or("");
    context.fields.resize(kFieldCount);
    for (int j = 1; j <= kFieldCount; ++j) {
      // For j = 2 the definition starts at 330: name at 330, type at 342, width at 347, reading
      // format at 349.
      const std::size_t at = kFieldDefinitionsBase + kFieldDefinitionSize * j;
      FieldDefinition& field = context.fields[j - 1];
      field.name = bytes.ShortString(at, 11).value_or("");
      field.type = static_cast<char>(bytes.Byte(at + 12).value_or(' '));
      field.width = bytes.Byte(at + 17).value_or(0);
      field.readingFormat = bytes.ShortString(at + 19, 13).value_or("");
    }
    // A FrequencyDecimals of 0 counts as 4, which gives the frequency picture "#####,####".
    context.frequencyDecimals = FrequencyDecimals == 0 ? 4 : FrequencyDecimals;
  }

  int Kind() const { return context.logbookKind; }
  const std::string& Name() const { return context.logFormatName; }
  bool NameIs(std::initializer_list<std::string_view> names) const {
    return std::find(names.begin(), names.end(), Name()) != names.end();
  }
  // The first field definition whose upper-cased name is the name; 0 none.
  int FieldNamed(std::string_view name) const {
    for (int j = 1; j <= kFieldCount; ++j)
      if (UpperCaseGerman(context.fields[j - 1].name) == name) return j;
    return 0;
  }
};

std::string_view ProfileBytes(int profileSelector) {
  return (profileSelector & 1) ? CurrentProfileBytes() : std::string_view(SecondProfileRecord);
}

// The records that a record selector chooses.
struct SelectedRecords {
  std::string_view raw;
  std::string_view format98;
  std::string_view format99;
  std::string_view native;
};

// Bits are applied in order: the set chosen by 0x02/0x08/0x80, then 0x10 swaps in Native2 (first
// set only), then 0x0800 replaces the native record with OwnNativeRecord and drops the raw record,
// and finally a caller's rawRecord sets raw even under 0x0800. For example, 0x0810 reads the first
// set with native = OwnNativeRecord.
SelectedRecords SelectRecords(std::uint16_t selector, std::optional<std::string_view> rawRecord) {
  const bool second = (selector & kSecondSetSelectorBits) != 0;
  const LogbookRecordSet& set = LogbookRecordSets[second ? 1 : 0];
  SelectedRecords records{set.Raw, set.Format98, set.Format99, set.Native};
  if (!second && (selector & kSecondNativeSelector)) records.native = set.Native2;
  if (selector & kOwnNativeRecordSelector) {
    records.native = OwnNativeRecord;
    records.raw = {};
  }
  if (rawRecord) records.raw = *rawRecord;
  return records;
}

// Turning NUL padding into blanks lets TrimBlanks strip it.
std::string NulsAsBlanks(std::string text) {
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

// Field n of a text split by the separator: after the (n-1)-th separator up
// to the next one or the end; empty beyond the last field.
std::string SeparatedField(std::string_view text, char separator, int n) {
  std::size_t begin = 0;
  for (int i = 1; i < n; ++i) {
    const std::size_t at = text.find(separator, begin);
    if (at == std::string_view::npos) return {};
    begin = at + 1;
  }
  // A field that would start at the very end, as after a trailing separator, is empty: in "A;B;"
  // field 2 is "B" and field 3 is "".
  if (begin >= text.size()) return {};
  const std::size_t end = text.find(separator, begin);
  // Passing npos as the count takes the rest of the text for the last field.
  return std::string(text.substr(begin, end == std::string_view::npos ? end : end - begin));
}

// Where field n of a fixed-column layout begins: the widths of the fields
// before it added up (0-based).
std::size_t ColumnStart(const Profile& profile, int n) {
  std::size_t start = 0;
  // With widths 5, 3 and 8, field 3 starts at column 8.
  for (int j = 1; j < n; ++j) start += profile.context.fields[j - 1].width;
  return start;
}

// Columns start one byte past the 23-byte head, at offset 24 plus the column start. A record too
// short for the whole width gives empty text, not a partial one.
std::string FixedColumnField(const Profile& profile, const RecordBytes& record, int n) {
  if (n > kFieldCount) return {};
  const std::size_t width = profile.context.fields[n - 1].width;
  const auto chars = record.Chars(kTextRecordStart + 1 + ColumnStart(profile, n), width);
  return chars ? TrimBlanks(NulsAsBlanks(*chars)) : std::string();
}

// Field n of a fixed-column layout inside the short text: as many of its
// characters as the text still has.
std::string ColumnsInShortText(const Profile& profile, std::string_view text, int n) {
  if (n > kFieldCount) return {};
  const std::size_t start = ColumnStart(profile, n);
  if (start >= text.size()) return {};
  return std::string(text.substr(start, profile.context.fields[n - 1].width));
}

// Field n of a chain of fields of a length byte and the characters.
std::string ChainedField(const RecordBytes& record, int n) {
  // The first length byte sits right at offset 23, and each step skips the length byte plus its
  // characters. With lengths 3 and 5, field 3's length byte is at 23 + 4 + 6 = 33.
  std::size_t at = kTextRecordStart;
  for (int i = 1; i < n; ++i) {
    const auto length = record.Byte(at);
    // Running off the record before field n is reached gives empty text.
    if (!length) return {};
    at += 1 + *length;
  }
  const auto text = record.ShortString(at);
  return text ? TrimBlanks(NulsAsBlanks(*text)) : std::string();
}

std::string LongTextField(const Profile& profile, const RecordBytes& record, int n) {
  const auto length = record.LongInt(kLongTextLengthOffset);
  // A negative length, or a record shorter than the stated length, gives empty text.
  if (!length || *length < 0) return {};
  const auto text = record.Chars(kTextRecordStart, static_cast<std::size_t>(*length));
  return text ? SeparatedField(*text, profile.separator, n) : std::string();
}

// Plain text: not marked as a date, with day number -1.
FieldText Text(std::string value) { return FieldText{std::move(value), false, -1}; }

// Fields of the native record that differ from the "QUELD99" layout; every
// other field is read as that layout reads it.
FieldText NativeField(std::string_view record, int n, std::string_view format,
                      std::uint16_t selector, const LogFormatContext& context,
                      LogbookLookups& lookups) {
  // The lambdas read the call at offset 4, the date at 40 and the time at 44; any missing part
  // makes a note or QSL-via lookup give nothing.
  const RecordBytes r(record);
  const auto call = [&] { return r.ShortString(4); };
  const auto textAt = [&](std::size_t offset) {
    const auto text = r.ShortString(offset);
    return Text(text ? TextByFieldFormat(*text, format) : std::string());
  };
  const auto logNote = [&]() -> std::string {
    const auto c = call();
    const auto date = r.LongInt(40), time = r.LongInt(44);
    if (!c || !date || !time) return {};
    // Key choice 2 is passed here, whereas the "QUELD99" reader passes 1 for the same note.
    return LogNoteText(lookups, *c, *date, *time, 2, selector);
  };
  const auto callNote = [&]() -> std::string {
    const auto c = call();
    return c ? CallNoteText(lookups, *c, selector) : std::string();
  };

  switch (n) {
    case 4:
    case 12: {
      // The frequency is at 52 for field 4 and at 58 for field 12. A value of 0 or below shows as
      // 6 + decimals blanks, for example 10 blanks with 4 decimals, which is the width of the
      // picture.
      const auto value = r.Real48(n == 4 ? 52 : 58);
      if (!value) return {};
      if (*value > 0) {
        const std::string picture = "#####," + std::string(context.frequencyDecimals, '#');
        return Text(NumberByFieldFormat(picture, *value, format, n, context));
      }
      return Text(std::string(6 + context.frequencyDecimals, ' '));
    }
    case 9: {
      const auto c = call();
      const auto date = r.LongInt(40), time = r.LongInt(44);
      if (!c || !date || !time) return {};
      // The callbook is allowed as a fallback when the QSL-via entry gives no manager.
      return Text(TextByFieldFormat(FindQslVia(*c, *date, *time, true, lookups), format));
    }
    case 11: {
      FieldText result =
          Format99RecordFieldText(record, n, format, selector, context, lookups);
      // A time of exactly "00:00" is taken as no time and shown empty.
      if (result.text == "00:00") result.text.clear();
      return result;
    }
    case 18: return textAt(281);
    case 44: return Text(logNote());
    case 45: return Text(callNote());
    case 46: return textAt(19);
    case 47: {
      const auto value = r.Real48(52);
      return value ? Text(FrequencyToBandName(false, *value)) : FieldText{};
    }
    // Fields 48 and 49 are flags: "L" or "C" when the note exists. Each one repeats the note
    // lookup.
    case 48: return Text(logNote().empty() ? "" : "L");
    case 49: return Text(callNote().empty() ? "" : "C");
    default: break;
  }
  if (n >= 33 && n <= 43) {
    // Maps fields 33..43 to callbook field numbers: field 33 reads callbook field 2, 37 reads 17
    // and 43 reads 13.
    static constexpr int kCallbookFields[] = {2, 1, 3, 5, 17, 8, 9, 10, 11, 12, 13};
    const auto c = call();
    if (!c) return {};
    const auto text =
        lookups.FindCallbookField(PadString(BaseCall(*c, true), 10), kCallbookFields[n - 33]);
    return Text(text ? TextByFieldFormat(*text, format) : std::string());
  }
  // Any field not handled above is read as the "QUELD99" layout reads it, using the native record.
  return Format99RecordFieldText(record, n, format, selector, context, lookups);
}

FieldText FieldOfProfile(const Profile& profile, int n, std::string_view format,
                         const SelectedRecords& records, std::uint16_t selector,
                         LogbookLookups& lookups) {
  // Field numbers of 0 or below give empty text in every kind, so the column and chain readers can
  // assume n >= 1.
  if (n <= 0) return {};
  const RecordBytes raw(records.raw);
  std::string text;
  // Kinds 1-3 and 6-8 yield raw text that goes through DateTimeByFieldType and umlaut conversion
  // below. Kinds 4 and 5 return their own FieldText directly. Kind 5 with an unlisted name, kind 9
  // and any other kind give empty text.
  switch (profile.Kind()) {
    case 1: text = FixedColumnField(profile, raw, n); break;
    case 2:
    case 3: {
      const auto shortText = raw.ShortString(kTextRecordStart);
      if (!shortText) return {};
      text = profile.Kind() == 2 ? SeparatedField(*shortText, profile.separator, n)
                                 : ColumnsInShortText(profile, *shortText, n);
      break;
    }
    case 4: return ForeignRecordFieldText(profile.context, records.raw, n, format);
    case 5:
      if (profile.NameIs({"QUELD98"}))
        return Format98RecordFieldText(records.format98, n, format, profile.context);
      if (profile.NameIs({"QUELD99"}))
        return Format99RecordFieldText(records.format99, n, format, selector, profile.context,
                                       lookups);
      if (profile.NameIs({"QUELD2000", "KIVOFFICE"}))
        return NativeField(records.native, n, format, selector, profile.context, lookups);
      return {};
    case 6:
    case 8: text = ChainedField(raw, n); break;
    case 7: text = LongTextField(profile, raw, n); break;
    default: return {};
  }
  FieldText result = DateTimeByFieldType(text, n, format, profile.context);
  // Only this text path converts here; foreign records convert inside ForeignRecordFieldText.
  result.text = OemToAnsiUmlauts(result.text);
  return result;
}

// What the logical fields read: the offset and width of the profile's
// field number (offset 0: not mapped), the field of the family's own format
// and the field names searched in other layouts.
struct LogicalField {
  int number;
  std::size_t mappingOffset;
  std::size_t mappingWidth;
  // Used only by profiles named "KIVOFFICE" or "QUELD2000" when the profile's mapped number is 0;
  // 0 here means none.
  int nativeDefault;
  std::initializer_list<std::string_view> names;
};

// Some logical fields share a mapping: 14 and 16 both read 2390, 15 and 17 read 2398, and 28 and
// 44 read 2535. Logical 39 and 43 have no entry, so FindLogical gives null for them.
const LogicalField kLogicalFields[] = {
    {1, 2531, 4, 2, {}},
    {2, 2386, 4, 1, {}},
    {3, 2515, 4, 24, {}},
    {4, 2591, 1, 29, {}},
    {5, 2592, 1, 31, {}},
    {6, 2527, 4, 15, {}},
    {7, 2519, 4, 18, {}},
    {8, 2593, 1, 26, {}},
    {9, 2594, 1, 25, {}},
    {10, 2523, 4, 27, {}},
    {11, 2595, 1, 32, {}},
    {12, 2511, 4, 22, {"QSL_RCVD"}},
    {13, 2596, 1, 23, {"QSL_SENT"}},
    {14, 2390, 4, 0, {}},
    {15, 2398, 4, 0, {}},
    {16, 2390, 4, 5, {}},
    {17, 2398, 4, 0, {}},
    {18, 2394, 4, 4, {}},
    {19, 2812, 1, 8, {}},
    {20, 2813, 1, 21, {}},
    {21, 2811, 1, 30, {}},
    {22, 0, 0, 52, {}},
    {23, 0, 0, 0, {"EXCALL"}},
    {24, 0, 0, 0, {"DIG"}},
    {25, 0, 0, 0, {"AGCW"}},
    {26, 0, 0, 0, {"MF"}},
    {27, 0, 0, 0, {"CALLCOMMENT"}},
    {28, 2535, 4, 3, {"TIME_ON"}},
    {29, 0, 0, 10, {"COMMENT"}},
    {30, 2970, 1, 6, {"RST_SENT"}},
    {31, 2971, 1, 7, {"RST_RCVD"}},
    {32, 0, 0, 14, {"TX_PWR"}},
    {33, 0, 0, 16, {"OWN_ANT"}},
    {34, 0, 0, 17, {"OWN_TRX"}},
    {35, 2972, 1, 13, {"SAT_NAME"}},
    {36, 2973, 1, 9, {"QSL_VIA"}},
    {37, 0, 0, 11, {"TIME_OFF"}},
    {38, 0, 0, 19, {"SPECIAL"}},
    {40, 0, 0, 12, {"BAND_RX"}},
    {41, 0, 0, 12, {"FREQ_RX"}},
    {42, 0, 0, 20, {"OGRIDSQUARE", "OWN_GRIDSQU"}},
    {44, 2535, 4, 3, {"TIME_ON"}},
    {45, 0, 0, 6, {}},
    {46, 0, 0, 46, {}},
    {47, 0, 0, 51, {}},
    {48, 0, 0, 28, {}},
    {49, 0, 0, 50, {}},
    {50, 0, 0, 53, {}},
};

const LogicalField* FindLogical(int logical) {
  for (const LogicalField& field : kLogicalFields)
    if (field.number == logical) return &field;
  return nullptr;
}

// The physical field that a logical field reads in the profile's layout.
int FieldNumberFor(const Profile& profile, int logical) {
  if (profile.NameIs({"KIVOFFICE3"})) {
    if (logical == 28) return 44;
    if (logical == 14) return 16;
    return logical;
  }
  const LogicalField* field = FindLogical(logical);
  int number = 0;
  if (field && field->mappingOffset != 0) {
    const auto value = profile.bytes.Unsigned(field->mappingOffset, field->mappingWidth);
    // Four-byte mappings are taken as signed 32-bit; one-byte mappings are masked back to 0..255.
    number = value ? static_cast<int>(static_cast<std::int32_t>(*value)) : 0;
    if (field->mappingWidth == 1) number = static_cast<std::uint8_t>(number);
  }
  if (field && number == 0 && profile.NameIs({"KIVOFFICE", "QUELD2000"}))
    number = field->nativeDefault;
  if (profile.NameIs({"WIN-QUELD32"})) {
    static constexpr std::pair<int, int> kWinQueld[] = {{23, 29}, {24, 26}, {25, 27},
                                                        {26, 28}, {27, 37}, {39, 42}};
    for (const auto& [from, to] : kWinQueld)
      if (from == logical) return to;
    return number;
  }
  if (field && profile.Kind() != 5 && profile.Kind() != 9) {
    // Names are tried in order, so logical 42 uses OGRIDSQUARE when present and OWN_GRIDSQU only
    // when it is not.
    for (std::string_view name : field->names)
      if (const int j = profile.FieldNamed(name); j != 0) return j;
  }
  return number;
}

// The bits that GetQsoFieldText reads through: one profile and the records
// of one record set.
class QsoFieldReader {
 public:
  QsoFieldReader(int profileSelector, std::uint16_t recordSelector, LogbookLookups& lookups)
      : profileSelector_(profileSelector),
        recordSelector_(recordSelector),
        lookups_(lookups),
        profile_(ProfileBytes(profileSelector)) {}

  const Profile& profile() const { return profile_; }
  std::uint16_t selector() const { return recordSelector_; }

  // Goes back through GetFieldByFormat with an empty format and no caller raw record, so the
  // profile is parsed again on each call and records are chosen by the selector bits alone.
  std::string Field(int n) const {
    return GetFieldByFormat(profileSelector_, n, "", std::nullopt, recordSelector_, lookups_)
        .text;
  }
  std::string Logical(int logical) const {
    // Only trimmed; none of GetQsoFieldText's fallbacks apply to the field read here.
    return TrimBlanks(Field(FieldNumberFor(profile_, logical)));
  }
  std::string Named(std::string_view name) const {
    const int n = profile_.FieldNamed(name);
    return n == 0 ? std::string() : TrimBlanks(Field(n));
  }

 private:
  int profileSelector_;
  std::uint16_t recordSelector_;
  LogbookLookups& lookups_;
  Profile profile_;
};

std::string BandOfFrequencyText(std::string text) {
  // A decimal comma becomes a point before the text is parsed as a number.
  std::replace(text.begin(), text.end(), ',', '.');
  return BandMetresToName(false, FrequencyToBandMetres(DecimalValue(TrimBlanks(text))));
}

// Hours and minutes from two fields of their own, each one digit given a
// leading zero; empty when neither field holds anything.
std::string TimeFromParts(const QsoFieldReader& reader, std::string_view hourName,
                          std::string_view minuteName, bool withSeconds) {
  std::string hours = reader.Named(hourName), minutes = reader.Named(minuteName);
  if (hours.empty() && minutes.empty()) return {};
  // Hours "9" and minutes "5" give "09:05", or "09:05:00" with seconds.
  if (hours.size() == 1) hours = "0" + hours;
  if (minutes.size() == 1) minutes = "0" + minutes;
  return hours + ":" + minutes + (withSeconds ? ":00" : "");
}

struct CommentKeywords {
  int logical;
  std::initializer_list<std::string_view> keywords;
};

// Keywords are tried in order and the first one found wins, so "IOTA:" is listed before "IOTA" and
// its colon is not left in the value.
const CommentKeywords kCommentKeywords[] = {
    {7, {"DOK:"}},
    {8, {"STATE:", "S:"}},
    {9, {"COUNTY:"}},
    {10, {"IOTA:", "I:", "IOTA"}},
    {23, {"EXCALL:", "E:"}},
    {35, {"SAT:"}},
    {36, {"QSL:", "Q:", "M:", "QSL VIA:", "QSL VIA", "VIA:", "VIA"}},
};

// The value that follows a keyword in the comment: trimmed, up to its first
// blank and its first ','.
std::string ValueFromComment(const QsoFieldReader& reader, int logical) {
  const auto entry = std::find_if(std::begin(kCommentKeywords), std::end(kCommentKeywords),
                                  [&](const CommentKeywords& k) { return k.logical == logical; });
  if (entry == std::end(kCommentKeywords)) return {};
  const std::string comment = reader.Named("COMMENT");
  const std::string upper = UpperCaseGerman(comment);
  std::string value;
  bool found = false;
  for (std::string_view keyword : entry->keywords) {
    // The keyword is searched in the upper-cased comment, but the value is cut from the original
    // comment at the same position, so its case is kept.
    if (const std::size_t at = upper.find(keyword); at != std::string::npos) {
      value = comment.substr(at + keyword.size());
      found = true;
      break;
    }
  }
  // With no IOTA keyword, a comment starting with a continent prefix is taken whole: "EU-005 nice"
  // gives "EU-005".
  if (!found && logical == 10) {
    for (std::string_view continent : {"NA-", "OC-", "EU-", "SA-", "AF-", "AS-"})
      if (upper.starts_with(continent)) {
        value = comment;
        found = true;
      }
  }
  if (!found) return {};
  value = TrimBlanks(value);
  // "QSL: ABC,direct" leaves " ABC,direct", which trims to "ABC,direct" and is cut at the comma to
  // "ABC".
  return value.substr(0, value.find_first_of(" ,"));
}

// Time on as "hh:mm:ss" from the record of the family's own formats.
std::optional<std::string> TimeOnFromRecord(const Profile& profile, std::uint16_t selector) {
  // Gives nullopt for other layouts, so the caller keeps its text. A record too short for the time
  // gives an empty string, which does replace the caller's text. Offsets 44 and 55 are where the
  // 99 and 98 layouts keep time on.
  const LogbookRecordSet& set = LogbookRecordSets[selector == 1 ? 0 : 1];
  std::string_view record;
  std::size_t offset = 44;
  if (profile.NameIs({"KIVOFFICE", "QUELD2000"})) {
    record = set.Native;
  } else if (profile.NameIs({"QUELD99"})) {
    record = set.Format99;
  } else if (profile.NameIs({"QUELD98"})) {
    record = set.Format98;
    offset = 55;
  } else {
    return std::nullopt;
  }
  const auto time = RecordBytes(record).LongInt(offset);
  return time ? FormatTimePicture("hh:mm:ss", *time) : std::string();
}

}  // namespace

FieldText GetFieldByFormat(int profileSelector, int fieldNumber, std::string_view nameOrFormat,
                           std::optional<std::string_view> rawRecord, std::uint16_t recordSelector,
                           LogbookLookups& lookups) {
  // The QSL manager name gives empty text before any placeholder or profile is looked at.
  if (nameOrFormat == "__QSLManager__") return {};
  // Own-station placeholders are resolved before the profile is parsed, so they give the same text
  // under every profile.
  if (std::string own; ResolveOwnPlaceholder(nameOrFormat, kMaxText, own)) return Text(own);
  const Profile profile(ProfileBytes(profileSelector));
  return FieldOfProfile(profile, fieldNumber, nameOrFormat,
                        SelectRecords(recordSelector, rawRecord), recordSelector, lookups);
}

std::string GetQsoFieldText(int profileSelector, int logical, std::uint16_t recordSelector,
                            LogbookLookups& lookups) {
  const QsoFieldReader reader(profileSelector, recordSelector, lookups);
  const Profile& profile = reader.profile();
  const int kind = profile.Kind();
  const bool ownKind = kind == 5 || kind == 9;

  std::string text = reader.Field(FieldNumberFor(profile, logical));
  // A DXCC number is turned into its prefix except in the two KIVOFFICE layouts; when no prefix is
  // found the number stays.
  if (logical == 3 && !profile.NameIs({"KIVOFFICE", "KIVOFFICE3"})) {
    if (const std::string prefix = TrimBlanks(DxccNumberToPrefix(TrimBlanks(text)));
        !prefix.empty())
      text = prefix;
  }
  text = TrimBlanks(text);

  // The fallbacks run only when the field read gives nothing. Bands 15 and 17 come from the
  // frequency, the frequency from band 15, and times from split hour and minute fields outside the
  // own kinds. Logical 40 comes from a frequency field in the KIVOFFICE layouts.
  if (text.empty()) {
    switch (logical) {
      case 15:
      case 17: text = BandOfFrequencyText(reader.Logical(18)); break;
      case 18: text = BandNameToFrequencyText(reader.Logical(15)); break;
      case 28:
      case 44:
        if (!ownKind) text = TimeFromParts(reader, "TIME_ON_H", "TIME_ON_M", logical == 44);
        break;
      case 37:
        if (!ownKind) text = TimeFromParts(reader, "TIME_OFF_H", "TIME_OFF_M", false);
        break;
      case 40:
        if (profile.NameIs({"KIVOFFICE"}))
          text = BandOfFrequencyText(reader.Field(12));
        else if (profile.NameIs({"KIVOFFICE3"}))
          text = BandOfFrequencyText(reader.Field(41));
        break;
      default: break;
    }
    if (kind == 9 && logical == 28) text = text.substr(0, 5);
    // The comment keyword search is the last resort, and only for kinds 1-4 and 7.
    if (TrimBlanks(text).empty() && ((kind >= 1 && kind <= 4) || kind == 7))
      text = ValueFromComment(reader, logical);
  }

  // The first non-empty suffix name wins: prefix "AB", call "XY" and suffix "P" give "AB/XY/P".
  if (logical == 2 && !ownKind) {
    const std::string prefix = reader.Named("CALLPREFIX");
    std::string suffix;
    for (std::string_view name : {"SUFFIX", "CALLSUFFIX", "BESONDERES"})
      if (suffix = reader.Named(name); !suffix.empty()) break;
    if (!prefix.empty()) text = prefix + "/" + text;
    if (!suffix.empty()) text = text + "/" + suffix;
  }

  text = TrimBlanks(text);
  const bool kivoffice3 = profile.NameIs({"KIVOFFICE3"});
  // These overrides run whatever was found: time on from the own record replaces field 44,
  // "KIVOFFICE3" takes field 28 from the first five characters of field 44 and field 59 from the
  // long integer at 4 of the raw record, and modes and bands become one-letter codes.
  switch (logical) {
    case 44:
      if (auto time = TimeOnFromRecord(profile, recordSelector)) text = *time;
      break;
    case 28:
      if (kivoffice3) text = reader.Field(44).substr(0, 5);
      break;
    case 68:
      if (kivoffice3) text = PadLeftBlanks(text, 6);
      break;
    case 59:
      if (kivoffice3) {
        const LogbookRecordSet& set = LogbookRecordSets[recordSelector == 1 ? 0 : 1];
        const auto id = RecordBytes(set.Raw).LongInt(4);
        text = id ? FormatLongByPicture("######", *id) : std::string();
      }
      break;
    case 14: text = std::string(1, ModeNameToCode(text)); break;
    case 15: {
      const char code = BandNameToCode(text);
      // A band name with no code gives empty text rather than a NUL character.
      text = code == '\0' ? std::string() : std::string(1, code);
      break;
    }
    default: break;
  }
  if (text.size() > kMaxText) text.resize(kMaxText);
  return text;
}

std::string FindQslVia(std::string_view call, std::int32_t date, std::int32_t time,
                       bool allowCallbook, LogbookLookups& lookups) {
  if (auto manager = lookups.FindQslViaEntry(call, date, time)) return *manager;
  if (!allowCallbook) return {};
  // Callbook field 16 of the base call, padded to 10, serves as the manager.
  return lookups.FindCallbookField(PadString(BaseCall(call, true), 10), 16).value_or("");
}
