#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

#include "adifimportdialog.h"
#include "datafiles.h"
#include "enginefile.h"
#include "logwindowfixture.h"
#include "qtmodal.h"
#include "qvedit.h"
#include "scriptedui.h"

namespace {

int syncs = 0;
void CountSyncs(const EngineFile&, std::int64_t position, std::size_t) {
  if (position < 0) ++syncs;
}

// As a common logger writes it: the header on one line, one record a line,
// lower-case tags.
const char* const kLog =
    "ADIF export <adif_ver:5>3.1.0 <programid:4>TEST <eoh>\r\n"
    "<call:6>DL1ABC <qso_date:8>20130205 <time_on:6>081559 <freq:5>3.512 <band:3>80m <mode:2>CW "
    "<rst_sent:3>599 <rst_rcvd:3>579 <state:3>V01 <gridsquare:6>JO64AA <eor>\r\n"
    "<call:5>DK2CD <qso_date:8>20130205 <time_on:4>0820 <band:3>40M <mode:3>SSB <rst_rcvd:2>59 "
    "<state:3>Y12 <eor>\r\n"
    "<call:6>DL1ABC <qso_date:8>20130205 <time_on:4>0825 <freq:5>3.530 <mode:2>CW <state:3>V01 <eor>\r\n"
    "<call:5>F5XYZ <qso_date:8>20130205 <time_on:4>0830 <freq:6>14.025 <band:3>20M <mode:2>CW <eor>\r\n"
    "<call:5>G4ABC <qso_date:8>20130205 <time_on:4>0835 <band:3>80M <mode:4>RTTY <eor>\r\n"
    "<call:5>OK1AB <band:3>80M <mode:2>CW <eor>\r\n";

// The disk is full for the QSO file once the import has said that a call
// was logged already (after two stored records).
const ScriptedUi* watchedUi = nullptr;
bool FullAfterTheDuplicate(const EngineFile& file, std::int64_t, std::size_t) {
  if (!watchedUi || file.name.find("QZLK0001") == std::string::npos) return false;
  for (const UiEvent& e : watchedUi->Events())
    if (e.text == "Call bereits auf Band/Mode vorhanden") return true;
  return false;
}

const char* const kTags[] = {"CALL", "QSO_DATE", "TIME_ON", "FREQ", "BAND", "MODE", "RST_SENT", "RST_RCVD"};

TFormadifimport& ImportDialog(ModalDialog& modal) {
  return dynamic_cast<TFormadifimport&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
}

class AdifImportTest : public LogWindowTest {
 protected:
  void SetUp() override {
    LogWindowTest::SetUp();
    rules.DupeRule = DupeRule::BandAndMode;
    rules.ExchangeCaptions = {"DOK", "LOC", ""};
    contest.AutoDate = contest.AutoTime = 255;
    std::ofstream(dir_ / "log.adi", std::ios::binary) << kLog;
  }
  void TearDown() override {
    window.reset();
    LogWindowTest::TearDown();
  }
  // The import stops and restarts the clock: here its timer runs.
  std::unique_ptr<TContestLogStd> OpenForEntry() {
    auto window = Open();
    window->PrepareNextQso();
    window->timerzeit->start();
    return window;
  }
  // Chooses the file, maps the tags to the fields of their names and DOK
  // and LOC to STATE and GRIDSQUARE, ticks the check box as asked, and
  // starts.
  void ScriptImport(bool noModeBandCheck) {
    ui.AnswerModal([this, noModeBandCheck](ModalDialog& modal) {
      TFormadifimport& d = ImportDialog(modal);
      clockStoppedDuringDialog = !window->timerzeit->isActive();
      d.btndatei->click();
      startEnabledBeforeMapping = d.btnimportstart->isEnabled();
      for (const char* tag : kTags) EXPECT_TRUE(d.MapField(tag, tag)) << tag;
      EXPECT_TRUE(d.MapField("DOK", "STATE"));
      EXPECT_TRUE(d.MapField("LOC", "GRIDSQUARE"));
      d.checkkeincheck->setChecked(noModeBandCheck);
      d.btnimportstart->click();
      return d.result();
    });
    ui.AnswerOpenFile((dir_ / "log.adi").string());
  }
  std::vector<ContestQsoRecord> Stored() const {
    std::vector<ContestQsoRecord> qsos;
    FirstRecord(QsoTable, 4);
    while (ShellStatus == 0) {
      qsos.emplace_back().ReadFrom(QsoBuffer);
      NextRecord(QsoTable, 4);
    }
    return qsos;
  }
  // The data file's byte that marks it changed since the last flush.
  int ChangedMark() const {
    std::FILE* f = std::fopen((dir_ / "QZLK0001.DAT").c_str(), "rb");
    int mark = -1;
    if (f && std::fseek(f, 20, SEEK_SET) == 0) mark = std::fgetc(f);
    if (f) std::fclose(f);
    return mark;
  }

  ScriptedUi ui;
  std::unique_ptr<TContestLogStd> window;
  bool clockStoppedDuringDialog = false;
  bool startEnabledBeforeMapping = true;
};

TEST_F(AdifImportTest, ImportsThroughTheEntryAndCountsWhatIsRefused) {
  window = OpenForEntry();
  SetFlushAfterChange(QsoTable, false);
  ScriptImport(false);
  window->btnadifimportClick();
  ASSERT_EQ(ui.PendingAnswers(), 0u);

  EXPECT_TRUE(clockStoppedDuringDialog);
  EXPECT_FALSE(startEnabledBeforeMapping);
  EXPECT_TRUE(window->timerzeit->isActive());
  const std::vector<UiEvent>& events = ui.Events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[1].detail, "ADIF-Datei (*.adi, *.adif)|*.ADI;*.ADIF");
  EXPECT_EQ(ui.Texts(UiEventKind::Information),
            (std::vector<std::string>{"Call bereits auf Band/Mode vorhanden",
                                      "2 Datens\xE4tze importiert\r\n1 Calls doppelt\r\n"
                                      "1 fehlende oder falsche Bandangaben\r\n1 fehlende oder falsche Modeangaben\r\n"
                                      "1 unvollst\xE4ndige Datens\xE4tze"}));

  const std::vector<ContestQsoRecord> qsos = Stored();
  ASSERT_EQ(qsos.size(), 2u);
  const ContestQsoRecord& cw = qsos[0];
  EXPECT_EQ(cw.Call, "DL1ABC");
  EXPECT_EQ(cw.QsoDate, DateFromDMY(5, 2, 2013));
  EXPECT_EQ(cw.QsoTime, 8 * 3600 + 15 * 60);  // the file's, not the clock's
  EXPECT_EQ(cw.Band, 'b');
  EXPECT_EQ(cw.Mode, "CW");
  EXPECT_FLOAT_EQ(cw.Frequency, 3.512f);
  EXPECT_EQ(cw.GetReceivedExchange(), "579V01/JO64AA");
  EXPECT_EQ(cw.DokPart1, "V01");
  EXPECT_EQ(cw.Prefix, "DL") << "the call's prefix step ran";
  EXPECT_EQ(cw.GetSentExchange().substr(0, 3), "599");
  // Each QSO numbered on its own band and mode.
  const ContestQsoRecord& ssb = qsos[1];
  EXPECT_EQ(ssb.Call, "DK2CD");
  EXPECT_EQ(ssb.Band, 'c');
  EXPECT_EQ(ssb.Mode, "SSB");
  EXPECT_FLOAT_EQ(ssb.Frequency, 7.15f);
  EXPECT_EQ(ssb.GetReceivedExchange(), "59 Y12");
  EXPECT_EQ(ssb.QsoNumber, 2);
  EXPECT_EQ(ssb.BandSerial, 1);
  EXPECT_EQ(ssb.BandQsoNumber, 1);
  EXPECT_EQ(ssb.ModeSerial, 1);

  // The entry is back on its band and mode; the flush setting is as it was,
  // and the file was flushed.
  EXPECT_EQ(window->CurrentBand, 'b');
  EXPECT_EQ(window->CurrentMode, "CW");
  EXPECT_EQ(window->EntryQsoNumber, 3);
  EXPECT_EQ(window->EntryBandSerial, 2);
  EXPECT_EQ(window->eCall->text(), "");
  EXPECT_FALSE(QsoTable->FlushAfterChange);
  EXPECT_EQ(ChangedMark(), 0);
}

// The import shows the score panels once, at its end: they show the
// imported log as a fresh showing of the panels does.
TEST_F(AdifImportTest, TheScorePanelsShowTheImportedLogAtTheEnd) {
  window = OpenForEntry();
  ScriptImport(false);
  window->btnadifimportClick();
  ASSERT_EQ(ui.PendingAnswers(), 0u);
  TContestLogStd& w = *window;
  EXPECT_EQ(Shown(*w.Label28), "2 QSO");
  EXPECT_EQ(Shown(*w.leQSO[0]), "    1");
  EXPECT_EQ(Shown(*w.leQSO[1]), "    1");
  EXPECT_EQ(Shown(*w.MultiplierGrid[0]), "V01");

  using Look = std::tuple<QString, QRgb, bool, bool, bool>;
  const auto looks = [&w] {
    std::vector<QLabel*> labels = {w.lePunkte, w.lemulti, w.leqso,   w.lPunkte, w.lmulti,
                                   w.lqso,     w.lNummer, w.Label28, w.Label19, w.Label20, w.Label21};
    for (int i = 0; i < 7; ++i)
      labels.insert(labels.end(), {w.lQSO[i], w.leQSO[i], w.lMulti[i], w.leMulti[i], w.lPunkteBand[i], w.lePunkteBand[i]});
    labels.insert(labels.end(), w.MultiplierGrid.begin(), w.MultiplierGrid.end());
    std::vector<Look> result;
    for (const QLabel* label : labels)
      result.emplace_back(label->text(), label->palette().color(QPalette::WindowText).rgb(), label->font().bold(),
                          label->font().underline(), label->isVisibleTo(&w));
    return result;
  };
  const std::vector<Look> afterImport = looks();
  w.ShowBandScore();
  EXPECT_EQ(afterImport, looks());
}

TEST_F(AdifImportTest, WithoutModeAndBandCheckOnlyTheIncompleteAndTheDuplicateAreRefused) {
  window = OpenForEntry();
  const bool flushing = QsoTable->FlushAfterChange;
  ScriptImport(true);
  syncs = 0;
  SetEngineFileObserver(CountSyncs);
  window->btnadifimportClick();
  SetEngineFileObserver(nullptr);
  ASSERT_EQ(ui.PendingAnswers(), 0u);
  // The QSO file and the callbook are synced once each at the end, not at
  // each of the four saves.
  EXPECT_GT(syncs, 0);
  EXPECT_LE(syncs, 8);
  EXPECT_EQ(ui.Texts(UiEventKind::Information).back(),
            "4 Datens\xE4tze importiert\r\n1 Calls doppelt\r\n1 unvollst\xE4ndige Datens\xE4tze");
  const std::vector<ContestQsoRecord> qsos = Stored();
  ASSERT_EQ(qsos.size(), 4u);
  EXPECT_EQ(qsos[2].Call, "F5XYZ");
  EXPECT_EQ(qsos[2].Band, 'e');
  EXPECT_EQ(qsos[2].GetReceivedExchange(), "599") << "nothing left of the refused record before it";
  EXPECT_EQ(qsos[3].Call, "G4ABC");
  EXPECT_EQ(qsos[3].Mode, "RTTY");
  EXPECT_EQ(QsoTable->FlushAfterChange, flushing);
}

TEST_F(AdifImportTest, CancelAndAMissingFileImportNothing) {
  window = OpenForEntry();
  window->timerzeit->stop();
  bool startEnabled = true;
  ui.AnswerModal([&](ModalDialog& modal) {
      TFormadifimport& d = ImportDialog(modal);
      d.btndatei->click();  // cancelled
      d.btndatei->click();  // a file that is not there
      startEnabled = d.btnimportstart->isEnabled();
      EXPECT_EQ(d.ListeLinks->count(), 0);
      d.BitBtn1->click();
      return d.result();
    })
      .AnswerOpenFile(std::nullopt)
      .AnswerOpenFile((dir_ / "none.adi").string());
  window->btnadifimportClick();
  ASSERT_EQ(ui.PendingAnswers(), 0u);
  EXPECT_FALSE(startEnabled);
  EXPECT_EQ(ui.Texts(UiEventKind::Information), std::vector<std::string>{"Datei existiert nicht"});
  EXPECT_FALSE(window->timerzeit->isActive());
  EXPECT_EQ(UsedRecords(QsoTable), 0);
}

// Hostile lengths in the middle record of three, or a file cut off in its
// last: what is stored and what the box says. No record is merged into
// another or lost without a word.
TEST_F(AdifImportTest, HostileLengthsAreReadOrNamedNeverMerged) {
  const auto record = [](const std::string& call, const char* time, const std::string& extra) {
    return "<CALL:" + std::to_string(call.size()) + ">" + call + " <QSO_DATE:8>20130205 <TIME_ON:4>" + time +
           " <FREQ:5>3.512 <BAND:3>80M <MODE:2>CW <RST_SENT:3>599 <RST_RCVD:3>579 <STATE:3>V01 "
           "<GRIDSQUARE:6>JO64AA " + extra;
  };
  const std::string first = record("DL1AA", "0800", "<EOR>\r\n");
  const std::string last = record("DL3CC", "0810", "<EOR>\r\n");
  // Each case in a log of its own: the contest's QSOs are removed between.
  struct Case {
    const char* name;
    std::string middle;
    std::vector<std::string> calls;
    std::string box;
  } const cases[] = {
      {"far too long", record("DL2BB", "0805", "<COMMENT:99999999>nice <EOR>\r\n"), {"DL1AA", "DL2BB", "DL3CC"},
       "3 Datens\xE4tze importiert"},
      {"too long, up to the next record's first tag", record("DL2BB", "0805", "<COMMENT:12>nice <EOR>\r\n"),
       {"DL1AA", "DL2BB", "DL3CC"}, "3 Datens\xE4tze importiert"},
      {"too long, into the next record", record("DL2BB", "0805", "<COMMENT:40>nice <EOR>\r\n"),
       {"DL1AA", "DL2BB", "DL3CC"}, "3 Datens\xE4tze importiert"},
      {"too short", "<CALL:2>DL2BB" + record("", "0805", "<EOR>\r\n").substr(8), {"DL1AA", "DL2BB", "DL3CC"},
       "3 Datens\xE4tze importiert"},
      {"negative", "<CALL:-5>DL2BB" + record("", "0805", "<EOR>\r\n").substr(8), {"DL1AA", "DL2BB", "DL3CC"},
       "3 Datens\xE4tze importiert"},
      {"not a number", "<CALL:five>DL2BB" + record("", "0805", "<EOR>\r\n").substr(8),
       {"DL1AA", "DL2BB", "DL3CC"}, "3 Datens\xE4tze importiert"},
      {"cut off at the end of the file", last + record("DL4DD", "0815", "<COMMENT:50>cut"),
       {"DL1AA", "DL3CC"}, "2 Datens\xE4tze importiert\r\n1 Datens\xE4tze nicht lesbar: Nr. 3 (DL4DD)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.reset();
    if (QsoTable) CloseContestLog();
    if (const auto log = ContestLogName(contest.RecordId))  // none before the first case stores the contest
      for (const char* ext : {".DAT", ".IX"}) std::filesystem::remove(dir_ / (*log + ext));
    const bool cut = std::string(c.name).rfind("cut", 0) == 0;
    std::ofstream(dir_ / "log.adi", std::ios::binary | std::ios::trunc)
        << "<EOH>\r\n" << first << c.middle << (cut ? "" : last);
    window = OpenForEntry();
    ui.ClearEvents();
    ScriptImport(false);
    window->btnadifimportClick();
    ASSERT_EQ(ui.PendingAnswers(), 0u);
    EXPECT_EQ(ui.Texts(UiEventKind::Information).back(), c.box);
    std::vector<std::string> calls;
    for (const ContestQsoRecord& q : Stored()) calls.push_back(q.Call);
    EXPECT_EQ(calls, c.calls);
  }
}

// A full disk halts the program inside a save (the database's fatal box);
// before the halt the operator is told how many records were stored.
TEST_F(AdifImportTest, AFullDiskSaysHowManyRecordsWereStoredBeforeTheHalt) {
  window = OpenForEntry();
  std::size_t eventsAtHalt = 0;
  SetShellExitHook([&](int status) {
    exits_.push_back(status);
    if (eventsAtHalt == 0) eventsAtHalt = ui.Events().size();
  });
  ScriptImport(true);
  watchedUi = &ui;
  SetEngineFileWriteFault(FullAfterTheDuplicate);
  window->btnadifimportClick();
  SetEngineFileWriteFault(nullptr);
  watchedUi = nullptr;
  SetShellExitHook([this](int status) { exits_.push_back(status); });
  ASSERT_FALSE(exits_.empty());
  ASSERT_GE(eventsAtHalt, 2u);
  const std::vector<UiEvent> events(ui.Events().begin(), ui.Events().begin() + static_cast<long>(eventsAtHalt));
  EXPECT_NE(events[eventsAtHalt - 2].text.find("10075"), std::string::npos) << events[eventsAtHalt - 2].text;
  EXPECT_EQ(events[eventsAtHalt - 1].text, "2 Datens\xE4tze importiert\r\n1 Calls doppelt");
}

// A tag dropped on a log field maps it; a field takes one tag.
TEST_F(AdifImportTest, DroppingATagOnAFieldMapsIt) {
  ui.AnswerOpenFile((dir_ / "log.adi").string());
  TFormadifimport dialog({"DOK", "", ""});
  dialog.btndatei->click();
  ASSERT_EQ(ToCp1252(dialog.ListeLinks->item(0)->text()), "CALL");
  auto drop = [&](int leftRow, int rightRow) {
    dialog.ListeLinks->setCurrentRow(leftRow);
    dialog.ListeRechtsLB->DropAt(dialog.ListeRechtsLB->visualItemRect(dialog.ListeRechtsLB->item(rightRow)).center());
  };
  dialog.show();
  drop(0, 0);  // CALL on CALL
  EXPECT_EQ(ToCp1252(dialog.ListeRechtsLB->item(0)->text()), "CALL (CALL)");
  EXPECT_TRUE(dialog.btnimportstart->isEnabled());
  EXPECT_EQ(ToCp1252(dialog.ListeLinks->item(0)->text()), "QSO_DATE");
  drop(0, 0);  // CALL is mapped already
  EXPECT_EQ(ToCp1252(dialog.ListeRechtsLB->item(0)->text()), "CALL (CALL)");
  EXPECT_EQ(ToCp1252(dialog.ListeLinks->item(0)->text()), "QSO_DATE");
  const int dokRow = dialog.ListeRechtsLB->count() - 1;
  drop(dialog.ListeLinks->count() - 1, dokRow);  // GRIDSQUARE on DOK
  EXPECT_EQ(ToCp1252(dialog.ListeRechtsLB->item(dokRow)->text()), "DOK (GRIDSQUARE)");
}

}  // namespace
