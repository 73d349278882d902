// Completion of partly typed dates and times in entry fields.
#pragma once

#include <string>
#include <string_view>

// The typed date completed to "dd.mm.yyyy" where its form allows it (the
// current year where none was typed; a two-digit year gets the current
// century, or 19 from "50" on); other texts come back trimmed. The result
// is not checked for a valid date.
std::string CompleteDateText(std::string_view typed);
// "945" -> "09:45", "1230" -> "12:30", "9:45" -> "09:45"; other texts come
// back trimmed.
std::string CompleteTimeText(std::string_view typed);
