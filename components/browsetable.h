// What the record browser widget needs of a table beyond paging: the quick
// search, loading and deleting the current record, the key of the record in
// the table's record buffer, and the counts for the scroll bar. Results are
// ShellStatus classes as in BrowseIndex.
#pragma once

#include <cstdint>
#include <string>

#include "browseindex.h"

class BrowseTable : public BrowseIndex {
 public:
  // Reads the first record whose key in index keyNr is not below the key.
  virtual int SearchRecord(int keyNr, const std::string& key) = 0;
  // Reads the record before the current one in the order of index keyNr.
  virtual int PrevRecord(int keyNr) = 0;
  // The key of index keyNr built from the record in the record buffer.
  virtual std::string BuildKey(int keyNr) const = 0;
  // Deletes the current record and makes the next one current.
  virtual int DeleteCurrentRecord() = 0;
  // Reference of the current record; 0 when there is none.
  virtual std::int32_t CurrentRecordRef() const = 0;
  virtual int UsedRecords(std::int32_t& count) = 0;
  virtual std::string Alias() const = 0;
};
