/*
 * Builds the dialog that edits one stored WAG QSO and runs it for the log window. The constructor
 * lays label and field pairs into a grid and hides those the category does not use. ShowQso fills
 * the fields, and Texts reads them back. The frequency field and the band box keep each other in
 * step through bandGuard_, which stops one update from setting off the other. The event filter
 * turns Enter into a move to the next field and Escape into closing. EditWagQso compares the texts
 * from before and after the modal run, writes a changed record back by its id, and renumbers and
 * recounts the log when scoring or band changed.
 */
#include "eingabewag2.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "contestqsorecord.h"
#include "contestrecord.h"
#include "contlogwag.h"
#include "datafileopen.h"
#include "datatable.h"
#include "formfields.h"
#include "keystr.h"
#include "lineeditcompletion.h"
#include "opstring.h"
#include "qtmodal.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "screentext.h"
#include "shellerror.h"
#include "waglogsetup.h"

namespace {

// The key under which EditWagQso finds the stored record by its RecordId.
constexpr int kRecordIdKey = 4;

// Every entry field of the dialog gets the same bold font at 13 pixels on top of what MakeEdit
// gives it.
TqvEdit* Field(QWidget* parent, int maxLength, bool upperCase) {
  TqvEdit* edit = MakeEdit(parent, maxLength, upperCase);
  QFont font = edit->font();
  font.setBold(true);
  font.setPixelSize(13);
  edit->setFont(font);
  return edit;
}

// Both the main Return key and the keypad Enter count as Enter.
bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

Teingabewag2::Teingabewag2(QWidget* owner, char category) : QDialog(owner) {
  setWindowTitle(FromCp1252("QSO \xE4ndern"));
  auto* grid = new QGridLayout(this);
  lnummer = MakeLabel(this, "Nummer:   ");
  grid->addWidget(lnummer, 0, 0, 1, 4);

  leCall = MakeLabel(this, "Call");
  eCall = Field(this, 14, true);
  eCall->SlashedZero = true;
  leCall2 = MakeLabel(this, "Call 2");
  eCall2 = Field(this, 14, true);
  eCall2->SlashedZero = true;
  lersts = MakeLabel(this, "RSTs");
  eRSTs = Field(this, 9, true);
  lerstr = MakeLabel(this, "RSTr");
  eRSTr = Field(this, 9, true);
  lemode = MakeLabel(this, "Mode");
  eMode = Field(this, 3, true);
  leband = MakeLabel(this, "Band");
  comboband = new QComboBox(this);
  comboband->setEditable(true);
  comboband->setInsertPolicy(QComboBox::NoInsert);
  for (const char* band : {"80 m", "40 m", "20 m", "15 m", "10 m"}) comboband->addItem(band);
  ledatum = MakeLabel(this, "Date");
  eDatum = Field(this, 10, true);
  lezeit = MakeLabel(this, "UTC");
  ezeit = Field(this, 14, true);
  leqslw = MakeLabel(this, "&QSL s");
  eQSLw = Field(this, 1, true);
  leqslw->setBuddy(eQSLw);
  leqslr = MakeLabel(this, "QSL r");
  eqslr = Field(this, 1, true);
  lemulti = MakeLabel(this, "DXCC");
  eMulti = Field(this, 6, true);
  lename = MakeLabel(this, "Name");
  eName = Field(this, 25, false);
  leqth = MakeLabel(this, "QTH");
  eQTH = Field(this, 25, false);
  lefreq = MakeLabel(this, "Freq");
  eFreq = Field(this, 10, false);
  eFreq->DataType = dtSingle;
  eFreq->SetPictureMask("#####,####");
  BitBtn1 = new QPushButton(FromCp1252("Beenden [ESC]"), this);
  BitBtn1->setAutoDefault(false);

  // Each table row holds up to two label and field pairs. A null label leaves the right half of
  // the grid row empty.
  const std::pair<QLabel*, QWidget*> rows[][2] = {
      {{leCall, eCall}, {leCall2, eCall2}},   {{lersts, eRSTs}, {lerstr, eRSTr}},
      {{lemode, eMode}, {leband, comboband}}, {{ledatum, eDatum}, {lezeit, ezeit}},
      {{leqslw, eQSLw}, {leqslr, eqslr}},     {{lemulti, eMulti}, {nullptr, nullptr}},
      {{lename, eName}, {leqth, eQTH}},       {{lefreq, eFreq}, {nullptr, nullptr}},
  };
  // Grid row 0 holds the number caption across all four columns, so the pairs start at row 1.
  // Labels go to even columns and fields to odd ones: the second table row puts lersts at (2,0),
  // eRSTs at (2,1), lerstr at (2,2) and eRSTr at (2,3). After the eight table rows, row is 9,
  // which is where the button goes.
  int row = 1;
  for (const auto& pair : rows) {
    for (int side = 0; side < 2; ++side) {
      if (!pair[side].first) continue;
      grid->addWidget(pair[side].first, row, side * 2);
      grid->addWidget(pair[side].second, row, side * 2 + 1);
    }
    ++row;
  }
  grid->addWidget(BitBtn1, row, 0, 1, 4, Qt::AlignCenter);

  // Category 'E' shows the second call in place of the received exchange, and only category 'D'
  // shows the multiplier field. Hidden widgets keep their grid cells.
  const bool listener = category == 'E';
  for (QWidget* w : std::initializer_list<QWidget*>{lerstr, eRSTr}) w->setVisible(!listener);
  for (QWidget* w : std::initializer_list<QWidget*>{leCall2, eCall2}) w->setVisible(listener);
  for (QWidget* w : std::initializer_list<QWidget*>{lemulti, eMulti}) w->setVisible(category == 'D');

  // The filter goes on every entry field so that Enter and Escape are handled the same way in all
  // of them.
  for (QWidget* w : std::initializer_list<QWidget*>{eCall, eCall2, eRSTs, eRSTr, eMode, comboband, eDatum, ezeit,
                                                    eQSLw, eqslr, eMulti, eName, eQTH, eFreq})
    w->installEventFilter(this);
  connect(comboband, &QComboBox::currentTextChanged, this, [this] { combobandChange(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  // Typing in the one-character QSL r field selects what it holds, so the next key replaces it.
  connect(eqslr, &QLineEdit::textEdited, this, [this] { eqslr->setSelection(0, 10); });
}

void Teingabewag2::ShowQso(const ContestQsoRecord& qso) {
  lnummer->setText(FromCp1252("Nummer:   " + TrimBlanks(FormatLongByPicture("######", qso.QsoNumber))));
  const WagQsoEditTexts t = WagQsoEditFields(qso);
  eCall->SetValue(t.Call);
  eCall2->SetValue(t.Call2);
  eRSTs->SetValue(t.SentExchange);
  eRSTr->SetValue(t.ReceivedExchange);
  eMode->SetValue(t.Mode);
  // The guard keeps combobandChange, which runs on each text change of the box, from rewriting the
  // shown frequency from the band. A band that is not one of the items leaves the box with empty
  // text.
  bandGuard_ = true;
  comboband->setCurrentIndex(t.BandItem);
  if (t.BandItem < 0) comboband->setEditText(QString());
  bandGuard_ = false;
  eDatum->SetValue(t.Date);
  ezeit->SetValue(t.Time);
  eQSLw->SetValue(t.QslSent);
  eqslr->SetValue(t.QslReceived);
  eMulti->SetValue(t.Prefix);
  eName->SetValue(t.Name);
  eQTH->SetValue(t.Qth);
  eFreq->SetValue(t.Frequency);
}

WagQsoEditTexts Teingabewag2::Texts() {
  // The date and time are completed inside the fields before they are read. Because of this, the
  // texts taken before and after the modal run are both in completed form.
  CompleteDateInput(*eDatum);
  CompleteTimeInput(*ezeit);
  WagQsoEditTexts t;
  t.Call = FieldText(*eCall);
  t.Call2 = FieldText(*eCall2);
  t.SentExchange = FieldText(*eRSTs);
  t.ReceivedExchange = FieldText(*eRSTr);
  t.Mode = FieldText(*eMode);
  t.Date = FieldText(*eDatum);
  t.Time = FieldText(*ezeit);
  t.QslSent = FieldText(*eQSLw);
  t.QslReceived = FieldText(*eqslr);
  t.Prefix = FieldText(*eMulti);
  t.Name = FieldText(*eName);
  t.Qth = FieldText(*eQTH);
  const int index = comboband->currentIndex();
  t.BandText = ToCp1252(comboband->currentText());
  // The item counts only when the box's text is exactly that item's text. For example, index 2
  // with the typed text "20" gives -1, while BandText keeps "20".
  t.BandItem = index >= 0 && comboband->itemText(index) == comboband->currentText() ? index : -1;
  eFreq->GetValue(t.Frequency);
  return t;
}

// Passes the typed frequency and the current band to WagEditFrequencyExit. The band moves only to
// a valid item that differs from the current one, and the guard stops that move from writing the
// frequency back. The frequency field always takes the frequency from the result.
void Teingabewag2::eFreqExit() {
  float typed = 0;
  eFreq->GetValue(typed);
  const WagEditBandAndFrequency result = WagEditFrequencyExit(typed, comboband->currentIndex());
  if (result.BandItem != comboband->currentIndex() && result.BandItem >= 0) {
    bandGuard_ = true;
    comboband->setCurrentIndex(result.BandItem);
    bandGuard_ = false;
  }
  eFreq->SetValue(result.Frequency);
}

// A text that matches no item exactly is snapped to an item where WagEditBandItemOfText finds one.
// Without a match, the frequency stays as it is. WagEditBandChosen then decides the frequency for
// the band, and the field is written only when that value differs.
void Teingabewag2::combobandChange() {
  if (bandGuard_) return;
  const std::string typed = ToCp1252(comboband->currentText());
  int item = comboband->currentIndex();
  if (item < 0 || comboband->itemText(item) != comboband->currentText()) {
    const int snapped = WagEditBandItemOfText(typed);
    if (snapped >= 0) {
      bandGuard_ = true;
      comboband->setCurrentIndex(snapped);
      bandGuard_ = false;
    }
    item = snapped;
  }
  if (item < 0) return;
  float frequency = 0;
  eFreq->GetValue(frequency);
  const float chosen = WagEditBandChosen(item, frequency);
  if (chosen != frequency) eFreq->SetValue(chosen);
}

// An empty result means the key was not used and goes on to the field as usual. Otherwise the mode
// and both exchanges are set together.
bool Teingabewag2::eModeKeyPress(char key) {
  const auto result = WagEditModeKeyPress(key, FieldText(*eRSTs), FieldText(*eRSTr));
  if (!result) return false;
  eMode->SetValue(result->Mode);
  eRSTs->SetValue(result->SentExchange);
  eRSTr->SetValue(result->ReceivedExchange);
  return true;
}

void Teingabewag2::BitBtn1Click() { done(mrOk); }

void Teingabewag2::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // A frequency still being typed goes through its exit first, so the band follows it before the
    // dialog closes.
    if (focusWidget() == eFreq) eFreqExit();
    done(mrOk);
    return;
  }
  QDialog::keyPressEvent(event);
}

bool Teingabewag2::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
      keyPressEvent(key);
      return true;
    }
    // Enter without modifiers moves to the next field rather than closing the dialog. Enter with a
    // modifier goes on to normal handling.
    if (IsEnter(key->key()) && key->modifiers() == Qt::NoModifier) {
      focusNextChild();
      return true;
    }
    if (watched == eMode && key->text().size() == 1 && eModeKeyPress(key->text().toLatin1().at(0))) return true;
  } else if (event->type() == QEvent::FocusOut && watched == eFreq) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Focus lost to another window or to a popup, such as the band list, does not count as leaving
    // the field.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) eFreqExit();
  } else if (event->type() == QEvent::MouseButtonRelease && watched == eQSLw) {
    eQSLw->setSelection(0, 10);
  }
  return QDialog::eventFilter(watched, event);
}

void Teingabewag2::closeEvent(QCloseEvent* event) {
  event->accept();
  setResult(mrOk);
  QDialog::closeEvent(event);
}

void Teingabewag2::reject() { done(mrOk); }

// Does nothing when the browser's row cannot be read. The texts taken before ShowModal are the
// baseline that ApplyWagQsoEdit compares against the texts typed afterwards.
void TContestLogWAG::EditWagQso(TqvBrow* browser) {
  ContestQsoRecord stored;
  if (!ReadRowQso(browser, stored)) return;

  Teingabewag2 dialog(this, WagCategory);
  dialog.ShowQso(stored);
  const WagQsoEditTexts shown = dialog.Texts();
  ShowModal(dialog);
  const WagQsoEditResult edit = ApplyWagQsoEdit(stored, shown, dialog.Texts(), WagCategory, ResolveWagEditPrefix);

  // The pending letter multiplier is cleared after every edit, whether or not anything changed.
  Score.PendingLetterMulti = 0;
  if (edit.Changed) {
    FindRecord(QsoTable, kRecordIdKey, LongToKeyStr(stored.RecordId));
    // The record is written only when the find by id succeeded. A renumbering for a scoring or
    // band change still runs if it did not.
    if (ShellStatus == 0) {
      edit.Record.WriteTo(QsoBuffer);
      ModifyRecord(QsoTable);
    }
    if (edit.ScoringChanged || edit.BandChanged) RenumberAndRecountWagLog();
  }
  // The last page of the browser's own range: a band log or a call search
  // never shows records outside it.
  browser->LastPage();
}

// Renumbers first, then recounts the multipliers, then writes the totals, which are worked out
// from Score, into the contest record in ContestBuffer. The log list then goes to the last record
// under its own key, or only refreshes its page when no last record could be read.
void TContestLogWAG::RenumberAndRecountWagLog() {
  RenumberWagLog();
  RecountWagMultis(true);
  if (ContestBuffer) {
    ContestRecord contest;
    contest.ReadFrom(ContestBuffer);
    ::RecountWagTotals(contest, Score);
    contest.WriteTo(ContestBuffer);
  }
  // The renumbering rebuilt the file: the rows the log list holds name
  // records that are no longer there. It shows the log's last QSOs again.
  LastRecord(QsoTable, Brow->GetKeyNr());
  if (ShellStatus == 0) Brow->GotoKey(BuildKey(QsoTable, Brow->GetKeyNr()), 0);
  else Brow->RefreshPage();
}
