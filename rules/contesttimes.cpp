#include "contesttimes.h"

#include "opdate.h"

std::int32_t ReadContestDate(std::string_view text) { return ParseDatePicture("dd.mm.yyyy", text); }

std::int32_t ReadContestTime(std::string_view text) {
  return ParseTimePicture(text.size() == 8 ? "hh:mm:ss" : "hh:mm", text);
}
