// The reader of ADIF files in their tagged text form (".adi"), as other
// logbooks write them for the import.
//
// A file is free text with tags `<NAME:LENGTH>` or `<NAME:LENGTH:TYPE>`,
// each followed by exactly LENGTH characters of value, and the two bare
// tags `<EOH>` (end of header) and `<EOR>` (end of record):
//
//   Exported by some logbook            <- free header text, skipped
//   <ADIF_VER:5>3.1.0 <EOH>             <- header fields, dropped at <EOH>
//   <CALL:6>DL1ABC <QSO_DATE:8>20130205 <TIME_ON:4>1007
//   <BAND:3>80M <MODE:2>CW <EOR>        <- one record, whatever the lines
//   <call:5>DK2XY<mode:3>SSB<eor>       <- names in any case
//
// Text outside tags is skipped, so a file that starts with "<" simply has
// no header, and a record may share a line with <EOH> or with other
// records. Fields collected before an <EOH> are header fields and dropped;
// a record is complete at its <EOR>; fields after the last <EOR> form a
// record marked Unreadable (the file was cut off).
//
// A value is taken by its length, so it may contain "<", where the length
// is confirmed: the value stays within the file, takes in no <EOR> or
// <EOH>, and the next tag (or the end of the file) follows it. Writers
// differ in whether LENGTH counts the bytes or the characters of UTF-8
// text; the byte reading is tried first, then the character reading. When
// neither is confirmed, or the length is no number ("<CALL:-5>",
// "<CALL:x>"), the value runs to the next tag, trailing blanks dropped; so
// a wrong length never swallows the following fields or records. A value
// is decoded as UTF-8 when it is valid UTF-8, else taken as Windows-1252;
// the reader yields Windows-1252 text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct AdifField {
  std::string Name;   // upper case
  std::string Value;  // Windows-1252, as written (not trimmed)
};

struct AdifRecord {
  std::vector<AdifField> Fields;  // in file order
  // The record has no <EOR>: the file ends inside it.
  bool Unreadable = false;
  // The value of the first field of this name (compared without regard to
  // case); nullptr when the record has none.
  const std::string* Find(std::string_view name) const;
};

struct AdifFile {
  // The names of the record fields, upper case, each once, in the order of
  // their first appearance.
  std::vector<std::string> Tags;
  std::vector<AdifRecord> Records;
};

AdifFile ReadAdif(std::string_view bytes);

