/*
 * Converts a contest record between its stored bytes and its fields. MapFields lists every field
 * once with its offset, and the io object passed in sets the direction: ReadFrom passes a
 * RecordReader to fill the fields, and WriteTo passes a RecordWriter to store them. Both methods
 * also move the whole record through Bytes, so a write starts from the bytes of the last read.
 */
#include "contestrecord.h"

#include <cstring>

#include "recordbytes.h"

namespace {

// One list serves both directions. Record is deduced as ContestRecord when reading and as const
// ContestRecord when writing, so the offsets used to read and to write cannot drift apart.
template <class Record, class Io>
constexpr void MapFields(Record& r, const Io& io) {
  io.Long(4, r.RecordId);
  io.Long(8, r.DateFrom);
  io.Long(12, r.DateTo);
  io.Long(16, r.TimeFrom);
  io.Long(20, r.TimeTo);
  io.String(24, 25, r.ContestName);
  io.String(50, 6, r.StationLocator);
  io.String(57, 8, r.StationDok);
  io.Byte(71, r.Preset71);
  io.Byte(72, r.Preset72);
  io.String(104, 10, r.LicenceDate);
  io.Long(158, r.ExtraNumber);
  io.String(166, 12, r.StationCall);
  io.String(183, 6, r.MemberText);
  io.Char(190, r.ListFlag);
  io.Char(191, r.ContestCode);
  io.Byte(192, r.AutoDate);
  io.Byte(193, r.AutoTime);
  io.Char(194, r.WagCategory);
  io.Byte(195, r.Preset195);
  // The band arrays are interleaved by index. For i = 2, BandQsos lands at 200, BandMultipliers at
  // 210, BandPoints at 234 and BandMultipliers3 at 285.
  for (std::size_t i = 0; i < 5; ++i) {
    io.Word(196 + 2 * i, r.BandQsos[i]);
    io.Word(206 + 2 * i, r.BandMultipliers[i]);
    io.Small(216 + 2 * i, r.BandReserved[i]);
    io.Long(226 + 4 * i, r.BandPoints[i]);
    io.Small(261 + 2 * i, r.BandMultipliers2[i]);
    io.Small(271 + 2 * i, r.BandReserved2[i]);
    io.Small(281 + 2 * i, r.BandMultipliers3[i]);
  }
  io.Byte(246, r.SentRstFree);
  io.Byte(247, r.ReceivedRstFree);
  io.Byte(248, r.SingleEntryField);
  io.Char(249, r.QslSentDefault);
  io.Char(250, r.QslReceivedDefault);
  io.Byte(251, r.Category);
  io.Byte(252, r.StartSsb);
  io.Small(253, r.NoteTop);
  io.Small(255, r.NoteLeft);
  io.Small(257, r.NoteWidth);
  io.Small(259, r.NoteHeight);
  io.Byte(291, r.StartFm);
  io.Byte(292, r.StartPr);
  io.Byte(293, r.BandByTime);
  io.String(294, 5, r.PostCode);
  io.Byte(300, r.YesNo);
  for (std::size_t i = 0; i < 20; ++i) io.Small(301 + 2 * i, r.LogColumnWidths[i]);
  io.Word(341, r.Band6Qsos);
  io.Word(343, r.Band6Multipliers);
  io.Long(345, r.Band6Points);
  io.Small(349, r.Band6Multipliers2);
  io.Small(351, r.Band6Reserved);
  io.Small(353, r.Band6Multipliers3);
  io.Word(355, r.Band7Qsos);
  io.Word(357, r.Band7Multipliers);
  io.Long(359, r.Band7Points);
  io.Small(363, r.Band7Multipliers2);
  io.Small(365, r.Band7Reserved);
  io.Small(367, r.Band7Multipliers3);
  io.Byte(369, r.TotalsInExtraRecord);
  io.String(370, 3, r.StationLdk);
  io.Byte(374, r.ChangedByHand);
  io.Byte(375, r.DxccMenuOption);
}

// Fails the build when any mapped field would end past the 379-byte record.
static_assert(FieldMapEnd<ContestRecord>([](auto& r, const auto& io) { MapFields(r, io); }) <= ContestRecord::Size);

}  // namespace

void ContestRecord::ReadFrom(const std::uint8_t* record) {
  std::memcpy(Bytes.data(), record, Size);
  MapFields(*this, RecordReader(record));
}

void ContestRecord::WriteTo(std::uint8_t* record) const {
  // Bytes is copied out first and the writer then lays the fields over it. Bytes at offsets no
  // field maps, such as the gaps and the head at 0, therefore keep their values from the last
  // read.
  std::memcpy(record, Bytes.data(), Size);
  MapFields(*this, RecordWriter(record));
}
