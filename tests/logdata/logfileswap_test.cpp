#include "logfileswap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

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

// Interrupted after any of its file operations, the replacement is finished
// by the recovery: the rebuilt set was complete before the first rename.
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
    ExpectOnlyLive("new");
  }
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
