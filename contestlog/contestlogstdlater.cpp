// Steps of the log window that the points, the multipliers, the recount,
// the renumbering, the score display, the prefill with the member lists
// and the window's commands fill. Until then they leave the window and the
// files as they are.
#include "contestlogstd.h"
#include "logopening.h"

void TContestLogStd::RefreshEntryMultiplier() {}
void TContestLogStd::PrefillExchange() {}
bool TContestLogStd::DetermineQsoPrefix() { return true; }
void TContestLogStd::AddToMemberList(const std::string&, const std::string&) {}
void TContestLogStd::ShowScoreSummary() {}
void TContestLogStd::RecountContestTotals() {}
void TContestLogStd::RenumberLog() {}
void TContestLogStd::ShowBandScore() {}
void TContestLogStd::SwitchBand(char) {}
void TContestLogStd::FormKeyDown(int&) {}
void TContestLogStd::EditQso(TqvBrow*) {}
void TContestLogStd::btnKorrekturClick() {}
void TContestLogStd::btnCallsucheClick() {}
void TContestLogStd::btnBandlisteClick() {}
void TContestLogStd::btnadifimportClick() {}
void TContestLogStd::ShowAgeOverview() {}
void TContestLogStd::WithdrawEntryMultipliers() {}
void TContestLogStd::DetermineMultiplier(ContestQsoRecord&) {}

// The totals come with the recount; the band of the last QSO is known now.
void TContestLogStd::RescoreLog(bool) {
  if (FilesOpen()) LastLoggedBand = FindLastLoggedBand();
}
