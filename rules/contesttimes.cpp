/*
 * Reads contest dates through the "dd.mm.yyyy" picture, and checks times by hand for shape and
 * range before passing them to the matching time picture.
 */
#include "contesttimes.h"

#include <cctype>

#include "opdate.h"

std::int32_t ReadContestDate(std::string_view text) { return ParseDatePicture("dd.mm.yyyy", text); }

bool IsContestTime(std::string_view text) {
  if (text.size() != 5 && text.size() != 8) return false;
  // Both characters must be digits and their value below limit; for hours, "23" passes and "24"
  // fails.
  auto number = [&](std::size_t at, int limit) {
    return std::isdigit(static_cast<unsigned char>(text[at])) && std::isdigit(static_cast<unsigned char>(text[at + 1])) &&
           (text[at] - '0') * 10 + (text[at + 1] - '0') < limit;
  };
  // The length is checked first, so the reads at positions 5 to 7 happen only for an
  // eight-character text.
  return number(0, 24) && text[2] == ':' && number(3, 60) && (text.size() == 5 || (text[5] == ':' && number(6, 60)));
}

std::int32_t ReadContestTime(std::string_view text) {
  // An empty text yields 0, the same value as "00:00".
  if (text.empty()) return 0;
  if (!IsContestTime(text)) return -1;
  return ParseTimePicture(text.size() == 8 ? "hh:mm:ss" : "hh:mm", text);
}
