// Field n of a QSO record of another logbook format as text: the packed
// records of four other logging programs, the family's two older record
// formats, and the notes that belong to a QSO or a call.
//
// Every read at an offset or a length that the record data decide is checked
// against the buffer first; a field that would run past it gives an empty
// text. Field numbers outside a format's table give an empty text too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "logformatvalues.h"

// The records of other files that some fields refer to. The caller supplies
// them; an empty result means not found (or the file could not be opened).
class LogbookRecordSource {
 public:
  virtual ~LogbookRecordSource() = default;
  // The log note record of a QSO; keyChoice 1 searches by the record id 1
  // with call, date and time (the "QUELD99" form), 2 by call, date and time.
  virtual std::optional<std::string> FindLogNoteRecord(std::string_view call, std::int32_t date,
                                                       std::int32_t time, int keyChoice) = 0;
  // The call note record of the call's base call.
  virtual std::optional<std::string> FindCallNoteRecord(std::string_view call) = 0;
  // The record of the county table for a six-character county code.
  virtual std::optional<std::string> FindCountyRecord(std::string_view countyCode) = 0;
};

// Record selector bits that cut note texts to 50 characters.
constexpr std::uint16_t kShortNoteSelectorBits = 0x01 | 0x02 | 0x20 | 0x40;

// The note of a QSO: from offset 31 of its note record up to the first NUL
// or Ctrl-Z, at most 282 characters (50 for the short-note selectors).
std::string LogNoteText(LogbookRecordSource& source, std::string_view call, std::int32_t date,
                        std::int32_t time, int keyChoice, std::uint16_t selector);
// The note of a call: from offset 15 of its note record, at most 283.
std::string CallNoteText(LogbookRecordSource& source, std::string_view call,
                         std::uint16_t selector);

// Field n of a packed record of another logging program, chosen by the
// profile's log format name ("QW", "SWISSLOG (DOS)", "WINLOG 2",
// "DXLOG 6.8"); the raw record begins at offset 23 of the record buffer.
// Every result has its DOS umlauts turned into Windows ones.
FieldText ForeignRecordFieldText(const LogFormatContext& profile, std::string_view recordBuffer,
                                 int fieldNumber, std::string_view format);

// Field n of a record of the family's "QUELD98" format.
FieldText Format98RecordFieldText(std::string_view record, int fieldNumber,
                                  std::string_view format, const LogFormatContext& context);

// Field n of a record of the family's "QUELD99" format.
FieldText Format99RecordFieldText(std::string_view record, int fieldNumber,
                                  std::string_view format, std::uint16_t selector,
                                  const LogFormatContext& context, LogbookRecordSource& source);
