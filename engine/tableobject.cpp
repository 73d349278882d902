// The table object base: the retrying wrappers around the engine operations,
// the definition checks, open with the layout check, create, delete and
// rebuild.
#include "tableobject.h"

#include <cstring>

#include "engineaccess.h"
#include "engineerror.h"
#include "shellerror.h"

namespace {

std::int32_t HeadOf(const std::uint8_t* record) {
  std::int32_t head;
  std::memcpy(&head, record, 4);
  return head;
}

}  // namespace

ZKRKeyStr TableObject::CallBuildKeyProc(const std::uint8_t* record, int keyNumber) {
  ZKRKeyStr key;
  if (BuildKeyProc) BuildKeyProc(record, keyNumber, key);
  if (key.size() > kMaxKeyStrLength) key.resize(kMaxKeyStrLength);
  return key;
}

void TableObject::FreeKeyDescriptors() {
  Keys.clear();
  Keys.shrink_to_fit();
}

int TableObject::ReadRecordAt(std::int32_t reference) {
  ReadRef = reference;
  const int cls = Retried([&] {
    if (VariableRecords) {
      std::uint16_t length = VarReadLimit < BufferSize ? VarReadLimit : BufferSize;
      if (AccessReadVariableRecord(Fileblock, reference, ReadBuffer, length)) ReadLength = length;
    } else {
      AccessReadRecord(Fileblock, reference, ReadBuffer);
    }
  });
  VarReadLimit = 65520;
  VarWriteLength = 0;
  if (cls == 0 && HeadOf(ReadBuffer) != 0) {
    SetEngineError(kShellDeletedRecordRead);
    return CurrentErrorClass();
  }
  return cls;
}

int TableObject::AddRecordRaw() {
  if (VariableRecords && VarWriteLength == 0) {
    SetEngineError(kShellVariableNoLength);
    CurrentRef = -1;
    return CurrentErrorClass();
  }
  std::int32_t reference = -1;
  const int cls = Retried([&] {
    if (VariableRecords)
      AccessAddVariableRecord(Fileblock, reference, RecordBuffer, VarWriteLength);
    else
      AccessAddRecord(Fileblock, reference, RecordBuffer);
  });
  if (VariableRecords && cls == 0) WorkLength = VarWriteLength;
  VarWriteLength = 0;
  CurrentRef = cls == 0 ? reference : -1;
  return cls;
}

int TableObject::PutRecordRaw() {
  if (VariableRecords && VarWriteLength == 0) {
    SetEngineError(kShellVariableNoLength);
    return CurrentErrorClass();
  }
  const int cls = Retried([&] {
    if (VariableRecords)
      AccessWriteVariableRecord(Fileblock, CurrentRef, RecordBuffer, VarWriteLength);
    else
      AccessWriteRecord(Fileblock, CurrentRef, RecordBuffer);
  });
  if (VariableRecords && cls == 0) WorkLength = VarWriteLength;
  VarWriteLength = 0;
  return cls;
}

int TableObject::DeleteRecordRaw() {
  return Retried([&] {
    if (VariableRecords)
      AccessDeleteVariableRecord(Fileblock, CurrentRef);
    else
      AccessDeleteRecord(Fileblock, CurrentRef);
  });
}

int TableObject::ReadRecordStatus(std::int32_t reference, std::int32_t& head) {
  return Retried([&] { AccessReadRecordHead(Fileblock, reference, head); });
}

int TableObject::SlotCount(std::int32_t& count) {
  return Retried([&] { count = AccessSlotCount(Fileblock); });
}

int TableObject::FindKeyRaw(int keyNr, std::int32_t& reference, const ZKRKeyStr& key) {
  return Retried([&] { AccessFindKey(Fileblock, keyNr, reference, key); });
}

int TableObject::SearchKeyRaw(int keyNr, std::int32_t& reference, ZKRKeyStr& key) {
  const ZKRKeyStr wanted = key;
  return Retried([&] {
    key = wanted;
    AccessSearchKey(Fileblock, keyNr, reference, key);
  });
}

int TableObject::FindKeyAndRefRaw(int keyNr, std::int32_t& reference, int direction,
                                  ZKRKeyStr& key) {
  const ZKRKeyStr wantedKey = key;
  const std::int32_t wantedRef = reference;
  return Retried([&] {
    key = wantedKey;
    reference = wantedRef;
    AccessFindKeyAndRef(Fileblock, keyNr, reference, direction, key);
  });
}

int TableObject::FirstKeyRaw(int keyNr, std::int32_t& reference, ZKRKeyStr& key) {
  return Retried([&] {
    key.clear();
    reference = 0;
    AccessFindKeyAndRefOrNear(Fileblock, keyNr, reference, key);
  });
}

int TableObject::NextKeyRaw(int keyNr, std::int32_t& reference, ZKRKeyStr& key) {
  return Retried([&] { AccessNextKey(Fileblock, keyNr, reference, key); });
}

int TableObject::PrevKeyRaw(int keyNr, std::int32_t& reference, ZKRKeyStr& key) {
  return Retried([&] { AccessPrevKey(Fileblock, keyNr, reference, key); });
}

int TableObject::ResetKeyRaw(int keyNr) {
  return Retried([&] { AccessResetKey(Fileblock, keyNr); });
}

int TableObject::AddKeyRaw(int keyNr, std::int32_t reference, const ZKRKeyStr& key) {
  return Retried([&] { AccessAddKey(Fileblock, keyNr, reference, key); });
}

int TableObject::DeleteKeyRaw(int keyNr, std::int32_t reference, const ZKRKeyStr& key) {
  return Retried([&] { AccessDeleteKey(Fileblock, keyNr, reference, key); });
}

int TableObject::UsedRecordsRaw(std::int32_t& count) {
  return Retried([&] { count = AccessUsedRecords(Fileblock); });
}

int TableObject::UsedKeysRaw(int keyNr, std::int32_t& count) {
  return Retried([&] { count = AccessUsedKeys(Fileblock, keyNr); });
}

int TableObject::KeyToPositionRaw(int keyNr, std::uint16_t& position, std::int32_t reference,
                                  const ZKRKeyStr& key, std::uint16_t scale) {
  const ZKRKeyStr cut = key.substr(0, kMaxKeyStrLength);
  return Retried(
      [&] { AccessKeyToPosition(Fileblock, keyNr, position, reference, cut, scale); });
}

int TableObject::PositionToKeyRaw(int keyNr, std::uint16_t position, std::int32_t& reference,
                                  ZKRKeyStr& key, std::uint16_t scale) {
  return Retried(
      [&] { AccessPositionToKey(Fileblock, keyNr, position, reference, key, scale); });
}

int TableObject::FlushRaw() {
  return Retried([&] { AccessFlushFileblock(Fileblock); });
}

int TableObject::CloseRaw() {
  return Retried([&] { AccessCloseFileblock(Fileblock); });
}

std::int32_t TableObject::ValidateTable() const {
  if (FileName.empty()) return kShellEmptyFileName;
  if (!RecordBuffer) return kShellNoWorkBuffer;
  if (!ReadBuffer) return kShellNoReadBuffer;
  if (!CopyBuffer) return kShellNoCopyBuffer;
  if (RecordLength <= 21) return kShellRecordLengthTooSmall;
  if (KeyCount > 110) return kShellTooManyKeys;
  if (KeyCount > 0 && Keys.size() < KeyCount) return kShellNoDescriptors;
  for (int k = 0; k < KeyCount; ++k) {
    if (!Keys[k].Defined) return kShellKeyNotDefined;
    if (Keys[k].KeyLength == 0) return kShellKeyLengthZero;
    if (Keys[k].KeyLength > kMaxKeyStrLength) return kShellKeyTooLong;
  }
  return 0;
}

namespace {

std::vector<AccessKeyDefinition> KeyList(const std::vector<KeyDescriptor>& keys, int count) {
  std::vector<AccessKeyDefinition> list;
  for (int k = 0; k < count; ++k) list.push_back({keys[k].KeyLength, keys[k].AllowDuplicates});
  return list;
}

}  // namespace

// Compares the stored layout with the definition; on a difference the
// Fileblock is closed again and the difference becomes the current error.
bool TableObject::CheckTableLayout() {
  std::int32_t code = 0;
  if (AccessRecordLength(Fileblock) != RecordLength) {
    code = kShellRecordLengthDiffers;
  } else {
    const std::vector<AccessKeyDefinition> stored = AccessKeyLayout(Fileblock);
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
  if (CloseRaw() != 0 && Fileblock) code = kShellLayoutCloseFailed;
  SetEngineError(code);
  return false;
}

int TableObject::OpenTableFileblock() {
  if (const std::int32_t code = ValidateTable(); code != 0) {
    SetEngineError(code);
    return CurrentErrorClass();
  }
  const int cls = Retried([&] { AccessOpenFileblock(Fileblock, FileName, SaveMode, Shared); },
                          /*isOpen=*/true);
  if (cls != 0) return cls;
  if (!CheckTableLayout()) return CurrentErrorClass();
  return 0;
}

int TableObject::CreateTableFileblock() {
  if (const std::int32_t code = ValidateTable(); code != 0) {
    SetEngineError(code);
    return CurrentErrorClass();
  }
  const std::vector<AccessKeyDefinition> keys = KeyList(Keys, KeyCount);
  return Retried([&] { AccessCreateFileblock(FileName, RecordLength, keys); });
}

int TableObject::DeleteTableFileblock() {
  if (const std::int32_t code = ValidateTable(); code != 0) {
    SetEngineError(code);
    return CurrentErrorClass();
  }
  return Retried([&] { AccessDeleteFileblockFiles(FileName); });
}

int TableObject::RebuildTableFiles() {
  const std::vector<AccessKeyDefinition> keys = KeyList(Keys, KeyCount);
  AccessProgress forward;
  if (RebuildProgressProc) {
    RebuildProgressProc(Alias, 0, 0, 0, RecordBuffer, 0, 0);
    forward = [this](int keyNr, std::int32_t read, std::int32_t written, int recordLength,
                     const std::uint8_t* record) {
      RebuildProgressProc(Alias, 1, keyNr, recordLength, record, written, read);
    };
  }
  const AccessBuildKey buildKey = [this](const std::uint8_t* record, int keyNr,
                                         std::string& key) {
    key = CallBuildKeyProc(record, keyNr);
  };
  const int cls = Retried([&] {
    AccessRebuildFiles(FileName, RecordLength, keys, buildKey, forward, VariableRecords);
  });
  if (RebuildProgressProc) RebuildProgressProc(Alias, 2, 0, 0, RecordBuffer, 0, 0);
  return cls;
}

void TableObject::TakeReadRecord() {
  const std::size_t n = VariableRecords ? ReadLength : RecordLength;
  std::memcpy(RecordBuffer, ReadBuffer, n);
  std::memcpy(CopyBuffer, ReadBuffer, n);
  WorkLength = CopyLength = ReadLength;
  CurrentRef = CopyRef = ReadRef;
}

void TableObject::KeepWrittenRecord() {
  const std::size_t n = VariableRecords ? WorkLength : RecordLength;
  std::memcpy(CopyBuffer, RecordBuffer, n);
  CopyLength = WorkLength;
  CopyRef = CurrentRef;
}

void TableObject::RestoreFromCopy() {
  const std::size_t n = VariableRecords ? CopyLength : RecordLength;
  std::memcpy(RecordBuffer, CopyBuffer, n);
  WorkLength = CopyLength;
  CurrentRef = CopyRef;
}
