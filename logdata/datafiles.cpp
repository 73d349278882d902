/*
 * Defines each contest data file's name, record length, key layout, auto-numbered key, flush
 * setting and key builder. It also forms the names of the per-contest files from a contest id.
 * Each key length equals the length of the text its builder produces; for example, contest key 1
 * is 1 + 25 = 26.
 */
#include "datafiles.h"

#include <array>

#include "calllistrecord.h"
#include "contestextrarecord.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "datafilekeys.h"
#include "layoutrecord.h"
#include "oldcontestqsorecord.h"
#include "setuprecord.h"

namespace {

// Key 1 is L(RecordId), five characters long and unique.
constexpr std::array<DataFileKeyDefinition, 1> RecordIdKeys = {{{1, 5, false}}};

// Key 3, L(RecordId), is the only unique key here and the auto-numbered key of QZKK.
constexpr std::array<DataFileKeyDefinition, 5> ContestKeys = {{
    {1, 26, true},
    {2, 5, true},
    {3, 5, false},
    {4, 1, true},
    {5, 25, true},
}};

// The lengths follow the builders: key 2 is 14 + 4 + 4 = 22 and key 9 is 1 + 14 + 6 = 21. Key 4,
// L(RecordId), is the only unique key and the auto-numbered one.
constexpr std::array<DataFileKeyDefinition, 27> ContestQsoKeys = {{
    {1, 8, true},   {2, 22, true},  {3, 14, true},  {4, 5, false},  {5, 6, true},
    {6, 14, true},  {7, 1, true},   {8, 6, true},   {9, 21, true},  {10, 7, true},
    {11, 6, true},  {12, 6, true},  {13, 5, true},  {14, 2, true},  {15, 2, true},
    {16, 2, true},  {17, 2, true},  {18, 8, true},  {19, 6, true},  {20, 6, true},
    {21, 9, true},  {22, 7, true},  {23, 7, true},  {24, 6, true},  {25, 3, true},
    {26, 3, true},  {27, 7, true},
}};

constexpr std::array<DataFileKeyDefinition, 1> CallListKeys = {{{1, 14, false}}};

std::optional<std::string> NumberedName(std::string_view prefix, std::int32_t contestId) {
  if (!IsContestLogId(contestId)) return std::nullopt;
  std::string name(prefix);
  std::string digits = std::to_string(contestId);
  // Pads the id to four digits, so id 12 gives QZLK0012. The id check above keeps the digit count
  // at four or fewer, so the pad count never goes negative.
  name.append(4 - digits.size(), '0');
  return name + digits;
}

}  // namespace

// clang-format off
constinit const DataFileDefinition SetupFileDefinition = {
    "QZSETUP", false, SetupRecord::Size, RecordIdKeys, 1, FlushSetting::BeforeKeys, BuildSetupKey};
constinit const DataFileDefinition Setup2FileDefinition = {
    "QZSETUP2", false, LayoutRecord::Size, RecordIdKeys, 1, FlushSetting::BeforeKeys, BuildLayoutKey};
constinit const DataFileDefinition ContestFileDefinition = {
    "QZKK", false, ContestRecord::Size, ContestKeys, 3, FlushSetting::AfterSetUp, BuildContestKey};
constinit const DataFileDefinition ContestExtraFileDefinition = {
    "QZKZ", false, ContestExtraRecord::Size, RecordIdKeys, 0, FlushSetting::AfterSetUp,
    BuildContestExtraKey};
constinit const DataFileDefinition ContestLogDefinition = {
    "QZLK", true, ContestQsoRecord::Size, ContestQsoKeys, 4, FlushSetting::AfterSetUp,
    BuildContestQsoKey};
constinit const DataFileDefinition TempLogDefinition = {
    "QZLKTEMP", false, ContestQsoRecord::Size, RecordIdKeys, 1, FlushSetting::None, BuildTempLogKey};
// The predecessor's log takes only the first 18 QSO keys, the ones BuildOldContestQsoKey fills.
constinit const DataFileDefinition OldContestLogDefinition = {
    "ZUBK", true, OldContestQsoRecord::Size, std::span(ContestQsoKeys).first(18), 4,
    FlushSetting::None, BuildOldContestQsoKey};
constinit const DataFileDefinition CallListFileDefinition = {
    "QZCCL", false, CallListRecord::Size, CallListKeys, 0, FlushSetting::None, BuildCallListKey};
// clang-format on

bool IsContestLogId(std::int32_t contestId) { return contestId >= 1 && contestId <= MaxContestId; }

std::optional<std::string> ContestLogName(std::int32_t contestId) {
  return NumberedName("QZLK", contestId);
}

std::optional<std::string> ContestLogWorkName(std::int32_t contestId) {
  return NumberedName("QZLW", contestId);
}

std::optional<std::string> OldContestLogName(std::int32_t contestId) {
  return NumberedName("ZUBK", contestId);
}
