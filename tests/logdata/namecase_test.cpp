/*
 * Checks ApplyNameCase for each style number: 1 makes the whole text upper case (umlauts too), 2
 * lower case, 3 keeps the first letter upper and lowers the rest, and 4 raises a letter at the
 * start or after '-' or '.', but only in an all-lower-case text and not for umlauts. Styles 0 and
 * 5 leave the text as it is. Only styles 1 to 3 cut the text to 255 characters.
 */
#include "namecase.h"

#include <gtest/gtest.h>

#include <string>

TEST(NameCase, Styles) {
  struct Case {
    int style;
    std::string text;
    std::string expected;
  } cases[] = {
      {4, "hans-peter", "Hans-Peter"},
      {4, "st.gallen", "St.Gallen"},
      {4, "McDONALD", "McDONALD"},
      {4, "hans-", "Hans-"},
      {4, " hans", " hans"},
      {4, "\xFC" "ber-\xE4nderung", "\xFC" "ber-\xE4nderung"},
      {3, "M\xDCLLER", "M\xFCller"},
      {3, "\xFC" "ber", "\xFC" "ber"},
      {3, " HANS", " hans"},
      {3, "HANS-PETER", "Hans-peter"},
      {2, "M\xDCLLER-Stra\xDF" "e", "m\xFCller-stra\xDF" "e"},
      {1, "m\xFCller stra\xDF" "e", "M\xDCLLER STRA\xDF" "E"},
      {0, "hans-peter", "hans-peter"},
      {5, "hans-peter", "hans-peter"},
      {4, "", ""},
      {3, "", ""},
  };
  // In style 4, "McDONALD" already has capitals and " hans" starts with a space, so both stay
  // unchanged. In style 3, " HANS" is lowered, but no letter is raised.
  for (const Case& c : cases)
    EXPECT_EQ(ApplyNameCase(c.text, static_cast<std::uint8_t>(c.style)), c.expected)
        << "style " << c.style << " " << c.text;
}

TEST(NameCase, OnlyTheCaseChangingStylesCutTo255) {
  const std::string long300(300, 'a');
  // Style 7 behaves like style 4 here: an unknown style number neither changes the case nor cuts
  // the text.
  for (int style : {1, 2, 3}) EXPECT_EQ(ApplyNameCase(long300, style).size(), 255u) << style;
  for (int style : {4, 7}) EXPECT_EQ(ApplyNameCase(long300, style).size(), 300u) << style;
}
