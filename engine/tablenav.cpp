// DataTable: reading, navigation in key and record-number order, saved and
// approximate positions, counts.
#include <cstring>

#include "datatable.h"
#include "engineerror.h"
#include "shellerror.h"
#include "tableinternal.h"
#include "tablepool.h"

namespace {

ZKRKeyStr Cut(const ZKRKeyStr& key) { return key.substr(0, kMaxKeyStrLength); }

// Reads record ref into the work and copy buffers; the class of the result.
int ReadByNumber(DataTable* t, std::int32_t ref) {
  const int cls = t->ReadRecordAt(ref);
  if (cls == 0) t->TakeReadRecord();
  return cls;
}

// Reads the record of an index entry and makes the entry the position.
void ReadAtEntry(DataTable* t, int keyNr, const ZKRKeyStr& key, std::int32_t ref) {
  t->PositionKeyNr = static_cast<std::uint16_t>(keyNr);
  t->PositionKey = key;
  t->PositionRef = ref;
  t->CursorMoved = false;
  if (ReadByNumber(t, ref) != 0)
    PushError(t, -1, 1, ref, static_cast<std::uint16_t>(keyNr), EngineError);
}

// 1: record n is in use; 0: not in use; -1: past the end of the data file
// (the short read is cleared); -2: an error, left in the engine's state.
int RecordInUse(DataTable* t, std::int32_t n) {
  std::int32_t head = 0;
  const int cls = t->ReadRecordStatus(n, head);
  if (cls == 0) return head == 0 ? 1 : 0;
  if (EngineError == kEngineShortRead) {
    ResetEngineError();
    return -1;
  }
  return -2;
}

// The highest record number, or -1 with the error left in the engine.
std::int32_t HighestRecord(DataTable* t) {
  std::int32_t slots = 0;
  if (t->SlotCount(slots) != 0) return -1;
  return slots - 1;
}

// The first record in use from `from` in steps of `step` (1 or -1) within
// 1..highest: its number, 0 when none, -1 on an error (pushed).
std::int32_t ScanRecords(DataTable* t, std::int32_t from, int step, std::int32_t highest) {
  for (std::int32_t n = from; n >= 1 && n <= highest; n += step) {
    const int state = RecordInUse(t, n);
    if (state == 1) return n;
    if (state == -1) return 0;
    if (state == -2) {
      PushError(t, -1, 2, n, 0, EngineError);
      return -1;
    }
  }
  return 0;
}

// The record in use found from `from` in direction (1 or -1; 0 exact):
// its number, 0 when none, -1 on an error.
std::int32_t FindInRecordOrder(DataTable* t, std::int32_t from, int direction) {
  const std::int32_t highest = HighestRecord(t);
  if (highest < 0) {
    PushEngineError(t, 2);
    return -1;
  }
  if (direction == 0) {
    if (from < 1 || from > highest) return 0;
    return ScanRecords(t, from, 1, from);
  }
  if (direction > 0) return ScanRecords(t, from, 1, highest);
  return ScanRecords(t, from > highest ? highest : from, -1, highest);
}

}  // namespace

void NoteCursorMoved(DataTable* t) { t->CursorMoved = true; }

void ReadInRecordOrder(DataTable* t, RecordOrderMove move) {
  if ((move == RecordOrderMove::Next || move == RecordOrderMove::Prev) && t->CurrentRef <= 0) {
    PushCode(t, kShellRecordOrderNoCurrent, 1);
    return;
  }
  const std::int32_t highest = HighestRecord(t);
  if (highest < 0) {
    PushEngineError(t, 2);
    return;
  }
  std::int32_t found = 0;
  switch (move) {
    case RecordOrderMove::First: found = ScanRecords(t, 1, 1, highest); break;
    case RecordOrderMove::Last: found = ScanRecords(t, highest, -1, highest); break;
    case RecordOrderMove::Next: found = ScanRecords(t, t->CurrentRef + 1, 1, highest); break;
    case RecordOrderMove::Prev: {
      const std::int32_t from = t->CurrentRef - 1 < highest ? t->CurrentRef - 1 : highest;
      found = ScanRecords(t, from, -1, highest);
      break;
    }
  }
  if (found < 0) return;
  if (found == 0) {
    PushCode(t, kShellNoRecordInDirection, 3);
    return;
  }
  if (ReadByNumber(t, found) != 0) PushError(t, -1, 4, found, 0, EngineError);
}

void ReadFirstAtKey(DataTable* t, int keyNr) {
  std::int32_t ref = 0;
  ZKRKeyStr key;
  if (t->FirstKeyRaw(keyNr, ref, key) != 0) {
    PushError(t, -1, 2, 0, static_cast<std::uint16_t>(keyNr), EngineError);
    return;
  }
  ReadAtEntry(t, keyNr, key, ref);
}

void ReadLastAtKey(DataTable* t, int keyNr) {
  std::int32_t ref = 0;
  ZKRKeyStr key;
  if (t->ResetKeyRaw(keyNr) != 0 || t->PrevKeyRaw(keyNr, ref, key) != 0) {
    PushError(t, -1, 2, 0, static_cast<std::uint16_t>(keyNr), EngineError);
    return;
  }
  ReadAtEntry(t, keyNr, key, ref);
}

// Moves from the record read last (its key built from CopyBuffer) to the
// next or previous entry of index k. The engine's cursor is placed on that
// entry first unless it already stands there: when k is not the index used
// last, when another record was read since, or when a key-only operation
// moved the cursor.
void ReadNextAtKey(DataTable* t, int keyNr, bool forward) {
  const auto kn = static_cast<std::uint16_t>(keyNr);
  if (t->CurrentRef <= 0) {
    PushCode(t, kShellNextWithoutCurrent, 1);
    return;
  }
  ZKRKeyStr key = t->CallBuildKeyProc(t->CopyBuffer, keyNr);
  std::int32_t ref = t->CopyRef;
  const bool placed = keyNr == t->PositionKeyNr && ref == t->PositionRef && !t->CursorMoved;
  if (!placed) {
    const int cls = t->FindKeyAndRefRaw(keyNr, ref, 0, key);
    if (cls >= 2) {
      PushError(t, -1, 3, ref, kn, EngineError);
      return;
    }
    if (cls == 1) {
      // The record's own entry is gone: the entry after (before) its place
      // is the one to read.
      ResetEngineError();
      ref = t->CopyRef;
      key = t->CallBuildKeyProc(t->CopyBuffer, keyNr);
      if (t->FindKeyAndRefRaw(keyNr, ref, forward ? 1 : -1, key) != 0) {
        PushError(t, -1, 4, t->CopyRef, kn, EngineError);
        return;
      }
      ReadAtEntry(t, keyNr, key, ref);
      return;
    }
  }
  const int cls = forward ? t->NextKeyRaw(keyNr, ref, key) : t->PrevKeyRaw(keyNr, ref, key);
  if (cls != 0) {
    // A step past an end leaves the engine's cursor before the first entry;
    // the next step starts again from the record read last.
    t->CursorMoved = true;
    PushError(t, -1, 4, t->CopyRef, kn, EngineError);
    return;
  }
  ReadAtEntry(t, keyNr, key, ref);
}

void GetRecord(DataTable* table, std::int32_t recordNr) {
  if (BeginTableOperation(table, kOpGetRecord)) {
    if (ReadByNumber(table, recordNr) != 0) PushError(table, -1, 1, recordNr, 0, EngineError);
  }
  EndTableOperation(table);
}

// The read goes through ReadBuffer alone, which no record step relies on;
// it moves no index cursor.
void ReadRecordInto(DataTable* table, std::int32_t recordNr, std::vector<std::uint8_t>& record) {
  if (BeginTableOperation(table, kOpReadRecordInto)) {
    const std::uint16_t writeLength = table->VarWriteLength;
    if (table->ReadRecordAt(recordNr) != 0) {
      PushError(table, -1, 1, recordNr, 0, EngineError);
    } else {
      const std::size_t n = table->VariableRecords ? table->ReadLength : table->RecordLength;
      record.assign(table->ReadBuffer, table->ReadBuffer + n);
      record.resize(table->BufferSize, 0);
    }
    table->VarWriteLength = writeLength;
  }
  EndTableOperation(table);
}

void FindRecord(DataTable* table, int keyNr, const ZKRKeyStr& key) {
  if (BeginTableOperation(table, kOpFindRecord)) {
    std::int32_t ref = 0;
    const ZKRKeyStr k = Cut(key);
    if (table->FindKeyRaw(keyNr, ref, k) != 0)
      PushError(table, -1, 2, 0, static_cast<std::uint16_t>(keyNr), EngineError);
    else
      ReadAtEntry(table, keyNr, k, ref);
  }
  EndTableOperation(table);
}

void SearchRecord(DataTable* table, int keyNr, const ZKRKeyStr& key) {
  if (BeginTableOperation(table, kOpSearchRecord)) {
    std::int32_t ref = 0;
    ZKRKeyStr k = Cut(key);
    if (table->SearchKeyRaw(keyNr, ref, k) != 0)
      PushError(table, -1, 2, 0, static_cast<std::uint16_t>(keyNr), EngineError);
    else
      ReadAtEntry(table, keyNr, k, ref);
  }
  EndTableOperation(table);
}

void FirstRecord(DataTable* table, int keyNr) {
  if (BeginTableOperation(table, kOpFirstRecord)) ReadFirstAtKey(table, keyNr);
  EndTableOperation(table);
}

void LastRecord(DataTable* table, int keyNr) {
  if (BeginTableOperation(table, kOpLastRecord)) ReadLastAtKey(table, keyNr);
  EndTableOperation(table);
}

void NextRecord(DataTable* table, int keyNr) {
  if (BeginTableOperation(table, kOpNextRecord)) ReadNextAtKey(table, keyNr, true);
  EndTableOperation(table);
}

void PrevRecord(DataTable* table, int keyNr) {
  if (BeginTableOperation(table, kOpPrevRecord)) ReadNextAtKey(table, keyNr, false);
  EndTableOperation(table);
}

void NextKey(DataTable* table, int keyNr, std::int32_t& recordNr, ZKRKeyStr& key) {
  if (BeginTableOperation(table, kOpNextKey)) {
    NoteCursorMoved(table);
    if (table->NextKeyRaw(keyNr, recordNr, key) != 0)
      PushError(table, -1, 1, recordNr, static_cast<std::uint16_t>(keyNr), EngineError);
  }
  EndTableOperation(table);
}

void PrevKey(DataTable* table, int keyNr, std::int32_t& recordNr, ZKRKeyStr& key) {
  if (BeginTableOperation(table, kOpPrevKey)) {
    NoteCursorMoved(table);
    if (table->PrevKeyRaw(keyNr, recordNr, key) != 0)
      PushError(table, -1, 1, recordNr, static_cast<std::uint16_t>(keyNr), EngineError);
  }
  EndTableOperation(table);
}

void FindKeyAndRef(DataTable* table, int keyNr, std::int32_t& recordNr, int direction,
                   ZKRKeyStr& key) {
  if (BeginTableOperation(table, kOpFindKeyAndRef)) {
    NoteCursorMoved(table);
    key = Cut(key);
    if (table->FindKeyAndRefRaw(keyNr, recordNr, direction, key) != 0)
      PushError(table, -1, 1, recordNr, static_cast<std::uint16_t>(keyNr), EngineError);
  }
  EndTableOperation(table);
}

void ApproxKeyPosition(DataTable* table, int keyNr, std::uint16_t& position,
                       std::uint16_t scale, const ZKRKeyStr& key, std::int32_t recordNr) {
  if (BeginTableOperation(table, kOpApproxKeyPosition)) {
    if (table->KeyToPositionRaw(keyNr, position, recordNr, Cut(key), scale) != 0)
      PushError(table, -1, 1, recordNr, static_cast<std::uint16_t>(keyNr), EngineError);
  }
  EndTableOperation(table);
}

void KeyAtApproxPosition(DataTable* table, int keyNr, std::uint16_t position,
                         std::uint16_t scale, std::int32_t& recordNr, ZKRKeyStr& key) {
  if (BeginTableOperation(table, kOpKeyAtApproxPosition)) {
    if (table->PositionToKeyRaw(keyNr, position, recordNr, key, scale) != 0)
      PushError(table, -1, 1, 0, static_cast<std::uint16_t>(keyNr), EngineError);
  }
  EndTableOperation(table);
}

std::int32_t UsedRecords(DataTable* table) {
  std::int32_t count = -1;
  if (BeginTableOperation(table, kOpUsedRecords) && table->UsedRecordsRaw(count) != 0) {
    PushEngineError(table, 1);
    count = -1;
  }
  EndTableOperation(table);
  return ShellStatus == 0 ? count : -1;
}

std::int32_t UsedKeys(DataTable* table, int keyNr) {
  std::int32_t count = -1;
  if (BeginTableOperation(table, kOpUsedKeys) && table->UsedKeysRaw(keyNr, count) != 0) {
    PushError(table, -1, 1, 0, static_cast<std::uint16_t>(keyNr), EngineError);
    count = -1;
  }
  EndTableOperation(table);
  return ShellStatus == 0 ? count : -1;
}

std::int32_t CurrentRef(DataTable* table) {
  std::int32_t ref = -1;
  if (BeginTableOperation(table, kOpCurrentRef)) ref = table->CurrentRef;
  EndTableOperation(table);
  return ref;
}

void SavePosition(DataTable* table, int keyNr, TablePosition& position) {
  if (BeginTableOperation(table, kOpSavePosition)) {
    if (keyNr < 0 || keyNr > table->KeyCount) {
      PushError(table, -1, 1, 0, static_cast<std::uint16_t>(keyNr), kShellKeyNumberTooHigh);
    } else {
      position.KeyNr = static_cast<std::uint16_t>(keyNr);
      position.RecordNr = table->CopyRef;
      position.Key = (keyNr == 0 || table->CopyRef <= 0)
                         ? ZKRKeyStr()
                         : table->CallBuildKeyProc(table->CopyBuffer, keyNr);
      position.Table = table;
    }
  }
  EndTableOperation(table);
}

void RestorePosition(DataTable* table, TablePosition& position, int mode) {
  if (BeginTableOperation(table, kOpRestorePosition)) {
    DataTable* t = table;
    // First direction and fallback of each mode (2: none).
    static const int kFirst[] = {0, 1, 1, -1, -1};
    static const int kFallback[] = {2, -1, 2, 1, 2};
    const int m = mode >= 0 && mode <= 4 ? mode : 0;
    const auto kn = position.KeyNr;
    if (!IsLiveTable(position.Table)) {
      PushError(t, -1, 1, position.RecordNr, kn, kShellRestoreNotLive);
    } else if (position.RecordNr <= 0) {
      t->CurrentRef = t->ReadRef = t->CopyRef = -1;
    } else if (kn != 0) {
      std::int32_t ref = position.RecordNr;
      ZKRKeyStr key = position.Key;
      int cls = t->FindKeyAndRefRaw(kn, ref, kFirst[m], key);
      if (cls == 1 && kFallback[m] != 2) {
        ResetEngineError();
        ref = position.RecordNr;
        key = position.Key;
        cls = t->FindKeyAndRefRaw(kn, ref, kFallback[m], key);
      }
      if (cls >= 2) {
        PushError(t, -1, 3, position.RecordNr, kn, EngineError);
      } else if (cls == 1) {
        PushError(t, -1, 3, position.RecordNr, kn, kShellRestoreNotFound);
      } else {
        position.RecordNr = ref;
        position.Key = key;
        ReadAtEntry(t, kn, key, ref);
      }
    } else {
      std::int32_t found = FindInRecordOrder(t, position.RecordNr, kFirst[m]);
      if (found == 0 && kFallback[m] != 2)
        found = FindInRecordOrder(t, position.RecordNr, kFallback[m]);
      if (found == 0) {
        PushError(t, -1, 3, position.RecordNr, 0, kShellNoRecordInDirection);
      } else if (found > 0) {
        position.RecordNr = found;
        if (ReadByNumber(t, found) != 0) PushError(t, -1, 4, found, 0, EngineError);
      }
    }
  }
  EndTableOperation(table);
}
