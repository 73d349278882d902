/*
 * Connects the configuration dialog to the open contest and companion tables, the global station
 * settings and the setup file. The binding edits copies of the two buffer records taken when it is
 * built. Only AddContest, ModifyContest and Commit write them back. The setup and call data files
 * are opened for each call and closed again before it returns.
 */
#include "datafileconfigbinding.h"

#include "contestids.h"
#include "datafileopen.h"
#include "datatable.h"
#include "globalsettings.h"
#include "initcontestruleset.h"
#include "lookupfields.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "programdirectory.h"
#include "recorddoor.h"
#include "rulesviewer.h"
#include "shellerror.h"
#include "tablepool.h"

DataFileConfigBinding::DataFileConfigBinding(ContestRuleSet& rules, char programCode, RuleDataVariant variant)
    : rules_(rules),
      code_(programCode),
      variant_(variant),
      contest_(ContestDoor().Load()),
      extra_(ContestExtraDoor().Load()) {}

void DataFileConfigBinding::Commit() {
  ContestDoor().Store(contest_);
  ContestExtraDoor().Store(extra_);
}

void DataFileConfigBinding::RefreshRules() {
  InitContestRuleSet(rules_, code_, contest_, OwnLocator, OwnName, variant_);
}

ContestRuleInputs DataFileConfigBinding::RuleInputs() const {
  return RuleInputsFor(code_, contest_, OwnLocator, OwnName, variant_);
}

StationSettings DataFileConfigBinding::Settings() const {
  return StationSettings{OwnCall, OwnLocator, OwnName, SwlNumber, UtcHourOffset};
}

void DataFileConfigBinding::SetSettings(const StationSettings& settings) {
  OwnCall = settings.OwnCall;
  OwnLocator = settings.OwnLocator;
  OwnName = settings.OwnName;
  SwlNumber = settings.SwlNumber;
  UtcHourOffset = settings.UtcHourOffset;
}

std::optional<SetupRecord> DataFileConfigBinding::ReadSetup() {
  if (!OpenSetupFile()) return std::nullopt;
  FirstRecord(SetupTable, 1);
  // An empty setup file gets one blank record, so there is a record to load whenever the add
  // works.
  if (ShellStatus != 0) {
    ClearRecordBuffer(SetupTable);
    AddRecord(SetupTable);
  }
  std::optional<SetupRecord> setup;
  // Without a readable or addable record the result is nullopt.
  if (ShellStatus == 0) setup = SetupDoor().Load();
  CloseSetupFile();
  return setup;
}

bool DataFileConfigBinding::WriteSetup(const SetupRecord& setup) {
  if (!OpenSetupFile()) return false;
  FirstRecord(SetupTable, 1);
  // Only the first record is modified; none is ever added here. An empty file gives false.
  if (ShellStatus == 0) SetupDoor().Modify(setup);
  const bool written = ShellStatus == 0;
  CloseSetupFile();
  return written;
}

bool DataFileConfigBinding::AddContest() {
  if (!ContestTable || !ContestExtraTable) return false;
  // The id is taken before the add. 0 means no free id names a QSO file, so nothing is added.
  const std::int32_t id = NextContestId();
  if (id == 0) return false;
  // The record id is cleared so that the add numbers the record.
  contest_.RecordId = 0;
  if (!ContestDoor().Add(contest_)) return false;  // the add assigns the file's next id
  // The file numbers past its own records only; the id must also pass the
  // companions and QSO files that a lost contest left behind.
  bool stored = true;
  // Example: with 12 as the file's highest id the add gives 13, but a leftover QZLK0015 makes
  // NextContestId 16, so the record is changed to 16.
  if (contest_.RecordId != id) {
    contest_.RecordId = id;
    stored = ContestDoor().Modify(contest_);
  }
  extra_.RecordId = id;
  if (stored && AddContestExtraRecord(extra_)) {
    extra_ = ContestExtraDoor().Load();
    return true;
  }
  // No contest without its companion: take the contest record back.
  DeleteRecord(ContestTable, 0);
  contest_.RecordId = 0;
  extra_.RecordId = 0;
  return false;
}

bool DataFileConfigBinding::ModifyContest() {
  if (!ContestTable || !ContestExtraTable) return false;
  // Only the companion of this contest, as read or added, is written.
  if (extra_.RecordId != contest_.RecordId || contest_.RecordId == 0) return false;
  return ContestDoor().Modify(contest_) && ContestExtraDoor().Modify(extra_);
}

std::optional<std::string> DataFileConfigBinding::CallDataField(const std::string& call, int field) {
  if (!OpenCallDataFile()) return std::nullopt;
  FindRecord(CallDataTable, 1, call);
  std::optional<std::string> text;
  // The field is read only when the call is found. If the file does not open or the call is
  // missing, the result is nullopt.
  if (ShellStatus == 0) ReadCallDataField(field, text.emplace());
  CloseCallDataFile();
  return text;
}

// The global variable, qualified because this member has the same name.
std::string DataFileConfigBinding::ProgramDirectory() const { return ::ProgramDirectory; }

void DataFileConfigBinding::ShowRules(char contestCode) { ShowContestRules(contestCode); }
