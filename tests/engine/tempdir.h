// A fresh temporary directory for one test, removed with its files after it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class TempDirTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the six trailing X's of the pattern in place and creates the directory, so
  // pattern holds the real path afterwards; if creation fails, the assertion ends SetUp before
  // dir_ is set.
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "kivengineXXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing during teardown, and the error
    // is then ignored.
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
  std::vector<std::uint8_t> ReadFile(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    // A missing file leaves the stream failed, so the vector comes back empty.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void PatchFile(const std::string& name, std::size_t offset, const std::vector<std::uint8_t>& bytes) const {
    // Opening for both input and output neither creates nor truncates the file, so the file must
    // already exist and only the bytes at offset change.
    std::fstream f(dir_ / name, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(offset));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path dir_;
};
