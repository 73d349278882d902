/*
 * Twagband is a small modal list of the five bands that Enter, a double click or Esc closes, and
 * TKorrekturwag wraps a TqvBrow opened over the QSO table in the key range that WagListRangeOf
 * gives for its mode and band. The browser's bars are hidden, and editing and deleting of rows go
 * to the owning TContestLogWAG. In band-log mode the band picker runs inside the constructor,
 * before the browser opens; in call-search mode TSucheQE runs after it opens. Column widths are
 * read from the layout buffer as the grid asks for them and written back on destruction, and
 * ShowWagList keeps the window's geometry in ListWindowBounds between runs.
 */
#include "korrekturwag.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include "callsearchwindow.h"
#include "columnwidthslots.h"
#include "contestqsorecord.h"
#include "contlogwag.h"
#include "datafileopen.h"
#include "datatable.h"
#include "keystr.h"
#include "language.h"
#include "layoutrecord.h"
#include "messageboxes.h"
#include "opstring.h"
#include "qtmodal.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "screentext.h"
#include "shellerror.h"
#include "wagqsoedit.h"

namespace {

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

Twagband::Twagband(QWidget* owner) : QDialog(owner) {
  setWindowTitle("Band");
  auto* layout = new QVBoxLayout(this);
  listband = new QListWidget(this);
  for (const char* band : {"80 m", "40 m", "20 m", "15 m", "10 m"}) listband->addItem(band);
  listband->setFixedSize(120, 100);
  layout->addWidget(listband);
  // The list widget sees keys first; the filter hands Esc and Enter to the dialog's keyPressEvent
  // so they close the picker instead of staying in the list.
  listband->installEventFilter(this);
  connect(listband, &QListWidget::itemDoubleClicked, this, [this] { done(mrOk); });
}

char Twagband::SelectedBand() const {
  // When WagEditItemBand yields 0 for the current row, 'b' is returned instead.
  const char band = WagEditItemBand(listband->currentRow());
  return band != 0 ? band : 'b';
}

bool Twagband::eventFilter(QObject* watched, QEvent* event) {
  if (watched == listband && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape || IsEnter(key->key())) {
      keyPressEvent(key);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Twagband::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    done(mrCancel);
  } else if (IsEnter(event->key())) {
    done(mrOk);
  } else {
    QDialog::keyPressEvent(event);
  }
}

TKorrekturwag::TKorrekturwag(TContestLogWAG* owner, char listBand, WagListMode listMode)
    : QDialog(owner), ListMode(listMode), ListBand(listBand), log_(owner) {
  setWindowTitle(FromCp1252("QSO - Liste (\xC4ndern mit Eingabetaste oder Doppelklick)"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Brow = new TqvBrow(this);
  layout->addWidget(Brow);
  resize(760, 480);
  FormCreate();
}

TKorrekturwag::~TKorrekturwag() { FormDestroy(); }

void TKorrekturwag::FormCreate() {
  char band = ListBand;
  if (ListMode == WagListMode::BandLog) {
    setWindowTitle(FromCp1252("Band - Log (\xC4ndern mit Eingabetaste oder Doppelklick)"));
    // The band picker decides the band however it is closed.
    Twagband picker(log_);
    // A negative item for the log's band falls back to row 0, the 80 m entry.
    picker.listband->setCurrentRow(std::max(0, WagEditBandItem(ListBand)));
    ShowModal(picker);
    band = picker.SelectedBand();
  }
  // The range supplies the key number and the low and high keys that limit the browser to this
  // list's QSOs.
  const WagListRange range = WagListRangeOf(ListMode, band);

  Brow->OnBuildRow = [this](RowRec& row) { BrowBuildRow(row); };
  Brow->OnSetHeaderFooter = [this] { BrowSetHeaderFooter(); };
  Brow->OnBrowEnter = [this] { BrowBrowEnter(); };
  Brow->OnBrowDoppelKlick = [this] { BrowBrowEnter(); };
  Brow->OnDatensatz_Loeschen = [this] { return BrowDatensatz_Loeschen(); };
  // Del deletes the highlighted row's QSO through the log window's delete,
  // which asks by the QSO's call: the browser's own question is not asked.
  Brow->OnBefore_Loesch = [this] {
    BrowDatensatz_Loeschen();
    return false;
  };
  Brow->OnBrowColWidths = [this](int column) { return BrowBrowColWidths(column); };
  Brow->Open(QsoTable, range.KeyNr, 0, 0, range.LowKey, range.HighKey);
  if (Brow->TopBar) Brow->TopBar->setVisible(false);
  Brow->SetSortlistVisible(false);
  if (Brow->SearchEdit) Brow->SearchEdit->setVisible(false);
  if (Brow->SearchImage) Brow->SearchImage->setVisible(false);
  if (Brow->NavToolBar) Brow->NavToolBar->setVisible(false);
  // Nothing is left on the bottom bar: it goes too, as in the standard list
  // windows (else the browser shows its tool bar again where it had hidden
  // it only for want of room).
  if (Brow->BottomBar) Brow->BottomBar->setVisible(false);
  Brow->UseListWindowFont();
  if (Brow->Grid) Brow->Grid->setFocus();

  // The search runs after Open, so it works on an open browser.
  if (ListMode == WagListMode::CallSearch) {
    TSucheQE search(Brow);
    ShowModal(search);
  }
  // The newest QSOs of the list's own range are shown.
  Brow->LastPage();
  Brow->NoDrag = true;
  // The window sees Esc before the browser does.
  for (QObject* watched : {static_cast<QObject*>(Brow), static_cast<QObject*>(Brow->Grid)})
    if (watched) watched->installEventFilter(this);
}

bool TKorrekturwag::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    done(mrCancel);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TKorrekturwag::FormDestroy() {
  // Without a layout table, a layout buffer or a grid with a model, no widths are stored.
  if (!LayoutTable || !LayoutBuffer || !Brow->Grid || !Brow->Grid->model()) return;
  LayoutRecord layout;
  layout.ReadFrom(LayoutBuffer);
  const int columns = Brow->Grid->model()->columnCount();
  // Stored columns count from 1 and grid columns from 0, hence column - 1.
  for (int column = 1; column <= columns; ++column)
    StoreColumnWidth(layout, LayoutWindow::WagList, Brow->GetKeyNr(), column,
                     static_cast<std::int16_t>(Brow->Grid->columnWidth(column - 1)));
  layout.WriteTo(LayoutBuffer);
  // The changed layout buffer is written back to the layout table.
  ModifyRecord(LayoutTable);
}

void TKorrekturwag::BrowBuildRow(RowRec& row) {
  const auto qso = Brow->RowRecordAs<ContestQsoRecord>();
  // The whole row is one preformatted string in Text[0], so at least one entry must exist.
  if (row.Text.empty()) row.Text.resize(1);
  row.Text[0] = WagCorrectionRow(qso, log_->WagCategory);
}

void TKorrekturwag::BrowSetHeaderFooter() {
  // LanguageFlag 1 selects the German header and footer texts.
  const bool german = LanguageFlag == 1;
  Brow->SetHeaderFooterText(WagCorrectionHeader(log_->WagCategory, german), WagCorrectionFooter(german), {}, {});
}

int TKorrekturwag::BrowBrowColWidths(int column) {
  // With no layout buffer, 0 is returned for every column.
  if (!LayoutBuffer) return 0;
  LayoutRecord layout;
  layout.ReadFrom(LayoutBuffer);
  return StoredColumnWidth(layout, LayoutWindow::WagList, Brow->GetKeyNr(), column);
}

void TKorrekturwag::BrowBrowEnter() {
  // The edit goes through the log window so its totals and checks apply to the QSO.
  log_->EditWagQso(Brow);
  // The log list shows the edited row as it is stored now.
  log_->Brow->RefreshPage();
}

bool TKorrekturwag::BrowDatensatz_Loeschen() {
  // After a delete the browser goes to its last page; false is returned in every case.
  if (log_->AskAndDeleteQso(Brow)) Brow->LastPage();
  return false;
}

void TKorrekturwag::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    done(mrCancel);
    return;
  }
  QDialog::keyPressEvent(event);
}

void TContestLogWAG::ShowWagList(WagListMode mode, char band) {
  // Without an open QSO table no window is shown.
  if (!QsoTable) return;
  {
    TKorrekturwag window(this, band, mode);
    auto& b = ListWindowBounds;
    // A stored width of 0 means no earlier run, and the window keeps its 760 x 480 default.
    if (b[2] > 0) window.setGeometry(b[0], b[1], b[2], b[3]);
    ShowModal(window);
    const QRect bounds = window.geometry();
    b = {bounds.left(), bounds.top(), bounds.width(), bounds.height()};
  }
  btnClearClick();
}
