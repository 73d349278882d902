// A whole contest in each standard program with the real windows: the
// contest is created, QSOs are typed, an ADIF file is imported, and after
// the window is closed the stored log is checked.
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>
#include <QTest>
#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <vector>

#include "adifimportdialog.h"
#include "bandtable.h"
#include "contestextrarecord.h"
#include "contestlogstd.h"
#include "contestqsorecord.h"
#include "datafileopen.h"
#include "exchangetext.h"
#include "korrekturstd.h"
#include "fillconfigdialog.h"
#include "keystr.h"
#include "logtyping.h"
#include "opdate.h"
#include "programfixture.h"
#include "qvedit.h"
#include "screentext.h"
#include "scriptedui.h"
#include "stdcontestwindows.h"

namespace {

struct RunFacts {
  std::int32_t contestId = 0;
  std::vector<std::string> typedCalls;
  std::string importResult;
  std::vector<std::string> messages;  // the boxes of typing and importing
  char band = 0;
  std::string mode;
  bool sendsQsoNumber = false;  // the log keeps the order of entry
};

class ContestRunTest : public ProgramTest, public ::testing::WithParamInterface<KivBuild> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    SetContestWindows(&windows);
  }

  // Types three QSOs, the third a duplicate of the first.
  void TypeQsos(TContestLogStd& log, RunFacts& facts) {
    const char* calls[] = {"DL1AAA", "DK2BBB", "DL1AAA"};
    for (int q = 0; q < 3; ++q)
      if (TypeQso(log, calls[q], q, QString::asprintf("09%02d", q))) facts.typedCalls.push_back(calls[q]);
  }

  std::string ImportFile() const { return (dir_ / "import.adi").string(); }

  // An ADIF file with two new QSOs on the entry's band and mode, the
  // exchange in tags EXCH1-3, and a third that repeats a typed one.
  void WriteAdif(const TContestLogStd& log) {
    const std::string band = ToBaender::NameOfCode(log.CurrentBand, true);
    const std::string mode = log.CurrentMode;
    auto field = [](const std::string& name, const std::string& value) {
      return "<" + name + ":" + std::to_string(value.size()) + ">" + value + " ";
    };
    std::string adif = "Test export <adif_ver:5>3.1.0 <eoh>\r\n";
    const char* calls[] = {"OK1CCC", "F5DDD", "DL1AAA"};
    for (int q = 0; q < 3; ++q) {
      adif += field("call", calls[q]) + field("qso_date", "20130205") + field("time_on", "08" + std::to_string(10 + q)) +
              field("band", band) + field("mode", mode);
      for (int n = 0; n < 3; ++n)
        if (log.RuleSet.ReceivedKinds[n] != ExchangeKind::None)
          adif += field("exch" + std::to_string(n + 1), ValueOfKind(log.RuleSet.ReceivedKinds[n], q + 5));
      adif += "<eor>\r\n";
    }
    std::ofstream(ImportFile(), std::ios::binary) << adif;
  }

  // The import dialog (scripted before the program runs): the file chosen,
  // the fixed fields and the exchange captions mapped, Start.
  void ScriptImport() {
    ui_.AnswerModal([this](ModalDialog& modal) {
         auto& d = dynamic_cast<TFormadifimport&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
         d.btndatei->click();
         for (const char* tag : {"CALL", "QSO_DATE", "TIME_ON", "BAND", "MODE"}) EXPECT_TRUE(d.MapField(tag, tag));
         const auto& captions = log_->RuleSet.ExchangeCaptions;
         for (int n = 0; n < 3; ++n) {
           const std::string name = captions[n].empty() ? (n == 0 ? "SRX" : "") : captions[n];
           if (!name.empty() && log_->RuleSet.ReceivedKinds[n] != ExchangeKind::None)
             d.MapField(name, "EXCH" + std::to_string(n + 1));
         }
         d.btnimportstart->click();
         return d.result();
       })
        .AnswerOpenFile(ImportFile());
  }

  // Runs the program: the contest created and started, the log window
  // worked by `work` (whose dialogs `inside` scripts), closed, the
  // after-contest dialog cancelled.
  template <typename Work, typename Inside>
  void Run(Work work, Inside inside) {
    nameRefusedAndColoured = false;
    ui_.AnswerModal(FillAndStart);
    ui_.AnswerModal([&](ModalDialog& modal) {
      auto& log = dynamic_cast<TContestLogStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
      log_ = &log;
      log.show();
      ui_.ClearEvents();  // the start's notes
      work(log);
      log.hide();
      return 0;
    });
    inside();
    if (GetParam() != KivBuild::Kivnac) ui_.AnswerModal(mrCancel);  // the after-contest dialog
    Start(GetParam());
    Settle();
    ASSERT_EQ(ui_.PendingAnswers(), 0u) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
    ASSERT_EQ(QsoTable, nullptr);  // closed with the window
  }

  std::vector<ContestQsoRecord> StoredLog(std::int32_t contestId) {
    std::vector<ContestQsoRecord> stored;
    EXPECT_TRUE(OpenContestLog(contestId));
    FirstRecord(QsoTable, 4);
    while (ShellStatus == 0) {
      stored.emplace_back().ReadFrom(QsoBuffer);
      NextRecord(QsoTable, 4);
    }
    CloseContestLog();
    return stored;
  }

  StdContestWindows windows;
  TContestLogStd* log_ = nullptr;
};

TEST_P(ContestRunTest, TypedAndImportedQsosAreStoredInOrder) {
  RunFacts facts;
  Run([&](TContestLogStd& log) {
    facts.contestId = log.ContestNumber;
    facts.band = log.CurrentBand;
    facts.mode = log.CurrentMode;
    const auto& sent = log.RuleSet.SentKinds;
    facts.sendsQsoNumber = std::find(sent.begin(), sent.end(), ExchangeKind::QsoNumber) != sent.end();
    TypeQsos(log, facts);
    WriteAdif(log);
    log.btnadifimportClick();
    facts.messages = ui_.Texts(UiEventKind::Information);
  }, [&] { ScriptImport(); });
  ASSERT_FALSE(facts.messages.empty());
  EXPECT_EQ(facts.typedCalls, (std::vector<std::string>{"DL1AAA", "DK2BBB"})) << ::testing::PrintToString(facts.messages);
  EXPECT_EQ(facts.messages.back(), "2 Datens\xE4tze importiert\r\n1 Calls doppelt");

  // Closing renumbers the log in time order (the imported QSOs are the
  // earlier ones) unless the QSO number was sent.
  const std::vector<ContestQsoRecord> stored = StoredLog(facts.contestId);
  const std::vector<std::string> calls = facts.sendsQsoNumber
                                             ? std::vector<std::string>{"DL1AAA", "DK2BBB", "OK1CCC", "F5DDD"}
                                             : std::vector<std::string>{"OK1CCC", "F5DDD", "DL1AAA", "DK2BBB"};
  ASSERT_EQ(stored.size(), calls.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    SCOPED_TRACE(calls[i]);
    const ContestQsoRecord& q = stored[i];
    const auto number = static_cast<std::int32_t>(i + 1);
    EXPECT_EQ(q.Call, calls[i]);
    EXPECT_EQ(q.RecordId, number);
    EXPECT_EQ(q.QsoNumber, number);
    EXPECT_EQ(q.BandSerial, number);
    EXPECT_EQ(q.Band, facts.band);
    EXPECT_EQ(q.Mode, facts.mode.substr(0, 6));
    EXPECT_EQ(q.QsoDate, DateFromDMY(5, 2, 2013));
  }
  for (const ContestQsoRecord& q : stored) {  // the file's times
    if (q.Call == "OK1CCC") {
      EXPECT_EQ(q.QsoTime, 8 * 3600 + 10 * 60);
    }
    if (q.Call == "F5DDD") {
      EXPECT_EQ(q.QsoTime, 8 * 3600 + 11 * 60);
    }
  }
  EXPECT_TRUE(halts_.empty());
}

TEST_P(ContestRunTest, TheClosedLogsTotalsAreThoseOfItsStoredQsos) {
  RunFacts facts;
  std::size_t position = 0;
  Run([&](TContestLogStd& log) {
    facts.contestId = log.ContestNumber;
    const auto& bands = log.RuleSet.BandLetters;
    position = static_cast<std::size_t>(std::find(bands.begin(), bands.end(), log.CurrentBand) - bands.begin());
    TypeQsos(log, facts);
    WriteAdif(log);
    log.btnadifimportClick();
  }, [&] { ScriptImport(); });
  const std::vector<ContestQsoRecord> stored = StoredLog(facts.contestId);
  ASSERT_EQ(stored.size(), 4u);
  std::int32_t points = 0;
  for (const ContestQsoRecord& q : stored) points += q.Points;
  ASSERT_LT(position, 5u);
  ASSERT_TRUE(List().LoadCurrentRecord());
  ContestRecord contest;
  contest.ReadFrom(ContestBuffer);
  // The totals stand in the extra record where the contest keeps them there.
  std::int32_t qsos = contest.BandQsos[position];
  std::int32_t bandPoints = contest.BandPoints[position];
  if (contest.TotalsInExtraRecord) {
    FindRecord(ContestExtraTable, 1, LongToKeyStr(contest.RecordId));
    ASSERT_EQ(ShellStatus, 0);
    ContestExtraRecord extra;
    extra.ReadFrom(ContestExtraBuffer);
    qsos = extra.BandQsos[position];
    bandPoints = extra.BandPoints[position];
  }
  EXPECT_EQ(qsos, 4);
  EXPECT_EQ(bandPoints, points);
}

// What the entry showed when Enter stored a QSO.
struct ShownQso {
  std::string call, band, mode, date;
  std::array<std::string, 3> received;
};

// Twenty QSOs typed while the log list scrolls and is refreshed, the window
// is resized and the list windows, the edit dialog and the import open and
// close between them: every stored QSO holds what its entry showed.
TEST_P(ContestRunTest, TwentyQsosTypedBetweenListsAndWindowsAreStoredAsShown) {
  RunFacts facts;
  std::vector<ShownQso> shown;
  // The dialogs inside the log window are answered by a script of their
  // own, installed while the window is worked.
  ScriptedUi* inside = nullptr;
  const auto closeList = [](ModalDialog& modal) {
    auto& list = dynamic_cast<TKorrekturstd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
    list.show();
    QApplication::processEvents();
    list.Brow->PageUp();
    return mrCancel;
  };
  const std::function<void(TContestLogStd&)> actions[] = {
      [](TContestLogStd& log) {
        const QPointF at(log.Brow->width() / 2.0, log.Brow->height() / 2.0);
        QWheelEvent wheel(at, log.Brow->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(log.Brow, &wheel);
      },
      [](TContestLogStd& log) { log.Brow->RefreshPage(); },
      [&](TContestLogStd& log) {
        inside->AnswerModal(closeList);
        log.btnKorrekturClick();
      },
      [&](TContestLogStd& log) {
        inside->AnswerModal(mrCancel).AnswerModal(closeList);
        log.btnCallsucheClick();
      },
      [&](TContestLogStd& log) {
        log.btnListeClick();
        log.Brow->LineUp();
        inside->AnswerModal(mrCancel);
        log.EditQso(log.Brow);
      },
      [&](TContestLogStd& log) {
        inside->AnswerModal(mrCancel).AnswerModal(closeList);
        log.btnBandlisteClick();
      },
      [](TContestLogStd& log) {
        log.resize(log.width() - 30, log.height() - 60);
        QApplication::processEvents();
      },
      [&](TContestLogStd& log) {
        inside->AnswerModal(mrCancel);
        log.btnadifimportClick();
      },
  };
  Run([&](TContestLogStd& log) {
    ScriptedUi script;
    inside = &script;
    facts.contestId = log.ContestNumber;
    TqvEdit* received[] = {log.eRSTr2, log.eRSTr3, log.eRSTr4};
    for (int q = 0; q < 20; ++q) {
      actions[q % std::size(actions)](log);
      const std::string call = "DL" + std::to_string(q % 10) + "Q" + std::string(1, static_cast<char>('A' + q)) + "Z";
      TypeAndEnter(log, *log.eCall, QString::fromStdString(call));
      ASSERT_EQ(ToCp1252(log.eCall->text()), call) << ::testing::PrintToString(script.Texts(UiEventKind::Information));
      ShownQso entry;
      entry.call = call;
      for (int n = 0; n < 3; ++n)
        if (received[n]->isVisibleTo(&log) && received[n]->isEnabled())
          TypeAndEnter(log, *received[n], QString::fromStdString(ValueOfKind(log.RuleSet.ReceivedKinds[n], q)));
      if (log.eDatum->text().isEmpty()) TypeAndEnter(log, *log.eDatum, "05.02.2013");
      for (int n = 0; n < 3; ++n)
        if (received[n]->isVisibleTo(&log)) entry.received[n] = ToCp1252(received[n]->text());
      entry.band = ToCp1252(log.lBand->text());
      entry.mode = ToCp1252(log.lMode->text());
      entry.date = ToCp1252(log.eDatum->text());
      TypeAndEnter(log, *log.ezeit, QString::asprintf("10%02d", q));
      ASSERT_TRUE(log.eCall->text().isEmpty()) << call << ::testing::PrintToString(script.Texts(UiEventKind::Information));
      shown.push_back(entry);
    }
    EXPECT_EQ(script.PendingAnswers(), 0u);
  }, [] {});
  const std::vector<ContestQsoRecord> stored = StoredLog(facts.contestId);
  ASSERT_EQ(stored.size(), shown.size());
  for (const ShownQso& entry : shown) {
    SCOPED_TRACE(entry.call);
    const auto q = std::find_if(stored.begin(), stored.end(), [&](const auto& r) { return r.Call == entry.call; });
    ASSERT_NE(q, stored.end());
    EXPECT_EQ(ToBaender::NameOfCode(q->Band, false), entry.band);
    EXPECT_EQ(q->Mode, entry.mode);
    EXPECT_EQ(FormatDatePicture("dd.mm.yyyy", q->QsoDate), entry.date);
    const ExchangeParts parts = SplitExchange(q->GetReceivedExchange());
    const std::string fields[] = {parts.Field1, parts.Field2, parts.Field3};
    for (int n = 0; n < 3; ++n)
      if (!entry.received[n].empty()) {
        EXPECT_EQ(fields[n], entry.received[n]) << n;
      }
    EXPECT_EQ(q->Call2, "");
    EXPECT_EQ(q->NotCounted, 0);
  }
  EXPECT_TRUE(halts_.empty());
}

INSTANTIATE_TEST_SUITE_P(StandardPrograms, ContestRunTest,
                         ::testing::Values(KivBuild::Kivagcw, KivBuild::Kivoqrp, KivBuild::Kivbb, KivBuild::Kivmvp,
                                           KivBuild::Kivparty, KivBuild::Kivnac),
                         [](const auto& info) { return std::string(BuildName(info.param)); });

}  // namespace
