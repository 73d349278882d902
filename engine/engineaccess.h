// The engine operations as the table layer calls them. Each starts with a
// clean engine error state and reports through EngineOk and EngineError.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Callers only hold pointers and never look inside.
struct Fileblock;

// One per index, in key-number order: AccessCreateFileblock turns each into the engine's key
// definition and AccessKeyLayout reads them back from an open Fileblock.
struct AccessKeyDefinition {
  std::uint8_t length = 0;
  bool duplicates = false;
};

using AccessBuildKey = std::function<void(const std::uint8_t* record, int keyNr, std::string& key)>;
// Rebuild progress: key number (0 while copying), records read, records
// written or keys added, record length, the record.
using AccessProgress = std::function<void(int keyNr, std::int32_t read, std::int32_t written,
                                          int recordLength, const std::uint8_t* record)>;

// Must succeed before every other operation, which otherwise report 10455; fewer than 8 buffers is
// refused.
bool AccessStartEngine(int pageBuffers);
bool AccessStopEngine();
bool AccessEngineStarted();
// Has no effect.
void AccessReleaseVariableBuffer();

// fb is nullptr when opening fails.
bool AccessOpenFileblock(Fileblock*& fb, const std::string& name, bool saveMode, bool shared);
// fb is cleared after a good close and also after 10160.
bool AccessCloseFileblock(Fileblock*& fb);
bool AccessCreateFileblock(const std::string& name, int recordLength,
                           const std::vector<AccessKeyDefinition>& keys);
bool AccessDeleteFileblockFiles(const std::string& name);
bool AccessFlushFileblock(Fileblock* fb);
// Fails with 10410 once the engine is started, never calling buildKey or progress.
bool AccessRebuildFiles(const std::string& name, int recordLength,
                        const std::vector<AccessKeyDefinition>& keys, const AccessBuildKey& buildKey,
                        const AccessProgress& progress, bool variableRecords);

// 0 when the call is refused.
std::int32_t AccessRecordLength(Fileblock* fb);
// Empty when the call is refused.
std::vector<AccessKeyDefinition> AccessKeyLayout(Fileblock* fb);

bool AccessAddRecord(Fileblock* fb, std::int32_t& reference, const void* buffer);
bool AccessReadRecord(Fileblock* fb, std::int32_t reference, void* buffer);
bool AccessReadRecordHead(Fileblock* fb, std::int32_t reference, std::int32_t& head);
bool AccessWriteRecord(Fileblock* fb, std::int32_t reference, const void* buffer);
bool AccessDeleteRecord(Fileblock* fb, std::int32_t reference);
// The variable-record operations return false: with 10040 when the guard passes, else with the
// guard's code.
bool AccessAddVariableRecord(Fileblock* fb, std::int32_t& reference, const void* record,
                             std::uint16_t length);
bool AccessReadVariableRecord(Fileblock* fb, std::int32_t reference, void* buffer,
                              std::uint16_t& length);
bool AccessWriteVariableRecord(Fileblock* fb, std::int32_t reference, const void* record,
                               std::uint16_t length);
bool AccessDeleteVariableRecord(Fileblock* fb, std::int32_t reference);
// 0 also stands for a refused call, so EngineOk tells an empty file apart.
std::int32_t AccessUsedRecords(Fileblock* fb);
std::int32_t AccessSlotCount(Fileblock* fb);
std::int32_t AccessUsedKeys(Fileblock* fb, int keyNr);

// 10125 when the key, cut to the maximum, is longer than the index's key length; 10230 for a
// refused duplicate.
bool AccessAddKey(Fileblock* fb, int keyNr, std::int32_t reference, const std::string& key);
bool AccessDeleteKey(Fileblock* fb, int keyNr, std::int32_t reference, const std::string& key);
bool AccessFindKey(Fileblock* fb, int keyNr, std::int32_t& reference, const std::string& key);
// This and the two key-and-reference searches cut the caller's key to the maximum length in place.
bool AccessSearchKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key);
bool AccessFindKeyAndRef(Fileblock* fb, int keyNr, std::int32_t& reference, int direction,
                         std::string& key);
bool AccessFindKeyAndRefOrNear(Fileblock* fb, int keyNr, std::int32_t& reference,
                               std::string& key);
bool AccessNextKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key);
bool AccessPrevKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key);
// No result: check EngineOk.
void AccessResetKey(Fileblock* fb, int keyNr);
bool AccessKeyToPosition(Fileblock* fb, int keyNr, std::uint16_t& position,
                         std::int32_t reference, const std::string& key, std::uint16_t scale);
bool AccessPositionToKey(Fileblock* fb, int keyNr, std::uint16_t position,
                         std::int32_t& reference, std::string& key, std::uint16_t scale);
