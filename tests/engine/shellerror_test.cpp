/*
 * Tests the error stack, the class given to each engine code, and the dump written for serious
 * errors. SetUp installs the default handler, empties the stack, sends the dump into the test
 * directory and fixes the clock so that the dump's time line is the same on every run. TearDown
 * puts the shared handler state back, so later tests start from it unchanged.
 */
#include "shellerror.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "clock.h"
#include "engineerror.h"
#include "tempdir.h"

namespace {

class ShellErrorTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    InstallErrorHandler(nullptr);
    ResetErrorStack();
    ErrorHandler().PosErrorDeleteKey = false;
    ErrorHandler().OperationCode = 0;
    SetDumpFileName(Path("ZKRErr.Dmp"));
    SetFixedClock({2026, 12, 4, 9, 5, 0, 0});
  }
  void TearDown() override {
    ClearFixedClock();
    ResetErrorStack();
    ErrorHandler().PosErrorDeleteKey = false;
    ErrorHandler().DumpFileName = "ZKRErr.Dmp";
    TempDirTest::TearDown();
  }
  std::string Dump() {
    std::ifstream in(Path("ZKRErr.Dmp"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// Pins the class of codes at the edges of their ranges, such as 0x3FFF at class 1 and 0x4001 at
// class 2, while 0x8000 and negative codes give 99.
TEST_F(ShellErrorTest, ClassOfCodes) {
  struct Case {
    std::int32_t code;
    int cls;
  };
  const Case cases[] = {
      {0, 0},          {10200, 1},      {9903, 1},       {10250, 1},  {9900, 2},
      {10065, 2},      {10110, 2},      {10002, 3},      {10010, 4},  {10140, 4},
      {12289, 1},      {0x3FFF, 1},     {24606, 4},      {0x4001, 2}, {0x5000, 3},
      {28770, 5},      {0x7FFF, 5},     {0x8000, 99},    {-1, 99},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorClassOfCode(c.code), c.cls) << c.code;
  EXPECT_EQ(ReducedCode(28770), 98);
  EXPECT_EQ(ReducedCode(10140), 10140);
}

// Five pushes go into four entries: entries 1 to 3 keep the first three errors and entry 4 is
// overwritten, so 12289 from step 5 replaces 28770, and indexes 0 and 5 give an empty entry.
TEST_F(ShellErrorTest, StackKeepsTheFirstThreeAndTheLatestError) {
  const std::int32_t codes[] = {10200, 24606, 10250, 28770, 12289};
  for (int i = 0; i < 5; ++i) PushError(nullptr, -1, i + 1, 0, 0, codes[i]);
  EXPECT_EQ(ErrorHandler().Stack.count, 4);
  EXPECT_EQ(GetErrorEntry(1).code, 10200);
  EXPECT_EQ(GetErrorEntry(2).code, 24606);
  EXPECT_EQ(GetErrorEntry(3).code, 10250);
  EXPECT_EQ(GetErrorEntry(4).code, 12289);
  EXPECT_EQ(GetErrorEntry(4).step, 5);
  EXPECT_EQ(GetErrorEntry(5).code, 0);
  EXPECT_EQ(GetErrorEntry(0).code, 0);
  EXPECT_EQ(ShellStatus, 5);  // the overwritten 28770 still counts
  // 24606, class 4, is the worst of the entries still held.
  EXPECT_EQ(WorstEntry(), 2);
}

// PushError returns the given class 4 rather than the code's own class, and the later class 1 push
// leaves ShellStatus at 4.
TEST_F(ShellErrorTest, GivenClassWinsAndStatusNeverDrops) {
  EXPECT_EQ(PushError(nullptr, 4, 1, 7, 3, 10220), 4);
  EXPECT_EQ(PushCode(nullptr, 10200, 2), 1);
  EXPECT_EQ(ShellStatus, 4);
  EXPECT_EQ(GetErrorEntry(1).recordNumber, 7);
  EXPECT_EQ(GetErrorEntry(1).keyNumber, 3);
  ResetErrorStack();
  EXPECT_EQ(ShellStatus, 0);
  EXPECT_EQ(WorstEntry(), 0);
}

TEST_F(ShellErrorTest, LongDumpLinesOfAnEntryWithoutTable) {
  ErrorHandler().OperationCode = 0x400E;
  SetSubOperation(3);
  LatchFirstIoError(0x6C00, 2);
  PushCode(nullptr, 28770, 1);
  const std::string expected =
      "\r\n*->  2026:12: 4   9: 5\r\n"
      "     - Err: 98 (5)  MP: 0/14  [SP: 3  SN: 1]  KN: 0  RN: 0\r\n"
      "     - DF: $6C  DS: $00  DE: 2\r\n"
      "     - AA: $\r\n";
  EXPECT_EQ(LongErrorDump(), expected);
  // Each report appends the same block to the dump file rather than replacing it.
  ErrorHandler().ReportErrors(false, true);
  ErrorHandler().ReportErrors(false, true);
  EXPECT_EQ(Dump(), expected + expected);
  // TearDown does not reset the sub-operation, so it is cleared here.
  SetSubOperation(0);
}

TEST_F(ShellErrorTest, NoDumpBelowFatalButTheDeleteKeyMark) {
  PushCode(nullptr, 10200, 1);
  EXPECT_EQ(LongErrorDump(), "");
  ErrorHandler().ReportErrors(false, true);
  EXPECT_FALSE(Exists("ZKRErr.Dmp"));
  ErrorHandler().PosErrorDeleteKey = true;
  ErrorHandler().ReportErrors(false, true);
  EXPECT_EQ(Dump(), "\r\n*->  2026:12: 4   9: 5\r\nPosErrorDeleteKey\r\n");
}

}  // namespace
