/*
 * Works out the log window's set-up from the rule set and the contest record: captions, start
 * mode, band by contest period, exchange layout and the emptying of band-change records. These
 * functions compute their results from their arguments; ClearMarkerRecord also edits the record it
 * is given.
 */
#include "logwindowsetup.h"

#include <algorithm>

#include "contesttimes.h"

namespace {

std::string Cut(std::string_view text, std::size_t width) {
  // Keeps at most width characters; a shorter text comes back whole.
  return std::string(text.substr(0, std::min(text.size(), width)));
}

// Day and time as one comparable number of seconds.
std::int64_t Moment(std::int32_t day, std::int32_t seconds) {
  // Day 2 at 3600 s gives 2*86400+3600 = 176400, so a date and time compare as one number.
  return static_cast<std::int64_t>(day) * 86400 + seconds;
}

bool PeriodCurrent(const ContestPeriod& period, std::int32_t today, std::int32_t now) {
  const std::int32_t from = ReadContestDate(period.DateFrom);
  // Without an end date the period ends on its start date, at TimeTo.
  const std::int32_t to = period.DateTo.empty() ? from : ReadContestDate(period.DateTo);
  if (from < 1 || to < 1) return false;
  const std::int64_t moment = Moment(today, now);
  // The start moment counts as current and the end moment does not.
  return Moment(from, ReadContestTime(period.TimeFrom)) <= moment &&
         moment < Moment(to, ReadContestTime(period.TimeTo));
}

}  // namespace

std::string LogWindowCaption(std::string_view ownCall, std::string_view contestTitle, bool german) {
  // E.g. "DL1ABC" keeps both blanks, while a 19-character call loses them.
  return Cut(std::string(ownCall) + "  ", 19) + (german ? "Logbuch" : "Logbook") + " (Contest : " +
         std::string(contestTitle) + " )";
}

bool LogWindowModeAllowed(const ContestRuleSet& rules, std::string_view mode) {
  return std::find(rules.ModeNames.begin(), rules.ModeNames.end(), mode) != rules.ModeNames.end();
}

std::string StartMode(const ContestRuleSet& rules, const ContestRecord& contest, bool offerRtty) {
  // The first mode name, cut to 6 characters, stays unless a switch below applies.
  std::string mode = Cut(rules.ModeNames[0], 6);
  auto allowed = [&](std::string_view m) { return LogWindowModeAllowed(rules, m); };
  // Later checks win: with StartSsb and StartPr set and PR allowed the mode is PR, and an allowed
  // DIGITAL overrides PR and FSK441 with DIGI, or with RTTY when offered and allowed.
  if (contest.StartSsb && allowed("SSB")) mode = "SSB";
  if (contest.StartFm && allowed("FM")) mode = "FM";
  if (contest.StartPr) {
    if (allowed("PR")) mode = "PR";
    if (allowed("FSK441")) mode = "FSK441";
    if (allowed("DIGITAL")) {
      mode = "DIGI";
      if (offerRtty && allowed("RTTY")) mode = "RTTY";
    }
  }
  // CW is chosen only when no start switch is set and CW is allowed.
  if (!contest.StartSsb && !contest.StartFm && !contest.StartPr && allowed("CW")) mode = "CW";
  return mode;
}

char BandByTime(const ContestRuleSet& rules, char band, std::int32_t todayUtc, std::int32_t nowUtc) {
  for (const ContestPeriod& period : rules.Periods) {
    if (!PeriodCurrent(period, todayUtc, nowUtc)) continue;
    // Band 0 is never kept as the period's band.
    if (std::find(period.Bands.begin(), period.Bands.end(), band) != period.Bands.end() && band != 0) return band;
    // Only the first current period decides; when its first band is 0, the given band stays.
    return period.Bands[0] != 0 ? period.Bands[0] : band;
  }
  return band;
}

std::string ExchangeCaptionByKind(ExchangeKind kind, int field, char code, bool ibfdDsw) {
  switch (kind) {
    case ExchangeKind::Dok: return "DOK";
    case ExchangeKind::LocatorSquare:
    case ExchangeKind::Locator: return "LOC";
    case ExchangeKind::QsoNumber:
    case ExchangeKind::SerialPerMode:
    case ExchangeKind::SerialPerBand: return "lfd.Nr.";
    case ExchangeKind::Area: return "Area";
    case ExchangeKind::UsState: return "US-State";
    case ExchangeKind::PlzArea: return "PLZ";
    case ExchangeKind::Ldk: return "LDK";
    case ExchangeKind::Name: return "Name";
    case ExchangeKind::MemberNumber:
      switch (code) {
        case '7': return "DIG";
        case 'f': return "AGCW";
        case 'k': return "QCWA";
        // Contest 'n' shows "IBFD" on every field when the switch is on; otherwise field 1 gets no
        // caption and the others "DIG".
        case 'n': return ibfdDsw ? "IBFD" : (field == 0 ? "" : "DIG");
        case 'p': return field == 0 && ibfdDsw ? "DSW/Paddel" : (field == 0 ? "" : "DIG");
        default: return field == 0 ? "" : "DIG";
      }
    case ExchangeKind::MemberCode:
      switch (code) {
        case 'i': return "Naval";
        case 'k': return "QCWA";
        case 'p': return field == 0 && ibfdDsw ? "DSW/Paddel" : "";
        default: return "";
      }
    default: return "";
  }
}

ExchangeLayout ComputeExchangeLayout(const ContestRuleSet& rules, char code, const LayoutSwitches& switches) {
  ExchangeLayout layout;
  const bool swl = rules.SwlEntryFlag != 0;
  for (int n = 0; n < 3; ++n) {
    // Sent fields show only for an SWL rule set or when the contest unlocks them.
    layout.SentVisible[n] = rules.SentKinds[n] != ExchangeKind::None && (swl || switches.UnlockSentExchange);
    layout.ReceivedVisible[n] = rules.ReceivedKinds[n] != ExchangeKind::None;
  }
  // A fixed first sent text shows received field 1 even when no kind is set for it.
  if (!rules.SentTexts[0].empty()) layout.ReceivedVisible[0] = true;
  for (int n = 0; n < 3; ++n) {
    if (!layout.ReceivedVisible[n]) continue;
    std::string caption = ExchangeCaptionByKind(rules.ReceivedKinds[n], n, code, switches.MemberCaptionsIbfdDsw);
    // The rules' own caption replaces the one by kind.
    if (!rules.ExchangeCaptions[n].empty()) caption = rules.ExchangeCaptions[n];
    if (!caption.empty()) {
      // E.g. field 2 captioned "LOC" becomes "&2 : LOC"; an empty caption stays empty and the
      // field shows none.
      std::string numbered = "&";
      numbered += std::to_string(n + 1);
      numbered += " : ";
      numbered += caption;
      caption = std::move(numbered);
    }
    layout.Captions[n] = caption;
  }
  // Field 1 is widened only when field 2 of the same row is hidden.
  layout.WideReceived1 = layout.ReceivedVisible[0] && !layout.ReceivedVisible[1];
  layout.WideSent1 = layout.SentVisible[0] && !layout.SentVisible[1];
  return layout;
}

ScoreLineCaptions ScoreCaptions(char code, MultiplierScope scope, std::string_view bandName, bool german) {
  ScoreLineCaptions c;
  const std::string band(bandName);
  c.Qsos = "QSO " + band;
  c.Multipliers = code == '5' ? "PLZ-Bereiche" : code == 'P' ? "Prefixe " : "Multi ";
  // Only the PerBand and ThirdMode scopes add the band name.
  if (scope == MultiplierScope::PerBand || scope == MultiplierScope::ThirdMode) c.Multipliers += band;
  c.Points = (german ? "Punkte " : "Score ") + band;
  return c;
}

bool ClearMarkerRecord(ContestQsoRecord& record) {
  if (!record.IsBandChangeMarker()) return false;
  // Only the listed text fields are emptied; points and numbers are left as they are.
  for (std::string* field : {&record.Prefix, &record.Continent, &record.MatchedPrefix, &record.DokPart1,
                             &record.DokPart2, &record.Locator, &record.Call2, &record.StateOrPlz})
    field->clear();
  return true;
}
