// One door to the current record of a data file.
//
// The record buffer of an open file (datafileopen.h) is the only home of its
// current record. A door turns the buffer's bytes into the typed record
// (Load), the typed record into the buffer's bytes (Store), and adds or
// modifies the table's record from it. It holds no record of its own: it
// refers to the file's table and buffer variables, so it follows every open
// and close of the file. Whoever keeps a decoded record longer (a dialog that
// edits it) hands it back through Store when its changes are to count.
//
// Only the window working on the record moves it to another record. A list
// of the file (the record browser) reads its rows into a buffer of its own
// and makes a row the current record only when the operator picks it, so a
// repaint or resize of a list never changes what a door loads, modifies or
// writes; debug builds end the program when a list's pass changes it.
#pragma once

#include <cstdint>
#include <utility>

#include "contestextrarecord.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "setuprecord.h"
#include "shellerror.h"

template <class Record>
class RecordDoor {
 public:
  RecordDoor(DataTable*& table, std::uint8_t*& buffer) : table_(table), buffer_(buffer) {}

  // The file is open: its buffer exists.
  bool IsOpen() const { return buffer_ != nullptr; }

  // The buffer's record; a new (all-zero) record while the file is closed.
  Record Load() const {
    Record record;
    if (buffer_) record.ReadFrom(buffer_);
    return record;
  }
  // Writes the record into the buffer; nothing while the file is closed.
  void Store(const Record& record) const {
    if (buffer_) record.WriteTo(buffer_);
  }
  // Loads the record, lets `change` alter it and stores it back.
  template <class Alter>
  void Change(Alter&& change) const {
    if (!buffer_) return;
    Record record = Load();
    std::forward<Alter>(change)(record);
    Store(record);
  }

  // Stores the record and adds it to the table. On success the record is
  // loaded again, with what the add filled in (the auto-numbered id).
  bool Add(Record& record) const {
    if (!table_ || !buffer_) return false;
    Store(record);
    AddRecord(table_);
    if (ShellStatus != 0) return false;
    record = Load();
    return true;
  }
  // Stores the record and writes it over the table's current record.
  bool Modify(const Record& record) const {
    if (!table_ || !buffer_) return false;
    Store(record);
    ModifyRecord(table_);
    return ShellStatus == 0;
  }

 private:
  DataTable*& table_;
  std::uint8_t*& buffer_;
};

// The doors of the files whose current record travels between windows.
inline RecordDoor<ContestRecord> ContestDoor() { return {ContestTable, ContestBuffer}; }
inline RecordDoor<ContestExtraRecord> ContestExtraDoor() {
  return {ContestExtraTable, ContestExtraBuffer};
}
inline RecordDoor<ContestQsoRecord> QsoDoor() { return {QsoTable, QsoBuffer}; }
inline RecordDoor<SetupRecord> SetupDoor() { return {SetupTable, SetupBuffer}; }
