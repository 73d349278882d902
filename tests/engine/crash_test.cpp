// A child process adds, modifies and deletes records of a QSO-shaped table
// (216 bytes, 27 keys, flush after every change) and is killed with SIGKILL
// at random moments. After each kill the table is reopened through the table
// layer: it must open (rebuilt where needed), hold every record whose
// operation had returned with its bytes, and have indexes equal to a fresh
// build. The start that recovers the table after a kill is itself killed
// at a random write every other time.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>

#include "datatable.h"
#include "enginefile.h"
#include "indexcheck.h"
#include "tablefixture.h"

namespace {

constexpr int kRecordLength = 216;
constexpr int kKeys = 27;
constexpr std::uint8_t kKeyLengths[kKeys] = {8, 22, 14, 5, 6, 14, 1, 6, 21, 7, 6, 6, 5, 2,
                                             2, 2,  2,  8, 6, 6,  9, 7, 7, 6, 3, 3, 7};
using Record = std::array<std::uint8_t, kRecordLength>;

// Key 4 is the record id; the others are slices of the record, of few
// distinct values so that the indexes hold many equal keys.
void BuildQsoKey(const std::uint8_t* r, int k, std::string& key) {
  if (k == 4) {
    key = LongToKeyStr(GetInt(r, 4));
    return;
  }
  const int offset = 8 + (k * 13) % 180;
  const int length = k == 26 ? 2 : kKeyLengths[k - 1];
  key.assign(reinterpret_cast<const char*>(r + offset), static_cast<std::size_t>(length));
}

// Kills of the recovering start: the process ends at its nth file write.
int writesLeft = 0;
void KillAtNthWrite(const EngineFile&, std::int64_t position, std::size_t) {
  if (position >= 0 && --writesLeft == 0) _exit(9);
}

enum : std::int32_t { kIntent = 1, kDone = 2 };
enum : std::int32_t { kAdd = 1, kModify = 2, kDelete = 3 };

// One message of the child: an operation about to start, or one that returned.
struct Message {
  std::int32_t kind;
  std::int32_t op;
  std::int32_t id;
  Record bytes;
};

class CrashTest : public TableTest {
 protected:
  DataTable* OpenQso() {
    DataTable* t = InitDataTable("QSO", "QZLK0001", false, false, false, true, kRecordLength,
                                 kKeys, nullptr, kRecordLength, BuildQsoKey, 32);
    for (int k = 1; k <= kKeys; ++k) DefineKey(t, k, kKeyLengths[k - 1], k != 4);
    SetAutoNumberField(t, 4, reinterpret_cast<std::int32_t*>(t->RecordBuffer + 4));
    SetFlushAfterChange(t, true);
    return t;
  }

  [[noreturn]] void Child(int fd, std::vector<std::int32_t> ids, unsigned seed) {
    SetShellExitHook([](int) { _exit(2); });
    DataTable* t = OpenQso();
    std::mt19937 rng(seed);
    auto send = [fd](const Message& m) {
      if (write(fd, &m, sizeof m) != static_cast<ssize_t>(sizeof m)) _exit(4);
    };
    for (;;) {
      Message m{kIntent, kAdd, 0, {}};
      const unsigned pick = rng() % 10;
      if (pick < 5 || ids.size() < 5) {
        ClearRecordBuffer(t);
        for (int i = 8; i < kRecordLength; ++i) t->RecordBuffer[i] = 'A' + rng() % 3;
        std::memcpy(m.bytes.data(), t->RecordBuffer, kRecordLength);
        send(m);
        AddRecord(t);
      } else {
        m.id = ids[rng() % ids.size()];
        FindRecord(t, 4, LongToKeyStr(m.id));
        if (ShellStatus != 0) _exit(3);
        m.op = pick < 8 ? kModify : kDelete;
        if (m.op == kModify)
          for (int i = 0; i < 8; ++i) t->RecordBuffer[8 + rng() % 200] = 'A' + rng() % 3;
        std::memcpy(m.bytes.data(), t->RecordBuffer, kRecordLength);
        send(m);
        if (m.op == kModify)
          ModifyRecord(t);
        else
          DeleteRecord(t, 0);
      }
      if (ShellStatus != 0) _exit(3);
      if (m.op == kAdd) m.id = GetInt(t->RecordBuffer, 4);
      if (m.op == kAdd) ids.push_back(m.id);
      if (m.op == kDelete) ids.erase(std::find(ids.begin(), ids.end(), m.id));
      m.kind = kDone;
      std::memcpy(m.bytes.data(), t->RecordBuffer, kRecordLength);
      send(m);
    }
  }

  // Every record of the table by id.
  std::map<std::int32_t, Record> ReadAll(DataTable* t) {
    std::map<std::int32_t, Record> all;
    FirstRecord(t, 4);
    while (ShellStatus == 0) {
      Record r;
      std::memcpy(r.data(), t->RecordBuffer, kRecordLength);
      all[GetInt(r.data(), 4)] = r;
      NextRecord(t, 4);
    }
    return all;
  }
};

TEST_F(CrashTest, KilledWritersLeaveSoundTables) {
  {
    DataTable* t = OpenQso();
    EnsureTableOpen(t);
    DoneDataTable(t);
    delete t;
  }
  std::map<std::int32_t, Record> model;
  std::mt19937 rng(20261214);
  // KIV_CRASH_KILLS runs that many kills without a time limit (e.g. 1000
  // outside CI); CI runs up to 60 within about four seconds.
  const char* wanted = std::getenv("KIV_CRASH_KILLS");
  const int maxKills = wanted ? std::max(1, std::atoi(wanted)) : 60;
  const auto deadline = std::chrono::steady_clock::now() +
                        (wanted ? std::chrono::hours(24) : std::chrono::seconds(4));
  int kills = 0;
  int rebuilds = 0;
  while (kills < maxKills && std::chrono::steady_clock::now() < deadline) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::vector<std::int32_t> ids;
    for (const auto& [id, r] : model) ids.push_back(id);
    const unsigned seed = static_cast<unsigned>(rng());
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      Child(fds[1], ids, seed);
    }
    close(fds[1]);

    // Let the child run for a random time, reading what it reports.
    std::string received;
    auto readSome = [&](int timeoutMs) {
      pollfd p{fds[0], POLLIN, 0};
      if (poll(&p, 1, timeoutMs) <= 0) return false;
      char buf[8192];
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) return false;
      received.append(buf, static_cast<std::size_t>(n));
      return true;
    };
    const auto killAt = std::chrono::steady_clock::now() +
                        std::chrono::microseconds(2000 + rng() % 60000);
    while (std::chrono::steady_clock::now() < killAt) readSome(1);
    kill(pid, SIGKILL);
    while (readSome(1000)) {
    }
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with " << WEXITSTATUS(status);
    ++kills;

    // Replay the reports on the model; the last intent may be unfinished.
    ASSERT_EQ(received.size() % sizeof(Message), 0u);
    bool pending = false;
    Message last{};
    for (std::size_t at = 0; at < received.size(); at += sizeof(Message)) {
      Message m;
      std::memcpy(&m, received.data() + at, sizeof m);
      if (m.kind == kIntent) {
        pending = true;
        last = m;
        continue;
      }
      pending = false;
      if (m.op == kDelete)
        model.erase(m.id);
      else
        model[m.id] = m.bytes;
    }

    // Every other time the start that recovers the table is killed too, at
    // a random write of its rebuild.
    if (rng() % 2 == 0) {
      const int nth = 1 + static_cast<int>(rng() % 400);
      const pid_t recovering = fork();
      ASSERT_GE(recovering, 0);
      if (recovering == 0) {
        writesLeft = nth;
        SetEngineFileObserver(KillAtNthWrite);
        SetShellExitHook([](int) { _exit(2); });
        EnsureTableOpen(OpenQso());
        _exit(0);
      }
      int recoveryStatus = 0;
      ASSERT_EQ(waitpid(recovering, &recoveryStatus, 0), recovering);
      ASSERT_TRUE(WIFEXITED(recoveryStatus) && WEXITSTATUS(recoveryStatus) != 2)
          << "recovering start failed after kill " << kills;
    }

    asked.clear();
    DataTable* t = OpenQso();
    std::map<std::int32_t, Record> found = ReadAll(t);
    ASSERT_EQ(ShellStatus, 1);
    if (!asked.empty()) ++rebuilds;
    DoneDataTable(t);
    delete t;

    // What the unfinished operation may have left.
    for (auto& [id, r] : found) {
      const auto it = model.find(id);
      if (it != model.end() && it->second == r) continue;
      Record unnumbered = r;
      PutInt(unnumbered.data(), 4, 0);
      const bool allowed =
          pending && ((last.op == kAdd && it == model.end() && unnumbered == last.bytes) ||
                      (last.op == kModify && id == last.id && r == last.bytes));
      ASSERT_TRUE(allowed) << "record " << id << " after kill " << kills;
    }
    for (const auto& [id, r] : model) {
      const bool gone = found.find(id) == found.end();
      ASSERT_TRUE(!gone || (pending && last.op == kDelete && id == last.id))
          << "record " << id << " lost after kill " << kills;
    }
    model = found;

    std::vector<KeyDefinition> keys;
    for (int k = 0; k < kKeys; ++k) keys.push_back({kKeyLengths[k], k != 3});
    ASSERT_EQ(CompareWithReindexedCopy(Path("QZLK0001"), keys,
                                       [](const std::uint8_t* r, std::int32_t, int k,
                                          std::string& key) {
                                         BuildQsoKey(r, k, key);
                                         return true;
                                       }),
              "")
        << "after kill " << kills;
  }
  EXPECT_GE(kills, 5);
  RecordProperty("kills", kills);
  RecordProperty("rebuilds", rebuilds);
}

}  // namespace
