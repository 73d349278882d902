// Small tables damaged by seeded random edits (headers, free lists, pages,
// entry references, variable-record chains, journals) are opened with the
// index check, walked through every key, rebuilt and walked again. Nothing
// may hang or upset the sanitizers, and no record may come back that was
// never written. KIV_DAMAGE_CASES sets the number of cases (CI: a few dozen).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tablefixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kFixedRecords = 80;
constexpr int kVarR = 30;

int CaseCount() {
  const char* env = std::getenv("KIV_DAMAGE_CASES");
  return env ? std::max(1, std::atoi(env)) : 40;
}

class DamagedFileTest : public TableTest {
 protected:
  // Runs an operation that may end in a halt (the halt closes every table).
  template <typename F>
  static void MayHalt(F&& f) {
    try {
      f();
    } catch (const Halted&) {
    }
  }
  DataTable* MakeVariable() {
    DataTable* t = InitDataTable("PROFILE", "QZPRO", false, false, true, true, kVarR, 2, nullptr, 300,
                                 BuildTestKey, 32);
    tables.push_back(t);
    DefineKey(t, 1, 5, false);
    DefineKey(t, 2, 20, true);
    return t;
  }
  void Drop(DataTable* t) {
    if (IsLiveTable(t)) MayHalt([&] { DoneDataTable(t); });
    if (IsLiveTable(t)) DoneDataTable(t);
    tables.erase(std::find(tables.begin(), tables.end(), t));
    delete t;
  }
  // A record as written. A variable record's byte counts carry no total,
  // so a damaged count may cut it or pad it with the zeros of its last
  // section: it must still be made of its own sections only.
  static bool Written(const std::vector<Bytes>& written, const Bytes& record, bool variable) {
    if (std::find(written.begin(), written.end(), record) != written.end()) return true;
    if (!variable) return false;
    for (const Bytes& w : written) {
      const std::size_t n = std::min(w.size(), record.size());
      if (!std::equal(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(n), w.begin()))
        continue;
      if (std::all_of(record.begin() + static_cast<std::ptrdiff_t>(n), record.end(), [](std::uint8_t b) { return b == 0; }))
        return true;
    }
    return false;
  }
  // Walks every key and checks each record returned against those written.
  void WalkAll(DataTable* t, const std::vector<Bytes>& written, int limit) {
    for (int k = 1; k <= t->KeyCount; ++k) {
      MayHalt([&] {
        int steps = 0;
        FirstRecord(t, k);
        while (ShellStatus == 0) {
          ASSERT_LT(++steps, limit) << "walk of key " << k << " does not end";
          const std::size_t n = t->VariableRecords ? t->WorkLength : t->RecordLength;
          const Bytes record(t->RecordBuffer, t->RecordBuffer + n);
          ASSERT_TRUE(Written(written, record, t->VariableRecords)) << "a record never written, " << t->Alias << " key " << k << " ref " << t->CurrentRef << " length " << n;
          NextRecord(t, k);
        }
      });
    }
  }
};

TEST_F(DamagedFileTest, RandomEditsNeverBringBackUnwrittenRecords) {
  std::mt19937 rng(20261215);
  std::vector<Bytes> fixedWritten, varWritten;
  {
    DataTable* t = Make();
    SetFlushAfterChange(t, false);
    for (int i = 0; i < kFixedRecords; ++i) {
      Add(t, std::string("N").append(std::to_string(i % 23)), static_cast<char>('A' + i % 3), i);
      fixedWritten.push_back(Bytes(t->RecordBuffer, t->RecordBuffer + 40));
    }
    for (int i = 0; i < kFixedRecords; i += 4) {
      FindRecord(t, 1, LongToKeyStr(i + 1));
      DeleteRecord(t, 0);
    }
    DataTable* v = MakeVariable();
    for (int i = 0; i < 12; ++i) {
      ClearRecordBuffer(v);
      PutInt(v->RecordBuffer, 4, i + 1);
      for (int j = 8; j < 300; ++j) v->RecordBuffer[j] = static_cast<std::uint8_t>('a' + (i + j) % 26);
      v->RecordBuffer[8 + i] = 0;  // names of different lengths
      v->VarWriteLength = static_cast<std::uint16_t>(12 + 23 * i);
      AddRecord(v);
      ASSERT_EQ(ShellStatus, 0);
      varWritten.push_back(Bytes(v->RecordBuffer, v->RecordBuffer + v->WorkLength));
    }
    ASSERT_EQ(ShellStatus, 0);
    Drop(v);
    Drop(t);
  }
  const char* files[] = {"QZTEST.DAT", "QZTEST.IX", "QZPRO.DAT", "QZPRO.IX"};
  std::vector<Bytes> pristine;
  for (const char* f : files) pristine.push_back(ReadFile(f));

  const std::int32_t values[] = {0, 1, -1, -2, 2, 3, 7, 62, 999, 0x7FFFFFFF, -0x7FFFFFFF - 1};
  const int cases = CaseCount();
  for (int c = 0; c < cases; ++c) {
    SCOPED_TRACE("case " + std::to_string(c));
    for (std::size_t f = 0; f < pristine.size(); ++f) WriteFile(files[f], pristine[f]);
    std::filesystem::remove(dir_ / "QZTEST.DIA");
    const int edits = 1 + static_cast<int>(rng() % 3);
    for (int e = 0; e < edits; ++e) {
      const unsigned what = rng() % 6;
      if (what == 5) {  // a journal of random records
        Bytes j = {0};
        const int n = 1 + static_cast<int>(rng() % 40);
        for (int i = 0; i < n; ++i) j.push_back(static_cast<std::uint8_t>(i < 2 ? (rng() % 2 ? 0xE8 : 1) : rng()));
        WriteFile("QZTEST.DIA", j);
        continue;
      }
      const std::size_t f = rng() % pristine.size();
      const Bytes& image = pristine[f];
      const bool data = f % 2 == 0;
      const std::size_t r = f == 0 ? 40 : kVarR;
      std::size_t offset;
      if (what == 0) {
        offset = rng() % 24;  // a header
      } else if (data) {
        // A slot's head (free-list link) or, in the variable table, a
        // section's byte count or the link to none; record contents stay as
        // written.
        const std::size_t slot = 1 + rng() % (image.size() / r - 1);
        const std::size_t field[] = {0, r - 6, r - 4};
        offset = slot * r + field[f == 0 ? 0 : rng() % 3];
        if (offset % r == r - 4) {
          PatchFile(files[f], offset, {0, 0, 0, 0});
          continue;
        }
      } else {
        offset = 6 + (rng() % (image.size() - 10));  // pages: counts, references, keys
      }
      if (offset + 4 > image.size()) continue;
      Bytes raw(4);
      PutInt(raw.data(), 0, static_cast<std::int32_t>(static_cast<std::uint32_t>(values[rng() % std::size(values)]) + (what == 4 ? rng() % 5 : 0)));
      std::size_t width = 1 + rng() % 4;
      // A continuation section's head is its marker byte and three bytes of
      // the record, which stay as written.
      if (data && f != 0 && what != 0 && offset % r == 0 && image[offset] == 1) width = 1;
      PatchFile(files[f], offset, Bytes(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(width)));
    }

    DataTable* t = Make("TEST", "QZTEST", false);
    DataTable* v = MakeVariable();
    t->CheckIndexAtOpen = v->CheckIndexAtOpen = true;
    WalkAll(t, fixedWritten, 4 * kFixedRecords);
    WalkAll(v, varWritten, 100);
    MayHalt([&] { EnsureTableOpen(t); });
    MayHalt([&] { EnsureTableOpen(v); });
    CloseAllTables();
    for (const char* name : {"QZTEST.DAT", "QZPRO.DAT"}) PatchFile(name, 20, {1});
    WalkAll(t, fixedWritten, 4 * kFixedRecords);
    WalkAll(v, varWritten, 100);
    Drop(v);
    Drop(t);
    ResetErrorStack();
    for (const char* f : {"QZTEST.SAV", "QZPRO.SAV", "QZTEST.MSG", "QZPRO.MSG"})
      std::filesystem::remove(dir_ / f);
  }
}

}  // namespace
