/*
 * Checks that ReadableTextColour keeps the preferred text colour only where it contrasts enough
 * with the background, and otherwise falls back to black or white. It also checks that
 * ContrastRatio runs from 1 for equal colours to 21 for black against white.
 */
#include "textcontrast.h"

#include <gtest/gtest.h>

TEST(TextContrast, PreferredColourOnlyWhereItStandsOut) {
  struct Case {
    const char* name;
    std::uint32_t preferred, background, shown;
  };
  // Colours have red in the low byte, as the red case 0x0000FF shows. Yellow is kept on dark blue,
  // but on white and on light grey black takes its place.
  const Case cases[] = {
      {"yellow on white", 0x00FFFF, 0xFFFFFF, 0x000000},
      {"white on white", 0xFFFFFF, 0xFFFFFF, 0x000000},
      {"yellow on dark blue", 0x00FFFF, 0x800000, 0x00FFFF},
      {"white on dark blue", 0xFFFFFF, 0x800000, 0xFFFFFF},
      {"black on black", 0x000000, 0x000000, 0xFFFFFF},
      {"yellow on light grey", 0x00FFFF, 0xC0C0C0, 0x000000},
      {"red on white", 0x0000FF, 0xFFFFFF, 0x0000FF},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadableTextColour(c.preferred, c.background), c.shown) << c.name;
  EXPECT_NEAR(ContrastRatio(0x000000, 0xFFFFFF), 21.0, 1e-9);
  EXPECT_DOUBLE_EQ(ContrastRatio(0x123456, 0x123456), 1.0);
}
