// The contest list of the main window and the data work of its commands:
// row and header texts, the sort orders and their key ranges, the companion
// record, deleting a contest with its QSO file and converting a contest log
// of the predecessor product.
//
// Everything works on the open contest files (ContestBuffer of QZKK,
// ContestExtraBuffer of QZKZ); deleting and converting name their contest
// by its id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contestrecord.h"

// Index 1 of QZKK orders by code and name, index 2 by code and start date.
inline constexpr int kContestNameKey = 1;
inline constexpr int kContestDateKey = 2;
inline constexpr int kContestIdKey = 3;
inline constexpr char kContestDatePicture[] = "dd.mm.yyyy";

// The row of a contest: columns separated by ';', in the order of the index.
std::string BuildContestListRow(const ContestRecord& contest, int keyNr);

struct ContestListHeader {
  std::string Header;  // captions separated by ';', at most 255 characters
  std::string Footer;  // the sort's name
};
ContestListHeader SetContestListHeader(int keyNr);

// The sort list: "Name" (index 1) and "Datum" (index 2).
std::vector<std::string> InitContestListSorts();
// The index of a sort entry and its key range (both the contest code).
int ContestListKeyRange(int sortIndex, char contestCode, std::string& lowKey, std::string& highKey);

// Finds the companion record of the contest in the contest buffer and adds
// an empty one (with the contest's record id) when there is none. The
// companion buffer then holds it; false when it could not be read or added.
bool EnsureContestExtraRecord();

enum class DeleteOutcome { Deleted, LogNotOpened, LogFilesKept, RecordsKept };
// Deletes the QSO file of the contest with this record id (data, index and
// journal), then its companion and its contest record; the records are
// deleted only when the files are gone. The caller takes the id when the
// operator is asked, not from the buffers afterwards.
DeleteOutcome DeleteContestData(std::int32_t contestId);

enum class ConvertOutcome {
  Converted,
  OldLogMissing,
  TargetExists,
  WorkLogInUse,
  WorkFileFailed,
  CopyFailed,
  RenameFailed
};
// Turns the predecessor's log ZUBK + id of the contest with this record id
// into its QSO file QZLK + id, through the work file QZLK9999, which is
// emptied first. Refused when QZLK + id exists or while a contest with id
// 9999 (whose QSO file the work file is) exists; the old log is deleted only
// after the converted file (data and index) is in place.
ConvertOutcome ConvertContestLog(std::int32_t contestId);

// The messages of the outcomes that are failures (empty for success).
std::string DeleteFailureText(DeleteOutcome outcome);
std::string ConvertFailureText(ConvertOutcome outcome);
