#include <gtest/gtest.h>

#include <vector>

#include "contestlogstd.h"
#include "datafiles.h"
#include "enginefile.h"
#include "keystr.h"
#include "logwindowfixture.h"
#include "lookupfields.h"
#include "lookupfiles.h"
#include "qvedit.h"

namespace {

// The call field's text at each sync of the disk during a save.
const TContestLogStd* savingWindow = nullptr;
std::vector<std::string> callAtSync;
void NoteSync(const EngineFile&, std::int64_t position, std::size_t) {
  if (position < 0) callAtSync.push_back(savingWindow->eCall->text().toStdString());
}

class SavingTest : public LogWindowTest {
 protected:
  void SetUp() override {
    LogWindowTest::SetUp();
    rules.DupeRule = DupeRule::BandAndMode;
    rules.ReceivedKinds = {ExchangeKind::Dok, ExchangeKind::None, ExchangeKind::None};
    contest.AutoDate = contest.AutoTime = 255;
  }
  // Types the call and leaves its field, then the DOK, and saves.
  void Log(TContestLogStd& w, const QString& call, const QString& dok = "V01") {
    w.SetActiveControl(w.eCall);
    Type(*w.eCall, call);
    Leave(*w.eCall, Qt::TabFocusReason);
    if (w.eCall->text().isEmpty()) return;  // refused as a duplicate
    w.eRSTr2->setText(dok);
    w.timerzeitTimer();
    w.btnSpeichernClick();
  }
  std::vector<ContestQsoRecord> Stored() const {
    std::vector<ContestQsoRecord> qsos;
    FirstRecord(QsoTable, 4);
    while (ShellStatus == 0) {
      ContestQsoRecord r;
      r.ReadFrom(QsoBuffer);
      qsos.push_back(r);
      NextRecord(QsoTable, 4);
    }
    return qsos;
  }
};

TEST_F(SavingTest, FirstQsoOfAnEmptyLogGetsNumberOneAndTheNextEntryIsPrepared) {
  auto window = OpenForEntry();
  EXPECT_EQ(window->EntryQsoNumber, 1);
  Log(*window, "DL1ABC");
  const std::vector<ContestQsoRecord> qsos = Stored();
  ASSERT_EQ(qsos.size(), 1u);
  const ContestQsoRecord& q = qsos[0];
  EXPECT_EQ(q.Call, "DL1ABC");
  EXPECT_EQ(q.QsoNumber, 1);
  EXPECT_EQ(q.BandSerial, 1);
  EXPECT_EQ(q.BandQsoNumber, 1);
  EXPECT_EQ(q.ModeSerial, 1);
  EXPECT_EQ(q.Band, 'b');
  EXPECT_EQ(q.Mode, "CW");
  EXPECT_EQ(q.QsoDate, DateFromDMY(5, 2, 2013));
  EXPECT_EQ(q.QsoTime, 10 * 3600 + 7 * 60);
  EXPECT_EQ(q.GetReceivedExchange(), "599V01");
  EXPECT_EQ(q.GetSentExchange(), "599001");
  // The next entry: numbers 2, an empty call, the last QSO's date and time.
  EXPECT_EQ(window->EntryQsoNumber, 2);
  EXPECT_EQ(window->EntryBandSerial, 2);
  EXPECT_EQ(window->eCall->text(), "");
  EXPECT_EQ(window->ezeit->text(), "10:07:00");
  EXPECT_EQ(Shown(*window->lRSTs2), "002");
  EXPECT_EQ(window->QsoCounter, 2);  // the number the next QSO will show
  EXPECT_EQ(window->BandTotals.Qsos['b'], 1);
}

TEST_F(SavingTest, DuplicateOnBandAndModeIsRefusedAtTheCallAndAnotherModeIsAccepted) {
  auto window = OpenForEntry();
  Log(*window, "DL1ABC");
  ui_.ClearEvents();
  Log(*window, "DL1ABC");
  EXPECT_EQ(ui_.Texts(UiEventKind::Information),
            std::vector<std::string>{"Call DL1ABC bereits auf Band/Mode vorhanden"});
  EXPECT_EQ(window->eCall->text(), "");
  EXPECT_EQ(Entry().Call, "");
  EXPECT_EQ(Stored().size(), 1u);

  window->CurrentMode = "SSB";
  window->PrepareNextQso();
  ui_.ClearEvents();
  Log(*window, "DL1ABC");
  EXPECT_TRUE(ui_.Texts(UiEventKind::Information).empty());
  const std::vector<ContestQsoRecord> qsos = Stored();
  ASSERT_EQ(qsos.size(), 2u);
  EXPECT_EQ(qsos[1].Mode, "SSB");
  EXPECT_EQ(qsos[1].ModeSerial, 1);  // the first of its mode group
  EXPECT_EQ(qsos[1].QsoNumber, 2);
}

TEST_F(SavingTest, TheSaveStoresNothingItsOwnCheckRefuses) {
  rules.PartnerDokList.DistrictLetters[0] = 'V';
  auto window = OpenForEntry();
  Log(*window, "DL1ABC", "X01");
  EXPECT_EQ(ui_.Texts(UiEventKind::Information),
            std::vector<std::string>{"Station mu\xDF aus Distrikt V sein. Bitte Kontestregeln beachten."});
  EXPECT_TRUE(Stored().empty());
  EXPECT_EQ(window->eCall->text(), "DL1ABC");
}

TEST_F(SavingTest, AFailedAddLeavesEveryStoredRecordAndTheEntry) {
  // The QSO file is opened first with a date-and-time key that takes each
  // moment once, so that an add at a stored moment fails.
  StoreContest();
  std::vector<DataFileKeyDefinition> keys(ContestLogDefinition.Keys.begin(), ContestLogDefinition.Keys.end());
  keys[0].AllowDuplicates = false;
  const TableSetup setup{*ContestLogName(contest.RecordId), ContestQsoRecord::Size, ContestQsoRecord::Size, false,
                         keys, ContestLogDefinition.AutoNumberKey, ContestLogDefinition.Flush,
                         ContestLogDefinition.BuildKey};
  ASSERT_TRUE(OpenTableWith(setup, QsoTable, QsoBuffer));
  ContestQsoRecord stored;
  stored.Call = "DK9ZZ";
  stored.Band = 'b';
  stored.Mode = "CW";
  stored.QsoNumber = 1;
  stored.QsoDate = DateFromDMY(5, 2, 2013);
  stored.QsoTime = 10 * 3600 + 7 * 60;
  stored.MultiText1 = stored.MultiText2 = "x";
  stored.Points = 1;  // as the contest's rule scores it: the opening's rescore keeps the record
  ClearRecordBuffer(QsoTable);
  stored.WriteTo(QsoBuffer);
  AddRecord(QsoTable);
  ASSERT_EQ(ShellStatus, 0);
  const std::vector<ContestQsoRecord> before = Stored();

  auto window = OpenForEntry();
  Log(*window, "DL1ABC");
  ASSERT_EQ(ui_.Texts(UiEventKind::Information).size(), 1u);
  EXPECT_NE(ui_.Texts(UiEventKind::Information)[0].find("Das QSO konnte nicht gespeichert werden"),
            std::string::npos);
  EXPECT_EQ(window->eCall->text(), "DL1ABC");
  EXPECT_EQ(window->eRSTr2->text(), "V01");
  EXPECT_EQ(Entry().Call, "DL1ABC");
  EXPECT_EQ(Entry().QsoTime, stored.QsoTime);  // never shifted to retry
  const std::vector<ContestQsoRecord> after = Stored();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[0].Bytes, before[0].Bytes);
  EXPECT_EQ(window->QsoCounter, 2);  // the stored QSO only
}

// The add, the modify and the callbook's update of a save reach the disk as
// one step of at most three syncs, and the entry clears only after them.
TEST_F(SavingTest, ASaveSyncsAtMostThriceAndClearsTheEntryOnlyAfterwards) {
  auto window = OpenForEntry();
  Log(*window, "DL1ABC");  // the callbook's first change marks it once
  savingWindow = window.get();
  callAtSync.clear();
  SetEngineFileObserver(NoteSync);
  Log(*window, "DL2ABC", "V02");
  SetEngineFileObserver(nullptr);
  EXPECT_GE(callAtSync.size(), 1u);
  EXPECT_LE(callAtSync.size(), 3u);
  for (const std::string& call : callAtSync) EXPECT_EQ(call, "DL2ABC");
  EXPECT_EQ(window->eCall->text(), "");
  ASSERT_EQ(Stored().size(), 2u);
  EXPECT_EQ(Stored()[1].Call, "DL2ABC");
  EXPECT_EQ(Stored()[1].Points, 1) << "the modify of the step is stored";
}

TEST_F(SavingTest, TheCallbookLearnsThePartnersDok) {
  auto window = OpenForEntry();
  Log(*window, "DL1ABC/P");
  FindRecord(CallbookTable, 1, "DL1ABC    ");
  ASSERT_EQ(ShellStatus, 0);
  std::string dok;
  ReadCallbookField(6, dok);
  EXPECT_EQ(dok, "V01");
}

TEST_F(SavingTest, TheClockSwitchesToThePeriodsBandOnlyWithoutACall) {
  contest.BandByTime = 255;
  rules.Periods[0] = {"05.02.2013", "", "10:00:00", "11:00:00", {'c'}};
  auto window = OpenForEntry();
  window->CurrentBand = 'b';
  window->eCall->setText("DL1ABC");
  window->timerzeitTimer();
  EXPECT_EQ(window->CurrentBand, 'b');  // never while a call is entered
  EXPECT_EQ(window->ezeit->text(), "10:07:00");
}

}  // namespace
