// The points rule of each contest, named in its catalogue row's points
// column (contest_<name>.cpp). Each answers the points of the input's QSO;
// the row adds the short-call points that come before the rule.
#pragma once

#include <cstdint>

#include "qsopoints.h"

namespace qsopoints {

// Declares the points rules that catalogue rows name, one function per contest. Each takes only
// the QsoPointsInput and returns points as a 32-bit integer that may exceed what the record
// stores. The rules rely on ContestQsoPoints having already turned away uncounted QSOs and short
// calls. Their order here is alphabetical and has no effect on dispatch.
std::int32_t BbQsoPoints(const QsoPointsInput& in);
std::int32_t BwaQsoPoints(const QsoPointsInput& in);
std::int32_t CwQsoPoints(const QsoPointsInput& in);
std::int32_t DigQsoPoints(const QsoPointsInput& in);
// Scores the QSO's stored distance unchanged.
std::int32_t DistancePoints(const QsoPointsInput& in);
std::int32_t DswQsoPoints(const QsoPointsInput& in);
std::int32_t DtcQsoPoints(const QsoPointsInput& in);
std::int32_t EuTagQsoPoints(const QsoPointsInput& in);
std::int32_t FebruarPartyQsoPoints(const QsoPointsInput& in);
std::int32_t FielddayQsoPoints(const QsoPointsInput& in);
// One point each, except repeated QSOs with the own DOK, which score 0.
std::int32_t FirstOwnDokScores(const QsoPointsInput& in);
std::int32_t FrankenQsoPoints(const QsoPointsInput& in);
std::int32_t FunkertagQsoPoints(const QsoPointsInput& in);
std::int32_t HamburgQsoPoints(const QsoPointsInput& in);
std::int32_t HessenQsoPoints(const QsoPointsInput& in);
std::int32_t HolylandQsoPoints(const QsoPointsInput& in);
std::int32_t HscQsoPoints(const QsoPointsInput& in);
std::int32_t HtpQsoPoints(const QsoPointsInput& in);
std::int32_t IparcQsoPoints(const QsoPointsInput& in);
std::int32_t KwNordseeQsoPoints(const QsoPointsInput& in);
std::int32_t MvpQsoPoints(const QsoPointsInput& in);
// Band-weighted distance plus 500 for a QSO holding its square's multiplier.
std::int32_t NacQsoPoints(const QsoPointsInput& in);
std::int32_t NavalQsoPoints(const QsoPointsInput& in);
std::int32_t NordQsoPoints(const QsoPointsInput& in);
// One point for every QSO that reaches it.
std::int32_t OnePoint(const QsoPointsInput& in);
std::int32_t QcwaQsoPoints(const QsoPointsInput& in);
std::int32_t RheinlandPfalzQsoPoints(const QsoPointsInput& in);
std::int32_t RlpWocheQsoPoints(const QsoPointsInput& in);
std::int32_t RtcPartyQsoPoints(const QsoPointsInput& in);
std::int32_t RuhrgebietQsoPoints(const QsoPointsInput& in);
std::int32_t SaarQsoPoints(const QsoPointsInput& in);
std::int32_t SchwabenQsoPoints(const QsoPointsInput& in);
std::int32_t ShQsoPoints(const QsoPointsInput& in);
std::int32_t UkwNordseeQsoPoints(const QsoPointsInput& in);
// The build profile decides whether and when the own DOK scores 0.
std::int32_t VfdbQsoPoints(const QsoPointsInput& in);
std::int32_t VfdbTageQsoPoints(const QsoPointsInput& in);
std::int32_t WnaQsoPoints(const QsoPointsInput& in);
std::int32_t WncQsoPoints(const QsoPointsInput& in);
std::int32_t WnqacQsoPoints(const QsoPointsInput& in);

}  // namespace qsopoints
