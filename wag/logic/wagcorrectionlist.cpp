/*
 * Builds the rows, header and footer of the WAG list windows and picks the index and key range
 * each window pages through. Each row is ten cells joined by ';' with a trailing blank. A band
 * change marker shows only its QSY text in the fourth cell. Listener rows ('E') use narrower call
 * and band cells and show call 2 and a starred multiplier.
 */
#include "wagcorrectionlist.h"

#include "bandtable.h"
#include "keystr.h"
#include "opdate.h"
#include "opstring.h"
#include "textroutines.h"

namespace {

constexpr int kQsoNumberKey = 13;
constexpr int kBaseCallKey = 2;
constexpr int kBandNumberKey = 8;

// Zero and blank both mean no second district letter.
bool Blank(char c) { return c == 0 || c == ' '; }

// Ten cells give nine separators; every row ends with one blank.
std::string Join(std::initializer_list<std::string> cells) {
  std::string row;
  bool first = true;
  for (const std::string& cell : cells) {
    if (!first) row += ';';
    row += cell;
    first = false;
  }
  return row + ' ';
}

}  // namespace

std::string WagCorrectionRow(const ContestQsoRecord& q, char category) {
  // A date of 0 or below or a negative time shows blanks of the same width, so the columns stay
  // aligned; time 0 (00:00) still prints.
  const std::string date = q.QsoDate > 0 ? FormatDatePicture("dd.mm.yy", q.QsoDate) : std::string(8, ' ');
  const std::string time = q.QsoTime >= 0 ? FormatTimePicture("hh:mm", q.QsoTime) : std::string(5, ' ');
  if (q.IsBandChangeMarker())
    return Join({"", "", "", "*** QSY " + ToBaender::NameOfCode(q.BandChangeMark, false) + " ***", "", "", "", "", "",
                 ""});
  const std::string number = FormatLongByPicture("######", q.QsoNumber);
  const std::string band = ToBaender::NameOfCode(q.Band, false);
  if (category == 'E') {
    // A set second district letter marks the multiplier with '*', e.g. "B01" becomes "*B01"; the
    // cell is cut to 7.
    const std::string multi = (Blank(q.DistrictLetter2) ? " " : "*") + q.MultiText1;
    return Join({number, date, time, PadString(q.Call, 11), PadString(band, 4), PadString(q.Mode, 3),
                 PadString(q.SentExchange1, 9), PadString(q.Call2, 10), multi.substr(0, 7),
                 FormatLongByPicture("#", q.Points)});
  }
  return Join({number, date, time, PadString(q.Call, 14), PadString(band, 5), PadString(q.Mode, 3),
               PadString(q.SentExchange1, 9), PadString(q.ReceivedExchange1, 9), PadString(q.MultiText1, 6),
               FormatLongByPicture("###", q.Points)});
}

std::string WagCorrectionHeader(char category, bool german) {
  const std::string number = german ? "  Nr  " : "  No  ";
  const std::string date = PadString(german ? " DATUM" : "  DATE", 8);
  const std::string time = PadString(" UTC", 5);
  std::string header;
  if (category == 'E')
    header = number + ";" + date + ";" + time + ";  DL-CALL  ;Band;Mod; RST  ;QSO-Partn.; Multi;Pkt";
  else
    header = number + ";" + date + ";" + time + ";  CALL  ;Band ;Mod;RSTsent;RSTrcvd;Multi;" + (german ? "Pkt" : "Pts");
  return header + std::string(100, ' ');
}

std::string WagCorrectionFooter(bool german) { return german ? "alle -Nr" : " all - No"; }

// CallSearch pages index 2 from "A" with an empty high key, BandLog pages index 8 over the band's
// letter alone, and QsoList or any other mode pages index 13 over numbers 1 to 999999999.
WagListRange WagListRangeOf(WagListMode mode, char band) {
  switch (mode) {
    case WagListMode::CallSearch: return {kBaseCallKey, "A", ""};
    case WagListMode::BandLog: return {kBandNumberKey, std::string(1, band), std::string(1, band)};
    case WagListMode::QsoList:
    default: return {kQsoNumberKey, LongToKeyStr(1), LongToKeyStr(999999999)};
  }
}
