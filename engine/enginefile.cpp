#include "enginefile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <vector>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

#include "engineerror.h"

namespace {

enum class Op { Open, Create, DeleteRename, Other };

constexpr std::int32_t kWinFileNotFound = 2;
constexpr std::int32_t kWinPathNotFound = 3;
constexpr std::int32_t kWinTooManyFiles = 4;
constexpr std::int32_t kWinAccessDenied = 5;
constexpr std::int32_t kWinInvalidHandle = 6;
constexpr std::int32_t kWinInvalidAccess = 12;
constexpr std::int32_t kWinSharingViolation = 32;
constexpr std::int32_t kWinNameTooLong = 206;
constexpr std::int32_t kWinInvalidName = 123;
constexpr std::int32_t kWinDiskFull = 112;

bool ParentDirectoryExists(const std::string& name) {
  auto slash = name.rfind('/');
  if (slash == std::string::npos) return true;
  std::string dir = slash == 0 ? std::string("/") : name.substr(0, slash);
  struct stat st;
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The Windows error number that a POSIX error stands for.
std::int32_t WindowsError(int err, const std::string* name) {
  switch (err) {
    case ENOENT:
      return name && !ParentDirectoryExists(*name) ? kWinPathNotFound : kWinFileNotFound;
    case ENOTDIR: return kWinPathNotFound;
    case EMFILE: case ENFILE: return kWinTooManyFiles;
    case EBADF: return kWinInvalidHandle;
    case EACCES: case EPERM: case EISDIR: return kWinAccessDenied;
    case EWOULDBLOCK: return kWinSharingViolation;
    case ENAMETOOLONG: return kWinNameTooLong;
    case ENOSPC: case EDQUOT: return kWinDiskFull;
    case EROFS: return 19;
    case EEXIST: return 80;
    case EINVAL: return 87;
    case ENOMEM: return 8;
    case EIO: return 1117;
    default: return 31;
  }
}

std::int32_t EngineCodeFor(Op op, std::int32_t win) {
  // A full disk (or a used-up quota) is said as such by whatever call met
  // it, so that the user is told to make room rather than to end another
  // program or to allow writing.
  if (win == kWinDiskFull) return kEngineShortWrite;
  switch (op) {
    case Op::Open:
      switch (win) {
        case kWinFileNotFound: return kEngineFileNotFound;
        case kWinPathNotFound: return kEnginePathNotFound;
        case kWinTooManyFiles: return kEngineTooManyFiles;
        case kWinInvalidAccess: return kEngineInvalidAccess;
        default: return kEngineAccessDenied;
      }
    case Op::Create:
      switch (win) {
        case kWinPathNotFound: return kEnginePathNotFound;
        case kWinTooManyFiles: return kEngineTooManyFiles;
        default: return kEngineAccessDenied;
      }
    case Op::DeleteRename:
      switch (win) {
        case kWinFileNotFound: return kEngineFileNotFound;
        case kWinPathNotFound: return kEnginePathNotFound;
        default: return kEngineAccessDenied;
      }
    case Op::Other:
      return win == kWinInvalidHandle ? kEngineInvalidHandle : kEngineAccessDenied;
  }
  return kEngineAccessDenied;
}

void FailWindows(Op op, std::uint16_t function, std::int32_t win) {
  LatchFirstIoError(function, win);
  SetEngineError(EngineCodeFor(op, win));
}

bool Fail(Op op, std::uint16_t function, int err, const std::string* name = nullptr) {
  FailWindows(op, function, WindowsError(err, name));
  return false;
}

// Opens the file and takes its exclusive lock; -1 with errno set on failure.
int OpenLocked(const std::string& name, int flags) {
  int fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    ::close(fd);
    errno = err;
    return -1;
  }
  return fd;
}

}  // namespace

// The blocks are held in a table indexed by block number, so that finding
// one costs no hashing; blocks beyond 8 times the most the cache may hold are
// never cached, which bounds the table. A write-back cache takes writes into
// the blocks they touch and marks them dirty; the bytes [0, valid) of a held
// block are always the file's as the program sees them, dirty blocks are
// never dropped before they are written, and a block that is not held is
// never dirty.
class EngineReadCache {
 public:
  EngineReadCache(std::size_t maxBytes, std::size_t blockBytes, bool writeBack)
      : block_(static_cast<std::int64_t>(blockBytes)),
        maxBlocks_(maxBytes / blockBytes),
        highestNumber_(static_cast<std::int64_t>(maxBlocks_) * 8),
        writeBack_(writeBack) {}

  bool WriteBack() const { return writeBack_; }
  bool HasDirty() const { return dirty_ > 0; }

  // Takes the write into the blocks it touches when all of them are held or
  // can be read and none would be left with a gap; false leaves the write to
  // the caller, with nothing taken.
  template <typename BeforeTaking>
  bool Absorb(int handle, std::int64_t position, const std::uint8_t* in, std::size_t n,
              BeforeTaking beforeTaking) {
    const std::int64_t first = position / block_;
    const std::int64_t last = (position + static_cast<std::int64_t>(n) - 1) / block_;
    for (std::int64_t number = first; number <= last; ++number) {
      const Block* b = Find(handle, number);
      if (!b) return false;
      if (number == first && position - number * block_ > b->valid) return false;
    }
    beforeTaking();
    while (n > 0) {
      const std::int64_t number = position / block_;
      const std::int64_t within = position - number * block_;
      const std::size_t take = std::min<std::size_t>(n, static_cast<std::size_t>(block_ - within));
      Block& b = blocks_[static_cast<std::size_t>(number)];
      std::memcpy(b.bytes.get() + within, in, take);
      b.valid = std::max(b.valid, within + static_cast<std::int64_t>(take));
      if (!b.dirty) {
        b.dirty = true;
        ++dirty_;
      }
      in += take;
      position += static_cast<std::int64_t>(take);
      n -= take;
    }
    return true;
  }

  // Hands the dirty blocks to write(position, pieces, count, bytes) in block
  // order, runs of neighbouring blocks together (a short block ends a run);
  // a run written is clean. Stops at the first run that fails, which stays
  // dirty.
  template <typename Write>
  bool WriteDirty(Write write) {
    std::vector<iovec> pieces;
    std::size_t number = 0;
    while (dirty_ > 0 && number < blocks_.size()) {
      if (!blocks_[number].dirty) {
        ++number;
        continue;
      }
      const std::size_t start = number;
      pieces.clear();
      std::size_t bytes = 0;
      while (number < blocks_.size() && blocks_[number].dirty && pieces.size() < kMaxPieces) {
        Block& b = blocks_[number];
        pieces.push_back({b.bytes.get(), static_cast<std::size_t>(b.valid)});
        bytes += static_cast<std::size_t>(b.valid);
        ++number;
        if (b.valid < block_) break;
      }
      if (!write(static_cast<std::int64_t>(start) * block_, pieces.data(), pieces.size(), bytes))
        return false;
      for (std::size_t i = start; i < number; ++i) blocks_[i].dirty = false;
      dirty_ -= number - start;
    }
    return true;
  }

  // Copies [position, position + n) when the cache holds it or can read the
  // blocks; false leaves the read to the caller.
  bool Read(int handle, std::int64_t position, std::uint8_t* out, std::size_t n) {
    while (n > 0) {
      const std::int64_t number = position / block_;
      const Block* b = Find(handle, number);
      if (!b) return false;
      const std::int64_t within = position - number * block_;
      const std::size_t take = std::min<std::size_t>(n, static_cast<std::size_t>(block_ - within));
      if (within + static_cast<std::int64_t>(take) > b->valid) return false;
      std::memcpy(out, b->bytes.get() + within, take);
      out += take;
      position += static_cast<std::int64_t>(take);
      n -= take;
    }
    return true;
  }
  // Copies the bytes just written at position into the blocks it touches, so
  // that they stay valid. A block that ends before the write begins (the
  // write leaves a gap after the end of the file) is dropped.
  void Update(std::int64_t position, const std::uint8_t* in, std::size_t n) {
    if (held_ == 0) return;
    while (n > 0) {
      const std::int64_t number = position / block_;
      const std::int64_t within = position - number * block_;
      const std::size_t take = std::min<std::size_t>(n, static_cast<std::size_t>(block_ - within));
      if (Block* b = Held(number)) {
        if (within > b->valid) {
          Release(*b);
        } else {
          std::memcpy(b->bytes.get() + within, in, take);
          b->valid = std::max(b->valid, within + static_cast<std::int64_t>(take));
        }
      }
      in += take;
      position += static_cast<std::int64_t>(take);
      n -= take;
    }
  }
  // Drops the blocks touched by [position, position + n); n 0 drops every
  // block from position on (the file is cut there).
  void Drop(std::int64_t position, std::size_t n) {
    if (held_ == 0) return;
    const std::int64_t first = position / block_;
    const std::int64_t last =
        n == 0 ? static_cast<std::int64_t>(blocks_.size()) - 1
               : (position + static_cast<std::int64_t>(n) - 1) / block_;
    for (std::int64_t number = first; number <= last; ++number)
      if (Block* b = Held(number)) Release(*b);
  }

 private:
  struct Block {
    std::unique_ptr<std::uint8_t[]> bytes;  // nullptr while not held
    std::int64_t valid = 0;                 // bytes read (less at the end of the file)
    bool dirty = false;                     // holds bytes not yet written to the file
  };
  static constexpr std::size_t kMaxPieces = 256;
  Block* Held(std::int64_t number) {
    if (number < 0 || number >= static_cast<std::int64_t>(blocks_.size())) return nullptr;
    Block& b = blocks_[static_cast<std::size_t>(number)];
    return b.bytes ? &b : nullptr;
  }
  void Release(Block& b) {
    if (b.dirty) --dirty_;
    b.dirty = false;
    b.bytes.reset();
    b.valid = 0;
    --held_;
  }
  Block* Find(int handle, std::int64_t number) {
    if (Block* held = Held(number)) return held;
    if (held_ >= maxBlocks_ || number >= highestNumber_) return nullptr;
    auto bytes = std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[block_]);
    if (!bytes) return nullptr;
    std::int64_t valid = 0;
    while (valid < block_) {
      ssize_t got = ::pread(handle, bytes.get() + valid, static_cast<std::size_t>(block_ - valid),
                            number * block_ + valid);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return nullptr;
      if (got == 0) break;
      valid += got;
    }
    if (number >= static_cast<std::int64_t>(blocks_.size()))
      blocks_.resize(static_cast<std::size_t>(number) + 1);
    Block& b = blocks_[static_cast<std::size_t>(number)];
    b.bytes = std::move(bytes);
    b.valid = valid;
    ++held_;
    return &b;
  }
  const std::int64_t block_;
  const std::size_t maxBlocks_;
  const std::int64_t highestNumber_;
  const bool writeBack_;
  std::size_t held_ = 0;
  std::size_t dirty_ = 0;
  std::vector<Block> blocks_;
};

namespace {
// Writes the dirty blocks of a write-back cache to the file; a failure is
// reported as a failed write, and the blocks not written stay dirty.
bool WriteBackDirty(EngineFile& file);
}  // namespace

bool EngineFileNameUsable(const std::string& name, std::uint16_t function, bool create) {
  Op op = function == kFileFnCreateOrOpen ? (create ? Op::Create : Op::Open) : Op::DeleteRename;
  if (name.empty() || name.find('\0') != std::string::npos) {
    FailWindows(op, function, kWinInvalidName);
    return false;
  }
  if (name.size() >= PATH_MAX) {
    FailWindows(op, function, kWinNameTooLong);
    return false;
  }
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (end - start > NAME_MAX) {
      FailWindows(op, function, kWinNameTooLong);
      return false;
    }
    start = end + 1;
  }
  return true;
}

bool EngineFileCreate(EngineFile& file, const std::string& name) {
  if (!EngineFileNameUsable(name, kFileFnCreateOrOpen, true)) return false;
  // Lock before emptying, so a file held by another program is left intact.
  int fd = OpenLocked(name, O_RDWR | O_CREAT);
  if (fd < 0) return Fail(Op::Create, kFileFnCreateOrOpen, errno, &name);
  if (::ftruncate(fd, 0) != 0) {
    int err = errno;
    ::close(fd);
    return Fail(Op::Create, kFileFnCreateOrOpen, err, &name);
  }
  file.handle = fd;
  file.name = name;
  file.cache.reset();
  return true;
}

bool EngineFileOpen(EngineFile& file, const std::string& name, bool readOnly) {
  if (!EngineFileNameUsable(name, kFileFnCreateOrOpen, false)) return false;
  int fd = OpenLocked(name, readOnly ? O_RDONLY : O_RDWR);
  if (fd < 0) return Fail(Op::Open, kFileFnCreateOrOpen, errno, &name);
  file.handle = fd;
  file.name = name;
  file.cache.reset();
  return true;
}

bool EngineFileClose(EngineFile& file) {
  if (file.handle < 0) return Fail(Op::Other, kFileFnClose, EBADF);
  if (!WriteBackDirty(file)) {
    // The bytes are lost, as those of a failed write are; the file stays
    // open and reads give what it holds.
    file.cache.reset();
    return false;
  }
  if (::close(file.handle) != 0 && errno != EINTR) return Fail(Op::Other, kFileFnClose, errno);
  file.handle = -1;
  file.cache.reset();
  return true;
}

bool EngineFileDelete(const std::string& name) {
  if (!EngineFileNameUsable(name, kFileFnDelete, false)) return false;
  if (::unlink(name.c_str()) != 0) return Fail(Op::DeleteRename, kFileFnDelete, errno, &name);
  return true;
}

bool EngineFileRename(const std::string& from, const std::string& to) {
  if (!EngineFileNameUsable(from, kFileFnRename, false) ||
      !EngineFileNameUsable(to, kFileFnRename, false))
    return false;
  // Like the platform's move, never replace an existing target.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return Fail(Op::DeleteRename, kFileFnRename, errno, &from);
  struct stat st;
  if (::stat(to.c_str(), &st) == 0) return Fail(Op::DeleteRename, kFileFnRename, EEXIST);
  if (::rename(from.c_str(), to.c_str()) != 0)
    return Fail(Op::DeleteRename, kFileFnRename, errno, &from);
  return true;
}

bool EngineFileRead(EngineFile& file, std::int64_t position, void* buffer, std::size_t n) {
  if (file.handle < 0) return Fail(Op::Other, kFileFnRead, EBADF);
  if (position < 0) return Fail(Op::Other, kFileFnSeek, EINVAL);
  auto* p = static_cast<char*>(buffer);
  if (file.cache && file.cache->HasDirty()) {
    if (file.cache->Read(file.handle, position, reinterpret_cast<std::uint8_t*>(p), n)) return true;
    if (!WriteBackDirty(file)) return false;
  }
  std::size_t done = 0;
  while (done < n) {
    ssize_t got = ::pread(file.handle, p + done, n - done, position + static_cast<std::int64_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return Fail(Op::Other, kFileFnRead, errno);
    }
    if (got == 0) {
      SetEngineError(kEngineShortRead);
      return false;
    }
    done += static_cast<std::size_t>(got);
  }
  return true;
}

void EngineFileUseCache(EngineFile& file, std::size_t maxBytes, std::size_t blockBytes, bool writeBack) {
  file.cache = std::make_shared<EngineReadCache>(maxBytes, blockBytes, writeBack);
}

bool EngineFileReadCached(EngineFile& file, std::int64_t position, void* buffer, std::size_t n) {
  if (file.handle >= 0 && file.cache && position >= 0 &&
      file.cache->Read(file.handle, position, static_cast<std::uint8_t*>(buffer), n))
    return true;
  return EngineFileRead(file, position, buffer, n);
}

namespace {
EngineFileObserver fileObserver = nullptr;
}  // namespace

void SetEngineFileObserver(EngineFileObserver observer) { fileObserver = observer; }

EngineFileWriteFault writeFault = nullptr;
void SetEngineFileWriteFault(EngineFileWriteFault fault) { writeFault = fault; }

namespace {

bool WriteBackDirty(EngineFile& file) {
  if (!file.cache || !file.cache->HasDirty()) return true;
  return file.cache->WriteDirty([&file](std::int64_t position, iovec* pieces, std::size_t count,
                                        std::size_t n) {
    if (writeFault && writeFault(file, position, n)) {
      SetEngineError(kEngineShortWrite);
      return false;
    }
    if (fileObserver) fileObserver(file, position, n);
    std::size_t done = 0;
    while (done < n) {
      ssize_t put = ::pwritev(file.handle, pieces, static_cast<int>(count),
                              position + static_cast<std::int64_t>(done));
      if (put < 0) {
        if (errno == EINTR) continue;
        if ((errno == ENOSPC || errno == EDQUOT) && done > 0) break;
        return Fail(Op::Other, kFileFnWrite, errno);
      }
      if (put == 0) break;
      done += static_cast<std::size_t>(put);
      // Past the pieces written whole, and into the one written in part.
      std::size_t left = static_cast<std::size_t>(put);
      while (count > 0 && left >= pieces->iov_len) {
        left -= pieces->iov_len;
        ++pieces;
        --count;
      }
      if (count > 0) {
        pieces->iov_base = static_cast<std::uint8_t*>(pieces->iov_base) + left;
        pieces->iov_len -= left;
      }
    }
    if (done < n) {
      SetEngineError(kEngineShortWrite);
      return false;
    }
    return true;
  });
}

}  // namespace

bool EngineFileWrite(EngineFile& file, std::int64_t position, const void* buffer, std::size_t n) {
  if (file.handle < 0) return Fail(Op::Other, kFileFnWrite, EBADF);
  if (position < 0) return Fail(Op::Other, kFileFnSeek, EINVAL);
  if (file.cache && file.cache->WriteBack()) {
    if (n > 0 && file.cache->Absorb(file.handle, position, static_cast<const std::uint8_t*>(buffer), n,
                                    [&] {
                                      if (fileObserver) fileObserver(file, position, n);
                                    }))
      return true;
    // Written directly: what is pending goes first, so no cached block is
    // dirty when the write updates or drops it.
    if (!WriteBackDirty(file)) return false;
  }
  if (n > 0 && writeFault && writeFault(file, position, n)) {
    SetEngineError(kEngineShortWrite);
    return false;
  }
  if (fileObserver) fileObserver(file, position, n);
  if (n == 0) {
    if (file.cache) file.cache->Drop(position, n);
    if (::ftruncate(file.handle, position) != 0) return Fail(Op::Other, kFileFnWrite, errno);
    return true;
  }
  const auto* p = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < n) {
    ssize_t put = ::pwrite(file.handle, p + done, n - done, position + static_cast<std::int64_t>(done));
    if (put < 0) {
      if (errno == EINTR) continue;
      if ((errno == ENOSPC || errno == EDQUOT) && done > 0) break;
      // The cached blocks may no longer match what the file holds.
      if (file.cache) file.cache->Drop(position, n);
      return Fail(Op::Other, kFileFnWrite, errno);
    }
    if (put == 0) break;
    done += static_cast<std::size_t>(put);
  }
  if (done < n) {
    if (file.cache) file.cache->Drop(position, n);
    SetEngineError(kEngineShortWrite);
    return false;
  }
  if (file.cache) file.cache->Update(position, reinterpret_cast<const std::uint8_t*>(p), n);
  return true;
}

bool EngineFileWriteZeros(EngineFile& file, std::int64_t position, std::size_t n) {
  static const char zeros[1024] = {};
  // One write when a zero block of that size can be had, else 1024 at a time.
  if (n > sizeof zeros) {
    void* block = AllocateMemory(static_cast<std::int64_t>(n));
    if (block) {
      std::memset(block, 0, n);
      bool ok = EngineFileWrite(file, position, block, n);
      FreeMemory(block);
      return ok;
    }
  }
  while (n > 0) {
    std::size_t chunk = n < sizeof zeros ? n : sizeof zeros;
    if (!EngineFileWrite(file, position, zeros, chunk)) return false;
    position += static_cast<std::int64_t>(chunk);
    n -= chunk;
  }
  return true;
}

bool EngineFileSize(EngineFile& file, std::int64_t& size) {
  if (file.handle < 0) return Fail(Op::Other, kFileFnSeekEnd, EBADF);
  if (!WriteBackDirty(file)) return false;
  struct stat st;
  if (::fstat(file.handle, &st) != 0) return Fail(Op::Other, kFileFnSeekEnd, errno);
  size = st.st_size;
  return true;
}

bool EngineFileFlush(EngineFile& file) {
  if (file.handle < 0) return Fail(Op::Other, kFileFnFlush, EBADF);
  if (!WriteBackDirty(file)) return false;
  // The data and what reading it back needs (the length); the timestamps
  // are left to the system, which spares a journal commit for a rewrite in
  // place such as the status byte.
  if (::fdatasync(file.handle) != 0) return Fail(Op::Other, kFileFnFlush, errno);
  if (fileObserver) fileObserver(file, -1, 0);
  return true;
}

namespace {
EngineFolderSyncObserver folderSyncObserver = nullptr;
}  // namespace

void SetEngineFolderSyncObserver(EngineFolderSyncObserver observer) { folderSyncObserver = observer; }

bool EngineSyncFolderOf(const std::string& name) {
  const auto slash = name.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string(".")
                             : slash == 0              ? std::string("/")
                                                       : name.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Fail(Op::Other, kFileFnFlush, errno, &folder);
  const bool synced = ::fsync(fd) == 0;
  const int err = errno;
  ::close(fd);
  if (!synced) return Fail(Op::Other, kFileFnFlush, err);
  if (folderSyncObserver) folderSyncObserver(folder);
  return true;
}

void EngineFileStartWriteBack(EngineFile& file, std::int64_t position, std::size_t n) {
  if (file.handle < 0 || position < 0 || n == 0) return;
  ::sync_file_range(file.handle, position, static_cast<off_t>(n), SYNC_FILE_RANGE_WRITE);
}

bool EngineFileExists(const std::string& name) {
  if (name.find('\0') != std::string::npos) {
    LatchFirstIoError(kFileFnExists, kWinInvalidName);
    return false;
  }
  struct stat st;
  if (::stat(name.c_str(), &st) == 0) return true;
  LatchFirstIoError(kFileFnExists, WindowsError(errno, &name));
  return false;
}

void* AllocateMemory(std::int64_t n) {
  if (n <= 0) return nullptr;
  return std::malloc(static_cast<std::size_t>(n));
}

void FreeMemory(void* block) { std::free(block); }

void EngineDelay(int milliseconds) {
  if (milliseconds <= 0) return;
  struct timespec ts;
  ts.tv_sec = milliseconds / 1000;
  ts.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
  while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}
