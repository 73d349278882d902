#include "textfilesink.h"

TextFileSink::TextFileSink(const std::string& fileName) : fileName_(fileName) {
  file_ = std::fopen(fileName.c_str(), "wb");
  failed_ = file_ == nullptr;
}

TextFileSink::~TextFileSink() {
  if (file_) std::fclose(file_);
}

void TextFileSink::WriteLine(const std::string& line, int, int) {
  if (failed_ || !file_) return;
  const std::string bytes = line + "\r\n";
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
}

bool TextFileSink::Finish() {
  if (!file_) return false;
  if (std::fflush(file_) != 0) failed_ = true;
  if (std::ferror(file_)) failed_ = true;
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}
