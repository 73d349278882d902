/*
 * Splits bytes into lines at CR LF, a lone LF or a lone CR, without the line ends.
 */
#include "textlines.h"

std::vector<std::string> SplitTextLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      // CR LF counts as one end, so "a\r\n\nb" gives "a", "" and "b".
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line += c;
    }
  }
  // Trailing text without a line end still forms a line, and empty input yields no lines.
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}
