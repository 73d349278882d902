// The record browser's view of a DataTable: index movement, record reads and
// approximate positions through the table layer's operations, each result
// being the ShellStatus after the call. Rows are read into the browser's
// buffer (ReadRecordInto); only LoadRecord reads into the table's own.
#pragma once

#include "browsetable.h"

class DataTable;

class DataTableBrowse : public BrowseTable {
 public:
  explicit DataTableBrowse(DataTable* table) : table_(table) {}
  DataTable* Table() const { return table_; }

  int EnsureOpen() override;
  bool OperationActive() const override;
  int FindKeyAndRef(int keyNr, std::string& key, std::int32_t& ref, int direction) override;
  int NextKey(int keyNr, std::string& key, std::int32_t& ref) override;
  int PrevKey(int keyNr, std::string& key, std::int32_t& ref) override;
  int ReadRecord(std::int32_t ref, bool ownRetry, std::vector<std::uint8_t>& record) override;
  int UsedKeys(int keyNr, std::int32_t& count) override;
  int ApproxKeyPosition(int keyNr, const std::string& key, std::int32_t ref, std::uint16_t scale,
                        std::uint16_t& position) override;
  int KeyAtApproxPosition(int keyNr, std::uint16_t position, std::uint16_t scale, std::string& key,
                          std::int32_t& ref) override;
  std::string CurrentRecordImage() const override;
  int LoadRecord(std::int32_t ref) override;
  std::string BuildKeyOf(int keyNr, std::span<const std::uint8_t> record) const override;
  std::string CurrentRecordKey(int keyNr) const override;
  int DeleteCurrentRecord() override;
  std::int32_t CurrentRecordRef() const override;
  int UsedRecords(std::int32_t& count) override;
  std::string Alias() const override;

 private:
  int Step(int keyNr, std::string& key, std::int32_t& ref, int direction);

  DataTable* table_;
};
