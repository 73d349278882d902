// A program started in a fresh data folder of its own, with the user
// interface scripted: the main window is created by Start() and destroyed
// (the shut-down) by Stop() or at the end of the test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildprofile.h"
#include "mainwindowform.h"
#include "contestextrarecord.h"
#include "contestrecord.h"
#include "contestwindows.h"
#include "countrylistfixture.h"
#include "clock.h"
#include "databasedir.h"
#include "databaseerror.h"
#include "datafileopen.h"
#include "datatable.h"
#include "globalsettings.h"
#include "keystr.h"
#include "language.h"
#include "programentry.h"
#include "qvbrow.h"
#include "scriptedui.h"
#include "shellerror.h"
#include "startupfiles.h"
#include "tablepool.h"

// Records the calls into the log windows and the WAG dialog.
struct RecordingWindows : ContestWindows {
  std::vector<std::int32_t> stdLogs;
  std::vector<std::int32_t> wagLogs;
  int wagDialogs = 0;
  bool EditWagContest(std::uint8_t, bool) override {
    ++wagDialogs;
    return false;
  }
  void RunStdContestLog(QWidget*, std::int32_t id, const ContestRuleSet&) override { stdLogs.push_back(id); }
  void RunWagLog(QWidget*, std::int32_t id, char) override { wagLogs.push_back(id); }
};

// The records of both contest files by record id.
struct StoredContests {
  using Records = std::map<std::int32_t, std::vector<std::uint8_t>>;
  Records contests;  // QZKK
  Records extras;    // QZKZ

  template <class Record>
  static Record Decoded(const Records& records, std::int32_t id) {
    Record record;
    if (const auto it = records.find(id); it != records.end()) record.ReadFrom(it->second.data());
    return record;
  }
  ContestRecord Contest(std::int32_t id) const { return Decoded<ContestRecord>(contests, id); }
  ContestExtraRecord Extra(std::int32_t id) const { return Decoded<ContestExtraRecord>(extras, id); }
  // The id of the contest of this name; 0 when there is none.
  std::int32_t IdOf(const std::string& name) const {
    for (const auto& [id, bytes] : contests)
      if (Contest(id).ContestName == name) return id;
    return 0;
  }
};

class ProgramTest : public DataDirTest {
 public:
  void SetUp() override {
    DataDirTest::SetUp();
    buildBefore_ = CurrentBuild();
    titleBefore_ = QApplication::applicationName();
    SetShellExitHook([this](int status) { halts_.push_back(status); });
    SetFixedClock({2013, 2, 5, 10, 7, 0, 0});
    SetTimeZoneBiasOverride(-60);
    ResetGlobalSettings();
    CurrentProfileId = 1;
    LanguageFlag = 1;
    SetContestWindows(&windows_);
    // No country list unless a test names one: the start finds no prefix
    // file to build from.
    UseCountryList((dir_ / "no-country-list.csv").string());
  }
  void TearDown() override {
    Stop();
    countryList_.reset();
    SetContestWindows(nullptr);
    SetShellExitHook(nullptr);
    ClearFixedClock();
    ClearTimeZoneBiasOverride();
    // The build a test started goes with it.
    SetCurrentBuild(buildBefore_);
    QApplication::setApplicationName(titleBefore_);
    DataDirTest::TearDown();
  }

  void Start(KivBuild build) {
    ApplyBuildProfile(build);
    window_ = std::make_unique<TContestBrow>();
    window_->show();
  }
  // The country list the start builds a missing prefix file from.
  void UseCountryList(const std::string& path) {
    countryList_.reset();
    countryList_.emplace(path);
  }
  // Lets the posted work (the automatic "Neu") run.
  void Settle() { QCoreApplication::processEvents(); }
  // The main window made larger and back, as the operator may do while a
  // question or dialog of it is open: the list lays itself out again.
  void ResizeMainWindow() {
    for (const int step : {40, -40}) {
      window_->resize(window_->width() + step, window_->height() + step);
      QCoreApplication::processEvents();
    }
  }
  void Stop() { window_.reset(); }

  TContestBrow& Window() { return *window_; }
  // The contest list: its filled rows, their texts, the highlighted row
  // (all counted from 0).
  TqvBrow& List() { return *window_->Brow; }
  int Rows() { return List().Engine() ? List().Engine()->LastFilledRow() : 0; }
  std::string RowText(int row) { return List().Engine()->Row(row + 1).Text.at(0); }
  int CurrentRow() { return List().Engine()->CurrentRow - 1; }
  void Highlight(int row) { List().Engine()->SetCurrentRow(row + 1); }

  // Stores a contest directly (the database must run); its record id.
  std::int32_t StoreContest(char code, const std::string& name, std::int32_t dateFrom, std::int32_t dateTo) {
    ClearRecordBuffer(ContestTable);
    ContestRecord contest;
    contest.ContestCode = code;
    contest.ContestName = name;
    contest.DateFrom = dateFrom;
    contest.DateTo = dateTo;
    contest.WriteTo(ContestBuffer);
    AddRecord(ContestTable);
    EXPECT_EQ(ShellStatus, 0);
    contest.ReadFrom(ContestBuffer);
    return contest.RecordId;
  }
  // The records of the open contest files, read beside the program's
  // current records: through the id index and a buffer of the test's own.
  static StoredContests Stored() {
    StoredContests stored;
    const auto read = [](DataTable* table, int idKey, StoredContests::Records& records) {
      ZKRKeyStr key;
      std::int32_t ref = 0;
      for (FindKeyAndRef(table, idKey, ref, 1, key); ShellStatus == 0; NextKey(table, idKey, ref, key)) {
        std::vector<std::uint8_t> record;
        ReadRecordInto(table, ref, record);
        EXPECT_EQ(ShellStatus, 0);
        records[KeyStrToLong(key)] = record;
      }
    };
    read(ContestTable, 3, stored.contests);
    read(ContestExtraTable, 1, stored.extras);
    return stored;
  }
  // Runs a started database in the folder for the duration of `work`.
  template <typename Work>
  void WithDatabase(Work work) {
    ProgramDirectory = dir_.string() + "/";
    ASSERT_TRUE(StartDatabase());
    ASSERT_TRUE(OpenContestFile());
    ASSERT_TRUE(OpenContestExtraFile());
    work();
    CloseContestExtraFile();
    CloseContestFile();
    StopFileManager();
  }

  ScriptedUi ui_;
  RecordingWindows windows_;
  std::vector<int> halts_;
  std::unique_ptr<TContestBrow> window_;
  std::optional<countrylist::ListVariable> countryList_;
  KivBuild buildBefore_{};
  QString titleBefore_;
};
