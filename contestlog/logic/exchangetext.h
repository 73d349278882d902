// The exchange of one direction of a QSO as one text, and its fields.
//
// An exchange text is at most 20 characters:
//   characters 1-3  the report, padded with blanks to 3
//   then            field 1
//   then            "/" and field 2, when field 2 or field 3 is not empty
//   then            "/" and field 3, when field 3 is not empty
// so "599" + "12" + "" + "ABC" is "59912//ABC". The QSO record keeps it in
// four pieces (ContestQsoRecord::SetSentExchange and its twins).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct ExchangeParts {
  std::string Rst;
  std::string Field1;
  std::string Field2;
  std::string Field3;
};

// The capacities of the parts that SplitExchange fills; each part is cut to
// its own. Field 1 is cut before it is split further.
struct ExchangeCapacities {
  std::size_t Rst = 3;
  std::size_t Field1 = 255;
  std::size_t Field2 = 255;
  std::size_t Field3 = 255;
};

// Report = characters 1-3; the rest is field 1, split at its first "/" into
// field 1 and field 2, and field 2 at its first "/" into field 2 and field 3
// (a further "/" stays inside field 3).
ExchangeParts SplitExchange(std::string_view text, const ExchangeCapacities& capacities = {});

// The text of a report and three fields (not cut: the record's packer cuts
// it to 20 when it stores it).
std::string ComposeExchange(std::string_view rst, std::string_view field1, std::string_view field2,
                            std::string_view field3);
