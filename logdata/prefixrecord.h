// One entry of the DXCC prefix files QZPREFIX, QZPREFEE (remembered
// choices) and QZPREFES (fixed assignments), 181 bytes. "string n" is a
// length byte followed by n bytes; numbers are little-endian.
//
//   offset width field           type
//     0     4    engine head     LongInt
//     4     7    PrefixKey       string 6: letters and digits, possibly ending
//                                in a wildcard '#', '?' or '~', or in '-'
//    11     7    DxccPrefix      string 6
//    18     4    VariantCode     string 3: empty when the prefix has one entity
//    22     3    CqZone          string 2
//    25     3    ItuZone         string 2
//    28     3    Continent       string 2
//    31    31    EntityName      string 30
//    62    18    Remark          string 17
//    80     4    ValidFrom       LongInt day number, 0 none
//    84     4    ValidTo         LongInt day number, 0 none
//    88     4    Redirect1Until  LongInt day number
//    92     4    (not used)
//    96    11    Redirect1       string 10
//   107     1    RangeStart      char: lowest last character of a range entry
//   108     2    DxccNumber      16-bit
//   110    51    AliasPattern    string 50
//   161     4    Redirect2Until  LongInt day number
//   165     7    Redirect2       string 6
//   172     7    SpecialPrefix2  string 6
//   179     1    EntryClass      char: '*' class 2, 'J' or above class 1, else 0
//   180     1    EntryType       char: 'J' in QZPREFEE = also for longer calls
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct PrefixRecord {
  static constexpr std::size_t Size = 181;

  std::string PrefixKey;
  std::string DxccPrefix;
  std::string VariantCode;
  std::string CqZone;
  std::string ItuZone;
  std::string Continent;
  std::string EntityName;
  std::string Remark;
  std::int32_t ValidFrom = 0;
  std::int32_t ValidTo = 0;
  std::int32_t Redirect1Until = 0;
  std::string Redirect1;
  char RangeStart = 0;
  std::uint16_t DxccNumber = 0;
  std::string AliasPattern;
  std::int32_t Redirect2Until = 0;
  std::string Redirect2;
  std::string SpecialPrefix2;
  char EntryClass = 0;
  char EntryType = 0;

  // The record's bytes as last read (all 0 for a new record).
  std::array<std::uint8_t, Size> Bytes{};

  void ReadFrom(const std::uint8_t* record);
  void WriteTo(std::uint8_t* record) const;
};
