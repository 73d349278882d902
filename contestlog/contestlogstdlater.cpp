// Steps of the log window that the saving, the duplicate rules, the
// points, the multipliers, the recount, the renumbering, the prefill and
// the window's commands fill. Until then they leave the window and the
// files as they are.
#include "contestlogstd.h"
#include "logopening.h"

void TContestLogStd::PrepareNextQso() {}
void TContestLogStd::ShowQsoRecordInEntry() {}
void TContestLogStd::timerzeitTimer() {}
void TContestLogStd::CheckDuplicate() {}
bool TContestLogStd::CheckDuplicateBeforeSave() { return true; }
void TContestLogStd::RefreshEntryMultiplier() {}
void TContestLogStd::PrefillExchange() {}
void TContestLogStd::btnSpeichernClick() {}
void TContestLogStd::RecountContestTotals() {}
void TContestLogStd::RenumberLog() {}
void TContestLogStd::ShowBandScore() {}
void TContestLogStd::SwitchBand(char) {}
void TContestLogStd::FormKeyDown(int&) {}

// The totals come with the recount; the band of the last QSO is known now.
void TContestLogStd::RescoreLog(bool) {
  if (FilesOpen()) LastLoggedBand = FindLastLoggedBand();
}
