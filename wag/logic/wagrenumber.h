// The renumbering of a WAG log: QSO numbers 1..n in date and time order,
// per-band serials and numbers 1..n per band, the multiplier text only on the
// first QSO of each multiplier on its band, and for a multi-operator station
// a band-change marker record wherever the band changes in time order. The
// log is rebuilt under the contest's work name and then put in place of the
// live files (logrebuild.h), so that the live log is never deleted first. A
// log that already is what the rebuild would make of it is not written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct WagRenumbering {
  std::int32_t ContestNumber = 0;
  char Category = 'D';
  std::uint8_t ParticipationType = 0;
  // Progress: the bar's maximum, then positions.
  std::function<void(std::int32_t)> Maximum, Position;
  // Shows an error note.
  std::function<void(const std::string&)> Error;
  // Tests: runs after each file operation of the replacement.
  std::function<void(int)> AfterSwapStep;
  // Tests and benches: the log is written anew even when it is in order.
  bool AlwaysRewrite = false;
};

// Renumbers the open QSO file (QsoTable) of the contest. False when the log
// was left as it was.
bool RenumberWagLog(const WagRenumbering& how);
