// The column widths of the QSO lines that the QSO list, the log files and
// the band list share, measured over the QSOs of the log before a line is
// written.
#pragma once

#include <array>
#include <vector>

#include "contestqsorecord.h"
#include "contestruleset.h"

// Each width is the widest trimmed value of its column plus two blanks,
// at least as wide as its heading: "RCVD  "/"SENT  " 9, "CALL " 8, a
// multiplier column its name + 2. Points has no blanks and at least 1.
struct QsoColumnWidths {
  int Received = 0, Sent = 0, Call = 0, Points = 0;
  // The columns of the three multiplier names: MultiText1, MultiText2 and
  // (measured only when the third name is set) Call2.
  std::array<int, 3> Multiplier{};
};

QsoColumnWidths MeasureQsoColumns(const ContestRuleSet& rules, const std::vector<ContestQsoRecord>& qsos);
