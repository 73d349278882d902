/*
 * Tests how the prefix files are opened at program start in a fresh database directory. A filled
 * QZPREFIX file is left byte for byte. A missing or empty one is built from the country list, with
 * progress reports and a note saying what was built. Without a list, a warning names where the
 * list comes from. Each ListVariable sets the list location for its scope.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "countrylistfixture.h"
#include "databasedir.h"
#include "lookupfiles.h"
#include "prefixfixture.h"
#include "startupfiles.h"

namespace {

class PrefixStartTest : public DatabaseDirTest {
 protected:
  // The bytes of every file of QZPREFIX in the folder, by name.
  std::map<std::string, std::string> PrefixFileBytes() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      // rfind from position 0 is a prefix test: only names beginning with QZPREFIX are read.
      if (name.rfind("QZPREFIX", 0) != 0) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      files[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  }
  void RemovePrefixFiles() const {
    // Paths are collected first and removed afterwards, so the directory is not changed while it
    // is iterated. The shorter "QZPREF" prefix also catches QZPREFES, the file of single calls.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
      if (entry.path().filename().string().rfind("QZPREF", 0) == 0) files.push_back(entry.path());
    for (const auto& file : files) std::filesystem::remove(file);
  }
  // A prefix file that holds the given entries (none: an empty file).
  void WritePrefixFile(const std::vector<PrefixRecord>& entries) {
    // Opening creates the file, so an empty entry list still leaves an empty prefix file.
    ASSERT_TRUE(OpenPrefixFile());
    for (const PrefixRecord& r : entries) prefixfixture::Add(PrefixTable, PrefixBuffer, r);
    ClosePrefixFile();
  }
};

TEST_F(PrefixStartTest, AFilledPrefixFileIsLeftByteForByte) {
  WritePrefixFile({prefixfixture::Entry("DL", "DL", 230, "Germany")});
  const auto before = PrefixFileBytes();
  ASSERT_FALSE(before.empty());
  countrylist::ListVariable list(countrylist::WriteList(dir_));
  // Called without a progress callback.
  const PrefixFilesAtStart start = OpenPrefixFilesAtStart();
  EXPECT_TRUE(start.Filled);
  EXPECT_FALSE(start.Build.Built);
  EXPECT_EQ(UsedRecords(PrefixTable), 1);
  EXPECT_EQ(UsedRecords(PrefixSpecialTable), 0);
  EXPECT_EQ(PrefixStartNote(start), "");
  ClosePrefixFilesAtEnd();
  // Closing at the end leaves the filled files unchanged.
  EXPECT_EQ(PrefixFileBytes(), before);
}

// A missing and an empty prefix file are built from the list, and the one
// box says what was built and from where.
TEST_F(PrefixStartTest, AMissingOrEmptyPrefixFileIsBuiltFromTheList) {
  // Runs once with the file missing and once with it empty; the files are removed each round so
  // both start from the same state.
  for (const bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "empty" : "missing");
    RemovePrefixFiles();
    if (empty) WritePrefixFile({});
    const std::string path = countrylist::WriteList(dir_);
    countrylist::ListVariable list(path);
    int reports = 0;
    const PrefixFilesAtStart start = OpenPrefixFilesAtStart([&](int, int) { ++reports; });
    EXPECT_TRUE(start.Filled);
    EXPECT_TRUE(start.Build.Built);
    EXPECT_GT(reports, 0);
    // The list written by WriteList yields 36 prefixes of 10 DXCC areas and 5 single calls.
    EXPECT_EQ(UsedRecords(PrefixTable), 36);
    EXPECT_EQ(UsedRecords(PrefixSpecialTable), 5);
    // The literal is split after \xE4 so the next letter is not read as another hex digit.
    EXPECT_EQ(PrefixStartNote(start), "Die Pr\xE4" "fixdatei QZPREFIX wurde aus der L\xE4nderliste " + path +
                                          " erstellt: 36 Pr\xE4" "fixe von 10 DXCC-Gebieten, dazu 5 einzelne "
                                          "Rufzeichen in QZPREFES.");
    ClosePrefixFilesAtEnd();
  }
}

TEST_F(PrefixStartTest, WithoutTheListTheWarningSaysWhereTheListComesFrom) {
  const std::string missing = (dir_ / "none.csv").string();
  countrylist::ListVariable list(missing);
  const PrefixFilesAtStart start = OpenPrefixFilesAtStart();
  EXPECT_FALSE(start.Filled);
  EXPECT_FALSE(start.Build.Built);
  const std::string note = PrefixStartNote(start);
  // rfind with position 0 returning 0 means the note starts with the warning.
  EXPECT_EQ(note.rfind("Achtung: Die Pr\xE4" "fixdatei konnte nicht gefunden werden bzw. ist leer. Ohne diese "
                       "Datei kann das Programm nicht korrekt arbeiten! ",
                       0),
            0u);
  EXPECT_NE(note.find("cty.csv des Debian-Pakets hamradio-files"), std::string::npos) << note;
  EXPECT_NE(note.find(missing), std::string::npos) << note;
  EXPECT_NE(note.find("KIV_COUNTRY_LIST"), std::string::npos) << note;
  ClosePrefixFilesAtEnd();
  // Unset, the variable leaves the Debian list.
  countrylist::ListVariable unset(std::nullopt);
  EXPECT_EQ(CountryListPath(), "/usr/share/hamradio-files/cty.csv");
}

}  // namespace
