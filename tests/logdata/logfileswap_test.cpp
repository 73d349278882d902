#include "logfileswap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "databasedir.h"
#include "enginefile.h"

namespace {

class LogFileSwapTest : public DataDirTest {
 protected:
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  std::string Read(const std::string& name) {
    std::ifstream in(dir_ / name);
    std::stringstream s;
    s << in.rdbuf();
    return in ? s.str() : "<missing>";
  }
  std::string Live() { return ProgramDirectory + "LIVE"; }
  std::string Work() { return ProgramDirectory + "WORK"; }
  void Sets(bool withWorkIndex = true) {
    Write("LIVE.DAT", "old data");
    Write("LIVE.IX", "old index");
    Write("WORK.DAT", "new data");
    if (withWorkIndex) Write("WORK.IX", "new index");
  }
  void ExpectOnlyLive(const std::string& version) {
    EXPECT_EQ(Read("LIVE.DAT"), version + " data");
    EXPECT_EQ(Read("LIVE.IX"), version + " index");
    for (const char* left : {"LIVE.OLD", "LIVE.OIX", "WORK.DAT", "WORK.IX"}) EXPECT_FALSE(Exists(left)) << left;
  }
};

// Interrupted after any of its file operations, the replacement is undone
// while the old set is still under the live name, and finished once the old
// data file has moved aside (the rebuilt set was complete before the first
// rename).
TEST_F(LogFileSwapTest, InterruptedReplacementIsFinished) {
  for (int step = 1; step <= 6; ++step) {
    SCOPED_TRACE(step);
    Sets();
    EXPECT_THROW(ReplaceLogFiles(Live(), Work(),
                                 [step](int n) {
                                   if (n == step) throw std::runtime_error("crash");
                                 }),
                 std::runtime_error);
    RecoverLogFiles(Live(), Work());
    ExpectOnlyLive(step == 1 ? "old" : "new");
  }
}

// The recovery itself interrupted after any of its file operations, and the
// next one again: each leaves a data file with its own index, and the last
// one a clean folder. Also the states an earlier order of the replacement
// (data file before index) left behind.
TEST_F(LogFileSwapTest, InterruptedRecoveryKeepsDataAndIndexTogether) {
  const auto crashAt = [](int at) {
    return [at](int n) {
      if (n == at) throw std::runtime_error("crash");
    };
  };
  struct Left {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;
    const char* version;
  };
  const std::vector<Left> earlierOrder = {
      {"data moved aside", {{"LIVE.OLD", "old data"}, {"LIVE.IX", "old index"}, {"WORK.DAT", "new data"},
                            {"WORK.IX", "new index"}}, "new"},
      {"new data in place",
       {{"LIVE.OLD", "old data"}, {"LIVE.OIX", "old index"}, {"LIVE.DAT", "new data"}, {"WORK.IX", "new index"}},
       "new"},
      {"recovery moved the data",
       {{"LIVE.OLD", "old data"}, {"LIVE.IX", "old index"}, {"LIVE.DAT", "new data"}, {"WORK.IX", "new index"}},
       "new"},
  };
  int states = 0;
  for (int swapStep = 1; swapStep <= 6 + static_cast<int>(earlierOrder.size()); ++swapStep) {
    for (int first = 1; first <= 5; ++first) {
      for (int second = 1; second <= 5; ++second) {
        SCOPED_TRACE(std::to_string(swapStep) + "/" + std::to_string(first) + "/" + std::to_string(second));
        std::string expected;
        if (swapStep <= 6) {
          Sets();
          EXPECT_THROW(ReplaceLogFiles(Live(), Work(), crashAt(swapStep)), std::runtime_error);
          expected = swapStep == 1 ? "old" : "new";
        } else {
          const Left& left = earlierOrder[swapStep - 7];
          for (const auto& [name, text] : left.files) Write(name, text);
          expected = left.version;
        }
        for (int at : {first, second}) {
          try {
            RecoverLogFiles(Live(), Work(), crashAt(at));
          } catch (const std::runtime_error&) {
            ++states;
            // Whatever the kill left, a data file under the live name is
            // beside its own index.
            if (Exists("LIVE.DAT") && Exists("LIVE.IX")) {
              EXPECT_EQ(Read("LIVE.DAT").substr(0, 3), Read("LIVE.IX").substr(0, 3));
            }
          }
        }
        RecoverLogFiles(Live(), Work());
        ExpectOnlyLive(expected);
      }
    }
  }
  EXPECT_GT(states, 20);
}

// A power cut keeps what was synced and any of the changes of names made
// since the folder's last sync. A run is recorded as its changes of names
// (from the folder after each of its steps) and the syncs between them.
using Folder = std::map<std::string, std::string>;  // file name -> contents
struct NameChange {
  std::string from, to;  // `to` empty: removed
};
struct RunRecord {
  std::vector<NameChange> changes;
  std::vector<std::size_t> syncedAfter;  // number of changes made before each folder sync
};
RunRecord* recording = nullptr;
void NoteFolderSync(const std::string&) {
  if (recording) recording->syncedAfter.push_back(recording->changes.size());
}

class PowerCutTest : public LogFileSwapTest {
 protected:
  Folder Snapshot() {
    Folder folder;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
      folder[entry.path().filename().string()] = Read(entry.path().filename().string());
    return folder;
  }
  void Restore(const Folder& folder) {
    for (const auto& [name, text] : Snapshot()) std::filesystem::remove(dir_ / name);
    for (const auto& [name, text] : folder) Write(name, text);
  }
  // Runs `run` from `start` with a step hook and records what it did.
  RunRecord Record(const Folder& start, const std::function<void(const std::function<void(int)>&)>& run) {
    Restore(start);
    RunRecord record;
    Folder before = start;
    recording = &record;
    SetEngineFolderSyncObserver(NoteFolderSync);
    run([&](int) {
      const Folder after = Snapshot();
      NameChange change;
      for (const auto& [name, text] : before)
        if (!after.count(name)) change.from = name;
      for (const auto& [name, text] : after)
        if (!before.count(name) || before.at(name) != text) change.to = name;
      if (!change.from.empty()) record.changes.push_back(change);
      before = after;
    });
    SetEngineFolderSyncObserver(nullptr);
    recording = nullptr;
    return record;
  }
  // Every folder a power cut during the recorded run can leave.
  static std::vector<Folder> CutStates(const Folder& start, const RunRecord& run) {
    std::vector<std::size_t> bounds = {0};
    for (std::size_t s : run.syncedAfter) bounds.push_back(s);
    bounds.push_back(run.changes.size());
    const auto apply = [](Folder& f, const NameChange& c) {
      if (!f.count(c.from)) return;
      if (!c.to.empty()) f[c.to] = f[c.from];
      f.erase(c.from);
    };
    std::vector<Folder> states;
    for (std::size_t w = 0; w + 1 < bounds.size(); ++w) {
      Folder synced = start;
      for (std::size_t i = 0; i < bounds[w]; ++i) apply(synced, run.changes[i]);
      const std::size_t n = bounds[w + 1] - bounds[w];
      for (std::size_t kept = 0; kept < (std::size_t{1} << n); ++kept) {
        Folder f = synced;
        for (std::size_t i = 0; i < n; ++i)
          if (kept & (std::size_t{1} << i)) apply(f, run.changes[bounds[w] + i]);
        states.push_back(f);
      }
    }
    return states;
  }
  RunRecord RecordRecovery(const Folder& start) {
    return Record(start, [this](const std::function<void(int)>& hook) { RecoverLogFiles(Live(), Work(), hook); });
  }
  // The recovery leaves exactly one set, data file and index of one version.
  void ExpectSoundAfterRecovery(const Folder& state) {
    Restore(state);
    RecoverLogFiles(Live(), Work());
    const Folder left = Snapshot();
    const bool sound = left.size() == 2 && left.count("LIVE.DAT") && left.count("LIVE.IX") &&
                       left.at("LIVE.DAT").substr(0, 3) == left.at("LIVE.IX").substr(0, 3);
    EXPECT_TRUE(sound) << Describe(state) << " -> " << Describe(left);
  }
  static std::string Describe(const Folder& folder) {
    std::string text;
    for (const auto& [name, contents] : folder) text += name + "=" + contents + "; ";
    return text;
  }
};

// The replacement syncs the folder after the old set has moved away and
// after the rebuilt set is in place; the recovery after each of its steps.
// Whatever a power cut keeps of the changes of names in between, during the
// replacement or during the recovery after it, the next recovery leaves a
// data file beside its own index.
TEST_F(PowerCutTest, EveryStateACutLeavesIsRecoveredSound) {
  const Folder start = {{"LIVE.DAT", "old data"}, {"LIVE.IX", "old index"},
                        {"WORK.DAT", "new data"}, {"WORK.IX", "new index"}};
  const RunRecord swap = Record(start, [this](const std::function<void(int)>& hook) {
    ASSERT_TRUE(ReplaceLogFiles(Live(), Work(), hook));
  });
  ASSERT_EQ(swap.changes.size(), 6u);
  EXPECT_EQ(swap.syncedAfter, (std::vector<std::size_t>{2, 4}));
  int states = 0;
  for (const Folder& cut : CutStates(start, swap)) {
    SCOPED_TRACE(Describe(cut));
    const RunRecord recovery = RecordRecovery(cut);
    EXPECT_EQ(recovery.syncedAfter.size(), recovery.changes.size());
    for (const Folder& again : CutStates(cut, recovery)) {
      ExpectSoundAfterRecovery(again);
      ++states;
    }
  }
  EXPECT_GT(states, 20);
}

TEST_F(LogFileSwapTest, CompleteReplacementAndLeftoverWorkFiles) {
  Sets();
  ASSERT_TRUE(ReplaceLogFiles(Live(), Work()));
  ExpectOnlyLive("new");
  // A work set left by a rebuild that never reached the replacement is
  // dropped; the live set stays.
  Sets(false);
  RecoverLogFiles(Live(), Work());
  ExpectOnlyLive("old");
  // Without a work set there is nothing to put in place.
  EXPECT_FALSE(ReplaceLogFiles(Live(), Work()));
  ExpectOnlyLive("old");
}

}  // namespace
