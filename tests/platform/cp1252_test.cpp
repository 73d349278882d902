/*
 * Tests conversion between Windows-1252 and UTF-8, and the test hooks that pin the clock and the
 * time zone bias.
 */
#include "cp1252.h"
#include "clock.h"

#include <gtest/gtest.h>

TEST(Cp1252, DiffersFromLatin1InTheC1Range) {
  // 0x80 is the euro sign in Windows-1252, where Latin-1 has a control character.
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\u20AC");
  EXPECT_EQ(Cp1252ToUtf8("\x84"), "\u201E");
  EXPECT_EQ(Cp1252ToUtf8("\xE4\xF6\xFC\xDF"), "\u00E4\u00F6\u00FC\u00DF");
  EXPECT_EQ(Utf8ToCp1252("\u20AC \u201E \u00C4"), "\x80 \x84 \xC4");
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // All 256 byte values, including those Windows-1252 leaves undefined, must come back unchanged.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, UnmappableAndBrokenInputBecomesQuestionMark) {
  EXPECT_EQ(Utf8ToCp1252("\u4E2D"), "?");
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");        // cut sequence
  EXPECT_EQ(Utf8ToCp1252("\xFF" "b"), "?b");     // invalid lead byte
  EXPECT_EQ(Utf8ToCp1252("\xE2\x82" "c"), "??c");  // bad continuation
}

TEST(Clock, TestsCanFixTheClockAndTheZone) {
  SetFixedClock({2026, 12, 14, 9, 7, 5, 0});
  SetTimeZoneBiasOverride(-60);
  EXPECT_EQ(LocalNow().hour, 9);
  EXPECT_EQ(SystemTimeZoneBiasMinutes(), -60);
  ClearFixedClock();
  ClearTimeZoneBiasOverride();
  // Once cleared, the real clock is read again.
  EXPECT_GE(LocalNow().year, 2024);
}
