// ADIF as a writer test reads it back, on its own terms: after <EOH>,
// fields <NAME:length> whose value is exactly `length` bytes and is followed
// by one blank, records ended by <EOR>.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

inline std::vector<std::map<std::string, std::string>> ReadAdifBack(const std::string& text) {
  std::vector<std::map<std::string, std::string>> records;
  std::map<std::string, std::string> record;
  std::size_t at = text.find("<EOH>");
  EXPECT_NE(at, std::string::npos) << "no header end";
  if (at == std::string::npos) return records;
  at += 5;
  while ((at = text.find('<', at)) != std::string::npos) {
    const std::size_t close = text.find('>', at);
    const std::string tag = text.substr(at + 1, close - at - 1);
    at = close + 1;
    if (tag == "EOR") {
      records.push_back(record);
      record.clear();
      continue;
    }
    const std::size_t colon = tag.find(':');
    const std::size_t length = std::stoul(tag.substr(colon + 1));
    record[tag.substr(0, colon)] = text.substr(at, length);
    at += length;
    EXPECT_TRUE(at < text.size() && text[at] == ' ') << tag << ": the value ends where its length says";
  }
  return records;
}
