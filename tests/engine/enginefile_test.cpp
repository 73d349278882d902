/*
 * Tests the file layer under the engine. Each EngineFile call returns false on failure and sets
 * EngineError, and it latches the function and system error of the first failure only, until
 * ResetEngineError clears them. Table-driven cases map each failing operation to its code and
 * latched values. Other tests check zero-length writes as cuts, refusal of a file held open,
 * renames that never replace a target, and full-disk writes made directly or through the
 * write-back cache. An observer hook sees each write and can swap the descriptor underneath it.
 */
#include "enginefile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engineerror.h"
#include "tempdir.h"

namespace {

class EngineFileTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // Clears the code and the latch so each test starts from the ok state.
    ResetEngineError();
  }
};

TEST_F(EngineFileTest, OpenMissingFileLatchesFirstFailureOnly) {
  EngineFile f;
  EXPECT_FALSE(EngineFileOpen(f, Path("MISSING.DAT"), false));
  EXPECT_FALSE(EngineOk);
  EXPECT_EQ(EngineError, kEngineFileNotFound);
  EXPECT_EQ(LatchedFileFunction(), kFileFnCreateOrOpen);
  EXPECT_EQ(LatchedSystemError(), 2);
  EXPECT_EQ(f.handle, -1);

  // This second failure sets its own code, but the latch still holds the first open's function and
  // system error.
  EXPECT_FALSE(EngineFileDelete(Path("nodir/X.DAT")));
  EXPECT_EQ(EngineError, kEnginePathNotFound);
  EXPECT_EQ(LatchedFileFunction(), kFileFnCreateOrOpen);
  EXPECT_EQ(LatchedSystemError(), 2);

  ResetEngineError();
  EXPECT_TRUE(EngineOk);
  EXPECT_EQ(LatchedFileFunction(), 0);
}

TEST_F(EngineFileTest, MapsFailuresByOperation) {
  struct Case {
    const char* what;
    // Each call gets the test's temporary folder and builds its paths inside it.
    bool (*call)(const std::string& dir);
    std::int32_t code;
    std::uint16_t function;
    std::int32_t windowsError;
  };
  const Case cases[] = {
      {"open in a missing folder",
       [](const std::string& d) { EngineFile f; return EngineFileOpen(f, d + "/no/X.DAT", false); },
       kEnginePathNotFound, kFileFnCreateOrOpen, 3},
      {"create in a missing folder",
       [](const std::string& d) { EngineFile f; return EngineFileCreate(f, d + "/no/X.DAT"); },
       kEnginePathNotFound, kFileFnCreateOrOpen, 3},
      {"delete a missing file", [](const std::string& d) { return EngineFileDelete(d + "/X.DAT"); },
       kEngineFileNotFound, kFileFnDelete, 2},
      {"rename a missing file",
       [](const std::string& d) { return EngineFileRename(d + "/X.DAT", d + "/X.SAV"); },
       kEngineFileNotFound, kFileFnRename, 2},
      {"read a closed file",
       [](const std::string&) { EngineFile f; char b; return EngineFileRead(f, 0, &b, 1); },
       kEngineInvalidHandle, kFileFnRead, 6},
      {"name with a path component too long",
       [](const std::string& d) { EngineFile f; return EngineFileOpen(f, d + "/" + std::string(300, 'A'), false); },
       kEngineAccessDenied, kFileFnCreateOrOpen, 206},
  };
  // The latch is reset before each case, so it records that case's own first failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetEngineError();
    EXPECT_FALSE(c.call(dir_.string()));
    EXPECT_EQ(EngineError, c.code);
    EXPECT_EQ(LatchedFileFunction(), c.function);
    EXPECT_EQ(LatchedSystemError(), c.windowsError);
  }
}

TEST_F(EngineFileTest, ShortReadIsNotLatched) {
  EngineFile f;
  ASSERT_TRUE(EngineFileCreate(f, Path("E.DAT")));
  char buf[21];
  // The file was just created empty, so a 21-byte read comes up short. That sets a code but leaves
  // the latch at 0.
  EXPECT_FALSE(EngineFileRead(f, 0, buf, sizeof buf));
  EXPECT_EQ(EngineError, kEngineShortRead);
  EXPECT_EQ(LatchedFileFunction(), 0);
  EXPECT_TRUE(EngineFileClose(f));
  EXPECT_EQ(f.handle, -1);
}

TEST_F(EngineFileTest, WritingZeroBytesCutsTheFile) {
  EngineFile f;
  ASSERT_TRUE(EngineFileCreate(f, Path("C.DAT")));
  std::string block(500, 'x');
  ASSERT_TRUE(EngineFileWrite(f, 0, block.data(), block.size()));
  // A write of zero bytes at position 1 cuts the 500-byte file to 1 byte instead of writing
  // anything.
  ASSERT_TRUE(EngineFileWrite(f, 1, nullptr, 0));
  std::int64_t size = 0;
  ASSERT_TRUE(EngineFileSize(f, size));
  EXPECT_EQ(size, 1);
  EXPECT_TRUE(EngineFileClose(f));
}

TEST_F(EngineFileTest, FileHeldOpenIsRefusedAndLeftIntact) {
  EngineFile first;
  ASSERT_TRUE(EngineFileCreate(first, Path("L.DAT")));
  ASSERT_TRUE(EngineFileWrite(first, 0, "abc", 3));
  EngineFile second;
  // While the first handle holds L.DAT, both an open and a create are refused, and the refused
  // create leaves the three bytes in place.
  EXPECT_FALSE(EngineFileOpen(second, Path("L.DAT"), true));
  EXPECT_EQ(EngineError, kEngineAccessDenied);
  ResetEngineError();
  EXPECT_FALSE(EngineFileCreate(second, Path("L.DAT")));
  EXPECT_EQ(EngineError, kEngineAccessDenied);
  EXPECT_EQ(ReadFile("L.DAT").size(), 3u);
  EXPECT_TRUE(EngineFileClose(first));
  ResetEngineError();
  EXPECT_TRUE(EngineFileOpen(second, Path("L.DAT"), false));
  EXPECT_TRUE(EngineFileClose(second));
}

TEST_F(EngineFileTest, RenameNeverReplacesATarget) {
  WriteFile("A.DAT", {1});
  WriteFile("A.SAV", {2});
  // Renaming onto an existing A.SAV fails and leaves it holding 2; once the target is deleted, the
  // same rename succeeds.
  EXPECT_FALSE(EngineFileRename(Path("A.DAT"), Path("A.SAV")));
  EXPECT_EQ(ReadFile("A.SAV"), std::vector<std::uint8_t>{2});
  ResetEngineError();
  ASSERT_TRUE(EngineFileDelete(Path("A.SAV")));
  EXPECT_TRUE(EngineFileRename(Path("A.DAT"), Path("A.SAV")));
  EXPECT_TRUE(Exists("A.SAV"));
  EXPECT_FALSE(Exists("A.DAT"));
}

// The descriptor that the next write reaching a file goes to instead of the
// file's own: a full device, or one opened for reading only.
int swapInHandle = -1;
// Installed as the engine's write observer, which is called ahead of each write; calls with a
// negative position or zero length are skipped. At the first real write, dup2 points the file's
// descriptor at the swap-in one, so the write meets the full device or the read-only handle. The
// spare descriptor is then closed and cleared so no later write is swapped.
void SwapHandleAtFirstWrite(const EngineFile& file, std::int64_t position, std::size_t n) {
  if (swapInHandle < 0 || position < 0 || n == 0) return;
  ::dup2(swapInHandle, file.handle);
  ::close(swapInHandle);
  swapInHandle = -1;
}

// A full disk is said as such (10075) whether a write meets it at once or
// when the write-back cache writes its blocks; other failures keep their
// codes.
TEST_F(EngineFileTest, FullDiskIsTheShortWriteCodeForEveryWrite) {
  ASSERT_TRUE(std::filesystem::exists("/dev/full"));
  struct Case {
    const char* what;
    bool fullDevice;  // else a file opened for reading only
    bool writeBack;
    std::int32_t code;
    std::int32_t windowsError;
  };
  const Case cases[] = {
      {"direct write on a full disk", true, false, kEngineShortWrite, 112},
      {"write-back block on a full disk", true, true, kEngineShortWrite, 112},
      {"write-back block on a read-only handle", false, true, kEngineInvalidHandle, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineFile f;
    ASSERT_TRUE(EngineFileCreate(f, Path("W.DAT")));
    // With the write-back cache the 100 bytes wait in a block and the failing write happens at
    // EngineFileFlush. Without it, EngineFileWrite fails itself and the && skips the flush.
    if (c.writeBack) EngineFileUseCache(f, 1 << 16, 4096, true);
    swapInHandle = c.fullDevice ? ::open("/dev/full", O_WRONLY) : ::open(Path("W.DAT").c_str(), O_RDONLY);
    ASSERT_GE(swapInHandle, 0);
    SetEngineFileObserver(SwapHandleAtFirstWrite);
    ResetEngineError();
    const std::string block(100, 'x');
    const bool written = EngineFileWrite(f, 0, block.data(), block.size()) && EngineFileFlush(f);
    SetEngineFileObserver(nullptr);
    EXPECT_FALSE(written);
    EXPECT_EQ(EngineError, c.code);
    EXPECT_EQ(LatchedFileFunction(), kFileFnWrite);
    EXPECT_EQ(LatchedSystemError(), c.windowsError);
    // Drops the cache and the bytes it still holds, so the close has no deferred write to fail on.
    f.cache.reset();
    EXPECT_TRUE(EngineFileClose(f));
  }
}

TEST_F(EngineFileTest, ExistsLatchesButSetsNoCode) {
  WriteFile("H.DAT", {});
  // A missing file answers false without setting an error code, yet the lookup is still latched.
  EXPECT_TRUE(EngineFileExists(Path("H.DAT")));
  EXPECT_FALSE(EngineFileExists(Path("G.DAT")));
  EXPECT_TRUE(EngineOk);
  EXPECT_EQ(LatchedFileFunction(), kFileFnExists);
  EXPECT_EQ(LatchedSystemError(), 2);
}

TEST(EngineErrorState, SaveAndRestoreKeepCodeAndLatch) {
  ResetEngineError();
  // Latches a raw system value of 0x10006, which the saved state reports as 6. The restore must
  // bring back both the code and the latch, replacing the access-denied state set in between.
  LatchFirstIoError(kFileFnRead, 0x10006);
  SetEngineError(kEngineKeyNotFound);
  SavedEngineError saved = SaveEngineError();
  EXPECT_EQ(saved.systemError, 6);
  ResetEngineError();
  SetEngineError(kEngineAccessDenied);
  RestoreEngineError(saved);
  EXPECT_FALSE(EngineOk);
  EXPECT_EQ(EngineError, kEngineKeyNotFound);
  EXPECT_EQ(LatchedFileFunction(), kFileFnRead);
  EXPECT_EQ(LatchedSystemError(), 6);
}

TEST(EngineErrorState, ClassOfEveryRange) {
  const std::pair<std::int32_t, int> cases[] = {
      {0, 0},     {9903, 1},  {10200, 1}, {10299, 1}, {10410, 1}, {9900, 2},  {10065, 2},
      {10110, 2}, {10397, 2}, {10399, 2}, {10001, 3}, {10009, 3}, {10010, 4}, {10070, 4},
      {10140, 4}, {10300, 4}, {10455, 4}, {9904, 4},
  };
  // Each pair is an error code and the class EngineErrorClassOf must give it; 0 is class 0.
  for (auto [code, cls] : cases) {
    SCOPED_TRACE(code);
    EXPECT_EQ(EngineErrorClassOf(code), cls);
  }
}

}  // namespace
