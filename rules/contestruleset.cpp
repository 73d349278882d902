/*
 * Checks raw numbers against the exchange, multiplier and output enums, and builds a contest's
 * rule set by setting defaults first and then laying the catalogue entry for the contest code over
 * them.
 */
#include "contestruleset.h"

#include "catalogue.h"

// The switch has no default, so a value outside the listed enumerators falls through to false; 9
// or 14, for example, return false. The cast is defined for any int32 because the enum's
// underlying type is std::int32_t.
bool IsDefinedExchangeKind(std::int32_t value) {
  switch (static_cast<ExchangeKind>(value)) {
    case ExchangeKind::None:
    case ExchangeKind::Dok:
    case ExchangeKind::LocatorSquare:
    case ExchangeKind::Locator:
    case ExchangeKind::QsoNumber:
    case ExchangeKind::Area:
    case ExchangeKind::SerialPerMode:
    case ExchangeKind::UsState:
    case ExchangeKind::SerialPerBand:
    case ExchangeKind::PlzArea:
    case ExchangeKind::MemberNumber:
    case ExchangeKind::Ldk:
    case ExchangeKind::MemberCode:
    case ExchangeKind::Name:
    case ExchangeKind::FreeText:
      return true;
  }
  return false;
}

bool IsDefinedMultiplierKind(int element) {
  switch (element) {
    case MkOwnPrefix:
    case MkPrefix:
    case MkDlCounts:
    case MkDok:
    case MkLocatorSquare:
    case MkArea:
    case MkEuOnly:
    case MkSpecialCalls:
    case MkUsState:
    case MkSecondPrefix:
    case MkPlzArea:
    case MkMemberNumber:
    case MkLdk:
    case MkDistrictDok:
    case MkMemberCode:
      return true;
    default:
      return false;
  }
}

// Accepts 1 through 10, then 12 and 13; 11, 0 and anything above 13 return false.
bool IsDefinedOutputItem(int element) {
  return (element >= OutElogCover && element <= OutElogBandList) ||
         element == OutElogMultiCheck || element == OutEdi;
}

// The defaults are set before the catalogue entry is applied, so an entry may overwrite them, and
// an unknown code returns them unchanged.
ContestRuleBuild BuildContestRuleSet(const ContestRuleInputs& inputs) {
  ContestRuleBuild build;
  ContestRuleSet& rules = build.Rules;
  rules.OutputSet = {OutElogCover, OutElogQsoList, OutStf, OutAdif,
                     OutPaperCover, OutPaperQsoList, OutPaperBandList};
  // Integer division truncates toward zero: a bias of -90 minutes gives -1.
  rules.ClockUtcOffset = inputs.TimeZoneBias / 60;
  if (const CatalogueEntry* entry = FindCatalogueEntry(inputs.ContestCode))
    ApplyCatalogueEntry(*entry, inputs, build);
  return build;
}
