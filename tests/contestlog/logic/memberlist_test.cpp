/*
 * Checks MemberListFile: loading a semicolon-separated list whose lines may end in CR LF, LF or
 * CR, the club lookups that take a column from the first line of a call, adding members and
 * writing the list back through a temporary file, and the mapping from contest code to list file.
 * The fixture writes and reads raw bytes under dir_ from DataDirTest, so line endings reach the
 * loader exactly as written.
 */
#include "memberlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "databasedir.h"

namespace {

class MemberListTest : public DataDirTest {
 protected:
  // Binary mode keeps CR bytes as given, which the line ending cases depend on.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  MemberListFile Loaded(const std::string& bytes) const {
    Write("list.csv", bytes);
    return MemberListFile::Load(Path("list.csv"));
  }
};

TEST_F(MemberListTest, LinesEndWithCrLfLfOrCrAndAMissingFileIsAnEmptyList) {
  // A lone CR also ends a line, so "C;3\rD;4" gives two lines.
  const MemberListFile list = Loaded("A;1\r\nB;2\nC;3\rD;4\r\n");
  EXPECT_EQ(list.From(), MemberListFile::Source::Read);
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"A;1", "B;2", "C;3", "D;4"}));
  const MemberListFile missing = MemberListFile::Load(Path("none.csv"));
  EXPECT_EQ(missing.From(), MemberListFile::Source::Missing);
  EXPECT_TRUE(missing.Lines().empty());
  // A folder with the file's name exists but cannot be read, which yields Unreadable and not
  // Missing.
  std::filesystem::create_directory(dir_ / "folder.csv");
  EXPECT_EQ(MemberListFile::Load(Path("folder.csv")).From(), MemberListFile::Source::Unreadable);
}

// qcwa takes the third column, or the second when there are only two. It keeps at most eight
// characters and gives nothing for a non-numeric value. Calls match exactly and case-sensitively,
// and only the first matching line counts. hsc gives "NM" for a missing line, a non-numeric value
// or an empty one. naval reads the number first and the call second, then adds "MF" and keeps six
// digits. dsw takes the fourth column, else the fifth.
TEST_F(MemberListTest, LookUpsTakeTheirColumnsFromTheCallsFirstLine) {
  struct Case {
    const char* kind;
    std::string lines;
    std::string call;
    std::string expected;
  };
  const Case cases[] = {
      {"qcwa", "DL1ABC;Hans;1234\r\nDL1ABC;Otto;9999\r\n", "DL1ABC", "1234"},
      {"qcwa", "DL1ABC;1234\r\n", "DL1ABC", "1234"},
      {"qcwa", "DL1ABC;Hans;123456789\r\n", "DL1ABC", "12345678"},
      {"qcwa", "DL1ABC;Hans;OP\r\n", "DL1ABC", ""},
      {"qcwa", "dl1abc;Hans;1234\r\nDL1ABCD;Hans;1\r\nDL1ABC\r\n", "DL1ABC", ""},
      {"qcwa", ";Hans;1234\r\n", "", ""},
      {"hsc", "DL1ABC;1234;\r\n", "DL1ABC", "1234"},
      {"hsc", "DL1ABC;OP-77\r\n", "DL1ABC", "NM"},
      {"hsc", "DL2XY;1\r\n", "DL1ABC", "NM"},
      {"hsc", "DL1ABC;\r\n", "DL1ABC", "NM"},
      {"naval", "456;DL1ABC\r\n", "DL1ABC", "MF456"},
      {"naval", "4567890;DL1ABC;x\r\n", "DL1ABC", "MF456789"},
      {"naval", "DL1ABC;456\r\n", "DL1ABC", ""},
      {"naval", "456;\r\n", "", ""},
      {"dsw", "DL1ABC;a;b;77;88\r\n", "DL1ABC", "77"},
      {"dsw", "DL1ABC;a;b;;88\r\n", "DL1ABC", "88"},
      {"dsw", "DL1ABC;a;b;;88;99\r\n", "DL1ABC", "88"},
      {"dsw", "DL1ABC;a;b\r\n", "DL1ABC", ""},
  };
  for (const Case& c : cases) {
    const MemberListFile list = Loaded(c.lines);
    const std::string kind = c.kind;
    // The kind text chooses which lookup runs on the loaded list.
    const std::string found = kind == "qcwa"  ? QcwaMemberText(list, c.call)
                              : kind == "hsc" ? HscMemberText(list, c.call)
                              : kind == "naval" ? NavalMemberText(list, c.call)
                                                : DswMemberText(list, c.call);
    EXPECT_EQ(found, c.expected) << c.kind << " " << c.lines;
  }
}

// Adding a call already in the list changes nothing. A new member is written as "call;;number"
// with ";", CR and LF removed, so "55;6\r\n7" becomes "5567". A list whose file was missing is
// created on write-back.
TEST_F(MemberListTest, AddedMembersAreWrittenBackWholeWithoutSeparatorsInTheirText) {
  Write("qcwa.csv", "DL1ABC;Hans;1234\r\n");
  MemberListFile list = MemberListFile::Load(Path("qcwa.csv"));
  list.Add("DL1ABC", "9999");  // already a member
  list.Add("DK2XY", "55;6\r\n7");
  ASSERT_TRUE(list.WriteBack(Path("qcwa.csv")));
  EXPECT_EQ(Read("qcwa.csv"), "DL1ABC;Hans;1234\r\nDK2XY;;5567\r\n");
  EXPECT_EQ(QcwaMemberText(MemberListFile::Load(Path("qcwa.csv")), "DK2XY"), "5567");
  // After a successful write the temporary file is gone.
  EXPECT_FALSE(Exists("qcwa.csv.tmp"));

  MemberListFile fresh = MemberListFile::Load(Path("new.csv"));
  fresh.Add("DL3Z", "1");
  ASSERT_TRUE(fresh.WriteBack(Path("new.csv")));
  EXPECT_EQ(Read("new.csv"), "DL3Z;;1\r\n");
}

TEST_F(MemberListTest, AListThatCouldNotBeReadIsNeverWritten) {
  // A file that is there but cannot be read: the name leads to a folder.
  std::filesystem::create_directory(dir_ / "elsewhere");
  // The directory symlink makes the list unreadable while the name still exists on disk.
  std::filesystem::create_directory_symlink(dir_ / "elsewhere", dir_ / "qcwa.csv");
  MemberListFile list = MemberListFile::Load(Path("qcwa.csv"));
  ASSERT_EQ(list.From(), MemberListFile::Source::Unreadable);
  list.Add("DK2XY", "1");
  // The result is not checked: the test only asks that the symlink stays and that no temporary
  // file is left.
  list.WriteBack(Path("qcwa.csv"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "qcwa.csv"));
  EXPECT_FALSE(Exists("qcwa.csv.tmp"));
}

TEST_F(MemberListTest, AFailedWriteLeavesTheOldListWhole) {
  Write("qcwa.csv", "DL1ABC;Hans;1234\r\n");
  MemberListFile list = MemberListFile::Load(Path("qcwa.csv"));
  list.Add("DK2XY", "1");
  // The temporary file cannot be made: its name is taken by a folder.
  std::filesystem::create_directory(dir_ / "qcwa.csv.tmp");
  EXPECT_FALSE(list.WriteBack(Path("qcwa.csv")));
  EXPECT_EQ(Read("qcwa.csv"), "DL1ABC;Hans;1234\r\n");
}

// The second argument marks the older build. It keeps only 'k' with qcwa.csv, and 'V' has no list
// in either build.
TEST(MemberListFileOf, EachClubContestHasItsFileAndTheOlderBuildOnlyQcwa) {
  const std::pair<char, const char*> files[] = {
      {'k', "qcwa.csv"}, {'6', "hsc.csv"}, {'i', "naval.csv"}, {'p', "dsw.csv"}, {'n', "ibfd.csv"}};
  for (const auto& [code, file] : files) {
    EXPECT_EQ(MemberListFileOf(code, false), file) << code;
    EXPECT_EQ(MemberListFileOf(code, true).has_value(), code == 'k') << code;
  }
  EXPECT_FALSE(MemberListFileOf('V', false));
}

}  // namespace
