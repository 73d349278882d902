// The box that tells the user that a damaged table was rebuilt and lost
// records on the way: which data file, how many records, and the log file
// (.MSG) that holds what was kept of them.
#pragma once

#include <string>

#include "rebuild.h"

std::string RebuildLossText(const RebuildLoss& loss);
// One box per rebuild that dropped records since the last call.
void ShowRebuildLosses();
