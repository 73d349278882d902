#include "logfileswap.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

void Remove(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

}  // namespace

bool ReplaceLogFiles(const std::string& liveName, const std::string& workName,
                     const std::function<void(int)>& afterStep) {
  const auto step = [&](int n) {
    if (afterStep) afterStep(n);
  };
  if (!Exists(workName + ".DAT")) return false;
  if (Exists(liveName + ".DAT") && !Rename(liveName + ".DAT", liveName + ".OLD")) return false;
  step(1);
  if (Exists(liveName + ".IX")) Rename(liveName + ".IX", liveName + ".OIX");
  step(2);
  if (!Rename(workName + ".DAT", liveName + ".DAT")) {
    RecoverLogFiles(liveName, workName);
    return false;
  }
  step(3);
  Rename(workName + ".IX", liveName + ".IX");
  step(4);
  Remove(liveName + ".OLD");
  step(5);
  Remove(liveName + ".OIX");
  step(6);
  return true;
}

void RecoverLogFiles(const std::string& liveName, const std::string& workName) {
  const std::string liveDat = liveName + ".DAT", liveIx = liveName + ".IX";
  const std::string oldDat = liveName + ".OLD", oldIx = liveName + ".OIX";
  const std::string workDat = workName + ".DAT", workIx = workName + ".IX";
  if (!Exists(liveDat)) {
    if (Exists(workDat) && Exists(oldDat)) {
      // Step 2 had begun: the rebuilt set is complete.
      Rename(workDat, liveDat);
      Remove(liveIx);
      if (Exists(workIx)) Rename(workIx, liveIx);
    } else if (Exists(oldDat)) {
      Rename(oldDat, liveDat);
      if (Exists(oldIx)) Rename(oldIx, liveIx);
    }
  } else if (Exists(oldDat) && !Exists(liveIx) && Exists(workIx)) {
    Rename(workIx, liveIx);
  }
  if (Exists(liveDat)) {
    Remove(oldDat);
    Remove(oldIx);
    Remove(workDat);
    Remove(workIx);
  }
}
