// The entry cycle of the log window: the duplicate checks, storing a QSO,
// preparing the next entry, showing the record in the entry, and the clock.
// The decisions come from duplicates.h and qsosaving.h; these methods read
// the window's fields and controls, and apply the answers to the files and
// the controls.
#include <QLabel>
#include <QTimer>

#include "bandtable.h"
#include "callsign.h"
#include "changedonly.h"
#include "contestlogstd.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "duplicates.h"
#include "exchangetext.h"
#include "formfields.h"
#include "language.h"
#include "lookupfields.h"
#include "lookupfiles.h"
#include "messageboxes.h"
#include "opdate.h"
#include "opstring.h"
#include "qsosaving.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "recorddoor.h"
#include "screentext.h"
#include "shellerror.h"
#include "textroutines.h"
#include "uiservice.h"

namespace {

// The edit's text converted by ToCp1252 into the std::string form that the record fields and the
// lookups take.
std::string Text(const QLineEdit& edit) { return ToCp1252(edit.text()); }

// Only a differing text is written, so an edit that already shows the value is not reset by
// setText.
void Show(QLineEdit& edit, const std::string& text) {
  const QString shown = FromCp1252(text);
  if (edit.text() != shown) edit.setText(shown);
}

// A date below 1 and a time below 0 show as empty. Time 0 is formatted like any other time, which
// is why the save check can use 0 to stand for a time the clock will fill.
std::string DateText(std::int32_t date) { return date < 1 ? std::string() : FormatDatePicture("dd.mm.yyyy", date); }
std::string TimeText(std::int32_t time) { return time < 0 ? std::string() : FormatTimePicture("hh:mm:ss", time); }

// The sent or received row's label text: field 1, then "/" field 2 when
// field 2 or 3 is set, then "/" field 3 when it is set.
std::string JoinedFields(const ExchangeParts& parts) {
  std::string text = parts.Field1;
  // Field 2 keeps its slot when only field 3 is set: fields "B12", "", "x" give "B12//x", and
  // "B12", "C", "" give "B12/C".
  if (!parts.Field2.empty() || !parts.Field3.empty()) text += "/" + parts.Field2;
  if (!parts.Field3.empty()) text += "/" + parts.Field3;
  return text;
}

// The database error of a failed write, for the operator.
std::string WriteFailureText() {
  // Takes the code of error entry 1, passes it through ReducedCode, and shows it in whichever of
  // the two texts PickLanguageText chooses.
  const std::string code = std::to_string(ReducedCode(GetErrorEntry(1).code));
  return PickLanguageText("Das QSO konnte nicht gespeichert werden (Fehlercode: " + code + ").",
                          "The QSO could not be stored (errorcode: " + code + ").");
}

}  // namespace

// The contest record is read anew on every call, so a changed setting takes effect on the next
// tick. Auto time is on when either the contest record or the window's AutoTime asks for it; auto
// date follows the contest record alone.
ClockFacts TContestLogStd::Clock() const {
  const ContestRecord contest = ContestDoor().Load();
  ClockFacts clock;
  clock.AutoDate = contest.AutoDate != 0;
  clock.AutoTime = contest.AutoTime != 0 || AutoTime;
  clock.TodayUtc = CurrentDateUTC();
  clock.NowUtc = CurrentTimeUTC();
  return clock;
}

// The call-dependent steps run only when the call differs from LastCheckedCall. The prefix
// determination at the end runs on every call of this method.
void TContestLogStd::CheckDuplicate() {
  if (!QsoBuffer) return;
  ContestQsoRecord entry = entry_;
  if (entry.Call != LastCheckedCall) {
    LastCheckedCall = entry.Call.substr(0, 14);
    // With PrefixFixed zero, the old prefix and matched prefix are cleared, so the determination
    // below works on the new call.
    if (entry.PrefixFixed == 0) {
      entry.Prefix.clear();
      entry.MatchedPrefix.clear();
      StoreEntry(entry);
    }
    if (!entry.Call.empty()) {
      const std::string baseCall = BaseCall(entry.Call, true);
      // The name and QTH of an earlier QSO with the call.
      if (entry.NameQth.empty()) {
        // QSO key 6, padded to 14, is searched with the base call. ShellStatus 0 means a record
        // was found, and its NameQth fills the entry only where that field was empty.
        FindRecord(QsoTable, 6, PadString(baseCall, 14));
        if (ShellStatus == 0) {
          entry.NameQth = QsoDoor().Load().NameQth;
          StoreEntry(entry);
        }
      }
      // After a duplicate, the whole entry is replaced by PrepareNextQso and DxccChoiceMade is
      // reset. The early return skips the prefix check for the discarded call.
      if (FindDuplicate(entry, RuleSet.DupeRule, code_, CurrentBand, CurrentMode)) {
        Ui().Beep();
        ShowInputError("Doppel-QSO", DuplicateCallText(RuleSet.DupeRule, code_, baseCall));
        DxccChoiceMade = 0;
        // The tentative multipliers of the entry go out with its exchange.
        entry.SetReceivedExchange(PadString(entry.GetReceivedExchange().substr(0, 3), 3));
        StoreEntry(entry);
        RefreshEntryMultiplier();
        Entry = {};
        PrepareNextQso();
        return;
      }
      // The looked-up name and QTH of the previous call are cleared first, so they never stay when
      // the new call finds nothing.
      Entry = {};
      LookUpPartnerName(baseCall);
    }
  }
  // A failed determination beeps and reports, but it leaves the entry in place for the operator to
  // correct.
  if (entry_.PrefixFixed == 0 && !DetermineQsoPrefix()) {
    Ui().Beep();
    ShowInputError("Ung\xFCltige Daten!", PickLanguageText("Pr\xE4" "fix unbekannt", "prefix not found"));
  }
}

void TContestLogStd::LookUpPartnerName(const std::string& baseCall) {
  // Both stores are keyed by the base call padded to 10 characters, the same width the prefill's
  // stores use.
  const std::string key = PadString(baseCall, 10);
  if (CallbookTable) {
    FindRecord(CallbookTable, 1, key);
    if (ShellStatus == 0) {
      std::string name;
      std::string qth;
      ReadCallbookField(4, name);
      ReadCallbookField(15, qth);
      // Both values are cut to 20 characters. Only the name passes through OemToAnsiUmlauts.
      Entry.Name = OemToAnsiUmlauts(name).substr(0, 20);
      Entry.Qth = qth.substr(0, 20);
    }
  }
  // The call data file is asked only when the callbook gave no name, and it supplies a name but no
  // QTH.
  if (Entry.Name.empty() && CallDataTable) {
    FindRecord(CallDataTable, 1, key);
    if (ShellStatus == 0) {
      std::string name;
      ReadCallDataField(5, name);
      Entry.Name = OemToAnsiUmlauts(name).substr(0, 20);
    }
  }
  // A found name swaps the partner label for the name label. An empty name leaves both labels as
  // they were.
  if (!Entry.Name.empty()) {
    lcallname->show();
    lqsopartner->hide();
  }
}

// Returns true only for SaveRefusal::None. Duplicate and district refusals always show their
// message; sayWhy decides whether refusedField_ is set and whether an incomplete entry is
// explained at all.
bool TContestLogStd::CheckDuplicateBeforeSave(bool sayWhy) {
  if (!QsoBuffer) return false;
  const SaveCheck check = CheckBeforeSave(entry_, RuleSet, code_);
  switch (check.Refusal) {
    case SaveRefusal::None:
      return true;
    case SaveRefusal::Duplicate:
      Ui().Beep();
      ShowInputError("Doppel-QSO", check.Message);
      // refusedField_ gets the edit to return to, or nullptr when that field is hidden or
      // disabled.
      if (sayWhy) refusedField_ = FieldEdit(RefusedEntryField(entry_, RuleSet, check.Refusal));
      return false;
    case SaveRefusal::District:
      ShowTitledNote("Contest", "DOK-Check", check.Message);
      if (sayWhy) refusedField_ = FieldEdit(RefusedEntryField(entry_, RuleSet, check.Refusal));
      return false;
    case SaveRefusal::Incomplete:
    case SaveRefusal::NoDok:
      if (sayWhy) {
        // A date or time that the clock fills in on its next tick is no
        // reason to tell.
        ContestQsoRecord probe = entry_;
        const ClockFacts clock = Clock();
        // With auto time on and a time below 0, the probe gets 0, so a missing time alone produces
        // no reason and no message. The entry itself is not changed.
        if (clock.AutoTime && probe.QsoTime < 0) probe.QsoTime = 0;
        // Likewise, a missing date counts as today's UTC date when auto date is on.
        if (clock.AutoDate && probe.QsoDate <= 0) probe.QsoDate = clock.TodayUtc;
        const std::string why = SilentRefusalText(probe, RuleSet, check.Refusal);
        if (!why.empty()) {
          Ui().Beep();
          ShowInputError("Ung\xFCltige Daten!", why);
          refusedField_ = FieldEdit(RefusedEntryField(probe, RuleSet, check.Refusal));
        }
      }
      return false;
  }
  // Reached only by a refusal value that the switch does not list.
  return false;
}

QWidget* TContestLogStd::FieldEdit(std::optional<EntryField> field) const {
  if (!field) return nullptr;
  // The EntryField value indexes EntryEdits directly, so the enum's order must match that array.
  TqvEdit* edit = EntryEdits()[static_cast<std::size_t>(*field)];
  return Shown(edit) && edit->isEnabled() ? edit : nullptr;
}

// A refused import stays silent, because sayWhy is !fromImport. CompleteSavedQso is also told
// where the QSO came from.
void TContestLogStd::btnSpeichernClick(bool fromImport) {
  if (!QsoBuffer || !QsoTable) return;
  // For contest code 'q', received field 3 is normalized by ContestQField3 before the entry is
  // read into the record.
  if (code_ == 'q') Show(*eRSTr4, ContestQField3(Text(*eRSTr4)));
  EntryToRecord();
  // The handler is public: it stores nothing that its own check refuses.
  if (!CheckDuplicateBeforeSave(!fromImport)) return;
  AssertEntryOwned();
  const ContestQsoRecord entry = entry_;
  // Kept before storing; PrepareNextQso hands them on to the next entry.
  LastQsoDate = entry.QsoDate;
  LastQsoTime = entry.QsoTime;
  LastFrequency = entry.Frequency;

  // The numbers were fixed by PrepareNextQso when this entry was prepared; they are not read again
  // now.
  QsoNumbers numbers;
  numbers.QsoNumber = EntryQsoNumber;
  numbers.BandSerial = EntryBandSerial;
  numbers.ModeSerial = EntryModeSerial;
  numbers.BandNumber = EntryBandNumber;
  // The entry goes into the record buffer for the add; the stored QSO is
  // read back from there.
  const ContestQsoRecord toAdd = RecordToAdd(entry, numbers, EntryQslFlag);
  QsoDoor().Store(toAdd);
  // The add, the modify and the callbook's updates reach the disk together.
  DurableStep step;
  // There are two writes: the add places the record, then a modify writes the fields
  // CompleteSavedQso completes from the record read back.
  AddRecord(QsoTable);
  if (ShellStatus != 0) {
    // Nothing else is written: the entry stays for the operator.
    ShowErrorNote(WriteFailureText());
    return;
  }

  // Points are computed on the record as read back from the file. The assert checks that the
  // buffer still holds the QSO just added.
  const ContestQsoRecord added = QsoDoor().Load();
  Q_ASSERT(added.Call == toAdd.Call && added.Band == toAdd.Band && added.Mode == toAdd.Mode);
  const std::int32_t points = Scoring() ? Scoring()->Points(added) : 0;
  const SavedQso saved = CompleteSavedQso(added, RuleSet, points, Clock(), fromImport);
  QsoDoor().Store(saved.Record);
  ModifyRecord(QsoTable);
  if (ShellStatus != 0) {
    // The QSO stands as it was added; the totals count what is stored.
    ShowErrorNote(WriteFailureText());
    // After a failed modify, the buffer goes back to the added record, so the totals below count
    // the QSO as it stands in the file.
    QsoDoor().Store(added);
  }
  const ContestQsoRecord stored = QsoDoor().Load();
  // The stored QSO joins the totals and lists; the entry's marks go.
  if (Scoring()) Scoring()->QsoSaved(stored);
  TakeScoringState();

  // Name and QTH count only from edits that are shown and enabled. Received fields 1 and 2 are
  // read straight from their edits.
  CallbookFacts facts;
  facts.ReceivedField1 = Text(*eRSTr2);
  facts.ReceivedField2 = Text(*eRSTr3);
  facts.NameShown = Shown(eName) && eName->isEnabled();
  facts.NameExchange = RuleSet.ReceivedKinds[0] == ExchangeKind::Name;
  facts.Name = Text(*eName);
  facts.QthShown = Shown(eQTH) && eQTH->isEnabled();
  facts.Qth = Text(*eQTH);
  ApplyCallbookUpdate(CallbookUpdateOf(stored, code_, facts));
  // A failed commit leaves the entry as typed and returns before the panel, the list and the next
  // entry are touched.
  if (!step.Commit()) {
    // Not known to be on disk: the entry stays, the operator is told.
    ShowErrorNote(WriteFailureText());
    return;
  }

  ShowScoreSummary();
  // With a key chosen for the list, the stored record is put back into the buffer, so BuildKey
  // forms the new QSO's key and the list moves to it.
  if (Brow->GetKeyNr() > 0) {
    QsoDoor().Store(stored);
    Brow->GotoKey(BuildKey(QsoTable, Brow->GetKeyNr()), CurrentRef(QsoTable));
  }
  PrepareNextQso();
}

void TContestLogStd::ApplyCallbookUpdate(const CallbookUpdate& update) {
  // An empty key, or no open callbook, writes nothing.
  if (update.Key.empty() || !CallbookTable || !CallbookBuffer) return;
  FindRecord(CallbookTable, 1, update.Key);
  // For an unknown call, a new record holding only the call is added. If that add fails, no field
  // is written.
  if (ShellStatus != 0) {
    ClearRecordBuffer(CallbookTable);
    SetCallbookField(0, TrimBlanks(update.Key));
    AddRecord(CallbookTable);
    if (ShellStatus != 0) return;
  }
  // Each field is set and written with its own modify, in the order of update.Fields.
  for (const auto& [field, text] : update.Fields) {
    SetCallbookField(field, text);
    ModifyRecord(CallbookTable);
  }
  // The number joins the loaded member list under the trimmed call. The file itself is written
  // only by WriteBackMemberList.
  if (!update.MemberNumber.empty()) AddToMemberList(TrimBlanks(update.Key), update.MemberNumber);
}

void TContestLogStd::SetCallbookField(int n, const std::string& text) {
  // Field 0 goes straight into the buffer: byte 4 takes the length and the bytes from 5 on take up
  // to 10 characters.
  if (n == 0) {
    // The call, the record's key.
    const std::string call = text.substr(0, 10);
    CallbookBuffer[4] = static_cast<std::uint8_t>(call.size());
    std::copy(call.begin(), call.end(), CallbookBuffer + 5);
    return;
  }
  // All other fields are cut to 255 characters before WriteCallbookField.
  WriteCallbookField(n, text.substr(0, 255));
}

void TContestLogStd::PrepareNextQso() {
  // The order matters. The rescore without recount withdraws the old entry's multipliers before
  // the numbers are read for the current band and mode and before the new record is stored and
  // shown.
  SetEntryMode(true);
  // A received field 1 that an LDK rule hid for the last call is back.
  if (RuleSet.ReceivedKinds[0] == ExchangeKind::Ldk) eRSTr2->show();
  DxccChoiceMade = 0;
  lbeam->clear();
  RescoreLog(false);

  const ContestRecord contest = ContestDoor().Load();
  NextEntryFacts facts;
  facts.Rules = &RuleSet;
  facts.ContestCode = code_;
  facts.Band = CurrentBand;
  facts.Mode = CurrentMode;
  // Without an open QSO file, the numbers stay as NextEntryFacts starts them.
  if (QsoTable) facts.Numbers = ReadNextNumbers(CurrentBand, CurrentMode);
  facts.LastQsoDate = LastQsoDate;
  facts.LastQsoTime = LastQsoTime;
  facts.Clock = Clock();
  facts.LastFrequency = LastFrequency;
  facts.QslSentDefault = contest.QslSentDefault;
  facts.QslReceivedDefault = contest.QslReceivedDefault;
  facts.FreeModeShown = Shown(emode);
  facts.SentFieldShown = {Shown(eRSTs2), Shown(eRSTs3)};
  const NextEntry next = PrepareNextEntry(facts);

  // These are the numbers that btnSpeichernClick will store with this entry.
  NextQsoNumber = facts.Numbers.QsoNumber;
  EntryQsoNumber = facts.Numbers.QsoNumber;
  EntryBandSerial = facts.Numbers.BandSerial;
  EntryModeSerial = facts.Numbers.ModeSerial;
  EntryBandNumber = facts.Numbers.BandNumber;
  EntryQslFlag = next.QslFlag;
  RuleSet.SentTexts = next.SentTexts;
  CurrentBandName = ToBaender::NameOfCode(CurrentBand, false);
  ShowKeyCaption(*lQSLs, next.QslCaption);
  // Clearing LastCheckedCall makes CheckDuplicate treat the next call as new, even when it repeats
  // the last one.
  LastCheckedCall.clear();
  Entry = {};
  StoreEntry(next.Record);

  ShowingExchange = true;
  // A new entry: a date or time typed wrong into the last one goes.
  Show(*eDatum, std::string());
  Show(*ezeit, std::string());
  ShowQsoRecordInEntry();
  // Focus moves only to a shown call edit, and the call label turns red.
  if (Shown(eCall)) {
    SetActiveControl(eCall);
    SetColourIfChanged(*leCall, QPalette::WindowText, Qt::red);
  }
  ShowScoreSummary();
}

void TContestLogStd::ShowQsoRecordInEntry() {
  if (!QsoBuffer) return;
  ContestQsoRecord record = entry_;
  const bool swl = RuleSet.SwlEntryFlag != 0;

  // FillingEntry is true only while the two call edits are being written.
  FillingEntry = true;
  Show(*eCall, record.Call);
  Show(*eCall2, record.Call2);
  FillingEntry = false;
  lCall->setText(FromCp1252(record.Call));
  lMode->setText(FromCp1252(record.Mode));
  CurrentBandName = ToBaender::NameOfCode(record.Band, false);
  lBand->setText(FromCp1252(CurrentBandName));
  // ShownEntryDate receives the edit's current text along with the record's date. The label always
  // shows the record's date.
  Show(*eDatum, ShownEntryDate(record.QsoDate, Text(*eDatum)));
  lDatum->setText(FromCp1252(DateText(record.QsoDate)));
  Show(*ezeit, ShownEntryTime(record.QsoTime, Text(*ezeit)));
  lZeit->setText(FromCp1252(TimeText(record.QsoTime)));

  if (ShowingExchange) ShowSentExchange(record);

  std::string name = Entry.Name;
  std::string qth = Entry.Qth;
  if (Shown(eName) && eName->isEnabled()) {
    // "A;B" gives name "A" and QTH "B", while "B" without a semicolon gives an empty name and QTH
    // "B". An empty part falls back to the looked-up value.
    const auto semicolon = record.NameQth.find(';');
    name = semicolon == std::string::npos ? std::string() : record.NameQth.substr(0, semicolon);
    qth = semicolon == std::string::npos ? record.NameQth : record.NameQth.substr(semicolon + 1);
    if (name.empty()) name = Entry.Name;
    if (qth.empty()) qth = Entry.Qth;
  }
  Show(*eName, name);

  // The flag is cleared once the rows are written, so later calls leave the typed exchange fields
  // alone until something sets it again.
  if (ShowingExchange) {
    ExchangeParts received = SplitExchange(record.GetReceivedExchange());
    // For code 'q', an empty received field 1 shows the name followed by "-".
    if (code_ == 'q' && received.Field1.empty() && !name.empty()) received.Field1 = name + "-";
    // With swl true, the received exchange goes to the sent row, the mirror of ShowSentExchange.
    ShowExchangeRow(swl, received);
    ShowingExchange = false;
    eRSTr2->end(false);
  }

  Show(*eQTH, qth);
  // A frequency outside the current band is replaced by that band's frequency from ToBaender, and
  // the entry is stored again.
  if (ToBaender::CodeOfFrequency(record.Frequency) != CurrentBand) {
    record.Frequency = static_cast<float>(ToBaender::FrequencyOfCode(CurrentBand));
    StoreEntry(record);
  }
  eFreq->SetValue(record.Frequency);
  lcallname->setText(FromCp1252(Entry.Name));
  ShowBandScore();
  ResetLabelColours();
}

void TContestLogStd::ShowExchangeRow(bool sentRow, const ExchangeParts& parts) {
  TqvEdit* const sentEdits[] = {eRSTs1, eRSTs2, eRSTs3, eRSTs4};
  TqvEdit* const receivedEdits[] = {eRSTr1, eRSTr2, eRSTr3, eRSTr4};
  // Index 0 is the RST and 1 to 3 are the fields. The first label shows the RST and the second
  // shows the fields joined by JoinedFields.
  TqvEdit* const* row = sentRow ? sentEdits : receivedEdits;
  Show(*row[0], parts.Rst);
  Show(*row[1], parts.Field1);
  Show(*row[2], parts.Field2);
  Show(*row[3], parts.Field3);
  (sentRow ? lRSTs1 : lRSTr1)->setText(FromCp1252(parts.Rst));
  (sentRow ? lRSTs2 : lRSTr2)->setText(FromCp1252(JoinedFields(parts)));
}

void TContestLogStd::ShowSentExchange(const ContestQsoRecord& record) {
  ExchangeParts sent = SplitExchange(record.GetSentExchange());
  // For code 'J', field 2 shows RuleSet.SentTexts[1] on band codes 'k' and 'l' and is empty
  // elsewhere, whatever the record holds.
  if (code_ == 'J') sent.Field2 = CurrentBand == 'k' || CurrentBand == 'l' ? RuleSet.SentTexts[1] : std::string();
  // A listener's record keeps the second station's exchange as sent: it
  // stands in the second station's row, the received fields.
  ShowExchangeRow(RuleSet.SwlEntryFlag == 0, sent);
}

// A band switch from the tick applies only while the call is empty, so a QSO being typed never
// changes band. The entry is shown again either way.
void TContestLogStd::timerzeitTimer() {
  if (!QsoBuffer) return;
  const ContestRecord contest = ContestDoor().Load();
  const ClockTick tick = DecideClockTick(RuleSet, contest.BandByTime != 0, CurrentBand, Clock());
  if (tick.Band != 0) {
    EntryToRecord();
    if (entry_.Call.empty()) SwitchBand(tick.Band);
    ShowQsoRecordInEntry();
  }
  // Read after any band switch, so the date and time go into the current entry.
  ContestQsoRecord record = entry_;
  if (tick.Date) {
    record.QsoDate = *tick.Date;
    Show(*eDatum, DateText(record.QsoDate));
    lDatum->setText(FromCp1252(DateText(record.QsoDate)));
  }
  if (tick.Time) {
    record.QsoTime = *tick.Time;
    Show(*ezeit, TimeText(record.QsoTime));
    lZeit->setText(FromCp1252(TimeText(record.QsoTime)));
  }
  // The entry is stored only when the tick set a date or a time.
  if (tick.Date || tick.Time) StoreEntry(record);
}
