// The configuration dialog bound to the program's data: the record buffers
// of the open contest and companion files, the main window's rule set, the
// global settings and the setup file.
#pragma once

#include "contestconfigbinding.h"

class DataFileConfigBinding : public ContestConfigBinding {
 public:
  // The contest file (QZKK) and the companion file (QZKZ) are open; their
  // buffers hold the current records, which the binding loads for the
  // dialog to edit. `rules` is the main window's rule set, rebuilt in place.
  DataFileConfigBinding(ContestRuleSet& rules, char programCode, RuleDataVariant variant);
  // Stores the edited records into the buffers, where the main window finds
  // them. Nothing reaches the buffers otherwise but an add or modify.
  void Commit();
  DataFileConfigBinding(const DataFileConfigBinding&) = delete;
  DataFileConfigBinding& operator=(const DataFileConfigBinding&) = delete;

  ContestRecord& Contest() override { return contest_; }
  ContestExtraRecord& ContestExtra() override { return extra_; }
  const ContestRuleSet& Rules() const override { return rules_; }
  void RefreshRules() override;
  ContestRuleInputs RuleInputs() const override;
  StationSettings Settings() const override;
  void SetSettings(const StationSettings& settings) override;
  std::optional<SetupRecord> ReadSetup() override;
  bool WriteSetup(const SetupRecord& setup) override;
  bool AddContest() override;
  bool ModifyContest() override;
  std::optional<std::string> CallDataField(const std::string& call, int field) override;
  std::string ProgramDirectory() const override;
  void ShowRules(char contestCode) override;

 private:
  ContestRuleSet& rules_;
  char code_;
  RuleDataVariant variant_;
  // The dialog's working copies of the buffers' records.
  ContestRecord contest_;
  ContestExtraRecord extra_;
};
