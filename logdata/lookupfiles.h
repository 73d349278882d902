// The family's shared lookup files: callbook, call data, the three DXCC
// prefix files, logbook profiles, call notes, log notes and QSL-via entries.
// They open and close as the contest data files do (datafileopen.h): reuse
// by name with a user count, one table and one record buffer variable each,
// all nil at start.
//
// Record layouts ("string n" = a length byte and n bytes, numbers
// little-endian, offsets including the engine's four-byte head):
//   QZCBUCH  CallbookRecord, 333 bytes (lookupfields.h)
//   QZCALL   CallDataRecord, 71 bytes (lookupfields.h)
//   QZPREFIX, QZPREFEE, QZPREFES  PrefixRecord, 181 bytes (prefixrecord.h)
//   QZPRO    ProfileRecord, variable records, fixed section 14699 bytes read
//            into a 54699-byte buffer: RecordId LongInt at 4, profile name
//            string 20 at 8
//   QZCNOTE  CallNoteRecord, 298 bytes: call string 10 at 4, the note after
//   QZLNOTE  LogNoteRecord, 314 bytes: QSO id LongInt at 4, call string 14
//            at 8, date LongInt at 23, time LongInt at 27, the note from 31
//   QZQSLVIA QslViaRecord, 63 bytes: call string 14 at 4, date LongInt at 19,
//            time LongInt at 23, QSL manager string 35 at 27
#pragma once

#include <cstdint>

class DataTable;

extern DataTable* CallbookTable;
extern std::uint8_t* CallbookBuffer;
extern DataTable* PrefixTable;  // QZPREFIX
extern std::uint8_t* PrefixBuffer;
extern DataTable* PrefixChoiceTable;  // QZPREFEE
extern std::uint8_t* PrefixChoiceBuffer;
extern DataTable* PrefixSpecialTable;  // QZPREFES
extern std::uint8_t* PrefixSpecialBuffer;
extern DataTable* ProfileTable;
extern std::uint8_t* ProfileBuffer;
extern DataTable* CallNoteTable;
extern std::uint8_t* CallNoteBuffer;
extern DataTable* LogNoteTable;
extern std::uint8_t* LogNoteBuffer;
extern DataTable* QslViaTable;
extern std::uint8_t* QslViaBuffer;
extern DataTable* CallDataTable;
extern std::uint8_t* CallDataBuffer;

bool OpenCallbookFile();
void CloseCallbookFile();
bool OpenPrefixFile();
void ClosePrefixFile();
bool OpenPrefixChoiceFile();
void ClosePrefixChoiceFile();
bool OpenPrefixSpecialFile();
void ClosePrefixSpecialFile();
bool OpenProfileFile();
void CloseProfileFile();
bool OpenCallNoteFile();
void CloseCallNoteFile();
bool OpenLogNoteFile();
void CloseLogNoteFile();
bool OpenQslViaFile();
void CloseQslViaFile();
bool OpenCallDataFile();
void CloseCallDataFile();
