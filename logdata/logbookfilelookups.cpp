/*
 * Answers each lookup from one of the family's files: it opens the file, finds by key, copies out
 * the answer and then closes the file. Because the copy is made before closing, the result never
 * refers to the table buffer. Any status other than 0 from the find counts as not found.
 */
#include "logbookfilelookups.h"

#include "callsign.h"
#include "datatable.h"
#include "keystr.h"
#include "lookupfields.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "recordbytes.h"
#include "shellerror.h"
#include "textroutines.h"

namespace {

constexpr std::size_t kLogNoteRecordSize = 314;
constexpr std::size_t kCallNoteRecordSize = 298;

// The record of the key in the open table's buffer; none when not found.
std::optional<std::string> FindInto(DataTable* table, const std::uint8_t* buffer, int keyNr,
                                    const ZKRKeyStr& key, std::size_t size) {
  FindRecord(table, keyNr, key);
  if (ShellStatus != 0) return std::nullopt;
  // Copies the fixed record length of the buffer, zero bytes included.
  return std::string(reinterpret_cast<const char*>(buffer), size);
}

// Call, date and time as the note and QSL-via keys hold them.
ZKRKeyStr QsoKey(std::string_view call, std::int32_t date, std::int32_t time) {
  // The call is padded to 14 characters and followed by the date and time in key form.
  return PadString(call, 14) + DateToKeyStr(date) + TimeToKeyStr(time);
}

}  // namespace

std::optional<std::string> LogbookFileLookups::FindLogNoteRecord(std::string_view call,
                                                                 std::int32_t date,
                                                                 std::int32_t time,
                                                                 int keyChoice) {
  if (!OpenLogNoteFile()) return std::nullopt;
  // keyChoice 1 searches key 1 with LongToKeyStr(1) put before the QSO key. Any other value
  // searches key 2 with the QSO key alone.
  const ZKRKeyStr key =
      keyChoice == 1 ? LongToKeyStr(1) + QsoKey(call, date, time) : QsoKey(call, date, time);
  auto record = FindInto(LogNoteTable, LogNoteBuffer, keyChoice == 1 ? 1 : 2, key,
                         kLogNoteRecordSize);
  CloseLogNoteFile();
  return record;
}

std::optional<std::string> LogbookFileLookups::FindCallNoteRecord(std::string_view call) {
  if (!OpenCallNoteFile()) return std::nullopt;
  // Call notes are keyed by the base call, padded to 10 characters.
  auto record = FindInto(CallNoteTable, CallNoteBuffer, 1, PadString(BaseCall(call, true), 10),
                         kCallNoteRecordSize);
  CloseCallNoteFile();
  return record;
}

std::optional<std::string> LogbookFileLookups::FindCountyRecord(std::string_view) {
  return std::nullopt;
}

std::optional<std::string> LogbookFileLookups::FindQslViaEntry(std::string_view call,
                                                               std::int32_t date,
                                                               std::int32_t time) {
  if (!OpenQslViaFile()) return std::nullopt;
  std::optional<std::string> manager;
  FindRecord(QslViaTable, 1, QsoKey(call, date, time));
  if (ShellStatus == 0) manager = ReadShortString(QslViaBuffer, 27, 35);
  CloseQslViaFile();
  return manager;
}

std::optional<std::string> LogbookFileLookups::FindCallbookField(std::string_view baseCall,
                                                                 int n) {
  if (!OpenCallbookFile()) return std::nullopt;
  std::optional<std::string> text;
  FindRecord(CallbookTable, 1, PadString(baseCall, 10));
  if (ShellStatus == 0) {
    // A found record always gives a string, even when the field that ReadCallbookField fills is
    // empty.
    text.emplace();
    ReadCallbookField(n, *text);
  }
  CloseCallbookFile();
  return text;
}
