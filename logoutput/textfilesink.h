// The file sink: each line as Windows-1252 bytes followed by CR LF. Every
// write is checked; after the first failure nothing more is written and
// Finish reports it, as it reports a failed flush or close.
#pragma once

#include <cstdio>
#include <string>

#include "outputsink.h"

class TextFileSink : public OutputSink {
 public:
  // Creates or empties the file; Opened() is false when that failed.
  explicit TextFileSink(const std::string& fileName);
  ~TextFileSink() override;
  TextFileSink(const TextFileSink&) = delete;
  TextFileSink& operator=(const TextFileSink&) = delete;

  bool Opened() const { return file_ != nullptr; }
  const std::string& FileName() const { return fileName_; }
  void WriteLine(const std::string& line, int x, int y) override;
  bool Finish() override;

 private:
  std::string fileName_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};
