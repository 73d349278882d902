// A start that rebuilds a table is killed at chosen writes of the rebuild
// (in a child process, by the engine's file observer); the next start must
// finish the recovery and find every record.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "enginefile.h"
#include "tablefixture.h"

namespace {

constexpr int kRecords = 900;  // two blocks of the rebuild's appends

// A write (or a sync, position -1) to the file with the extension: the
// nth one at the position with the length (0: any length) ends the process.
struct KillPoint {
  const char* what;
  const char* extension;
  std::int64_t position;
  std::size_t length;
  int nth;
};

const KillPoint* armed = nullptr;
int seen = 0;

void KillAtArmedPoint(const EngineFile& file, std::int64_t position, std::size_t n) {
  const std::string& name = file.name;
  const std::string ext = std::string(".") + armed->extension;
  if (name.size() < ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
    return;
  const bool any = armed->position == -2 && position >= 0;
  if (!any && position != armed->position) return;
  if (armed->length != 0 && n != armed->length) return;
  if (++seen == armed->nth) _exit(9);
}

const KillPoint kCreation{"creation of the new data file", "DAT", 0, 40, 1};
const KillPoint kStatusMark{"status mark of the new data file", "DAT", 20, 1, 1};
const KillPoint kSecondBlock{"second block of copied records", "DAT", -2, 0, 4};
const KillPoint kConsistentHeader{"header of the complete new data file", "DAT", 0, 21, 1};
const KillPoint kIndexCreation{"creation of the new index", "IX", 0, 0, 1};
const KillPoint kKeyCount{"key count of the reindexed data file", "DAT", 16, 5, 1};
const KillPoint kIndexPages{"index pages written at the end", "IX", -2, 0, 40};

class RecoveryTest : public TableTest {
 protected:
  std::vector<std::string> Fill() {
    DataTable* t = Make();
    SetFlushAfterChange(t, false);
    std::vector<std::string> names;
    for (int i = 0; i < kRecords; ++i) {
      names.push_back(std::string("N").append(std::to_string(i)));
      Add(t, names.back());
    }
    EXPECT_EQ(ShellStatus, 0);
    DoneDataTable(t);
    tables.clear();
    delete t;
    std::sort(names.begin(), names.end());
    return names;
  }
  // A start in a child that is killed at the point; false when it ended
  // without reaching it.
  bool KilledStart(const KillPoint& point) {
    const pid_t pid = fork();
    if (pid == 0) {
      armed = &point;
      seen = 0;
      SetEngineFileObserver(KillAtArmedPoint);
      SetShellExitHook([](int) { _exit(3); });
      EnsureTableOpen(Make());
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 9;
  }
};

TEST_F(RecoveryTest, StartsKilledDuringARebuildLoseNoRecord) {
  const std::vector<std::vector<KillPoint>> cases = {
      {kCreation},
      {kStatusMark},
      {kSecondBlock},
      {kConsistentHeader},
      {kIndexCreation},
      {kKeyCount},
      {kIndexPages},
      {kCreation, kStatusMark, kSecondBlock, kConsistentHeader},
      {kSecondBlock, kIndexPages, kCreation},
  };
  const std::vector<std::string> names = Fill();
  const std::vector<std::uint8_t> data = ReadFile("QZTEST.DAT"), index = ReadFile("QZTEST.IX");
  for (const auto& kills : cases) {
    std::string trace;
    for (const KillPoint& p : kills) trace += std::string(p.what) + "; ";
    SCOPED_TRACE(trace);
    WriteFile("QZTEST.DAT", data);
    WriteFile("QZTEST.IX", index);
    PatchFile("QZTEST.DAT", 20, {1});  // left open by a program that ended
    for (const KillPoint& p : kills) ASSERT_TRUE(KilledStart(p)) << p.what << " not reached";

    DataTable* t = Make();
    std::vector<std::string> found = Walk(t, 2);
    EXPECT_EQ(found, names);
    EXPECT_FALSE(Exists("QZTEST.SAV"));
    DoneDataTable(t);
    tables.clear();
    delete t;
    std::filesystem::remove(dir_ / "QZTEST.MSG");
  }
}

}  // namespace
