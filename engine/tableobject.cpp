// The table object base: the retrying wrappers around the engine operations,
// the definition checks, open with the layout check, create, delete and
// rebuild.
#include "tableobject.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine.h"
#include "engineerror.h"
#include "rebuild.h"
#include "shellerror.h"

namespace {

// Reads the first 4 bytes of a record as a host-order int32, through memcpy so the buffer needs no
// alignment. ReadRecordAt treats any non-zero value as a slot that holds no record.
std::int32_t HeadOf(const std::uint8_t* record) {
  std::int32_t head;
  std::memcpy(&head, record, 4);
  return head;
}

}  // namespace

// The key stays empty when no BuildKeyProc is set. A longer key is cut to its first
// kMaxKeyStrLength characters, so every caller gets a key that fits the index.
ZKRKeyStr TableObject::CallBuildKeyProc(const std::uint8_t* record, int keyNumber) {
  ZKRKeyStr key;
  if (BuildKeyProc) BuildKeyProc(record, keyNumber, key);
  if (key.size() > kMaxKeyStrLength) key.resize(kMaxKeyStrLength);
  return key;
}

// shrink_to_fit also gives back the storage. Afterwards ValidateTable fails with
// kShellNoDescriptors for any table with KeyCount > 0 until Keys is filled again.
void TableObject::FreeKeyDescriptors() {
  Keys.clear();
  Keys.shrink_to_fit();
}

// ReadRef is set before the call, so it names the reference that was asked for even when the read
// fails.
int TableObject::ReadRecordAt(std::int32_t reference) {
  ReadRef = reference;
  const int cls = Retried([&] {
    if (VariableRecords) {
      // A variable read asks for the smaller of the limit and the buffer. For example, a limit of
      // 65520 and a BufferSize of 1024 give 1024. ReadLength changes only when the engine reports
      // success.
      std::uint16_t length = VarReadLimit < BufferSize ? VarReadLimit : BufferSize;
      if (EngineReadVariableRecord(Fileblock, reference, ReadBuffer, length)) ReadLength = length;
    } else {
      EngineReadRecord(Fileblock, reference, ReadBuffer);
    }
  });
  // Both are reset after every read, successful or not. A lowered read limit or a pending write
  // length therefore applies to this one call only.
  VarReadLimit = 65520;
  VarWriteLength = 0;
  // A read that succeeds but lands on a slot whose head is non-zero is not passed on as success.
  // It becomes kShellDeletedRecordRead and its class.
  if (cls == 0 && HeadOf(ReadBuffer) != 0) {
    SetEngineError(kShellDeletedRecordRead);
    return CurrentErrorClass();
  }
  return cls;
}

// A variable table needs VarWriteLength set before the add. At zero nothing is written and
// CurrentRef is set to -1.
int TableObject::AddRecordRaw() {
  if (VariableRecords && VarWriteLength == 0) {
    SetEngineError(kShellVariableNoLength);
    CurrentRef = -1;
    return CurrentErrorClass();
  }
  // Zeroing past the length makes the stored buffer hold the same bytes the key builder sees at a
  // rebuild.
  if (VariableRecords) ClearPastEnd(RecordBuffer, VarWriteLength);
  std::int32_t reference = -1;
  const int cls = Retried([&] {
    if (VariableRecords)
      EngineAddVariableRecord(Fileblock, reference, RecordBuffer, VarWriteLength);
    else
      EngineAddRecord(Fileblock, reference, RecordBuffer);
  });
  if (VariableRecords && cls == 0) WorkLength = VarWriteLength;
  VarWriteLength = 0;
  // CurrentRef takes the engine's new reference only on success. On failure it is -1, so no later
  // put or delete aims at a stale slot.
  CurrentRef = cls == 0 ? reference : -1;
  return cls;
}

// This follows the same length rule as AddRecordRaw, but it writes at the existing CurrentRef and
// leaves it unchanged whatever the result.
int TableObject::PutRecordRaw() {
  if (VariableRecords && VarWriteLength == 0) {
    SetEngineError(kShellVariableNoLength);
    return CurrentErrorClass();
  }
  const int cls = Retried([&] {
    if (VariableRecords)
      EngineWriteVariableRecord(Fileblock, CurrentRef, RecordBuffer, VarWriteLength);
    else
      EngineWriteRecord(Fileblock, CurrentRef, RecordBuffer);
  });
  if (VariableRecords && cls == 0) WorkLength = VarWriteLength;
  VarWriteLength = 0;
  return cls;
}

int TableObject::DeleteRecordRaw() {
  return Retried([&] {
    if (VariableRecords)
      EngineDeleteVariableRecord(Fileblock, CurrentRef);
    else
      EngineDeleteRecord(Fileblock, CurrentRef);
  });
}

// Fetches only the head of the slot, which a caller can test the way ReadRecordAt tests HeadOf.
int TableObject::ReadRecordStatus(std::int32_t reference, std::int32_t& head) {
  return Retried([&] { EngineReadRecordHead(Fileblock, reference, head); });
}

int TableObject::SlotCount(std::int32_t& count) {
  return Retried([&] { count = EngineSlotCount(Fileblock); });
}

int TableObject::FindKeyRaw(int keyNr, std::int32_t& reference, const ZKRKeyStr& key) {
  return Retried([&] { EngineFindKey(Fileblock, keyNr, reference, key); });
}

int TableObject::SearchKeyRaw(int keyNr, std::int32_t& reference, ZKRKeyStr& key) {
  // The engine overwrites key with what it found. The wanted key is kept so every retry searches
  // for the caller's key, not for a previous attempt's result.
  const ZKRKeyStr wanted = key;
  return Retried([&] {
    key = wanted;
    EngineSearchKey(Fileblock, keyNr, reference, key);
  });
}

int TableObject::FindKeyAndRefRaw(int keyNr, std::int32_t& reference, int direction,
                                  ZKRKeyStr& key) {
  // Both the key and the reference are put back before each attempt, because the engine call
  // changes both.
  const ZKRKeyStr wantedKey = key;
  const std::int32_t wantedRef = reference;
  return Retried([&] {
    key = wantedKey;
    reference = wantedRef;
    EngineFindKeyAndRef(Fileblock, keyNr, reference, direction, key);
  });
}

int TableObject::FirstKeyRaw(int keyNr, std::int32_t& reference, ZKRKeyStr& key) {
  return Retried([&] {
    // The start point is reset inside the loop, so each attempt starts from an empty key and
    // reference 0.
    key.clear();
    reference = 0;
    EngineFindKeyAndRefOrNear(Fileblock, keyNr, reference, key);
  });
}

// Next and previous move from the key and reference the caller passes in. The loop does not reset
// them between attempts.
int TableObject::NextKeyRaw(int keyNr, std::int32_t& reference, ZKRKeyStr& key) {
  return Retried([&] { EngineNextKey(Fileblock, keyNr, reference, key); });
}

int TableObject::PrevKeyRaw(int keyNr, std::int32_t& reference, ZKRKeyStr& key) {
  return Retried([&] { EnginePrevKey(Fileblock, keyNr, reference, key); });
}

int TableObject::ResetKeyRaw(int keyNr) {
  return Retried([&] { EngineResetKey(Fileblock, keyNr); });
}

int TableObject::AddKeyRaw(int keyNr, std::int32_t reference, const ZKRKeyStr& key) {
  return Retried([&] { EngineAddKey(Fileblock, keyNr, reference, key); });
}

int TableObject::DeleteKeyRaw(int keyNr, std::int32_t reference, const ZKRKeyStr& key) {
  return Retried([&] { EngineDeleteKey(Fileblock, keyNr, reference, key); });
}

int TableObject::UsedRecordsRaw(std::int32_t& count) {
  return Retried([&] { count = EngineUsedRecords(Fileblock); });
}

int TableObject::UsedKeysRaw(int keyNr, std::int32_t& count) {
  return Retried([&] { count = EngineUsedKeys(Fileblock, keyNr); });
}

int TableObject::KeyToPositionRaw(int keyNr, std::uint16_t& position, std::int32_t reference,
                                  const ZKRKeyStr& key, std::uint16_t scale) {
  // The key is cut once, before the loop. A 70-character key reaches the engine as its first
  // kMaxKeyStrLength characters.
  const ZKRKeyStr cut = key.substr(0, kMaxKeyStrLength);
  return Retried(
      [&] { EngineKeyToPosition(Fileblock, keyNr, position, reference, cut, scale); });
}

int TableObject::PositionToKeyRaw(int keyNr, std::uint16_t position, std::int32_t& reference,
                                  ZKRKeyStr& key, std::uint16_t scale) {
  return Retried(
      [&] { EnginePositionToKey(Fileblock, keyNr, position, reference, key, scale); });
}

int TableObject::FlushRaw() {
  return Retried([&] { EngineFlushFileblock(Fileblock); });
}

int TableObject::SettleRaw() {
  return Retried([&] { EngineSettleFileblock(Fileblock); });
}

int TableObject::CloseRaw() {
  return Retried([&] { EngineCloseFileblock(Fileblock); });
}

// The checks run in a fixed order and the first failure wins. A table with an empty name and no
// buffers reports kShellEmptyFileName.
std::int32_t TableObject::ValidateTable() const {
  if (FileName.empty()) return kShellEmptyFileName;
  if (!RecordBuffer) return kShellNoWorkBuffer;
  if (!ReadBuffer) return kShellNoReadBuffer;
  if (!CopyBuffer) return kShellNoCopyBuffer;
  if (RecordLength <= 21) return kShellRecordLengthTooSmall;
  if (KeyCount > 110) return kShellTooManyKeys;
  // This check makes sure Keys[0..KeyCount-1] exist before the loop indexes them.
  if (KeyCount > 0 && Keys.size() < KeyCount) return kShellNoDescriptors;
  for (int k = 0; k < KeyCount; ++k) {
    if (!Keys[k].Defined) return kShellKeyNotDefined;
    if (Keys[k].KeyLength == 0) return kShellKeyLengthZero;
    if (Keys[k].KeyLength > kMaxKeyStrLength) return kShellKeyTooLong;
  }
  return 0;
}

namespace {

std::vector<KeyDefinition> KeyList(const std::vector<KeyDescriptor>& keys, int count) {
  std::vector<KeyDefinition> list;
  // This reads positions 0..count-1, so count must not exceed Keys.size(). That holds after
  // ValidateTable passes.
  for (int k = 0; k < count; ++k) list.push_back({keys[k].KeyLength, keys[k].AllowDuplicates});
  return list;
}

// The key lengths and duplicates flags read from the open index file.
std::vector<KeyDefinition> StoredKeyLayout(const struct Fileblock* fb) {
  std::vector<KeyDefinition> keys;
  // The stored descriptors are read from index 1 to keyCount. Entry 0 is not used.
  for (int k = 1; k <= fb->keyCount; ++k)
    keys.push_back({fb->descriptors[k].keyLength, fb->descriptors[k].duplicates});
  return keys;
}

}  // namespace

// Compares the stored layout with the definition; on a difference the
// Fileblock is closed again and the difference becomes the current error.
bool TableObject::CheckTableLayout() {
  std::int32_t code = 0;
  // Keys are compared only when the record lengths match. Any key that differs in length or in its
  // duplicates flag gives the same code.
  if (EngineRecordLength(Fileblock) != RecordLength) {
    code = kShellRecordLengthDiffers;
  } else {
    const std::vector<KeyDefinition> stored = StoredKeyLayout(Fileblock);
    if (stored.size() != KeyCount) {
      code = kShellKeyLayoutDiffers;
    } else {
      for (int k = 0; k < KeyCount; ++k)
        if (stored[k].length != Keys[k].KeyLength ||
            stored[k].duplicates != Keys[k].AllowDuplicates)
          code = kShellKeyLayoutDiffers;
    }
  }
  if (code == 0) return true;
  // A failed close replaces the layout code, so the caller sees the close failure instead.
  if (CloseRaw() != 0) code = kShellLayoutCloseFailed;
  SetEngineError(code);
  return false;
}

int TableObject::OpenTableFileblock() {
  if (const std::int32_t code = ValidateTable(); code != 0) {
    SetEngineError(code);
    return CurrentErrorClass();
  }
  // The open runs with isOpen set, so its attempts start further along the retry count than other
  // calls.
  const int cls = Retried([&] { EngineOpenFileblock(Fileblock, FileName, false, false, SaveMode, Shared); },
                          /*isOpen=*/true);
  if (cls != 0) return cls;
  if (!CheckTableLayout()) return CurrentErrorClass();
  if (CheckIndexAtOpen) {
    // The index check runs only for tables with keys. The chain check runs only for variable
    // tables whose index check passed.
    int checked = KeyCount > 0 ? Retried([&] { EngineCheckIndexStructure(Fileblock); }) : 0;
    if (checked == 0 && VariableRecords) checked = Retried([&] { EngineCheckVariableChains(Fileblock); });
    if (checked != 0) {
      // The check's error is saved before the close, so the close cannot overwrite it. The check's
      // class is returned.
      const SavedEngineError failure = SaveEngineError();
      CloseRaw();
      RestoreEngineError(failure);
      return checked;
    }
  }
  return 0;
}

int TableObject::CreateTableFileblock() {
  if (const std::int32_t code = ValidateTable(); code != 0) {
    SetEngineError(code);
    return CurrentErrorClass();
  }
  // The definitions vector lives until the retried call returns, so keys.data() stays valid on
  // every attempt.
  const std::vector<KeyDefinition> keys = KeyList(Keys, KeyCount);
  return Retried([&] { EngineCreateFileblock(FileName, RecordLength, KeyCount, keys.data()); });
}

int TableObject::DeleteTableFileblock() {
  if (const std::int32_t code = ValidateTable(); code != 0) {
    SetEngineError(code);
    return CurrentErrorClass();
  }
  // Only FileName is used here, yet the full definition check must still pass first.
  return Retried([&] { EngineDeleteFileblockFiles(FileName); });
}

int TableObject::RebuildTableFiles() {
  const std::vector<KeyDefinition> keys = KeyList(Keys, KeyCount);
  if (RebuildProgressProc) {
    // State 0 is reported before the rebuild and state 2 after it. In between, the hook turns each
    // engine report into state 1, passing written before read in the order RebuildProgressProc
    // takes them.
    RebuildProgressProc(Alias, 0, 0, 0, RecordBuffer, 0, 0);
    SetRebuildProgressHook([this](int keyNr, std::int32_t read, std::int32_t written,
                                  std::int32_t recordLength, const std::uint8_t* record) {
      RebuildProgressProc(Alias, 1, keyNr, recordLength, record, written, read);
    });
  }
  // A variable record reaches the key builder as at an add: its own bytes in
  // a buffer of the table's size, zeros after them.
  std::vector<std::uint8_t> whole(VariableRecords ? BufferSize : 0);
  const BuildKeyCallback buildKey = [this, &whole](const std::uint8_t* record, std::int32_t length,
                                                   int keyNr, std::string& key) {
    if (VariableRecords) {
      // A negative length counts as 0, and a length above BufferSize is cut to it. For example,
      // length 40 in a 512-byte buffer copies 40 bytes and zeroes 472.
      const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), whole.size());
      std::memcpy(whole.data(), record, n);
      std::fill(whole.begin() + static_cast<std::ptrdiff_t>(n), whole.end(), 0);
      record = whole.data();
    }
    key = CallBuildKeyProc(record, keyNr);
    return true;
  };
  // An add gives every auto-numbered field a number of at least 1, so a
  // record in use with 0 in one of them was never written by this table: a
  // slot a power cut left all zero inside a save.
  std::vector<std::size_t> numberOffsets;
  for (int k = 0; k < KeyCount; ++k)
    if (Keys[k].AutoNumberField)
      numberOffsets.push_back(static_cast<std::size_t>(reinterpret_cast<const std::uint8_t*>(Keys[k].AutoNumberField) -
                                                       RecordBuffer));
  UnwrittenRecordCheck unwritten;
  if (!numberOffsets.empty())
    unwritten = [&numberOffsets](const std::uint8_t* record, std::int32_t length) {
      for (const std::size_t offset : numberOffsets) {
        std::int32_t number = 0;
        // A field that does not fit inside this record's length is skipped. For example, offset 30
        // with length 32 fails, since 30 + 4 > 32.
        if (offset + sizeof number > static_cast<std::size_t>(std::max(length, 0))) continue;
        std::memcpy(&number, record + offset, sizeof number);
        if (number == 0) return true;
      }
      return false;
    };
  const int cls = Retried([&] {
    if (VariableRecords)
      RebuildVariableFile(FileName, RecordLength, KeyCount, buildKey, keys.data(), unwritten);
    else
      RebuildFixedFile(FileName, RecordLength, KeyCount, buildKey, keys.data(), unwritten);
  });
  if (RebuildProgressProc) {
    RebuildProgressProc(Alias, 2, 0, 0, RecordBuffer, 0, 0);
    // The hook is cleared so later rebuilds do not report through this table's callback.
    SetRebuildProgressHook(nullptr);
  }
  return cls;
}

void TableObject::ClearPastEnd(std::uint8_t* buffer, std::size_t length) const {
  // Fixed tables and records that fill the buffer are left as they are. Length 100 in a 256-byte
  // buffer zeroes bytes 100..255.
  if (VariableRecords && length < BufferSize) std::memset(buffer + length, 0, BufferSize - length);
}

void TableObject::TakeReadRecord() {
  // Fixed tables copy RecordLength bytes and variable tables copy ReadLength bytes. Afterwards the
  // work and copy buffers, lengths and references all match the last read.
  const std::size_t n = VariableRecords ? ReadLength : RecordLength;
  std::memcpy(RecordBuffer, ReadBuffer, n);
  std::memcpy(CopyBuffer, ReadBuffer, n);
  ClearPastEnd(RecordBuffer, n);
  ClearPastEnd(CopyBuffer, n);
  WorkLength = CopyLength = ReadLength;
  CurrentRef = CopyRef = ReadRef;
}

void TableObject::KeepWrittenRecord() {
  // After an add or put, the copy is brought up to date with the work buffer, so RestoreFromCopy
  // returns to what was written.
  const std::size_t n = VariableRecords ? WorkLength : RecordLength;
  std::memcpy(CopyBuffer, RecordBuffer, n);
  ClearPastEnd(CopyBuffer, n);
  CopyLength = WorkLength;
  CopyRef = CurrentRef;
}

void TableObject::RestoreFromCopy() {
  // The work buffer, length and reference are reset to the copy, undoing unsaved edits.
  const std::size_t n = VariableRecords ? CopyLength : RecordLength;
  std::memcpy(RecordBuffer, CopyBuffer, n);
  ClearPastEnd(RecordBuffer, n);
  WorkLength = CopyLength;
  CurrentRef = CopyRef;
}
