/*
 * Numbers, prepares and completes QSO records for saving, and derives what goes back to the
 * callbook. ReadNextNumbers reads the next QSO, band and mode numbers from the open QSO table.
 * PrepareNextEntry builds the next entry with those numbers, the default report and the sent
 * exchange. RecordToAdd and CompleteSavedQso put the numbers, points, zero-filled serials and
 * clock values on the record to be stored. DecideClockTick tells the window what a clock tick
 * changes, and CallbookUpdateOf lists the callbook fields a saved QSO supplies.
 */
#include "qsosaving.h"

#include <algorithm>

#include "callsign.h"
#include "datafileopen.h"
#include "datatable.h"
#include "exchangetext.h"
#include "keystr.h"
#include "language.h"
#include "logwindowsetup.h"
#include "modecode.h"
#include "opstring.h"
#include "qsopoints.h"
#include "shellerror.h"
#include "textroutines.h"

namespace {

// Key numbers passed to the table's search calls for band serial, band number, QSO number and mode
// serial.
constexpr int kBandSerialKey = 11;
constexpr int kBandNumberKey = 12;
constexpr int kQsoNumberKey = 13;
constexpr int kModeSerialKey = 24;

// Each call reads a fresh copy of the record the table buffer holds.
ContestQsoRecord Buffered() {
  ContestQsoRecord record;
  record.ReadFrom(QsoBuffer);
  return record;
}

bool IsSerialKind(ExchangeKind kind) {
  return kind == ExchangeKind::QsoNumber || kind == ExchangeKind::SerialPerMode ||
         kind == ExchangeKind::SerialPerBand;
}

std::string ThreeDigits(std::int32_t n) { return FormatLongByPicture("@@@", n); }

// The exchange with its serial field filled to three characters.
std::string ZeroFilled(const std::string& text, const std::array<ExchangeKind, 3>& kinds) {
  // Only the first two fields are checked; the serial is field 1 when its kind is a serial, else
  // field 2.
  if (!IsSerialKind(kinds[0]) && !IsSerialKind(kinds[1])) return text;
  ExchangeParts parts = SplitExchange(text);
  std::string& serial = IsSerialKind(kinds[0]) ? parts.Field1 : parts.Field2;
  serial = TrimBlanks(serial);
  // E.g. "7" becomes "007" and " 42" becomes "042"; an empty field and three or more characters
  // stay as trimmed.
  if (serial.size() == 1 || serial.size() == 2) serial = PadLeftWith(serial, '0', 3);
  return ComposeExchange(parts.Rst, parts.Field1, parts.Field2, parts.Field3);
}

// Zero, blank, 'N' and 'n' count as no; any other flag counts as yes.
bool IsNo(char flag) { return flag == 0 || flag == ' ' || flag == 'N' || flag == 'n'; }

}  // namespace

QsoNumbers ReadNextNumbers(char band, std::string_view mode) {
  QsoNumbers next;
  // Without an open table and buffer every number keeps the QsoNumbers default.
  if (!QsoTable || !QsoBuffer) return next;
  LastRecord(QsoTable, kQsoNumberKey);
  // ShellStatus 0 means the table call found a record; the last one by QSO number gives the next
  // QSO number.
  if (ShellStatus == 0) next.QsoNumber = Buffered().QsoNumber + 1;
  std::string bandFrom(1, band);
  bandFrom += LongToKeyStr(0);
  // The key is the band letter followed by a zero key number. The record found counts only when it
  // is of the same band.
  SearchRecord(QsoTable, kBandSerialKey, bandFrom);
  if (ShellStatus == 0 && Buffered().Band == band) next.BandSerial = Buffered().BandSerial + 1;
  SearchRecord(QsoTable, kBandNumberKey, bandFrom);
  if (ShellStatus == 0 && Buffered().Band == band) next.BandNumber = Buffered().BandQsoNumber + 1;
  const char code = ModeNameToCode(mode);
  std::string modeFrom(1, code);
  modeFrom += LongToKeyStr(0);
  SearchRecord(QsoTable, kModeSerialKey, modeFrom);
  // Modes are compared by code, so mode names with the same code share a serial.
  if (ShellStatus == 0 && ModeNameToCode(Buffered().Mode) == code) next.ModeSerial = Buffered().ModeSerial + 1;
  return next;
}

NextEntry PrepareNextEntry(const NextEntryFacts& facts) {
  const ContestRuleSet& rules = *facts.Rules;
  const bool swl = rules.SwlEntryFlag != 0;
  NextEntry next;
  ContestQsoRecord& r = next.Record;
  // A last date of 0 is stored as -1, no date.
  r.QsoDate = facts.LastQsoDate == 0 ? -1 : facts.LastQsoDate;
  r.QsoTime = facts.LastQsoTime;
  // The clock's date and time at once, not at its next tick: an entry typed
  // and stored before that tick is complete.
  if (facts.Clock.AutoDate) r.QsoDate = facts.Clock.TodayUtc;
  if (facts.Clock.AutoTime) r.QsoTime = facts.Clock.NowUtc;
  r.Mode = facts.Mode.substr(0, 6);
  r.Band = facts.Band;
  r.QslSent = facts.QslSentDefault;
  r.QslReceived = facts.QslReceivedDefault;
  next.QslFlag = facts.QslSentDefault;
  next.QslCaption = IsNo(facts.QslSentDefault) ? PickLanguageText("&QSL senden: nein", "QSL send: no")
                                               : PickLanguageText("&QSL senden: ja", "QSL send: yes");
  r.QsoNumber = facts.Numbers.QsoNumber;
  r.BandSerial = facts.Numbers.BandSerial;
  r.BandQsoNumber = facts.Numbers.BandNumber;
  r.ModeSerial = static_cast<std::uint16_t>(facts.Numbers.ModeSerial);

  std::string report;
  // Contest 'j' gets no report; CW and free-mode entries get "599", all others "59 ".
  if (facts.ContestCode != 'j') report = facts.Mode == "CW" || facts.FreeModeShown ? "599" : "59 ";

  next.SentTexts = rules.SentTexts;
  if (!swl)
    for (int n = 0; n < 2; ++n) {
      // Fields the window shows are left to the operator; hidden serial fields get the current
      // number in three characters.
      if (facts.SentFieldShown[n]) continue;
      switch (rules.SentKinds[n]) {
        case ExchangeKind::QsoNumber:
          next.SentTexts[n] = ThreeDigits(facts.Numbers.QsoNumber);
          break;
        case ExchangeKind::SerialPerBand:
          next.SentTexts[n] = ThreeDigits(facts.Numbers.BandSerial);
          break;
        case ExchangeKind::SerialPerMode:
          next.SentTexts[n] = ThreeDigits(facts.Numbers.ModeSerial);
          break;
        default:
          break;
      }
    }
  std::string sent = next.SentTexts[0];
  // E.g. sent texts "001", "B" and "" give "001/B".
  if (!next.SentTexts[1].empty()) sent += "/" + next.SentTexts[1];
  // In contest 'J' off bands 'k' and 'l' the second field is dropped, while the third is still
  // appended.
  if (facts.ContestCode == 'J' && facts.Band != 'k' && facts.Band != 'l') sent = next.SentTexts[0];
  if (!next.SentTexts[2].empty()) sent += "/" + next.SentTexts[2];
  // An empty exchange falls back to the QSO number, except in contests '7' and 'p'.
  if (sent.empty() && facts.ContestCode != '7' && facts.ContestCode != 'p')
    sent = ThreeDigits(facts.Numbers.QsoNumber);
  if (swl) sent.clear();
  // The report takes three characters in front of both exchanges; contest '9' also starts the
  // received one with "000".
  const std::string paddedReport = PadString(report, 3);
  r.SetSentExchange(paddedReport + sent);
  r.SetReceivedExchange(paddedReport + (facts.ContestCode == '9' ? "000" : ""));
  // A last frequency of zero or below leaves the record's default.
  if (facts.LastFrequency > 0) r.Frequency = facts.LastFrequency;
  return next;
}

ContestQsoRecord RecordToAdd(const ContestQsoRecord& entry, const QsoNumbers& numbers, char qslFlag) {
  ContestQsoRecord record = entry;
  record.QsoNumber = numbers.QsoNumber;
  record.BandSerial = numbers.BandSerial;
  record.ModeSerial = static_cast<std::uint16_t>(numbers.ModeSerial);
  record.BandQsoNumber = numbers.BandNumber;
  record.QslSent = qslFlag;
  return record;
}

void ZeroFillSerials(ContestQsoRecord& record, const ContestRuleSet& rules) {
  record.SetSentExchange(ZeroFilled(record.GetSentExchange(), rules.SentKinds));
  record.SetReceivedExchange(ZeroFilled(record.GetReceivedExchange(), rules.ReceivedKinds));
}

ClockTick DecideClockTick(const ContestRuleSet& rules, bool bandByTime, char currentBand, const ClockFacts& clock) {
  ClockTick tick;
  if (bandByTime) {
    const char band = BandByTime(rules, currentBand, clock.TodayUtc, clock.NowUtc);
    // A band is proposed only when BandByTime gives one that differs from the current band.
    if (band != 0 && band != currentBand) tick.Band = band;
  }
  if (clock.AutoDate) tick.Date = clock.TodayUtc;
  if (clock.AutoTime) tick.Time = clock.NowUtc;
  return tick;
}

SavedQso CompleteSavedQso(const ContestQsoRecord& added, const ContestRuleSet& rules, std::int32_t points,
                          const ClockFacts& clock, bool fromImport) {
  SavedQso saved;
  saved.Record = added;
  // The points are converted by StoredQsoPoints and kept both in the result and in the record.
  saved.Points = StoredQsoPoints(points);
  saved.Record.Points = saved.Points;
  // Band change markers are saved but kept out of the totals.
  saved.CountsInTotals = !added.IsBandChangeMarker();
  ZeroFillSerials(saved.Record, rules);
  // An imported QSO keeps its own date and time; a typed one gets the clock's when that is
  // automatic.
  if (!fromImport) {
    if (clock.AutoDate) saved.Record.QsoDate = clock.TodayUtc;
    if (clock.AutoTime) saved.Record.QsoTime = clock.NowUtc;
  }
  return saved;
}

CallbookUpdate CallbookUpdateOf(const ContestQsoRecord& saved, char contestCode, const CallbookFacts& facts) {
  CallbookUpdate update;
  // Calls of two characters or fewer give an update with no key and no fields.
  if (saved.Call.size() <= 2) return update;
  const std::string base = BaseCall(saved.Call, true);
  update.Key = PadString(base, 10);
  const std::string dok = saved.DokText();
  // Callbook field 6 takes the DOK in every contest except '4'.
  if (contestCode != '4' && !dok.empty()) update.Fields.emplace_back(6, dok);
  if (contestCode == '7' && !facts.ReceivedField1.empty()) update.Fields.emplace_back(1, facts.ReceivedField1);
  if (contestCode == 'f' && !facts.ReceivedField2.empty()) update.Fields.emplace_back(2, facts.ReceivedField2);
  if ((contestCode == 'k' || contestCode == '6' || contestCode == 'i' || contestCode == 'n') &&
      !facts.ReceivedField1.empty())
    update.MemberNumber = facts.ReceivedField1;
  // A naval code such as "MF1234" stores "1234" in field 5, the reverse of the prefill putting
  // "MF" in front.
  if (contestCode == 'i' && facts.ReceivedField1.size() > 2 && facts.ReceivedField1[0] == 'M')
    update.Fields.emplace_back(5, facts.ReceivedField1.substr(2));
  if ((facts.NameShown || facts.NameExchange) && !facts.Name.empty()) update.Fields.emplace_back(4, facts.Name);
  if (facts.QthShown && !facts.Qth.empty()) update.Fields.emplace_back(15, facts.Qth);
  return update;
}

std::string ContestQField3(std::string_view text) {
  std::string result(text);
  const auto dash = result.find('-');
  // Only the first dash becomes a slash, and only when there is no slash yet: "A-B-C" gives
  // "A/B-C", and "A/B-C" stays as it is.
  if (dash != std::string::npos && result.find('/') == std::string::npos) result[dash] = '/';
  return result;
}
