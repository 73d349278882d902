// The log window's renumbering: the QSO file rebuilt in time order through
// QZLKTEMP (renumberlog.h) with the progress window "Neunummerierung", and
// each QSO's multiplier columns determined again against the QSOs rebuilt
// before it, so that the first QSO in time of each value holds it.
#include <memory>

#include "contestlogstd.h"
#include "contestqsorecord.h"
#include "datafileopen.h"
#include "messageboxes.h"
#include "renumberlog.h"
#include "stdprogress.h"

namespace {

// The multiplier evaluation over the log being rebuilt: a search over it
// and an empty tally (only the search decides what was worked before).
struct RebuiltLogMultipliers {
  explicit RebuiltLogMultipliers(const ScoringContext& context) : Tally(context), Entry(context, Tally, &Search) {}
  RebuiltLogSearch Search;
  MultiplierTally Tally;
  EntryMultipliers Entry;
};

}  // namespace

void TContestLogStd::RenumberLog() {
  if (!FilesOpen() || !QsoTable || !scoring_) return;
  // The lists are rebuilt by the caller's rescore; the entry's values go now.
  scoring_->Entry().WithdrawEntryMultipliers();

  StdProgress progress(this, "Neunummerierung", 0);
  LogRenumbering how;
  how.ContestNumber = ContestNumber;
  for (std::size_t i = 0; i < how.SentKinds.size(); ++i)
    how.SentKinds[i] = static_cast<std::uint8_t>(RuleSet.SentKinds[i]);
  how.Maximum = [&progress](std::int32_t maximum) { progress.Maximum(maximum); };
  how.Position = [&progress](std::int32_t position) { progress.Position(position); };
  how.Error = [](const std::string& text) { ShowErrorNote(text); };
  std::unique_ptr<RebuiltLogMultipliers> multipliers;
  const char band = CurrentBand;
  how.DetermineMultiplier = [&](ContestQsoRecord& qso, RebuiltLog& rebuilt) {
    if (!multipliers) multipliers = std::make_unique<RebuiltLogMultipliers>(scoringSetup_.Context);
    multipliers->Search.Use(rebuilt);
    // The QSO is not in the rebuilt log yet: its QZLKTEMP id means nothing
    // to the search there.
    const std::int32_t id = qso.RecordId;
    qso.RecordId = 0;
    multipliers->Entry.WithdrawEntryMultipliers();
    multipliers->Entry.DetermineMultiplier(qso, band);
    qso.RecordId = id;
  };
  ::RenumberLog(how);
}
