/*
 * Connects the dialog's binding interface to the program's globals and data tables. The two
 * contest records live in this object's own copies and move to and from the shared record buffers
 * only through PullBuffers and PushBuffers. Station settings are read from and written to global
 * variables, and record 1 of the setup file is opened, positioned and closed within each call.
 * Adding or modifying a contest writes the contest record first and its companion second, under
 * the same record id; ShellStatus after each table call decides whether the next step runs.
 */
#include "contestdatabinding.h"

#include "contestrules.h"
#include "datafileopen.h"
#include "datatable.h"
#include "globalsettings.h"
#include "initcontestruleset.h"
#include "keystr.h"
#include "opdate.h"
#include "shellerror.h"
#include "tablepool.h"

ContestDataBinding::ContestDataBinding(ContestRuleSet& rules, char contestCode, RuleDataVariant variant)
    : rules_(rules), code_(contestCode), variant_(variant) {}

// A null buffer is skipped, so pulling before a file is open leaves that copy as it was.
void ContestDataBinding::PullBuffers() {
  if (ContestBuffer) contest_.ReadFrom(ContestBuffer);
  if (ContestExtraBuffer) extra_.ReadFrom(ContestExtraBuffer);
}

void ContestDataBinding::PushBuffers() const {
  if (ContestBuffer) contest_.WriteTo(ContestBuffer);
  if (ContestExtraBuffer) extra_.WriteTo(ContestExtraBuffer);
}

// Rebuilds the shared rule set from the current contest copy and the global locator and name; call
// it after the contest's fields change, or the rules describe the old values.
void ContestDataBinding::RefreshRules() {
  InitContestRuleSet(rules_, code_, contest_, ::OwnLocator, ::OwnName, variant_);
}

ContestRuleInputs ContestDataBinding::RuleInputs() const {
  return RuleInputsFor(code_, contest_, ::OwnLocator, ::OwnName, variant_);
}

StationSettings ContestDataBinding::Settings() const {
  return {::OwnCall, ::OwnLocator, ::OwnName, ::SwlNumber, ::UtcHourOffset};
}

void ContestDataBinding::SetSettings(const StationSettings& settings) {
  ::OwnCall = settings.OwnCall;
  ::OwnLocator = settings.OwnLocator;
  ::OwnName = settings.OwnName;
  ::SwlNumber = settings.SwlNumber;
  ::UtcHourOffset = settings.UtcHourOffset;
}

std::optional<SetupRecord> ContestDataBinding::ReadSetup() {
  if (!OpenSetupFile()) return std::nullopt;
  FirstRecord(SetupTable, 1);
  // Status 1 from FirstRecord means the file holds no record; an empty one is added so there is a
  // record 1 to read now and to modify later.
  if (ShellStatus == 1) {
    ClearRecordBuffer(SetupTable);
    AddRecord(SetupTable);
  }
  std::optional<SetupRecord> setup;
  if (ShellStatus == 0) {
    setup.emplace();
    setup->ReadFrom(SetupBuffer);
  }
  CloseSetupFile();
  return setup;
}

bool ContestDataBinding::WriteSetup(const SetupRecord& setup) {
  if (!OpenSetupFile()) return false;
  FirstRecord(SetupTable, 1);
  bool written = false;
  // Only an existing record 1 is modified; when FirstRecord finds none, nothing is added and false
  // is returned.
  if (ShellStatus == 0) {
    setup.WriteTo(SetupBuffer);
    ModifyRecord(SetupTable);
    written = ShellStatus == 0;
  }
  CloseSetupFile();
  return written;
}

bool ContestDataBinding::AddContest() {
  const std::int32_t idBefore = contest_.RecordId;
  const std::int32_t extraIdBefore = extra_.RecordId;
  ClearRecordBuffer(ContestTable);
  contest_.RecordId = 0;
  contest_.WriteTo(ContestBuffer);
  AddRecord(ContestTable);
  if (ShellStatus != 0) {
    contest_.RecordId = idBefore;
    return false;
  }
  // Read back after the add so the copy holds what the add left in the buffer, including the
  // RecordId that the companion takes next.
  contest_.ReadFrom(ContestBuffer);

  ClearRecordBuffer(ContestExtraTable);
  extra_.RecordId = contest_.RecordId;
  extra_.WriteTo(ContestExtraBuffer);
  AddRecord(ContestExtraTable);
  if (ShellStatus == 0) {
    extra_.ReadFrom(ContestExtraBuffer);
    return true;
  }
  // Without its companion the contest is not kept.
  FindRecord(ContestTable, 3, LongToKeyStr(contest_.RecordId));
  // The new contest is looked up by key 3 with its id and deleted only when found; both ids are
  // restored either way.
  if (ShellStatus == 0) DeleteRecord(ContestTable, 0);
  contest_.RecordId = idBefore;
  extra_.RecordId = extraIdBefore;
  return false;
}

bool ContestDataBinding::ModifyContest() {
  const ContestRecord contest = contest_;
  const ContestExtraRecord extra = extra_;
  FindRecord(ContestTable, 3, LongToKeyStr(contest.RecordId));
  if (ShellStatus != 0) return false;
  contest.WriteTo(ContestBuffer);
  ModifyRecord(ContestTable);
  if (ShellStatus != 0) return false;

  // The companion is written only as the one that belongs to this contest.
  FindRecord(ContestExtraTable, 1, LongToKeyStr(contest.RecordId));
  // Status 0 means the companion was found and is overwritten; status 1 means it is missing and is
  // added under the contest's id; any other status falls through to the false return.
  if (ShellStatus == 0) {
    extra.WriteTo(ContestExtraBuffer);
    ModifyRecord(ContestExtraTable);
  } else if (ShellStatus == 1) {
    ClearRecordBuffer(ContestExtraTable);
    ContestExtraRecord added = extra;
    added.RecordId = contest.RecordId;
    added.WriteTo(ContestExtraBuffer);
    AddRecord(ContestExtraTable);
  }
  if (ShellStatus != 0) return false;
  // Only the companion copy is refreshed from the buffer; the contest copy is left as it was
  // written.
  extra_.ReadFrom(ContestExtraBuffer);
  return true;
}

// The call data file is not part of this tree yet: no call has data.
std::optional<std::string> ContestDataBinding::CallDataField(const std::string&, int) { return std::nullopt; }

std::string ContestDataBinding::ProgramDirectory() const { return ::ProgramDirectory; }

void ContestDataBinding::ShowRules(char contestCode) { ShowContestRules(contestCode); }
