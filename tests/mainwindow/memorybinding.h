// The configuration dialog bound to memory: the stored contests, their
// companions and the setup record live in maps and fields a test inspects.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "contestconfigbinding.h"
#include "initcontestruleset.h"

// Keeps the current contest and companion in fields, as the table buffers do, and the stored ones
// in maps keyed by RecordId. Tests can then inspect exactly what an add or modify wrote.
class MemoryBinding : public ContestConfigBinding {
 public:
  explicit MemoryBinding(char code) : code(code) {}

  char code;
  ContestRecord contest;
  ContestExtraRecord extra;
  ContestRuleSet rules;
  StationSettings settings;
  // Starts as an empty setup record. Setting it to nullopt acts as a missing setup file and makes
  // WriteSetup fail.
  std::optional<SetupRecord> setupFile = SetupRecord{};
  std::map<std::int32_t, ContestRecord> contests;
  std::map<std::int32_t, ContestExtraRecord> extras;
  std::map<std::string, std::string> callData;  // call padded to 10 -> member number
  std::string directory = "./";
  bool failExtraAdd = false;
  int showRulesCalls = 0;

  ContestRecord& Contest() override { return contest; }
  ContestExtraRecord& ContestExtra() override { return extra; }
  const ContestRuleSet& Rules() const override { return rules; }
  void RefreshRules() override {
    InitContestRuleSet(rules, code, contest, settings.OwnLocator, settings.OwnName, RuleDataVariant::Standard);
  }
  ContestRuleInputs RuleInputs() const override {
    return RuleInputsFor(code, contest, settings.OwnLocator, settings.OwnName, RuleDataVariant::Standard);
  }
  StationSettings Settings() const override { return settings; }
  void SetSettings(const StationSettings& value) override { settings = value; }
  std::optional<SetupRecord> ReadSetup() override { return setupFile; }
  bool WriteSetup(const SetupRecord& setup) override {
    if (!setupFile) return false;
    setupFile = setup;
    return true;
  }
  bool AddContest() override {
    // The new id is one past the highest stored id, or 1 when none are stored; with ids 1 and 4
    // stored, the next is 5.
    const std::int32_t id = contests.empty() ? 1 : contests.rbegin()->first + 1;
    // Fails before any id is assigned or stored, so the current records keep their old ids.
    if (failExtraAdd) return false;
    contest.RecordId = id;
    extra.RecordId = id;
    contests[id] = contest;
    extras[id] = extra;
    return true;
  }
  bool ModifyContest() override {
    // Both records must already be stored under their own RecordIds; otherwise nothing is written.
    if (!contests.count(contest.RecordId) || !extras.count(extra.RecordId)) return false;
    contests[contest.RecordId] = contest;
    extras[extra.RecordId] = extra;
    return true;
  }
  // Exact-match lookup; the field number is ignored, so every field returns the same stored
  // string.
  std::optional<std::string> CallDataField(const std::string& call, int) override {
    const auto found = callData.find(call);
    if (found == callData.end()) return std::nullopt;
    return found->second;
  }
  std::string ProgramDirectory() const override { return directory; }
  // Only counts calls; the code passed in is not kept.
  void ShowRules(char) override { ++showRulesCalls; }
};
