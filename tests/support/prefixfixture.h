// A started database in a fresh folder (databasedir.h) with the prefix file
// QZPREFIX open, and a hand-written set of prefix entries for the DXCC
// look-up tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "clock.h"
#include "databasedir.h"
#include "databaseerror.h"
#include "datatable.h"
#include "dxcc.h"
#include "globalsettings.h"
#include "logformatfields.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "scriptedui.h"
#include "shellerror.h"
#include "tablepool.h"

namespace prefixfixture {

inline PrefixRecord Entry(const std::string& key, const std::string& dxcc, int number,
                   const std::string& name, const std::string& continent = "EU",
                   const std::string& cq = "14") {
  // The ITU zone is always "28"; continent and CQ zone default to "EU" and "14".
  PrefixRecord r;
  r.PrefixKey = key;
  r.DxccPrefix = dxcc;
  r.DxccNumber = static_cast<std::uint16_t>(number);
  r.EntityName = name;
  r.Continent = continent;
  r.CqZone = cq;
  r.ItuZone = "28";
  return r;
}

inline void Add(DataTable* table, std::uint8_t* buffer, const PrefixRecord& r) {
  // Zeroing first keeps bytes of the previous record out of anything WriteTo does not set.
  std::memset(buffer, 0, PrefixRecord::Size);
  r.WriteTo(buffer);
  AddRecord(table);
  // An ASSERT in a void helper returns only from Add; the message names the failing key.
  ASSERT_EQ(ShellStatus, 0) << r.PrefixKey;
}

// The fixture's prefix file: ranges, wildcards, qualifier forms, redirects,
// validity dates, variants and a wildcard circle.
inline std::vector<PrefixRecord> HandWrittenPrefixes() {
  std::vector<PrefixRecord> v;
  v.push_back(Entry("DL", "DL", 230, "Germany"));
  v.push_back(Entry("DA9", "DL", 230, "Germany"));
  // DA9 is the only entry here with a RangeStart.
  v.back().RangeStart = '0';
  v.push_back(Entry("SV", "SV", 236, "Greece"));
  v.push_back(Entry("SV/A", "SV/A", 180, "Mount Athos"));
  v.push_back(Entry("PY", "PY", 108, "Brazil", "SA", "11"));
  v.push_back(Entry("PY0?", "PY0F", 56, "Fernando de Noronha", "SA", "11"));
  v.push_back(Entry("3D2?", "3D2", 176, "Fiji", "OC", "32"));
  v.push_back(Entry("3D", "3DA", 468, "Swaziland", "AF", "38"));
  v.push_back(Entry("Y2", "Y2", 229, "German Democratic Republic"));
  v.back().Redirect1 = "DL";
  v.back().Redirect1Until = DateFromDMY(31, 12, 2099);
  v.push_back(Entry("Z6", "Z6", 522, "Kosovo"));
  v.back().ValidFrom = DateFromDMY(21, 1, 2018);
  v.push_back(Entry("4W", "4W", 511, "Timor-Leste", "OC", "28"));
  v.back().ValidTo = DateFromDMY(31, 12, 2001);
  // Three VP8 entries share one key and differ by VariantCode: "2" is South Georgia, while "-" and
  // "1" are the Falklands, with "1" ended by a ValidTo in 2000.
  for (const char* variant : {"-", "1", "2"}) {
    const bool georgia = std::string(variant) == "2";
    v.push_back(Entry("VP8", georgia ? "VP8G" : "VP8", georgia ? 235 : 141,
                      georgia ? "South Georgia" : "Falkland Islands", "SA", "13"));
    v.back().VariantCode = variant;
    v.back().Remark = georgia ? "VP8 Georgia" : "VP8 Falklands";
    if (std::string(variant) == "1") v.back().ValidTo = DateFromDMY(1, 1, 2000);  // deleted
  }
  // This is the wildcard circle named above.
  v.push_back(Entry("Q?#", "Q", 999, "Circle"));
  v.push_back(Entry("K", "K", 291, "United States", "NA", "05"));
  v.push_back(Entry("KG4", "KG4", 105, "Guantanamo Bay", "NA", "08"));
  v.back().AliasPattern = "K";
  return v;
}

class DxccTest : public DatabaseDirTest {
 protected:
  void SetUp() override {
    // The clock is fixed before the database starts. The entries' dates lie on known sides of it:
    // Z6 starts before it, 4W and VP8 variant 1 end before it, and Y2's redirect ends after it.
    SetFixedClock({2026, 12, 4, 9, 5, 0, 0});
    DatabaseDirTest::SetUp();
    ASSERT_TRUE(OpenPrefixFile());
    OfferDxccChoice = true;
  }
  void TearDown() override {
    // The prefix file is closed before the base TearDown destroys leftover tables, so the
    // expectation shows whether closing released every table. The clock and the globals are reset
    // afterwards so the next test starts from defaults.
    ClosePrefixFile();
    EXPECT_EQ(FirstTable(), nullptr);
    DatabaseDirTest::TearDown();
    ClearFixedClock();
    ResetGlobalSettings();
    LogbookRecordSets = {};
    SecondProfileRecord.clear();
    OfferDxccChoice = true;
  }
  void AddHandWritten() {
    for (const PrefixRecord& r : HandWrittenPrefixes()) Add(PrefixTable, PrefixBuffer, r);
  }
  PrefixRecord Result() const {
    // Result decodes whatever the last look-up left in PrefixBuffer.
    PrefixRecord r;
    r.ReadFrom(PrefixBuffer);
    return r;
  }
};

}  // namespace prefixfixture
