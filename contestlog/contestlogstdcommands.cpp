// The log window's commands: its keys, Enter in the entry fields, the band
// and mode lists with the switches of band and mode, entry and list mode,
// the buttons, the change handlers of the entry fields and the contest
// note. The decisions are windowcommands.h's; this file applies them to
// the controls and the entry.
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "bandtable.h"
#include "buildprofile.h"
#include "changedonly.h"
#include "contestlogstd.h"
#include "contestnotebook.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "entrychecks.h"
#include "formfields.h"
#include "globalsettings.h"
#include "helplauncher.h"
#include "language.h"
#include "logwindowsetup.h"
#include "otherprogramswindow.h"
#include "prefill.h"
#include "programdirectory.h"
#include "qsosaving.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "recorddoor.h"
#include "screentext.h"
#include "shellerror.h"
#include "shellopen.h"
#include "virtualkeys.h"
#include "windowcommands.h"

namespace {

constexpr int kHelpCommand = 15;
constexpr int kQsoNumberKey = 13;
constexpr char kSlashedZero = '\xD8';

void SetBackground(QWidget& widget, const QColor& colour) {
  SetColourIfChanged(widget, QPalette::Window, colour);
  widget.setAutoFillBackground(true);
}

}  // namespace

void TContestLogStd::ConnectCommands() {
  const std::pair<QToolButton*, void (TContestLogStd::*)()> commands[] = {
      {btnClear, &TContestLogStd::btnClearClick},         {btnListe, &TContestLogStd::btnListeClick},
      {btnNotiz, &TContestLogStd::btnNotizClick},         {btnMode, &TContestLogStd::btnModeClick},
      {btnBand, &TContestLogStd::btnBandClick},           {btnNameqth, &TContestLogStd::btnNameqthClick},
      {btnKorrektur, &TContestLogStd::btnKorrekturClick}, {btnCallsuche, &TContestLogStd::btnCallsucheClick},
      {btnauswertung, &TContestLogStd::btnauswertungClick}, {btnHilfe, &TContestLogStd::btnHilfeClick},
      {btnAendern, &TContestLogStd::btnAendernClick},     {btnLoeschen, &TContestLogStd::btnLoeschenClick},
      {btnBandliste, &TContestLogStd::btnBandlisteClick}, {btnbeenden, &TContestLogStd::accept},
  };
  for (const auto& [button, command] : commands) connect(button, &QToolButton::clicked, this, command);
  connect(btnSpeichern, &QToolButton::clicked, this, [this] { btnSpeichernClick(); });
  btnweitere->OnClick = [this] { btnweitereClick(); };
  btnadifimport->OnClick = [this] { btnadifimportClick(); };
  connect(listband, &QListWidget::itemDoubleClicked, this, [this] { listbandDblClick(); });
  connect(listmode, &QListWidget::itemDoubleClicked, this, [this] { listmodeDblClick(); });
  // What the operator types; what the window writes into these fields is
  // in the record already.
  for (TqvEdit* edit : {eRSTr2, eRSTr3, eRSTr4, eRSTs2, eRSTs3, eRSTs4})
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { eRSTr2Change(edit); });
  connect(eCall, &QLineEdit::textEdited, this, [this] { eCallChange(); });
  connect(eName, &QLineEdit::textChanged, this, [this] { eNameChange(); });
  connect(emode, &QLineEdit::textChanged, this, [this] { emodeChange(); });
  for (QObject* watched : std::initializer_list<QObject*>{listband, listmode, lQSLs, lContestCaption, PanelDXOben,
                                                          MenueBeenden, lCopyright, panelEingabe, Brow->Grid,
                                                          Brow->Grid->viewport()})
    watched->installEventFilter(this);
}

// --- keys -------------------------------------------------------------------

void TContestLogStd::FormKeyDown(int& key, int shiftState) {
  const WindowCommand command = WindowKeyCommand(key, shiftState, code_);
  bool acted = true;
  auto focusIfShown = [&](TqvEdit* field) {
    if (Shown(field))
      SetActiveControl(field);
    else
      acted = false;
  };
  switch (command) {
    case WindowCommand::None:
      return;
    case WindowCommand::Escape:
      if (Shown(listband)) {
        listband->hide();
        if (ListReturnControl) SetActiveControl(ListReturnControl);
      } else {
        btnClearClick();
      }
      break;
    case WindowCommand::CallSearch: btnCallsucheClick(); break;
    case WindowCommand::LogListMode: btnListeClick(); break;
    case WindowCommand::ContestNote: btnNotizClick(); break;
    case WindowCommand::ModeList: btnModeClick(); break;
    case WindowCommand::BandList: btnBandClick(); break;
    case WindowCommand::NameQth:
      if (Shown(btnNameqth))
        btnNameqthClick();
      else
        acted = false;
      break;
    case WindowCommand::AgeOverview: ShowAgeOverview(); break;
    case WindowCommand::QsoList: btnKorrekturClick(); break;
    case WindowCommand::QslToggle: lQSLsClick(); break;
    case WindowCommand::FocusReceived1: focusIfShown(eRSTr2); break;
    case WindowCommand::FocusReceived2: focusIfShown(eRSTr3); break;
    case WindowCommand::FocusReceived3: focusIfShown(eRSTr4); break;
    case WindowCommand::BandLog: btnBandlisteClick(); break;
  }
  if (acted && WindowKeyConsumed(command)) key = 0;
}

// Enter in the entry fields. One rule for every entry:
// - Enter moves on while the entry is incomplete: Enter in a field moves the
//   focus to the next field of the Enter order (the time after the last
//   received field, the date after the time, else the next field in tab
//   order); an empty call, second call, time or date that this order has
//   not reached yet is simply a later stop, so no field asks to store and
//   no box comes.
// - A box only when the operator asks to store: Enter in a field whose exit
//   stores (FieldExit) with no such empty field ahead. A refusal then shows
//   one box naming the first faulty field (CheckDuplicateBeforeSave), and
//   the focus goes to that field with its text selected. A refusal erases
//   nothing typed (ShowQsoRecordInEntry keeps a date or time that cannot be
//   read).
void TContestLogStd::eCallKeyDown(QWidget* sender, int& key) {
  EnterPressed = 0;
  if (key != VK_RETURN) return;
  EnterPressed = 1;
  key = 0;
  if (sender != activeControl_ && !sender->hasFocus()) return;
  QWidget* next = EnterTarget(sender);
  if (!next) return;
  if (RequiredFieldAhead(sender)) EnterPressed = 0;
  refusedField_ = nullptr;
  SetActiveControl(next);
  // The exit of the field left refused to store: the focus goes to the fault.
  if (QWidget* refused = std::exchange(refusedField_, nullptr)) {
    toFault_ = true;
    SetActiveControl(refused);
    toFault_ = false;
  }
}

QWidget* TContestLogStd::EnterTarget(QWidget* from) const {
  const std::vector<TqvEdit*> edits = EntryEdits();
  const auto at = std::find(edits.begin(), edits.end(), from);
  if (at != edits.end()) {
    EnterFacts facts;
    facts.TwoStations = RuleSet.SwlEntryFlag != 0;
    facts.Time = Shown(ezeit);
    facts.Date = Shown(eDatum);
    facts.Frequency = Shown(eFreq);
    facts.ReceivedField2 = Shown(eRSTr3);
    facts.ReceivedField3 = Shown(eRSTr4);
    if (const std::optional<EntryField> jump = EnterJump(static_cast<EntryField>(at - edits.begin()), facts))
      return edits[static_cast<std::size_t>(*jump)];
  }
  // The next field in tab order that can take the focus; after the last the
  // first.
  const std::vector<QWidget*> order = EnterTabOrder();
  if (order.empty()) return nullptr;
  const auto found = std::find(order.begin(), order.end(), from);
  if (found != order.end()) return std::next(found) == order.end() ? order.front() : *std::next(found);
  if (Panel2->isAncestorOf(from)) return order.front();
  return nullptr;
}

std::vector<QWidget*> TContestLogStd::EnterTabOrder() const {
  const std::vector<TqvEdit*> edits = EntryEdits();
  std::vector<QWidget*> order;
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    auto* edit = qobject_cast<TqvEdit*>(w);
    if (!edit || std::find(edits.begin(), edits.end(), edit) == edits.end()) continue;
    if (!Shown(edit) || !edit->isEnabled() || !(edit->focusPolicy() & Qt::TabFocus)) continue;
    if (!panelEingabe->isAncestorOf(edit) && edit != emode) continue;
    if (std::find(order.begin(), order.end(), edit) == order.end()) order.push_back(edit);
  }
  return order;
}

bool TContestLogStd::RequiredFieldAhead(QWidget* from) const {
  // The Enter order walked from the entry's first field; a field reached by
  // a click walks on from itself.
  const std::vector<QWidget*> order = EnterTabOrder();
  if (order.empty()) return false;
  std::vector<QWidget*> path;
  for (QWidget* w = order.front(); w && std::find(path.begin(), path.end(), w) == path.end(); w = EnterTarget(w))
    path.push_back(w);
  auto ahead = std::find(path.begin(), path.end(), from);
  if (ahead == path.end()) {
    path.clear();
    for (QWidget* w = EnterTarget(from); w && w != from && w != order.front() &&
                                         std::find(path.begin(), path.end(), w) == path.end();
         w = EnterTarget(w))
      path.push_back(w);
    ahead = path.begin();
  } else {
    ++ahead;
  }
  const auto emptyRequired = [this](QWidget* w) {
    const bool required = w == eCall || w == ezeit || w == eDatum || (w == eCall2 && RuleSet.SwlEntryFlag != 0);
    return required && static_cast<TqvEdit*>(w)->text().trimmed().isEmpty();
  };
  return std::any_of(ahead, path.end(), emptyRequired);
}

void TContestLogStd::btndefaultClick() {
  QWidget* focused = activeControl_ ? activeControl_ : QApplication::focusWidget();
  int key = VK_RETURN;
  const std::vector<TqvEdit*> edits = EntryEdits();
  if (std::find(edits.begin(), edits.end(), focused) != edits.end())
    eCallKeyDown(focused, key);
  else if (focused == listband || focused == listmode)
    ListKeyDown(static_cast<QListWidget*>(focused), key);
}

void TContestLogStd::ListKeyDown(QListWidget* list, int& key) {
  if (key != VK_RETURN) return;
  key = 0;
  if (list == listband)
    listbandDblClick();
  else
    listmodeDblClick();
}

bool TContestLogStd::EntryKeyPress(TqvEdit* edit, const QString& typed) {
  if (typed.size() != 1) return false;
  const char c = ToCp1252(typed).front();
  if ((edit == eCall || edit == eCall2 || edit == emode) && c == '0' && edit->SlashedZero) {
    edit->insert(FromCp1252(std::string(1, kSlashedZero)));
    EntryToRecord();
    return true;
  }
  if (edit == eCall && c == '#') {
    // "#" marks the partner portable and ends the call like Enter.
    const std::string call = ToCp1252(eCall->text());
    if (call.find("/p") == std::string::npos && call.find("/P") == std::string::npos)
      eCall->setText(FromCp1252(call + (eCall->CharCase() == ecUpperCase ? "/P" : "/p")));
    EntryToRecord();
    btndefaultClick();
    return true;
  }
  const bool received = edit == eRSTr1 || edit == eRSTr2 || edit == eRSTr3 || edit == eRSTr4;
  return received && c == ' ' && code_ != 'i';
}

// --- band and mode ----------------------------------------------------------

void TContestLogStd::SwitchBand(char band) {
  WithdrawEntryMultipliers();
  CurrentBand = band;
  CurrentBandName = ToBaender::NameOfCode(band, false);
  ContestQsoRecord entry = entry_;
  const QsoNumbers numbers = ReadNextNumbers(band, CurrentMode);
  if (QsoTable && Brow->GetKeyNr() > 0) {
    LastRecord(QsoTable, Brow->GetKeyNr());
    if (ShellStatus == 0) Brow->GotoKey(BuildKey(QsoTable, Brow->GetKeyNr()), CurrentRef(QsoTable));
  }
  RescoreLog(false);
  entry.Band = band;
  DetermineMultiplier(entry);
  LastFrequency = 0;
  entry.BandSerial = numbers.BandSerial;
  entry.BandQsoNumber = numbers.BandNumber;
  // The numbers the entry gets when it is stored.
  EntryBandSerial = numbers.BandSerial;
  EntryBandNumber = numbers.BandNumber;
  // A contest that sends the per-band serial sends the new band's. The sent
  // row shows it at once: the entry is read back from the row with the next
  // key, and a row still holding the old band's serial would bring it back.
  const std::optional<BandSwitchExchange> exchange = ExchangeAfterBandSwitch(
      RuleSet, entry.GetSentExchange(), {Shown(eRSTs2), Shown(eRSTs3)}, numbers.BandSerial);
  if (exchange) {
    RuleSet.SentTexts = exchange->SentTexts;
    entry.SetSentExchange(exchange->Sent);
  }
  StoreEntry(entry);
  if (exchange) {
    const bool showing = ShowingExchange;
    ShowingExchange = true;  // no change handler reads the row half shown
    ShowSentExchange(entry);
    ShowingExchange = showing;
  }

  const ScoreLineCaptions captions = ScoreCaptions(code_, RuleSet.MultiplierScope, CurrentBandName, LanguageFlag != 0);
  lePunkte->setText(FromCp1252(captions.Points));
  lemulti->setText(FromCp1252(captions.Multipliers));
  leqso->setText(FromCp1252(captions.Qsos));
  ShowScoreSummary();
  update();
}

void TContestLogStd::SwitchMode(const std::string& mode) {
  CurrentMode = mode.substr(0, 6);
  WithdrawEntryMultipliers();
  ContestQsoRecord entry = entry_;
  const std::int32_t serial = ModeSerialAfterSwitch(CurrentMode);
  EntryModeSerial = serial;
  RescoreLog(false);
  entry.Mode = CurrentMode;
  DetermineMultiplier(entry);
  LastFrequency = 0;
  entry.ModeSerial = static_cast<std::uint16_t>(serial);
  const std::optional<ModeSwitchExchange> exchange =
      ExchangeAfterModeSwitch(RuleSet, code_, entry.Mode, Shown(emode), serial, NextQsoNumber);
  if (exchange) {
    RuleSet.SentTexts = exchange->SentTexts;
    entry.SetSentExchange(exchange->Sent);
    if (exchange->Received) entry.SetReceivedExchange(*exchange->Received);
  }
  StoreEntry(entry);
}

void TContestLogStd::btnBandClick() {
  TogglePickList(listband, listmode, lBand,
                 [this](const std::string& item) { return ToBaender::CodeOfName(item) == CurrentBand; },
                 &TContestLogStd::listbandDblClick);
}

void TContestLogStd::btnModeClick() {
  TogglePickList(listmode, listband, lMode, [this](const std::string& item) { return item == CurrentMode; },
                 &TContestLogStd::listmodeDblClick);
}

void TContestLogStd::TogglePickList(QListWidget* list, QListWidget* other, QWidget* anchor,
                                    const std::function<bool(const std::string&)>& isCurrent,
                                    void (TContestLogStd::*take)()) {
  if (Shown(list)) {
    list->hide();
    if (ListReturnControl) SetActiveControl(ListReturnControl);
    return;
  }
  other->hide();
  list->move(anchor->mapTo(panelEingabe, QPoint(0, 0)));
  for (int i = 0; i < list->count(); ++i)
    if (isCurrent(ToCp1252(list->item(i)->text()))) list->setCurrentRow(i);
  ListReturnControl = activeControl_;
  if (list->count() == 2) {
    list->setCurrentRow(list->currentRow() == 0 ? 1 : 0);
    (this->*take)();
    return;
  }
  list->raise();
  list->show();
  list->setFocus();
}

void TContestLogStd::listbandDblClick() {
  if (QListWidgetItem* item = listband->currentItem()) {
    EntryToRecord();
    const char band = ToBaender::CodeOfName(ToCp1252(item->text()));
    if (band != CurrentBand) SwitchBand(band);
    ShowQsoRecordInEntry();
    if (ListReturnControl) SetActiveControl(ListReturnControl);
  }
  listband->hide();
}

void TContestLogStd::listmodeDblClick() {
  QListWidgetItem* item = listmode->currentItem();
  if (!item) {
    listmode->hide();
    return;
  }
  EntryToRecord();
  std::string mode = ToCp1252(item->text());
  ShowFreeMode(mode == "DIGITAL");
  if (mode == "DIGITAL") mode = ToCp1252(emode->text());
  if (mode != CurrentMode) SwitchMode(mode);
  if (code_ != 'j' && QsoBuffer) {
    // Fixed reports follow the mode.
    const ContestRecord contest = ContestDoor().Load();
    ContestQsoRecord entry = entry_;
    const std::string report = DefaultReport(code_, entry.Mode, Shown(emode));
    if (contest.SentRstFree == 0) entry.SetSentExchange(WithReport(entry.GetSentExchange(), report));
    if (contest.ReceivedRstFree == 0) entry.SetReceivedExchange(WithReport(entry.GetReceivedExchange(), report));
    StoreEntry(entry);
  }
  ShowingExchange = true;
  ShowQsoRecordInEntry();
  if (ListReturnControl) SetActiveControl(ListReturnControl);
  listmode->hide();
}

// --- entry and list mode ----------------------------------------------------

void TContestLogStd::SetEntryMode(bool entry) {
  for (QWidget* w : std::initializer_list<QWidget*>{btnClear, btnListe, btnMode, btnBand, btnCallsuche, btnauswertung,
                                                    btnbeenden, btnKorrektur, btnNameqth, btnNotiz})
    w->setEnabled(entry);
  for (QWidget* w : std::initializer_list<QWidget*>{btnBandliste, btnAendern, btnLoeschen}) w->setEnabled(!entry);
  SetBackground(*PanelDXOben, entry ? QColor(0, 0, 128) : QColor(Qt::red));
  if (Shown(Brow))
    lContestCaption->setText(FromCp1252(
        entry ? PickLanguageText("Contest-Logbuch", "Contest-logbook")
              : PickLanguageText("Contest-Logbuch (ESC: zur\xFC" "ck zur Eingabe)", "Contest-logbook (ESC: return to entry)")));
  lContestCaption->adjustSize();
}

void TContestLogStd::btnClearClick() {
  listband->hide();
  listmode->hide();
  PrepareNextQso();
}

void TContestLogStd::btnListeClick() {
  SetEntryMode(false);
  if (Shown(Brow)) Brow->Grid->setFocus();
}

void TContestLogStd::BrowEnter() { SetEntryMode(false); }

void TContestLogStd::panelEingabeEnter() { SetEntryMode(true); }

void TContestLogStd::panelEingabeClick() {
  const bool fromList = !btnClear->isEnabled();
  SetEntryMode(true);
  if (fromList) PrepareNextQso();
}

// --- buttons ----------------------------------------------------------------

void TContestLogStd::btnNotizClick() {
  std::string call = entry_.Call;
  bool lastQso = false;
  if (QsoTable && call.empty()) {
    // The note line names the last logged QSO.
    LastRecord(QsoTable, kQsoNumberKey);
    lastQso = ShellStatus == 0;
    if (lastQso) call = QsoDoor().Load().Call;
  }
  ContestRecord contest = ContestDoor().Load();
  EditContestNote(ProgramDirectory + ContestNoteFileName(contest.ContestName), call, contest);
  // A note on the last QSO is followed by a new entry.
  if (lastQso) btnClearClick();
}

void TContestLogStd::btnNameqthClick() {
  listband->hide();
  listmode->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{leFreq, eFreq, leName, eName, leQTH, eQTH}) w->setVisible(!Shown(w));
}

void TContestLogStd::lQSLsClick() {
  EntryQslFlag = ToggledQslFlag(EntryQslFlag);
  ShowKeyCaption(*lQSLs, QslSendCaption(EntryQslFlag));
}

void TContestLogStd::btnauswertungClick() {
  if (code_ == 'P') ShowAgeOverview();
}

void TContestLogStd::btnAendernClick() { EditQso(Brow); }

void TContestLogStd::btnHilfeClick() { HelpLauncher(kHelpCommand, 0); }

void TContestLogStd::btnweitereClick() {
  Twagprogramme window(this);
  ShowModal(window);
}

void TContestLogStd::lCopyrightClick() { OpenMakerPage(); }

void TContestLogStd::ReportMouseDown(TqvEdit* report, QEvent* press) {
  // The field places the cursor first; then the whole report is selected,
  // so that a click and a typed report replace it.
  if (!report->hasFocus()) report->setFocus(Qt::MouseFocusReason);
  static_cast<QObject*>(report)->event(press);
  report->selectAll();
}

// --- change handlers --------------------------------------------------------

void TContestLogStd::eRSTr2Change(QWidget* sender) {
  if (ShowingExchange || !QsoBuffer) return;
  EntryToRecord();
  ContestQsoRecord entry = entry_;
  // The multipliers of an exchange are evaluated for a German call while
  // no call is typed yet.
  PlaceholderCall = entry.Call.empty();
  if (PlaceholderCall) {
    entry.Call = "DL0";
    StoreEntry(entry);
  }
  RefreshEntryMultiplier();
  if (PlaceholderCall) {
    entry = entry_;
    entry.Call.clear();
    StoreEntry(entry);
  }

  lbeam->clear();
  const TqvEdit* received[] = {eRSTr2, eRSTr3, eRSTr4};
  for (int n = 0; n < 3; ++n) {
    if (sender != received[n] || RuleSet.ReceivedKinds[n] != ExchangeKind::Locator) continue;
    const std::string locator = ToCp1252(received[n]->text());
    if (locator.size() <= 3 || CurrentBuildProfile().OlderLogWindow) continue;
    const std::optional<std::string> heading = BeamHeadingText(OwnLocator, locator);
    lbeam->setText(FromCp1252(heading.value_or("")));
    lbeam->setVisible(heading.has_value());
    lebeam->setVisible(heading.has_value());
  }
  // A name typed into a name exchange is the entry's name and the name part
  // of the record's NameQth; a change of the DOK or locator cuts it again.
  if (RuleSet.ReceivedKinds[0] == ExchangeKind::Name) {
    if (NameEchoGuard) return;
    ContestQsoRecord record = entry_;
    const TypedExchangeName name = NameFromExchange(ToCp1252(eRSTr2->text()), ToCp1252(eRSTr3->text()),
                                                    ToCp1252(eRSTr4->text()), record.NameQth, RuleSet);
    Entry.Name = name.EntryName;
    record.NameQth = name.NameQth;
    StoreEntry(record);
  }
  ShowQsoRecordInEntry();
}

void TContestLogStd::eCallChange() {
  if (FillingEntry || !QsoBuffer) return;
  EntryToRecord();
  if (entry_.Call.size() > 1 && DetermineQsoPrefix()) {
    ContestQsoRecord entry = entry_;
    if (entry.Prefix != LastPrefix) {
      LastPrefix = entry.Prefix.substr(0, 6);
      // LDK fields are for calls that owe a DOK.
      const bool ldk = DokRequiredForCall(entry.Call, code_);
      TqvEdit* received[] = {eRSTr2, eRSTr3, eRSTr4};
      TqvEdit* sent[] = {eRSTs2, eRSTs3, eRSTs4};
      for (int n = 0; n < 3; ++n) {
        if (RuleSet.ReceivedKinds[n] != ExchangeKind::Ldk) continue;
        received[n]->setVisible(ldk);
        if (RuleSet.SwlEntryFlag != 0) sent[n]->setVisible(ldk);
      }
      WithdrawEntryMultipliers();
      DetermineMultiplier(entry);
      StoreEntry(entry);
      ShowQsoRecordInEntry();
    }
    if (code_ == '9') ShowQsoRecordInEntry();
    return;
  }
  WithdrawEntryMultipliers();
  // A field 1 that an LDK rule hid comes back with the call gone.
  if (RuleSet.ReceivedKinds[0] == ExchangeKind::Ldk) eRSTr2->show();
  ShowQsoRecordInEntry();
}

void TContestLogStd::eNameChange() {
  if (eName->text().isEmpty()) return;
  if (RuleSet.ReceivedKinds[0] == ExchangeKind::Name) {
    // The guard keeps the name from coming back through the exchange.
    NameEchoGuard = true;
    eRSTr2->setText(eName->text());
    NameEchoGuard = false;
  } else if (code_ == 'a') {
    eRSTr2->setText(eName->text());
  }
}

void TContestLogStd::emodeChange() {
  if (!Shown(emode)) return;
  CurrentMode = ToCp1252(emode->text()).substr(0, 6);
  // The free mode typed is the mode of the QSO being typed, not only of the
  // next one.
  if (!QsoBuffer || entry_.Mode == CurrentMode) return;
  ContestQsoRecord entry = entry_;
  entry.Mode = CurrentMode;
  StoreEntry(entry);
}

void TContestLogStd::ShowFreeMode(bool shown) {
  if (!shown) {
    emode->hide();
    lMode->show();
    return;
  }
  // The field stands in the mode label's place, 4 pixels higher, in front
  // of everything there, and the label goes while it stands. It is as wide
  // as six characters where the row has room, and ends before the next
  // text or control of its row.
  QWidget* row = lMode->parentWidget();
  if (emode->parentWidget() != row) emode->setParent(row);
  const QRect place(lMode->x(), lMode->y() - 4, emode->fontMetrics().horizontalAdvance(QString(6, 'M')) + 12,
                    emode->sizeHint().height());
  int width = place.width();
  for (const QWidget* w : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == emode || w == lMode || w->isHidden() || w->x() <= place.x()) continue;
    if (w->y() >= place.bottom() || w->y() + w->height() <= place.top()) continue;
    width = std::min(width, w->x() - 4 - place.x());
  }
  emode->setGeometry(place.x(), place.y(), width, place.height());
  lMode->hide();
  emode->raise();
  emode->show();
}
