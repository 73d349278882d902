/*
 * Carries out the renumbering. KeptNumbers turns the rule set's sent kinds into the numbers that
 * must survive. RenumberLog fills a LogRebuild with the copy key, the callbacks and a Fill that
 * runs Rebuild, and hands it to RebuildLogSafely. Rebuild counts per band and per mode group in
 * local tables and rewrites each copied QSO before adding it to the rebuilt log.
 */
#include "renumberlog.h"

#include <array>

#include "contestqsorecord.h"
#include "datafileopen.h"
#include "datafiles.h"
#include "datatable.h"
#include "logrebuild.h"
#include "modecode.h"

namespace {

constexpr int kDateTimeKey = 1;
constexpr int kRecordIdKey = 4;
constexpr std::uint8_t kSentQsoNumber = 7;
constexpr std::uint8_t kSentModeSerial = 11;
constexpr std::uint8_t kSentBandSerial = 13;

// Rebuilds the log from its QSOs in the order of the copy.
bool Rebuild(const LogRenumbering& how, const RenumberKeeps& keeps, RebuildSource& from, RebuiltLog& to) {
  // The tables are indexed by the band character and the mode's code as unsigned bytes, so any
  // char value has a slot. Counts start at 0 and are raised before use, so the first QSO on a band
  // gets 1.
  std::array<std::int32_t, 256> bandSerial{}, bandNumber{}, modeSerial{};
  ContestQsoRecord r;
  std::int32_t done = 0;
  while (from.Next(r)) {
    // The id is read before it is cleared, because it becomes the QSO number and, when QSO numbers
    // are kept, the id handed to Add.
    const std::int32_t id = r.RecordId;
    // Multipliers are determined before the add, so the search sees only QSOs added earlier.
    if (how.DetermineMultiplier) how.DetermineMultiplier(r, to);
    const auto band = static_cast<std::uint8_t>(r.Band);
    const auto group = static_cast<std::uint8_t>(ModeNameToCode(r.Mode));
    r.RecordId = 0;
    r.QsoNumber = id;
    r.BandQsoNumber = ++bandNumber[band];
    ++bandSerial[band];
    ++modeSerial[group];
    // BandQsoNumber is always renumbered, but a serial is only rewritten when the station did not
    // send it.
    if (!keeps.BandSerials) r.BandSerial = bandSerial[band];
    if (!keeps.ModeSerials) r.ModeSerial = static_cast<std::uint16_t>(modeSerial[group]);
    if (!to.Add(r, keeps.QsoNumbers ? id : 0)) return false;
    // Position runs after every tenth record (10, 20, 30...), so a log of 9 QSOs reports no
    // position.
    if (++done % 10 == 0 && how.Position) how.Position(done);
  }
  return true;
}

}  // namespace

void RebuiltLogSearch::Walk(int keyNumber, const std::string& from,
                            const std::function<bool(const ContestQsoRecord&)>& visit) {
  if (log_) log_->Walk(keyNumber, from, visit);
}

RenumberKeeps KeptNumbers(const std::array<std::uint8_t, 3>& sentKinds) {
  RenumberKeeps keeps;
  for (const std::uint8_t kind : sentKinds) {
    keeps.QsoNumbers = keeps.QsoNumbers || kind == kSentQsoNumber;
    keeps.ModeSerials = keeps.ModeSerials || kind == kSentModeSerial;
    keeps.BandSerials = keeps.BandSerials || kind == kSentBandSerial;
  }
  return keeps;
}

bool RenumberLog(const LogRenumbering& how) {
  if (!QsoTable || !ContestLogWorkName(how.ContestNumber)) return false;
  const RenumberKeeps keeps = KeptNumbers(how.SentKinds);
  // When record ids are kept and no record is used, the files are deleted instead of rebuilt, and
  // the result is true.
  if (keeps.QsoNumbers && UsedRecords(QsoTable) == 0) {
    DeleteTableFiles(QsoTable);
    return true;
  }
  LogRebuild rebuild;
  rebuild.ContestNumber = how.ContestNumber;
  // Key 4 (record id) is used when ids are kept, so the QSO numbers follow them. Otherwise key 1
  // (date and time) is used.
  rebuild.CopyKey = keeps.QsoNumbers ? kRecordIdKey : kDateTimeKey;
  rebuild.KeepIds = keeps.QsoNumbers;
  rebuild.Maximum = how.Maximum;
  rebuild.Position = how.Position;
  rebuild.Error = how.Error;
  rebuild.AfterSwapStep = how.AfterSwapStep;
  rebuild.AlwaysRewrite = how.AlwaysRewrite;
  rebuild.Fill = [&](RebuildSource& from, RebuiltLog& to) { return Rebuild(how, keeps, from, to); };
  return RebuildLogSafely(rebuild);
}
