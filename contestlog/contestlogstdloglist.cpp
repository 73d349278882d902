// The log list in the lower half of the log window: the rows and header it
// shares with the list windows, the column widths kept in the contest
// record, editing from the list and the deletion of a QSO with renumbering
// and recount.
#include <QTableView>

#include "contestlogstd.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "keystr.h"
#include "messageboxes.h"
#include "qvbrow.h"
#include "recorddoor.h"
#include "shellerror.h"

namespace {

constexpr int kRecordIdKey = 4;
constexpr int kQsoNumberKey = 13;

const char* const kRenumberNote =
    "Durch das L\xF6schen eines Eintrages werden die Nummern aller nachfolgenden Eintr\xE4ge um 1 verringert.";

// The highest QSO number of the log (reads the record buffer over).
std::int32_t HighestQsoNumber() {
  LastRecord(QsoTable, kQsoNumberKey);
  return ShellStatus == 0 ? QsoDoor().Load().QsoNumber : 0;
}

}  // namespace

void TContestLogStd::BindLogList() {
  listColumns_ = LogListColumnsOf(RuleSet, code_);
  Brow->OnBuildRow = [this](RowRec& row) {
    row.Text.resize(std::max<std::size_t>(row.Text.size(), 1));
    row.Text[0] = BuildLogRow(Brow->RowRecordAs<ContestQsoRecord>());
  };
  Brow->OnSetHeaderFooter = [this] { Brow->SetHeaderFooterText(BuildLogHeader(), std::string(), {}, {}); };
  Brow->OnBrowColWidths = [this](int column) { return BrowBrowColWidths(column); };
  Brow->OnBrowDoppelKlick = [this] { BrowBrowDoppelKlick(); };
  Brow->OnBrowEnter = [this] { BrowBrowDoppelKlick(); };
  Brow->OnDatensatz_Loeschen = [this] { return BrowDatensatz_Loeschen(); };
  Brow->OnLoesch_Feld = [this] { return HighlightedCall(*Brow); };
}

std::string TContestLogStd::BuildLogHeader() const { return ::BuildLogHeader(listColumns_); }

std::string TContestLogStd::BuildLogRow(const ContestQsoRecord& qso) const { return ::BuildLogRow(qso, listColumns_); }

int TContestLogStd::BrowBrowColWidths(int column) const { return StoredColumnWidth(ContestDoor().Load(), column); }

void TContestLogStd::BrowBrowDoppelKlick() { btnAendernClick(); }

bool TContestLogStd::BrowDatensatz_Loeschen() {
  btnLoeschenClick();
  // The deletion has positioned and refreshed the list itself.
  return false;
}

void TContestLogStd::btnLoeschenClick() { DeleteQso(*Brow, false); }

std::string TContestLogStd::HighlightedCall(TqvBrow& list) const {
  if (!QsoTable || list.GetCurrentRef() == 0) return std::string();
  GetRecord(QsoTable, list.GetCurrentRef());
  return ShellStatus == 0 ? QsoDoor().Load().Call : std::string();
}

void TContestLogStd::DeleteQso(TqvBrow& list, bool fromListWindow) {
  // The highlighted row's record, read by its reference.
  if (!QsoTable || !list.LoadCurrentRecord()) return;
  const ContestQsoRecord qso = QsoDoor().Load();
  if (qso.IsBandChangeMarker()) return;
  if (DeleteMovesNumbers(RuleSet.SentKinds, qso.QsoNumber, HighestQsoNumber())) ShowInputError("", kRenumberNote);
  if (!AskYesNo("Sicherheitsabfrage", "", DeleteQuestion(qso.Call), false)) return;
  FindRecord(QsoTable, kRecordIdKey, LongToKeyStr(qso.RecordId));
  if (ShellStatus != 0) return;
  DeleteRecord(QsoTable, 0);
  if (ShellStatus != 0) return;

  RenumberLog();
  // A list window goes to the QSO that the renumbering left in the buffer.
  if (fromListWindow) list.GotoKey(::BuildKey(QsoTable, list.GetKeyNr()), CurrentRef(QsoTable));
  // The log list shows the last QSO, also after a delete in a list window,
  // so that it does not go on showing the deleted one.
  LastRecord(QsoTable, Brow->GetKeyNr());
  if (ShellStatus == 0) Brow->GotoKey(::BuildKey(QsoTable, Brow->GetKeyNr()), CurrentRef(QsoTable));
  RecountContestTotals();
  RescoreLog(true);
  // The rescoring has rewritten the points of the QSOs the lists hold
  // (a QSO may have become the first of its square): they read their rows
  // again.
  if (fromListWindow) list.RefreshPage();
  Brow->RefreshPage();
  ShowBandScore();
  if (!fromListWindow) PrepareNextQso();
}
