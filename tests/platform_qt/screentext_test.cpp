/*
 * Checks CP1252 conversion in both directions, where characters CP1252 cannot hold become a single
 * "?".
 */
#include "screentext.h"

#include <gtest/gtest.h>

TEST(ScreenText, ConvertsCp1252AtTheScreensEdge) {
  EXPECT_EQ(FromCp1252("\x80\xE4"), QString::fromUtf8("\u20AC\u00E4"));
  EXPECT_EQ(ToCp1252(QString::fromUtf8("Stra\u00DFe \u201E")), "Stra\xDF" "e \x84");
  EXPECT_EQ(ToCp1252(QString::fromUtf8("\U0001F600")), "?");
}
