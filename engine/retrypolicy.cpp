// The retry loop of the table object base and its random back-off.
#include <random>

#include "engineerror.h"
#include "enginefile.h"
#include "shellerror.h"
#include "tableobject.h"

std::uint16_t AttemptCounter = 0;

namespace {

std::function<void(int)> delayHook;
std::mt19937 randomSource{1};

// Random(n): 0..n-1.
int Random(int n) { return std::uniform_int_distribution<int>(0, n - 1)(randomSource); }

}  // namespace

void SetRetryDelayHook(std::function<void(int)> hook) { delayHook = std::move(hook); }

void SeedRetryRandom(unsigned seed) { randomSource.seed(seed); }

void RandomDelay(int p) {
  constexpr int kBase = 30;
  const int ms = p >= 0 ? 3 * kBase - Random(3 * kBase) : kBase - Random(kBase);
  if (delayHook)
    delayHook(ms);
  else
    EngineDelay(ms);
}

int TableObject::Retried(const std::function<void()>& call, bool isOpen) {
  AttemptCounter = isOpen ? static_cast<std::uint16_t>(RetryCount - RetryCount / 8) : 0;
  do {
    call();
  } while (RetryOperation());
  return CurrentErrorClass();
}

// After each attempt: only an access error (class 2) is retried. The first
// half of a series waits longer than the second. When the attempts are used
// up, the handler decides: true starts a new series, false gives up and the
// class-2 code stays. RetryCount $FFFF retries without counting.
bool TableObject::RetryOperation() {
  if (EngineOk) return false;
  if (RetryCount != 0xFFFF) ++AttemptCounter;
  if (CurrentErrorClass() != 2) return false;
  std::uint8_t reason = kRetryLocked;
  switch (EngineError) {
    case kEngineDriveNotReady:
      reason = kRetryDriveNotReady;
      AttemptCounter = RetryCount;
      break;
    case kEnginePathNotFound:
      reason = kRetryOtherError;
      AttemptCounter = RetryCount;
      break;
    case 10335:
      reason = kRetryRecordLockFailed;
      break;
    case 10330:
    case 10332:
      reason = kRetryFileLockFailed;
      break;
    default:
      break;
  }
  if (RetryCount > 0)
    RandomDelay((static_cast<int>(RetryCount) - 2 * static_cast<int>(AttemptCounter)) * 100 /
                static_cast<int>(RetryCount));
  if (AttemptCounter >= RetryCount) {
    if (RetryHandlerProc && RetryHandlerProc(Alias, reason)) {
      AttemptCounter = 0;
      return true;
    }
    return false;
  }
  return true;
}
