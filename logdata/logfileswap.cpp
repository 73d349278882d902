#include "logfileswap.h"

#include <filesystem>

#include "enginefile.h"
#include "engineerror.h"

namespace fs = std::filesystem;

namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// Makes the changes of names in the folder of `path` durable. Renames carry
// no order among themselves until the folder is synced: a power cut may keep
// a later one and lose an earlier one. A failure leaves the engine's error
// state as it was; the renames stand either way.
void SyncFolderOf(const std::string& path) {
  const SavedEngineError before = SaveEngineError();
  EngineSyncFolderOf(path);
  RestoreEngineError(before);
}

// The file operations of a recovery, each counted for the tests' hook once
// it has happened and then made durable before the next one, so that a power
// cut inside the recovery leaves one of the states it knows.
class FileSteps {
 public:
  FileSteps(const std::function<void(int)>& afterStep, const std::string& anyFile)
      : afterStep_(afterStep), anyFile_(anyFile) {}
  bool Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) return false;
    Done();
    return true;
  }
  void Remove(const std::string& path) {
    std::error_code ec;
    if (fs::remove(path, ec)) Done();
  }

 private:
  void Done() {
    ++count_;
    if (afterStep_) afterStep_(count_);
    SyncFolderOf(anyFile_);
  }
  const std::function<void(int)>& afterStep_;
  const std::string& anyFile_;
  int count_ = 0;
};

}  // namespace

bool ReplaceLogFiles(const std::string& liveName, const std::string& workName,
                     const std::function<void(int)>& afterStep) {
  const std::string liveDat = liveName + ".DAT", liveIx = liveName + ".IX";
  const std::string oldDat = liveName + ".OLD", oldIx = liveName + ".OIX";
  const std::string workDat = workName + ".DAT", workIx = workName + ".IX";
  const auto step = [&](int n) {
    if (afterStep) afterStep(n);
  };
  const auto rename = [](const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
  };
  // Puts the old set back after a failed rename; the work set stays for the
  // next opening's recovery to remove.
  const auto undo = [&] {
    std::error_code ec;
    if (Exists(oldIx)) fs::remove(liveIx, ec);
    if (Exists(oldDat)) rename(oldDat, liveDat);
    if (Exists(oldIx)) rename(oldIx, liveIx);
    SyncFolderOf(liveDat);
    return false;
  };
  if (!Exists(workDat) || !Exists(workIx)) return false;
  if (Exists(liveIx) && !rename(liveIx, oldIx)) return false;
  step(1);
  if (Exists(liveDat) && !rename(liveDat, oldDat)) return undo();
  step(2);
  // The old set is away for good before a rebuilt file takes a live name:
  // else a power cut could keep a rename of the rebuilt set and lose one of
  // the old, and leave a data file beside the other set's index.
  SyncFolderOf(liveDat);
  if (!rename(workIx, liveIx)) return undo();
  step(3);
  if (!rename(workDat, liveDat)) return undo();
  step(4);
  // The commit is durable before the old set goes and the caller is told.
  SyncFolderOf(liveDat);
  std::error_code ec;
  fs::remove(oldIx, ec);
  step(5);
  fs::remove(oldDat, ec);
  step(6);
  return true;
}

void RecoverLogFiles(const std::string& liveName, const std::string& workName,
                     const std::function<void(int)>& afterStep) {
  const std::string liveDat = liveName + ".DAT", liveIx = liveName + ".IX";
  const std::string oldDat = liveName + ".OLD", oldIx = liveName + ".OIX";
  const std::string workDat = workName + ".DAT", workIx = workName + ".IX";
  FileSteps files(afterStep, liveDat);
  if (Exists(oldDat)) {
    if (Exists(liveDat)) {
      // Committed: the live data file is the rebuilt one. Its index is in
      // place, or still under the work name when an earlier version of the
      // replacement moved the data file first. The old index goes before the
      // old data file, which marks this state.
      if (Exists(workIx) && !files.Rename(workIx, liveIx)) return;
      files.Remove(oldIx);
    } else if (Exists(workDat) && (Exists(workIx) || Exists(liveIx))) {
      // Between steps 2 and 4: the rebuilt set is complete, and an index
      // under the live name can only be its own. Finish the replacement.
      if (Exists(workIx) && !files.Rename(workIx, liveIx)) return;
      if (!files.Rename(workDat, liveDat)) return;
    } else {
      // No complete rebuilt set: put the old one back, data file first, so
      // that an interruption leaves the state of step 1. An index under the
      // live name is the old one only when none waits under the old name.
      if (Exists(oldIx)) files.Remove(liveIx);
      if (!files.Rename(oldDat, liveDat)) return;
    }
  }
  if (!Exists(liveDat)) return;
  if (!Exists(oldDat) && !Exists(liveIx) && Exists(oldIx)) {
    // After step 1 (or halfway back): the live data file is the old one, its
    // index waits under the old name.
    if (!files.Rename(oldIx, liveIx)) return;
  }
  files.Remove(oldIx);
  files.Remove(oldDat);
  files.Remove(workDat);
  files.Remove(workIx);
}
