// A started database in a fresh folder (databasedir.h) with the QSO file of
// contest 1 open while one test runs.
#pragma once

#include "databasedir.h"
#include "datafileopen.h"

class QsoLogTest : public DatabaseDirTest {
 protected:
  void SetUp() override {
    DatabaseDirTest::SetUp();
    ASSERT_TRUE(OpenContestLog(1));
  }
  void TearDown() override {
    CloseContestLog();
    DatabaseDirTest::TearDown();
  }
};
