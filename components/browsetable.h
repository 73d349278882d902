// What the record browser widget needs of a table beyond paging: making a
// row the current record and deleting it, a row's key in another index, and
// the counts for the scroll bar. Results are ShellStatus classes as in
// BrowseIndex.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "browseindex.h"

class BrowseTable : public BrowseIndex {
 public:
  // Reads record `ref` into the table's record buffer as its current record:
  // the operator's choice of a row (to start, edit or delete it).
  virtual int LoadRecord(std::int32_t ref) = 0;
  // The key of index keyNr built from a record read by ReadRecord.
  virtual std::string BuildKeyOf(int keyNr, std::span<const std::uint8_t> record) const = 0;
  // The key of index keyNr built from the table's current record as it
  // stands in the record buffer; nothing is read.
  virtual std::string CurrentRecordKey(int keyNr) const = 0;
  // Deletes the current record and makes the next one current.
  virtual int DeleteCurrentRecord() = 0;
  // Reference of the current record; 0 when there is none.
  virtual std::int32_t CurrentRecordRef() const = 0;
  virtual int UsedRecords(std::int32_t& count) = 0;
  virtual std::string Alias() const = 0;
};
