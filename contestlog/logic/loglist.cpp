/*
 * Builds the text of the log list: a header and one semicolon-separated row per QSO, with columns
 * set by LogListColumns from the rule set. Header and row must agree: both skip multiplier columns
 * with an empty name, and the SWL layout drops name, QTH and frequency. It also has helpers for
 * stored column widths, the delete question, and the key and range each list mode reads.
 */
#include "loglist.h"

#include <algorithm>
#include <memory>

#include "bandtable.h"
#include "keystr.h"
#include "language.h"
#include "multipliers.h"
#include "opdate.h"
#include "opstring.h"
#include "textroutines.h"

namespace {

constexpr int kQsoCallKey = 2;    // base call + date + time
constexpr int kBandKey = 8;       // band + per-band number
constexpr int kQsoNumberKey = 13;

// The report (first three characters), a blank, the rest of the exchange.
std::string ReportAndRest(const std::string& exchange) {
  // A short text gives what it has, and longer ones are split after the report: "59912/A" becomes
  // "599 12/A".
  return exchange.substr(0, 3) + " " + (exchange.size() > 3 ? exchange.substr(3) : std::string());
}

}  // namespace

LogListColumns LogListColumnsOf(const ContestRuleSet& rules, char contestCode) {
  LogListColumns columns;
  columns.MultiplierNames = rules.MultiplierNames;
  columns.Swl = rules.SwlEntryFlag != 0;
  columns.ContestCode = contestCode;
  // Only contest 'k' gets a call-multiplier test; the shared context lets the lambda keep it alive
  // when columns are copied.
  if (contestCode == 'k') {
    auto context = std::make_shared<ScoringContext>();
    context->Rules.SpecialCallList = rules.SpecialCallList;
    context->ContestCode = contestCode;
    columns.IsCallMultiplier = [context](const std::string& call) { return IsCallMultiplier(*context, call); };
  }
  return columns;
}

std::string BuildLogHeader(const LogListColumns& c) {
  std::string h = PickLanguageText("Nr ", "No ");
  h += ";";
  h += PadString(PickLanguageText(" Datum", "  Date"), 7);
  h += ";";
  h += PadString(" UTC", 5);
  h += "; Call    ;Band ;Mod; RSTsent      ;";
  h += c.Swl ? std::string("Call2  ;RSTsent2 ") : std::string(" RSTrcvd      ");
  h += ";";
  for (const std::string& name : c.MultiplierNames)
    if (!name.empty()) h += PadRightWith(name, ' ', 6) + ";";
  h += "Pkt;sQr";
  if (!c.Swl) {
    h += ";";
    h += PadString("Name", 10);
    h += ";";
    h += PadString("QTH", 10);
    h += ";Freq.";
  }
  // The blanks pad the header and the cut then fixes its length at 255.
  h += std::string(200, ' ');
  return h.substr(0, 255);
}

std::string BuildLogRow(const ContestQsoRecord& q, const LogListColumns& c) {
  const bool marker = q.IsBandChangeMarker();
  std::string row = marker ? std::string() : FormatLongByPicture("######", q.QsoNumber);
  row += "; " + (q.QsoDate <= 0 ? std::string(8, ' ') : FormatDatePicture("dd.mm.yy", q.QsoDate));
  // Midnight is a time: only a missing time (-1) is left blank.
  row += "; " + (q.QsoTime < 0 ? std::string(5, ' ') : FormatTimePicture("hh:mm", q.QsoTime));
  if (marker) {
    row += "; *** QSY " + ToBaender::NameOfCode(q.BandChangeMark, false) + " ***";
    // A band-change marker has no number, and shows the QSY line followed by seven empty cells in
    // place of the QSO's columns.
    for (int i = 0; i < 7; ++i) row += "; ";
  } else {
    row += "; " + q.Call + "; " + ToBaender::NameOfCode(q.Band, false) + "; " + q.Mode;
    if (c.Swl)
      row += "; " + q.GetReceivedExchange() + "; " + q.Call2 + "; " + q.GetSentExchange();
    else
      row += "; " + ReportAndRest(q.GetSentExchange()) + "; " + ReportAndRest(q.GetReceivedExchange());
    row += "; ";
    if (!c.MultiplierNames[0].empty()) row += q.MultiText1 + ";";
    if (!c.MultiplierNames[1].empty()) row += q.MultiText2 + ";";
    if (!c.MultiplierNames[2].empty()) {
      // In contest 'k' the third column shows the call itself when it is a call multiplier, and is
      // empty otherwise.
      if (c.ContestCode == 'k')
        row += (c.IsCallMultiplier && c.IsCallMultiplier(q.Call) ? q.Call : std::string()) + ";";
      else
        row += q.Call2 + ";";
    }
    row += TrimBlanks(FormatLongByPicture("######", q.Points));
    row += "; ";
    // A zero QSL flag prints as blanks, so the column keeps its width.
    row += q.QslSent == 0 ? ' ' : q.QslSent;
    row += q.QslReceived == 0 ? std::string("  ") : std::string(" ") + q.QslReceived;
  }
  if (!c.Swl) {
    const std::size_t semi = q.NameQth.find(';');
    // A NameQth without ';' is all QTH: "Bonn" gives an empty name and the QTH "Bonn".
    const std::string name = semi == std::string::npos ? std::string() : q.NameQth.substr(0, semi);
    const std::string qth = semi == std::string::npos ? q.NameQth : q.NameQth.substr(semi + 1);
    row += "; " + name + "; " + qth + "; " + FormatRealByPicture("#####,###", q.Frequency);
    // Only the non-SWL row is upper-cased, after the name and QTH are added.
    row = UpperCaseGerman(row);
  }
  // A marked QSO gets a marker character in front of the whole row.
  if (q.Marked == 1) row.insert(row.begin(), '\x01');
  return row;
}

int StoredColumnWidth(const ContestRecord& contest, int column) {
  // Columns are 1-based, and any column out of range gives 0.
  if (column < 1 || column > static_cast<int>(contest.LogColumnWidths.size())) return 0;
  return contest.LogColumnWidths[column - 1];
}

void StoreColumnWidths(ContestRecord& contest, const std::function<int(int)>& widthOf, int columnCount) {
  // Only as many widths as the record holds are stored; each is clamped, so 40000 is stored as
  // 32767 and a negative width as 0.
  const int kept = std::min(columnCount, static_cast<int>(contest.LogColumnWidths.size()));
  for (int c = 0; c < kept; ++c)
    contest.LogColumnWidths[c] = static_cast<std::int16_t>(std::clamp(widthOf(c), 0, 32767));
}

std::string DeleteQuestion(const std::string& call) {
  return (("Eintrag " + call).substr(0, 20) + " l\xF6schen?").substr(0, 29);
}

bool DeleteMovesNumbers(const std::array<ExchangeKind, 3>& sentKinds, std::int32_t deleted,
                        std::int32_t highestNumber) {
  // Example: with no sent QSO number, deleting 5 of 9 gives true, while deleting 9 of 9 gives
  // false.
  const bool sendsNumber = std::find(sentKinds.begin(), sentKinds.end(), ExchangeKind::QsoNumber) != sentKinds.end();
  return !sendsNumber && highestNumber > deleted;
}

ListView ListViewOf(ListMode mode, char band) {
  switch (mode) {
    case ListMode::QsoList:
      // The QSO list reads numbers 1 to 999999999, call search has no bounds, and the band log
      // limits both ends to the band code.
      return {kQsoNumberKey, LongToKeyStr(1), LongToKeyStr(999999999)};
    case ListMode::CallSearch:
      return {kQsoCallKey, std::string(), std::string()};
    case ListMode::BandLog:
      return {kBandKey, std::string(1, band), std::string(1, band)};
  }
  // Reached only for a mode outside the enum; it returns an empty view.
  return {};
}
