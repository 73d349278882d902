// The contest data file set: name, record length, keys, auto-numbered key,
// flush setting and key builder of every table, and the names of the
// per-contest QSO files.
//
// Every table is constructed without save mode, not shared, with fixed
// records, creating missing files, with the record length as record length
// and buffer size and DataFileRetryCount retries. The auto-numbered key
// numbers the RecordId, the LongInt at offset 4 of every record type.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A key of a data file as its opener defines it: the key's number, its
// length and whether entries may repeat (the engine's own KeyDefinition is
// the index file's form of it).
struct DataFileKeyDefinition {
  std::uint16_t Number;
  std::uint8_t Length;  // also where a key is built shorter: the index holds this length
  bool AllowDuplicates;
};

// When SetFlushAfterChange(true) is called at the open: not at all, before
// the keys are defined, or after the rest of the set-up.
enum class FlushSetting { None, BeforeKeys, AfterSetUp };

using BuildKeyFunction = void (*)(const std::uint8_t* record, int keyNumber, std::string& key);

struct DataFileDefinition {
  std::string_view Name;  // file name and alias; for a numbered file the prefix
  bool Numbered;          // the name is ContestLogName / OldContestLogName
  std::uint16_t RecordLength;
  std::span<const DataFileKeyDefinition> Keys;
  std::uint16_t AutoNumberKey;  // 0: the caller sets RecordId
  FlushSetting Flush;
  BuildKeyFunction BuildKey;
};

inline constexpr std::uint16_t DataFileRetryCount = 32;
inline constexpr std::size_t AutoNumberOffset = 4;

extern const DataFileDefinition SetupFileDefinition;         // QZSETUP
extern const DataFileDefinition Setup2FileDefinition;        // QZSETUP2
extern const DataFileDefinition ContestFileDefinition;       // QZKK
extern const DataFileDefinition ContestExtraFileDefinition;  // QZKZ
extern const DataFileDefinition ContestLogDefinition;        // QZLK + four digits
extern const DataFileDefinition TempLogDefinition;           // QZLKTEMP
extern const DataFileDefinition OldContestLogDefinition;     // ZUBK + four digits
extern const DataFileDefinition CallListFileDefinition;      // QZCCL

// Contest ids 1..9999 name a QSO file; a larger id would not fit the four
// digits of its name.
inline constexpr std::int32_t MaxContestId = 9999;
bool IsContestLogId(std::int32_t contestId);
// "QZLK" + the id as four digits with leading zeros; none for an id outside
// 1..9999.
std::optional<std::string> ContestLogName(std::int32_t contestId);
// "ZUBK" + the id as four digits; none for an id outside 1..9999.
// The name under which a contest's renumbered log is built before it
// replaces the log's files (QZLW + four digits).
std::optional<std::string> ContestLogWorkName(std::int32_t contestId);
std::optional<std::string> OldContestLogName(std::int32_t contestId);
