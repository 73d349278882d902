#include "datatablebrowse.h"

#include "datatable.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

// Rows of a page are read with few attempts and short waits, and a locked
// record is given up at once: its row shows as unreadable instead of
// blocking the list.
constexpr std::uint16_t kRowReadRetries = 6;
constexpr std::uint16_t kRowReadBackoff = 6;
constexpr std::uint16_t kVarReadLimit = 65520;

}  // namespace

int DataTableBrowse::EnsureOpen() {
  ::EnsureTableOpen(table_);
  return ShellStatus;
}

bool DataTableBrowse::OperationActive() const { return ShellOperationActive(); }

int DataTableBrowse::FindKeyAndRef(int keyNr, std::string& key, std::int32_t& ref, int direction) {
  ZKRKeyStr found = key;
  std::int32_t foundRef = ref;
  ::FindKeyAndRef(table_, keyNr, foundRef, direction, found);
  if (ShellStatus == 0) {
    key = found;
    ref = foundRef;
  }
  return ShellStatus;
}

// The index cursor is placed on (key, ref) first, so the step starts there
// whatever moved the cursor since; when that entry has gone, the entry found
// in the direction of the step is already the answer.
int DataTableBrowse::Step(int keyNr, std::string& key, std::int32_t& ref, int direction) {
  ZKRKeyStr found = key;
  std::int32_t foundRef = ref;
  ::FindKeyAndRef(table_, keyNr, foundRef, direction, found);
  if (ShellStatus != 0) return ShellStatus;
  if (found == key && foundRef == ref) {
    if (direction > 0) {
      ::NextKey(table_, keyNr, foundRef, found);
    } else {
      ::PrevKey(table_, keyNr, foundRef, found);
    }
    if (ShellStatus != 0) return ShellStatus;
  }
  key = found;
  ref = foundRef;
  return 0;
}

int DataTableBrowse::NextKey(int keyNr, std::string& key, std::int32_t& ref) { return Step(keyNr, key, ref, +1); }

int DataTableBrowse::PrevKey(int keyNr, std::string& key, std::int32_t& ref) { return Step(keyNr, key, ref, -1); }

int DataTableBrowse::ReadRecord(std::int32_t ref, bool ownRetry, std::vector<std::uint8_t>& record) {
  if (table_->VariableRecords) SetVarReadLimit(table_, kVarReadLimit);
  if (ownRetry) {
    ReadRecordInto(table_, ref, record);
    return ShellStatus;
  }
  std::uint16_t retries = 0;
  RetryHandlerProc previous;
  GetRetryHandler(table_, retries, previous);
  const std::uint16_t backoff = RetryBackoffBase;
  RetryBackoffBase = kRowReadBackoff;
  SetRetryHandler(table_, kRowReadRetries, [previous](const std::string& alias, std::uint8_t reason) {
    if (reason == kRetryLocked || reason == kRetryRecordLockFailed || reason == kRetryFileLockFailed) return false;
    return previous ? previous(alias, reason) : false;
  });
  ReadRecordInto(table_, ref, record);
  const int result = ShellStatus;
  SetRetryHandler(table_, retries, previous);
  RetryBackoffBase = backoff;
  return result;
}

int DataTableBrowse::LoadRecord(std::int32_t ref) {
  if (table_->VariableRecords) SetVarReadLimit(table_, kVarReadLimit);
  GetRecord(table_, ref);
  return ShellStatus;
}

int DataTableBrowse::UsedKeys(int keyNr, std::int32_t& count) {
  count = ::UsedKeys(table_, keyNr);
  return ShellStatus;
}

int DataTableBrowse::ApproxKeyPosition(int keyNr, const std::string& key, std::int32_t ref, std::uint16_t scale,
                                       std::uint16_t& position) {
  ::ApproxKeyPosition(table_, keyNr, position, scale, key, ref);
  return ShellStatus;
}

int DataTableBrowse::KeyAtApproxPosition(int keyNr, std::uint16_t position, std::uint16_t scale, std::string& key,
                                         std::int32_t& ref) {
  ZKRKeyStr found;
  std::int32_t foundRef = 0;
  ::KeyAtApproxPosition(table_, keyNr, position, scale, foundRef, found);
  if (ShellStatus == 0) {
    key = found;
    ref = foundRef;
  }
  return ShellStatus;
}

std::string DataTableBrowse::BuildKeyOf(int keyNr, std::span<const std::uint8_t> record) const {
  // The key procedure reads a whole buffer of the table's size.
  if (record.size() < table_->BufferSize) return {};
  return ::BuildKeyOf(table_, keyNr, record.data());
}

std::string DataTableBrowse::CurrentRecordKey(int keyNr) const { return ::BuildKey(table_, keyNr); }

int DataTableBrowse::DeleteCurrentRecord() {
  ::DeleteRecord(table_, 3);
  return ShellStatus;
}

std::int32_t DataTableBrowse::CurrentRecordRef() const {
  const std::int32_t ref = ::CurrentRef(table_);
  return ref > 0 ? ref : 0;
}

int DataTableBrowse::UsedRecords(std::int32_t& count) {
  count = ::UsedRecords(table_);
  return ShellStatus;
}

std::string DataTableBrowse::Alias() const { return table_->Alias; }

// Read from the fields themselves: a database operation would reset the
// status that the caller is about to read.
std::string DataTableBrowse::CurrentRecordImage() const {
  if (!IsLiveTable(table_) || !table_->RecordBuffer) return {};
  std::string image(reinterpret_cast<const char*>(&table_->CurrentRef), sizeof table_->CurrentRef);
  image.append(reinterpret_cast<const char*>(table_->RecordBuffer), table_->BufferSize);
  return image;
}
