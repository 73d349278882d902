// Commands of the log window whose windows come later: until then they do
// nothing.
#include "contestlogstd.h"

void TContestLogStd::EditQso(TqvBrow*) {}
void TContestLogStd::ShowAgeOverview() {}
