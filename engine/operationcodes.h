// Codes of the table layer's operations and of its inner routines, as the
// error handler keeps them and every ErrorEntry records them.
//
// An operation code's high hexadecimal digit is its class, which decides the
// checks of the operation frame (tablepool.h): below $1000 none, $1xxx the
// table must be live, $2xxx live and opened through the pool, $3xxx the same
// for index-only operations, $4xxx the same for record operations. Global
// operations have one-character codes and no table.
#pragma once

#include <cstdint>

enum : std::uint16_t {
  // Global operations.
  kOpInitFileManager = '&',
  kOpExitFileManager = '`',
  kOpCloseAllTables = 'D',
  kOpFindTable = 'e',

  // Construction: no checks.
  kOpInitDataTable = 0x0027,

  // The table must be live.
  kOpDoneDataTable = 0x1028,
  kOpDefineKey = 0x1029,
  kOpSetAutoNumberField = 0x102A,
  kOpClearRecordBuffer = 0x1034,
  kOpCurrentRef = 0x103E,
  kOpBuildKey = 0x103F,
  kOpBuildKeyOf = 0x1080,
  kOpSavePosition = 0x1046,
  kOpSetRetryHandler = 0x1049,
  kOpGetRetryHandler = 0x104A,
  kOpSetVarReadLimit = 0x104B,
  kOpDeleteTableFiles = 0x1052,
  kOpGetRecordBuffer = 0x105A,
  kOpSetRebuildProgress = 0x1066,
  kOpSetFlushAfterChange = 0x106C,

  // Live and opened through the pool.
  kOpLockTable = 0x2004,
  kOpUnlockTable = 0x2005,
  kOpEnsureTableOpen = 0x2019,

  // Index-only operations.
  kOpNextKey = 0x301E,
  kOpPrevKey = 0x301F,
  kOpFindKeyAndRef = 0x3022,
  kOpUsedRecords = 0x3036,
  kOpApproxKeyPosition = 0x306F,
  kOpKeyAtApproxPosition = 0x3070,
  kOpUsedKeys = 0x307B,

  // Record operations.
  kOpModifyRecord = 0x4007,
  kOpGetRecord = 0x4008,
  kOpNextRecord = 0x4009,
  kOpPrevRecord = 0x400A,
  kOpDeleteRecord = 0x400D,
  kOpAddRecord = 0x400E,
  kOpSearchRecord = 0x4010,
  kOpFindRecord = 0x4012,
  kOpFirstRecord = 0x401B,
  kOpLastRecord = 0x401C,
  kOpRestorePosition = 0x4047,
  kOpReadRecordInto = 0x4081,
};

// The first code of each class.
enum : std::uint16_t {
  kOpClassLive = 0x1000,
  kOpClassOpen = 0x2000,
  kOpClassRecord = 0x4000,
};

// Numbers of the inner routines that run inside an operation (the
// sub-operation of an ErrorEntry, shown in the long dump).
enum : std::uint16_t {
  kSubOpNone = 0,
  kSubOpDoneDataTable = 1,
  kSubOpAddRecord = 2,
  kSubOpModifyRecord = 3,
  kSubOpDeleteRecord = 4,
  kSubOpDeleteTableFiles = 5,
  kSubOpOpenTableFiles = 20,
  kSubOpOpenThroughPool = 21,
  kSubOpCloseTable = 22,
};
