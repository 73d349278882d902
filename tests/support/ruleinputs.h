// The inputs of BuildContestRuleSet for one contest code and category at a
// test station: what the station brings (its DOK, post code, member text,
// locator, name, the contest's first day) plus the code and category. The
// day of the build is fixed, so that no rule depends on when the tests run.
#pragma once

#include <cstdint>
#include <string>

#include "contestruleset.h"
#include "opdate.h"

struct RuleStation {
  std::string Dok{};
  std::string PostCode{};
  std::int32_t ExtraNumber = -1;
  std::string MemberText{};
  std::uint8_t YesNo = 0;
  std::string Locator{};
  std::string Name{};
  std::int32_t DateFrom = 0;
  std::int32_t TimeZoneBias = -60;
};

inline ContestRuleInputs RuleInputs(char code, int category, const RuleStation& station) {
  ContestRuleInputs in;
  in.ContestCode = code;
  in.Category = category;
  in.StationDok = station.Dok;
  in.PostCode = station.PostCode;
  in.ExtraNumber = station.ExtraNumber;
  in.MemberText = station.MemberText;
  in.YesNo = station.YesNo;
  in.OwnLocator = station.Locator;
  in.OwnName = station.Name;
  in.DateFrom = station.DateFrom;
  in.TimeZoneBias = station.TimeZoneBias;
  in.Today = DateFromDMY(14, 12, 2026);
  return in;
}
