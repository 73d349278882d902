/*
 * Builds a contest's result group. The per-band numbers come from the extra record or from the
 * contest record, depending on TotalsInExtraRecord. In the contest record, the first five bands
 * sit in arrays and the sixth and seventh in separate fields. Totals, the score and the label
 * texts follow from those numbers. ScoreByRule picks the score formula from the rule set. Picture
 * formats each number through a picture and trims it.
 */
#include "bandsummary.h"

#include <limits>

#include "opstring.h"

namespace {

// A number through a picture, trimmed; beyond 32 bits written plainly.
std::string Picture(std::string_view picture, std::int64_t value) {
  // The picture takes an int32, so values outside that range bypass it and are written with
  // to_string.
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::to_string(value);
  return TrimBlanks(FormatLongByPicture(picture, static_cast<std::int32_t>(value)));
}

}  // namespace

std::int64_t ScoreByRule(const ContestRuleSet& rules, std::int64_t points, std::int64_t multipliers,
                         const ContestExtraRecord& extra) {
  // With no multiplier kinds, or a points-only score, the points pass through unchanged.
  if (rules.MultiplierKindSet.Empty() || rules.ScoreIsPoints) return points;
  if (rules.ScoreIsBandSum) {
    std::int64_t score = 0;
    for (std::size_t i = 0; i < ContestExtraRecord::BandCount; ++i) {
      const std::int64_t bandPoints = extra.BandPoints[i];
      // A band with 10 points and 3 multipliers adds 30; with 0 multipliers it adds 10.
      score += extra.BandMultipliers[i] > 0 ? extra.BandMultipliers[i] * bandPoints : bandPoints;
    }
    return score;
  }
  return multipliers > 0 ? multipliers * points : points;
}

BandSummary ComputeBandSummary(const ContestRuleSet& rules, const ContestRecord& contest,
                               const ContestExtraRecord& extra) {
  BandSummary summary;
  const bool inExtra = contest.TotalsInExtraRecord != 0;
  for (int k = 0; k < 7; ++k) {
    BandSummary::Band& band = summary.Bands[k];
    if (inExtra) {
      band = {extra.BandQsos[k], extra.BandMultipliers[k], extra.BandPoints[k]};
    } else if (k < 5) {
      band = {contest.BandQsos[k], contest.BandMultipliers[k], contest.BandPoints[k]};
    } else if (k == 5) {
      band = {contest.Band6Qsos, contest.Band6Multipliers, contest.Band6Points};
    } else {
      band = {contest.Band7Qsos, contest.Band7Multipliers, contest.Band7Points};
    }
  }
  // With the extra record, the totals sum its BandCount entries rather than the seven bands shown;
  // otherwise they sum the seven bands just filled.
  if (inExtra) {
    for (std::size_t i = 0; i < ContestExtraRecord::BandCount; ++i) {
      summary.Qsos += extra.BandQsos[i];
      summary.Multipliers += extra.BandMultipliers[i];
      summary.Points += extra.BandPoints[i];
    }
  } else {
    for (const BandSummary::Band& band : summary.Bands) {
      summary.Qsos += band.Qsos;
      summary.Multipliers += band.Multipliers;
      summary.Points += band.Points;
    }
  }
  // When multipliers count once for the whole contest, the total is the first band's figure, not
  // the sum over the bands.
  if (rules.MultiplierScope == MultiplierScope::WholeContest) summary.Multipliers = summary.Bands[0].Multipliers;

  const bool noMultipliers = rules.MultiplierKindSet.Empty();
  summary.Score = ScoreByRule(rules, summary.Points, summary.Multipliers, extra);

  summary.QsoTotalText = Picture("######", summary.Qsos) + " QSO";
  if (!noMultipliers) {
    std::string word = " Multi x";
    // Points-only and band-sum scores label the multiplier total by the first multiplier name;
    // other scores read " Multi x", as a factor of the points.
    if (rules.ScoreIsPoints || rules.ScoreIsBandSum) {
      const std::string& name = rules.MultiplierNames[0];
      word = name == "PLZ" ? " PLZ" : name == "Prefix" ? " Prefixe" : " Multi";
    }
    summary.MultiplierTotalText = Picture("#####", summary.Multipliers) + word;
  }
  const std::string points = Picture("######", summary.Points);
  if (rules.ScoreIsBandSum) {
    summary.PointsTotalText = points + " Punkte";
    summary.PointsTotalVisible = false;
  } else if (!noMultipliers) {
    summary.PointsTotalText = points + " Punkte =";
  }
  summary.ScoreText = Picture("#########", summary.Score) + " Pkt.";
  // Contest '5' counting PLZ hides the score, marks the first band's multiplier as zero and drops
  // the " =" from the points text.
  if (contest.ContestCode == '5' && rules.MultiplierNames[0] == "PLZ") {
    summary.ScoreVisible = false;
    summary.FirstMultiplierZero = true;
    summary.PointsTotalText = points + " Punkte";
  }
  return summary;
}
