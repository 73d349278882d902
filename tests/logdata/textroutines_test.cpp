#include "language.h"
#include "textroutines.h"

#include <gtest/gtest.h>

TEST(TextRoutines, PadStringCutsOrPadsToTheWidth) {
  EXPECT_EQ(PadString("ABC", 5), "ABC  ");
  EXPECT_EQ(PadString("ABCDEFG", 5), "ABCDE");
  EXPECT_EQ(PadString("ABCDE", 5), "ABCDE");
  EXPECT_EQ(PadString("ABC", 0), "");
  EXPECT_EQ(PadString(std::string("A\0B", 3), 4), std::string("A\0B ", 4));
  EXPECT_EQ(PadString("", 300).size(), 255u);
}

TEST(TextRoutines, NextKeyStringIsTheUpperBoundOfThePrefix) {
  struct Case {
    const char* text;
    int width;
    std::string expected;
  };
  const Case cases[] = {
      {"AZ", 2, "A["},    // 'Z' lies below 'z'
      {"Az", 2, "B"},     // a trailing 'z' is dropped, the character before it raised
      {"Azz", 3, "B"},
      {"zz", 2, ""},      // nothing left to raise
      {"A\xFC", 2, "B"},  // bytes above 'z' are passed over as well
      {"DL1ABC", 3, "DL2"},
  };
  for (const Case& c : cases) EXPECT_EQ(NextKeyString(c.text, c.width), c.expected) << c.text;
  EXPECT_EQ(NextKeyString("A", 3), "A !");  // padded before it is raised
  // Every key that begins with the prefix lies below the bound, keys of the next prefix do not.
  const std::string bound = NextKeyString("Az", 2);
  EXPECT_LT(std::string("Az\xFF\xFF"), bound);
  EXPECT_LT(std::string("A{"), bound);
  EXPECT_FALSE(std::string("B") < bound);
}

TEST(TextRoutines, CharsToStringReadsNulAsBlankAndTrims) {
  const char bytes[] = {' ', 'D', '\0', 'L', ' ', '\0', '\0'};
  EXPECT_EQ(CharsToString(bytes, sizeof bytes), "D L");
  EXPECT_EQ(CharsToString(bytes, 2), "D");
  EXPECT_EQ(CharsToString("\0\0", 2), "");
  EXPECT_EQ(CharToString('\0'), "");
  EXPECT_EQ(CharToString('x'), "x");
}

TEST(TextRoutines, OemUmlautsBecomeAnsiAndOthersStay) {
  EXPECT_EQ(OemToAnsiUmlauts("\x81\x84\x8E\x94\x99\x9A\xE1\xFB"), "\xFC\xE4\xC4\xF6\xD6\xDC\xDFY");
  EXPECT_EQ(OemToAnsiUmlauts("M\x81ller \xE4"), "M\xFCller \xE4");
  EXPECT_EQ(SlashZeros("DL0ABC 100"), "DL\xD8" "ABC 1\xD8\xD8");
}

TEST(Language, PickLanguageTextFollowsTheFlag) {
  EXPECT_EQ(LanguageFlag, 1);
  EXPECT_EQ(PickLanguageText("Noch einmal versuchen?", "Retry ?"), "Noch einmal versuchen?");
  LanguageFlag = 0;
  EXPECT_EQ(PickLanguageText("Noch einmal versuchen?", "Retry ?"), "Retry ?");
  LanguageFlag = 1;
}
