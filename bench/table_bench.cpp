// The table layer against SQLite 3 on QSO-shaped records (216 bytes, 27
// keys): adding with a flush after each record and with one flush at the
// end, random finds by call, a walk in call order, and a rebuild of the
// indexes, the last three at 5,000, 50,000 and 100,000 records. SQLite holds
// the same 27 key columns, each indexed, and runs twice with synchronous=FULL:
// with its rollback journal and in WAL mode, both as durable as a flushed
// save of the table.
//
// Times are wall-clock (the figures are disk-bound); the flush-after-each
// runs are repeated, and the table's runs report its fsyncs per flushed save.
// The files go to a temporary folder, or stay in the folder named by the
// environment variable BENCH_KEEP_DIR when it is set. BENCH_DIVISOR divides
// every record and find count, for a quick run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "benchsize.h"
#include "datatable.h"
#include "enginefile.h"
#include "keystr.h"
#include "opdate.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

// Record size in bytes; FillRecord writes the letter area from offset 100 up to the last of these
// bytes, and both the table and the SQLite blob store exactly this many.
constexpr int kRecordLength = 216;
constexpr int kKeys = 27;
// Length of key k at index k-1, used by DefineKey and by BuildBenchKey for the keys cut from the
// letter area; keys 1 to 6 get their width from the padding in BuildBenchKey instead.
constexpr std::uint8_t kKeyLengths[kKeys] = {8, 22, 14, 5, 6, 14, 1, 6, 21, 7, 6, 6, 5, 2,
                                             2, 2,  2,  8, 6, 6,  9, 7, 7, 6, 3, 3, 7};
// Scaled applies BENCH_DIVISOR once, at static initialisation, so every run of the process uses
// the same counts.
const int kInserts = Scaled(10000);
const int kFinds = Scaled(100000);
// The table sizes of the find, walk and rebuild runs (before scaling).
constexpr int kSizes[] = {5000, 50000, 100000};

// Pads with spaces, and also cuts a longer string down to the width, so the key always has exactly
// `width` bytes; a 6-character call padded to 14 gets 8 trailing spaces.
std::string Pad(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

// Reads a length-prefixed string: byte 0 is the count, the characters follow. This is the layout
// that PutString writes.
std::string ShortString(const std::uint8_t* p) {
  return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

// memcpy instead of a pointer cast, so offsets that are not 4-aligned can be read; the value is
// taken in native byte order, as FillRecord and Insert store it.
std::int32_t GetInt(const std::uint8_t* p) {
  std::int32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Record: 4 id, 8 call (string 12), 21 locator (string 6), 28 date, 32 time,
// 77 prefix (string 6), 100.. letters the other keys are cut from.
std::string DateTime(const std::uint8_t* r) {
  // Date key followed by time key, so keys that end in this part sort by date first and then by
  // time.
  return DateToKeyStr(GetInt(r + 28)) + TimeToKeyStr(GetInt(r + 32));
}

// Key builder handed to the table and reused for the SQLite columns, so both stores index the same
// bytes. Keys 1 to 6 come from real fields; key 4 is the record id. Every other key is a slice of
// the letter area at 100 + (k*5) % 90. For example, k = 7 gives offset 135 with length 1. The
// farthest slice is k = 17, at offset 185 for 2 bytes, which stays inside the 216-byte record.
void BuildBenchKey(const std::uint8_t* r, int k, std::string& key) {
  switch (k) {
    case 1: key = DateTime(r); break;
    case 2: key = Pad(ShortString(r + 8), 14) + DateTime(r); break;
    case 3: key = Pad(ShortString(r + 21), 6) + DateTime(r); break;
    case 4: key = LongToKeyStr(GetInt(r + 4)); break;
    case 5: key = Pad(ShortString(r + 77), 6); break;
    case 6: key = Pad(ShortString(r + 8), 14); break;
    default: {
      // Key 26 takes 2 bytes here; every other key takes its kKeyLengths entry.
      const int length = k == 26 ? 2 : kKeyLengths[k - 1];
      key.assign(reinterpret_cast<const char*>(r + 100 + (k * 5) % 90),
                 static_cast<std::size_t>(length));
    }
  }
}

// Deterministic call for index i: "D", one of L/K/J, a digit and three letters, always 6
// characters. Different indexes can give the same call, so key 6 can hold duplicates.
std::string CallOf(int i) {
  std::mt19937 rng(static_cast<unsigned>(i) * 2654435761u);
  std::string call = "D";
  call += "LKJ"[rng() % 3];
  call += std::to_string(rng() % 10);
  for (int n = 0; n < 3; ++n) call += static_cast<char>('A' + rng() % 26);
  return call;
}

// Writes the length byte and the characters with no bound check. Callers keep the strings within
// their slots (call at 8, locator at 21, prefix at 77).
void PutString(std::uint8_t* p, const std::string& s) {
  p[0] = static_cast<std::uint8_t>(s.size());
  std::memcpy(p + 1, s.data(), s.size());
}

// Record i, its id left 0 for the automatic numbering.
void FillRecord(std::uint8_t* r, int i) {
  // Zeroing leaves the id at offset 4 as 0, and clears any bytes the strings do not cover.
  std::memset(r, 0, kRecordLength);
  // Seeded differently from CallOf, so the locator and the letter area vary independently of the
  // call; the same i always yields the same record.
  std::mt19937 rng(static_cast<unsigned>(i) + 17);
  PutString(r + 8, CallOf(i));
  PutString(r + 21, "JO" + std::to_string(10 + rng() % 90) + "AB");
  // Five hundred consecutive records share one date, and the time steps by 37 seconds modulo a
  // day.
  const std::int32_t date = 154000 + i / 500;
  const std::int32_t time = (i * 37) % 86400;
  std::memcpy(r + 28, &date, 4);
  std::memcpy(r + 32, &time, 4);
  // Prefix is the first three characters of the call.
  PutString(r + 77, CallOf(i).substr(0, 3));
  for (int n = 100; n < kRecordLength; ++n) r[n] = static_cast<std::uint8_t>('A' + rng() % 4);
}

// The working folder and the started file manager, once per run.
const std::string& WorkDir() {
  // Function-local static, so the folder is chosen and created only on the first call; all table
  // and SQLite paths are built from it.
  static const std::string dir = [] {
    if (const char* keep = std::getenv("BENCH_KEEP_DIR")) {
      std::filesystem::create_directories(keep);
      return std::string(keep);
    }
    // mkdtemp replaces the trailing XXXXXX in place, which is why the pattern is a mutable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "kivbenchXXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    // The atexit handler must be a captureless lambda, so it reads the path from a static rather
    // than capturing it.
    static const std::string removeAtExit = pattern;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(removeAtExit, ec);
    });
    return pattern;
  }();
  return dir;
}

void StartShell() {
  // Runs once per process. It makes the table files land in WorkDir, with the same path
  // RemoveTable deletes, and starts the file manager before any table is opened.
  static const bool started = [] {
    ProgramDirectory = WorkDir() + "/";
    InitFileManager(160, 32);
    // Answers yes only for the rebuild-index and create-data-file reasons, so a missing file is
    // created and an index rebuilt without a prompt; any other retry reason is refused.
    SetDefaultRetryHandler([](const std::string&, std::uint8_t reason) {
      return reason == kRetryRebuildIndex || reason == kRetryCreateDataFile;
    });
    return true;
  }();
  (void)started;
}

DataTable* OpenQso(const std::string& file) {
  StartShell();
  DataTable* t = InitDataTable(file, file, false, false, false, true, kRecordLength, kKeys,
                               nullptr, kRecordLength, BuildBenchKey, 32);
  // Key 4 (the id) is defined with false and every other key with true, matching the UNIQUE index
  // that the SQLite twin puts only on column k4.
  for (int k = 1; k <= kKeys; ++k) DefineKey(t, k, kKeyLengths[k - 1], k != 4);
  // The automatic number goes into bytes 4..7 of the table's record buffer, the field FillRecord
  // leaves 0.
  SetAutoNumberField(t, 4, reinterpret_cast<std::int32_t*>(t->RecordBuffer + 4));
  EnsureTableOpen(t);
  return t;
}

// Releases the table through DoneDataTable before deleting the object.
void CloseQso(DataTable* t) {
  DoneDataTable(t);
  delete t;
}

void RemoveTable(const std::string& file) {
  // Failures of std::remove are ignored, so the call also works when the files do not exist yet.
  for (const char* ext : {".DAT", ".IX", ".MSG"}) std::remove((WorkDir() + "/" + file + ext).c_str());
}

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "%s failed\n", what);
    std::abort();
  }
}

// SQLite with the same 27 keys as indexed columns and the record as a blob.
struct Sqlite {
  sqlite3* db = nullptr;
  sqlite3_stmt* insert = nullptr;

  // With fresh set, the database and its journal, WAL and shared-memory files are deleted first,
  // so an add run starts empty. With fresh unset, an existing big database built earlier is
  // reused, and the IF NOT EXISTS clauses leave it as it is.
  Sqlite(const std::string& file, bool fresh, bool wal) {
    const std::string path = WorkDir() + "/" + file;
    if (fresh)
      for (const char* end : {"", "-journal", "-wal", "-shm"}) std::remove((path + end).c_str());
    Check(sqlite3_open(path.c_str(), &db) == SQLITE_OK, "sqlite open");
    // Journal mode is chosen per connection here, so the rollback and WAL runs each use their own
    // file name from BigDb.
    Exec(wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE");
    Exec("PRAGMA synchronous=FULL");
    std::string create = "CREATE TABLE IF NOT EXISTS qso(id INTEGER PRIMARY KEY";
    for (int k = 1; k <= kKeys; ++k) create += ", k" + std::to_string(k) + " BLOB";
    Exec(create + ", rec BLOB)");
    for (int k = 1; k <= kKeys; ++k)
      Exec(std::string("CREATE ") + (k == 4 ? "UNIQUE " : "") + "INDEX IF NOT EXISTS i" +
           std::to_string(k) + " ON qso(k" + std::to_string(k) + ")");
    // One placeholder here plus 28 from the loop gives 29, for id, k1..k27 and rec.
    std::string sql = "INSERT INTO qso VALUES(?";
    for (int k = 0; k <= kKeys; ++k) sql += ",?";
    Check(sqlite3_prepare_v2(db, (sql + ")").c_str(), -1, &insert, nullptr) == SQLITE_OK,
          "sqlite prepare");
  }
  ~Sqlite() {
    sqlite3_finalize(insert);
    sqlite3_close(db);
  }
  void Exec(const std::string& sql) {
    Check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, sql.c_str());
  }
  void Insert(std::uint8_t* r, int id) {
    // The id is written into the record before the keys are built, so key 4 carries the same id
    // that the table's automatic numbering would have filled in.
    std::memcpy(r + 4, &id, 4);
    sqlite3_bind_int(insert, 1, id);
    std::string key;
    for (int k = 1; k <= kKeys; ++k) {
      BuildBenchKey(r, k, key);
      // The key string is reused for the next key, so SQLite must take its own copy
      // (SQLITE_TRANSIENT). Parameter k+1 places key k after the id.
      sqlite3_bind_blob(insert, k + 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    }
    // SQLITE_STATIC is enough for the record, because the statement is stepped and reset before
    // the caller changes r.
    sqlite3_bind_blob(insert, kKeys + 2, r, kRecordLength, SQLITE_STATIC);
    Check(sqlite3_step(insert) == SQLITE_DONE, "sqlite insert");
    // Reset makes the prepared statement usable for the next insert. Without an explicit BEGIN,
    // each step commits on its own.
    sqlite3_reset(insert);
  }
};

// Counts the engine's fsyncs (an observed write of length 0 at position -1).
std::int64_t syncs = 0;
// Counted only between SetEngineFileObserver(CountSyncs) and SetEngineFileObserver(nullptr) in
// BM_TableAddFlushEach.
void CountSyncs(const EngineFile&, std::int64_t position, std::size_t) {
  if (position < 0) ++syncs;
}

void BM_TableAddFlushEach(benchmark::State& state) {
  std::int64_t counted = 0;
  for (auto _ : state) {
    // Deleting and reopening the files is kept out of the time, so each iteration measures adds
    // into an empty table.
    state.PauseTiming();
    RemoveTable("QZADD1");
    DataTable* t = OpenQso("QZADD1");
    // With flush after change on, every AddRecord is a flushed save.
    SetFlushAfterChange(t, true);
    syncs = 0;
    SetEngineFileObserver(CountSyncs);
    state.ResumeTiming();
    for (int i = 0; i < kInserts; ++i) {
      FillRecord(t->RecordBuffer, i);
      AddRecord(t);
    }
    state.PauseTiming();
    SetEngineFileObserver(nullptr);
    counted += syncs;
    Check(ShellStatus == 0, "add");
    CloseQso(t);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kInserts);
  // Total fsyncs divided by total adds. For example, 30,000 syncs over 10,000 adds would report 3
  // per save.
  state.counters["fsyncs_per_save"] =
      static_cast<double>(counted) / static_cast<double>(state.iterations() * kInserts);
}

void BM_SqliteInsertTransactionEach(benchmark::State& state) {
  std::uint8_t r[kRecordLength];
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<Sqlite>("add1.db", true, state.range(0) != 0);
    state.ResumeTiming();
    for (int i = 0; i < kInserts; ++i) {
      FillRecord(r, i);
      // One transaction per record, with synchronous=FULL, so each insert is committed durably,
      // the SQLite counterpart of a flushed save.
      db->Exec("BEGIN");
      db->Insert(r, i + 1);
      db->Exec("COMMIT");
    }
    // Closed outside the time, like the table.
    state.PauseTiming();
    db.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kInserts);
}

void BM_TableAddFlushOnce(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    RemoveTable("QZADD2");
    DataTable* t = OpenQso("QZADD2");
    state.ResumeTiming();
    for (int i = 0; i < kInserts; ++i) {
      FillRecord(t->RecordBuffer, i);
      AddRecord(t);
    }
    // The single flush at the end is inside the timed part.
    t->FlushRaw();
    state.PauseTiming();
    Check(ShellStatus == 0, "add");
    CloseQso(t);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kInserts);
}

void BM_SqliteInsertOneTransaction(benchmark::State& state) {
  std::uint8_t r[kRecordLength];
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<Sqlite>("add2.db", true, state.range(0) != 0);
    state.ResumeTiming();
    // All inserts share one transaction, so durability is paid for only once, at the COMMIT.
    db->Exec("BEGIN");
    for (int i = 0; i < kInserts; ++i) {
      FillRecord(r, i);
      db->Insert(r, i + 1);
    }
    db->Exec("COMMIT");
    state.PauseTiming();
    db.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kInserts);
}

std::string BigName(int records) { return "QZBIG" + std::to_string(records); }
std::string BigDb(int records, bool wal) {
  return "big" + std::to_string(records) + (wal ? "wal" : "") + ".db";
}

// The table of that many records and its two SQLite twins, built once.
void BuildBig(int records) {
  // Remembers which sizes this process has built, so the find, walk and rebuild benchmarks of one
  // size share one table and one pair of databases. The build runs before each benchmark's timed
  // loop.
  static std::vector<int> built;
  if (std::find(built.begin(), built.end(), records) != built.end()) return;
  built.push_back(records);
  RemoveTable(BigName(records));
  DataTable* t = OpenQso(BigName(records));
  for (int i = 0; i < records; ++i) {
    FillRecord(t->RecordBuffer, i);
    AddRecord(t);
  }
  Check(ShellStatus == 0, "big table");
  CloseQso(t);
  // One database per journal mode, each filled in one transaction with the same records as the
  // table.
  for (bool wal : {false, true}) {
    Sqlite db(BigDb(records, wal), true, wal);
    db.Exec("BEGIN");
    std::uint8_t r[kRecordLength];
    for (int i = 0; i < records; ++i) {
      FillRecord(r, i);
      db.Insert(r, i + 1);
    }
    db.Exec("COMMIT");
  }
}

std::vector<std::string> FindKeys(int records) {
  // Fixed seed, so the table and the SQLite runs of one size search the same keys. Each key is the
  // call of an existing record, padded to 14 like key 6, so every find has a match.
  std::mt19937 rng(99);
  std::vector<std::string> keys;
  for (int n = 0; n < kFinds; ++n) keys.push_back(Pad(CallOf(static_cast<int>(rng() % records)), 14));
  return keys;
}

void BM_TableFindByCall(benchmark::State& state) {
  const int records = Scaled(static_cast<int>(state.range(0)));
  BuildBig(records);
  const std::vector<std::string> keys = FindKeys(records);
  DataTable* t = OpenQso(BigName(records));
  for (auto _ : state) {
    for (const std::string& key : keys) {
      FindRecord(t, 6, key);
      benchmark::DoNotOptimize(t->RecordBuffer[8]);
    }
  }
  // ShellStatus is checked once, after all finds.
  Check(ShellStatus == 0, "find");
  CloseQso(t);
  state.SetItemsProcessed(state.iterations() * kFinds);
}

void BM_SqliteSelectByCall(benchmark::State& state) {
  const int records = Scaled(static_cast<int>(state.range(0)));
  BuildBig(records);
  const std::vector<std::string> keys = FindKeys(records);
  Sqlite db(BigDb(records, state.range(1) != 0), false, state.range(1) != 0);
  sqlite3_stmt* select = nullptr;
  Check(sqlite3_prepare_v2(db.db, "SELECT rec FROM qso WHERE k6=?", -1,
                           &select, nullptr) == SQLITE_OK,
        "prepare select");
  for (auto _ : state) {
    for (const std::string& key : keys) {
      sqlite3_bind_blob(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      // A key that is not found aborts the run. When a call has duplicates, only the first row
      // returned is read.
      Check(sqlite3_step(select) == SQLITE_ROW, "select");
      benchmark::DoNotOptimize(sqlite3_column_blob(select, 0));
      sqlite3_reset(select);
    }
  }
  sqlite3_finalize(select);
  state.SetItemsProcessed(state.iterations() * kFinds);
}

void BM_TableWalkByCall(benchmark::State& state) {
  const int records = Scaled(static_cast<int>(state.range(0)));
  BuildBig(records);
  DataTable* t = OpenQso(BigName(records));
  for (auto _ : state) {
    int n = 0;
    // The walk ends when the status becomes nonzero, and the count must equal the record count, so
    // every record is visited in call order.
    for (FirstRecord(t, 6); ShellStatus == 0; NextRecord(t, 6)) ++n;
    Check(n == records, "walk");
  }
  CloseQso(t);
  state.SetItemsProcessed(state.iterations() * records);
}

void BM_SqliteOrderByCall(benchmark::State& state) {
  const int records = Scaled(static_cast<int>(state.range(0)));
  BuildBig(records);
  Sqlite db(BigDb(records, state.range(1) != 0), false, state.range(1) != 0);
  sqlite3_stmt* select = nullptr;
  Check(sqlite3_prepare_v2(db.db, "SELECT rec FROM qso ORDER BY k6", -1, &select, nullptr) ==
            SQLITE_OK,
        "prepare walk");
  for (auto _ : state) {
    int n = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
      benchmark::DoNotOptimize(sqlite3_column_blob(select, 0));
      ++n;
    }
    // Reset after the last row, so the next iteration can run the query again.
    sqlite3_reset(select);
    Check(n == records, "walk");
  }
  sqlite3_finalize(select);
  state.SetItemsProcessed(state.iterations() * records);
}

void BM_TableRebuild(benchmark::State& state) {
  const int records = Scaled(static_cast<int>(state.range(0)));
  BuildBig(records);
  DataTable* t = OpenQso(BigName(records));
  // The files are closed before the rebuild, which recreates the table's files.
  CloseAllTables();
  for (auto _ : state) Check(t->RebuildTableFiles() == 0, "rebuild");
  CloseQso(t);
  state.SetItemsProcessed(state.iterations() * records);
}

void BM_SqliteReindex(benchmark::State& state) {
  const int records = Scaled(static_cast<int>(state.range(0)));
  BuildBig(records);
  Sqlite db(BigDb(records, state.range(1) != 0), false, state.range(1) != 0);
  // Rebuilds every index of the qso table: the 27 key indexes.
  for (auto _ : state) db.Exec("REINDEX qso");
  state.SetItemsProcessed(state.iterations() * records);
}

// Table runs take the size; SQLite runs the size and the mode (0 rollback
// journal, 1 WAL).
void TableSizes(benchmark::internal::Benchmark* b) {
  // Three table runs, one per size.
  for (int size : kSizes) b->Arg(size);
}
void SqliteSizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"records", "wal"});
  for (int size : kSizes)
    for (int wal : {0, 1}) b->Args({size, wal});
}

}  // namespace

// The flushed-save runs vary from run to run with the disk: three runs at
// full size, one in a quick divided run.
const int kRepeats = BenchDivisor() == 1 ? 3 : 1;

// A single iteration per repetition, because each iteration adds kInserts records into freshly
// created files. Real time is used, since the cost is mostly spent waiting on the disk.
BENCHMARK(BM_TableAddFlushEach)->Iterations(1)->Repetitions(kRepeats)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteInsertTransactionEach)->ArgName("wal")->Arg(0)->Arg(1)->Iterations(1)->Repetitions(kRepeats)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableAddFlushOnce)->Iterations(1)->Repetitions(kRepeats)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteInsertOneTransaction)->ArgName("wal")->Arg(0)->Arg(1)->Iterations(1)->Repetitions(kRepeats)->UseRealTime()->Unit(benchmark::kMillisecond);
// Wall-clock time is used because the finds and walks also depend on the disk.
BENCHMARK(BM_TableFindByCall)->ArgName("records")->Apply(TableSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteSelectByCall)->Apply(SqliteSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableWalkByCall)->ArgName("records")->Apply(TableSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteOrderByCall)->Apply(SqliteSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableRebuild)->ArgName("records")->Apply(TableSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteReindex)->Apply(SqliteSizes)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
