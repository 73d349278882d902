#include "logfileswap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "databasedir.h"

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
