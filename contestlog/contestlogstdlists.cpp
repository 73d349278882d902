// The log window's list windows: the QSO list, the call search and the band
// log, each a TKorrekturstd that keeps its place and size in the log window
// between openings.
#include <memory>

#include "contestlogstd.h"
#include "korrekturstd.h"
#include "qtmodal.h"

void TContestLogStd::btnKorrekturClick() { OpenListWindow(ListMode::QsoList); }

void TContestLogStd::btnCallsucheClick() { OpenListWindow(ListMode::CallSearch); }

void TContestLogStd::btnBandlisteClick() { OpenListWindow(ListMode::BandLog); }

void TContestLogStd::OpenListWindow(ListMode mode) {
  auto window = std::make_unique<TKorrekturstd>(this, RuleSet, mode == ListMode::BandLog ? CurrentBand : 0, mode);
  const auto& [left, top, width, height] = ListWindowBounds;
  if (width > 0) window->setGeometry(left, top, width, height);
  ShowModal(*window);
  const QRect shown = window->geometry();
  ListWindowBounds = {shown.x(), shown.y(), shown.width(), shown.height()};
  window.reset();
  if (mode != ListMode::CallSearch) PrepareNextQso();
}
