/*
 * Measures the QSO columns in one pass over the log. Each column starts at its multiplier name's
 * width or at zero, grows to the widest trimmed value, and then gets its two blanks and its
 * heading minimum.
 */
#include "qsocolumns.h"

#include <algorithm>
#include <string>

#include "opstring.h"

QsoColumnWidths MeasureQsoColumns(const ContestRuleSet& rules, const std::vector<ContestQsoRecord>& qsos) {
  QsoColumnWidths w;
  for (std::size_t n = 0; n < 3; ++n) w.Multiplier[n] = static_cast<int>(rules.MultiplierNames[n].size());
  const bool thirdColumn = !rules.MultiplierNames[2].empty();
  auto raise = [](int& width, const std::string& s) {
    width = std::max(width, static_cast<int>(TrimBlanks(s).size()));
  };
  for (const ContestQsoRecord& q : qsos) {
    raise(w.Received, q.GetReceivedExchange());
    raise(w.Sent, q.GetSentExchange());
    raise(w.Call, q.Call);
    raise(w.Points, FormatLongByPicture("#####", q.Points));
    raise(w.Multiplier[0], q.MultiText1);
    raise(w.Multiplier[1], q.MultiText2);
    if (thirdColumn) raise(w.Multiplier[2], q.Call2);
  }
  // Example: a widest received exchange of 5 gives max(7, 9) = 9; one of 8 gives 10.
  w.Received = std::max(w.Received + 2, 9);
  w.Sent = std::max(w.Sent + 2, 9);
  w.Call = std::max(w.Call + 2, 8);
  for (int& m : w.Multiplier) m += 2;
  w.Points = std::max(w.Points, 1);
  return w;
}
