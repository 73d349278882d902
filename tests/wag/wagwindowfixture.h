// The WAG windows over a started database in a fresh folder: the contest
// file and a layout record, the own call DL1ABC, English texts, and the
// clock standing at 19.10.2013 17:00:00 UTC on a machine that runs on UTC.
#pragma once

#include <QWidget>
#include <cstdint>

#include "clock.h"
#include "contestrecord.h"
#include "databasedir.h"
#include "datafileopen.h"
#include "globalsettings.h"
#include "language.h"
#include "layoutrecord.h"
#include "opdate.h"
#include "shellerror.h"

#include <gtest/gtest.h>

class WagWindowTest : public DatabaseDirTest {
 protected:
  void SetUp() override {
    DatabaseDirTest::SetUp();
    SetFixedClock({2013, 10, 19, 17, 0, 0, 0});
    SetTimeZoneBiasOverride(0);
    savedOffset_ = UtcHourOffset;
    UtcHourOffset = 0;
    OwnCall = "DL1ABC";
    LanguageFlag = 1;
    ASSERT_TRUE(OpenContestFile());
    ASSERT_TRUE(OpenSetup2File());
    ClearRecordBuffer(LayoutTable);
    AddRecord(LayoutTable);
    ASSERT_EQ(ShellStatus, 0);
  }
  void TearDown() override {
    CloseSetup2File();
    CloseContestFile();
    ClearFixedClock();
    ClearTimeZoneBiasOverride();
    OwnCall.clear();
    UtcHourOffset = savedOffset_;
    DatabaseDirTest::TearDown();
  }

  // Stores a WAG contest of the category (default 'A', single operator) from
  // `dateFrom`, date and time typed or (`clock`) from the clock, and opens
  // its QSO file; returns the contest's record id.
  std::int32_t AddWagContest(std::int32_t dateFrom, char category = 'A', bool oneField = false, bool clock = false) {
    ClearRecordBuffer(ContestTable);
    ContestRecord c;
    c.ContestCode = 'W';
    c.ContestName = "WAG 2013";
    c.WagCategory = category;
    c.SingleEntryField = oneField ? 1 : 0;
    c.AutoDate = c.AutoTime = clock ? 0xFF : 0;
    c.Category = 3;
    c.DateFrom = dateFrom;
    c.WriteTo(ContestBuffer);
    AddRecord(ContestTable);
    EXPECT_EQ(ShellStatus, 0);
    c.ReadFrom(ContestBuffer);
    EXPECT_TRUE(OpenContestLog(c.RecordId));
    return c.RecordId;
  }

  QWidget mainWindow_;  // the owner the windows open over

 private:
  std::int32_t savedOffset_ = 0;
};
