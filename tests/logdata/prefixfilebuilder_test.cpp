#include "prefixfilebuilder.h"

#include <gtest/gtest.h>

#include <sstream>

#include "countrylistfixture.h"
#include "dxcc.h"
#include "prefixfixture.h"
#include "textroutines.h"

namespace {

using prefixfixture::DxccTest;

class PrefixFileBuilderTest : public DxccTest {
 protected:
  void SetUp() override {
    DxccTest::SetUp();
    ASSERT_TRUE(OpenPrefixSpecialFile());
    list_ = countrylist::WriteList(dir_);
  }
  void TearDown() override {
    ClosePrefixSpecialFile();
    DxccTest::TearDown();
  }
  std::string list_;
};

TEST(CountryListTest, CountsEntitiesAndLeavesOutCallsTooLongForAKey) {
  std::istringstream in(countrylist::kSmallList);
  const CountryListEntries entries = ReadCountryList(in);
  EXPECT_EQ(entries.Entities, 10);
  EXPECT_EQ(entries.Prefixes.size(), 36u);
  EXPECT_EQ(entries.WholeCalls.size(), 5u);  // GB2ELH and 4U1VIC once each, KC4AAAB left out
  EXPECT_EQ(entries.LongCallsLeftOut, 1);
}

// A built file answers each call with the entity, zones, continent and WAE
// country the list gives it: whole calls only for the whole call, the WAE
// line over the entity for a call listed under both.
TEST_F(PrefixFileBuilderTest, BuiltFilesResolveCallsAsTheListSays) {
  const PrefixFileBuild build = BuildPrefixFileFromList(list_);
  ASSERT_TRUE(build.Built);
  EXPECT_EQ(build.Prefixes, 36);
  EXPECT_EQ(build.WholeCalls, 5);
  EXPECT_EQ(build.Entities, 10);
  struct Case {
    std::string call;
    std::string dxcc;
    int number;
    std::string second;
    std::string continent;
    std::string cq;
    std::string itu;
    std::string name;
  };
  const Case cases[] = {
      {"DL1ABC", "DL", 230, "DL", "EU", "14", "28", "Fed. Rep. of Germany"},
      {"DO7XY", "DL", 230, "DL", "EU", "14", "28", "Fed. Rep. of Germany"},
      {"IT9ABC", "I", 248, "IT9", "EU", "15", "28", "Italy"},
      {"I1ABC", "I", 248, "I", "EU", "15", "28", "Italy"},
      {"2M0BDR", "GM", 279, "GM/SH", "EU", "14", "27", "Scotland"},
      {"GB2ELH", "GM", 279, "GM/SH", "EU", "14", "27", "Scotland"},
      {"MM0ABC", "GM", 279, "GM", "EU", "14", "27", "Scotland"},
      {"4U1VIC", "OE", 206, "4UVIC", "EU", "15", "28", "Austria"},
      {"R1ABC", "RA-EU", 54, "RA-EU", "EU", "16", "29", "European Russia"},
      {"UA9ABC", "RA-AS", 15, "", "AS", "17", "30", "Asiatic Russia"},
      {"UA0ABC", "RA-AS", 15, "", "AS", "19", "34", "Asiatic Russia"},
      {"W1XYZ", "K", 291, "", "NA", "05", "08", "United States"},
      {"K1ABC", "K", 291, "", "SA", "03", "06", "United States"},
      {"D8A", "CE9", 13, "", "SA", "13", "74", "Antarctica"},
      {"D8ABC", "HL", 137, "", "AS", "25", "44", "Republic of Korea"},
  };
  for (const Case& c : cases) {
    std::uint8_t made = 0;
    ASSERT_EQ(FindDxccForCall(c.call, 0, 0, made), 0) << c.call;
    const PrefixRecord r = Result();
    EXPECT_EQ(r.DxccPrefix, c.dxcc) << c.call;
    EXPECT_EQ(r.DxccNumber, c.number) << c.call;
    EXPECT_EQ(r.SpecialPrefix2, c.second) << c.call;
    EXPECT_EQ(r.Continent, c.continent) << c.call;
    EXPECT_EQ(r.CqZone, c.cq) << c.call;
    EXPECT_EQ(r.ItuZone, c.itu) << c.call;
    EXPECT_EQ(r.EntityName, c.name) << c.call;
  }
  std::uint8_t made = 0;
  EXPECT_EQ(FindDxccForCall("XX9ABC", 0, 0, made), 1);
  FindRecord(PrefixSpecialTable, 1, PadString("GB2ELH", 6));
  ASSERT_EQ(ShellStatus, 0);
  PrefixRecord shetland;
  shetland.ReadFrom(PrefixSpecialBuffer);
  EXPECT_EQ(shetland.Remark, "Shetland Islands");
  EXPECT_EQ(shetland.EntryType, 0);  // for the whole call only
}

TEST_F(PrefixFileBuilderTest, WritesNothingIntoFilledFilesOrFromAMissingList) {
  // A missing or empty list.
  EXPECT_FALSE(BuildPrefixFileFromList((dir_ / "missing.csv").string()).Built);
  EXPECT_FALSE(BuildPrefixFileFromList(countrylist::WriteList(dir_, "", "empty.csv")).Built);
  EXPECT_EQ(UsedRecords(PrefixTable), 0);
  // Fixed assignments already there are kept; the whole calls are left out.
  prefixfixture::Add(PrefixSpecialTable, PrefixSpecialBuffer, prefixfixture::Entry("D8A", "HL", 137, "kept"));
  int reports = 0;
  const PrefixFileBuild build = BuildPrefixFileFromList(list_, [&](int done, int total) {
    EXPECT_LE(done, total);
    EXPECT_EQ(total, 36);
    ++reports;
  });
  EXPECT_TRUE(build.Built);
  EXPECT_EQ(build.WholeCalls, 0);
  EXPECT_GE(reports, 2);  // at the start and at the end
  EXPECT_EQ(UsedRecords(PrefixSpecialTable), 1);
  std::uint8_t made = 0;
  ASSERT_EQ(FindDxccForCall("D8A", 0, 0, made), 0);
  EXPECT_EQ(Result().EntityName, "kept");
  // A prefix file that holds records is not added to.
  EXPECT_FALSE(BuildPrefixFileFromList(list_).Built);
  EXPECT_EQ(UsedRecords(PrefixTable), 36);
}

}  // namespace
