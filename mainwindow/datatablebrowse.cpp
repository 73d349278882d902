/*
 * Passes a browser's calls on to one table and returns each engine status as an int. Every call
 * first checks table_ and returns kNoTable when there is none. Key and reference results reach the
 * caller only on success.
 */
#include "datatablebrowse.h"

#include "datatable.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {
// The status for a missing table. It lies above 1, the range the code treats as failure.
constexpr int kNoTable = 2;
}

int DataTableBrowse::EnsureOpen() {
  if (!table_) return kNoTable;
  EnsureTableOpen(table_);
  return ShellStatus;
}

bool DataTableBrowse::OperationActive() const { return ShellOperationActive(); }

int DataTableBrowse::FindKeyAndRef(int keyNr, std::string& key, std::int32_t& ref, int direction) {
  if (!table_) return kNoTable;
  // The search works on copies, so a failure leaves the caller's key and reference unchanged.
  ZKRKeyStr foundKey = key;
  std::int32_t foundRef = ref;
  ::FindKeyAndRef(table_, keyNr, foundRef, direction, foundKey);
  if (ShellStatus == 0) {
    key = foundKey;
    ref = foundRef;
  }
  return ShellStatus;
}

int DataTableBrowse::Step(int keyNr, std::string& key, std::int32_t& ref, int direction) {
  if (!table_) return kNoTable;
  ZKRKeyStr foundKey = key;
  std::int32_t foundRef = ref;
  ::FindKeyAndRef(table_, keyNr, foundRef, direction, foundKey);
  // Errors are passed back unchanged.
  if (ShellStatus > 1) return ShellStatus;
  // If the search lands on the given position itself, one more NextKey or PrevKey moves past it.
  // Status 1 returns 1 and leaves key and ref unchanged.
  if (ShellStatus == 1 || (foundKey == key && foundRef == ref)) {
    // On the position itself (or nothing in that direction): one step on
    // from the engine's place in the index.
    if (ShellStatus == 1) return 1;
    if (direction > 0)
      ::NextKey(table_, keyNr, foundRef, foundKey);
    else
      ::PrevKey(table_, keyNr, foundRef, foundKey);
    if (ShellStatus != 0) return ShellStatus;
  }
  key = foundKey;
  ref = foundRef;
  return 0;
}

int DataTableBrowse::NextKey(int keyNr, std::string& key, std::int32_t& ref) { return Step(keyNr, key, ref, 1); }

int DataTableBrowse::PrevKey(int keyNr, std::string& key, std::int32_t& ref) { return Step(keyNr, key, ref, -1); }

int DataTableBrowse::ReadRecord(std::int32_t ref, bool ownRetry) {
  if (!table_) return kNoTable;
  // With ownRetry, the table's retry handler stays as it is for the read.
  if (ownRetry) {
    GetRecord(table_, ref);
    return ShellStatus;
  }
  // A row of a page: a locked record is given up at once.
  std::uint16_t retries = 0;
  // The handler is saved and removed for this one read, then restored. The status is captured
  // before the restore, which could change ShellStatus.
  RetryHandlerProc handler;
  GetRetryHandler(table_, retries, handler);
  SetRetryHandler(table_, 0, nullptr);
  GetRecord(table_, ref);
  const int status = ShellStatus;
  SetRetryHandler(table_, retries, handler);
  return status;
}

int DataTableBrowse::UsedKeys(int keyNr, std::int32_t& count) {
  if (!table_) return kNoTable;
  // The count is set even when the status is a failure.
  count = ::UsedKeys(table_, keyNr);
  return ShellStatus;
}

int DataTableBrowse::ApproxKeyPosition(int keyNr, const std::string& key, std::int32_t ref, std::uint16_t scale,
                                       std::uint16_t& position) {
  if (!table_) return kNoTable;
  ::ApproxKeyPosition(table_, keyNr, position, scale, key, ref);
  return ShellStatus;
}

int DataTableBrowse::KeyAtApproxPosition(int keyNr, std::uint16_t position, std::uint16_t scale, std::string& key,
                                         std::int32_t& ref) {
  if (!table_) return kNoTable;
  ::KeyAtApproxPosition(table_, keyNr, position, scale, ref, key);
  return ShellStatus;
}

int DataTableBrowse::SearchRecord(int keyNr, const std::string& key) {
  if (!table_) return kNoTable;
  ::SearchRecord(table_, keyNr, key);
  return ShellStatus;
}

int DataTableBrowse::PrevRecord(int keyNr) {
  if (!table_) return kNoTable;
  ::PrevRecord(table_, keyNr);
  return ShellStatus;
}

std::string DataTableBrowse::BuildKey(int keyNr) const { return table_ ? ::BuildKey(table_, keyNr) : std::string(); }

int DataTableBrowse::DeleteCurrentRecord() {
  if (!table_) return kNoTable;
  DeleteRecord(table_, 3);
  return ShellStatus;
}

// Returns 0 when there is no table.
std::int32_t DataTableBrowse::CurrentRecordRef() const { return table_ ? CurrentRef(table_) : 0; }

int DataTableBrowse::UsedRecords(std::int32_t& count) {
  if (!table_) return kNoTable;
  count = ::UsedRecords(table_);
  return ShellStatus;
}

std::string DataTableBrowse::Alias() const { return table_ ? table_->Alias : std::string(); }
