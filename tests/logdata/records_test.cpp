/*
 * Checks the byte layout of the fixed-size file records: their sizes, the offset of each field,
 * little-endian integers and floats, and short strings stored as a length byte followed by
 * characters and cut to their capacity. A patterned buffer is read and written back, and it must
 * come out byte for byte unchanged, including bytes without a named field. Each single-field
 * change may alter only that field's bytes. The last tests cover a damaged length byte, a new
 * record, and the helpers that split exchange texts, join DOK parts and compose NameQth.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "calllistrecord.h"
#include "contestextrarecord.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "layoutrecord.h"
#include "oldcontestqsorecord.h"
#include "setuprecord.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Pattern(std::size_t size) {
  Bytes bytes(size);
  // Since 37 is odd, any 256 neighbouring bytes all differ (0 gives 11, 1 gives 48, 2 gives 85),
  // so a field read or written at a wrong offset changes the output.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
  return bytes;
}

// A short string as stored: the length byte and the characters.
Bytes Str(const std::string& text) {
  // For example, Str("DL") gives {2, 'D', 'L'}, and Str("") gives the single byte {0}.
  Bytes bytes(text.size() + 1);
  bytes[0] = static_cast<std::uint8_t>(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) bytes[i + 1] = static_cast<std::uint8_t>(text[i]);
  return bytes;
}

template <class Record>
struct Change {
  // Each change names a field, edits it with apply, and gives the bytes expected from offset on
  // after WriteTo.
  const char* field;
  std::function<void(Record&)> apply;
  std::size_t offset;
  Bytes expected;  // the bytes from offset on; every other byte stays
};

// The offsets at which two records differ, for readable failures.
std::vector<std::size_t> Differences(const Bytes& a, const Bytes& b) {
  std::vector<std::size_t> offsets;
  // Only the common length is compared; every caller passes two buffers of Record::Size.
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i]) offsets.push_back(i);
  }
  return offsets;
}

// Reads a patterned record, writes it back unchanged, then applies each
// change on its own and checks that only its bytes differ from the pattern.
template <class Record>
void CheckRoundTrip(const std::vector<Change<Record>>& changes) {
  const Bytes pattern = Pattern(Record::Size);
  // Heap allocation keeps large records such as the 50408-byte LayoutRecord off the stack.
  auto record = std::make_unique<Record>();
  record->ReadFrom(pattern.data());
  // Filling with 0xEE makes any byte that WriteTo leaves unwritten differ from the pattern.
  Bytes out(Record::Size, 0xEE);
  record->WriteTo(out.data());
  ASSERT_EQ(Differences(out, pattern), std::vector<std::size_t>{}) << "unchanged record";

  for (const auto& change : changes) {
    SCOPED_TRACE(change.field);
    // Each change starts from a fresh copy of the read record, so one field's edit never reaches
    // the next check.
    auto changed = std::make_unique<Record>(*record);
    change.apply(*changed);
    Bytes expected = pattern;
    std::copy(change.expected.begin(), change.expected.end(),
              expected.begin() + static_cast<std::ptrdiff_t>(change.offset));
    // The out buffer is reused without clearing, which also checks that WriteTo writes every byte.
    changed->WriteTo(out.data());
    EXPECT_EQ(Differences(out, expected), std::vector<std::size_t>{});
  }
}

TEST(Records, Sizes) {
  // These sizes must equal the records stored in the files, and every offset below is counted
  // inside them.
  EXPECT_EQ(SetupRecord::Size, 3530u);
  EXPECT_EQ(LayoutRecord::Size, 50408u);
  EXPECT_EQ(ContestRecord::Size, 379u);
  EXPECT_EQ(ContestExtraRecord::Size, 11608u);
  EXPECT_EQ(ContestQsoRecord::Size, 216u);
  EXPECT_EQ(OldContestQsoRecord::Size, 215u);
  EXPECT_EQ(CallListRecord::Size, 46u);
}

TEST(Records, ContestQsoRecordRoundTrip) {
  using R = ContestQsoRecord;
  // Fields sit at odd offsets with no padding, such as 43, 115 and 137. 0x01020304 is stored low
  // byte first as {4, 3, 2, 1}, -2 in two bytes as {0xFE, 0xFF}, 14.25f as the IEEE single
  // 0x41640000 in the bytes {0, 0, 0x64, 0x41}, and 513 as {1, 2}. The 13-character call keeps its
  // first 12 characters with length byte 12.
  CheckRoundTrip<R>({
      {"RecordId", [](R& r) { r.RecordId = 0x01020304; }, 4, {4, 3, 2, 1}},
      {"Call", [](R& r) { r.Call = "DL1ABC"; }, 8, Str("DL1ABC")},
      {"Call cut to 12", [](R& r) { r.Call = "DL1ABC/P/QRPX"; }, 8, Str("DL1ABC/P/QRP")},
      {"QsoDate", [](R& r) { r.QsoDate = -1; }, 28, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"SentExchange4", [](R& r) { r.SentExchange4 = "4567"; }, 43, Str("4567")},
      {"Prefix", [](R& r) { r.Prefix = "DL"; }, 77, Str("DL")},
      {"Marked", [](R& r) { r.Marked = 1; }, 115, {1}},
      {"Band", [](R& r) { r.Band = 'e'; }, 132, {'e'}},
      {"Points", [](R& r) { r.Points = -2; }, 137, {0xFE, 0xFF}},
      {"Call2", [](R& r) { r.Call2 = ""; }, 140, {0}},
      {"BandChangeMark", [](R& r) { r.BandChangeMark = 'k'; }, 165, {'k'}},
      {"DistrictLetter2", [](R& r) { r.DistrictLetter2 = 'U'; }, 171, {'U'}},
      {"SentExchange1", [](R& r) { r.SentExchange1 = "599"; }, 173, Str("599")},
      {"QslSent", [](R& r) { r.QslSent = 'J'; }, 193, {'J'}},
      {"DokPart2", [](R& r) { r.DokPart2 = "12"; }, 194, Str("12")},
      {"ReceivedExchange2", [](R& r) { r.ReceivedExchange2 = "AB"; }, 197, Str("AB")},
      {"SentExchange2", [](R& r) { r.SentExchange2 = "CD"; }, 200, Str("CD")},
      {"Frequency", [](R& r) { r.Frequency = 14.25f; }, 203, {0x00, 0x00, 0x64, 0x41}},
      {"ReceivedExchange3", [](R& r) { r.ReceivedExchange3 = "EF"; }, 207, Str("EF")},
      {"SentExchange3", [](R& r) { r.SentExchange3 = "GH"; }, 210, Str("GH")},
      {"ModeSerial", [](R& r) { r.ModeSerial = 513; }, 213, {0x01, 0x02}},
      {"NotCounted", [](R& r) { r.NotCounted = 255; }, 215, {255}},
  });
}

TEST(Records, OldContestQsoRecordRoundTrip) {
  using R = OldContestQsoRecord;
  // The older record is one byte shorter, but QslSent and DokPart2 keep the same offsets 193 and
  // 194 as in ContestQsoRecord.
  CheckRoundTrip<R>({
      {"MultiText2", [](R& r) { r.MultiText2 = "JO31"; }, 59, Str("JO31")},
      {"MatchedPrefix", [](R& r) { r.MatchedPrefix = "DL"; }, 70, Str("DL")},
      {"QsoNumber", [](R& r) { r.QsoNumber = 7; }, 166, {7, 0, 0, 0}},
      {"QslSent", [](R& r) { r.QslSent = 'N'; }, 193, {'N'}},
      {"DokPart2", [](R& r) { r.DokPart2.assign(1, '9'); }, 194, Str("9")},
  });
}

TEST(Records, ContestRecordRoundTrip) {
  using R = ContestRecord;
  // Array fields are packed: BandQsos has 2-byte entries, so entry 4 at 204 puts entry 0 at 196,
  // and LogColumnWidths[19] at 339 puts entry 0 at 339 - 19*2 = 301.
  CheckRoundTrip<R>({
      {"RecordId", [](R& r) { r.RecordId = 42; }, 4, {42, 0, 0, 0}},
      {"DateTo", [](R& r) { r.DateTo = -1; }, 12, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"ContestName", [](R& r) { r.ContestName = "Test"; }, 24, Str("Test")},
      {"StationDok", [](R& r) { r.StationDok = "B01"; }, 57, Str("B01")},
      {"Preset72", [](R& r) { r.Preset72 = 1; }, 72, {1}},
      {"LicenceDate", [](R& r) { r.LicenceDate = "01.02.2003"; }, 104, Str("01.02.2003")},
      {"ExtraNumber", [](R& r) { r.ExtraNumber = -1; }, 158, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"StationCall", [](R& r) { r.StationCall = "DL0XX"; }, 166, Str("DL0XX")},
      {"ContestCode", [](R& r) { r.ContestCode = 'V'; }, 191, {'V'}},
      {"BandQsos[4]", [](R& r) { r.BandQsos[4] = 0x1234; }, 204, {0x34, 0x12}},
      {"BandReserved[0]", [](R& r) { r.BandReserved[0] = 0; }, 216, {0, 0}},
      {"BandPoints[0]", [](R& r) { r.BandPoints[0] = 1000; }, 226, {0xE8, 0x03, 0, 0}},
      {"Category", [](R& r) { r.Category = 3; }, 251, {3}},
      {"NoteHeight", [](R& r) { r.NoteHeight = -1; }, 259, {0xFF, 0xFF}},
      {"BandMultipliers3[4]", [](R& r) { r.BandMultipliers3[4] = 2; }, 289, {2, 0}},
      {"PostCode", [](R& r) { r.PostCode = "12345"; }, 294, Str("12345")},
      {"LogColumnWidths[19]", [](R& r) { r.LogColumnWidths[19] = 80; }, 339, {80, 0}},
      {"Band6Points", [](R& r) { r.Band6Points = 5; }, 345, {5, 0, 0, 0}},
      {"Band7Multipliers3", [](R& r) { r.Band7Multipliers3 = 9; }, 367, {9, 0}},
      {"StationLdk", [](R& r) { r.StationLdk = "ABC"; }, 370, Str("ABC")},
      {"DxccMenuOption", [](R& r) { r.DxccMenuOption = 255; }, 375, {255}},
  });
}

TEST(Records, ContestExtraRecordRoundTrip) {
  using R = ContestExtraRecord;
  // The arrays have 100 entries each, back to back: BandQsos runs from 8 to 404 + 4 (8 + 99*4 =
  // 404), and BandMultipliers starts right after at 408. The 2-byte arrays end at 1806 + 2 = 1808,
  // where the two flag bytes follow.
  CheckRoundTrip<R>({
      {"BandQsos[0]", [](R& r) { r.BandQsos[0] = 1; }, 8, {1, 0, 0, 0}},
      {"BandQsos[99]", [](R& r) { r.BandQsos[99] = 2; }, 404, {2, 0, 0, 0}},
      {"BandMultipliers[0]", [](R& r) { r.BandMultipliers[0] = 3; }, 408, {3, 0, 0, 0}},
      {"BandPoints[99]", [](R& r) { r.BandPoints[99] = 4; }, 1204, {4, 0, 0, 0}},
      {"BandMultipliers2[0]", [](R& r) { r.BandMultipliers2[0] = 5; }, 1208, {5, 0}},
      {"BandMultipliers3[99]", [](R& r) { r.BandMultipliers3[99] = 6; }, 1606, {6, 0}},
      {"BandMultipliers4[99]", [](R& r) { r.BandMultipliers4[99] = 7; }, 1806, {7, 0}},
      {"RstUnlocked", [](R& r) { r.RstUnlocked = 255; }, 1808, {255}},
      {"LogUncountedDupes", [](R& r) { r.LogUncountedDupes = 0; }, 1809, {0}},
  });
}

TEST(Records, SetupRecordRoundTrip) {
  using R = SetupRecord;
  // Colours and other longs take four little-endian bytes, so 0xFFFFFF becomes {0xFF, 0xFF, 0xFF,
  // 0} and 0x0102 becomes {2, 1, 0, 0}.
  CheckRoundTrip<R>({
      {"PanelColour", [](R& r) { r.PanelColour = 0xFFFFFF; }, 703, {0xFF, 0xFF, 0xFF, 0}},
      {"PortableSuffixes[0]", [](R& r) { r.PortableSuffixes[0].Suffix.assign(1, 'P'); }, 723,
       Str("P")},
      {"PortableSuffixes[8].Flag", [](R& r) { r.PortableSuffixes[8].Flag = 0; }, 783, {0}},
      {"NameCaseStyle", [](R& r) { r.NameCaseStyle = 4; }, 790, {4}},
      {"CarriedArray3[79]", [](R& r) { r.CarriedArray3[79] = -2; }, 1759,
       {0xFE, 0xFF, 0xFF, 0xFF}},
      {"OwnLocator", [](R& r) { r.OwnLocator = "JO31MM"; }, 1776, Str("JO31MM")},
      {"UtcHourOffset", [](R& r) { r.UtcHourOffset = -2; }, 1795, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"OwnName", [](R& r) { r.OwnName = "J\xFCrgen"; }, 2103, Str("J\xFCrgen")},
      {"FormerCalls[3]", [](R& r) { r.FormerCalls[3] = "DJ1AB"; }, 2543, Str("DJ1AB")},
      {"Memberships[4]", [](R& r) { r.Memberships[4] = "DARC"; }, 2642, Str("DARC")},
      {"StationDescriptions[2]", [](R& r) { r.StationDescriptions[2].assign(1, 'X'); }, 2715, Str("X")},
      {"WindowColour", [](R& r) { r.WindowColour = 0x02CD9E87; }, 2741,
       {0x87, 0x9E, 0xCD, 0x02}},
      {"FrequencyDecimals", [](R& r) { r.FrequencyDecimals = 0; }, 2752, {0}},
      {"CarriedFlags3155[15]", [](R& r) { r.CarriedFlags3155[15] = 255; }, 3170, {255}},
      {"SwlNumber", [](R& r) { r.SwlNumber = "DE-1234"; }, 3171, Str("DE-1234")},
      {"OwnCall", [](R& r) { r.OwnCall = "DL1ABC"; }, 3400, Str("DL1ABC")},
      {"DailyMark", [](R& r) { r.DailyMark = 255; }, 3415, {255}},
      {"LastSave", [](R& r) { r.LastSave = 0x0102; }, 3416, {2, 1, 0, 0}},
      {"CarriedLongs3468[1]", [](R& r) { r.CarriedLongs3468[1] = 1; }, 3472, {1, 0, 0, 0}},
      {"OwnLdk", [](R& r) { r.OwnLdk = "NW"; }, 3487, Str("NW")},
  });
}

TEST(Records, LayoutRecordRoundTrip) {
  using R = LayoutRecord;
  // ColumnWidths holds 2-byte entries from 386, and 386 + 640*2 = 1666. MemoryLabels follows at
  // 1668 in 11-byte slots, since 1668 + 5*11 = 1723: a length byte plus 10 characters.
  CheckRoundTrip<R>({
      {"RecordId", [](R& r) { r.RecordId = 1; }, 4, {1, 0, 0, 0}},
      {"ColumnWidths[0]", [](R& r) { r.ColumnWidths[0] = 120; }, 386, {120, 0}},
      {"ColumnWidths[640]", [](R& r) { r.ColumnWidths[640] = -1; }, 1666, {0xFF, 0xFF}},
      {"MemoryLabels[0]", [](R& r) { r.MemoryLabels[0] = "M1"; }, 1668, Str("M1")},
      {"MemoryLabels[5]", [](R& r) { r.MemoryLabels[5] = "Contest"; }, 1723, Str("Contest")},
  });
}

TEST(Records, CallListRecordRoundTrip) {
  using R = CallListRecord;
  // The 16-character call keeps 14 characters, which is the capacity of this field.
  CheckRoundTrip<R>({
      {"Call", [](R& r) { r.Call = "DL1ABC"; }, 4, Str("DL1ABC")},
      {"Call cut to 14", [](R& r) { r.Call = "ABCDEFGHIJKLMNOP"; }, 4, Str("ABCDEFGHIJKLMN")},
  });
}

TEST(Records, DamagedLengthByteStaysInItsField) {
  Bytes bytes(ContestQsoRecord::Size, 'X');
  // The call's length byte claims 200 characters, far more than the 12 the field can hold.
  bytes[8] = 200;  // Call: capacity 12
  ContestQsoRecord record;
  record.ReadFrom(bytes.data());
  // Reading stops at the field's 12 characters, so the bytes after the field are not taken into
  // the call.
  EXPECT_EQ(record.Call, std::string(12, 'X'));
  Bytes out(ContestQsoRecord::Size);
  record.WriteTo(out.data());
  // Since the call was not changed, the stored bytes, length 200 included, are written back
  // exactly as read.
  EXPECT_EQ(out, bytes);  // unchanged value: the stored bytes stay as they were
}

// NameQth splits at its one ";": a ";" in a name or QTH (an HTML entity in
// an imported name) is dropped.
TEST(Records, NameQthKeepsItsOneSeparator) {
  struct Case {
    const char* name;
    const char* qth;
    const char* field;
  } const cases[] = {
      {"Hans", "Berlin", "Hans;Berlin"},
      {"Mu&ntilde;oz", "Lima", "Mu&ntildeoz;Lima"},
      {";", ";Bonn;", ";Bonn"},
      {"Maximilian-Alexander", "Neustadt an der Weinstra\xDF" "e", "Maximilian-Alexander;Neustadt "},
  };
  for (const Case& c : cases) EXPECT_EQ(ComposeNameQth(c.name, c.qth), c.field) << c.name;
}

TEST(Records, NewRecordIsAllZero) {
  ContestQsoRecord record;
  record.Call = "DL1ABC";
  // Filling with 0xEE shows that WriteTo writes zeros for every field that was never set.
  Bytes out(ContestQsoRecord::Size, 0xEE);
  record.WriteTo(out.data());
  Bytes expected(ContestQsoRecord::Size, 0);
  const Bytes call = Str("DL1ABC");
  std::copy(call.begin(), call.end(), expected.begin() + 8);
  EXPECT_EQ(out, expected);
}

TEST(Records, ExchangeTextInFourPieces) {
  ContestQsoRecord record;
  // The 20 characters are split into pieces of 9, 2, 2 and 7. Get joins them back in the same
  // order.
  record.SetSentExchange("59912345678901234567");
  EXPECT_EQ(record.SentExchange1, "599123456");
  EXPECT_EQ(record.SentExchange2, "78");
  EXPECT_EQ(record.SentExchange3, "90");
  EXPECT_EQ(record.SentExchange4, "1234567");
  EXPECT_EQ(record.GetSentExchange(), "59912345678901234567");

  record.SetReceivedExchange("59912345678901234567XYZ");  // beyond 20 dropped
  EXPECT_EQ(record.GetReceivedExchange(), "59912345678901234567");
  // A shorter text fills the pieces from the front: 10 characters give 9 + 1, and the last two
  // pieces stay empty.
  record.SetReceivedExchange("599001/B01");
  EXPECT_EQ(record.ReceivedExchange1, "599001/B0");
  EXPECT_EQ(record.ReceivedExchange2, "1");
  EXPECT_EQ(record.ReceivedExchange3, "");
  EXPECT_EQ(record.ReceivedExchange4, "");
  EXPECT_EQ(record.GetReceivedExchange(), "599001/B01");
  EXPECT_EQ(record.GetSentExchange(), "59912345678901234567");  // the other side untouched

  // Pieces come back through the stored bytes at their offsets.
  Bytes bytes(ContestQsoRecord::Size);
  // The four pieces lie apart in the record (at 173, 200, 210 and 43 for the sent side), so a
  // write and read must bring each back to its place.
  record.WriteTo(bytes.data());
  ContestQsoRecord read;
  read.ReadFrom(bytes.data());
  EXPECT_EQ(read.GetSentExchange(), "59912345678901234567");
  EXPECT_EQ(read.GetReceivedExchange(), "599001/B01");
}

TEST(Records, DokText) {
  ContestQsoRecord record;
  record.DokPart1 = "ABCDEF";
  record.DokPart2 = "GH";
  // DokText joins DokPart1 and DokPart2, and an empty second part adds nothing.
  EXPECT_EQ(record.DokText(), "ABCDEFGH");
  record.DokPart1 = "B01";
  record.DokPart2 = "";
  EXPECT_EQ(record.DokText(), "B01");
}

}  // namespace
