// Steps of the log window that the prefill with the member lists, the
// window's commands and the windows they open fill. Until then they leave
// the window and the files as they are.
#include "contestlogstd.h"

void TContestLogStd::PrefillExchange() {}
void TContestLogStd::AddToMemberList(const std::string&, const std::string&) {}
void TContestLogStd::SwitchBand(char) {}
void TContestLogStd::FormKeyDown(int&) {}
void TContestLogStd::EditQso(TqvBrow*) {}
void TContestLogStd::btnKorrekturClick() {}
void TContestLogStd::btnCallsucheClick() {}
void TContestLogStd::btnBandlisteClick() {}
void TContestLogStd::btnadifimportClick() {}
void TContestLogStd::ShowAgeOverview() {}
