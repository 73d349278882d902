// The configuration dialog bound to the program's data: the record buffers
// of the open contest files QZKK and QZKZ, the main window's rule set, the
// global settings and record 1 of the setup file.
//
// The dialog works on its own copies of the two records: PullBuffers takes
// them from the record buffers before the dialog opens, PushBuffers puts
// them back afterwards, so the current records keep travelling between the
// windows in the buffers.
#pragma once

#include "contestconfigbinding.h"

class ContestDataBinding : public ContestConfigBinding {
 public:
  ContestDataBinding(ContestRuleSet& rules, char contestCode, RuleDataVariant variant);

  void PullBuffers();
  void PushBuffers() const;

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
  ContestRecord contest_;
  ContestExtraRecord extra_;
};
