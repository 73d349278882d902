// Field access on the current QSO record of a logbook of any layout.
//
// A profile (a ProfileRecord of the profile file) describes one logbook: its
// kind, its log format name and up to 52 field definitions. The records read
// here are those the family's logbook programs leave in the record sets
// below; these programs do not fill them, their callers supply them.
//
// Profile bytes read (offsets from the record start, the engine's four
// leading bytes included; "string n" = a length byte and up to n bytes):
//   264 + 33*j  33  field definition j, j = 1..52:
//                     +0 name string 11, +12 type character, +17 width byte,
//                     +19 reading format string 13
//   2013         1  logbook kind: 1 fixed columns, 2 text with separators,
//                   3 fixed columns inside a short text, 4 packed record of
//                   another logging program, 5 the family's own formats,
//                   6 and 8 a chain of length-prefixed fields, 7 long text
//                   with separators, 9 not readable here
//   2126         1  field separator of kinds 2 and 7
//   2133       1+n  log format name (short string)
//   2386..2973 4|1  field numbers of the logical QSO fields
//
// Every read at an offset or a length that the profile or the record decide
// is checked against the bytes there are; a read that would run past them
// gives an empty text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "logformatrecords.h"

// The current QSO records of one record set, one per logbook layout.
struct LogbookRecordSet {
  std::string Raw;       // kinds 1-4 and 6-8
  std::string Format98;  // "QUELD98"
  std::string Format99;  // "QUELD99"
  std::string Native;    // "KIVOFFICE" and "QUELD2000"
  std::string Native2;   // the first set's second native record
};

extern std::array<LogbookRecordSet, 2> LogbookRecordSets;
// The native record of the field access itself (record selector 0x0800).
extern std::string OwnNativeRecord;
// The profile that a profile selector without bit 0 names; with bit 0 the
// record buffer of the profile file is read.
extern std::string SecondProfileRecord;

// Record selector bits: 0x0800 the own native record (the raw record then
// comes only from the caller); 0x02, 0x08 or 0x80 the second record set,
// else the first, whose second native record 0x10 chooses. The bits of
// kShortNoteSelectorBits cut note texts to 50 characters.
constexpr std::uint16_t kOwnNativeRecordSelector = 0x0800;
constexpr std::uint16_t kSecondSetSelectorBits = 0x02 | 0x08 | 0x80;
constexpr std::uint16_t kSecondNativeSelector = 0x10;

// The lookups of other files that some native fields need besides the
// notes and the county table.
class LogbookLookups : public LogbookRecordSource {
 public:
  // The QSL manager of the QSL-via entry of this QSO; none when the entry is
  // not found or the file cannot be opened.
  virtual std::optional<std::string> FindQslViaEntry(std::string_view call, std::int32_t date,
                                                     std::int32_t time) = 0;
  // Field n of the callbook record of the base call (padded to 10); none
  // when not found or the callbook cannot be opened.
  virtual std::optional<std::string> FindCallbookField(std::string_view baseCall, int n) = 0;
};

// Field n of the current record as the profile's layout numbers it. The
// name or format is empty when the field is asked for by number alone; a
// placeholder of the own station gives its text and "__QSLManager__" an
// empty one; any other text is the caller's format. Date fields come marked
// with their day number. Field 0 gives an empty text in every kind.
// `rawRecord`, when given, replaces the raw record of the chosen set.
FieldText GetFieldByFormat(int profileSelector, int fieldNumber, std::string_view nameOrFormat,
                           std::optional<std::string_view> rawRecord, std::uint16_t recordSelector,
                           LogbookLookups& lookups);

// Logical QSO field n (1 QSO date, 2 call, 3 DXCC prefix, 7 DOK, 10 IOTA,
// 14 mode letter, 15 band letter, 16 mode, 17 band, 18 frequency, 28 time
// on "hh:mm", 36 QSL via, 44 time on "hh:mm:ss", ...) whatever the logbook's
// layout, at most 255 characters. The record selector is 1 or 2.
std::string GetQsoFieldText(int profileSelector, int logicalField, std::uint16_t recordSelector,
                            LogbookLookups& lookups);

// The QSL manager of a QSO: its QSL-via entry, else (when allowed) the
// QSL manager of the callbook record of the call's base call.
std::string FindQslVia(std::string_view call, std::int32_t date, std::int32_t time,
                       bool allowCallbook, LogbookLookups& lookups);
