/*
 * Two modal dialogs: a band picker and a QSO list over the contest's QSO table. In the band
 * picker, Escape cancels, and Return, Enter or a double click accepts. The constructor of
 * TKorrekturstd builds the layout and then runs FormCreate. In band-log mode, FormCreate first
 * shows the picker, so the chosen band shapes the list's key range. It then wires the browser's
 * callbacks to the log window and opens the table. Once the browser is open, it runs the call
 * search when asked and moves to the last record. The destructor runs FormDestroy, which stores
 * the column widths once.
 */
#include "korrekturstd.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

#include "bandtable.h"
#include "callsearchwindow.h"
#include "contestlogstd.h"
#include "contestrecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "qtmodal.h"
#include "qvbrow.h"
#include "recorddoor.h"
#include "screentext.h"
#include "shellerror.h"
#include "uiservice.h"
#include "windowplacement.h"

// ---- Tstdband

Tstdband::Tstdband(QWidget* owner) : QDialog(owner) {
  setWindowTitle("Band");
  auto* layout = new QVBoxLayout(this);
  listband = new QListWidget(this);
  listband->setObjectName("listband");
  layout->addWidget(listband);
  // The list handles Return and Escape itself, so the dialog's keyPressEvent would never see them;
  // the filter catches them first.
  listband->installEventFilter(this);
  connect(listband, &QListWidget::itemDoubleClicked, this, [this] { listbandDblClick(); });
  resize(160, 200);
}

void Tstdband::FormKeyDown(int key) {
  if (key == Qt::Key_Escape) done(mrCancel);
  if (key == Qt::Key_Return || key == Qt::Key_Enter) done(mrOk);
}

void Tstdband::listbandDblClick() { done(mrOk); }

void Tstdband::keyPressEvent(QKeyEvent* event) { FormKeyDown(event->key()); }

bool Tstdband::eventFilter(QObject* watched, QEvent* event) {
  if (watched == listband && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Only these three keys are taken; arrow keys and the rest still reach the list for moving the
    // selection.
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
      FormKeyDown(key);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---- TKorrekturstd

TKorrekturstd::TKorrekturstd(TContestLogStd* owner, const ContestRuleSet& rules, char band, ListMode mode)
    : QDialog(owner), log_(owner), rules_(rules), band_(band), mode_(mode) {
  setWindowTitle(FromCp1252("QSO - Liste (\xC4ndern mit Eingabetaste oder Doppelklick)"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Brow = new TqvBrow(this);
  Brow->setObjectName("Brow");
  layout->addWidget(Brow);
  resize(760, 460);
  CentreOnScreen(*this);
  // FormCreate runs inside the constructor, so a band-log picker appears before this dialog is
  // shown.
  FormCreate();
}

TKorrekturstd::~TKorrekturstd() { FormDestroy(); }

void TKorrekturstd::FormCreate() {
  if (mode_ == ListMode::BandLog) {
    setWindowTitle(FromCp1252("Band - Log (\xC4ndern mit Eingabetaste oder Doppelklick)"));
    ChooseBand();
  }
  // Computed after ChooseBand, so the key range uses the band picked there rather than the one
  // passed in.
  const ListView view = ListViewOf(mode_, band_);

  Brow->OnBuildRow = [this](RowRec& row) {
    // Keeps any extra cells but guarantees cell 0 exists before it is written.
    row.Text.resize(std::max<std::size_t>(row.Text.size(), 1));
    // The whole row is one text built by the log window from the record the browser holds for this
    // row.
    row.Text[0] = log_->BuildLogRow(Brow->RowRecordAs<ContestQsoRecord>());
  };
  Brow->OnSetHeaderFooter = [this] { Brow->SetHeaderFooterText(log_->BuildLogHeader(), std::string(), {}, {}); };
  Brow->OnBrowColWidths = [this](int column) { return log_->BrowBrowColWidths(column); };
  Brow->OnBrowDoppelKlick = [this] { BrowBrowEnter(); };
  Brow->OnBrowEnter = [this] { BrowBrowEnter(); };
  Brow->OnDatensatz_Loeschen = [this] { return BrowDatensatz_Loeschen(); };
  Brow->OnLoesch_Feld = [this] { return log_->HighlightedCall(*Brow); };
  // Without a QSO table nothing is opened, and the positioning below is skipped as well.
  if (QsoTable) Brow->Open(QsoTable, view.KeyNr, 0, 0, view.LowKey, view.HighKey);
  // Only the grid: no close button, sort list, search field or toolbars.
  for (QWidget* bar : {static_cast<QWidget*>(Brow->TopBar), static_cast<QWidget*>(Brow->BottomBar)})
    if (bar) bar->hide();
  Brow->SetSortlistVisible(false);

  Brow->UseListWindowFont();
  Brow->Grid->setFocus();
  // The grid consumes Escape itself, so this dialog's filter must see it first to close the
  // window.
  Brow->Grid->installEventFilter(this);

  // Runs after Open, so the search works on the list as opened.
  if (mode_ == ListMode::CallSearch) SearchCall();

  if (QsoTable) {
    LastRecord(QsoTable, Brow->GetKeyNr());
    // Moves to the record found by LastRecord under the current key, only when ShellStatus reads 0
    // after the lookup.
    if (ShellStatus == 0) Brow->GotoKey(BuildKey(QsoTable, Brow->GetKeyNr()), CurrentRef(QsoTable));
  }
  Brow->NoDrag = true;
}

void TKorrekturstd::ChooseBand() {
  Tstdband picker(log_);
  for (char band : rules_.BandLetters) {
    // Empty slots in BandLetters are skipped.
    if (band == 0) continue;
    auto* item = new QListWidgetItem(FromCp1252(ToBaender::NameOfCode(band, false)), picker.listband);
    // The code is stored as an unsigned value, so band codes above 127 come back unchanged through
    // the cast to char below.
    item->setData(Qt::UserRole, static_cast<int>(static_cast<unsigned char>(band)));
    // Preselects the band the log window passed in.
    if (band == band_) picker.listband->setCurrentItem(item);
  }
  // Whichever way the picker closes, the band selected in it counts; with
  // none selected the log window's band stays.
  ShowModal(picker);
  if (const QListWidgetItem* item = picker.listband->currentItem())
    band_ = static_cast<char>(item->data(Qt::UserRole).toInt());
}

void TKorrekturstd::SearchCall() {
  TSucheQE search(Brow);
  ShowModal(search);
}

void TKorrekturstd::BrowBrowEnter() {
  log_->EditQso(Brow);
  // The edit also changes what the log window's own list shows, so that page is redrawn too.
  log_->Brow->RefreshPage();
}

bool TKorrekturstd::BrowDatensatz_Loeschen() {
  log_->DeleteQso(*Brow, true);
  // The deletion has positioned and refreshed this list itself.
  return false;
}

void TKorrekturstd::FormDestroy() {
  // FormDestroy may run before the destructor; the flag keeps the widths from being stored twice.
  if (destroyed_) return;
  destroyed_ = true;
  // The widths go into the contest record in its buffer, where the log
  // window keeps its totals, and the record is stored with both.
  ContestDoor().Change([this](ContestRecord& contest) {
    StoreColumnWidths(contest, [this](int c) { return Brow->ColumnWidth(c); }, Brow->ColumnCount());
  });
  // Without a contest table, the widths stay in the buffer only.
  if (ContestTable) ContestDoor().Modify(ContestDoor().Load());
}

void TKorrekturstd::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    done(mrCancel);
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TKorrekturstd::eventFilter(QObject* watched, QEvent* event) {
  // Only Escape from the grid is taken; other grid keys, Enter included, go on to the grid.
  if (watched == Brow->Grid && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    done(mrCancel);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
