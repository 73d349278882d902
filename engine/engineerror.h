// The engine's error state and the codes it reports.
//
// The engine never throws: every engine call starts with ResetEngineError and
// leaves its outcome in EngineOk and EngineError. The first failing file call
// since the last reset is latched (its function code and the Windows error
// number it maps to) for the error dumps of the table layer.
#pragma once

#include <cstdint>

extern bool EngineOk;
extern std::int32_t EngineError;

// Function codes latched with a failed file call.
enum : std::uint16_t {
  kFileFnCreateOrOpen = 0x6C00,
  kFileFnClose = 0x3E00,
  kFileFnDelete = 0x4100,
  kFileFnRename = 0x5600,
  kFileFnFlush = 0x6800,
  kFileFnPosition = 0x4201,
  kFileFnSeek = 0x4200,
  kFileFnSeekEnd = 0x4202,
  kFileFnRead = 0x3F00,
  kFileFnWrite = 0x4000,
  kFileFnExists = 0x4300,
};

// Engine error codes (the class of each is given by EngineErrorClass).
enum : std::int32_t {
  kEngineLogWriteBase = 9500,  // + I/O result of the duplicate-key log
  kEnginePathNotFound = 9900,
  kEngineTooManyFiles = 9901,
  kEngineFileNotFound = 9903,
  kEngineInvalidHandle = 9904,
  kEngineInvalidAccess = 9908,
  kEngineTooFewBuffers = 10000,
  kEngineAddRecordRolledBack = 10001,
  kEngineDeleteRecordRolledBack = 10002,
  kEngineAddKeyRolledBack = 10003,
  kEngineDeleteKeyRolledBack = 10004,
  kEngineNotClosedProperly = 10010,
  kEngineRecordLengthTooSmall = 10020,
  kEngineNoDescriptorMemory = 10030,
  kEngineNoSectionBuffer = 10040,
  kEngineTooManyKeys = 10050,
  kEngineBadKeyLength = 10055,
  kEngineTooManyKeysInFile = 10060,
  kEngineReadOnly = 10065,
  kEngineShortRead = 10070,  // also: index defect found during operation
  kEngineShortWrite = 10075,
  kEngineNotOpen = 10080,
  kEngineNoFileblockMemory = 10090,
  kEngineNoOpenMemory = 10100,
  kEngineDriveNotReady = 10110,
  kEngineHeaderPageLength = 10120,
  kEngineHeaderKeyLength = 10121,
  kEngineHeaderEntriesPerPage = 10122,
  kEngineKeyTooLong = 10125,
  kEngineReferenceZero = 10130,
  kEngineReferenceOutside = 10135,
  kEngineAccessDenied = 10140,
  kEngineCloseFailed = 10160,
  kEngineBadKeyNumber = 10164,
  kEngineFreeListDamaged = 10170,
  kEngineJournalReplayFailed = 10180,
  kEngineKeyNotFound = 10200,
  kEngineReadWithoutHead = 10205,
  kEngineNoKeyGreaterOrEqual = 10210,
  kEngineDataHeaderInconsistent = 10215,
  kEngineDeleteKeyNotFound = 10220,
  kEngineDuplicateKey = 10230,
  kEngineEndOfIndex = 10250,
  kEngineStartOfIndex = 10260,
  kEngineKeyAndRefNotFound = 10270,
  kEngineEmptyIndexNear = 10280,
  kEngineEmptyIndexPosition = 10285,
  kEngineReadOnlyAccessDenied = 10397,
  kEngineRebuildRenameDenied = 10399,
  kEngineRebuildNoRename = 10410,
  kEngineRebuildNoMemory = 10411,
  kEngineRebuildRecordTooLong = 10412,
  kEngineChainBroken = 10415,
  kEnginePositionAboveScale = 10420,
  kEngineScaleZero = 10425,
  kEngineJournalReadOnly = 10430,
  kEngineJournalAtReadOnlyOpen = 10440,
  kEngineInvalidFileblock = 10445,
  kEngineAlreadyStarted = 10450,
  kEngineTooFewBuffersAsked = 10451,
  kEngineNotStarted = 10455,
  kEngineRebuildStopped = 10460,
  kEngineSavedAndDataExist = 10465,
  kEngineBuildKeyFailed = 10470,
  kEngineChangeRecordFailed = 10475,
};

// EngineOk true, EngineError 0, latched file error cleared.
void ResetEngineError();

// Records a failure: EngineOk false, EngineError = code.
void SetEngineError(std::int32_t code);

// Latches a failed file call unless an earlier one is latched already.
void LatchFirstIoError(std::uint16_t function, std::int32_t windowsError);

// The latched function code and Windows error number, 0 when none.
std::uint16_t LatchedFileFunction();
std::int32_t LatchedSystemError();

struct SavedEngineError {
  bool ok = true;
  std::int32_t error = 0;
  std::uint16_t function = 0;
  std::uint16_t systemError = 0;  // low 16 bits of the latched error
};
SavedEngineError SaveEngineError();
void RestoreEngineError(const SavedEngineError& saved);

// The class of EngineError: 0 success, 1 soft failure, 2 worth retrying,
// 3 failed and rolled back, 4 fatal.
int EngineErrorClass();
int EngineErrorClassOf(std::int32_t code);
