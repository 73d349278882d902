/*
 * Checks ReadTextLines, WriteTextLines and TextFileExists on files in the fresh working directory
 * that WorkDirTest makes for each test. CR LF, a lone LF and a lone CR each end one line, and a
 * last line end adds no empty line. A missing name, an empty name or a directory reads as false.
 * Written lines end in CR LF and read back equal.
 */
#include "textfilelines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workdir.h"

namespace {

using Lines = std::vector<std::string>;

class TextFileLinesTest : public WorkDirTest {};

TEST_F(TextFileLinesTest, EachLineEndEndsOneLineAndTheLastEndStartsNoFurtherLine) {
  struct Case {
    std::string bytes;
    Lines lines;
  };
  // Worked case: in "a\r\r\nb\n\n" the CR ends "a", the CR LF ends "", the first LF ends "b" and
  // the second LF ends "". The last end starts nothing, which gives four lines. The last case is
  // built with an explicit length so that the bytes after the embedded \0 are kept.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"\r\n", {""}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\r\nb\n\n", {"a", "", "b", ""}},
      {std::string("\xE4;\0;x", 5) + "\r\n", {std::string("\xE4;\0;x", 5)}},
  };
  for (const Case& c : cases) {
    WriteFile("lines.txt", c.bytes);
    EXPECT_EQ(ReadTextLines("lines.txt"), c.lines) << testing::PrintToString(c.bytes);
  }
}

TEST_F(TextFileLinesTest, NothingIsReadWithoutARegularFile) {
  // A missing file reads as false. The empty file in the first test reads as an empty list
  // instead.
  EXPECT_FALSE(ReadTextLines("none.txt"));
  EXPECT_FALSE(ReadTextLines(""));
  std::filesystem::create_directory(dir_ / "folder.txt");
  EXPECT_FALSE(ReadTextLines("folder.txt"));
  EXPECT_FALSE(TextFileExists("folder.txt"));
}

TEST_F(TextFileLinesTest, WrittenLinesEndWithCrLfAndReadBackUnchanged) {
  // The literal is split so that the \xFC escape stops before "b", which would otherwise be read
  // as another hex digit.
  const Lines lines = {"Erste Zeile", "", "\xFC" "ber;2"};
  ASSERT_TRUE(WriteTextLines("out.txt", lines));
  EXPECT_EQ(ReadFile("out.txt"), "Erste Zeile\r\n\r\n\xFC" "ber;2\r\n");
  EXPECT_TRUE(TextFileExists("out.txt"));
  EXPECT_EQ(ReadTextLines("out.txt"), lines);
}

}  // namespace
