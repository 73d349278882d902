/*
 * Splits and builds the slash-separated exchange text. SplitExchange takes the report from the
 * first three characters and cuts the rest into up to three fields, each fitted to its capacity.
 * ComposeExchange pads the report to 3 and joins the fields with slashes.
 */
#include "exchangetext.h"

#include <algorithm>

namespace {

std::string Cut(std::string_view text, std::size_t width) {
  return std::string(text.substr(0, std::min(text.size(), width)));
}

// Splits `head` at its first "/" into head and tail; false without one.
bool SplitAtSlash(std::string& head, std::string& tail) {
  const std::size_t slash = head.find('/');
  if (slash == std::string::npos) return false;
  tail = head.substr(slash + 1);
  head.resize(slash);
  return true;
}

}  // namespace

ExchangeParts SplitExchange(std::string_view text, const ExchangeCapacities& capacities) {
  ExchangeParts parts;
  // The report never exceeds 3 characters, even with a larger capacity.
  parts.Rst = Cut(text, std::min<std::size_t>(3, capacities.Rst));
  std::string field1 = text.size() > 3 ? Cut(text.substr(3), capacities.Field1) : std::string();
  std::string field2;
  std::string field3;
  // Field 3 is split off field 2 only after a first slash was found.
  if (SplitAtSlash(field1, field2)) SplitAtSlash(field2, field3);
  parts.Field1 = Cut(field1, capacities.Field1);
  parts.Field2 = Cut(field2, capacities.Field2);
  parts.Field3 = Cut(field3, capacities.Field3);
  return parts;
}

std::string ComposeExchange(std::string_view rst, std::string_view field1, std::string_view field2,
                            std::string_view field3) {
  std::string text = Cut(rst, 3);
  text.resize(3, ' ');
  text += field1;
  if (!field2.empty() || !field3.empty()) {
    text += '/';
    text += field2;
  }
  if (!field3.empty()) {
    text += '/';
    text += field3;
  }
  return text;
}
