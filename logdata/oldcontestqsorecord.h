// One QSO of a contest log of the predecessor product (ZUBK + four digits),
// 215 bytes, read once for conversion. Offsets 4 to 195 hold the fields of
// the ContestQsoRecord under the same names (one field map, qsofieldmap.h);
// "string n" is a length byte followed by n bytes.
//
//   offset width field              type
//     0     4    engine head        LongInt
//     4     4    RecordId           LongInt (auto-numbered on key 4)
//     8    13    Call               string 12
//    21     7    Locator            string 6
//    28     4    QsoDate            LongInt day number
//    32     4    QsoTime            LongInt seconds since midnight
//    36     7    Mode               string 6
//    43     8    SentExchange4      string 7
//    51     8    ReceivedExchange4  string 7
//    59     7    MultiText2         string 6
//    66     4    Distance           LongInt
//    70     7    MatchedPrefix      string 6
//    77     7    Prefix             string 6
//    84    31    NameQth            string 30
//   115     1    Marked             byte
//   116     3    StateOrPlz         string 2
//   119     3    Reserved119        string 2
//   122     3    Continent          string 2
//   125     7    DokPart1           string 6
//   132     1    Band               char
//   133     4    BandSerial         LongInt
//   137     2    Points             16-bit unsigned
//   139     1    QslReceived        char
//   140    13    Call2              string 12
//   153     7    MultiText1         string 6
//   160     4    BandQsoNumber      LongInt
//   164     1    PrefixFixed        byte
//   165     1    BandChangeMark     char
//   166     4    QsoNumber          LongInt
//   170     1    DistrictLetter     char
//   171     1    DistrictLetter2    char
//   172     1    SpecialPrefix      byte
//   173    10    SentExchange1      string 9
//   183    10    ReceivedExchange1  string 9
//   193     1    QslSent            char
//   194     3    DokPart2           string 2
//   197    18    (not used)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct OldContestQsoRecord {
  static constexpr std::size_t Size = 215;

  std::int32_t RecordId = 0;
  std::string Call;
  std::string Locator;
  std::int32_t QsoDate = 0;
  std::int32_t QsoTime = 0;
  std::string Mode;
  std::string SentExchange4;
  std::string ReceivedExchange4;
  std::string MultiText2;
  std::int32_t Distance = 0;
  std::string MatchedPrefix;
  std::string Prefix;
  std::string NameQth;
  std::uint8_t Marked = 0;
  std::string StateOrPlz;
  std::string Reserved119;
  std::string Continent;
  std::string DokPart1;
  char Band = 0;
  std::int32_t BandSerial = 0;
  std::uint16_t Points = 0;
  char QslReceived = 0;
  std::string Call2;
  std::string MultiText1;
  std::int32_t BandQsoNumber = 0;
  std::uint8_t PrefixFixed = 0;
  char BandChangeMark = 0;
  std::int32_t QsoNumber = 0;
  char DistrictLetter = 0;
  char DistrictLetter2 = 0;
  std::uint8_t SpecialPrefix = 0;
  std::string SentExchange1;
  std::string ReceivedExchange1;
  char QslSent = 0;
  std::string DokPart2;

  // The record's bytes as last read (all 0 for a new record).
  std::array<std::uint8_t, Size> Bytes{};

  void ReadFrom(const std::uint8_t* record);
  void WriteTo(std::uint8_t* record) const;

  // DokPart1 followed by DokPart2, cut to 8 characters.
  std::string DokText() const;
};
