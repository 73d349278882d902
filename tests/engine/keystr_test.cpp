/*
 * Checks LongToKeyStr, which turns a 32-bit integer into five bytes with no zero byte that compare
 * in the same order as the signed numbers. Also checks its inverse KeyStrToLong and the test
 * IsLongKeyStr.
 */
#include "keystr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(LongToKeyStrTest, GivesTheFiveBytesOfTheNumber) {
  struct Case {
    std::int32_t value;
    const char* bytes;
  };
  const Case cases[] = {
      {0, "\x81\x80\x80\x80\x80"},
      {1, "\x81\x80\x80\x80\x81"},
      {1000, "\x81\x80\x80\x87\xE8"},
      {std::numeric_limits<std::int32_t>::max(), "\xF1\xFF\xFF\xFF\xFF"},
      {-1, "\x71\xFF\xFF\xFF\xFF"},
      {std::numeric_limits<std::int32_t>::min(), "\x01\x80\x80\x80\x80"},
  };
  for (const Case& c : cases) {
    const std::string key = LongToKeyStr(c.value);
    EXPECT_EQ(key, std::string(c.bytes, 5)) << c.value;
    // No byte may be zero, including in the key for 0 itself.
    EXPECT_EQ(key.find('\0'), std::string::npos) << c.value;
    EXPECT_TRUE(IsLongKeyStr(key)) << c.value;
    EXPECT_EQ(KeyStrToLong(key), c.value);
  }
}

TEST(LongToKeyStrTest, SortsLikeTheSignedNumbers) {
  const std::vector<std::int32_t> values = {std::numeric_limits<std::int32_t>::min(), -70000, -129,
                                            -128, -1, 0, 1, 127, 128, 16383, 16384,
                                            99999999, std::numeric_limits<std::int32_t>::max()};
  // Each value must sort strictly below the next as a std::string, across sign changes and
  // byte-width boundaries.
  for (std::size_t i = 1; i < values.size(); ++i)
    EXPECT_LT(LongToKeyStr(values[i - 1]), LongToKeyStr(values[i])) << values[i];
}

TEST(LongToKeyStrTest, DecodesTheFirstFiveCharactersOnly) {
  EXPECT_EQ(KeyStrToLong(LongToKeyStr(42) + "tail"), 42);
  // A key shorter than five characters decodes to 0; a five-letter text and a three-byte prefix
  // both fail IsLongKeyStr.
  EXPECT_EQ(KeyStrToLong("\x81\x80"), 0);
  EXPECT_FALSE(IsLongKeyStr("ABCDE"));
  EXPECT_FALSE(IsLongKeyStr("\x81\x80\x80"));
}

}  // namespace
