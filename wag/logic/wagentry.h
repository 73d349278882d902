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

// A frequency as the QSO record holds it (a 4-byte float) back as it was
// typed (four decimals): 3.58 rather than 3.5799999.
double WagFrequencyAsTyped(float mhz);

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

// The sent number an entry starts with: 'D' the own DOK, without one the
// serial; 'A' the serial; 'C' the district letter of the own DOK (a blank
// when it has none) + " " + the number of participations, cut to 6; 'E'
// nothing. The serial is written by picture "#@@@".
std::string WagSentNumberPreset(char category, const std::string& ownDok, const std::string& participations,
                                std::int32_t serial);
// The highest serial the log's QSOs were sent (a sent number of digits
// only; 0 when there is none). A deletion closes the gap in the QSO
// numbers, but a serial once sent is not sent again.
std::int32_t HighestWagSentSerial(DataTable* log);
// The DOK the callbook learns from a saved QSO: the partner's DOK in every
// category whose exchange holds one ('A' and 'D' received, 'E' the heard
// station's sent one), for a German call, and not a number; else empty.
std::string WagCallbookDok(const ContestQsoRecord& qso, char category);

// Whether the log holds the same base call on the same band and mode.
bool IsWagDuplicate(DataTable* log, const ContestQsoRecord& qso);

// The next per-band serial and per-band number of the band (1 on an empty
// band), and the next QSO number of the log.
struct WagNumbers {
  std::int32_t QsoNumber = 1, BandSerial = 1, BandNumber = 1;
};
WagNumbers NextWagNumbers(DataTable* log, char band);

// The marker record of a band change: band left, the band switched to, and
// the next per-band number of the band left.
ContestQsoRecord WagBandMarker(char bandLeft, char bandTo, std::int32_t bandNumber);
// Adds the marker record of a band change. False when the add failed.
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

// The entry's edits as typed.
struct WagEntryTexts {
  std::string Call, Name, Qth, Date, Time, ReceivedRst, ReceivedNumber, SentRst, SentNumber, Call2;
  float Frequency = 0;
};
// Copies the typed entry into the record: the call with '-' and blanks as
// '/', name and QTH capitalised into one text, date and time read (-1 when
// they do not read completely), the exchange pieces rebuilt, slashed zeros
// back to '0'. The band stays as it is. Returns the partner's name.
std::string WagEntryToRecord(const WagEntryTexts& typed, ContestQsoRecord& qso);

// The partner's DOK in the record, from the exchange piece that carries it
// (RST padded to 3, then the DOK): DOK parts 1 and 2 are characters 4-9 and
// 10-11 of the piece; with `withLetter` the district letter is the first
// capital of the DOK part (never of the report), 0 when there is none.
// Without a DOK the parts are empty and the letter 0.
void SetWagDistrict(ContestQsoRecord& qso, const std::string& piece, bool withLetter);

// The partner's name from the callbook, else from the call data file;
// empty when neither has one. The tables' buffers are kept.
std::string LookUpWagName(const std::string& call);
// The partner's DOK from the callbook, else from the call data file.
std::string LookUpWagDok(const std::string& call);
// The received piece with the partner's DOK looked up, when the number part
// is blank and a DOK is known; else as it was.
std::string PrefillWagDok(const std::string& receivedPiece, const std::string& call);
// Writes the DOK into the callbook record of the call, creating the record
// when there is none. False when it could not be stored.
bool StoreWagCallbookDok(const std::string& call, const std::string& dok);

// The prefix and points of an entry: for 'D' the call's entity from the
// prefix file (its second prefix text when it has one, else its DXCC
// prefix). False when a call longer than 2 characters has no prefix; a
// fixed prefix stays as it is.
bool WagPrefixMulti(ContestQsoRecord& qso, char category);
