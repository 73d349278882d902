// A started database holding one contest of the small export log: the
// contest and companion records, the setup record, the settings and the
// QSO file with the QSOs written by the record writers. The clock is fixed
// to 11.06.2023 08:30:15.
#pragma once

#include "clock.h"
#include "databasedir.h"
#include "datafileopen.h"
#include "datatable.h"
#include "globalsettings.h"
#include "language.h"
#include "logexport_fixture.h"
#include "setuprecord.h"
#include "shellerror.h"

// The small log with the band letters, per-band numbers and DOKs the lists use.
inline LogExportFacts ListLog() {
  LogExportFacts f = SmallLog();
  f.Rules.BandLetters[0] = 'k';  // 2 m
  f.Rules.BandLetters[1] = 'n';  // 13 cm
  f.Rules.BandLetters[2] = 'm';  // 23 cm, without QSOs
  f.Qsos[0].BandQsoNumber = 1;
  f.Qsos[2].BandQsoNumber = 1;
  f.Qsos[2].DokPart1 = "Z99";
  f.Qsos[3].BandQsoNumber = 1;  // band 'p' (6 cm) is not among the letters
  f.Qsos[3].DokPart1 = "B36";
  return f;
}

class OutputLogTest : public DatabaseDirTest {
 protected:
  void SetUp() override {
    DatabaseDirTest::SetUp();
    facts_ = ListLog();
    SetFixedClock({2023, 6, 11, 8, 30, 15, 0});
    ASSERT_TRUE(OpenContestFile());
    ASSERT_TRUE(OpenContestExtraFile());
    facts_.Contest.WriteTo(ContestBuffer);
    AddRecord(ContestTable);
    ASSERT_EQ(ShellStatus, 0);
    facts_.Contest.ReadFrom(ContestBuffer);
    facts_.Extra.RecordId = facts_.Contest.RecordId;
    facts_.Extra.WriteTo(ContestExtraBuffer);
    AddRecord(ContestExtraTable);
    ASSERT_EQ(ShellStatus, 0);
    ASSERT_TRUE(OpenContestLog(facts_.Contest.RecordId));
    for (const ContestQsoRecord& q : facts_.Qsos) AddQso(q);
    CloseContestLog();
    ASSERT_TRUE(OpenSetupFile());
    SetupRecord setup;
    setup.Street = facts_.Street;
    setup.PostcodeTown = facts_.PostcodeTown;
    ClearRecordBuffer(SetupTable);
    setup.WriteTo(SetupBuffer);
    AddRecord(SetupTable);
    ASSERT_EQ(ShellStatus, 0);
    CloseSetupFile();
    OwnCall = facts_.OwnCall;
    OwnName = facts_.OwnName;
    OwnLocator = facts_.OwnLocator;
    SwlNumber.clear();
    LanguageFlag = 1;
  }
  void TearDown() override {
    CloseContestLog();
    ClearFixedClock();
    DatabaseDirTest::TearDown();
  }
  static void AddQso(const ContestQsoRecord& q) {
    ClearRecordBuffer(QsoTable);
    ContestQsoRecord copy = q;
    copy.RecordId = 0;
    copy.WriteTo(QsoBuffer);
    AddRecord(QsoTable);
    ASSERT_EQ(ShellStatus, 0);
  }
  LogExportFacts facts_;
};
