// The stored records a writer reads in one go before it writes: the QSOs
// of the open QSO file walked in the order of one of its keys, and the
// first record of the setup file.
#pragma once

#include <optional>
#include <vector>

#include "contestqsorecord.h"
#include "setuprecord.h"

// The QSOs of the open QSO file in the order of the key; none when no QSO
// file is open.
std::vector<ContestQsoRecord> QsosInKeyOrder(int keyNumber);

// Record 1 of the setup file, which is opened and closed again; nothing
// when the file cannot be opened or holds no record.
std::optional<SetupRecord> ReadSetupRecord();
