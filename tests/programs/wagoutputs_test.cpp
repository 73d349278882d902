// kivwag from "Neu" to the files: a multi-operator station logs on 80 m,
// changes to 40 m and logs again, closes the log, and the after-contest
// dialog writes every output of its menu; the ADIF file is read back.
#include <QCheckBox>
#include <QRadioButton>

#include <map>

#include "clock.h"
#include "contlogwag.h"
#include "eingcontestwag.h"
#include "outputmenu.h"
#include "programfixture.h"
#include "wagrun.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvedit.h"
#include "radiogroup.h"
#include "wagwindows.h"

namespace {

using WagOutputsEndToEndTest = ProgramTest;

TEST_F(WagOutputsEndToEndTest, EveryOutputOfAMultiOperatorLogIsWritten) {
  InstallWagModule();
  // With the clock fixed, each QSO below sets its own time through LogWagQso, so the first one at
  // 15:11 on 19 October 2013 is the ADIF record's QSO_DATE "20131019" and TIME_ON "1511".
  SetFixedClock({2013, 10, 19, 15, 10, 0, 0});
  std::map<std::string, std::string> files;
  // The three answers are used in the order the program opens its modal dialogs: the configuration
  // dialog of the automatic "Neu", then the log window, then the configuration dialog that comes
  // back after the log.
  ui_.AnswerModal([](ModalDialog& modal) {
       return FillWagAndStart(modal, {.ParticipationType = 5, .ClockDateAndTime = true});  // multi operator
     })
      .AnswerModal([&](ModalDialog& modal) {
        auto& w = dynamic_cast<TContestLogWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
        w.show();
        auto log = [&](const char* call, const char* exchange, int minute) {
          LogWagQso(w, call, exchange, {2013, 10, 19, 15, minute, 0, 0});
        };
        log("OK1XYZ", "001", 11);
        log("G4ABC", "002", 12);
        // Leaving the frequency field through WagFieldExit, not just setting its value, is what
        // switches the band, so the third QSO is on 40m.
        w.eFreq->SetValue(7.02);  // to 40 m: the multi-operator station's band change is logged
        w.WagFieldExit(w.eFreq);
        log("F5ABC", "003", 13);
        // Closing the log window with mrCancel brings back the configuration dialog, which takes
        // the third answer.
        return mrCancel;
      })
      .AnswerModal([&](ModalDialog& modal) {
        auto& d = dynamic_cast<TEingContestWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
        // The callback runs before each menu entry and queues what that entry will ask: a yes for
        // the ADIF question, and a cancel for the text-file window of "E-Log Deckblatt".
        files = ProduceEveryOutput(ui_, *d.btnDruck, dir_ / "out", [&](const std::string& caption) {
          if (caption.rfind("ADIF", 0) == 0) ui_.AnswerYesNo(true);
          if (caption == "E-Log Deckblatt") ui_.AnswerModal(mrCancel);  // the text-file window
        });
        d.btnOK->click();
        return d.result();
      });
  Start(KivBuild::Kivwag);
  Settle();
  ASSERT_EQ(ui_.PendingAnswers(), 0u) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
  ASSERT_EQ(files.size(), 10u);
  for (const auto& [caption, file] : files) {
    EXPECT_TRUE(std::filesystem::exists(file)) << caption;
    // The size is read only when the file exists, so a missing file fails both expectations
    // without file_size throwing.
    EXPECT_GT(std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0u, 0u) << caption;
  }
  const auto records = ReadAdifBack(FileBytes(files.at("ADIF- Exportdatei der QSO-Liste")));
  // The log also stores the band change, but it must not turn up as an ADIF record, so three QSOs
  // give three records.
  ASSERT_EQ(records.size(), 3u) << "the band change is no QSO of the file";
  EXPECT_EQ(records[0].at("CALL"), "OK1XYZ");
  EXPECT_EQ(records[0].at("BAND"), "80m");
  EXPECT_EQ(records[0].at("QSO_DATE"), "20131019");
  EXPECT_EQ(records[0].at("TIME_ON"), "1511");
  EXPECT_EQ(records[2].at("CALL"), "F5ABC");
  EXPECT_EQ(records[2].at("BAND"), "40m");
  const std::string stf = FileBytes(files.at("STF-Datei  (vom Veranstalter empfohlen)"));
  EXPECT_NE(stf.find("Category     Multi operator\r\n"), std::string::npos);
  EXPECT_NE(stf.find("\r\nEndQSOList\r\n"), std::string::npos);
  const auto notes = ui_.Texts(UiEventKind::Information);
  // Only three of the ten outputs are expected to report a "Datei ... wurde erstellt" box.
  EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                          [](const std::string& n) { return n.rfind("Datei ", 0) == 0 && n.find("wurde erstellt") != std::string::npos; }),
            3)
      << ::testing::PrintToString(notes);
  EXPECT_TRUE(halts_.empty());
}

}  // namespace
