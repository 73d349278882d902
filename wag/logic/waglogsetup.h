// The decisions of the WAG log window that need no window: its caption, the
// start mode, the time on the current band, the layout of the entry panel
// per participant category, and the opening and closing of the log's files
// in their order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "contestrecord.h"
#include "wagscoring.h"

// " - Teilnehmer aus Deutschland" and its twins, without the two leading
// blanks; empty for a letter that names no category.
std::string WagCategorySuffix(char category);
// Own call and two blanks (cut to 19), "Logbuch" or "Logbook", the contest's
// title, then the category's suffix.
std::string WagLogCaption(const std::string& ownCall, const std::string& contestTitle, char category,
                          bool german);

// Participation types 1 and 2 are CW only.
bool WagCwOnly(std::uint8_t participationType);
// "SSB" when the contest starts with SSB and may, else "CW".
std::string WagStartMode(const ContestRecord& contest);

// The time since the band was chosen, "HH:mm:ss" without leading zeros and
// without a leading colon ("12:34", "1:02:03"); over midnight it goes on
// counting from the start instead of turning negative.
std::string TimeOnBandText(std::int32_t nowSeconds, std::int32_t bandStartSeconds);

// Where one control of the entry panel stands, in 8-pixel columns and
// 17-pixel rows; `Edit` false: its read-only label is shown in its place.
struct WagPlace {
  bool Shown = false;
  bool Edit = false;
  int Column = 0, Row = 0, Columns = 0;
};

struct WagEntryLayout {
  int PanelRows = 0;
  WagPlace EntryLine;                  // the one-field entry line
  std::string CallCaption;             // "Call", "DL-Call", "DL-CALL"
  WagPlace Call, SentRst, SentNumber, Call2, ReceivedRst, ReceivedNumber;
  WagPlace Mode, Band, Date, Time, QslSend;
  int ClockCaptionColumn = 0;          // "Datum" and "UTC", left of date and time
  WagPlace Frequency, Name, Qth;       // the hidden frequency, name and QTH row
  bool CorrectionInPlaceOfNameQth = false;
  // The multiplier panel (left in columns, top and height in pixels) and
  // its read-only edits.
  int MultiColumn = 0, MultiTop = 0, MultiColumns = 0, MultiHeight = 0;
  int MultiEdits = 0, MultiPerRow = 0, MultiEditWidth = 0;
};

struct WagLayoutInput {
  char Category = 'D';
  bool OneField = false;
  bool SentRstTyped = false;      // RstSentEditable
  bool ReceivedRstTyped = false;  // RstRcvdEditable
  bool AutoDate = false, AutoTime = false;
};
WagEntryLayout WagEntryLayoutFor(const WagLayoutInput& input);

// Opens the log's files for the window: the QSO file of the contest (false
// when it cannot be opened, and nothing else is opened then), with the
// prefix multipliers of band-change records removed; the prefix, call data,
// callbook and call list files. `renumber` tells that the log is empty or
// its multiplier texts were never computed.
bool OpenWagLogFiles(std::int32_t contestNumber, bool& renumber);
// The progress of a long job: Begin with its title and the bar's maximum,
// then positions, then End.
struct WagProgress {
  std::function<void(const std::string& title, std::int32_t maximum)> Begin;
  std::function<void(std::int32_t)> Maximum, Position;
  std::function<void()> End;
};
// Closes them as the window ends: the per-band totals into the stored
// contest record ("Neuberechnung"), the lookup files closed, the log
// renumbered ("Neunummerierung"), the QSO file closed.
void CloseWagLogFiles(std::int32_t contestNumber, const WagScore& score, const WagProgress& progress = {});

// The per-band totals of the open log into the contest record: QSOs and
// multipliers counted from the log, the points from the score; progress gets
// the records read.
void RecountWagTotals(ContestRecord& contest, const WagScore& score,
                      const std::function<void(std::int32_t)>& progress = {});
