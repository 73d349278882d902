/*
 * Holds the WAG log window's decisions that need no window: its caption and start mode, the
 * time-on-band text, the entry panel layout per category, and the opening and closing of the log's
 * files. OpenWagLogFiles opens the contest's QSO file, clears the prefixes of band-change records
 * and then opens the four lookup files. CloseWagLogFiles stores the recounted per-band totals in
 * the contest record, closes the lookup files, renumbers the log and closes the QSO file last.
 * Both work through the data layer's shared table handles, buffers and ShellStatus, so each table
 * call reads the status the previous call left.
 */
#include "waglogsetup.h"

#include "contestqsorecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "keystr.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "opstring.h"
#include "shellerror.h"
#include "messageboxes.h"
#include "wagrenumber.h"

namespace {

// Wraps the time on band into one day, so a band chosen before midnight still yields a positive
// duration.
constexpr std::int32_t kSecondsPerDay = 86400;
// Index keys passed to the table calls below; each picks the order a walk or lookup follows.
constexpr int kQsoDateTimeKey = 1;
constexpr int kQsoMultiTextKey = 19;
constexpr int kContestIdKey = 3;

}  // namespace

// An unknown letter gives an empty suffix, and WagLogCaption then appends nothing.
std::string WagCategorySuffix(char category) {
  switch (category) {
    case 'D': return "- Teilnehmer aus Deutschland";
    case 'A': return "- Teilnehmer aus dem Ausland";
    case 'C': return "- Ausbildungscontest / Starter";
    case 'E': return "- SWL-Teilnehmer";
    default: return "";
  }
}

std::string WagLogCaption(const std::string& ownCall, const std::string& contestTitle, char category,
                          bool german) {
  // Two blanks are appended before the cut to 19, so "DL1ABC" keeps both blanks (8 chars), an
  // 18-char call keeps one, and a call of 19 or more keeps none.
  std::string caption = (ownCall + "  ").substr(0, 19);
  caption += german ? "Logbuch" : "Logbook";
  caption += " (Contest : " + contestTitle + " )";
  const std::string suffix = WagCategorySuffix(category);
  if (!suffix.empty()) caption += "  " + suffix;
  return caption;
}

bool WagCwOnly(std::uint8_t participationType) { return participationType == 1 || participationType == 2; }

std::string WagStartMode(const ContestRecord& contest) {
  // Participation types 1 and 2 force CW even when the contest record asks for an SSB start.
  if (WagCwOnly(contest.Category)) return "CW";
  return contest.StartSsb ? "SSB" : "CW";
}

std::string TimeOnBandText(std::int32_t nowSeconds, std::int32_t bandStartSeconds) {
  // C++ `%` keeps the sign of the dividend, so a start after now gives a negative remainder; start
  // 86000 and now 400 give -85600, plus a day is 800.
  std::int32_t elapsed = (nowSeconds - bandStartSeconds) % kSecondsPerDay;
  if (elapsed < 0) elapsed += kSecondsPerDay;
  // The three trims strip a leading blank or zero, a second zero and then a colon: 800 seconds as
  // "00:13:20" becomes "13:20", 3723 as "01:02:03" becomes "1:02:03", and 0 becomes "00:00".
  std::string text = FormatTimePicture("HH:mm:ss", elapsed);
  if (!text.empty() && (text[0] == ' ' || text[0] == '0')) text.erase(0, 1);
  if (!text.empty() && text[0] == '0') text.erase(0, 1);
  if (!text.empty() && text[0] == ':') text.erase(0, 1);
  return text;
}

WagEntryLayout WagEntryLayoutFor(const WagLayoutInput& in) {
  WagEntryLayout l;
  const char c = in.Category;
  const bool listener = c == 'E';
  const bool dl = c == 'D';
  const int top = in.OneField ? 2 : 0;  // the entry line takes the first two rows

  // Category D takes 15 rows, E 11, others 10; one-field mode adds two rows except for D.
  l.PanelRows = dl ? 15 : listener ? 11 : 10;
  if (in.OneField && !dl) l.PanelRows += 2;
  // Only in one-field mode is the entry line shown and editable, 35 columns wide at row 0.
  if (in.OneField) l.EntryLine = {true, true, 7, 0, 35};

  l.CallCaption = listener ? (in.OneField ? "DL-CALL" : "DL-Call") : "Call";
  // Every per-field edit below is editable only without the one-field line; otherwise the typed
  // text arrives through the entry line.
  l.Call = {true, !in.OneField, listener ? 8 : 7, top, 12};
  if (listener) {
    l.Call2 = {true, !in.OneField, 38, top, 12};
    // The listener's sent RST is editable only when RST typing is enabled as well.
    l.SentRst = {true, !in.OneField && in.SentRstTyped, 22, top, 3};
    l.SentNumber = {true, !in.OneField, 26, top, 6};
    // A listener never sees a received RST, and sees the received number only in one-field mode.
    l.ReceivedRst = {false, false, 40, top, 3};
    l.ReceivedNumber = {in.OneField, false, 44, top, 6};
    l.CorrectionInPlaceOfNameQth = true;
  } else if (dl && in.OneField) {
    // The sent row and the received row stacked below the call, read only.
    l.SentRst = {true, false, 25, top + 1, 3};
    l.SentNumber = {true, false, 29, top + 1, 6};
    l.ReceivedRst = {true, false, 25, top + 2, 3};
    l.ReceivedNumber = {true, false, 29, top + 2, 6};
  } else {
    l.SentRst = {true, in.SentRstTyped, 25, top, 3};
    l.SentNumber = {true, false, 29, top, 6};
    l.ReceivedRst = {true, !in.OneField && in.ReceivedRstTyped, 40, top, 3};
    l.ReceivedNumber = {true, true, 44, top, 6};
  }

  // For D in one-field mode the sent and received rows take top+1 and top+2, so mode starts at
  // top+3; e.g. top 2 gives row 5 there and row 3 otherwise.
  const int below = dl && in.OneField ? top + 3 : top + 1;
  l.Mode = {true, false, 7, below, 6};
  l.Band = {true, false, 7, below + 1, 6};
  if (dl) {
    // Date and time are editable only when they are not filled in automatically.
    l.Date = {true, !in.AutoDate, 7, below + 2, 10};
    l.Time = {true, !in.AutoTime, 7, below + 3, 8};
    // Only category D shows the QSL field, one row below the time.
    l.QslSend = {true, false, 7, below + 5, 20};
    l.ClockCaptionColumn = 1;  // under "Mode" and "Band"
  } else {
    l.Date = {true, !in.AutoDate, 25, below, 10};
    l.Time = {true, !in.AutoTime, 25, below + 1, 8};
    l.ClockCaptionColumn = 19;  // right of the mode and band
  }
  // The hidden row lines up under the call and sent RST columns.
  l.Frequency = {false, true, l.Call.Column, top + 1, 10};
  // The QTH on the next line goes at the larger of the received number column and five past the
  // name's end: with sent RST at 25 both give 44; for a listener, max(44, 22+14+5=41) is 44.
  l.Name = {false, true, l.SentRst.Column, top + 1, 14};
  // The QTH field and its caption stand right of the name field.
  l.Qth = {false, true, std::max(l.ReceivedNumber.Column, l.Name.Column + l.Name.Columns + 5), top + 1, 20};

  if (dl) {
    // D gets 99 multiplier edits in 9 rows of 11, 4 columns wide; the others get 26 in 2 rows of
    // 13, 1 column wide.
    l.MultiColumn = 18, l.MultiTop = 51, l.MultiColumns = 58, l.MultiHeight = 170;
    l.MultiEdits = 99, l.MultiPerRow = 11, l.MultiEditWidth = 4;
  } else {
    l.MultiColumn = 20, l.MultiTop = listener ? 68 : 51, l.MultiColumns = 56, l.MultiHeight = 68;
    l.MultiEdits = 26, l.MultiPerRow = 13, l.MultiEditWidth = 1;
  }
  return l;
}

bool OpenWagLogFiles(std::int32_t contestNumber, bool& renumber) {
  // Cleared first, so a failed open reports false with no renumber request.
  renumber = false;
  if (!OpenContestLog(contestNumber)) return false;
  // Band-change records never count as prefix multipliers.
  ContestQsoRecord qso;
  // Walks the whole log in date-time order and rewrites in place only the band-change markers that
  // carry a prefix.
  for (FirstRecord(QsoTable, kQsoDateTimeKey); ShellStatus == 0; NextRecord(QsoTable, kQsoDateTimeKey)) {
    qso.ReadFrom(QsoBuffer);
    if (!qso.IsBandChangeMarker() || qso.Prefix.empty()) continue;
    qso.Prefix.clear();
    qso.WriteTo(QsoBuffer);
    ModifyRecord(QsoTable);
  }
  // A nonzero status here means the log has no record in this order, and the log is marked for
  // renumbering.
  LastRecord(QsoTable, kQsoMultiTextKey);
  if (ShellStatus != 0) {
    renumber = true;
  } else {
    qso.ReadFrom(QsoBuffer);
    renumber = qso.MultiText1.empty();
  }
  // The lookup files open only after the QSO file did; their results are not checked.
  OpenPrefixFile();
  OpenCallDataFile();
  OpenCallbookFile();
  OpenCallListFile();
  return true;
}

void CloseWagLogFiles(std::int32_t contestNumber, const WagScore& score, const WagProgress& progress) {
  // Stays 0 when the contest file or its record is missing, and the renumbering then gets 0.
  std::uint8_t participationType = 0;
  // Without the contest file the recount is skipped, but the lookup files are still closed and the
  // log still renumbered.
  if (OpenContestFile()) {
    FindRecord(ContestTable, kContestIdKey, LongToKeyStr(contestNumber));
    if (ShellStatus == 0) {
      ContestRecord contest;
      contest.ReadFrom(ContestBuffer);
      // The bar counts records read against a maximum of 500.
      if (progress.Begin) progress.Begin("Neuberechnung", 500);
      // The recount fills the contest record in memory; the WriteTo and ModifyRecord below store
      // it.
      RecountWagTotals(contest, score, [&progress](std::int32_t read) {
        if (progress.Position) progress.Position(read / 500);
      });
      if (progress.End) progress.End();
      participationType = contest.Category;
      contest.WriteTo(ContestBuffer);
      ModifyRecord(ContestTable);
    }
    CloseContestFile();
  }
  CloseCallbookFile();
  CloseCallDataFile();
  ClosePrefixFile();
  CloseCallListFile();
  // The renumbering runs after the lookup files are closed and before the QSO file is closed.
  WagRenumbering how;
  how.ContestNumber = contestNumber;
  how.Category = score.Category;
  how.ParticipationType = participationType;
  how.Error = [](const std::string& text) { ShowErrorNote(text); };
  how.Maximum = progress.Maximum;
  how.Position = progress.Position;
  if (progress.Begin) progress.Begin("Neunummerierung", 0);
  RenumberWagLog(how);
  if (progress.End) progress.End();
  CloseContestLog();
}

void RecountWagTotals(ContestRecord& contest, const WagScore& score,
                      const std::function<void(std::int32_t)>& progress) {
  // The points come from the score; CountWagBandTotals then walks the open QSO table with the
  // score's category.
  contest.BandPoints = score.PointsByBand;
  CountWagBandTotals(QsoTable, score.Category, contest, progress);
}
