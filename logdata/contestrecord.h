// One stored contest of the contest file QZKK, 379 bytes. "string n" is a
// length byte followed by n bytes; numbers are little-endian; yes/no bytes
// hold 255 for yes and 0 for no. Band index i is the i-th band letter of the
// contest's band list; arrays below hold band index 1 at element 0.
//
//   offset width field               type
//     0     4    engine head         LongInt
//     4     4    RecordId            LongInt (key 3, auto-numbered; names QZLK + 4 digits)
//     8     4    DateFrom            LongInt day number, 0 not set
//    12     4    DateTo              LongInt day number, 0 not set, -1 none
//    16     4    TimeFrom            LongInt seconds, 0 not set
//    20     4    TimeTo              LongInt seconds, 0 not set
//    24    26    ContestName         string 25
//    50     7    StationLocator      string 6
//    57     9    StationDok          string 8
//    66     5    (not used)
//    71     1    Preset71            byte, 255 at creation
//    72     1    Preset72            byte, 1 at creation
//    73    31    (not used)
//   104    11    LicenceDate         string 10
//   115    43    (not used)
//   158     4    ExtraNumber         LongInt, -1 none
//   162     4    (not used)
//   166    13    StationCall         string 12
//   179     4    (not used)
//   183     7    MemberText          string 6
//   190     1    ListFlag            char (key 4)
//   191     1    ContestCode         char
//   192     1    AutoDate            yes/no
//   193     1    AutoTime            yes/no
//   194     1    WagCategory         char
//   195     1    Preset195           byte, 255 at creation
//   196    10    BandQsos            5 x 16-bit unsigned
//   206    10    BandMultipliers     5 x 16-bit unsigned
//   216    10    BandReserved        5 x 16-bit, cleared with the totals
//   226    20    BandPoints          5 x LongInt
//   246     1    SentRstFree         yes/no
//   247     1    ReceivedRstFree     yes/no
//   248     1    SingleEntryField    yes/no
//   249     1    QslSentDefault      char
//   250     1    QslReceivedDefault  char
//   251     1    Category            byte (1-based)
//   252     1    StartSsb            yes/no
//   253     2    NoteTop             16-bit signed
//   255     2    NoteLeft            16-bit signed
//   257     2    NoteWidth           16-bit signed, 0 or less not stored
//   259     2    NoteHeight          16-bit signed
//   261    10    BandMultipliers2    5 x 16-bit signed
//   271    10    BandReserved2       5 x 16-bit signed
//   281    10    BandMultipliers3    5 x 16-bit signed
//   291     1    StartFm             yes/no
//   292     1    StartPr             yes/no
//   293     1    BandByTime          yes/no
//   294     6    PostCode            string 5
//   300     1    YesNo               yes/no
//   301    40    LogColumnWidths     20 x 16-bit signed (column i at 299 + 2i)
//   341     2    Band6Qsos           16-bit unsigned
//   343     2    Band6Multipliers    16-bit unsigned
//   345     4    Band6Points         LongInt
//   349     2    Band6Multipliers2   16-bit signed
//   351     2    Band6Reserved       16-bit signed
//   353     2    Band6Multipliers3   16-bit signed
//   355     2    Band7Qsos           16-bit unsigned
//   357     2    Band7Multipliers    16-bit unsigned
//   359     4    Band7Points         LongInt
//   363     2    Band7Multipliers2   16-bit signed
//   365     2    Band7Reserved       16-bit signed
//   367     2    Band7Multipliers3   16-bit signed
//   369     1    TotalsInExtraRecord yes/no
//   370     4    StationLdk          string 3
//   374     1    ChangedByHand       byte, bits 1 start date, 2 end date, 4 start time, 8 end time
//   375     1    DxccMenuOption      yes/no
//   376     3    (not used)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct ContestRecord {
  static constexpr std::size_t Size = 379;

  std::int32_t RecordId = 0;
  std::int32_t DateFrom = 0;
  std::int32_t DateTo = 0;
  std::int32_t TimeFrom = 0;
  std::int32_t TimeTo = 0;
  std::string ContestName;
  std::string StationLocator;
  std::string StationDok;
  std::uint8_t Preset71 = 0;
  std::uint8_t Preset72 = 0;
  std::string LicenceDate;
  std::int32_t ExtraNumber = 0;
  std::string StationCall;
  std::string MemberText;
  char ListFlag = 0;
  char ContestCode = 0;
  std::uint8_t AutoDate = 0;
  std::uint8_t AutoTime = 0;
  char WagCategory = 0;
  std::uint8_t Preset195 = 0;
  std::array<std::uint16_t, 5> BandQsos{};
  std::array<std::uint16_t, 5> BandMultipliers{};
  std::array<std::int16_t, 5> BandReserved{};
  std::array<std::int32_t, 5> BandPoints{};
  std::uint8_t SentRstFree = 0;
  std::uint8_t ReceivedRstFree = 0;
  std::uint8_t SingleEntryField = 0;
  char QslSentDefault = 0;
  char QslReceivedDefault = 0;
  std::uint8_t Category = 0;
  std::uint8_t StartSsb = 0;
  std::int16_t NoteTop = 0;
  std::int16_t NoteLeft = 0;
  std::int16_t NoteWidth = 0;
  std::int16_t NoteHeight = 0;
  std::array<std::int16_t, 5> BandMultipliers2{};
  std::array<std::int16_t, 5> BandReserved2{};
  std::array<std::int16_t, 5> BandMultipliers3{};
  std::uint8_t StartFm = 0;
  std::uint8_t StartPr = 0;
  std::uint8_t BandByTime = 0;
  std::string PostCode;
  std::uint8_t YesNo = 0;
  std::array<std::int16_t, 20> LogColumnWidths{};
  std::uint16_t Band6Qsos = 0;
  std::uint16_t Band6Multipliers = 0;
  std::int32_t Band6Points = 0;
  std::int16_t Band6Multipliers2 = 0;
  std::int16_t Band6Reserved = 0;
  std::int16_t Band6Multipliers3 = 0;
  std::uint16_t Band7Qsos = 0;
  std::uint16_t Band7Multipliers = 0;
  std::int32_t Band7Points = 0;
  std::int16_t Band7Multipliers2 = 0;
  std::int16_t Band7Reserved = 0;
  std::int16_t Band7Multipliers3 = 0;
  std::uint8_t TotalsInExtraRecord = 0;
  std::string StationLdk;
  std::uint8_t ChangedByHand = 0;
  std::uint8_t DxccMenuOption = 0;

  // The record's bytes as last read (all 0 for a new record).
  std::array<std::uint8_t, Size> Bytes{};

  void ReadFrom(const std::uint8_t* record);
  void WriteTo(std::uint8_t* record) const;
};
