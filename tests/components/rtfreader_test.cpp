#include "rtfreader.h"

#include <QString>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct Case {
  const char* name;
  std::string rtf;
  std::string text;  // UTF-8
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(RtfToText(c.rtf), c.text) << c.name;
}

// Builds the long brace and letter runs used by the stress cases.
std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

}  // namespace

// \par and \row become "\n", while \tab and \cell become a tab. \~ becomes U+00A0, \- is dropped,
// and \_ becomes '-'. Raw CR/LF are ignored, but a backslash before a newline is a paragraph. \*
// groups, \info, \fldinst and \pict contents are dropped, while \fldrslt text is kept.
TEST(RtfToText, KeepsTextAndBreaksAndDropsFormatting) {
  ExpectCases({
      {"paragraphs", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                     "\\f0\\fs20 Regeln\\par\\b Punkte\\b0\\par}",
       "Regeln\nPunkte\n"},
      {"tab, line, cell, row", "{\\rtf1 a\\tab b\\line c\\cell d\\row}", "a\tb\nc\td\n"},
      {"escaped symbols", "{\\rtf1 \\{x\\}\\\\ a\\~b\\-c\\_d}", "{x}\\ a\u00A0bc-d"},
      {"raw line ends are no text", "{\\rtf1 ab\r\ncd\n}", "abcd"},
      {"backslash line end is a paragraph", "{\\rtf1 a\\\nb}", "a\nb"},
      {"ignorable destination", "{\\rtf1{\\*\\generator Writer 1.0;}{\\*\\unknownword x}Text}", "Text"},
      {"document information", "{\\rtf1{\\info{\\title T}{\\author A}}Text}", "Text"},
      {"field result kept, instruction dropped",
       "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt Link}}}", "Link"},
      {"picture data dropped", "{\\rtf1 a{\\pict\\pngblip 89504e47}b}", "ab"},
      {"state ends with its group", "{\\rtf1{\\fonttbl x}shown}", "shown"},
      {"quotes and dashes", "{\\rtf1 \\ldblquote a\\rdblquote\\emdash\\endash\\bullet}",
       "\u201Ca\u201D\u2014\u2013\u2022"},
  });
}

TEST(RtfToText, CharactersFromEscapesAndUnicode) {
  ExpectCases({
      {"hex escapes are Windows-1252", "{\\rtf1 Gr\\'fc\\'dfe \\'80\\'84}", "Grüße €„"},
      {"upper-case hex", "{\\rtf1 \\'C4\\'D6}", "ÄÖ"},
      {"raw bytes are Windows-1252", "{\\rtf1 K\xF6ln}", "Köln"},
      {"\\u with one fallback character", "{\\rtf1 \\u8364?x}", "€x"},
      {"\\u with a hex fallback", "{\\rtf1 \\u252\\'fcx}", "üx"},
      {"negative \\u counts from 65536", "{\\rtf1 \\u-24691?}", "龍"},
      {"\\uc0 has no fallback", "{\\rtf1\\uc0 \\u252 x}", "üx"},
      {"\\uc2 skips two", "{\\rtf1\\uc2 \\u252\\'75\\'65x}", "üx"},
      {"\\uc is restored at the group's end", "{\\rtf1{\\uc0 \\u252}\\u228?}", "üä"},
      {"fallback ends at a group border", "{\\rtf1\\uc3 \\u252{x}y}", "üxy"},
      {"surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", "😀"},
      {"lone low surrogate", "{\\rtf1 \\u-8704?a}", "\uFFFDa"},
      {"lone high surrogate", "{\\rtf1 \\u-10179?a}", "\uFFFDa"},
      {"high surrogate at the end", "{\\rtf1 a\\u-10179?}", "a\uFFFD"},
  });
}

// Input without an RTF header passes through as it is. CRLF, a lone CR and a lone LF all become
// "\n", and high bytes are read as Windows-1252.
TEST(RtfToText, TextThatIsNotRtfIsShownAsPlainText) {
  ExpectCases({
      {"line ends", "Zeile 1\r\nZeile 2\rZeile 3\nZ\xFC", "Zeile 1\nZeile 2\nZeile 3\nZü"},
      {"html", "<p>{a}</p>", "<p>{a}</p>"},
      {"empty", "", ""},
  });
}

TEST(RtfToText, SurvivesHostileInput) {
  // 200000 levels of nesting must not exhaust anything, and text that deep is not output.
  std::string deep = "{\\rtf1 a" + Repeat('{', 200000) + "hidden" + Repeat('}', 200000) + "b}";
  std::string nested = "{\\rtf1 a" + Repeat('{', 300) + "\\*\\uc7\\fonttbl z" + Repeat('}', 300) + "b\\u252?c}";
  std::string longWord = "{\\rtf1 a\\" + Repeat('x', 100000) + "123 b}";
  ExpectCases({
      {"deep nesting", deep, "ab"},
      {"state changes beyond the depth limit stay there", nested, "abüc"},
      {"huge \\bin", "{\\rtf1 a\\bin99999999999999999999 xyz}", "a"},
      {"\\bin skips exactly its bytes", "{\\rtf1 a\\bin3 {}\\b}", "ab"},
      {"negative \\bin", "{\\rtf1 a\\bin-5 x}", "ax"},
      {"\\bin without number", "{\\rtf1 a\\bin x}", "ax"},
      {"trailing backslash", "{\\rtf1 a\\", "a"},
      {"truncated hex escape", "{\\rtf1 a\\'", "a"},
      {"half a hex escape", "{\\rtf1 a\\'4", "a"},
      {"hex escape without digits", "{\\rtf1 a\\'zz}", "azz"},
      {"truncated \\u", "{\\rtf1 a\\u", "a"},
      {"\\u with a sign only", "{\\rtf1 a\\u-", "a-"},
      {"\\u beyond 16 bits", "{\\rtf1 \\u99999999999999?x}", "\uFFFDx"},
      {"huge \\uc", "{\\rtf1\\uc99999999999 \\u252 abc}def", "üdef"},
      {"very long control word", longWord, "ab"},
      {"unbalanced closing braces", "{\\rtf1 a}}}}b", "ab"},
      {"unclosed groups", "{\\rtf1 a{{{b", "ab"},
      {"NUL and control bytes", std::string("{\\rtf1 a\0b\x01" "c}", 13), "abc"},
  });
}

TEST(RtfToText, RandomInputGivesValidUtf8) {
  // The alphabet is limited to characters that matter to RTF, plus one high byte, and the fixed
  // seed keeps every run the same.
  const std::string alphabet = "{}\\'*-u0123456789abcfinrtx \r\n\xFC";
  std::mt19937 random(20130205);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 2000; ++round) {
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 200; ++i) rtf += alphabet[pick(random)];
    const std::string text = RtfToText(rtf);
    // QString::fromUtf8 replaces invalid sequences, so the round trip matches only when the text
    // is valid UTF-8.
    ASSERT_EQ(QString::fromUtf8(text).toUtf8().toStdString(), text) << rtf;
  }
}
