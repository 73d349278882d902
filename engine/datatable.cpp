// DataTable: construction, keys, record changes, FindTable.
#include "datatable.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <new>
#include <vector>

#include "engine.h"
#include "engineerror.h"
#include "shellerror.h"
#include "tableinternal.h"
#include "tablepool.h"

namespace {

// Head of the list of tables from InitDataTable until DoneDataTable. New tables go to the tail, so
// walking Next gives creation order.
DataTable* firstTable = nullptr;
// The size last asked for the engine's shared buffer of variable records.
std::int32_t variableBufferSize = 0;
// Never retries until SetDefaultRetryHandler replaces it. InitDataTable copies the current value
// into each new table, so a later replacement leaves existing tables as they are.
RetryHandlerProc defaultRetryHandler = [](const std::string&, std::uint8_t) { return false; };

// The record's first four bytes as a LongInt, read with memcpy at any alignment. AddRecord and
// ModifyRecord refuse a record whose head is not 0.
std::int32_t HeadOf(const std::uint8_t* record) {
  std::int32_t head;
  std::memcpy(&head, record, 4);
  return head;
}

// Writes through memcpy, since an auto-number field may sit at any offset of the work buffer.
void PutField(std::int32_t* field, std::int32_t value) { std::memcpy(field, &value, 4); }

// Sets the sub-operation number for the time of one routine.
class SubOperation {
 public:
  // Sets the number on construction and restores the previous one in the destructor, so every
  // return path and unwinding restore it.
  explicit SubOperation(std::uint16_t number) : previous_(SetSubOperation(number)) {}
  ~SubOperation() { RestoreSubOperation(previous_); }

 private:
  std::uint16_t previous_;
};

// An empty data file is replaced by its ".ALT" copy when there is one (and
// the index is dropped so that the first open rebuilds it); without a copy it
// is deleted so that the first open creates it anew. File errors are ignored.
void RecoverEmptyDataFile(std::string name) {
  namespace fs = std::filesystem;
  // Everything from the first ".DAT" on is cut. "X\CUST.DAT" gives the base "X\CUST" for the
  // ".DAT", ".SAV", ".ALT" and ".IX" names; a name without ".DAT" is used whole as the base.
  if (const auto cut = name.find(".DAT"); cut != std::string::npos) name.resize(cut);
  std::error_code ec;
  const fs::path data = name + ".DAT";
  // Only an existing regular file of size 0 goes on. Anything else, including a failed query,
  // leaves the files as they are.
  if (!fs::is_regular_file(data, ec) || fs::file_size(data, ec) != 0 || ec) return;
  // Beside N.SAV the empty file is the start of a rebuild cut off; the table
  // layer finishes that rebuild from N.SAV.
  if (fs::exists(name + ".SAV", ec)) return;
  // The empty file is removed first so that the rename of the ".ALT" copy finds the name free.
  fs::remove(data, ec);
  const fs::path alt = name + ".ALT";
  if (fs::is_regular_file(alt, ec)) {
    fs::rename(alt, data, ec);
    fs::remove(name + ".IX", ec);
  }
}

// The record buffer is deleted only when InitDataTable allocated it; a caller's buffer is left
// alone. The nulled pointers make a second call do nothing.
void FreeBuffers(DataTable* t) {
  delete[] t->CopyBuffer;
  delete[] t->ReadBuffer;
  if (t->OwnsBuffer) delete[] t->RecordBuffer;
  t->CopyBuffer = t->ReadBuffer = t->RecordBuffer = nullptr;
  t->OwnsBuffer = false;
}

void Unlist(DataTable* t) {
  // Walking a pointer to each link removes the head and an inner table alike. A table that is not
  // listed leaves the list unchanged.
  for (DataTable** p = &firstTable; *p; p = &(*p)->Next) {
    if (*p == t) {
      *p = t->Next;
      t->Next = nullptr;
      return;
    }
  }
}

// Bytes of the record image that a change compares.
std::size_t UsedLength(const DataTable* t, bool work) {
  // Fixed records compare their whole length; variable records compare the length currently held
  // by the work image or the copy image.
  if (!t->VariableRecords) return t->RecordLength;
  return work ? t->WorkLength : t->CopyLength;
}

bool WorkEqualsCopy(const DataTable* t) {
  const std::size_t n = UsedLength(t, true);
  // Different lengths count as a change without comparing any bytes.
  return n == UsedLength(t, false) && std::memcmp(t->RecordBuffer, t->CopyBuffer, n) == 0;
}

// One key change of a modify: the new key added, and whether the old key
// was removed.
struct KeyChange {
  int keyNr;
  ZKRKeyStr oldKey;
  ZKRKeyStr newKey;
  // False when the old key was missing from the index or its removal failed; the undo then only
  // deletes the new key.
  bool oldRemoved;
};

// Puts the keys of the changes back as they were, last change first.
void UndoKeyChanges(DataTable* t, const std::vector<KeyChange>& changes) {
  // Reverse order undoes the latest change first. A failed re-add or delete pushes an undo error
  // of class 7 with the key number, and the remaining changes are still undone.
  for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
    bool ok = true;
    if (it->oldRemoved && t->AddKeyRaw(it->keyNr, t->CurrentRef, it->oldKey) != 0) ok = false;
    if (t->DeleteKeyRaw(it->keyNr, t->CurrentRef, it->newKey) != 0) ok = false;
    if (!ok) PushError(t, -1, 7, t->CurrentRef, static_cast<std::uint16_t>(it->keyNr),
                       kShellUndoFailed);
  }
}

// The open durable step: its depth and the flushing tables it changed, in
// the order of their first change.
int stepDepth = 0;
// Filled by FlushIfAsked only while a step is open, each table once. The outermost Commit settles
// them, and DoneDataTable drops a table it closes.
std::vector<DataTable*> stepTables;

// After a change (or its undoing) the files reach the disk before the call
// returns when the table asks for it; inside a durable step, when the step
// ends.
void FlushIfAsked(DataTable* t) {
  // Nothing happens without the table's flag, after a fatal status, or while the table is closed.
  // Inside a step the table is only listed; outside one it is settled now, and a failure is pushed
  // as an engine error.
  if (!t->FlushAfterChange || ShellStatus > 2 || !t->Fileblock) return;
  if (stepDepth > 0) {
    if (std::find(stepTables.begin(), stepTables.end(), t) == stepTables.end())
      stepTables.push_back(t);
    return;
  }
  if (t->SettleRaw() != 0) PushEngineError(t, 1);
}

// Gives each auto-numbered field the highest number under its key's prefix
// plus one (1 when there is none). False when the add must end.
bool AssignAutoNumbers(DataTable* t) {
  // The prefix is the key minus its last five characters, or empty for a shorter key. The search
  // starts from the prefix padded with 0xFF bytes to full length and the largest reference, with
  // direction -1. A found key that begins with the prefix supplies the last number: a tail
  // decoding to 41 gives 42. Class 1, or an entry under another prefix, gives 1.
  for (int k = 1; k <= t->KeyCount; ++k) {
    std::int32_t* field = t->Keys[k - 1].AutoNumberField;
    if (!field) continue;
    const ZKRKeyStr key = t->CallBuildKeyProc(t->RecordBuffer, k);
    const ZKRKeyStr prefix = key.substr(0, key.size() >= 5 ? key.size() - 5 : 0);
    ZKRKeyStr found = prefix;
    found.resize(kMaxKeyStrLength, '\xFF');
    std::int32_t ref = std::numeric_limits<std::int32_t>::max();
    const int cls = t->FindKeyAndRefRaw(k, ref, -1, found);
    if (cls >= 2) {
      PushEngineError(t, 1);
      return false;
    }
    std::int32_t next = 1;
    if (cls == 0 && found.compare(0, prefix.size(), prefix) == 0) {
      const std::string_view tail = std::string_view(found).substr(prefix.size());
      const std::int32_t n = KeyStrToLong(tail);
      // The tail must be exactly five characters in number form, and the largest LongInt is
      // refused because adding one would overflow. Either case ends the add with an auto-number
      // error of class 2.
      if (tail.size() != 5 || !IsLongKeyStr(tail) || n == std::numeric_limits<std::int32_t>::max()) {
        PushError(t, -1, 2, 0, static_cast<std::uint16_t>(k), kShellAutoNumberFailed);
        return false;
      }
      // A negative number gives 1, so a new field value is never below 1.
      next = n + 1 < 1 ? 1 : n + 1;
    }
    // Clears the engine's error left by a search that ended with class 1.
    ResetEngineError();
    PutField(field, next);
  }
  return true;
}

}  // namespace

// The address is matched against the list first, so Identity is read only from a listed table and
// an unlisted pointer is never dereferenced.
bool IsLiveTable(const DataTable* table) {
  if (!table) return false;
  for (const DataTable* t = firstTable; t; t = t->Next)
    if (t == table) return t->Identity == kLiveTableIdentity;
  return false;
}

DataTable* FirstTable() { return firstTable; }

// ASCII lower-case letters become upper case and three further byte values are mapped to others.
// Every other byte is kept, so the result has the alias's length.
std::string UpperAlias(const std::string& alias) {
  std::string s = alias;
  for (char& c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z')
      c = static_cast<char>(b - 32);
    else if (b == 129)
      c = static_cast<char>(154);
    else if (b == 132)
      c = static_cast<char>(142);
    else if (b == 148)
      c = static_cast<char>(153);
  }
  return s;
}

void SetDefaultRetryHandler(RetryHandlerProc handler) { defaultRetryHandler = std::move(handler); }

// The empty-file recovery runs before the operation begins. The full name is cut to 192 bytes and
// the alias to 40 before upper-casing. Each failure frees whatever was allocated, pushes its code
// and ends the operation, returning nullptr.
DataTable* InitDataTable(const std::string& alias, const std::string& fileName, bool saveMode,
                         bool shared, bool variableRecords, bool createIfMissing,
                         std::uint16_t recordLength, std::uint16_t keyCount,
                         std::uint8_t* recordBuffer, std::uint16_t bufferSize,
                         BuildKeyProc buildKeyProc, std::uint16_t retryCount) {
  if (!fileName.empty()) RecoverEmptyDataFile(ProgramDirectory + fileName);
  const std::string fullName = (ProgramDirectory + fileName).substr(0, 192);
  const std::string upperAlias = UpperAlias(alias.substr(0, 40));

  if (!BeginTableOperation(nullptr, kOpInitDataTable)) {
    EndTableOperation(nullptr);
    return nullptr;
  }
  auto fail = [&](DataTable* t, std::int32_t code, std::int32_t step) -> DataTable* {
    if (t) {
      FreeBuffers(t);
      delete t;
    }
    PushCode(nullptr, code, step);
    EndTableOperation(nullptr);
    return nullptr;
  };
  if (!FileManagerStarted()) return fail(nullptr, kShellNotStarted, 1);

  std::int32_t code = 0;
  // The first failing check sets the code, pushed with step 2. For example, a record length of 100
  // with a buffer of 100 passes only for fixed records, and a buffer of 120 passes only for
  // variable ones.
  if (upperAlias.empty())
    code = kShellEmptyAlias;
  else if (FindTableQuiet(upperAlias))
    code = kShellAliasUsed;
  else if (fileName.empty())
    code = kShellEmptyFileName;
  else if (recordLength < 21)
    code = kShellRecordLengthTooSmall;
  else if (keyCount > 110)
    code = kShellTooManyKeys;
  else if (keyCount > 0 && !buildKeyProc)
    code = kShellNoBuildKeyProc;
  else if (variableRecords && recordLength >= bufferSize)
    code = kShellVariableBufferSize;
  else if (!variableRecords && recordLength != bufferSize)
    code = kShellBufferSizeDiffers;
  if (code) return fail(nullptr, code, 2);

  // The nothrow forms return null instead of throwing, which becomes kShellNoBufferMemory with
  // steps 3 to 5.
  auto* t = new (std::nothrow) DataTable;
  if (!t) return fail(nullptr, kShellNoBufferMemory, 3);
  if (recordBuffer) {
    t->RecordBuffer = recordBuffer;
  } else {
    t->RecordBuffer = new (std::nothrow) std::uint8_t[bufferSize]();
    if (!t->RecordBuffer) return fail(t, kShellNoBufferMemory, 3);
    t->OwnsBuffer = true;
  }
  t->CopyBuffer = new (std::nothrow) std::uint8_t[bufferSize]();
  if (!t->CopyBuffer) return fail(t, kShellNoBufferMemory, 4);
  t->ReadBuffer = new (std::nothrow) std::uint8_t[bufferSize]();
  if (!t->ReadBuffer) return fail(t, kShellNoBufferMemory, 5);
  try {
    t->Keys.resize(keyCount);
  } catch (const std::bad_alloc&) {
    return fail(t, kShellNoKeyMemory, 6);
  }
  // The shared buffer only grows here, to the new record length. After a failed set its size stays
  // 0, so the next variable table tries again.
  if (variableRecords && variableBufferSize < recordLength) {
    ReleaseVariableBuffer();
    variableBufferSize = 0;
    if (!SetVariableBuffer(recordLength)) return fail(t, kShellNoVariableBuffer, 7);
    variableBufferSize = recordLength;
  }

  t->Next = nullptr;
  DataTable** tail = &firstTable;
  while (*tail) tail = &(*tail)->Next;
  *tail = t;
  t->Identity = kLiveTableIdentity;
  t->Fileblock = nullptr;
  t->FileName = fullName;
  t->Alias = upperAlias;
  t->SaveMode = saveMode;
  // Shared only when asked and the engine is not single-user.
  t->Shared = shared && !EngineSingleUser();
  t->VariableRecords = variableRecords;
  t->CreateIfMissing = createIfMissing;
  t->RecordLength = recordLength;
  t->KeyCount = keyCount;
  t->BufferSize = bufferSize;
  // -1 marks no current, read or copy record. Variable tables start with used lengths 0, fixed
  // ones with the whole buffer.
  t->CurrentRef = t->ReadRef = t->CopyRef = -1;
  t->VarReadLimit = 65520;
  t->VarWriteLength = 0;
  const std::uint16_t used = variableRecords ? 0 : bufferSize;
  t->WorkLength = t->ReadLength = t->CopyLength = used;
  t->RetryHandlerProc = defaultRetryHandler;
  t->BuildKeyProc = std::move(buildKeyProc);
  t->RebuildProgressProc = nullptr;
  t->RetryCount = retryCount;
  t->FlushAfterChange = false;
  t->PositionKeyNr = 0;
  EndTableOperation(nullptr);
  return t;
}

// The table is closed, unlisted and dropped from the open step before its keys and buffers are
// freed. The DataTable object itself is not deleted here.
void DoneDataTable(DataTable* table) {
  if (BeginTableOperation(table, kOpDoneDataTable)) {
    SubOperation sub(kSubOpDoneDataTable);
    CloseTable(table);
    Unlist(table);
    // Closed, so durable: the step has nothing left to do for it.
    std::erase(stepTables, table);
    // With variable tables of 800 and 300 bytes, ending the 800 one sets the buffer to 300. Ending
    // the last variable table releases it and leaves the size 0, as does a failed set.
    if (table->VariableRecords) {
      // The shared buffer shrinks to the largest remaining variable table.
      std::int32_t largest = 0;
      for (const DataTable* t = firstTable; t; t = t->Next)
        if (t->VariableRecords && t->RecordLength > largest) largest = t->RecordLength;
      if (largest < variableBufferSize) {
        ReleaseVariableBuffer();
        variableBufferSize = 0;
        if (largest > 0 && SetVariableBuffer(largest)) variableBufferSize = largest;
      }
    }
    table->FreeKeyDescriptors();
    FreeBuffers(table);
    table->Identity = 0;
  }
  EndTableOperation(table);
}

void DefineKey(DataTable* table, int keyNr, int keyLength, bool allowDuplicates) {
  if (BeginTableOperation(table, kOpDefineKey)) {
    // The key number must be within 1..KeyCount (class 1), and the length within
    // 1..kMaxKeyStrLength (class 2). Success replaces the whole descriptor of that key.
    if (keyNr < 1 || keyNr > table->KeyCount)
      PushError(table, -1, 1, 0, static_cast<std::uint16_t>(keyNr), kShellKeyNumberTooHigh);
    else if (keyLength > kMaxKeyStrLength)
      PushError(table, -1, 2, 0, static_cast<std::uint16_t>(keyNr), kShellKeyTooLong);
    else if (keyLength <= 0)
      PushError(table, -1, 2, 0, static_cast<std::uint16_t>(keyNr), kShellKeyLengthZero);
    else
      table->Keys[keyNr - 1] = KeyDescriptor{true, static_cast<std::uint8_t>(keyLength),
                                             allowDuplicates, nullptr, 1, 1};
  }
  EndTableOperation(table);
}

// The field must hold a whole LongInt inside the work buffer, and key k must
// end in the five-character form of it: probed with 0 and with the largest
// number on a work buffer of 1 bytes.
void SetAutoNumberField(DataTable* table, int keyNr, std::int32_t* field) {
  if (BeginTableOperation(table, kOpSetAutoNumberField)) {
    const auto k = static_cast<std::uint16_t>(keyNr);
    // The unsigned offset is used only after the field is known to lie at or above the buffer
    // start. offset + 4 within BufferSize then holds the whole LongInt.
    const auto offset = reinterpret_cast<std::uintptr_t>(field) -
                        reinterpret_cast<std::uintptr_t>(table->RecordBuffer);
    if (keyNr < 1 || keyNr > table->KeyCount || !table->Keys[keyNr - 1].Defined) {
      PushError(table, -1, 1, 0, k, kShellAutoKeyUndefined);
    } else if (!field || reinterpret_cast<std::uintptr_t>(field) <
                             reinterpret_cast<std::uintptr_t>(table->RecordBuffer) ||
               offset + 4 > table->BufferSize) {
      PushError(table, -1, 2, 0, k, kShellAutoFieldOutside);
    } else {
      // The probe overwrites the whole work buffer with 1 bytes, and RestoreFromCopy is called
      // afterwards whatever the outcome.
      std::memset(table->RecordBuffer, 1, table->BufferSize);
      PutField(field, 0);
      ZKRKeyStr key = table->CallBuildKeyProc(table->RecordBuffer, keyNr);
      // The first probe needs the last five characters in number form decoding to 0, and the
      // second needs them to decode to the largest LongInt. Only both together register the field;
      // otherwise a class 3 key-form error is pushed.
      bool ok = key.size() >= 5 && IsLongKeyStr(key.substr(key.size() - 5)) &&
                KeyStrToLong(key.substr(key.size() - 5)) == 0;
      PutField(field, std::numeric_limits<std::int32_t>::max());
      key = table->CallBuildKeyProc(table->RecordBuffer, keyNr);
      ok = ok && key.size() >= 5 &&
           KeyStrToLong(key.substr(key.size() - 5)) == std::numeric_limits<std::int32_t>::max();
      if (ok)
        table->Keys[keyNr - 1].AutoNumberField = field;
      else
        PushError(table, -1, 3, 0, k, kShellAutoKeyForm);
      table->RestoreFromCopy();
    }
  }
  EndTableOperation(table);
}

void SetFlushAfterChange(DataTable* table, bool on) {
  if (BeginTableOperation(table, kOpSetFlushAfterChange)) table->FlushAfterChange = on;
  EndTableOperation(table);
}

void SetRetryHandler(DataTable* table, std::uint16_t retryCount, RetryHandlerProc handler) {
  if (BeginTableOperation(table, kOpSetRetryHandler)) {
    table->RetryCount = retryCount;
    table->RetryHandlerProc = std::move(handler);
  }
  EndTableOperation(table);
}

void GetRetryHandler(DataTable* table, std::uint16_t& retryCount, RetryHandlerProc& handler) {
  if (BeginTableOperation(table, kOpGetRetryHandler)) {
    retryCount = table->RetryCount;
    handler = table->RetryHandlerProc;
  }
  EndTableOperation(table);
}

void SetRebuildProgress(DataTable* table, RebuildProgressProc proc) {
  if (BeginTableOperation(table, kOpSetRebuildProgress)) table->RebuildProgressProc = std::move(proc);
  EndTableOperation(table);
}

void SetVarReadLimit(DataTable* table, std::uint16_t limit) {
  // Limits below 4 are refused, and the old limit is kept.
  if (BeginTableOperation(table, kOpSetVarReadLimit)) {
    if (limit < 4)
      PushCode(table, kShellReadLimitTooSmall, 1);
    else
      table->VarReadLimit = limit;
  }
  EndTableOperation(table);
}

std::uint8_t* GetRecordBuffer(DataTable* table) {
  std::uint8_t* buffer = nullptr;
  if (BeginTableOperation(table, kOpGetRecordBuffer)) buffer = table->RecordBuffer;
  EndTableOperation(table);
  return buffer;
}

void ClearRecordBuffer(DataTable* table) {
  // Zeroes all BufferSize bytes, not only the record length.
  if (BeginTableOperation(table, kOpClearRecordBuffer)) std::memset(table->RecordBuffer, 0, table->BufferSize);
  EndTableOperation(table);
}

namespace {

// The key of index keyNr built from `record`, or from the work buffer when
// it is nullptr (the table is checked before its buffer is looked at).
ZKRKeyStr KeyOperation(DataTable* table, std::uint16_t code, int keyNr, const std::uint8_t* record) {
  // Stays empty when the operation cannot begin or keyNr is outside 1..KeyCount.
  ZKRKeyStr key;
  if (BeginTableOperation(table, code)) {
    if (keyNr < 1 || keyNr > table->KeyCount)
      PushError(table, -1, 1, 0, static_cast<std::uint16_t>(keyNr), kShellKeyNumberTooHigh);
    else
      key = table->CallBuildKeyProc(record ? record : table->RecordBuffer, keyNr);
  }
  EndTableOperation(table);
  return key;
}

}  // namespace

ZKRKeyStr BuildKey(DataTable* table, int keyNr) { return KeyOperation(table, kOpBuildKey, keyNr, nullptr); }

ZKRKeyStr BuildKeyOf(DataTable* table, int keyNr, const std::uint8_t* record) {
  return KeyOperation(table, kOpBuildKeyOf, keyNr, record);
}

void AddRecord(DataTable* table) {
  // Order: head check, auto numbers, record write, then keys 1..KeyCount. A failed write restores
  // CurrentRef. When key k fails, keys 1..k-1 are deleted again and the record is removed, with
  // undo failures pushed as class 4. With three keys and key 3 failing, keys 1 and 2 and the
  // record go. FlushIfAsked runs on every path.
  if (BeginTableOperation(table, kOpAddRecord)) {
    SubOperation sub(kSubOpAddRecord);
    DataTable* t = table;
    const std::int32_t previousRef = t->CurrentRef;
    if (HeadOf(t->RecordBuffer) != 0) {
      PushCode(t, kShellAddHeadNotZero, 1);
    } else if (AssignAutoNumbers(t)) {
      NoteCursorMoved(t);
      MarkWritingOperation(t);
      if (t->AddRecordRaw() != 0) {
        PushError(t, -1, 3, t->CurrentRef, 0, EngineError);
        t->CurrentRef = previousRef;
      } else {
        const std::int32_t ref = t->CurrentRef;
        for (int k = 1; k <= t->KeyCount; ++k) {
          const ZKRKeyStr key = t->CallBuildKeyProc(t->RecordBuffer, k);
          if (t->AddKeyRaw(k, ref, key) == 0) continue;
          PushError(t, -1, 1, ref, static_cast<std::uint16_t>(k), EngineError);
          for (int j = 1; j < k; ++j) {
            if (t->DeleteKeyRaw(j, ref, t->CallBuildKeyProc(t->RecordBuffer, j)) != 0)
              PushError(t, 4, 4, ref, static_cast<std::uint16_t>(j), EngineError);
          }
          if (t->DeleteRecordRaw() != 0) PushError(t, 4, 5, ref, 0, EngineError);
          t->CurrentRef = previousRef;
          break;
        }
        // The written record is kept only when no error at all is pending.
        if (ShellStatus == 0) t->KeepWrittenRecord();
      }
    }
    FlushIfAsked(t);
  }
  EndTableOperation(table);
}

void ModifyRecord(DataTable* table) {
  if (BeginTableOperation(table, kOpModifyRecord)) {
    SubOperation sub(kSubOpModifyRecord);
    DataTable* t = table;
    // Refused without a current record and with a head not 0. An unchanged image writes nothing
    // and flushes nothing.
    if (t->CurrentRef <= 0) {
      PushCode(t, kShellModifyNoCurrent, 1);
    } else if (HeadOf(t->RecordBuffer) != 0) {
      PushCode(t, kShellModifyHeadNotZero, 2);
    } else if (!WorkEqualsCopy(t)) {
      MarkWritingOperation(t);
      if (t->VariableRecords && t->VarWriteLength > 0) t->ClearPastEnd(t->RecordBuffer, t->VarWriteLength);
      std::vector<KeyChange> changes;
      bool failed = false;
      for (int k = 1; k <= t->KeyCount && !failed; ++k) {
        const auto kn = static_cast<std::uint16_t>(k);
        ZKRKeyStr newKey = t->CallBuildKeyProc(t->RecordBuffer, k);
        ZKRKeyStr oldKey = t->CallBuildKeyProc(t->CopyBuffer, k);
        // Only keys whose value changed are touched. The new key is added before the old one is
        // removed, so the record always keeps an entry under that key.
        if (newKey == oldKey) continue;
        if (t->AddKeyRaw(k, t->CurrentRef, newKey) != 0) {
          PushError(t, -1, 1, t->CurrentRef, kn, EngineError);
          failed = true;
          break;
        }
        KeyChange change{k, std::move(oldKey), std::move(newKey), false};
        const int cls = t->DeleteKeyRaw(k, t->CurrentRef, change.oldKey);
        // Class 0 means the old key was removed. Class 1, a missing old key, is noted in
        // PosErrorDeleteKey and passed over. Higher classes stop the loop.
        if (cls == 0) {
          change.oldRemoved = true;
        } else if (cls == 1) {
          // The index did not hold the old key: passed over and noted.
          ErrorHandler().PosErrorDeleteKey = true;
          ResetEngineError();
        } else {
          PushError(t, -1, 5, t->CurrentRef, kn, EngineError);
          failed = true;
        }
        // The change is recorded even when its old key could not be removed, so the undo still
        // deletes the new key.
        changes.push_back(std::move(change));
      }
      // The record is written only after every key change has succeeded. Any failure, including
      // the write, undoes all recorded key changes in reverse.
      if (!failed && t->PutRecordRaw() != 0) {
        PushError(t, -1, 6, t->CurrentRef, 0, EngineError);
        failed = true;
      }
      if (failed)
        UndoKeyChanges(t, changes);
      else
        t->KeepWrittenRecord();
      FlushIfAsked(t);
    }
  }
  EndTableOperation(table);
}

void DeleteRecord(DataTable* table, int mode) {
  if (BeginTableOperation(table, kOpDeleteRecord)) {
    SubOperation sub(kSubOpDeleteRecord);
    DataTable* t = table;
    // Delete needs an unchanged work image of the record last copied, checked before the current
    // record.
    if (!WorkEqualsCopy(t) || t->CurrentRef != t->CopyRef) {
      PushError(t, -1, 1, t->CurrentRef, 0, kShellRecordChanged);
    } else if (t->CurrentRef <= 0) {
      PushCode(t, kShellDeleteNoCurrent, 2);
    } else {
      MarkWritingOperation(t);
      const std::int32_t ref = t->CurrentRef;
      bool failed = false;
      // Keys go first and the record last. A missing key is noted and passed over, while any other
      // failure stops before the record is touched.
      for (int k = 1; k <= t->KeyCount; ++k) {
        const int cls = t->DeleteKeyRaw(k, ref, t->CallBuildKeyProc(t->RecordBuffer, k));
        if (cls == 1) {
          ErrorHandler().PosErrorDeleteKey = true;
          ResetEngineError();
        } else if (cls != 0) {
          PushError(t, -1, 1, ref, static_cast<std::uint16_t>(k), EngineError);
          failed = true;
          break;
        }
      }
      if (!failed) {
        const int cls = t->DeleteRecordRaw();
        // All three references become -1 even when the record delete fails.
        t->CurrentRef = t->ReadRef = t->CopyRef = -1;
        if (cls != 0) PushError(t, -1, 1, ref, 0, EngineError);
      }
      // Modes 1 to 4 reposition from the deleted record's number, set back into CurrentRef and
      // CopyRef first. kSteps gives the step of a too high PositionKeyNr by mode, so mode 3 gives
      // 6. Without a position key, record order is used: 1 Last, 2 First, 3 Next, 4 Prev.
      if (ShellStatus == 0 && mode >= 1 && mode <= 4) {
        t->CurrentRef = t->CopyRef = ref;
        static const std::int32_t kSteps[] = {0, 8, 9, 6, 7};
        if (t->PositionKeyNr > t->KeyCount) {
          PushCode(t, kShellRepositionKeyTooHigh, kSteps[mode]);
        } else if (t->PositionKeyNr == 0) {
          static const RecordOrderMove kMoves[] = {RecordOrderMove::First, RecordOrderMove::Last,
                                                   RecordOrderMove::First, RecordOrderMove::Next,
                                                   RecordOrderMove::Prev};
          ReadInRecordOrder(t, kMoves[mode]);
        } else if (mode == 1) {
          ReadLastAtKey(t, t->PositionKeyNr);
        } else if (mode == 2) {
          ReadFirstAtKey(t, t->PositionKeyNr);
        } else {
          ReadNextAtKey(t, t->PositionKeyNr, mode == 3);
        }
      }
      // Mode 0, or any error, leaves no current record.
      if (mode == 0 || ShellStatus != 0) t->CurrentRef = t->CopyRef = -1;
      FlushIfAsked(t);
    }
  }
  EndTableOperation(table);
}

void DeleteTableFiles(DataTable* table) {
  if (BeginTableOperation(table, kOpDeleteTableFiles)) {
    SubOperation sub(kSubOpDeleteTableFiles);
    // Files are deleted only when validation passes and CloseTable returns true. A failed delete
    // is pushed as an engine error with step 2.
    if (const std::int32_t code = table->ValidateTable(); code != 0) {
      PushCode(table, code, 1);
    } else if (CloseTable(table) && table->DeleteTableFileblock() != 0) {
      PushEngineError(table, 2);
    }
  }
  EndTableOperation(table);
}

void FlushTable(DataTable* table) {
  // Only an open table is flushed; a closed one is passed over without an error.
  if (BeginTableOperation(table, 0x106D) && table->Fileblock && table->FlushRaw() != 0)
    PushEngineError(table, 1);
  EndTableOperation(table);
}

// Only the step that raises the depth from 0 is outer; inner steps only count.
DurableStep::DurableStep() : outer_(stepDepth++ == 0) {}

DurableStep::~DurableStep() {
  if (done_) return;
  // While unwinding nothing is settled, and the list is cleared once the depth is back at 0.
  if (std::uncaught_exceptions() > 0) {
    // Unwinding from a halt, which closed every table: nothing to make durable.
    done_ = true;
    if (--stepDepth == 0) stepTables.clear();
    return;
  }
  Commit();
}

// A second call returns true at once, and an inner commit only lowers the depth. The outer one
// swaps the list out, settles the tables in order of first change, and returns false at the first
// nonzero ShellStatus, leaving the rest unsettled.
bool DurableStep::Commit() {
  if (done_) return true;
  done_ = true;
  --stepDepth;
  if (!outer_) return true;
  std::vector<DataTable*> tables;
  tables.swap(stepTables);
  for (DataTable* t : tables) {
    // A table that the pool closed meanwhile was flushed by its close.
    if (BeginTableOperation(t, 0x106D) && t->Fileblock && t->SettleRaw() != 0)
      PushEngineError(t, 1);
    EndTableOperation(t);
    if (ShellStatus != 0) return false;
  }
  return true;
}

void EnsureTableOpen(DataTable* table) {
  // Begins and ends an operation with no work between; LockTable and UnlockTable do the same with
  // their own codes.
  BeginTableOperation(table, kOpEnsureTableOpen);
  EndTableOperation(table);
}

void LockTable(DataTable* table) {
  BeginTableOperation(table, kOpLockTable);
  EndTableOperation(table);
}

void UnlockTable(DataTable* table) {
  BeginTableOperation(table, kOpUnlockTable);
  EndTableOperation(table);
}

// These return false for any table without looking at it.
bool TableShared(DataTable*) { return false; }
bool TableReadLocked(DataTable*) { return false; }
bool TableWriteLocked(DataTable*) { return false; }

// Expects an alias already in upper case. No error is pushed when none matches.
DataTable* FindTableQuiet(const std::string& upperAlias) {
  for (DataTable* t = firstTable; t; t = t->Next)
    if (UpperAlias(t->Alias) == upperAlias) return t;
  return nullptr;
}

DataTable* FindTable(const std::string& alias) {
  DataTable* found = nullptr;
  if (BeginGlobalOperation(kOpFindTable)) {
    // The same cut to 40 bytes and upper-casing as in InitDataTable, so the alias given there
    // finds its table. A miss pushes kShellNoSuchTable.
    found = FindTableQuiet(UpperAlias(alias.substr(0, 40)));
    if (!found) PushCode(nullptr, kShellNoSuchTable, 1);
  }
  EndGlobalOperation();
  return found;
}
