// The log's scoring over the open QSO file (QsoTable / QsoBuffer): the
// index search that the points rules use, the full rescore, the stored
// totals and the score panel's texts.
//
// Entry points of the log window:
//   opening, after a delete or an edit:  LogScoring::RescoreLog(true)
//   after a QSO is stored:               LogScoring::QsoSaved(record)
//   scoring the QSO being saved:         LogScoring::Points(record)
//   call field left, prefill, exchange:  LogScoring::RefreshEntryMultiplier(currentBand)
//   band/mode switch, call changed:      Entry().WithdrawEntryMultipliers(), then
//                                        LogScoring::DetermineMultiplier(copy, currentBand)
//   prefix of the entry:                 LogScoring::DetermineQsoPrefix(dxcc, choiceMade)
//   closing, after a delete or an edit:  LogScoring::RecountContestTotals(contest, extra, progress)
//   score panel:                         ShowScoreSummary / ShowBandScore texts over
//                                        Entry().BandMultipliers() / CurrentMultipliers()
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "contestextrarecord.h"
#include "contestrecord.h"
#include "entrymultipliers.h"
#include "multipliers.h"
#include "qsopoints.h"

class DataTable;

// Walks an index of a QSO table (QsoTable unless another is given, e.g. the
// log being rebuilt by the renumbering); the table's record buffer and
// current record are put back afterwards (the buffer's QSO is read again by
// its record id).
class TableKeySearch : public QsoKeySearch {
 public:
  explicit TableKeySearch(DataTable* table = nullptr) : table_(table) {}
  void Walk(int keyNumber, const std::string& from,
            const std::function<bool(const ContestQsoRecord&)>& visit) override;

 private:
  DataTable* table_;
};

struct ScoringSetup {
  ScoringContext Context;  // its OwnDok is the contest record's StationDok
  int Category = 0;
  std::string OwnLocator;
  const ClubCallLists* Clubs = nullptr;
};

class LogScoring {
 public:
  explicit LogScoring(const ScoringSetup& setup)
      : s_(setup), tally_(setup.Context), entry_(setup.Context, tally_, &search_) {}
  LogScoring(const LogScoring&) = delete;
  LogScoring& operator=(const LogScoring&) = delete;

  // The points of a QSO by its contest's rule, searching QsoTable.
  std::int32_t Points(const ContestQsoRecord& qso);
  // Full: every QSO's points recomputed and written back, and the totals and
  // lists rebuilt; otherwise nothing needs rebuilding.
  void RescoreLog(bool full);
  // A stored QSO (after its add and modify) joins the totals and lists; the
  // entry's tentative values and marks are dropped.
  void QsoSaved(const ContestQsoRecord& qso) {
    entry_.EntrySaved();
    tally_.Add(qso);
  }
  // The per-band totals into the contest record, or with its
  // TotalsInExtraRecord flag into the extra record; progress follows the
  // QSOs visited ("Neuberechnung").
  void RecountContestTotals(ContestRecord& contest, ContestExtraRecord& extra,
                            const RecountProgress& progress = {}) const;

  // The entry's multipliers of a QSO that is not the record buffer.
  void DetermineMultiplier(ContestQsoRecord& qso, char currentBand) { entry_.DetermineMultiplier(qso, currentBand); }
  // Withdraws the entry's values and evaluates the entry in QsoBuffer again,
  // which then holds its multiplier columns.
  void RefreshEntryMultiplier(char currentBand);
  // Prefix, continent and points of the entry in QsoBuffer.
  bool DetermineQsoPrefix(DxccSource& dxcc, std::uint8_t& choiceMade);

  const MultiplierTally& Tally() const { return tally_; }
  EntryMultipliers& Entry() { return entry_; }
  const EntryMultipliers& Entry() const { return entry_; }

 private:
  std::int32_t Points(const ContestQsoRecord& qso, QsoKeySearch& search);

  ScoringSetup s_;
  MultiplierTally tally_;
  TableKeySearch search_;
  EntryMultipliers entry_;
};

// The recounted totals into their stored fields, saturated at each field's
// range: positions 1-7 of the contest record, or with its
// TotalsInExtraRecord flag positions 1-100 of the extra record.
void StoreContestTotals(const std::array<BandRecount, 100>& totals, const std::array<std::int64_t, 100>& points,
                        ContestRecord& contest, ContestExtraRecord& extra);

// The scoring context of a stored contest under its rule set; contest 'p'
// needs its member list for its multipliers.
ScoringContext ScoringContextOf(const ContestRecord& contest, const ContestRuleSet& rules, KivBuild build,
                                const MemberLookup* members = nullptr);
// The totals of a stored log counted again from its QSOs as stored (their
// points and multiplier values) into the contest's stored fields, as the
// log window stores them when it closes. A log whose window never closed
// (the program was killed) has stored totals that lag behind its QSOs.
void RecountStoredLogTotals(const ScoringContext& context, const std::vector<ContestQsoRecord>& log,
                            ContestRecord& contest, ContestExtraRecord& extra);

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
