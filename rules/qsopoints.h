// The points of one contest QSO: the value checks that the entry and several
// rules share, and the dispatch to the points rule that each contest's
// catalogue row names (qsopointsrules.h).
//
// A rule is a pure function of its QsoPointsInput. The five rules that look
// at other stored QSOs ('R', 'U', 'K', 'N', 'O') do so through the input's
// QsoKeySearch, which walks an index of the QSO file; the table-backed search
// puts the record buffer and the current record back afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "contestqsorecord.h"
#include "contestruleset.h"
#include "programbuild.h"

// --- value checks -----------------------------------------------------------

// A DOK of the accepted forms; "NM" only in contest '1'.
bool IsValidDok(std::string_view text, char contestCode);
// The text when it is one of the 51 US state codes, else "".
std::string CheckUsState(std::string_view text);
// Special-event and club stations recognised by the form of their call; the
// one listed call is data (empty: none).
bool IsSpecialStationCall(std::string_view call, std::string_view listedCall = {});
// Letter, two digits and one of the 23 area codes.
bool IsHolylandArea(std::string_view text);
// The DOK field's check: the Holyland area in contest 'H', else IsValidDok.
bool IsValidDokExchange(std::string_view text, char contestCode);

struct ExchangeTextParts {
  std::string Report, First, Second, Third;
};
// Report = characters 1-3; the rest split at its first "/" and the second
// part again at its first "/" (a further "/" stays in the third part).
ExchangeTextParts SplitExchangeText(std::string_view text);

// --- searching the stored log ----------------------------------------------

// Walks the stored QSOs of one index from the first key at or after `from`
// (BuildContestQsoKey's keys; equal keys in record-reference order) until
// visit answers false or the index ends.
class QsoKeySearch {
 public:
  virtual ~QsoKeySearch() = default;
  virtual void Walk(int keyNumber, const std::string& from,
                    const std::function<bool(const ContestQsoRecord&)>& visit) = 0;
};

// Members of the DSW list: base call -> its fourth column.
class MemberLookup {
 public:
  virtual ~MemberLookup() = default;
  // False when the call is no member; column receives the fourth column.
  virtual bool Find(const std::string& baseCall, std::string& column) const = 0;
  // True when some member's fourth column is the (trimmed, non-empty) number.
  virtual bool IsMemberNumber(const std::string& number) const = 0;
};

// Club and special-event calls of the rules that name them. The calls are
// data; an empty list matches no call.
struct ClubCallLists {
  std::vector<std::string> Dsw;          // 'p', compared with the base call
  std::vector<std::string> Ruhrgebiet;   // 'L'
  std::vector<std::string> Cw;           // 'A'
  std::vector<std::string> Vfdb;         // 'Y' and 'o'
  std::vector<std::string> Schwaben;     // 'Q'
  std::vector<std::string> Wn;           // '2' and '3'
  std::vector<std::string> Saar;         // 'd'
  std::vector<std::string> Qcwa;         // 'k'
  std::string SpecialEventCall;          // the one call IsSpecialStationCall lists
};

struct QsoPointsInput {
  const ContestQsoRecord& Qso;
  const ContestRuleSet& Rules;
  char ContestCode = 0;
  std::string OwnDok{};        // the contest record's StationDok
  int Category = 0;            // the contest record's 1-based category, 0 none
  std::uint8_t FromDistrictU = 0;
  std::string OwnLocator{};
  KivBuild Build = KivBuild::Kivmvp;
  QsoKeySearch* Search = nullptr;           // rules that search find nothing without it
  const MemberLookup* Members = nullptr;    // 'p': no member without it
  const ClubCallLists* Clubs = nullptr;     // no club calls without it
};

using QsoPointsRule = std::int32_t (*)(const QsoPointsInput&);

// The rule of a contest code in the given build; nullptr for codes without
// one ('W', 'M', 'X', '0', and in kivnac 'q', 'o', 'm', 'n', 'p').
QsoPointsRule PointsRuleOf(char contestCode, KivBuild build);

// Points as the record's unsigned 16-bit field holds them: saturated to
// 0..65535, never wrapped.
std::uint16_t StoredQsoPoints(std::int32_t points);

// The points of the QSO: 0 when it is not counted or the code has no rule.
std::int32_t ContestQsoPoints(const QsoPointsInput& input);

// Ring of the partner's locator square around the own (own square 1, its
// neighbours 2); both locators need 4 characters.
int NordLocatorRing(std::string_view own, std::string_view partner);
