// Field access by number on the callbook and call data records, for the
// prefill of the log windows and the callbook update after a QSO.
//
// CallbookRecord (QZCBUCH, 333 bytes; "string n" = a length byte and n bytes):
//   offset width field       type
//     0     4    engine head LongInt
//     4    11    call        string 10 (base call, key 1)
//    15     7    field 7     string 6, locator
//    22     7    field 2     string 6, AGCW member number
//    29     7    field 1     string 6, DIG member number
//    36     7    (not used)
//    43    21    field 4     string 20, name
//    64    21    field 15    string 20, QTH
//    85    11    field 16    string 10, QSL manager
//    96    11    field 3     string 10
//   107     5    field 5     string 4, naval club member number
//   112   121    field 17    string 120
//   233    66    fields 8-13 6 x string 10 at 233, 244, 255, 266, 277, 288
//   299     9    field 6     string 8, DOK
//   308    25    (not used)
//
// CallDataRecord (QZCALL, 71 bytes):
//     4    11    call        string 10 (base call, key 1)
//    15     6    field 1     string 5, DIG member number
//    21     6    field 2     string 5, AGCW member number
//    27    10    field 3     string 9
//    37     1    field 4     char
//    38    21    field 5     string 20, name
//    59     6    field 6     string 5, naval club number
//    65     6    field 7     string 5, DOK
#pragma once

#include <cstdint>
#include <string>

inline constexpr std::size_t CallbookRecordSize = 333;
inline constexpr std::size_t CallDataRecordSize = 71;

// Field n (1 to 13, 15 to 17) of the record, or of the QZCBUCH buffer when
// record is nil; any other n gives the empty text.
void ReadCallbookFieldOf(int n, const std::uint8_t* record, std::string& text);
void ReadCallbookField(int n, std::string& text);
// Stores the text, cut to the field's width, into field n of the QZCBUCH
// buffer; other n do nothing. The caller writes the record afterwards.
void WriteCallbookField(int n, const std::string& text);

// Field 1 to 7 of the record, or of the QZCALL buffer when record is nil
// (field 4 as a text of one character); any other n gives the empty text.
void ReadCallDataFieldOf(int n, const std::uint8_t* record, std::string& text);
void ReadCallDataField(int n, std::string& text);
