/*
 * Tests TableObject::Retried, which repeats an engine call while the call leaves an engine error,
 * waits between attempts through the retry delay hook, and asks the table's RetryHandlerProc with
 * a reason once a series of attempts is spent. The fixture logs every wait and every reason, and
 * its handler answers true once for each entry of answers. Run scripts the call so that the first
 * failures calls set the given code and later calls succeed. The tests expect Retried to return 2
 * when the handler declines and 0 once a call succeeds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engineerror.h"
#include "shellerror.h"
#include "tableobject.h"

namespace {

// A table object whose engine call fails with a scripted code a given number
// of times, then succeeds; the handler's questions and the waits are logged.
class RetryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRetryDelayHook([this](int ms) { waits.push_back(ms); });
    table.Alias = "QSO";
    // Takes one entry off answers for each true answer, so an empty list declines every later
    // question.
    table.RetryHandlerProc = [this](const std::string& alias, std::uint8_t reason) {
      EXPECT_EQ(alias, "QSO");
      reasons.push_back(reason);
      return answers.empty() ? false : (answers.erase(answers.begin()), true);
    };
  }
  void TearDown() override { SetRetryDelayHook(nullptr); }

  int Run(std::int32_t code, int failures, bool isOpen = false) {
    return table.Retried(
        [&] {
          ++calls;
          // Cleared first so that a successful attempt does not still show the code of the attempt
          // before it.
          ResetEngineError();
          if (calls <= failures) SetEngineError(code);
        },
        isOpen);
  }

  TableObject table;
  int calls = 0;
  std::vector<int> waits;
  std::vector<std::uint8_t> reasons;
  std::vector<bool> answers;  // each entry: one "true" answer
};

TEST_F(RetryTest, HandlerAskedAfterRetryCountAttempts) {
  table.RetryCount = 32;
  EXPECT_EQ(Run(10397, 1000), 2);
  EXPECT_EQ(calls, 32);
  EXPECT_EQ(reasons, std::vector<std::uint8_t>{kRetryLocked});
  EXPECT_EQ(waits.size(), 32u);
  // The first half of the series waits up to 90 ms, the second at most 30.
  for (std::size_t i = 16; i < waits.size(); ++i) EXPECT_LE(waits[i], 30);
  for (int ms : waits) EXPECT_GE(ms, 1);
}

// A true answer runs a full second series of attempts: 64 calls and two questions before the
// declined answer.
TEST_F(RetryTest, TrueStartsAFurtherSeries) {
  table.RetryCount = 32;
  answers = {true};
  EXPECT_EQ(Run(10397, 1000), 2);
  EXPECT_EQ(calls, 64);
  EXPECT_EQ(reasons.size(), 2u);
  calls = 0;
  // With 40 failures, 32 calls fail, the handler says true, 8 more fail and the 41st succeeds, so
  // Retried returns 0.
  answers = {true};
  EXPECT_EQ(Run(10397, 40), 0);
  EXPECT_EQ(calls, 41);
}

TEST_F(RetryTest, ReasonsAndShortCutsByCode) {
  struct Case {
    std::int32_t code;
    std::uint16_t retryCount;
    int calls;
    std::vector<std::uint8_t> reasons;
    std::size_t waits;
  };
  const Case cases[] = {
      {10110, 32, 1, {kRetryDriveNotReady}, 1},
      {9900, 32, 1, {kRetryOtherError}, 1},
      {10335, 2, 2, {kRetryRecordLockFailed}, 2},
      {10330, 2, 2, {kRetryFileLockFailed}, 2},
      {10332, 2, 2, {kRetryFileLockFailed}, 2},
      {10065, 0, 1, {kRetryLocked}, 0},          // asked at once, no wait
      {10110, 0xFFFF, 1, {kRetryDriveNotReady}, 1},
      {10200, 32, 1, {}, 0},                      // soft: no retry
      {10010, 32, 1, {}, 0},                      // fatal: no retry
      {28770, 32, 1, {}, 0},
  };
  for (const Case& c : cases) {
    calls = 0;
    reasons.clear();
    waits.clear();
    table.RetryCount = c.retryCount;
    Run(c.code, 1000);
    EXPECT_EQ(calls, c.calls) << c.code;
    EXPECT_EQ(reasons, c.reasons) << c.code;
    EXPECT_EQ(waits.size(), c.waits) << c.code;
    EXPECT_EQ(EngineError, c.code);
  }
}

TEST_F(RetryTest, UncountedAttemptsNeverAskTheHandler) {
  table.RetryCount = 0xFFFF;
  EXPECT_EQ(Run(10397, 200), 0);
  EXPECT_EQ(calls, 201);
  EXPECT_TRUE(reasons.empty());
}

// A count of 32 divided by 8 gives 4 attempts on opening before the handler is asked.
TEST_F(RetryTest, OpenIsTriedAnEighthOfTheCountBeforeAsking) {
  table.RetryCount = 32;
  Run(10397, 1000, /*isOpen=*/true);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(reasons.size(), 1u);
}

}  // namespace
