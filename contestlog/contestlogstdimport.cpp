// The ADIF import of the log window: the mapping dialog, then each record
// written into the entry fields and stored through the window's own
// checks and saving, as if it had been typed.
#include <QTimer>
#include <optional>

#include "adifimport.h"
#include "adifimportdialog.h"
#include "contestlogstd.h"
#include "contestqsorecord.h"
#include "databaseerror.h"
#include "datafileopen.h"
#include "datatable.h"
#include "duplicates.h"
#include "lookupfiles.h"
#include "messageboxes.h"
#include "qtmodal.h"
#include "qvedit.h"
#include "screentext.h"

namespace {

std::string Text(const QLineEdit& edit) { return ToCp1252(edit.text()); }

void Put(TqvEdit& edit, const std::string& text) { edit.SetValue(text); }

void Put(TqvEdit& edit, const std::optional<std::string>& text) {
  if (text) edit.SetValue(*text);
}

// Per-change flushing of the tables a save writes is off while the import
// runs; Finish (or the destructor, on any way out) puts it back and
// flushes each table once.
class ImportFlushing {
 public:
  ImportFlushing() {
    for (DataTable* table : {QsoTable, CallbookTable}) {
      if (!table) continue;
      tables_.push_back({table, table->FlushAfterChange});
      SetFlushAfterChange(table, false);
    }
  }
  ~ImportFlushing() { Finish(); }
  ImportFlushing(const ImportFlushing&) = delete;
  ImportFlushing& operator=(const ImportFlushing&) = delete;

  void Finish() {
    for (const auto& [table, flushAfterChange] : tables_) {
      SetFlushAfterChange(table, flushAfterChange);
      FlushTable(table);
    }
    tables_.clear();
  }

 private:
  std::vector<std::pair<DataTable*, bool>> tables_;
};

}  // namespace

void TContestLogStd::btnadifimportClick() {
  TFormadifimport dialog(RuleSet.ExchangeCaptions);
  // The clock must not overwrite the imported dates and times.
  const bool clockRan = timerzeit->isActive();
  timerzeit->stop();
  if (ShowModal(dialog) == mrOk) {
    ImportAdifRecords(dialog.Records(), dialog.FieldMap(), dialog.NoModeBandCheck());
  } else {
    // Cancelled: the entry stays as typed. Its multipliers are determined
    // once more from what it holds, so the panel counts them once.
    EntryToRecord();
    RefreshEntryMultiplier();
    ShowBandScore();
  }
  if (clockRan) timerzeit->start();
}

void TContestLogStd::ImportAdifRecords(const std::vector<AdifRecord>& records, const AdifFieldMap& map,
                                       bool noModeBandCheck) {
  if (!QsoTable || !QsoBuffer) return;
  AdifImportCounts counts;
  const char entryBand = CurrentBand;
  const std::string entryMode = CurrentMode;
  // The entry is made for the band and mode of each record, so that its
  // numbers and sent serials are those of that band and mode.
  auto prepareFor = [this](char band, const std::string& mode) {
    CurrentBand = band;
    CurrentMode = mode;
    const auto b = static_cast<unsigned char>(band);
    CurrentBandPoints = BandTotals.Points[b];
    CurrentBandQsos = BandTotals.Qsos[b];
    PrepareNextQso();
  };

  ImportFlushing flushing;
  // A full disk halts the program inside a save: the operator learns first
  // how many records were stored by then.
  SetFatalErrorNote([&counts] { ShowTitledNote("ADIF-Import", "", AdifResultText(counts)); });
  struct NoteRemoval {
    ~NoteRemoval() { SetFatalErrorNote({}); }
  } noteRemoval;
  // The score panels show the log as it stands after the import, once:
  // the last preparation below shows them whole.
  struct PanelHold {
    bool& held;
    explicit PanelHold(bool& flag) : held(flag) { held = true; }
    ~PanelHold() { held = false; }
  };
  std::optional<PanelHold> panelHold(std::in_place, panelsHeld_);
  bool entryFresh = false;
  std::size_t number = 0;
  for (const AdifRecord& record : records) {
    ++number;
    if (record.Unreadable) {
      counts.Unreadable.push_back(AdifRecordName(record, number));
      continue;
    }
    const AdifBandMode bandMode = AdifBandAndMode(record, map, RuleSet, noModeBandCheck, CurrentMode);
    if (bandMode.Refusal == AdifRefusal::Mode) {
      ++counts.ModeErrors;
      continue;
    }
    if (bandMode.Refusal == AdifRefusal::Band) {
      ++counts.BandErrors;
      continue;
    }
    if (!entryFresh || bandMode.Band != CurrentBand || bandMode.Mode != CurrentMode.substr(0, 6))
      prepareFor(bandMode.Band, bandMode.Mode);
    entryFresh = false;

    AdifEntryDefaults defaults;
    defaults.SentReport = Text(*eRSTs1);
    defaults.ReceivedReport = Text(*eRSTr1);
    defaults.ReceivedField1 = Text(*eRSTr2);
    defaults.Name = Text(*eName);
    defaults.Qth = Text(*eQTH);
    const AdifEntryTexts texts = AdifEntryTextsOf(record, map, RuleSet.ExchangeCaptions, defaults);
    Put(*eCall, texts.Call);
    Put(*eDatum, texts.Date);
    Put(*ezeit, texts.Time);
    Put(*eName, texts.Name);
    Put(*eQTH, texts.Qth);
    TqvEdit* sent[] = {eRSTs1, eRSTs2, eRSTs3};
    TqvEdit* received[] = {eRSTr1, eRSTr2, eRSTr3, eRSTr4};
    for (std::size_t i = 0; i < texts.Sent.size(); ++i) Put(*sent[i], texts.Sent[i]);
    for (std::size_t i = 0; i < texts.Received.size(); ++i) Put(*received[i], texts.Received[i]);
    eFreq->SetValue(bandMode.Frequency);

    // The call field's prefix step, as typing the call runs it: the prefix,
    // continent and the multipliers that hang on them.
    eCallChange();
    RefreshEntryMultiplier();
    EntryToRecord();
    if (!EntryComplete(EntryQso(), RuleSet)) {
      ++counts.Incomplete;
      continue;
    }
    if (!CheckDuplicateBeforeSave()) {
      ++counts.Duplicates;
      continue;
    }
    const std::int32_t stored = UsedRecords(QsoTable);
    btnSpeichernClick(true);
    if (UsedRecords(QsoTable) <= stored) break;  // the save failed and said so: the import ends
    ++counts.Imported;
    entryFresh = true;
  }

  panelHold.reset();
  prepareFor(entryBand, entryMode);
  flushing.Finish();
  ShowTitledNote("ADIF-Import", "", AdifResultText(counts));
}
