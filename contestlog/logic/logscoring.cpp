/*
 * Scores the log in QsoTable and turns the totals into stored fields and panel texts.
 * TableKeySearch gives the points rules an index walk over a table and puts the caller's record
 * buffer back afterwards. HeldLogSearch answers the same walks from QsoIndexes while RescoreLog
 * runs. RescoreLog reads the log once, rewrites only the points that changed and feeds each record
 * it reaches to the tally. RecountContestTotals and RecountStoredLogTotals both end in
 * StoreContestTotals, which the TotalsInExtraRecord flag steers. ShowScoreSummary and
 * ShowBandScore only format numbers into captions and values.
 */
#include "logscoring.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "bandsummary.h"
#include "bandtable.h"
#include "datafileopen.h"
#include "datatable.h"
#include "keystr.h"
#include "opstring.h"
#include "qsoindexes.h"
#include "shellerror.h"
#include "storedrecords.h"

namespace {

constexpr int kRecordIdKey = 4;  // the QSO file in the order of entry

// Values outside the 32-bit range skip the picture and are written as plain decimal digits, e.g.
// 5000000000 whatever the picture.
std::string Pic(std::string_view picture, std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::to_string(value);
  return FormatLongByPicture(picture, static_cast<std::int32_t>(value));
}

// Clamps to 0..max of T, so negatives store as 0; e.g. 70000 as std::uint16_t gives 65535, and
// 40000 as std::int16_t gives 32767.
template <typename T>
T Saturated(std::int64_t value) {
  return static_cast<T>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<T>::max()));
}

}  // namespace

void TableKeySearch::Walk(int keyNumber, const std::string& from,
                          const std::function<bool(const ContestQsoRecord&)>& visit) {
  // Without a table given, the global QsoTable and QsoBuffer are used; if either is null the walk
  // does nothing.
  DataTable* table = table_ ? table_ : QsoTable;
  std::uint8_t* buffer = table_ ? GetRecordBuffer(table_) : QsoBuffer;
  if (!table || !buffer) return;
  std::array<std::uint8_t, ContestQsoRecord::Size> saved;
  // The buffer is saved before the search overwrites it, so the QSO the caller holds there
  // survives the walk.
  std::memcpy(saved.data(), buffer, saved.size());
  SearchRecord(table, keyNumber, from);
  while (ShellStatus == 0) {
    ContestQsoRecord found;
    found.ReadFrom(buffer);
    // Returning false from visit ends the walk early; otherwise it ends when NextRecord sets a
    // non-zero ShellStatus.
    if (!visit(found)) break;
    NextRecord(table, keyNumber);
  }
  ContestQsoRecord own;
  own.ReadFrom(saved.data());
  // Finding the saved record again by record id (key 4) restores the current position; with record
  // id 0 no lookup is made.
  if (own.RecordId != 0) FindRecord(table, 4, LongToKeyStr(own.RecordId));
  ClearRecordBuffer(table);
  // The cleared buffer then gets the saved bytes back exactly, including changes to the buffered
  // QSO that were never stored.
  std::memcpy(buffer, saved.data(), saved.size());
}

namespace {

// The rules' searches answered from the log held in memory.
class HeldLogSearch : public QsoKeySearch {
 public:
  explicit HeldLogSearch(QsoIndexes& log) : log_(log) {}
  // Each walk goes to the in-memory indexes, so during the rescore the rules read no records from
  // the file.
  void Walk(int keyNumber, const std::string& from,
            const std::function<bool(const ContestQsoRecord&)>& visit) override {
    log_.Walk(keyNumber, from, visit);
  }

 private:
  QsoIndexes& log_;
};

}  // namespace

std::int32_t LogScoring::Points(const ContestQsoRecord& qso) { return Points(qso, search_); }

// Gathers the setup's context, category, locator and club lists into one input for
// ContestQsoPoints; the search passed in decides whether the rules read the file or the held log.
std::int32_t LogScoring::Points(const ContestQsoRecord& qso, QsoKeySearch& search) {
  QsoPointsInput in{.Qso = qso, .Rules = s_.Context.Rules};
  in.ContestCode = s_.Context.ContestCode;
  in.OwnDok = s_.Context.OwnDok;
  in.Category = s_.Category;
  in.FromDistrictU = s_.Context.FromDistrictU;
  in.OwnLocator = s_.OwnLocator;
  in.Build = s_.Context.Build;
  in.Search = &search;
  in.Members = s_.Context.Members;
  in.Clubs = s_.Clubs;
  return ContestQsoPoints(in);
}

void LogScoring::RescoreLog(bool full) {
  if (!full) return;
  // The tally is emptied before QsoTable is checked, so with no open table the totals end up
  // empty.
  tally_.Clear();
  if (!QsoTable) return;
  // The log is read once; the rules that search it search it in memory
  // (their searches never read the points, which the rescore writes). Only
  // a record whose points change is found again and written: each write is
  // flushed, and a rescored log mostly keeps its points.
  std::vector<ContestQsoRecord> log;
  QsoIndexes held;
  const std::int32_t used = UsedRecords(QsoTable);
  // A negative count from UsedRecords reserves nothing, and the indexes reserve the same capacity
  // as the vector.
  log.reserve(static_cast<std::size_t>(std::max(used, 0)));
  held.Reserve(log.capacity());
  for (FirstRecord(QsoTable, kRecordIdKey); ShellStatus == 0; NextRecord(QsoTable, kRecordIdKey)) {
    // Each record goes into the indexes under its table reference and into the vector in record-id
    // order.
    held.Add(CurrentRef(QsoTable), QsoBuffer);
    log.emplace_back().ReadFrom(QsoBuffer);
  }
  HeldLogSearch search(held);
  for (ContestQsoRecord& q : log) {
    // Band-change records and records with band 0 keep their stored points but still join the
    // tally below.
    if (!q.IsBandChangeMarker() && q.Band != 0) {
      const std::uint16_t points = StoredQsoPoints(Points(q, search));
      // The write happens only when the value in stored form differs from the stored points.
      if (points != q.Points) {
        // The QSO is found again by its id so that ModifyRecord rewrites this record; a failed
        // find or modify ends the loop, and the rest of the log then stays out of the tally.
        FindRecord(QsoTable, kRecordIdKey, LongToKeyStr(q.RecordId));
        if (ShellStatus != 0) break;
        q.Points = points;
        q.WriteTo(QsoBuffer);
        ModifyRecord(QsoTable);
        if (ShellStatus != 0) break;
      }
    }
    // Added after any update, so the tally counts the new points.
    tally_.Add(q);
  }
}

void LogScoring::RefreshEntryMultiplier(char currentBand) {
  // The entry's earlier values are withdrawn first, so they do not count against it when it is
  // evaluated again.
  entry_.WithdrawEntryMultipliers();
  if (!QsoBuffer) return;
  ContestQsoRecord copy;
  copy.ReadFrom(QsoBuffer);
  entry_.DetermineMultiplier(copy, currentBand);
  // The table's buffer is cleared, then the evaluated copy goes back in, so QsoBuffer holds the
  // entry with its multiplier columns.
  if (QsoTable) ClearRecordBuffer(QsoTable);
  copy.WriteTo(QsoBuffer);
}

bool LogScoring::DetermineQsoPrefix(DxccSource& dxcc, std::uint8_t& choiceMade) {
  if (!QsoBuffer) return false;
  ContestQsoRecord q;
  q.ReadFrom(QsoBuffer);
  const bool result =
      ::DetermineQsoPrefix(q, s_.Context.Rules, dxcc, choiceMade, [this](const ContestQsoRecord& r) { return Points(r); });
  q.WriteTo(QsoBuffer);
  return result;
}

void LogScoring::RecountContestTotals(ContestRecord& contest, ContestExtraRecord& extra,
                                      const RecountProgress& progress) const {
  // The points array is handed to the recount beside the tally's band points and then stored
  // together with its totals.
  const std::vector<ContestQsoRecord> log = QsosInKeyOrder(kRecordIdKey);
  std::array<std::int64_t, 100> points{};
  const std::array<BandRecount, 100> totals =
      ::RecountContestTotals(s_.Context, log, tally_.BandPoints(), points, progress);
  StoreContestTotals(totals, points, contest, extra);
}

ScoringContext ScoringContextOf(const ContestRecord& contest, const ContestRuleSet& rules, KivBuild build,
                                const MemberLookup* members) {
  ScoringContext c;
  c.Rules = rules;
  c.ContestCode = contest.ContestCode;
  // The contest's YesNo flag becomes FromDistrictU.
  c.FromDistrictU = contest.YesNo;
  c.Build = build;
  c.OwnDok = contest.StationDok;
  c.Members = members;
  return c;
}

void RecountStoredLogTotals(const ScoringContext& context, const std::vector<ContestQsoRecord>& log,
                            ContestRecord& contest, ContestExtraRecord& extra) {
  MultiplierTally tally(context);
  // The tally takes each QSO's stored points and multiplier values; nothing is rescored.
  for (const ContestQsoRecord& q : log) tally.Add(q);
  std::array<std::int64_t, 100> points{};
  const std::array<BandRecount, 100> totals = ::RecountContestTotals(context, log, tally.BandPoints(), points);
  StoreContestTotals(totals, points, contest, extra);
}

void StoreContestTotals(const std::array<BandRecount, 100>& totals, const std::array<std::int64_t, 100>& points,
                        ContestRecord& contest, ContestExtraRecord& extra) {
  // With the flag set, all BandCount positions go to the extra record, which keeps three
  // multiplier columns per band, and the contest record's band fields stay as they were.
  if (contest.TotalsInExtraRecord) {
    for (std::size_t i = 0; i < ContestExtraRecord::BandCount; ++i) {
      extra.BandQsos[i] = Saturated<std::int32_t>(totals[i].Qsos);
      extra.BandMultipliers[i] = Saturated<std::int32_t>(totals[i].Multipliers);
      extra.BandPoints[i] = Saturated<std::int32_t>(points[i]);
      extra.BandMultipliers2[i] = Saturated<std::int16_t>(totals[i].Columns[0]);
      extra.BandMultipliers3[i] = Saturated<std::int16_t>(totals[i].Columns[1]);
      extra.BandMultipliers4[i] = Saturated<std::int16_t>(totals[i].Columns[2]);
    }
    return;
  }
  // Only the first seven positions fit the contest record: 0-4 go to its arrays, 5 and 6 to the
  // separate Band6 and Band7 fields.
  contest.BandReserved.fill(0);
  for (int i = 0; i < 7; ++i) {
    const BandRecount& t = totals[i];
    const auto qsos = Saturated<std::uint16_t>(t.Qsos);
    const auto multis = Saturated<std::uint16_t>(t.Multipliers);
    const auto pts = Saturated<std::int32_t>(points[i]);
    const auto col1 = Saturated<std::int16_t>(t.Columns[0]);
    const auto col2 = Saturated<std::int16_t>(t.Columns[1]);
    if (i < 5) {
      contest.BandQsos[i] = qsos;
      contest.BandMultipliers[i] = multis;
      contest.BandPoints[i] = pts;
      contest.BandMultipliers2[i] = col1;
      contest.BandMultipliers3[i] = col2;
    } else if (i == 5) {
      contest.Band6Qsos = qsos;
      contest.Band6Multipliers = multis;
      contest.Band6Points = pts;
      contest.Band6Multipliers2 = col1;
      contest.Band6Multipliers3 = col2;
    } else {
      contest.Band7Qsos = qsos;
      contest.Band7Multipliers = multis;
      contest.Band7Points = pts;
      contest.Band7Multipliers2 = col1;
      contest.Band7Multipliers3 = col2;
    }
  }
}

ScoreSummaryTexts ShowScoreSummary(const ContestRuleSet& rules, char contestCode, char currentBand,
                                   const std::array<std::int64_t, 256>& points,
                                   const std::array<std::int64_t, 256>& qsos,
                                   const std::array<std::int64_t, 256>& multipliers) {
  ScoreSummaryTexts t;
  // Only bands with a letter get texts, and each is looked up in the 256-entry arrays by its
  // letter's byte value.
  for (int i = 0; i < 7; ++i) {
    const char letter = rules.BandLetters[i];
    if (letter == 0) continue;
    const unsigned char b = static_cast<unsigned char>(letter);
    t.Qsos[i] = Pic("#####", qsos[b]);
    t.Multipliers[i] = Pic("#####", multipliers[b]);
    t.Points[i] = Pic("#####", points[b]);
    // The highlighted position is the index among the seven letters, e.g. 2 when the third letter
    // is the current band.
    if (letter == currentBand) t.CurrentPosition = i;
  }
  // The score rule takes the bands as (points, multipliers) pairs.
  std::int64_t q = 0, m = 0, p = 0;
  ContestExtraRecord pairs;
  std::size_t used = 0;
  // Index 0 is skipped; every other index adds to the sums, but only bands with points or
  // multipliers become pairs, at most BandCount of them.
  for (int b = 1; b < 256; ++b) {
    q += qsos[b];
    m += multipliers[b];
    p += points[b];
    if ((points[b] != 0 || multipliers[b] != 0) && used < ContestExtraRecord::BandCount) {
      pairs.BandPoints[used] = static_cast<std::int32_t>(points[b]);
      pairs.BandMultipliers[used] = static_cast<std::int32_t>(multipliers[b]);
      ++used;
    }
  }
  t.ScoreValue = ScoreByRule(rules, p, m, pairs);
  // A rule set with no multiplier kinds shows no multiplier total and no "Punkte =" line.
  const bool noMultipliers = rules.MultiplierKindSet.Empty();
  t.QsoTotal = TrimBlanks(Pic("######", q)) + " QSO";
  if (!noMultipliers) {
    std::string word = " Multi x";
    // For point or band-sum scores the word follows the first multiplier name, e.g. "PLZ" gives "
    // PLZ" and anything else but "Prefix" gives " Multi".
    if (rules.ScoreIsPoints || rules.ScoreIsBandSum) {
      const std::string& name = rules.MultiplierNames[0];
      word = name == "PLZ" ? " PLZ" : name == "Prefix" ? " Prefixe" : " Multi";
    }
    t.MultiplierTotal = TrimBlanks(Pic("###", m)) + word;
  }
  // A band-sum score keeps the points text but hides it.
  if (rules.ScoreIsBandSum) {
    t.PointsTotal = TrimBlanks(Pic("#######", p)) + " Punkte";
    t.PointsTotalVisible = false;
  } else if (!noMultipliers) {
    t.PointsTotal = TrimBlanks(Pic("#######", p)) + " Punkte =";
  }
  t.Score = TrimBlanks(Pic("#########", t.ScoreValue) + " Pkt.");
  // Contest '5' with PLZ multipliers hides the score, shows "    0" as the first multiplier and
  // drops the "=" from the points total.
  if (contestCode == '5' && rules.MultiplierNames[0] == "PLZ") {
    t.ScoreVisible = false;
    t.Multipliers[0] = "    0";
    t.PointsTotal = TrimBlanks(Pic("######", p)) + " Punkte";
  }
  return t;
}

BandScoreTexts ShowBandScore(const ContestRuleSet& rules, char contestCode, char currentBand, bool english,
                             std::int64_t bandPoints, std::int64_t currentMultipliers, std::int64_t bandQsos,
                             std::int32_t qsoCounter) {
  BandScoreTexts t;
  const std::string band = ToBaender::NameOfCode(currentBand, false);
  t.PointsCaption = (english ? "Score " : "Punkte ") + band;
  t.MultiCaption = contestCode == '5' ? "PLZ-Bereiche" : contestCode == 'P' ? "Prefixe " : "Multi ";
  // The band name joins the multiplier caption for any scope other than WholeContest.
  if (rules.MultiplierScope != MultiplierScope::WholeContest) t.MultiCaption += band;
  t.QsoCaption = "QSO " + band;
  t.Points = Pic("########", bandPoints);
  t.Multipliers = Pic("###", currentMultipliers);
  t.Qsos = Pic("#####", bandQsos);
  t.QsoNumber = Pic("#####", qsoCounter);
  return t;
}
