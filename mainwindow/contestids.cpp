// The replacement log is the companion file's QZKZ.MSG, the file a rebuild
// logs its dropped records to; Windows-1252 text with CR LF line ends,
// appended to (created when missing). Per replaced record:
//   "Companion record of Id " n " without contest record replaced - Dump follows" CR LF
//   <the record's 11608 bytes as they were> CR LF CR LF
#include "contestids.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "datafileopen.h"
#include "datatable.h"
#include "keystr.h"
#include "programdirectory.h"
#include "recorddoor.h"
#include "shellerror.h"

namespace {

constexpr std::int32_t kWorkLogId = 9999;  // the conversion's work file QZLK9999

// The highest id of the key `keyNr`, whose keys are the id alone; 0 when the
// file has none.
std::int32_t HighestKeyedId(DataTable* table, int keyNr) {
  ZKRKeyStr key(kMaxKeyStrLength, '\xFF');
  std::int32_t ref = std::numeric_limits<std::int32_t>::max();
  FindKeyAndRef(table, keyNr, ref, -1, key);
  if (ShellStatus != 0 || key.size() != 5 || !IsLongKeyStr(key)) return 0;
  return std::max(KeyStrToLong(key), 0);
}

// The number of a QSO file name "QZLK" + four digits + extension, else 0.
std::int32_t QsoFileNumber(const std::string& fileName) {
  std::string upper = fileName;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  const std::size_t dot = upper.find('.');
  if (dot != 8 || upper.compare(0, 4, "QZLK") != 0) return 0;
  std::int32_t number = 0;
  for (std::size_t i = 4; i < 8; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(upper[i]))) return 0;
    number = number * 10 + (upper[i] - '0');
  }
  return number == kWorkLogId ? 0 : number;
}

std::int32_t HighestQsoFileNumber() {
  std::int32_t highest = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(ProgramDirectory.empty() ? "." : ProgramDirectory, ec), end;
       !ec && it != end; it.increment(ec))
    highest = std::max(highest, QsoFileNumber(it->path().filename().string()));
  return highest;
}

void LogReplacedCompanion(std::int32_t id, const std::uint8_t* record) {
  std::ofstream log(ProgramDirectory + "QZKZ.MSG", std::ios::binary | std::ios::app);
  log << "Companion record of Id " << id << " without contest record replaced - Dump follows\r\n";
  log.write(reinterpret_cast<const char*>(record), ContestExtraRecord::Size);
  log << "\r\n\r\n";
}

}  // namespace

std::int32_t NextContestId() {
  constexpr int kContestIdKey = 3;
  const std::int32_t highest = std::max({HighestKeyedId(ContestTable, kContestIdKey),
                                         HighestKeyedId(ContestExtraTable, 1), HighestQsoFileNumber()});
  const std::int32_t next = highest + 1;
  return next < kWorkLogId ? next : 0;
}

bool AddContestExtraRecord(const ContestExtraRecord& extra) {
  ClearRecordBuffer(ContestExtraTable);
  ContestExtraRecord added = extra;
  if (ContestExtraDoor().Add(added)) return true;
  FindRecord(ContestExtraTable, 1, LongToKeyStr(extra.RecordId));
  if (ShellStatus != 0) return false;
  LogReplacedCompanion(extra.RecordId, ContestExtraBuffer);
  return ContestExtraDoor().Modify(extra);
}
