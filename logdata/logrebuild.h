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
//
// Before any of this the fill runs once over the live log alone: when every
// record it would add equals, byte for byte, the live record in the slot the
// add would fill, and the live data file holds those slots and no others, the
// rebuild would write the data file that is there, and nothing is written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class DataTable;
struct ContestQsoRecord;

// The QSOs of the log in the order of the copy, each with the record id it
// has in QZLKTEMP (1, 2, 3 ... or its live id when the ids are kept).
class RebuildSource {
 public:
  virtual ~RebuildSource() = default;
  // The next QSO into `qso`; false at the end.
  virtual bool Next(ContestQsoRecord& qso) = 0;
};

// The rebuilt log as the fill adds to it, in order.
class RebuiltLog {
 public:
  virtual ~RebuiltLog() = default;
  // Adds the record. Its record id becomes the highest so far plus one, or
  // `keptId` when that is not 0. False when the add failed (or, in the check
  // over the live log, the record is not the live one).
  virtual bool Add(const ContestQsoRecord& record, std::int32_t keptId = 0) = 0;
  // Visits the records added so far from the first key at or after `from`
  // in the order of the index (equal keys in the order of their record
  // references) until visit answers false.
  virtual void Walk(int keyNumber, const std::string& from,
                    const std::function<bool(const ContestQsoRecord&)>& visit) = 0;
  // The first record added so far under exactly this key; false when none.
  virtual bool Find(int keyNumber, const std::string& key, ContestQsoRecord& found) = 0;
};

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
  // Fills the rebuilt log from the source; false when an add failed.
  std::function<bool(RebuildSource& from, RebuiltLog& to)> Fill;
  // Tests: runs after each file operation of the replacement.
  std::function<void(int)> AfterSwapStep;
  // Tests and benches: the log is written anew even when it already is the
  // rebuilt one.
  bool AlwaysRewrite = false;
};

// Rebuilds the log. False when the log was left as it was or the rebuild
// failed (the error has been shown); true also when the log already was
// the rebuilt one and nothing was written.
bool RebuildLogSafely(const LogRebuild& how);

// Sets the record id of the QSO just added to `table` (its record in
// `buffer`) and writes it again.
bool KeepQsoRecordId(DataTable* table, std::uint8_t* buffer, std::int32_t id);
