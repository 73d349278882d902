// Changing a stored QSO from the log list or a list window: the edit dialog
// over the list's highlighted record, the record written back only when
// something was changed, and the log renumbered, recounted and rescored
// when the change can move numbers or multipliers.
#include <vector>

#include "buildprofile.h"
#include "contestlogstd.h"
#include "contestqsorecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "datatablebrowse.h"
#include "keystr.h"
#include "language.h"
#include "messageboxes.h"
#include "qsoedit.h"
#include "qsopoints.h"
#include "qsosaving.h"
#include "qsoeditdialog.h"
#include "qtmodal.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "recorddoor.h"
#include "shellerror.h"

namespace {

constexpr int kRecordIdKey = 4;

// Positions the QSO file on a record by its id; false when it is gone.
bool FindQso(std::int32_t recordId) {
  FindRecord(QsoTable, kRecordIdKey, LongToKeyStr(recordId));
  return ShellStatus == 0;
}

}  // namespace

void TContestLogStd::EditQso(TqvBrow* list) {
  if (!list || !QsoTable || !QsoBuffer) return;
  // The highlighted row's record, read by its reference into the record
  // buffer; the entry is the window's own and stays as it is.
  if (!list->LoadCurrentRecord()) return;
  const ContestQsoRecord stored = QsoDoor().Load();
  if (stored.IsBandChangeMarker()) return;

  const QsoEditLayout layout = QsoEditLayoutOf(stored, RuleSet);
  const QsoEditFields shown = FillQsoEdit(stored, RuleSet, code_);
  QsoEditFields edited;
  {
    Teingabecontstd2 dialog(this, layout, {Shown(eRSTr2), Shown(eRSTr3), Shown(eRSTr4)});
    dialog.ShowFields(shown);
    ShowModal(dialog);
    edited = dialog.Fields();
  }

  const bool revised = CurrentBuildProfile().RevisedRoutines;
  QsoEditResult result = ApplyQsoEdit(stored, shown, edited, RuleSet, code_, revised);
  for (const std::string& message : result.Messages) ShowInputError(kEditInvalidHeading, message);
  if (!result.Unchanged) {
    ContestQsoRecord changed = result.Record;
    if (result.DeterminePrefix) {
      // The edited call gets its own DXCC choice; the entry's stays.
      const std::uint8_t entryChoice = DxccChoiceMade;
      DxccChoiceMade = 0;
      DeterminePrefixOf(changed);
      DxccChoiceMade = entryChoice;
    }
    changed.Points = StoredQsoPoints(Scoring() ? Scoring()->Points(changed) : 0);
    if (FindQso(stored.RecordId)) {
      QsoDoor().Store(changed);
      ModifyRecord(QsoTable);
    }
    if (ShellStatus != 0) {
      const std::string code = std::to_string(ReducedCode(GetErrorEntry(1).code));
      ShowErrorNote(PickLanguageText("Das QSO konnte nicht gespeichert werden (Fehlercode: " + code + ").",
                                     "The QSO could not be stored (errorcode: " + code + ")."));
    } else {
      // The running totals follow the stored QSOs: changed points are
      // counted again even where nothing else moves.
      if (QsoEditNeedsRescore(stored, changed, RuleSet, code_)) {
        RenumberLog();
        RecountContestTotals();
        RescoreLog(true);
        ShowBandScore();
      } else if (changed.Points != stored.Points) {
        RescoreLog(true);
        ShowBandScore();
      }
    }
  }

  // The list stays on the edited QSO and shows it as it is now.
  if (FindQso(stored.RecordId) && list->GetKeyNr() > 0)
    list->GotoKey(BuildKey(QsoTable, list->GetKeyNr()), CurrentRef(QsoTable));
  list->RefreshPage();
  if (list != Brow) Brow->RefreshPage();
  // The entry stays as it was typed. The revised edit leaves the work
  // record empty for the next entry, which is prepared anew on the window's
  // band and mode.
  if (revised) {
    PrepareNextQso();
    ClearRecordBuffer(QsoTable);
  }
}
