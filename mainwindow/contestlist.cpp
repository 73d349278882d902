/*
 * Builds the texts of the contest list (rows, header, sort names and key ranges) and carries out
 * the list's data commands on the open contest, companion and QSO tables. The row and header
 * builders share the column widths, so captions and cells line up. Deleting removes the QSO files
 * before the companion and contest records, and it stops at the first failure. Converting copies
 * the predecessor's log record by record into the work file, renames that file into place and only
 * then deletes the old log. Every table call reports through ShellStatus: 0 is success, 1 is taken
 * as no record found or the end reached, and anything above 1 is a failure.
 */
#include "contestlist.h"

#include "contestextrarecord.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "datafileopen.h"
#include "datafiles.h"
#include "datatable.h"
#include "keystr.h"
#include "language.h"
#include "oldcontestqsorecord.h"
#include "opdate.h"
#include "programdirectory.h"
#include "recorddoor.h"
#include "shellerror.h"
#include "tablepool.h"
#include "textroutines.h"

namespace {

// Width of the name column in characters. NameColumn cuts names to it and the header pads " Name"
// to it, so both come out the same width.
constexpr int kNameColumnWidth = 26;
constexpr int kHeaderLimit = 255;
constexpr std::int32_t kWorkLogId = 9999;

// The date picture's length plus three blanks. With "dd.mm.yyyy" that is 10 + 3 = 13.
int DateColumnWidth() { return static_cast<int>(std::strlen(kContestDatePicture)) + 3; }

std::string DateColumn(std::int32_t date) {
  // A date of 0 or below becomes blanks of the full column width, so the following column keeps
  // its place.
  if (date <= 0) return std::string(DateColumnWidth(), ' ');
  return FormatDatePicture(kContestDatePicture, date) + "   ";
}

std::string NameColumn(const ContestRecord& contest) {
  // The trailing blank separates the name from the next column. A name of 26 characters or more is
  // cut to 26 and so loses that blank. Shorter names are not padded.
  std::string name = contest.ContestName + " ";
  if (name.size() > kNameColumnWidth) name.resize(kNameColumnWidth);
  return name;
}

namespace fs = std::filesystem;

bool FileThere(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// The data, index and journal files of a table named `name`.
std::vector<std::string> TableFiles(const std::string& name) {
  return {ProgramDirectory + name + ".DAT", ProgramDirectory + name + ".IX", ProgramDirectory + name + ".DIA"};
}

bool AnyFileThere(const std::string& name) {
  const auto files = TableFiles(name);
  return std::any_of(files.begin(), files.end(), FileThere);
}

// Deletes the files of the QSO file that is open, then closes it.
bool DeleteOpenLogFiles(const std::string& name) {
  DeleteTableFiles(QsoTable);
  // The delete's status is taken before CloseContestLog, which can set ShellStatus again.
  const bool ok = ShellStatus == 0;
  CloseContestLog();
  // Success needs both the engine's status and a check on disk that none of the data, index or
  // journal files is left.
  return ok && !AnyFileThere(name);
}

// The fields of the predecessor's QSO record that the conversion takes over:
// they lie at the same offsets in both records. The record id (offset 4) is
// left to the auto-numbering of the QSO file.
struct ByteRange {
  std::size_t from;
  std::size_t to;  // exclusive
};
// Bytes 0 to 7 and 153 to 159 are not copied; they keep what ClearRecordBuffer left in the QSO
// buffer.
constexpr ByteRange kCopiedRanges[] = {{8, 153}, {160, 194}};

// One row of the list: a leading blank, then the three columns split by ';'.
std::string Columns(const std::string& first, const std::string& second, const std::string& third) {
  // Example: Columns("a", "b", "c") gives " a;b;c", which the list view splits at ';' back into
  // three cells.
  std::string row = " ";
  row += first;
  row += ';';
  row += second;
  row += ';';
  row += third;
  return row;
}

}  // namespace

std::string BuildContestListRow(const ContestRecord& contest, int keyNr) {
  // Under the date index the start date comes first, so the first column follows the list's order.
  // Any other key puts the name first.
  if (keyNr == kContestDateKey)
    return Columns(DateColumn(contest.DateFrom), NameColumn(contest), DateColumn(contest.DateTo));
  return Columns(NameColumn(contest), DateColumn(contest.DateFrom), DateColumn(contest.DateTo));
}

ContestListHeader SetContestListHeader(int keyNr) {
  const std::string name = PadString(" Name", kNameColumnWidth);
  const std::string from = PadString(PickLanguageText("Datum (von)", "Date (from)"), DateColumnWidth());
  const std::string to = PadString(PickLanguageText("Datum (bis)", " Date (to) "), DateColumnWidth());
  ContestListHeader result;
  if (keyNr == kContestDateKey) {
    result.Header = " " + from + ";" + name + ";" + to;
    result.Footer = PickLanguageText("Datum", "Date");
  } else {
    result.Header = " " + name + ";" + from + ";" + to;
    result.Footer = "Name";
  }
  // Two hundred blanks are appended and the result is cut to kHeaderLimit, which pads the last
  // caption out.
  result.Header += std::string(200, ' ');
  if (result.Header.size() > kHeaderLimit) result.Header.resize(kHeaderLimit);
  return result;
}

// Positions 0 and 1 of this list become key numbers 1 and 2 through ContestListKeyRange.
std::vector<std::string> InitContestListSorts() { return {"Name", "Datum"}; }

int ContestListKeyRange(int sortIndex, char contestCode, std::string& lowKey, std::string& highKey) {
  // Both bounds are just the code character. The list reads from lowKey and stops at the first key
  // that does not begin with highKey. The return maps sort position 0 to index 1 and position 1 to
  // index 2.
  lowKey = std::string(1, contestCode);
  highKey = lowKey;
  return sortIndex + 1;
}

bool EnsureContestExtraRecord() {
  const ContestRecord contest = ContestDoor().Load();
  // The companion is looked up under its index 1 by the contest's record id, taken from a copy of
  // the contest buffer.
  FindRecord(ContestExtraTable, 1, LongToKeyStr(contest.RecordId));
  if (ShellStatus == 0) return true;
  // Only status 1 (none found) leads to an add. Any other failure returns false and leaves the
  // companion buffer alone.
  if (ShellStatus != 1) return false;
  // The buffer is cleared first; the new record carries only the contest's record id.
  ClearRecordBuffer(ContestExtraTable);
  ContestExtraRecord extra;
  extra.RecordId = contest.RecordId;
  return ContestExtraDoor().Add(extra);
}

DeleteOutcome DeleteContestData(std::int32_t contestId) {
  // An id outside 1..9999 names no QSO file: there are no files to delete.
  if (const auto logName = ContestLogName(contestId)) {
    // If the log cannot be opened, everything stops before any record is touched.
    if (!OpenContestLog(contestId)) return DeleteOutcome::LogNotOpened;
    if (!DeleteOpenLogFiles(*logName)) return DeleteOutcome::LogFilesKept;
  }

  FindRecord(ContestExtraTable, 1, LongToKeyStr(contestId));
  // A missing companion (status 1) is no error, and the contest record is still deleted.
  if (ShellStatus == 0) {
    DeleteRecord(ContestExtraTable, 0);
    if (ShellStatus != 0) return DeleteOutcome::RecordsKept;
  } else if (ShellStatus != 1) {
    return DeleteOutcome::RecordsKept;
  }
  // The contest record is found by its id under index 3, so the delete needs only the id and not
  // the list's position.
  FindRecord(ContestTable, kContestIdKey, LongToKeyStr(contestId));
  if (ShellStatus != 0) return DeleteOutcome::RecordsKept;
  DeleteRecord(ContestTable, 0);
  return ShellStatus == 0 ? DeleteOutcome::Deleted : DeleteOutcome::RecordsKept;
}

namespace {

// The work file of the conversion is also the QSO file of contest 9999.
bool WorkLogIdTaken() {
  const ZKRKeyStr wanted = LongToKeyStr(kWorkLogId);
  ZKRKeyStr key = wanted;
  std::int32_t ref = 0;
  // The engine may land on a neighbouring key, so the id counts as taken only if the key found
  // equals the wanted one.
  FindKeyAndRef(ContestTable, 3, ref, 1, key);
  return ShellStatus == 0 && key == wanted;
}

}  // namespace

ConvertOutcome ConvertContestLog(std::int32_t contestId) {
  // This is checked first: emptying the work file would otherwise delete the QSO file of contest
  // 9999.
  if (WorkLogIdTaken()) return ConvertOutcome::WorkLogInUse;
  const auto oldName = OldContestLogName(contestId);
  const auto target = ContestLogName(contestId);
  const auto work = ContestLogName(kWorkLogId);
  // A missing name means the id names no file. Only the old data file has to exist.
  if (!oldName || !target || !FileThere(ProgramDirectory + *oldName + ".DAT")) return ConvertOutcome::OldLogMissing;
  // Any one of the target's three files refuses the conversion, so an existing QSO file is not
  // overwritten.
  if (AnyFileThere(*target)) return ConvertOutcome::TargetExists;

  // An empty work file: whatever an earlier run left in it goes first.
  if (AnyFileThere(*work) && (!OpenContestLog(kWorkLogId) || !DeleteOpenLogFiles(*work)))
    return ConvertOutcome::WorkFileFailed;
  // The work file is opened again, because DeleteOpenLogFiles closed it.
  if (!OpenContestLog(kWorkLogId)) return ConvertOutcome::WorkFileFailed;
  if (!OpenOldContestLog(contestId)) {
    // The work file opened just before is deleted again.
    DeleteOpenLogFiles(*work);
    return ConvertOutcome::OldLogMissing;
  }

  bool copied = true;
  // The old log is read in the order of its index 1. The loop ends at the first nonzero status,
  // and 1 is the normal end.
  for (FirstRecord(OldLogTable, 1); ShellStatus == 0; NextRecord(OldLogTable, 1)) {
    // Clearing the buffer for each record keeps the bytes that are not copied from carrying over
    // from the previous record.
    ClearRecordBuffer(QsoTable);
    for (const ByteRange& r : kCopiedRanges)
      std::copy(OldLogBuffer + r.from, OldLogBuffer + r.to, QsoBuffer + r.from);
    AddRecord(QsoTable);
    if (ShellStatus != 0) {
      copied = false;
      break;
    }
  }
  // A status above 1 after the loop is a read error, not the end, so the copy fails.
  if (copied && ShellStatus > 1) copied = false;
  if (!copied) {
    CloseOldContestLog();
    // The old log stays as it is, and the partly filled work file is deleted.
    DeleteOpenLogFiles(*work);
    return ConvertOutcome::CopyFailed;
  }
  // The work file is closed before its files are renamed.
  CloseContestLog();

  // The data file moves with its index; the journal of a closed table is
  // not needed any more.
  std::error_code ec;
  const std::string from = ProgramDirectory + *work;
  const std::string to = ProgramDirectory + *target;
  // The data file is renamed first. If the index then fails, the data file is moved back, so
  // neither the work file nor the target is left half there.
  fs::rename(from + ".DAT", to + ".DAT", ec);
  if (!ec) {
    fs::rename(from + ".IX", to + ".IX", ec);
    if (ec) {
      std::error_code back;
      fs::rename(to + ".DAT", from + ".DAT", back);
    }
  }
  if (ec) {
    // When the rename fails, the old log is only closed; it is not deleted.
    CloseOldContestLog();
    return ConvertOutcome::RenameFailed;
  }
  // The outcome of removing the journal does not change the result.
  fs::remove(ProgramDirectory + *work + ".DIA", ec);
  // The old log's files are deleted only now that the data and index files carry the target's
  // name.
  DeleteTableFiles(OldLogTable);
  CloseOldContestLog();
  return ConvertOutcome::Converted;
}

std::string DeleteFailureText(DeleteOutcome outcome) {
  switch (outcome) {
    case DeleteOutcome::Deleted:
      return "";
    case DeleteOutcome::LogNotOpened:
    // Both cases share one message; in either, no record was deleted.
    case DeleteOutcome::LogFilesKept:
      return PickLanguageText("Die QSO-Datei des Contests konnte nicht gel\xF6scht werden. Der Contest bleibt erhalten.",
                              "The QSO file of the contest could not be deleted. The contest is kept.");
    case DeleteOutcome::RecordsKept:
      return PickLanguageText("Der Contest-Eintrag konnte nicht gel\xF6scht werden.",
                              "The contest entry could not be deleted.");
  }
  return "";
}

std::string ConvertFailureText(ConvertOutcome outcome) {
  switch (outcome) {
    case ConvertOutcome::Converted:
      return "";
    case ConvertOutcome::OldLogMissing:
      return PickLanguageText("Das alte Contest-Log wurde nicht gefunden.", "The old contest log was not found.");
    case ConvertOutcome::TargetExists:
      return PickLanguageText("Der Contest hat bereits eine QSO-Datei. Es wurde nichts konvertiert.",
                              "The contest already has a QSO file. Nothing was converted.");
    case ConvertOutcome::WorkLogInUse:
      return PickLanguageText(
          "Die Konvertierung ist nicht m\xF6glich, solange ein Contest mit der Nummer 9999 besteht.",
          "Nothing can be converted while a contest with the number 9999 exists.");
    case ConvertOutcome::WorkFileFailed:
    // All three failures share one message; in each, the old log is not deleted.
    case ConvertOutcome::CopyFailed:
    case ConvertOutcome::RenameFailed:
      return PickLanguageText("Die Konvertierung ist fehlgeschlagen. Das alte Contest-Log bleibt erhalten.",
                              "The conversion failed. The old contest log is kept.");
  }
  // Reached only for a value outside the enumerators.
  return "";
}
