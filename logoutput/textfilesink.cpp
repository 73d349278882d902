/*
 * Writes lines to a temporary file beside the chosen name and renames it over that name only after
 * Finish has flushed, synced and closed it without error. A name that exists but is not a regular
 * file is written in place. Discard removes the temporary file on every failure and in the
 * destructor when Finish never ran. failed_ stops all further writes.
 */
#include "textfilesink.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Shared by every sink in the process; set only through LimitBytesForTests.
std::optional<std::size_t> byteLimit;

// True when the name is free or names a regular file (or a link to one).
bool ReplaceableName(const std::string& name) {
  std::error_code ec;
  const auto status = std::filesystem::status(name, ec);
  return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

}  // namespace

void TextFileSink::LimitBytesForTests(std::optional<std::size_t> bytes) { byteLimit = bytes; }

TextFileSink::TextFileSink(const std::string& fileName) : fileName_(fileName) {
  if (!ReplaceableName(fileName)) {
    writtenName_ = fileName;
    file_ = std::fopen(fileName.c_str(), "wb");
  } else {
    std::string pattern = fileName + ".tmpXXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd >= 0) {
      // The permissions a newly created file would get.
      const mode_t mask = ::umask(0);
      ::umask(mask);
      ::fchmod(fd, 0666 & ~mask);
      writtenName_ = pattern;
      file_ = ::fdopen(fd, "wb");
      if (!file_) {
        ::close(fd);
        Discard();
      }
    }
  }
  failed_ = file_ == nullptr;
}

TextFileSink::~TextFileSink() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
    Discard();
  }
}

void TextFileSink::Discard() {
  if (writtenName_.empty() || writtenName_ == fileName_) return;
  std::error_code ec;
  std::filesystem::remove(writtenName_, ec);
}

void TextFileSink::WriteLine(const std::string& line, int, int) {
  if (failed_ || !file_) return;
  const std::string bytes = line + "\r\n";
  std::size_t take = bytes.size();
  // Example: with a limit of 10 and 8 bytes written, the line "abc" plus CR LF is 5 bytes, so only
  // 2 are written and the sink fails.
  if (byteLimit && written_ + take > *byteLimit) {
    take = *byteLimit - written_;
    failed_ = true;
  }
  if (std::fwrite(bytes.data(), 1, take, file_) != take) failed_ = true;
  written_ += take;
}

bool TextFileSink::Finish() {
  if (!file_) return false;
  if (std::fflush(file_) != 0) failed_ = true;
  if (std::ferror(file_)) failed_ = true;
  const bool direct = writtenName_ == fileName_;
  // Only the temporary file is synced, before it takes the chosen name.
  if (!direct && !failed_ && ::fsync(::fileno(file_)) != 0) failed_ = true;
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  if (!direct && !failed_) {
    std::error_code ec;
    std::filesystem::rename(writtenName_, fileName_, ec);
    if (ec) failed_ = true;
  }
  if (failed_) Discard();
  return !failed_;
}
