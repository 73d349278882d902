/*
 * Reads and writes numbered fields of callbook and call data records by mapping each field number
 * to an offset and capacity, then using the short-string helpers there. Reads work on a given
 * record or, when it is nil, on the shared QZCBUCH or QZCALL buffer. The text is cleared first, so
 * an unknown number or a missing buffer gives the empty text.
 */
#include "lookupfields.h"

#include "lookupfiles.h"
#include "recordbytes.h"

namespace {

struct FieldPlace {
  std::size_t offset = 0;
  std::size_t capacity = 0;  // 0: no such field
};

FieldPlace CallbookField(int n) {
  switch (n) {
    case 1: return {29, 6};
    case 2: return {22, 6};
    case 3: return {96, 10};
    case 4: return {43, 20};
    case 5: return {107, 4};
    case 6: return {299, 8};
    case 7: return {15, 6};
    case 15: return {64, 20};
    case 16: return {85, 10};
    case 17: return {112, 120};
    default:
      // Fields 8 to 13 are six strings of 10 spaced 11 bytes apart (length byte plus 10), so n =
      // 10 gives offset 233 + 22 = 255.
      if (n >= 8 && n <= 13) return {233 + 11 * static_cast<std::size_t>(n - 8), 10};
      return {};
  }
}

FieldPlace CallDataField(int n) {
  switch (n) {
    case 1: return {15, 5};
    case 2: return {21, 5};
    case 3: return {27, 9};
    case 5: return {38, 20};
    case 6: return {59, 5};
    case 7: return {65, 5};
    default: return {};
  }
}

}  // namespace

void ReadCallbookFieldOf(int n, const std::uint8_t* record, std::string& text) {
  text.clear();
  // When the record is nil and CallbookBuffer is nil too, the capacity test is never reached and
  // the text stays empty.
  if (!record) record = CallbookBuffer;
  const FieldPlace place = CallbookField(n);
  if (record && place.capacity) text = ReadShortString(record, place.offset, place.capacity);
}

void ReadCallbookField(int n, std::string& text) { ReadCallbookFieldOf(n, nullptr, text); }

void WriteCallbookField(int n, const std::string& text) {
  const FieldPlace place = CallbookField(n);
  if (CallbookBuffer && place.capacity)
    WriteShortString(CallbookBuffer, place.offset, place.capacity, text);
}

void ReadCallDataFieldOf(int n, const std::uint8_t* record, std::string& text) {
  text.clear();
  if (!record) record = CallDataBuffer;
  if (!record) return;
  // Field 4 is one raw byte at 37, not a short string, so it is read before the table lookup;
  // CallDataField has no case 4.
  if (n == 4) {
    text.assign(1, static_cast<char>(record[37]));
    return;
  }
  const FieldPlace place = CallDataField(n);
  if (place.capacity) text = ReadShortString(record, place.offset, place.capacity);
}

void ReadCallDataField(int n, std::string& text) { ReadCallDataFieldOf(n, nullptr, text); }
