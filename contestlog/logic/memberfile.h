// The DSW member list "dsw.csv": plain text, one member per line, columns
// separated by ";". Column 1 is the base call; the fourth column (the text
// between the third and fourth ";") is the member number, empty when no ";"
// follows it. Lines without ";" name nobody; the first line of a call counts.
//
// The list is read on the first look-up and again only when the file's size
// or modification time has changed; a missing file is an empty list.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "qsopoints.h"

class MemberFile : public MemberLookup {
 public:
  explicit MemberFile(std::filesystem::path path) : path_(std::move(path)) {}

  bool Find(const std::string& baseCall, std::string& column) const override;
  bool IsMemberNumber(const std::string& number) const override;
  // How often the file has been read (0 before the first look-up).
  int Loads() const { return loads_; }

 private:
  void Refresh() const;

  std::filesystem::path path_;
  mutable std::unordered_map<std::string, std::string> members_;  // base call -> fourth column
  mutable std::unordered_set<std::string> numbers_;                // non-empty fourth columns
  mutable bool known_ = false;
  mutable std::uintmax_t size_ = 0;
  mutable std::filesystem::file_time_type time_{};
  mutable int loads_ = 0;
};
