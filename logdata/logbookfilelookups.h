// The lookups of the log-format field access answered from the family's
// files: log notes (QZLNOTE), call notes (QZCNOTE), QSL-via entries
// (QZQSLVIA) and the callbook (QZCBUCH). Each lookup opens its file, finds
// the record by key and closes the file again; a file that cannot be opened
// or a record that is not found gives no answer. The county table belongs
// to the logbook programs and is not opened here: it never answers.
#pragma once

#include "logformatfields.h"

class LogbookFileLookups : public LogbookLookups {
 public:
  std::optional<std::string> FindLogNoteRecord(std::string_view call, std::int32_t date,
                                               std::int32_t time, int keyChoice) override;
  std::optional<std::string> FindCallNoteRecord(std::string_view call) override;
  std::optional<std::string> FindCountyRecord(std::string_view countyCode) override;
  std::optional<std::string> FindQslViaEntry(std::string_view call, std::int32_t date,
                                             std::int32_t time) override;
  std::optional<std::string> FindCallbookField(std::string_view baseCall, int n) override;
};
