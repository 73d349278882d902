// The log window's set-up decisions, from the rules and the contest record:
// caption, start mode, band by the contest periods, which exchange fields
// show and how they are captioned, and the score line captions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "contestqsorecord.h"
#include "contestrecord.h"
#include "contestruleset.h"

// "<own call>  Logbuch (Contest : <title> )"; the call and its two blanks
// are cut to 19 characters together.
std::string LogWindowCaption(std::string_view ownCall, std::string_view contestTitle, bool german);

// True when the text is one of the rule set's mode names (exact).
bool LogWindowModeAllowed(const ContestRuleSet& rules, std::string_view mode);

// The mode a new log starts with: the first mode name, then the start mode
// switches of the contest record where the rules allow that mode.
std::string StartMode(const ContestRuleSet& rules, const ContestRecord& contest, bool offerRtty);

// The band of the period that is current at the UTC day and time given:
// `band` when it belongs to that period, else the period's first band. A
// period is current from its start date and time up to its end date (its
// start date when none is given) and time; one whose dates do not read is
// never current. No current period: `band`.
char BandByTime(const ContestRuleSet& rules, char band, std::int32_t todayUtc, std::int32_t nowUtc);

// Which exchange fields show, and the captions of the received ones.
struct ExchangeLayout {
  std::array<bool, 3> SentVisible{};
  std::array<bool, 3> ReceivedVisible{};
  std::array<std::string, 3> Captions;  // with "&n : " in front; empty = none
  bool WideReceived1 = false;  // field 1 alone in its row is widened
  bool WideSent1 = false;
};

struct LayoutSwitches {
  bool UnlockSentExchange = false;  // the contest shows its sent fields as edits
  bool MemberCaptionsIbfdDsw = true;  // "IBFD" and "DSW/Paddel" are offered
};

// The caption of received field n (0-based) of a kind, before the rules'
// own captions override it; empty for none.
std::string ExchangeCaptionByKind(ExchangeKind kind, int field, char contestCode, bool ibfdDsw);

ExchangeLayout ComputeExchangeLayout(const ContestRuleSet& rules, char contestCode, const LayoutSwitches& switches);

// "QSO 80 m", "Multi 80 m" ("PLZ-Bereiche", "Prefixe "; the band only for
// multipliers per band), "Punkte 80 m" (English "Score ").
struct ScoreLineCaptions {
  std::string Qsos;
  std::string Multipliers;
  std::string Points;
};
ScoreLineCaptions ScoreCaptions(char contestCode, MultiplierScope scope, std::string_view bandName, bool german);

// A band-change record must never count: its lookup and multiplier fields
// are emptied. False when the record is no marker record.
bool ClearMarkerRecord(ContestQsoRecord& record);
