// What the contest configuration dialog works on: the record buffers of the
// open contest files, the main window's rule set, the own-station settings
// and the files it reads and writes. The program binds it to the data files
// and the global settings; tests bind it to memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "contestextrarecord.h"
#include "contestrecord.h"
#include "contestruleset.h"
#include "globalsettings.h"
#include "setuprecord.h"

class ContestConfigBinding {
 public:
  virtual ~ContestConfigBinding() = default;

  // The current records (record buffers) and the main window's rule set.
  virtual ContestRecord& Contest() = 0;
  virtual ContestExtraRecord& ContestExtra() = 0;
  virtual const ContestRuleSet& Rules() const = 0;
  // Rebuilds the rule set from the current contest record.
  virtual void RefreshRules() = 0;
  // The inputs the rule set is built from, for the checks that build it
  // again with other values.
  virtual ContestRuleInputs RuleInputs() const = 0;

  virtual StationSettings Settings() const = 0;
  virtual void SetSettings(const StationSettings& settings) = 0;

  // Record 1 of the setup file; a missing record is added empty. Nothing
  // when the file cannot be opened.
  virtual std::optional<SetupRecord> ReadSetup() = 0;
  // Writes record 1 back; false on failure.
  virtual bool WriteSetup(const SetupRecord& setup) = 0;

  // Adds the contest record (which gets its record id) and a companion with
  // the same id; when the companion cannot be added the contest record is
  // removed again. False on failure, with the buffers' ids as before.
  virtual bool AddContest() = 0;
  // Writes both records back; false when either fails.
  virtual bool ModifyContest() = 0;

  // Field `field` (1-based) of the call data record of the call (padded to
  // its key width), nothing when there is none.
  virtual std::optional<std::string> CallDataField(const std::string& call, int field) = 0;

  // The folder of the data files, ending in "/".
  virtual std::string ProgramDirectory() const = 0;
  // Shows the rules of the contest.
  virtual void ShowRules(char contestCode) = 0;
};
