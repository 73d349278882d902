#include "logrebuild.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

#include "contestqsorecord.h"
#include "datafileopen.h"
#include "datafiles.h"
#include "datatable.h"
#include "logfileswap.h"
#include "qsoindexes.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

const char* const kTempBuildFailed = "Fehler beim Aufbau der tempor\xE4ren Datenbank";
const char* const kRebuildFailed = "Fehler beim Neuaufbau der Datenbank";
constexpr int kTempIdKey = 1;

using RecordBytes = std::array<std::uint8_t, ContestQsoRecord::Size>;

// The record id, a LongInt at offset 4 (little-endian).
void WriteRecordId(RecordBytes& bytes, std::int32_t id) {
  const auto v = static_cast<std::uint32_t>(id);
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void Report(const LogRebuild& how, const char* text) {
  if (how.Error) how.Error(text);
}

// Copies the QSOs of the live log into the emptied QZLKTEMP.
bool CopyToTemp(const LogRebuild& how) {
  ContestQsoRecord r;
  std::int32_t read = 0;
  for (FirstRecord(QsoTable, how.CopyKey); ShellStatus == 0; NextRecord(QsoTable, how.CopyKey)) {
    r.ReadFrom(QsoBuffer);
    if (++read % 10 == 0 && how.Position) how.Position(read);
    if (r.IsBandChangeMarker()) continue;
    const std::int32_t id = r.RecordId;
    r.RecordId = 0;
    r.WriteTo(TempLogBuffer);
    AddRecord(TempLogTable);
    if (ShellStatus != 0) return false;
    if (how.KeepIds && !KeepQsoRecordId(TempLogTable, TempLogBuffer, id)) return false;
  }
  return true;
}

// QZLKTEMP in the order of its record ids.
class TempLogSource : public RebuildSource {
 public:
  bool Next(ContestQsoRecord& qso) override {
    if (started_) {
      NextRecord(TempLogTable, kTempIdKey);
    } else {
      FirstRecord(TempLogTable, kTempIdKey);
      started_ = true;
    }
    if (ShellStatus != 0) return false;
    qso.ReadFrom(TempLogBuffer);
    return true;
  }

 private:
  bool started_ = false;
};

// The emptied work log.
class WorkLog : public RebuiltLog {
 public:
  WorkLog(DataTable* table, std::uint8_t* buffer) : table_(table), buffer_(buffer) {}
  bool Add(const ContestQsoRecord& record, std::int32_t keptId) override {
    record.WriteTo(buffer_);
    AddRecord(table_);
    if (ShellStatus != 0) return false;
    return keptId == 0 || KeepQsoRecordId(table_, buffer_, keptId);
  }
  void Walk(int keyNumber, const std::string& from,
            const std::function<bool(const ContestQsoRecord&)>& visit) override {
    ContestQsoRecord found;
    for (SearchRecord(table_, keyNumber, from); ShellStatus == 0; NextRecord(table_, keyNumber)) {
      found.ReadFrom(buffer_);
      if (!visit(found)) break;
    }
  }
  bool Find(int keyNumber, const std::string& key, ContestQsoRecord& found) override {
    FindRecord(table_, keyNumber, key);
    if (ShellStatus != 0) return false;
    found.ReadFrom(buffer_);
    return true;
  }

 private:
  DataTable* table_;
  std::uint8_t* buffer_;
};

// The live log read once: its QSOs in the order of the copy, numbered as
// QZLKTEMP would number them, and the bytes of every record slot.
struct LiveLog {
  std::vector<ContestQsoRecord> Copy;
  std::vector<RecordBytes> Slots;  // Slots[n - 1] is record n
};

// False when the data file has free slots or cannot be read whole.
bool ReadLiveLog(const LogRebuild& how, LiveLog& live) {
  const std::int32_t used = UsedRecords(QsoTable);
  std::int32_t slots = -1;
  EnsureTableOpen(QsoTable);
  if (used < 0 || !QsoTable->Fileblock || QsoTable->SlotCount(slots) != 0 || slots - 1 != used) return false;
  live.Slots.assign(static_cast<std::size_t>(used), RecordBytes{});
  live.Copy.reserve(static_cast<std::size_t>(used));
  std::vector<bool> seen(static_cast<std::size_t>(used), false);
  std::int32_t read = 0;
  for (FirstRecord(QsoTable, how.CopyKey); ShellStatus == 0; NextRecord(QsoTable, how.CopyKey)) {
    const std::int32_t ref = CurrentRef(QsoTable);
    if (ref < 1 || ref > used || seen[static_cast<std::size_t>(ref - 1)]) return false;
    seen[static_cast<std::size_t>(ref - 1)] = true;
    std::memcpy(live.Slots[static_cast<std::size_t>(ref - 1)].data(), QsoBuffer, ContestQsoRecord::Size);
    if (++read % 10 == 0 && how.Position) how.Position(read);
    ContestQsoRecord r;
    r.ReadFrom(QsoBuffer);
    if (r.IsBandChangeMarker()) continue;
    if (!how.KeepIds) r.RecordId = static_cast<std::int32_t>(live.Copy.size()) + 1;
    live.Copy.push_back(std::move(r));
  }
  return read == used;
}

// The copy, each QSO handed on once.
class LiveCopySource : public RebuildSource {
 public:
  explicit LiveCopySource(std::vector<ContestQsoRecord>& copy) : copy_(copy) {}
  bool Next(ContestQsoRecord& qso) override {
    if (next_ == copy_.size()) return false;
    qso = std::move(copy_[next_++]);
    return true;
  }

 private:
  std::vector<ContestQsoRecord>& copy_;
  std::size_t next_ = 0;
};

// The rebuild held against the live log: each add must give the bytes of
// the live record in the slot it would fill. The records added so far are
// the live ones below that slot; the searches see them through their
// indexes held in memory.
class LiveLogCheck : public RebuiltLog {
 public:
  explicit LiveLogCheck(const std::vector<RecordBytes>& slots) : slots_(slots) { indexes_.Reserve(slots.size()); }
  bool Add(const ContestQsoRecord& record, std::int32_t keptId) override {
    if (added_ == slots_.size()) return false;
    const std::int32_t id = keptId != 0 ? keptId : highestId_ + 1;
    RecordBytes bytes;
    record.WriteTo(bytes.data());
    WriteRecordId(bytes, id);
    if (bytes != slots_[added_]) return false;
    highestId_ = std::max(highestId_, id);
    ++added_;
    indexes_.Add(static_cast<std::int32_t>(added_), bytes.data());
    return true;
  }
  void Walk(int keyNumber, const std::string& from,
            const std::function<bool(const ContestQsoRecord&)>& visit) override {
    indexes_.Walk(keyNumber, from, visit);
  }
  bool Find(int keyNumber, const std::string& key, ContestQsoRecord& found) override {
    return indexes_.Find(keyNumber, key, found);
  }
  bool Complete() const { return added_ == slots_.size(); }

 private:
  const std::vector<RecordBytes>& slots_;
  std::size_t added_ = 0;
  std::int32_t highestId_ = 0;
  QsoIndexes indexes_;
};

// Whether the rebuild would write the data file the live log has.
bool AlreadyRebuilt(const LogRebuild& how) {
  if (how.Maximum) how.Maximum(UsedRecords(QsoTable));
  LiveLog live;
  if (!ReadLiveLog(how, live)) return false;
  // An empty log costs nothing to write anew.
  if (live.Slots.empty()) return false;
  LiveCopySource source(live.Copy);
  LiveLogCheck check(live.Slots);
  return how.Fill(source, check) && check.Complete();
}

}  // namespace

bool KeepQsoRecordId(DataTable* table, std::uint8_t* buffer, std::int32_t id) {
  ContestQsoRecord r;
  r.ReadFrom(buffer);
  r.RecordId = id;
  r.WriteTo(buffer);
  ModifyRecord(table);
  return ShellStatus == 0;
}

bool RebuildLogSafely(const LogRebuild& how) {
  const auto workName = ContestLogWorkName(how.ContestNumber);
  if (!QsoTable || !workName || !how.Fill) return false;
  if (!how.AlwaysRewrite && AlreadyRebuilt(how)) return true;
  if (!OpenTempLog()) return false;
  // QZLKTEMP only ever holds a copy: the live log stays complete until the
  // rebuilt one replaces it.
  DeleteTableFiles(TempLogTable);
  if (how.Maximum) how.Maximum(UsedRecords(QsoTable));
  if (!CopyToTemp(how)) {
    Report(how, kTempBuildFailed);
    CloseTempLog();
    return false;
  }
  if (how.Maximum) how.Maximum(UsedRecords(TempLogTable));

  DataTable* work = nullptr;
  std::uint8_t* workBuffer = nullptr;
  if (!OpenDataFile(ContestLogDefinition, *workName, work, workBuffer)) {
    Report(how, kRebuildFailed);
    CloseTempLog();
    return false;
  }
  DeleteTableFiles(work);
  EnsureTableOpen(work);  // an empty log still gets its files
  SetFlushAfterChange(work, false);
  TempLogSource source;
  WorkLog target(work, workBuffer);
  bool rebuilt = how.Fill(source, target);
  if (rebuilt) {
    FlushTable(work);
    rebuilt = ShellStatus == 0;
  }
  const std::string workFile = work->FileName;
  if (rebuilt) {
    CloseTable(work);
  } else {
    Report(how, kRebuildFailed);
    DeleteTableFiles(work);
  }
  ReleaseTable(work, workBuffer);
  CloseTempLog();
  if (!rebuilt) return false;

  const std::string liveFile = QsoTable->FileName;
  CloseTable(QsoTable);
  const bool replaced = ReplaceLogFiles(liveFile, workFile, how.AfterSwapStep);
  if (!replaced) Report(how, kRebuildFailed);
  return replaced;
}
