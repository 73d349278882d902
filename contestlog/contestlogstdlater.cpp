// Steps of the log window that the prefill with the member lists and the
// window's commands fill. Until then they leave the window and the files as
// they are.
#include "contestlogstd.h"

void TContestLogStd::PrefillExchange() {}
void TContestLogStd::AddToMemberList(const std::string&, const std::string&) {}
void TContestLogStd::SwitchBand(char) {}
void TContestLogStd::FormKeyDown(int&) {}
