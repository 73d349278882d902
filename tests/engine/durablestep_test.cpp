// Durable steps: several record changes made durable at once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "datatable.h"
#include "engineerror.h"
#include "enginefile.h"
#include "indexcheck.h"
#include "tablefixture.h"

namespace {

// The writes and syncs of the files whose names hold `watched`, in order.
struct DiskEvent {
  std::string file;  // "DAT" or "IX"
  std::int64_t position;
  std::size_t length;
  bool IsSync() const { return position < 0; }
};
std::vector<DiskEvent> events;
std::string watched;

void RecordEvent(const EngineFile& file, std::int64_t position, std::size_t n) {
  if (file.name.find(watched) == std::string::npos) return;
  const bool index = file.name.size() >= 3 && file.name.compare(file.name.size() - 3, 3, ".IX") == 0;
  events.push_back({index ? "IX" : "DAT", position, n});
}

int Syncs() {
  return static_cast<int>(std::count_if(events.begin(), events.end(), [](const DiskEvent& e) { return e.IsSync(); }));
}

class DurableStepTest : public TableTest {
 protected:
  void TearDown() override {
    SetEngineFileObserver(nullptr);
    SetEngineFileWriteFault(nullptr);
    TableTest::TearDown();
  }
  // Three records, flushed.
  void Seed(DataTable* t) {
    Add(t, "ALPHA", 'A', 1);
    Add(t, "BRAVO", 'B', 2);
    Add(t, "CHARLIE", 'A', 3);
    ASSERT_EQ(ShellStatus, 0);
  }
  void Modify(DataTable* t, std::int32_t id, const std::string& name, std::int32_t value) {
    FindRecord(t, 1, LongToKeyStr(id));
    ASSERT_EQ(ShellStatus, 0);
    std::memset(t->RecordBuffer + 8, 0, 20);
    std::memcpy(t->RecordBuffer + 8, name.data(), std::min<std::size_t>(name.size(), 20));
    PutInt(t->RecordBuffer, 36, value);
    ModifyRecord(t);
    ASSERT_EQ(ShellStatus, 0);
  }
  void Delete(DataTable* t, std::int32_t id) {
    FindRecord(t, 1, LongToKeyStr(id));
    ASSERT_EQ(ShellStatus, 0);
    DeleteRecord(t, 0);
    ASSERT_EQ(ShellStatus, 0);
  }
};

// A step makes the same bytes as the changes flushed one by one, with the
// changed mark's sync and one sync each of the index and the records.
TEST_F(DurableStepTest, AStepSyncsThriceAndLeavesTheBytesOfChangesFlushedOneByOne) {
  using Changes = std::function<void(DataTable*)>;
  struct Case {
    const char* what;
    Changes changes;
    int syncs;
  };
  const Case cases[] = {
      {"add", [this](DataTable* t) { Add(t, "DELTA", 'B', 4); }, 3},
      {"add, then modify without a key change",
       [this](DataTable* t) { Modify(t, Add(t, "DELTA", 'B', 4), "DELTA", 40); }, 3},
      {"add, then modify a key",
       [this](DataTable* t) { Modify(t, Add(t, "DELTA", 'B', 4), "ECHO", 40); }, 3},
      {"modify without a key change", [this](DataTable* t) { Modify(t, 2, "BRAVO", 20); }, 1},
      {"two adds and a delete",
       [this](DataTable* t) {
         Add(t, "DELTA", 'B', 4);
         Add(t, "ECHO", 'A', 5);
         Delete(t, 1);
       },
       3},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string stepped = "QZS" + std::to_string(round);
    const std::string single = "QZF" + std::to_string(round);
    ++round;
    DataTable* s = Make(stepped, stepped);
    DataTable* f = Make(single, single);
    Seed(s);
    Seed(f);
    SetFlushAfterChange(f, false);
    // Each change of the reference flushed at once, in today's order.
    c.changes(f);
    FlushTable(f);
    ASSERT_EQ(ShellStatus, 0);
    events.clear();
    watched = stepped;
    SetEngineFileObserver(RecordEvent);
    {
      DurableStep step;
      c.changes(s);
      EXPECT_EQ(Syncs(), c.syncs == 1 ? 0 : 1) << "only the changed mark is synced before the commit";
      EXPECT_TRUE(step.Commit());
    }
    SetEngineFileObserver(nullptr);
    EXPECT_EQ(Syncs(), c.syncs);
    EXPECT_EQ(ReadFile(stepped + ".DAT"), ReadFile(single + ".DAT"));
    EXPECT_EQ(ReadFile(stepped + ".IX"), ReadFile(single + ".IX"));
  }
}

// After a power cut the status byte must never claim more than the disk
// holds, for a step as for a single flush: the changed mark is synced before
// anything it covers is written, and the consistent mark is written only
// after the index and the records are synced. Its own sync comes with the
// next change's mark or the close.
TEST_F(DurableStepTest, TheConsistentMarkFollowsTheSyncOfEverythingItVouchesFor) {
  DataTable* t = Make();
  Seed(t);
  watched = "QZTEST";
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    events.clear();
    SetEngineFileObserver(RecordEvent);
    {
      DurableStep step;
      Modify(t, Add(t, "DELTA" + std::to_string(round), 'B', 4), "ECHO" + std::to_string(round), 9);
      ASSERT_TRUE(step.Commit());
    }
    SetEngineFileObserver(nullptr);
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(events[0].file, "DAT");
    EXPECT_EQ(events[0].position, 20);
    EXPECT_EQ(events[0].length, 1u);
    EXPECT_TRUE(events[1].IsSync() && events[1].file == "DAT");
    const std::size_t n = events.size();
    // The last: the index synced, the records synced, then the data header
    // with status 0 and nothing after it.
    EXPECT_EQ(events[n - 1].file, "DAT");
    EXPECT_EQ(events[n - 1].position, 0);
    EXPECT_EQ(events[n - 1].length, 21u);
    EXPECT_TRUE(events[n - 2].IsSync() && events[n - 2].file == "DAT");
    EXPECT_TRUE(events[n - 3].IsSync() && events[n - 3].file == "IX");
    for (std::size_t i = 2; i + 3 < n; ++i) EXPECT_FALSE(events[i].IsSync()) << i;
  }
  // The close syncs the consistent mark that the last step left unsynced.
  events.clear();
  SetEngineFileObserver(RecordEvent);
  DoneDataTable(t);
  SetEngineFileObserver(nullptr);
  tables.clear();
  delete t;
  ASSERT_FALSE(events.empty());
  EXPECT_TRUE(events.back().IsSync() && events.back().file == "DAT");
  EXPECT_EQ(ReadFile("QZTEST.DAT")[20], 0);
}

// A write of the commit that fails halts the program as a failed flush does
// (never a silent success), and the next start finds the step's record.
TEST_F(DurableStepTest, AFailedCommitHaltsAsAFailedFlushAndTheRecordIsFoundAgain) {
  DataTable* t = Make();
  Seed(t);
  try {
    DurableStep step;
    ASSERT_GT(Add(t, "DELTA", 'B', 4), 0);
    SetEngineFileWriteFault([](const EngineFile& file, std::int64_t, std::size_t) {
      return file.name.size() > 3 && file.name.compare(file.name.size() - 3, 3, ".IX") == 0;
    });
    step.Commit();
    ADD_FAILURE() << "the commit did not halt";
  } catch (const Halted&) {
  }
  SetEngineFileWriteFault(nullptr);
  EXPECT_EQ(GetErrorEntry(1).code, kEngineShortWrite);
  // The next start, with a table constructed anew.
  for (int i = 0; i < 2 && IsLiveTable(t); ++i) {
    try {
      DoneDataTable(t);
    } catch (const Halted&) {
    }
  }
  tables.clear();
  delete t;
  EXPECT_EQ(Walk(Make(), 2), (std::vector<std::string>{"ALPHA", "BRAVO", "CHARLIE", "DELTA"}));
}

// A table closed inside a step is durable by its close; a step inside
// another joins it.
TEST_F(DurableStepTest, ClosedTablesAndInnerStepsLeaveTheWorkToTheOuterStep) {
  DataTable* closed = Make("GONE", "QZGONE");
  DataTable* t = Make();
  Seed(t);
  events.clear();
  watched = "QZTEST";
  {
    DurableStep outer;
    Add(closed, "ONE");
    DoneDataTable(closed);
    tables.erase(std::find(tables.begin(), tables.end(), closed));
    delete closed;
    {
      DurableStep inner;
      Add(t, "DELTA", 'B', 4);
      EXPECT_TRUE(inner.Commit());
    }
    SetEngineFileObserver(RecordEvent);
    EXPECT_EQ(ReadFile("QZTEST.DAT")[20], 1) << "nothing settled before the outer commit";
    EXPECT_TRUE(outer.Commit());
    SetEngineFileObserver(nullptr);
  }
  EXPECT_EQ(Syncs(), 2);
  EXPECT_EQ(ReadFile("QZTEST.DAT")[20], 0);
  EXPECT_EQ(ReadFile("QZGONE.DAT")[20], 0);
}

// A process killed at any write or sync of a save-shaped step (an add and a
// modify of a flushed table, an add and a modify of one that is not) keeps
// every record of a committed step, and its indexes stay those of a fresh
// build once the next start has opened the tables.
int eventsLeft = 0;
void KillAtNthEvent(const EngineFile&, std::int64_t, std::size_t) {
  if (--eventsLeft == 0) _exit(9);
}

TEST_F(DurableStepTest, KilledAtAnyMomentOfAStepNoCommittedRecordIsLost) {
  auto open = [this] {
    DataTable* log = Make("LOG", "QZLOG");
    DataTable* book = Make("BOOK", "QZBOOK");
    SetFlushAfterChange(book, false);
    return std::make_pair(log, book);
  };
  using Record = std::array<std::uint8_t, 40>;
  // One step: the record's bytes as committed.
  auto step = [this](DataTable* log, DataTable* book, int i) {
    DurableStep s;
    const std::int32_t id = Add(log, "Q" + std::to_string(i), static_cast<char>('A' + i % 3), i);
    Modify(log, id, "Q" + std::to_string(i), i * 7);
    Add(book, "B" + std::to_string(i), 'A', i);
    Modify(book, GetInt(book->RecordBuffer, 4), "C" + std::to_string(i), i);
    Record r{};
    FindRecord(log, 1, LongToKeyStr(id));
    std::memcpy(r.data(), log->RecordBuffer, r.size());
    return s.Commit() ? r : Record{};
  };
  auto closeAll = [this] {
    for (DataTable* t : tables) {
      DoneDataTable(t);
      delete t;
    }
    tables.clear();
  };

  // The events of one step, counted in a step of the parent.
  std::map<std::int32_t, Record> model;
  {
    auto [log, book] = open();
    const Record r = step(log, book, 0);
    model[GetInt(r.data(), 4)] = r;
    events.clear();
    watched = "QZ";
    SetEngineFileObserver(RecordEvent);
    const Record second = step(log, book, 1);
    SetEngineFileObserver(nullptr);
    model[GetInt(second.data(), 4)] = second;
    closeAll();
  }
  const int perStep = static_cast<int>(events.size());
  ASSERT_GT(perStep, 10);

  for (int nth = 1; nth <= perStep; ++nth) {
    SCOPED_TRACE(nth);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      SetShellExitHook([](int) { _exit(2); });
      auto [log, book] = open();
      for (int i = 0; i < 2; ++i) {
        if (i == 1) {
          eventsLeft = nth;
          SetEngineFileObserver(KillAtNthEvent);
        }
        const Record r = step(log, book, 100 * nth + i);
        if (write(fds[1], r.data(), r.size()) != static_cast<ssize_t>(r.size())) _exit(4);
      }
      _exit(0);
    }
    close(fds[1]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 9 || WEXITSTATUS(status) == 0))
        << "child ended with " << status;
    Record r;
    while (read(fds[0], r.data(), r.size()) == static_cast<ssize_t>(r.size())) {
      ASSERT_NE(GetInt(r.data(), 4), 0) << "a commit failed";
      model[GetInt(r.data(), 4)] = r;
    }
    close(fds[0]);

    auto [log, book] = open();
    std::map<std::int32_t, Record> found;
    for (FirstRecord(log, 1); ShellStatus == 0; NextRecord(log, 1)) {
      std::memcpy(r.data(), log->RecordBuffer, r.size());
      found[GetInt(r.data(), 4)] = r;
    }
    ASSERT_EQ(ShellStatus, 1);
    for (const auto& [id, committed] : model) {
      const auto it = found.find(id);
      ASSERT_TRUE(it != found.end()) << "record " << id << " lost";
      ASSERT_EQ(it->second, committed) << "record " << id;
    }
    // The step cut off may have left its record, added or modified.
    ASSERT_LE(found.size(), model.size() + 1);
    model = found;
    EnsureTableOpen(book);
    closeAll();
    for (const char* name : {"QZLOG", "QZBOOK"}) {
      ASSERT_EQ(CompareWithReindexedCopy(Path(name), {{5, false}, {20, true}, {6, false}},
                                         [](const std::uint8_t* rec, std::int32_t, int k, std::string& key) {
                                           BuildTestKey(rec, k, key);
                                           return true;
                                         }),
                "")
          << name;
    }
  }
}

// Index pages written on eviction wait in memory until the flush: a process
// killed after many adds and before their flush leaves the table marked
// changed, and the next start finds every flushed record over a sound index.
TEST_F(DurableStepTest, KilledWithManyUnflushedAddsTheFlushedRecordsAreFoundOverASoundIndex) {
  const auto named = [](char letter, int number) {
    std::string text(1, letter);
    return text.append(std::to_string(number));
  };
  std::vector<std::string> flushed;
  for (int i = 0; i < 600; ++i) flushed.push_back(named('F', i * 7919 % 100003));
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    SetShellExitHook([](int) { _exit(2); });
    DataTable* t = Make();
    SetFlushAfterChange(t, false);
    for (const std::string& name : flushed) Add(t, name, 'A', 1);
    FlushTable(t);
    // Far more pages than the pool holds are changed, and evicted.
    for (int i = 0; i < 3000; ++i) Add(t, named('U', i * 104729 % 1000003), 'B', 2);
    if (ShellStatus != 0) _exit(3);
    kill(getpid(), SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with " << status;
  EXPECT_NE(ReadFile("QZTEST.DAT")[20], 0) << "the file is marked changed";

  DataTable* t = Make();
  const std::vector<std::string> names = Walk(t, 2);
  ASSERT_EQ(ShellStatus, 1);
  EXPECT_EQ(asked, std::vector<std::uint8_t>{kRetryRebuildIndex});
  for (const std::string& name : flushed)
    EXPECT_TRUE(std::find(names.begin(), names.end(), name) != names.end()) << name << " lost";
  DoneDataTable(t);
  tables.clear();
  delete t;
  EXPECT_EQ(CompareWithReindexedCopy(Path("QZTEST"), {{5, false}, {20, true}, {6, false}},
                                     [](const std::uint8_t* rec, std::int32_t, int k, std::string& key) {
                                       BuildTestKey(rec, k, key);
                                       return true;
                                     }),
            "");
}

}  // namespace
