// The rows and the header of the log window's list and of its QSO list,
// call search and band log windows: one text per row whose cells are joined
// with "; " (the cells after the first multiplier cell with ";" alone), one
// header whose captions are joined with ";". The grid splits both at ";".
//
// Also what a deletion from these lists decides without the window: the
// question, whether the renumbering will move any number, and the index and
// key range of each list window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "contestqsorecord.h"
#include "contestrecord.h"
#include "contestruleset.h"

// What the row and the header depend on, taken once from the rule set.
struct LogListColumns {
  std::array<std::string, 3> MultiplierNames;  // an empty name shows no column
  bool Swl = false;                            // two stations heard per entry
  char ContestCode = 0;
  // Contest 'k': whether a call counts as a call multiplier (third column).
  std::function<bool(const std::string&)> IsCallMultiplier;
};
LogListColumns LogListColumnsOf(const ContestRuleSet& rules, char contestCode);

// The header in the language of LanguageFlag, padded with blanks and cut to
// 255 characters.
std::string BuildLogHeader(const LogListColumns& columns);
// The row of a QSO or of a band-change record. Rows of an ordinary entry are
// upper case; a record marked 1 starts with the character code 1.
std::string BuildLogRow(const ContestQsoRecord& qso, const LogListColumns& columns);

// The stored width of grid column n (from 1); 0 lets the list choose.
int StoredColumnWidth(const ContestRecord& contest, int column);
// The widths of the grid's columns (0-based) into the contest record; the
// columns beyond its twenty places are not kept.
void StoreColumnWidths(ContestRecord& contest, const std::function<int(int)>& widthOf, int columnCount);

// "Eintrag <call> löschen?": call and "Eintrag " cut to 20 characters, the
// whole to 29.
std::string DeleteQuestion(const std::string& call);
// Whether deleting the QSO numbered `deleted` makes the renumbering move
// the numbers of later QSOs: not when the station sends the running QSO
// number (the numbers were given out on the air) and not when no QSO has a
// higher number.
bool DeleteMovesNumbers(const std::array<ExchangeKind, 3>& sentKinds, std::int32_t deleted,
                        std::int32_t highestNumber);

// The three views of the list window.
enum class ListMode : std::uint8_t { QsoList = 0, CallSearch = 1, BandLog = 2 };
struct ListView {
  int KeyNr = 0;
  std::string LowKey, HighKey;  // compared over their own length; empty: no bound
};
// The index and range of a view. The call search starts on every call (also
// those beginning with a digit) until a search narrows it; the band log
// lists the QSOs of `band`.
ListView ListViewOf(ListMode mode, char band);
