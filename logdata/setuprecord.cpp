/*
 * Maps the typed fields of SetupRecord onto its 3530 stored bytes through one template, MapFields.
 * RecordReader runs it to load the record and RecordWriter runs it to store the record.
 * RecordExtent runs it at compile time to prove that no field ends past Size. Both ReadFrom and
 * WriteTo carry the whole raw record in Bytes, so the engine head and the unused gaps survive a
 * round trip unchanged.
 */
#include "setuprecord.h"

#include <cstring>

#include "recordbytes.h"

namespace {

template <class Io, class Array>
constexpr void ByteArray(const Io& io, std::size_t offset, Array& values) {
  for (std::size_t i = 0; i < values.size(); ++i) io.Byte(offset + i, values[i]);
}

template <class Io, class Array>
constexpr void LongArray(const Io& io, std::size_t offset, Array& values) {
  // Consecutive LongInts lie 4 bytes apart, so 80 of them fill 320 bytes: 791 to 1110.
  for (std::size_t i = 0; i < values.size(); ++i) io.Long(offset + 4 * i, values[i]);
}

template <class Io, class Array>
constexpr void StringArray(const Io& io, std::size_t offset, std::size_t capacity, Array& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Each element takes capacity + 1 bytes. FormerCalls with capacity 14 start at 2498, 2513,
    // 2528 and 2543.
    io.String(offset + (capacity + 1) * i, capacity, values[i]);
  }
}

template <class Record, class Io>
constexpr void MapFields(Record& r, const Io& io) {
  io.Long(4, r.RecordId);
  io.Long(703, r.PanelColour);
  io.Long(707, r.LabelColour);
  io.Long(711, r.HeadingColour);
  io.Long(715, r.GridColour);
  io.Long(719, r.GridFontColour);
  for (std::size_t k = 0; k < r.PortableSuffixes.size(); ++k) {
    // Each suffix slot is 7 bytes: the string sits at +0 to +3 and the flag at +4. The ninth
    // slot's flag lies at 783, below ProfileId at 786.
    io.String(723 + 7 * k, 3, r.PortableSuffixes[k].Suffix);
    io.Byte(723 + 7 * k + 4, r.PortableSuffixes[k].Flag);
  }
  io.Long(786, r.ProfileId);
  io.Byte(790, r.NameCaseStyle);
  LongArray(io, 791, r.CarriedArray1);
  LongArray(io, 1111, r.CarriedArray2);
  io.Long(1431, r.CarriedCount1);
  io.Long(1435, r.CarriedCount2);
  io.Long(1439, r.CarriedCount3);
  LongArray(io, 1443, r.CarriedArray3);
  io.Byte(1775, r.CarriedFlag1775);
  io.String(1776, 6, r.OwnLocator);
  io.Byte(1783, r.CarriedFlag1783);
  ByteArray(io, 1784, r.CarriedFlags1784);
  ByteArray(io, 1791, r.CarriedFlags1791);
  io.Byte(1794, r.CarriedGroup1794);
  io.Long(1795, r.UtcHourOffset);
  io.Byte(1799, r.CarriedFlag1799);
  io.String(1800, 255, r.CarriedText1800);
  io.String(2103, 50, r.OwnName);
  io.String(2154, 50, r.Street);
  io.String(2205, 50, r.PostcodeTown);
  io.String(2256, 50, r.Country);
  io.String(2307, 10, r.OwnDok);
  io.String(2318, 6, r.StationLocator);
  io.String(2325, 2, r.WazZone);
  io.String(2328, 2, r.ItuZone);
  io.String(2331, 50, r.EmailAddress);
  io.String(2382, 100, r.WebAddress);
  io.String(2483, 14, r.QslManager);
  StringArray(io, 2498, 14, r.FormerCalls);
  StringArray(io, 2558, 20, r.Memberships);
  StringArray(io, 2663, 25, r.StationDescriptions);
  io.Long(2741, r.WindowColour);
  io.Long(2745, r.StripeColour);
  ByteArray(io, 2749, r.CarriedFlags2749);
  io.Byte(2751, r.CarriedFlag2751);
  io.Byte(2752, r.FrequencyDecimals);
  io.String(2753, 200, r.CarriedText2753);
  io.String(2954, 200, r.CarriedText2954);
  ByteArray(io, 3155, r.CarriedFlags3155);
  io.String(3171, 20, r.SwlNumber);
  io.Long(3192, r.CarriedLong3192);
  io.Byte(3196, r.CarriedFlag3196);
  io.Byte(3197, r.CarriedFlag3197);
  io.String(3198, 200, r.CarriedText3198);
  io.Byte(3399, r.CarriedFlag3399);
  io.String(3400, 14, r.OwnCall);
  io.Byte(3415, r.DailyMark);
  io.Long(3416, r.LastSave);
  LongArray(io, 3468, r.CarriedLongs3468);
  ByteArray(io, 3476, r.CarriedFlags3476);
  io.Long(3479, r.CarriedLong3479);
  io.Byte(3483, r.CarriedByte3483);
  io.Byte(3484, r.CarriedFlag3484);
  io.Byte(3485, r.CarriedFlag3485);
  // This is the furthest field: 3487 + 1 + 3 = 3491.
  io.String(3487, 3, r.OwnLdk);
}

// The map ends at 3491, which is within 3530. Moving any field past Size stops compilation here.
static_assert(FieldMapEnd<SetupRecord>([](auto& r, const auto& io) { MapFields(r, io); }) <= SetupRecord::Size);

}  // namespace

void SetupRecord::ReadFrom(const std::uint8_t* record) {
  // The raw copy comes first so the bytes MapFields does not name are kept. The fields are then
  // decoded from the same source bytes.
  std::memcpy(Bytes.data(), record, Size);
  MapFields(*this, RecordReader(record));
}

void SetupRecord::WriteTo(std::uint8_t* record) const {
  // The saved bytes go down first, which restores the unmapped ones (all zero for a new record).
  // The writer then overwrites only the mapped fields, and it skips strings that are unchanged.
  std::memcpy(record, Bytes.data(), Size);
  MapFields(*this, RecordWriter(record));
}
