// The log's scoring over the open QSO file (QsoTable / QsoBuffer): the
// index search that the points rules use, the full rescore, the stored
// totals and the score panel's texts.
//
// Entry points of the log window:
//   opening, after a delete or an edit:  LogScoring::RescoreLog(true)
//   after a QSO is stored:               LogScoring::QsoSaved(record)
//   scoring the QSO being saved:         LogScoring::Points(record)
//   closing, after a delete or an edit:  LogScoring::RecountContestTotals(contest, extra)
//   score panel:                         ShowScoreSummary / ShowBandScore texts
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "contestextrarecord.h"
#include "contestrecord.h"
#include "multipliers.h"
#include "qsopoints.h"

// Walks an index of QsoTable; the record buffer and the current record are
// put back afterwards (the buffer's QSO is read again by its record id).
class TableKeySearch : public QsoKeySearch {
 public:
  void Walk(int keyNumber, const std::string& from,
            const std::function<bool(const ContestQsoRecord&)>& visit) override;
};

// Every QSO record of QsoTable in record-id order (key 4); a database error
// ends the walk.
std::vector<ContestQsoRecord> ReadQsoLog();

struct ScoringSetup {
  ScoringContext Context;
  std::string OwnDok;
  int Category = 0;
  std::string OwnLocator;
  const ClubCallLists* Clubs = nullptr;
};

class LogScoring {
 public:
  explicit LogScoring(const ScoringSetup& setup) : s_(setup), tally_(setup.Context) {}

  // The points of a QSO by its contest's rule, searching QsoTable.
  std::int32_t Points(const ContestQsoRecord& qso);
  // Full: every QSO's points recomputed and written back, and the totals and
  // lists rebuilt; otherwise nothing needs rebuilding.
  void RescoreLog(bool full);
  // A stored QSO (after its add and modify) joins the totals and lists.
  void QsoSaved(const ContestQsoRecord& qso) { tally_.Add(qso); }
  // The per-band totals into the contest record, or with its
  // TotalsInExtraRecord flag into the extra record.
  void RecountContestTotals(ContestRecord& contest, ContestExtraRecord& extra) const;

  const MultiplierTally& Tally() const { return tally_; }

 private:
  ScoringSetup s_;
  MultiplierTally tally_;
  TableKeySearch search_;
};

// --- score panel texts ------------------------------------------------------

struct ScoreSummaryTexts {
  std::array<std::string, 7> Qsos, Multipliers, Points;  // leQSO1-7, leMulti1-7, lePunkte1-7
  int CurrentPosition = -1;                               // drawn yellow, 0-based; -1 none
  std::string QsoTotal, MultiplierTotal, PointsTotal, Score;  // Label28, Label19, Label20, Label21
  bool PointsTotalVisible = true;
  bool ScoreVisible = true;
  std::int64_t ScoreValue = 0;
};
ScoreSummaryTexts ShowScoreSummary(const ContestRuleSet& rules, char contestCode, char currentBand,
                                   const std::array<std::int64_t, 256>& points,
                                   const std::array<std::int64_t, 256>& qsos,
                                   const std::array<std::int64_t, 256>& multipliers);

struct BandScoreTexts {
  std::string PointsCaption, MultiCaption, QsoCaption;   // lePunkte, lemulti, leqso
  std::string Points, Multipliers, Qsos, QsoNumber;      // lPunkte, lmulti, lqso, lNummer
};
BandScoreTexts ShowBandScore(const ContestRuleSet& rules, char contestCode, char currentBand, bool english,
                             std::int64_t bandPoints, std::int64_t currentMultipliers, std::int64_t bandQsos,
                             std::int32_t qsoCounter);
