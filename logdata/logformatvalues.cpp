/*
 * Turns a raw field value into display text. Numbers go through a picture: with ',' or '.' they
 * show decimals, otherwise they are rounded to a LongInt. Texts go through the caller's format
 * rules. Dates and times are read with a picture picked from the field's type and reading format,
 * then written with the caller's format or the context's pictures. DateTimeByFieldType first
 * passes the text through TextByFieldFormat, so cutting, masks and QRB apply before any parsing.
 * The helpers keep no state between calls.
 */
#include "logformatvalues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "bandmetres.h"
#include "bandnames.h"
#include "locator.h"
#include "numbertext.h"
#include "opdate.h"
#include "opstring.h"

namespace {

// Output pictures taken from the caller's format are cut to this many characters.
constexpr std::size_t kMaxPicture = 40;

bool HasDecimalMark(std::string_view picture) {
  return picture.find_first_of(",.") != std::string_view::npos;
}

// Rounds to the nearest whole number within the LongInt range.
std::int32_t RoundToLong(double value) {
  // NaN gives 0, and clamping first keeps lround inside the int32 range, so 3e9 becomes
  // 2147483647.
  if (std::isnan(value)) return 0;
  const double limited = std::clamp(value, double(std::numeric_limits<std::int32_t>::min()),
                                    double(std::numeric_limits<std::int32_t>::max()));
  return static_cast<std::int32_t>(std::lround(limited));
}

std::string FormatByPicture(std::string_view picture, double value) {
  return HasDecimalMark(picture) ? FormatRealByPicture(picture, value)
                                 : FormatLongByPicture(picture, RoundToLong(value));
}

std::string FrequencyBandName(double frequency) {
  return BandMetresToName(false, FrequencyToBandMetres(frequency));
}

// A whole number from 1 to 255 written with digits only; 0 when it is not.
int PositionNumber(std::string_view text) {
  // Empty text counts as invalid; the loop stops as soon as n passes 255, so "300" gives 0 at its
  // third digit and long digit runs cannot overflow.
  if (text.empty()) return 0;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
    if (n > 255) return 0;
  }
  return n;
}

// Inserts a blank before the 1-based position.
void BlankAt(std::string& text, std::size_t position) {
  // When the position lies past the end, clamping to the size appends the blank instead.
  text.insert(std::min(position - 1, text.size()), 1, ' ');
}

bool CharAt(const std::string& text, std::size_t position, char c) {
  // Positions outside 1..size give false instead of reading out of range.
  return position >= 1 && position <= text.size() && text[position - 1] == c;
}

// The reading picture of a sample date, with the blanks that some samples
// put before one-digit parts so that the text fits the picture.
std::string DateReadingPicture(std::string_view sample, std::string& text) {
  // The second check sees the already padded text; "1.2.99" becomes " 1.2.99", then its character
  // 5 is '.', giving " 1. 2.99" to fit "dd.mm.yy".
  if (sample == "1.2.99" || sample == "1/2/99") {
    // Padded to the two-digit form, so it is read with two-digit places.
    const char separator = sample[1];
    if (text.size() >= 6) {
      if (CharAt(text, 2, separator)) BlankAt(text, 1);
      if (CharAt(text, 5, separator)) BlankAt(text, 4);
    }
    return separator == '.' ? "dd.mm.yy" : "dd/mm/yy";
  }
  if (sample == "01.02.99") return "DD.MM.yy";
  if (sample == "01.02.19") return "DD.MM.yyyy";
  if (sample == "1/2/1999") {
    if (text.size() > 7) {
      if (CharAt(text, 2, '/')) BlankAt(text, 1);
      if (CharAt(text, 5, '/')) BlankAt(text, 4);
    }
    return "dd/mm/yyyy";
  }
  if (sample == "01/02/99") return "DD/MM/yy";
  if (sample == "01/02/19") return "DD/MM/yyyy";
  // "99/2/1" gets a blank at 4, making "99/ 2/1"; that is seven characters, so a blank at 7 gives
  // "99/ 2/ 1".
  if (sample == "99/2/1") {
    if (text.size() > 5) {
      if (CharAt(text, 5, '/')) BlankAt(text, 4);
      if (text.size() == 7) BlankAt(text, 7);
    }
    return "yy/mm/dd";
  }
  if (sample == "1999/2/1") {
    if (text.size() > 7) {
      if (CharAt(text, 7, '/')) BlankAt(text, 6);
      if (text.size() == 9) BlankAt(text, 9);
    }
    return "yyyy/mm/dd";
  }
  if (sample == "99/02/01") return "yy/MM/DD";
  if (sample == "1999/02/") return "yyyy/MM/DD";
  if (sample == "010299") return "MMDDyy";
  if (sample == "01021999") return "MMDDyyyy";
  if (sample == "19990201") return "yyyyMMDD";
  if (sample == "990201") return "yyMMDD";
  // Any other sample is used as the reading picture itself.
  return std::string(sample);
}

std::string TimeReadingPicture(std::string_view readingFormat) {
  // A reading format containing 'h' or 'H' is already a picture; the known samples map to one;
  // anything else gives empty, and DateTimeByFieldType then reads the text as a date.
  if (readingFormat.find_first_of("hH") != std::string_view::npos)
    return std::string(readingFormat);
  if (readingFormat == "01:23") return "hh:mm";
  if (readingFormat == "1:23") return "HH:mm";
  if (readingFormat == "0123") return "hhmm";
  return {};
}

}  // namespace

std::string NumberByFieldFormat(std::string_view defaultPicture, double value,
                                std::string_view format, int fieldNumber,
                                const LogFormatContext& context) {
  if (format.empty()) return FormatByPicture(defaultPicture, value);
  if (format == "BAND") return FrequencyBandName(value);
  std::string picture(format);
  // The caller's format writes digit places as '9' and the pictures use '#', so "999.99" becomes
  // "###.##".
  std::replace(picture.begin(), picture.end(), '9', '#');
  // With frequencyDecimals 2 the KIVOFFICE frequency picture becomes "#####.##", which also drops
  // two integer places.
  if (picture == "#######.####" && fieldNumber == 4 &&
      (context.logFormatName == "KIVOFFICE" || context.logFormatName == "KIVOFFICE3") &&
      context.frequencyDecimals != 4)
    picture = "#####." + std::string(context.frequencyDecimals, '#');
  return TrimBlanks(FormatByPicture(picture, value));
}

std::string TextByFieldFormat(std::string_view rawText, std::string_view format) {
  const std::string text = TrimBlanks(rawText);
  if (format.empty()) return text;
  if (format == "BAND") return FrequencyBandName(DecimalValue(text));

  // The six characters after "QRB" are the reference locator; a result needs both it (trimmed) and
  // the text to be six characters, and any failure gives empty without trying the later rules.
  if (const std::size_t qrb = format.find("QRB"); qrb != std::string_view::npos) {
    const std::string_view reference = format.substr(qrb + 3, 6);
    double distance, azimuth, longitude;
    if (LocatorDistance(reference, text, distance, azimuth, longitude) &&
        TrimBlanks(reference).size() == 6 && text.size() == 6)
      return FormatLongByPicture("######", RoundToLong(distance));
    return {};
  }

  // "-3" on "DL1ABC" gives "1ABC"; when n is no valid position the later rules are tried.
  if (format[0] == '-' && format.find('-', 1) == std::string_view::npos) {
    if (const int n = PositionNumber(format.substr(1)); n > 0)
      return n <= static_cast<int>(text.size()) ? text.substr(n - 1) : std::string();
  }
  // "x-3" on "DL1ABC" gives "DL1" and "x-3-" gives "1"; substr copes with n past the end.
  if (const std::size_t dash = format.find('-'); dash != std::string_view::npos) {
    const std::string_view rest = format.substr(dash + 1);
    if (const std::size_t second = rest.find('-'); second != std::string_view::npos) {
      if (const int n = PositionNumber(rest.substr(0, second)); n > 0)
        return n <= static_cast<int>(text.size()) ? text.substr(n - 1, 1) : std::string();
    } else if (const int n = PositionNumber(rest); n > 0) {
      return text.substr(0, n);
    }
  }

  // Mask "XX XXXX" on "DL1ABC" gives "DL 1ABC"; the end check comes before each mask character, so
  // blanks after the text runs out are dropped.
  if (format.find(' ') != std::string_view::npos) {
    std::string result;
    std::size_t next = 0;
    for (char f : format) {
      if (next >= text.size()) break;
      result += f == ' ' ? ' ' : text[next++];
    }
    return result;
  }
  // Only the format's length counts here: "ABCD" cuts to four characters.
  return text.substr(0, format.size());
}

FieldText DateTimeByFieldType(std::string_view rawText, int fieldNumber, std::string_view format,
                              const LogFormatContext& context) {
  FieldText result;
  std::string text = TextByFieldFormat(rawText, format);
  const std::string_view outputPicture = format.substr(0, kMaxPicture);

  char type = ' ';
  std::uint8_t width = 0;
  std::string readingFormat;
  if (fieldNumber >= 1 && static_cast<std::size_t>(fieldNumber) <= context.fields.size()) {
    const FieldDefinition& field = context.fields[fieldNumber - 1];
    type = field.type;
    width = field.width;
    readingFormat = field.readingFormat;
  }
  // For logbook kind 9 with a format, field 1 becomes a sample date read by the context's date
  // picture and field 44 a time, whatever the field table says.
  if (context.logbookKind == 9 && !format.empty()) {
    if (fieldNumber == 1) {
      type = 'd';
      readingFormat = context.datePicture;
    } else if (fieldNumber == 44) {
      type = 't';
      readingFormat = "hh:mm:ss";
    }
  }

  const std::string_view datePicture =
      outputPicture.empty() ? std::string_view(context.datePicture) : outputPicture;
  // A compact date with no matching picture (width not 6, length not 6 or 8) is returned unparsed,
  // marked as a date with day number -1.
  if (type == 'D') {
    result.isDate = true;
    std::string_view picture;
    if (width == 6)
      picture = "YYMMDD";
    else if (text.size() == 6 || text.size() == 8)
      picture = "YYYYMMDD";
    if (!picture.empty()) {
      result.dayNumber = ParseDatePicture(picture, text);
      text = FormatDatePicture(datePicture, result.dayNumber);
    }
    result.text = text;
    return result;
  }
  if (type == 'd') {
    const std::string picture = DateReadingPicture(readingFormat, text);
    result.isDate = true;
    result.dayNumber = ParseDatePicture(picture, text);
    result.text = FormatDatePicture(datePicture, result.dayNumber);
    return result;
  }

  std::string_view timePicture = outputPicture;
  // Only time types fall back to the context's time picture; others with no format and no reading
  // format return the converted text.
  if ((type == 'T' || type == 't') && timePicture.empty()) timePicture = context.timePicture;
  if (timePicture.empty() && readingFormat.empty()) {
    result.text = text;
    return result;
  }
  // A text shaped like "12:34" is read as hh:mm whatever reading format the field defines.
  if (text.size() == 5 && text[2] == ':') readingFormat = "hh:mm";
  if (readingFormat.empty()) {
    result.text = text;
    return result;
  }
  const std::string_view shownWith =
      timePicture.empty() ? std::string_view(context.timePicture) : timePicture;
  if (const std::string picture = TimeReadingPicture(readingFormat); !picture.empty()) {
    result.text = FormatTimePicture(shownWith, ParseTimePicture(picture, text));
    return result;
  }
  // A reading format that is no time picture is read as a date picture.
  result.isDate = true;
  result.dayNumber = ParseDatePicture(readingFormat, text);
  result.text = FormatDatePicture(shownWith, result.dayNumber);
  return result;
}
