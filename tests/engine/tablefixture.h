// A started file manager in a fresh directory, with a small test table.
//
// Test record (R = 40): 0 head, 4 id (LongInt), 8..27 name (NUL padded),
// 28 group letter, 32 seq (LongInt), 36 value (LongInt).
// Keys: 1 L(id), unique, auto-numbered; 2 the name, duplicates allowed;
// 3 group + L(seq), unique, auto-numbered within each group.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "datatable.h"
#include "keystr.h"
#include "programdirectoryscope.h"
#include "rebuild.h"
#include "shellerror.h"
#include "tablepool.h"
#include "tempdir.h"

struct Halted {
  int status;
};

inline std::int32_t GetInt(const std::uint8_t* r, int offset) {
  std::int32_t v;
  std::memcpy(&v, r + offset, 4);
  return v;
}
inline void PutInt(std::uint8_t* r, int offset, std::int32_t v) { std::memcpy(r + offset, &v, 4); }

inline void BuildTestKey(const std::uint8_t* r, int keyNr, std::string& key) {
  switch (keyNr) {
    case 1: key = LongToKeyStr(GetInt(r, 4)); break;
    case 2: key = std::string(reinterpret_cast<const char*>(r + 8), strnlen(reinterpret_cast<const char*>(r + 8), 20)); break;
    case 3:
      key.assign(1, static_cast<char>(r[28]));
      key += LongToKeyStr(GetInt(r, 32));
      break;
    default: break;
  }
}

class TableTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    programDirectory_.emplace(dir_.string() + "/");
    InstallErrorHandler(nullptr);
    SetShellExitHook([this](int status) {
      ++halts;
      throw Halted{status};
    });
    SetRetryDelayHook([](int) {});
    SetDefaultRetryHandler([this](const std::string&, std::uint8_t reason) {
      asked.push_back(reason);
      return reason == kRetryRebuildIndex || reason == kRetryCreateDataFile;
    });
    InitFileManager(160, 32);
    SetDumpFileName(Path("ZKRErr.Dmp"));
    ASSERT_EQ(ShellStatus, 0);
  }
  void TearDown() override {
    for (DataTable* t : tables) {
      if (!IsLiveTable(t)) continue;
      DoneDataTable(t);
      delete t;
    }
    ExitFileManager();
    // Records a rebuild dropped are kept for the program until taken; a test
    // that left them would hand them to the next one.
    TakeRebuildLosses();
    SetShellExitHook(nullptr);
    SetRetryDelayHook(nullptr);
    SetDefaultRetryHandler([](const std::string&, std::uint8_t) { return false; });
    programDirectory_.reset();
    TempDirTest::TearDown();
  }

  // A constructed test table with its keys, numbering and flush on.
  DataTable* Make(const std::string& alias = "TEST", const std::string& file = "QZTEST",
                  bool autoNumbers = true) {
    DataTable* t = InitDataTable(alias, file, false, false, false, true, 40, 3, nullptr, 40,
                                 BuildTestKey, 32);
    if (!t) return nullptr;
    tables.push_back(t);
    DefineKey(t, 1, 5, false);
    DefineKey(t, 2, 20, true);
    DefineKey(t, 3, 6, false);
    if (autoNumbers) {
      SetAutoNumberField(t, 1, reinterpret_cast<std::int32_t*>(t->RecordBuffer + 4));
      SetAutoNumberField(t, 3, reinterpret_cast<std::int32_t*>(t->RecordBuffer + 32));
    }
    SetFlushAfterChange(t, true);
    return t;
  }
  void Fill(DataTable* t, const std::string& name, char group = 'A', std::int32_t value = 0) {
    ClearRecordBuffer(t);
    std::uint8_t* r = t->RecordBuffer;
    std::memcpy(r + 8, name.data(), name.size() < 20 ? name.size() : 20);
    r[28] = static_cast<std::uint8_t>(group);
    PutInt(r, 36, value);
  }
  std::int32_t Add(DataTable* t, const std::string& name, char group = 'A', std::int32_t value = 0) {
    Fill(t, name, group, value);
    AddRecord(t);
    return ShellStatus == 0 ? GetInt(t->RecordBuffer, 4) : -1;
  }
  std::string Name(DataTable* t) const {
    return std::string(reinterpret_cast<const char*>(t->RecordBuffer + 8),
                       strnlen(reinterpret_cast<const char*>(t->RecordBuffer + 8), 20));
  }
  // Every name of the table in the order of the key.
  std::vector<std::string> Walk(DataTable* t, int keyNr) {
    std::vector<std::string> names;
    FirstRecord(t, keyNr);
    while (ShellStatus == 0) {
      names.push_back(Name(t));
      NextRecord(t, keyNr);
    }
    return names;
  }

  std::optional<ProgramDirectoryScope> programDirectory_;
  std::vector<DataTable*> tables;
  std::vector<std::uint8_t> asked;
  int halts = 0;
};
