// What the log window does to the open QSO file (QsoTable) when it opens:
// band-change records are cleaned, the need of a renumbering is found, and
// the band of the last QSO and the last QSO of a band are looked up.
#pragma once

#include <cstdint>

// Empties the lookup and multiplier fields of every band-change record and
// writes it back; the number of records changed.
int ClearMarkerRecords();
// True when the file is empty or its last record by key 19 has no
// multiplier text in column 1 or 2: the log needs renumbering first.
bool LogNeedsRenumbering();
// The band of the last record by record id (a band-change record gives the
// band it changed to); 0 for an empty file.
char FindLastLoggedBand();
// Reads the last QSO of the band (key 12: highest per-band number first)
// into the record buffer by key 8; false when the band has none.
bool FindLastQsoOfBand(char band);
