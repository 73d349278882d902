/*
 * Keeps the engine's error state in globals: EngineOk and EngineError hold the outcome, and a
 * latch keeps the first failed file call until ResetEngineError or RestoreEngineError.
 * SaveEngineError and RestoreEngineError carry the whole state across calls that would reset it,
 * keeping only the low 16 bits of the system error. EngineErrorClassOf sorts codes by fixed lists.
 */
#include "engineerror.h"

bool EngineOk = true;
std::int32_t EngineError = 0;

namespace {
bool latched = false;
std::uint16_t latchedFunction = 0;
std::int32_t latchedSystemError = 0;
}  // namespace

void ResetEngineError() {
  EngineOk = true;
  EngineError = 0;
  latched = false;
  latchedFunction = 0;
  latchedSystemError = 0;
}

void SetEngineError(std::int32_t code) {
  EngineOk = false;
  EngineError = code;
}

void LatchFirstIoError(std::uint16_t function, std::int32_t windowsError) {
  if (latched) return;
  latched = true;
  latchedFunction = function;
  latchedSystemError = windowsError;
}

std::uint16_t LatchedFileFunction() { return latchedFunction; }
std::int32_t LatchedSystemError() { return latchedSystemError; }

SavedEngineError SaveEngineError() {
  SavedEngineError s;
  s.ok = EngineOk;
  s.error = EngineError;
  s.function = latchedFunction;
  s.systemError = static_cast<std::uint16_t>(latchedSystemError & 0xFFFF);
  return s;
}

void RestoreEngineError(const SavedEngineError& saved) {
  EngineOk = saved.ok;
  EngineError = saved.error;
  latchedFunction = saved.function;
  latchedSystemError = saved.systemError;
  // The latch counts as set only when a function code was saved.
  latched = saved.function != 0;
}

int EngineErrorClassOf(std::int32_t code) {
  if (code == 0) return 0;
  // 10200..10299 make the soft class, so 10230 and 10250 are class 1; a code in none of the lists,
  // such as 10070, is class 4.
  if (code == 9903 || (code >= 10200 && code <= 10299) || code == 10410) return 1;
  switch (code) {
    case 9900: case 10065: case 10110: case 10306: case 10330: case 10332:
    case 10335: case 10355: case 10360: case 10390: case 10397: case 10399:
      return 2;
    default:
      break;
  }
  if (code >= 10001 && code <= 10009) return 3;
  return 4;
}

int EngineErrorClass() { return EngineErrorClassOf(EngineError); }
