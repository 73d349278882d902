// The file sink: each line as Windows-1252 bytes followed by CR LF. Every
// write is checked; after the first failure nothing more is written and
// Finish reports it, as it reports a failed flush or close.
//
// The lines go to a temporary file beside the chosen one, which takes the
// chosen name only after a complete write, flush and close; a failed or
// abandoned output removes it, so no cut file is ever left under the chosen
// name (and a file that was there stays as it was). A chosen name that is
// not a regular file (a device) is written directly.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

#include "outputsink.h"

class TextFileSink : public OutputSink {
 public:
  // Creates the temporary file; Opened() is false when that failed.
  explicit TextFileSink(const std::string& fileName);
  // Without a successful Finish the temporary file is removed.
  ~TextFileSink() override;
  TextFileSink(const TextFileSink&) = delete;
  TextFileSink& operator=(const TextFileSink&) = delete;

  bool Opened() const { return file_ != nullptr; }
  const std::string& FileName() const { return fileName_; }
  void WriteLine(const std::string& line, int x, int y) override;
  bool Finish() override;

  // Tests: every file sink takes at most this many bytes and then fails as
  // on a full disk; nullopt lifts the limit.
  static void LimitBytesForTests(std::optional<std::size_t> bytes);

 private:
  void Discard();

  std::string fileName_;
  std::string writtenName_;  // the temporary file, or fileName_ when direct
  std::FILE* file_ = nullptr;
  std::size_t written_ = 0;
  bool failed_ = false;
};
