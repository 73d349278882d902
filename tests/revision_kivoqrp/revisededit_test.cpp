// The revised QSO edit: the work record is left empty after a change, and
// contest 'K' checks the DOK of every partner; the other builds keep the
// entry's record.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../contestlog/logwindowfixture.h"
#include "keystr.h"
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

}  // namespace
