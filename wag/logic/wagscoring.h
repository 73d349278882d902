// The WAG scoring: points of one QSO by participant category, the
// multipliers per band (DXCC prefixes for participants in Germany, DOK
// district letters for all others) and the per-band totals. The state lives
// in WagScore, outside any window, so that the log window, the renumbering
// and tests share it. Band-change marker records (IsBandChangeMarker) are
// skipped by every count.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "contestqsorecord.h"
#include "contestrecord.h"

class DataTable;
class RebuiltLog;

// The five WAG bands in index order 1..5 ('b' 80 m .. 'i' 10 m).
inline constexpr std::array<char, 5> kWagBands = {'b', 'c', 'e', 'g', 'i'};
// 1..5 for a WAG band, 0 for any other letter (callers must test it).
int WagBandIndex(char band);

// The list text of a prefix multiplier: a few prefixes get their own text
// ("GM" and "GM/SC" both "GMsc"), then it is padded or cut to 4.
std::string FoldWagPrefix(const std::string& prefix);

// 0 valid, 1 too short, 2 malformed.
int CheckCallSyntax(const std::string& call);
// The first 'A'..'Z' of the text, 0 when there is none.
char FirstCapitalLetter(const std::string& text);
// True when every character is a digit (also for the empty text).
bool IsAllDigits(const std::string& text);
// A German call: longer than 2 characters, 'D', then 'A'..'H', 'J'..'P' or 'R'.
bool IsGermanWagCall(const std::string& call);

// Points of one QSO for the participant category.
std::uint8_t WagQsoPoints(const ContestQsoRecord& qso, char category);

// Whether the entry may be saved; the numbers are the typed exchange texts.
bool WagQsoComplete(const ContestQsoRecord& qso, char category, const std::string& receivedNumber,
                    const std::string& sentNumber);
// Why an entry may not be saved, checked in the order of WagQsoComplete:
// the field that lacks and the message (German, the English twin second);
// Gap None when the entry is complete. `dateTyped` and `timeTyped` tell an
// unreadable text from an empty field.
enum class WagEntryGap { None, Call, Date, Time, Received, Call2, Sent };
struct WagEntryLack {
  WagEntryGap Gap = WagEntryGap::None;
  std::string German, English;
};
WagEntryLack WagEntryRefusal(const ContestQsoRecord& qso, char category, const std::string& receivedNumber,
                           const std::string& sentNumber, bool dateTyped, bool timeTyped);
// Every field that keeps the entry from being saved, each once, in the same
// order; empty when the entry is complete.
std::vector<WagEntryLack> WagEntryLacks(const ContestQsoRecord& qso, char category, const std::string& receivedNumber,
                                        const std::string& sentNumber, bool dateTyped, bool timeTyped);

// The multiplier state of the log window.
struct WagScore {
  char Category = 'D';
  char CurrentBand = 'b';
  std::array<std::string, 99> PrefixMultiList;  // " ." = empty
  std::array<char, 26> DistrictLetterList{};    // '.' = empty
  std::string PendingPrefixMulti;
  char PendingLetterMulti = 0;
  std::int32_t BandPoints = 0, BandMultipliers = 0, QsoCounter = 1, BandQsos = 0;
  std::array<std::int32_t, 5> PointsByBand{}, QsosByBand{}, MultipliersByBand{};
  char LastQsoBand = 0;

  WagScore();
  bool ByPrefix() const { return Category == 'D'; }
  // Empties the multiplier list of the current band.
  void ClearList();
};

// Whether the log already holds the record's multiplier on the record's band
// (key 10 band + prefix, or key 14 band + district letter). The table's
// record buffer is kept as it was. A failing search counts as not found.
bool WagMultiWorked(DataTable* log, const ContestQsoRecord& qso, char category);
// The multiplier text that a QSO carries: its folded prefix or its letter
// when the log does not hold that multiplier on its band yet, else empty.
// The renumbering asks the log it rebuilds.
std::string WagMultiText(DataTable* log, const ContestQsoRecord& qso, char category);
std::string WagMultiText(RebuiltLog& log, const ContestQsoRecord& qso, char category);

// What RegisterWagMulti did, for the display.
struct WagMultiShown {
  bool Worked = false;  // already in the log: the edits showing Text turn green
  int Slot = 0;         // a new multiplier's slot from 1 (0: not shown, list full)
  std::string Text;     // the list text
};
// Decides whether the record brings a new multiplier on the current band and
// enters it into the list; sets the record's MultiText1.
WagMultiShown RegisterWagMulti(WagScore& score, ContestQsoRecord& qso, DataTable* log);
// Takes the pending multiplier out of the list again; returns its slot (0:
// nothing was pending).
int WithdrawWagMulti(WagScore& score);
// Rebuilds the current band's list from the log; with totals also the
// per-band points, QSOs and multipliers. Clears the pending values.
void RecountWagMultis(WagScore& score, DataTable* log, bool withTotals);
// Makes the band current: its list rebuilt from the log, its running
// totals taken from the per-band totals.
void SelectWagBand(WagScore& score, char band, DataTable* log);
// Adds a saved QSO's points and count to the totals and makes the pending
// multiplier permanent.
void CountSavedWagQso(WagScore& score, std::uint16_t points);

// The per-band QSO and multiplier counts of the log as stored in the
// contest record (the points come from the score); progress gets the number
// of records read.
void CountWagBandTotals(DataTable* log, char category, ContestRecord& contest,
                        const std::function<void(std::int32_t)>& progress = {});

// The score labels of the evaluation panel.
struct WagTotalsText {
  std::array<std::string, 5> Qsos, Multipliers, Points;
  std::string QsoSum, MultiSum, PointSum, Score;
};
WagTotalsText WagBandTotalsText(const WagScore& score);
