// Rebuilding the open QSO file of a contest (QsoTable) without a moment in
// which the log is lost, shared by the renumberings of both log windows:
//   1. QZLKTEMP is emptied and the log's QSOs are copied into it (band-change
//      records dropped) in the order of a key of the live log; the copies are
//      numbered 1, 2, 3 ... by the temporary table, or keep their record ids;
//   2. the caller's fill rebuilds the log from QZLKTEMP into the contest's
//      work files (ContestLogWorkName, QZLW + four digits; never QZLK9999,
//      which may be a live log), with flushing after each change off;
//   3. the work files are flushed and closed, and replace the live ones by
//      rename (logfileswap.h); OpenContestLog completes or undoes a
//      replacement that a crash interrupted.
// A failing copy leaves the log as it was ("Fehler beim Aufbau der temporären
// Datenbank"); a failing fill or replacement is reported as "Fehler beim
// Neuaufbau der Datenbank", and the live log stays as it was as long as the
// replacement has not begun.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class DataTable;

struct LogRebuild {
  std::int32_t ContestNumber = 0;
  // The key of the live log whose order the copy follows.
  int CopyKey = 1;
  // The copies in QZLKTEMP keep the live record ids.
  bool KeepIds = false;
  // Progress: the bar's maximum, then positions (every tenth record).
  std::function<void(std::int32_t)> Maximum, Position;
  // Shows an error note.
  std::function<void(const std::string&)> Error;
  // Fills the emptied work log from QZLKTEMP; false when an add failed.
  std::function<bool(DataTable* work, std::uint8_t* workBuffer)> Fill;
  // Tests: runs after each file operation of the replacement.
  std::function<void(int)> AfterSwapStep;
};

// Rebuilds the log. False when the log was left as it was or the rebuild
// failed (the error has been shown).
bool RebuildLogSafely(const LogRebuild& how);

// Sets the record id of the QSO just added to `table` (its record in
// `buffer`) and writes it again.
bool KeepQsoRecordId(DataTable* table, std::uint8_t* buffer, std::int32_t id);
