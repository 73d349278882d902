// Record ids of new contests and their companion records.
//
// A contest's id names its QSO file (QZLK + four digits), so an id must not
// come back while anything of an earlier contest with that id may still
// exist: after a damaged contest file was rebuilt, its lost contest can
// leave a companion record in QZKZ and a QSO file behind.
#pragma once

#include <cstdint>

#include "contestextrarecord.h"

// One above the highest id in the contest file (QZKK), the companion file
// (QZKZ) and the names of the QSO files in ProgramDirectory; 0 when that id
// would name no QSO file of its own (above 9998: 9999 is the conversion's
// work file). Both files are open; their record buffers are left alone.
std::int32_t NextContestId();

// Adds `extra` to the companion file. A record with the same id that is
// already there has no contest any more (the id was just given to a new
// contest): it is dumped to the companion file's log and replaced. The
// companion buffer then holds `extra`; false when neither worked.
bool AddContestExtraRecord(const ContestExtraRecord& extra);
