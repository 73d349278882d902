/*
 * Answers member look-ups from a semicolon-separated list file held in memory. Find and
 * IsMemberNumber both call Refresh first, which compares the file's size and modification time
 * with those of the last read and rebuilds the call map and the number set only when either
 * differs.
 */
#include "memberfile.h"

#include <fstream>

#include "opstring.h"
#include <system_error>

void MemberFile::Refresh() const {
  std::error_code ec;
  const bool exists = std::filesystem::is_regular_file(path_, ec);
  const std::uintmax_t size = exists ? std::filesystem::file_size(path_, ec) : 0;
  const auto time = exists ? std::filesystem::last_write_time(path_, ec) : std::filesystem::file_time_type{};
  // After the first call, an unchanged size and time keep the loaded entries, and a file that
  // stays missing is not looked at again.
  if (known_ && size == size_ && time == time_) return;
  known_ = true;
  size_ = size;
  time_ = time;
  members_.clear();
  numbers_.clear();
  if (!exists) return;
  ++loads_;
  std::ifstream in(path_, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find(';');
    if (first == std::string::npos) continue;
    std::string column;
    std::size_t at = first;
    // Moves at from the first ';' to the third, so "DL1ABC;a;b;1234;x" gives the column "1234";
    // without a fourth ';' after it the column stays empty.
    for (int i = 0; i < 2 && at != std::string::npos; ++i) at = line.find(';', at + 1);
    if (at != std::string::npos) {
      const std::size_t end = line.find(';', at + 1);
      if (end != std::string::npos) column = line.substr(at + 1, end - at - 1);
    }
    if (!column.empty()) numbers_.insert(column);
    members_.emplace(line.substr(0, first), std::move(column));
  }
}

bool MemberFile::Find(const std::string& baseCall, std::string& column) const {
  Refresh();
  const auto it = members_.find(baseCall);
  if (it == members_.end()) return false;
  column = it->second;
  return true;
}

bool MemberFile::IsMemberNumber(const std::string& number) const {
  const std::string trimmed = TrimBlanks(number);
  if (trimmed.empty()) return false;
  Refresh();
  return numbers_.count(trimmed) != 0;
}
