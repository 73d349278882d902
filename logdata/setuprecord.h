// Record 1 of the family's setup file QZSETUP, 3530 bytes: own station data,
// colours, portable suffixes and settings of the family's other programs
// (the Carried... fields, kept as they are). "string n" is a length byte
// followed by n bytes; numbers are little-endian; colours are Windows colour
// values (red in the low byte); yes/no bytes hold 255 for yes and 0 for no,
// inverted ones 0 for yes. Offsets not listed are not used.
//
//   offset width field                type
//     0     4    engine head          LongInt
//     4     4    RecordId             LongInt (key 1, auto-numbered)
//   703     4    PanelColour          colour
//   707     4    LabelColour          colour
//   711     4    HeadingColour        colour
//   715     4    GridColour           colour
//   719     4    GridFontColour       colour
//   723    63    PortableSuffixes     9 x 7 bytes: suffix string 3, flag byte at +4, 2 bytes not used
//   786     4    ProfileId            LongInt
//   790     1    NameCaseStyle        byte
//   791   320    CarriedArray1        80 x LongInt
//  1111   320    CarriedArray2        80 x LongInt
//  1431     4    CarriedCount1        LongInt
//  1435     4    CarriedCount2        LongInt
//  1439     4    CarriedCount3        LongInt
//  1443   320    CarriedArray3        80 x LongInt
//  1775     1    CarriedFlag1775      yes/no, inverted
//  1776     7    OwnLocator           string 6
//  1783     1    CarriedFlag1783      yes/no, inverted
//  1784     5    CarriedFlags1784     5 yes/no bytes (group of 1794)
//  1791     3    CarriedFlags1791     3 yes/no bytes (group of 1794)
//  1794     1    CarriedGroup1794     byte, 255 when 1784-1793 are stored
//  1795     4    UtcHourOffset        LongInt
//  1799     1    CarriedFlag1799      yes/no
//  1800   256    CarriedText1800      string 255
//  2103    51    OwnName              string 50
//  2154    51    Street               string 50
//  2205    51    PostcodeTown         string 50
//  2256    51    Country              string 50
//  2307    11    OwnDok               string 10
//  2318     7    StationLocator       string 6
//  2325     3    WazZone              string 2
//  2328     3    ItuZone              string 2
//  2331    51    EmailAddress         string 50
//  2382   101    WebAddress           string 100
//  2483    15    QslManager           string 14
//  2498    60    FormerCalls          4 x string 14
//  2558   105    Memberships          5 x string 20
//  2663    78    StationDescriptions  3 x string 25
//  2741     4    WindowColour         colour
//  2745     4    StripeColour         colour
//  2749     2    CarriedFlags2749     2 yes/no bytes, inverted
//  2751     1    CarriedFlag2751      yes/no
//  2752     1    FrequencyDecimals    byte
//  2753   201    CarriedText2753      string 200
//  2954   201    CarriedText2954      string 200
//  3155    16    CarriedFlags3155     yes/no bytes; 3163 and 3166 group flags, 3168 flag of all groups
//  3171    21    SwlNumber            string 20
//  3192     4    CarriedLong3192      LongInt
//  3196     1    CarriedFlag3196      yes/no
//  3197     1    CarriedFlag3197      yes/no, inverted
//  3198   201    CarriedText3198      string 200
//  3399     1    CarriedFlag3399      yes/no
//  3400    15    OwnCall              string 14
//  3415     1    DailyMark            byte
//  3416     4    LastSave             LongInt day number
//  3468     8    CarriedLongs3468     2 x LongInt
//  3476     3    CarriedFlags3476     3 yes/no bytes (group of 3168)
//  3479     4    CarriedLong3479      LongInt
//  3483     1    CarriedByte3483      byte
//  3484     1    CarriedFlag3484      yes/no
//  3485     1    CarriedFlag3485      yes/no, inverted
//  3487     4    OwnLdk               string 3
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct SetupSuffix {
  std::string Suffix;  // at most 3 characters
  std::uint8_t Flag = 0;
};

struct SetupRecord {
  static constexpr std::size_t Size = 3530;

  std::int32_t RecordId = 0;
  std::uint32_t PanelColour = 0;
  std::uint32_t LabelColour = 0;
  std::uint32_t HeadingColour = 0;
  std::uint32_t GridColour = 0;
  std::uint32_t GridFontColour = 0;
  std::array<SetupSuffix, 9> PortableSuffixes;
  std::int32_t ProfileId = 0;
  std::uint8_t NameCaseStyle = 0;
  std::array<std::int32_t, 80> CarriedArray1{};
  std::array<std::int32_t, 80> CarriedArray2{};
  std::int32_t CarriedCount1 = 0;
  std::int32_t CarriedCount2 = 0;
  std::int32_t CarriedCount3 = 0;
  std::array<std::int32_t, 80> CarriedArray3{};
  std::uint8_t CarriedFlag1775 = 0;
  std::string OwnLocator;
  std::uint8_t CarriedFlag1783 = 0;
  std::array<std::uint8_t, 5> CarriedFlags1784{};
  std::array<std::uint8_t, 3> CarriedFlags1791{};
  std::uint8_t CarriedGroup1794 = 0;
  std::int32_t UtcHourOffset = 0;
  std::uint8_t CarriedFlag1799 = 0;
  std::string CarriedText1800;
  std::string OwnName;
  std::string Street;
  std::string PostcodeTown;
  std::string Country;
  std::string OwnDok;
  std::string StationLocator;
  std::string WazZone;
  std::string ItuZone;
  std::string EmailAddress;
  std::string WebAddress;
  std::string QslManager;
  std::array<std::string, 4> FormerCalls;
  std::array<std::string, 5> Memberships;
  std::array<std::string, 3> StationDescriptions;
  std::uint32_t WindowColour = 0;
  std::uint32_t StripeColour = 0;
  std::array<std::uint8_t, 2> CarriedFlags2749{};
  std::uint8_t CarriedFlag2751 = 0;
  std::uint8_t FrequencyDecimals = 0;
  std::string CarriedText2753;
  std::string CarriedText2954;
  std::array<std::uint8_t, 16> CarriedFlags3155{};
  std::string SwlNumber;
  std::int32_t CarriedLong3192 = 0;
  std::uint8_t CarriedFlag3196 = 0;
  std::uint8_t CarriedFlag3197 = 0;
  std::string CarriedText3198;
  std::uint8_t CarriedFlag3399 = 0;
  std::string OwnCall;
  std::uint8_t DailyMark = 0;
  std::int32_t LastSave = 0;
  std::array<std::int32_t, 2> CarriedLongs3468{};
  std::array<std::uint8_t, 3> CarriedFlags3476{};
  std::int32_t CarriedLong3479 = 0;
  std::uint8_t CarriedByte3483 = 0;
  std::uint8_t CarriedFlag3484 = 0;
  std::uint8_t CarriedFlag3485 = 0;
  std::string OwnLdk;

  // The record's bytes as last read (all 0 for a new record).
  std::array<std::uint8_t, Size> Bytes{};

  void ReadFrom(const std::uint8_t* record);
  void WriteTo(std::uint8_t* record) const;
};
