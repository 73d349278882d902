/*
 * Keeps every catalogue row in one function-local static array and finds rows by contest code with
 * a linear scan in that array's order. ApplyCatalogueEntry fills a build from a row's data table
 * and then its optional rule, and ConfigFieldsOf hands out a row's dialog part.
 */
#include "catalogue.h"

#include "catalogueentry.h"
#include "contests.h"

std::span<const CatalogueEntry> ContestCatalogue() {
  // The rows in the order in which the codes are tested. Each row is a
  // constant (constinit in its contest's file), so the copies are whole
  // whenever they are first asked for.
  static const CatalogueEntry rows[] = {
      kMvpContest,
      kBwaContest,
      kDtcContest,
      kHtpContest,
      kHolylandContest,
      kEuTagContest,
      kFrankenContest,
      kHamburgContest,
      kRheinlandPfalzContest,
      kFunkertagContest,
      kFebruarPartyContest,
      kHessenContest,
      kNacContest,
      kHswContest,
      kThueringenContest,
      kRuhrgebietContest,
      kBocContest,
      kKwNordseeContest,
      kNordseeContest,
      kIparcContest,
      kBbContest,
      kKoelnAachenContest,
      kCwContest,
      kHappyNewYearContest,
      kVfdbContest,
      kVfdbTageContest,
      kShContest,
      kSchwabenContest,
      kDarc10Contest,
      kWnqacContest,
      kWncContest,
      kWnaContest,
      kHscContest,
      kDigContest,
      kAgcwContest,
      kGrossraum80mContest,
      kFielddayContest,
      kNordrheinContest,
      kRtcPartyContest,
      kOqrpContest,
      kSaarContest,
      kNordContest,
      kUkwNordseeContest,
      kRlpWocheContest,
      kNavalContest,
      kMsSprintContest,
      kQcwaContest,
      kIbfdContest,
      kDswContest,
  };
  // The span views the static array, so it and every pointer FindCatalogueEntry takes from it stay
  // valid for the whole run.
  return rows;
}

const CatalogueEntry* FindCatalogueEntry(char code) {
  for (const CatalogueEntry& entry : ContestCatalogue())
    if (entry.Code == code) return &entry;
  return nullptr;
}

void ApplyCatalogueEntry(const CatalogueEntry& entry, const ContestRuleInputs& inputs,
                         ContestRuleBuild& build) {
  // Data is dereferenced without a check, so every row needs a table. The rule runs last so that
  // it can overwrite what the table set.
  ApplyCatalogueData(*entry.Data, inputs, build);
  if (entry.Rule != nullptr) entry.Rule(inputs, build);
}

const ConfigFields& ConfigFieldsOf(char code) {
  static constexpr ConfigFields kNone{};
  const CatalogueEntry* entry = FindCatalogueEntry(code);
  // kNone is static, so the reference stays valid for unknown codes too.
  return entry != nullptr ? entry->Dialog : kNone;
}
