// What the record browser needs of a table: movement over the entries of one
// index (key and record reference, no record read), reading one record into
// the browser's own row buffer, and the approximate positions of entries that
// the scroll bar works with. Results are ShellStatus classes: 0 success,
// 1 nothing there (not found, end of the index), 2 and above errors.
//
// The table's current record (its record buffer, the one door of its file)
// belongs to the window that works on it: nothing the browser does to page,
// build its rows or look up an entry changes it. Only BrowseTable::LoadRecord,
// the operator's explicit choice of a row, does. Debug builds check this
// around every refresh pass and look-up (KeepsCurrentRecord).
//
// Index entries are ordered by key (bytewise, a shorter key that is a prefix
// of a longer one sorts first) and, among equal keys, by record reference.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class BrowseIndex {
 public:
  virtual ~BrowseIndex() = default;

  // Opens the table's files when they are not open yet.
  virtual int EnsureOpen() = 0;
  // True while a database operation runs (the message loop may re-enter
  // the browser during one).
  virtual bool OperationActive() const = 0;

  // Direction 0: the entry (key, ref) itself; +1: that entry or the next one
  // after it; -1: that entry or the one before it. The entry found replaces
  // key and ref; on a result other than 0 they are left alone.
  virtual int FindKeyAndRef(int keyNr, std::string& key, std::int32_t& ref, int direction) = 0;
  // The entry after (before) the position (key, ref), whether or not that
  // position is itself an entry.
  virtual int NextKey(int keyNr, std::string& key, std::int32_t& ref) = 0;
  virtual int PrevKey(int keyNr, std::string& key, std::int32_t& ref) = 0;

  // Reads record `ref` into `record` (the browser's row buffer), leaving the
  // table's current record as it is. With ownRetry false (rows of a page) a
  // locked record is given up at once instead of being retried and asked
  // about, so it cannot block the list.
  virtual int ReadRecord(std::int32_t ref, bool ownRetry, std::vector<std::uint8_t>& record) = 0;

  // Number of entries of the index.
  virtual int UsedKeys(int keyNr, std::int32_t& count) = 0;
  // Position of the entry (key, ref) on the scale 0 .. scale, growing with
  // the key order.
  virtual int ApproxKeyPosition(int keyNr, const std::string& key, std::int32_t ref,
                                std::uint16_t scale, std::uint16_t& position) = 0;
  // An existing entry at the position on the scale 0 .. scale.
  virtual int KeyAtApproxPosition(int keyNr, std::uint16_t position, std::uint16_t scale,
                                  std::string& key, std::int32_t& ref) = 0;

  // The table's current record as bytes (its reference and its record
  // buffer), compared before and after the browser's work in debug builds;
  // empty for a table that keeps no current record.
  virtual std::string CurrentRecordImage() const { return {}; }
};

// In debug builds: ends the program with a message naming `what` when the
// table's current record at the end of the scope differs from the one at
// its start. Nothing in release builds.
class KeepsCurrentRecord {
 public:
  KeepsCurrentRecord(const BrowseIndex& table, const char* what);
  ~KeepsCurrentRecord();
  KeepsCurrentRecord(const KeepsCurrentRecord&) = delete;
  KeepsCurrentRecord& operator=(const KeepsCurrentRecord&) = delete;

 private:
#ifndef NDEBUG
  const BrowseIndex& table_;
  const char* what_;
  std::string before_;
#endif
};
