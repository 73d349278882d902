/*
 * Builds the WAG log list's rows, captions and footer, and the small entry toggles for mode,
 * preset RST and the QSL-sent mark. WagListRow formats a QSO row or a band-change marker row from
 * a ContestQsoRecord. Category 'E' rows get narrower call and band cells, show the second call
 * instead of the received exchange, and use a one-digit points picture. Other categories show both
 * exchanges with a three-digit points picture. Name and QTH come from one stored text through
 * SplitNameQth.
 */
#include "waglist.h"

#include "bandtable.h"
#include "opdate.h"
#include "opstring.h"
#include "textroutines.h"

namespace {

std::string Cell(const std::string& text, int width) { return PadString(text, width); }

// Name and QTH are stored as one text split at the first ';'.
void SplitNameQth(const std::string& nameQth, std::string& name, std::string& qth) {
  // Without a ';' the whole text becomes the name and the QTH stays empty.
  const std::size_t semi = nameQth.find(';');
  name = TrimBlanks(nameQth.substr(0, semi));
  qth = semi == std::string::npos ? std::string() : TrimBlanks(nameQth.substr(semi + 1));
}

bool Blank(char c) { return c == 0 || c == ' '; }

}  // namespace

std::string WagListRow(const ContestQsoRecord& q, char category) {
  const bool e = category == 'E';
  // A date below 1 counts as no date; eight blanks keep the width of "dd.mm.yy".
  const std::string date = q.QsoDate < 1 ? std::string(8, ' ') : FormatDatePicture("dd.mm.yy", q.QsoDate);
  // Only a negative time means none; 0 is midnight and is printed as 00:00.
  const std::string time = q.QsoTime < 0 ? std::string(5, ' ') : FormatTimePicture("hh:mm", q.QsoTime);
  // Marked records (flag 1) start with character code 1 ahead of the first cell.
  std::string row = q.Marked == 1 ? std::string(1, '\x01') : std::string();
  if (q.IsBandChangeMarker()) {
    // A marker without a date has no time either.
    row += std::string(6, ' ') + "; " + date + "; " + (q.QsoDate < 1 ? std::string(5, ' ') : time) + "; *** QSY " +
           ToBaender::NameOfCode(q.BandChangeMark, false) + " ***";
    // Empty cells up to a QSO row's fourteen: a grid row keeps no cell of
    // the row shown before it.
    for (int cell = 4; cell < 14; ++cell) row += "; ";
    return row;
  }
  std::string name, qth;
  SplitNameQth(q.NameQth, name, qth);
  std::string qsl;
  // The QSL cell is the sent mark when set, a blank, then the received mark or a blank. For
  // example, 'Y' sent and nothing received gives "Y  ", while nothing set gives two blanks.
  if (!Blank(q.QslSent)) qsl += q.QslSent;
  qsl += ' ';
  qsl += Blank(q.QslReceived) ? std::string(" ") : std::string(1, q.QslReceived);
  const std::string band = ToBaender::NameOfCode(q.Band, false);
  row += FormatLongByPicture("######", q.QsoNumber) + "; " + date + "; " + time + "; ";
  if (e) {
    // The 'E' row has an extra blank before the multiplier cell.
    row += Cell(q.Call, 11) + "; " + Cell(band, 4) + "; " + Cell(q.Mode, 3) + "; " + Cell(q.SentExchange1, 9) + "; " +
           Cell(q.Call2, 10) + "; " + " " + Cell(q.MultiText1, 6) + "; " + FormatLongByPicture("#", q.Points);
  } else {
    row += Cell(q.Call, 14) + "; " + Cell(band, 5) + "; " + Cell(q.Mode, 3) + "; " + Cell(q.SentExchange1, 9) + "; " +
           Cell(q.ReceivedExchange1, 9) + "; " + Cell(q.MultiText1, 6) + "; " + FormatLongByPicture("###", q.Points);
  }
  row += "; " + qsl + "; " + name + "; " + qth + "; " + FormatRealByPicture("#####,###", q.Frequency);
  return row;
}

std::string WagListHeader(char category, bool german) {
  const std::string nr = german ? "  Nr " : "  No ";
  const std::string date = PadString(german ? " DATUM" : "  DATE", 8);
  const std::string time = PadString(" UTC", 5);
  const std::string tail = PadString("Name", 10) + ";" + PadString("QTH", 10) + ";" + "Freq." + std::string(100, ' ');
  if (category == 'E')
    return nr + ";" + date + ";" + time + ";" + "  DL-CALL  ;Band;Mod; RST     ;QSO-Partn.; Multi;Pkt;" +
           PadString("sQr", 100);
  return nr + ";" + date + ";" + time + ";" + "      CALL     ;Band ;Mod; RSTsent ; RSTrcvd ;Multi ;" +
         (german ? "Pkt" : "Pts") + ";sQr;" + tail;
}

std::string WagListFooter(bool german) { return german ? "alle -Nr" : " all - No"; }

char ToggleWagQslMark(char mark) {
  switch (mark) {
    // 'J' and 'S' count as a set mark too, in either case, and so do 'Y' and 'y'.
    case 'J': case 'S': case 'Y': case 'j': case 's': case 'y': return 'N';
    default: return 'Y';
  }
}

std::string WagQslLabel(char mark) {
  // The caption is German whatever the list language; only 0, blank and 'N' in either case read as
  // no.
  return mark == 0 || mark == ' ' || mark == 'N' || mark == 'n' ? "&QSL senden: nein" : "&QSL senden: ja";
}

// The mode is trimmed first, so "CW " still counts as CW.
std::string ToggleWagMode(const std::string& mode) { return TrimBlanks(mode) == "CW" ? "SSB" : "CW"; }

// The SSB preset keeps a trailing blank so the report stays three characters long.
std::string WagPresetRst(const std::string& mode) { return TrimBlanks(mode) == "CW" ? "599" : "59 "; }
