// The revised QSO edit: the work record is left empty after a change, and
// contest 'K' checks the DOK of every partner; the other builds keep the
// entry's record. Either build keeps the edited QSO highlighted.
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <utility>
#include <vector>

#include "../contestlog/logwindowfixture.h"
#include "keystr.h"
#include "korrekturstd.h"
#include "opdate.h"
#include "recorddoor.h"
#include "programbuild.h"
#include "qsoeditdialog.h"
#include "qtmodal.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "scriptedui.h"

namespace {

class RevisedEditTest : public LogWindowTest {
 protected:
  void TearDown() override {
    SetCurrentBuild(KivBuild::Kivwag);
    LogWindowTest::TearDown();
  }
  static ContestQsoRecord Stored(std::int32_t recordId) {
    FindRecord(QsoTable, 4, LongToKeyStr(recordId));
    ContestQsoRecord q;
    q.ReadFrom(QsoBuffer);
    return q;
  }
  ScriptedUi ui;
};

TEST_F(RevisedEditTest, TheWorkRecordIsEmptyAfterAnEditAndEveryDokIsCheckedInK) {
  contest.ContestCode = 'K';
  StoreContestIfNeeded();
  ContestQsoRecord q;
  q.QsoNumber = 1;
  q.Call = "G3XYZ";
  q.Mode = "CW";
  q.Band = 'b';
  q.DokPart1 = "B01";
  q.SetReceivedExchange("599B01");
  AddQso(q);
  for (const KivBuild build : {KivBuild::Kivagcw, KivBuild::Kivoqrp}) {
    SetCurrentBuild(build);
    auto w = Open();
    w->eCall->setText("DL1AAA");
    w->EntryToRecord();
    ui.AnswerModal([](ModalDialog& modal) {
      auto& d = dynamic_cast<Teingabecontstd2&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
      d.eRSTr[1]->setText("12");  // no DOK
      return mrOk;
    });
    w->EditQso(w->Brow);
    const bool revised = build == KivBuild::Kivoqrp;
    const std::vector<std::uint8_t> work(QsoBuffer, QsoBuffer + ContestQsoRecord::Size);
    EXPECT_EQ(std::all_of(work.begin(), work.end(), [](std::uint8_t b) { return b == 0; }), revised);
    // The entry: kept as typed, or in the revised edit prepared anew on the
    // window's band and mode.
    EXPECT_EQ(w->EntryQso().Call, revised ? "" : "DL1AAA");
    if (revised) {
      EXPECT_EQ(w->EntryQso().Band, w->CurrentBand);
      EXPECT_EQ(w->EntryQso().Mode, w->CurrentMode);
    }
    EXPECT_EQ(Stored(1).DokPart1, revised ? "" : "B01") << "a foreign partner's DOK";
    w.reset();
    // The next run starts from the stored QSO as it was.
    ASSERT_TRUE(OpenContestLog(contest.RecordId));
    FindRecord(QsoTable, 4, LongToKeyStr(1));
    q.WriteTo(QsoBuffer);
    ModifyRecord(QsoTable);
    CloseContestLog();
  }
}

// The call search orders by call, date and time: the two QSOs with DL1ABC
// at the same second on two bands share one key. The edit of the second
// leaves the edited QSO highlighted, across the renumbering that a changed
// exchange brings, in either build.
TEST_F(RevisedEditTest, EditingTheSecondOfTwoQsosWithOneCallKeepsItHighlighted) {
  StoreContestIfNeeded();
  for (const auto& [call, band] : {std::pair{"DL1ABC", 'b'}, {"DL1ABC", 'c'}, {"OK1XY", 'b'}}) {
    ContestQsoRecord q;
    q.Call = call;
    q.Mode = "CW";
    q.Band = band;
    q.QsoDate = ParseDatePicture("dd.mm.yyyy", "05.02.2013");
    q.QsoTime = 10 * 3600 + 60;
    q.DokPart1 = "F12";
    q.SetReceivedExchange("579F12");
    AddQso(q);
  }
  const auto dokOf = [](char band) {
    std::string dok;
    for (FirstRecord(QsoTable, 4); ShellStatus == 0; NextRecord(QsoTable, 4)) {
      const ContestQsoRecord q = QsoDoor().Load();
      if (q.Call == "DL1ABC" && q.Band == band) dok = q.DokPart1;
    }
    return dok;
  };
  for (const KivBuild build : {KivBuild::Kivagcw, KivBuild::Kivoqrp}) {
    SetCurrentBuild(build);
    auto w = Open();
    char secondBand = 0;
    ContestQsoRecord highlighted;
    const auto list = [&](ModalDialog& modal) {
      auto& window = dynamic_cast<TKorrekturstd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
      window.show();
      QApplication::processEvents();
      TqvBrow& brow = *window.Brow;
      FirstRecord(QsoTable, brow.GetKeyNr());
      NextRecord(QsoTable, brow.GetKeyNr());
      secondBand = QsoDoor().Load().Band;
      brow.GotoKey(BuildKey(QsoTable, brow.GetKeyNr()), CurrentRef(QsoTable));
      window.BrowBrowEnter();
      if (brow.LoadCurrentRecord()) highlighted = QsoDoor().Load();
      return mrCancel;
    };
    const auto edit = [](ModalDialog& modal) {
      auto& d = dynamic_cast<Teingabecontstd2&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
      EXPECT_EQ(ToCp1252(d.eCall->text()), "DL1ABC");
      d.eRSTr[1]->setText("F13");
      return mrOk;
    };
    ui.AnswerModal(mrCancel).AnswerModal(list).AnswerModal(edit);
    w->btnCallsucheClick();
    EXPECT_EQ(ui.PendingAnswers(), 0u);
    const char firstBand = secondBand == 'b' ? 'c' : 'b';
    EXPECT_EQ(highlighted.Call, "DL1ABC") << static_cast<int>(build);
    EXPECT_EQ(highlighted.Band, secondBand) << static_cast<int>(build);
    EXPECT_EQ(highlighted.DokPart1, "F13") << static_cast<int>(build);
    EXPECT_EQ(dokOf(secondBand), "F13");
    EXPECT_EQ(dokOf(firstBand), "F12");
    w.reset();
    // The next run starts from the log as it was.
    ASSERT_TRUE(OpenContestLog(contest.RecordId));
    for (FirstRecord(QsoTable, 4); ShellStatus == 0; NextRecord(QsoTable, 4)) {
      ContestQsoRecord q = QsoDoor().Load();
      if (q.DokPart1 != "F13") continue;
      q.DokPart1 = "F12";
      q.SetReceivedExchange("579F12");
      QsoDoor().Store(q);
      ModifyRecord(QsoTable);
      break;
    }
    CloseContestLog();
  }
}

}  // namespace
