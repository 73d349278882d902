// The per-band result of a contest and its score, as the configuration
// dialog shows it and the summary sheet and the export headers claim it.
#pragma once

#include <cstdint>
#include <string>

#include "contestextrarecord.h"
#include "contestrecord.h"
#include "contestruleset.h"

// The result group: per-band numbers of the seven summary bands and the
// totals with their label texts.
struct BandSummary {
  struct Band {
    std::int64_t Qsos = 0, Multipliers = 0, Points = 0;
  };
  Band Bands[7];
  std::int64_t Qsos = 0, Multipliers = 0, Points = 0, Score = 0;
  std::string QsoTotalText;
  std::string MultiplierTotalText;
  std::string PointsTotalText;
  bool PointsTotalVisible = true;
  std::string ScoreText;
  bool ScoreVisible = true;
  // Contest '5' counting PLZ: the first band's multiplier label reads "    0".
  bool FirstMultiplierZero = false;
};
BandSummary ComputeBandSummary(const ContestRuleSet& rules, const ContestRecord& contest,
                               const ContestExtraRecord& extra);

// The score rule: P when the contest counts no multipliers or its score is
// the points; the sum over the bands of band points x band multipliers (the
// points alone for a band without multipliers) with ScoreIsBandSum; else
// P x M, or P when M is below 1.
std::int64_t ScoreByRule(const ContestRuleSet& rules, std::int64_t points, std::int64_t multipliers,
                         const ContestExtraRecord& extra);
