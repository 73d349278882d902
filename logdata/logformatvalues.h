// Value conversions of the log-format unit: a raw field value of some
// logbook turned into text by the caller's format and the field's definition.
//
// The caller's format is the short string that a caller passes in place of a
// field name. It is the conversion format of texts and numbers and the output
// picture of dates and times (cut to 40 characters). Empty, texts are only
// trimmed, numbers take the converter's default picture and dates and times
// the date and time pictures of the context.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One field of a logbook layout as the profile defines it.
struct FieldDefinition {
  std::string name;           // up to 11 characters
  char type = ' ';            // 'D' compact date, 'd' sample-format date,
                              // 'T' and 't' time; other characters plain values
  std::uint8_t width = 0;
  std::string readingFormat;  // up to 13 characters
};

// What the conversions read besides the value: the logbook's profile and
// the settings.
struct LogFormatContext {
  int logbookKind = 0;               // 1..9
  std::string logFormatName;         // "QW", "KIVOFFICE", "QUELD99", ...
  std::vector<FieldDefinition> fields;  // field definitions 1.. (index n-1)
  std::uint8_t frequencyDecimals = 4;
  std::string datePicture = "dd.mm.yyyy";
  std::string timePicture = "hh:mm";
};

// A converted field. Date fields are marked and carry their day number
// (-1 when the date could not be read).
struct FieldText {
  std::string text;
  bool isDate = false;
  std::int32_t dayNumber = -1;
};

// A number by the caller's format: empty, the default picture; "BAND", the
// band name of a frequency in MHz; otherwise the format with every '9' as a
// '#' (trimmed). A picture with ',' or '.' shows decimals, any other the
// value rounded to a whole number.
std::string NumberByFieldFormat(std::string_view defaultPicture, double value,
                                std::string_view format, int fieldNumber,
                                const LogFormatContext& context);

// A text by the caller's format (the text is trimmed first):
//   ""        the trimmed text
//   "BAND"    the band name of the text read as a frequency in MHz
//   "...QRBxxxxxx..."  the distance in km from the locator xxxxxx to the text
//   "-n"      the text from character n on
//   "x-n"     the first n characters;  "x-n-"  the character at n
//   a mask with blanks: each blank gives a blank, each other character the
//             next character of the text, until the text runs out
//   anything else: the text cut to the length of the format
std::string TextByFieldFormat(std::string_view text, std::string_view format);

// Converts a date or time text by field n's definition: the text goes
// through TextByFieldFormat, is read with the picture that the field's type
// and reading format select, and is shown with the caller's format or the
// context's date or time picture.
FieldText DateTimeByFieldType(std::string_view text, int fieldNumber, std::string_view format,
                              const LogFormatContext& context);
