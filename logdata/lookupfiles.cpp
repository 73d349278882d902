/*
 * Keeps a table pointer and a record buffer for each lookup file, both nil until that file is
 * opened. Each Open function passes a TableSetup to OpenTableWith, giving the file name, record
 * and buffer lengths, the key definitions and the key builder from lookupfilekeys. OpenTableWith
 * fills in the pointer pair, and the matching Close releases it with ReleaseTable. All files
 * except QZPRO go through Fixed. QZPREFEE and QZPREFES share one key list and one builder.
 */
#include "lookupfiles.h"

#include <array>

#include "datafileopen.h"
#include "lookupfilekeys.h"

DataTable* CallbookTable = nullptr;
std::uint8_t* CallbookBuffer = nullptr;
DataTable* PrefixTable = nullptr;
std::uint8_t* PrefixBuffer = nullptr;
DataTable* PrefixChoiceTable = nullptr;
std::uint8_t* PrefixChoiceBuffer = nullptr;
DataTable* PrefixSpecialTable = nullptr;
std::uint8_t* PrefixSpecialBuffer = nullptr;
DataTable* ProfileTable = nullptr;
std::uint8_t* ProfileBuffer = nullptr;
DataTable* CallNoteTable = nullptr;
std::uint8_t* CallNoteBuffer = nullptr;
DataTable* LogNoteTable = nullptr;
std::uint8_t* LogNoteBuffer = nullptr;
DataTable* QslViaTable = nullptr;
std::uint8_t* QslViaBuffer = nullptr;
DataTable* CallDataTable = nullptr;
std::uint8_t* CallDataBuffer = nullptr;

namespace {

// Each entry holds the key number, its length and a flag. The lengths match what BuildCallbookKey
// produces, for example key 7 is 18 = DOK 8 + call 10. Key 1 is the only key with the flag off.
constexpr std::array<DataFileKeyDefinition, 13> CallbookKeys = {{
    {1, 10, false}, {2, 6, true}, {3, 6, true},  {4, 10, true},  {5, 20, true},
    {6, 4, true},   {7, 18, true}, {8, 6, true}, {9, 6, true},   {10, 6, true},
    {11, 6, true},  {12, 6, true}, {13, 6, true},
}};

// Lengths are the sums of the parts: key 2 is 12 = 6 + 6, key 7 is 36 = 30 + 6, key 8 is 14 = 8 +
// 6, and key 10 is 7 = one class byte + 6.
constexpr std::array<DataFileKeyDefinition, 14> PrefixKeys = {{
    {1, 6, true},  {2, 12, true}, {3, 9, true},  {4, 8, true},  {5, 8, true},
    {6, 8, true},  {7, 36, true}, {8, 14, true}, {9, 13, true}, {10, 7, true},
    {11, 6, true}, {12, 6, true}, {13, 5, true}, {14, 7, true},
}};

// These are the lengths of PrefixKeys 1 to 12; only key 1's flag differs.
constexpr std::array<DataFileKeyDefinition, 12> PrefixChoiceKeys = {{
    {1, 6, false}, {2, 12, true}, {3, 9, true},  {4, 8, true},  {5, 8, true},  {6, 8, true},
    {7, 36, true}, {8, 14, true}, {9, 13, true}, {10, 7, true}, {11, 6, true}, {12, 6, true},
}};

constexpr std::array<DataFileKeyDefinition, 2> ProfileKeys = {{{1, 5, false}, {2, 20, true}}};
constexpr std::array<DataFileKeyDefinition, 1> CallNoteKeys = {{{1, 10, false}}};
// 27 = QSO id key 5 + call 14 + date 4 + time 4; key 2 drops the id, leaving 22.
constexpr std::array<DataFileKeyDefinition, 2> LogNoteKeys = {{{1, 27, false}, {2, 22, false}}};
constexpr std::array<DataFileKeyDefinition, 1> QslViaKeys = {{{1, 22, false}}};

constexpr std::array<DataFileKeyDefinition, 7> CallDataKeys = {{
    {1, 10, false}, {2, 5, true}, {3, 5, true}, {4, 10, true}, {5, 1, true}, {6, 5, true},
    {7, 3, true},
}};

// The record length is passed as both the fixed length and the buffer length, with false for
// fixed-size records, no flushing and 0 in the same place where QZPRO passes 1.
TableSetup Fixed(const char* name, std::uint16_t length, std::span<const DataFileKeyDefinition> keys,
                 BuildKeyFunction build) {
  return {name, length, length, false, keys, 0, FlushSetting::None, build};
}

}  // namespace

bool OpenCallbookFile() {
  return OpenTableWith(Fixed("QZCBUCH", 333, CallbookKeys, BuildCallbookKey), CallbookTable,
                       CallbookBuffer);
}
void CloseCallbookFile() { ReleaseTable(CallbookTable, CallbookBuffer); }

bool OpenPrefixFile() {
  return OpenTableWith(Fixed("QZPREFIX", 181, PrefixKeys, BuildPrefixKey), PrefixTable,
                       PrefixBuffer);
}
void ClosePrefixFile() { ReleaseTable(PrefixTable, PrefixBuffer); }

bool OpenPrefixChoiceFile() {
  return OpenTableWith(Fixed("QZPREFEE", 181, PrefixChoiceKeys, BuildPrefixChoiceKey),
                       PrefixChoiceTable, PrefixChoiceBuffer);
}
void ClosePrefixChoiceFile() { ReleaseTable(PrefixChoiceTable, PrefixChoiceBuffer); }

bool OpenPrefixSpecialFile() {
  // QZPREFES is opened with QZPREFEE's key list and builder, so both files index only keys 1 to
  // 12.
  return OpenTableWith(Fixed("QZPREFES", 181, PrefixChoiceKeys, BuildPrefixChoiceKey),
                       PrefixSpecialTable, PrefixSpecialBuffer);
}
void ClosePrefixSpecialFile() { ReleaseTable(PrefixSpecialTable, PrefixSpecialBuffer); }

bool OpenProfileFile() {
  // QZPRO is the only file with variable records: 14699 fixed bytes in a 54699-byte buffer,
  // flushing before keys.
  const TableSetup setup{"QZPRO", 14699, 54699, true, ProfileKeys, 1, FlushSetting::BeforeKeys,
                         BuildProfileKey};
  return OpenTableWith(setup, ProfileTable, ProfileBuffer);
}
void CloseProfileFile() { ReleaseTable(ProfileTable, ProfileBuffer); }

bool OpenCallNoteFile() {
  return OpenTableWith(Fixed("QZCNOTE", 298, CallNoteKeys, BuildCallNoteKey), CallNoteTable,
                       CallNoteBuffer);
}
void CloseCallNoteFile() { ReleaseTable(CallNoteTable, CallNoteBuffer); }

bool OpenLogNoteFile() {
  return OpenTableWith(Fixed("QZLNOTE", 314, LogNoteKeys, BuildLogNoteKey), LogNoteTable,
                       LogNoteBuffer);
}
void CloseLogNoteFile() { ReleaseTable(LogNoteTable, LogNoteBuffer); }

bool OpenQslViaFile() {
  return OpenTableWith(Fixed("QZQSLVIA", 63, QslViaKeys, BuildQslViaKey), QslViaTable,
                       QslViaBuffer);
}
void CloseQslViaFile() { ReleaseTable(QslViaTable, QslViaBuffer); }

bool OpenCallDataFile() {
  return OpenTableWith(Fixed("QZCALL", 71, CallDataKeys, BuildCallDataKey), CallDataTable,
                       CallDataBuffer);
}
void CloseCallDataFile() { ReleaseTable(CallDataTable, CallDataBuffer); }
