// The road of one WAG QSO without the window: reading the typed date and
// time, the band a typed frequency leads to, the band plan, the RST rules,
// the duplicate test, the numbers of the next QSO, the band-change marker
// record of a multi-operator station, and the save.
#pragma once

#include <cstdint>
#include <string>

#include "contestqsorecord.h"
#include "wagscoring.h"

class DataTable;

// A typed time ("945", "9:45", "09:45", "09:45:30") as seconds since
// midnight; -1 (no time) for a text that does not read completely. 00:00:00
// is a real time.
std::int32_t ReadWagTime(const std::string& typed);
// A typed date as a day number; -1 for a text that does not read completely.
std::int32_t ReadWagDate(const std::string& typed);

// False when the frequency (MHz) lies inside a segment the band plan keeps
// free of contest traffic (bounds included).
bool WagFrequencyAllowed(double mhz);

// The band that a typed frequency leads to. Only the five WAG bands count
// (80 m and 40 m for category 'C'); another band gives Band 0 and the note
// to show.
struct WagBandChoice {
  char Band = 0;
  std::string Note;
};
WagBandChoice WagBandOfFrequency(double mhz, char category);
// The same for a band chosen from the band list: a band other than 80 m or
// 40 m is refused for 'C' with the training-contest note.
WagBandChoice WagBandChosen(char band, char category);
extern const char* const kWagTrainingBandsOnly;
extern const char* const kWagBandPlanNote;

// An RST left by its field: in SSB the third character is a blank, in CW a
// two-character RST gets "9".
std::string CompleteWagRst(const std::string& rst, const std::string& mode);
// An exchange piece: the RST padded to 3 and the number, cut to 9.
std::string WagExchangePiece(const std::string& rst, const std::string& number);
// 'D': a received number of 1 or 2 digits is zero-padded to 3.
std::string PadWagReceivedNumber(const std::string& number);

// Whether the log holds the same base call on the same band and mode.
bool IsWagDuplicate(DataTable* log, const ContestQsoRecord& qso);

// The next per-band serial and per-band number of the band (1 on an empty
// band), and the next QSO number of the log.
struct WagNumbers {
  std::int32_t QsoNumber = 1, BandSerial = 1, BandNumber = 1;
};
WagNumbers NextWagNumbers(DataTable* log, char band);

// Adds the marker record of a band change: band left, the band switched
// to, and the next per-band number of the band left. False when the add
// failed.
bool AddWagBandMarker(DataTable* log, char bandLeft, char bandTo, std::int32_t bandNumber);

// Multi-operator stations (participation type 6) write marker records.
inline bool WagWritesMarkers(std::uint8_t participationType) { return participationType == 6; }

enum class WagSaveResult { Saved, Duplicate, Failed };
// Stores the entry as a new QSO: points, numbers and the QSL-sent mark set,
// the duplicate test repeated, the record added, and only after the add
// succeeded the totals raised and the pending multiplier made permanent.
// A failed add changes neither the totals nor the entry's time.
WagSaveResult SaveWagQso(DataTable* log, WagScore& score, ContestQsoRecord& qso, const WagNumbers& numbers,
                         char qslSend);
