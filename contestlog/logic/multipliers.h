// Multipliers of a standard contest: which values of a QSO can count, the
// window's running multiplier state, and the whole-log recount into the
// stored totals.
//
// The window's state (MultiplierTally) is a function of the stored log: for
// each multiplier kind and each bucket (a band, or the whole log where the
// kind counts contest-wide) the values that qualifying QSOs carry, with how
// often. A full rebuild feeds every stored QSO through Add; a save adds the
// one QSO, so the lists and counts after a save equal those of a rebuild
// without walking the log. The entry's tentative values (DetermineMultiplier
// before the save) lie on top of the tally and are withdrawn without a trace.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "contestqsorecord.h"
#include "contestruleset.h"
#include "programbuild.h"
#include "qsopoints.h"

struct ScoringContext {
  ContestRuleSet Rules;
  char ContestCode = 0;
  std::uint8_t FromDistrictU = 0;  // the contest record's YesNo
  KivBuild Build = KivBuild::Kivmvp;
  std::string OwnDok;  // the contest record's StationDok
  const MemberLookup* Members = nullptr;  // contest 'p'
};

bool IsMultiplierDok(const ScoringContext& c, const std::string& dok);
bool IsDistrictDok(const ScoringContext& c, const std::string& dok);
// A SpecialCallList that the catalogue leaves empty matches no call for the
// contests that count only listed calls ('R', 'h', 'k'); for the others an
// empty first entry means every call counts.
bool IsCallMultiplier(const ScoringContext& c, const std::string& call);

// The kinds with a list, in the window's merge order.
enum class MultiKind { Prefix, Square, Call, UsState, Plz, MemberNumber, MemberCode, District, Dok, Count };
inline constexpr int kMultiKindCount = static_cast<int>(MultiKind::Count);

// Whether the contest counts multipliers of the kind.
bool HasMultiplierKind(const ScoringContext& c, MultiKind kind);

// Whether a multiplier column of that name (MultiplierNames) holds the
// kind's values: the entry writes them there and the recount counts them
// in that column's total.
bool IsColumnOfKind(const std::string& columnName, MultiKind kind);

// A QSO's value of a kind ("" none), as the stored log and the entry both
// take it, so that an entry's new value is the one its saving adds.
// The prefix: "DL" only with its element, only a European one under the EU
// element; the club text is asked by each caller in its own way.
std::string PrefixValue(const ScoringContext& c, const ContestQsoRecord& q);
// The district letter of a district DOK.
std::string DistrictValue(const ScoringContext& c, const ContestQsoRecord& q);
// The locator square; contest 'J' counts squares on 2 m and 70 cm only.
std::string SquareValue(const ScoringContext& c, const ContestQsoRecord& q);

// The bonus that a new DOK brings beside its 1 (contests 'G', '2', 'U').
int DokBonus(const ScoringContext& c, const std::string& dok);
// The bonus of a new locator square beside its 1 ('Y' 4, '2' 2).
int SquareBonus(const ScoringContext& c);

class MultiplierTally {
 public:
  explicit MultiplierTally(const ScoringContext& context) : c_(context) {}

  void Clear();
  // One stored QSO (marker records are skipped).
  void Add(const ContestQsoRecord& qso);

  // The values of a kind for a band (or the contest-wide values), ascending,
  // with repeats where a value counts more than once (contest 'L' DOKs, the
  // same DOK in several mode groups); the first `limit` of them.
  std::vector<std::string> List(MultiKind kind, char band, std::size_t limit = SIZE_MAX) const;
  // CurrentMultipliers of the band being logged.
  std::int64_t CurrentMultipliers(char band) const;
  // BandTotals.Multipliers: index = band character code, 1 = contest-wide.
  std::array<std::int64_t, 256> BandMultipliers() const;
  // BandTotals.Points and .Qsos of the stored QSOs with a band.
  const std::array<std::int64_t, 256>& BandPoints() const { return points_; }
  const std::array<std::int64_t, 256>& BandQsos() const { return qsos_; }
  std::int32_t QsoCounter() const { return qsoCounter_; }

 private:
  struct Bucket {
    std::map<std::string, std::int64_t> Values;  // value -> occurrences in the list
    std::int64_t Occurrences = 0;
    std::int64_t Bonus = 0;
  };
  struct Member {
    std::int32_t FirstId = 0;
    char FirstBand = 0;
  };
  bool WholeLog(MultiKind kind) const;
  char BucketOf(MultiKind kind, char band) const { return WholeLog(kind) ? 1 : band; }
  void Put(MultiKind kind, char bucket, const std::string& value, std::int64_t bonus, bool repeat);

  ScoringContext c_;
  std::array<std::array<Bucket, 256>, kMultiKindCount> buckets_;
  std::map<std::string, std::map<int, bool>> dokModeGroups_;  // scope 2: DOK+band -> mode groups seen
  std::map<std::string, Member> members_;                     // member numbers counted over the whole log
  std::array<std::int64_t, 256> points_{};
  std::array<std::int64_t, 256> qsos_{};
  std::int32_t qsoCounter_ = 1;
};

// The stored totals of one band position (RecountMultipliers).
struct BandRecount {
  std::int64_t Qsos = 0;
  std::int64_t Multipliers = 0;
  std::array<std::int64_t, 3> Columns{};  // multipliers of columns 1-3
};

// RecountMultipliers of one band letter over the log (walking the whole log
// where the kind counts contest-wide); the QSO count counts every QSO of the
// band, or of the log under scope 1, that is no marker record.
BandRecount RecountMultipliers(const ScoringContext& c, const std::vector<ContestQsoRecord>& log, char letter,
                               const std::function<void()>& visited = {});

// The progress of a recount: called every tenth QSO visited with the number
// visited modulo kRecountProgressMaximum.
using RecountProgress = std::function<void(int position)>;
inline constexpr int kRecountProgressMaximum = 500;
inline constexpr const char* kRecountCaption = "Neuberechnung";

// RecountContestTotals over the whole log: per band position 1-100, the
// points from the window's BandTotals.
std::array<BandRecount, 100> RecountContestTotals(const ScoringContext& c, const std::vector<ContestQsoRecord>& log,
                                                  const std::array<std::int64_t, 256>& bandPoints,
                                                  std::array<std::int64_t, 100>& pointsOut,
                                                  const RecountProgress& progress = {});
