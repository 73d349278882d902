// The renumbering of a standard contest log. The QSOs of the open QSO file
// (QsoTable) are copied into QZLKTEMP in date and time order (in record-id
// order when the station sends the running QSO number), and the log is
// rebuilt from there under its work name (ContestLogWorkName): QSO numbers
// 1..n, per-band numbers and serials counted from 1 on each band, per-mode
// serials from 1 in each mode group. The rebuilt files are flushed and then
// put in place of the live ones by rename (logrebuild.h); the live log is
// never deleted first, so a crash leaves either the old or the new log. A
// log that already is what the rebuild would make of it is not written.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "qsopoints.h"

class RebuiltLog;
struct ContestQsoRecord;

struct LogRenumbering {
  std::int32_t ContestNumber = 0;
  // The sent ExchangeKinds of the rule set (fields 1..3).
  std::array<std::uint8_t, 3> SentKinds{};
  // Progress: the bar's maximum, then positions (every tenth record).
  std::function<void(std::int32_t)> Maximum, Position;
  // Shows an error note.
  std::function<void(const std::string&)> Error;
  // Determines the multiplier columns of a QSO against the QSOs of the
  // rebuilt log added so far (`rebuilt`, in the record's time order).
  std::function<void(ContestQsoRecord&, RebuiltLog& rebuilt)> DetermineMultiplier;
  // Tests: runs after each file operation of the replacement.
  std::function<void(int)> AfterSwapStep;
  // Tests and benches: the log is written anew even when it is in order.
  bool AlwaysRewrite = false;
};

// What the sent kinds keep: the running QSO number (kind 7) keeps QSO numbers
// and record ids, the per-mode serial (kind 11) and the per-band serial
// (kind 13) keep the numbers given out on the air.
struct RenumberKeeps {
  bool QsoNumbers = false;
  bool ModeSerials = false;
  bool BandSerials = false;
};
RenumberKeeps KeptNumbers(const std::array<std::uint8_t, 3>& sentKinds);

// The searches of the points and multiplier rules over the rebuilt log
// given last (the check over the live log and the rebuild each have theirs).
class RebuiltLogSearch : public QsoKeySearch {
 public:
  void Use(RebuiltLog& log) { log_ = &log; }
  void Walk(int keyNumber, const std::string& from,
            const std::function<bool(const ContestQsoRecord&)>& visit) override;

 private:
  RebuiltLog* log_ = nullptr;
};

// Renumbers the open QSO file. False when the log was left as it was.
bool RenumberLog(const LogRenumbering& how);
