// A fresh temporary directory that is the current directory and
// ProgramDirectory while one test runs (DataDirTest), removed with its files
// afterwards; and a started database in it (DatabaseDirTest), whose TearDown
// destroys every table still constructed, frees the data files' record
// buffers and stops the file manager.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "databaseerror.h"
#include "datafileopen.h"
#include "datatable.h"
#include "programdirectoryscope.h"
#include "rebuild.h"
#include "scriptedui.h"
#include "shellerror.h"
#include "tablepool.h"

class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "kivdatabaseXXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    programDirectory_.emplace(dir_.string() + "/");
  }
  void TearDown() override {
    programDirectory_.reset();
    std::filesystem::current_path(previous_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

  std::filesystem::path dir_;
  std::filesystem::path previous_;
  std::optional<ProgramDirectoryScope> programDirectory_;
};

class DatabaseDirTest : public DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    SetShellExitHook([this](int status) { exits_.push_back(status); });
    ASSERT_TRUE(StartDatabase());
  }
  void TearDown() override {
    while (FirstTable()) {
      DataTable* t = FirstTable();
      DoneDataTable(t);
      delete t;
    }
    for (std::uint8_t** b : {&SetupBuffer, &LayoutBuffer, &ContestBuffer, &ContestExtraBuffer, &QsoBuffer,
                             &TempLogBuffer, &OldLogBuffer, &CallListBuffer}) {
      delete[] *b;
      *b = nullptr;
    }
    for (DataTable** t : {&SetupTable, &LayoutTable, &ContestTable, &ContestExtraTable, &QsoTable, &TempLogTable,
                          &OldLogTable, &CallListTable})
      *t = nullptr;
    StopFileManager();
    TakeRebuildLosses();  // losses no notice took would reach the next test
    InstallErrorHandler(nullptr);
    ResetErrorStack();
    SetShellExitHook(nullptr);
    DataDirTest::TearDown();
  }

  ScriptedUi ui_;
  std::vector<int> exits_;  // statuses the database's fatal halt ended with
};
