// Every output a program's contest offers, written from the configuration
// dialog into the data folder after a log. The log window cannot store
// QSOs yet: its stand-in writes the QSO records with the record writers.
#include <map>
#include <sstream>

#include "contestqsorecord.h"
#include "fillconfigdialog.h"
#include "opdate.h"
#include "outputmenu.h"
#include "programfixture.h"
#include "qvbitbtn.h"

namespace {

// Replaces the log window: it records the call, then writes three QSOs straight into the contest
// log, so the after-contest dialog has records to write out.
struct LoggingWindows : RecordingWindows {
  void RunStdContestLog(QWidget* owner, std::int32_t id, const ContestRuleSet& rules) override {
    RecordingWindows::RunStdContestLog(owner, id, rules);
    ASSERT_TRUE(OpenContestLog(id));
    const char* calls[] = {"DL2ABC", "OK1XYZ", "G4ABC"};
    for (int i = 0; i < 3; ++i) {
      ContestQsoRecord q;
      q.Call = calls[i];
      q.QsoDate = DateFromDMY(5, 2, 2013);
      q.QsoTime = TimeFromHMS(8, 10 + i, 0);
      q.Mode = "CW";
      // i % 2 puts QSOs 1 and 3 on the first band letter and QSO 2 on the second.
      q.Band = rules.BandLetters[static_cast<std::size_t>(i % 2)];
      q.SetSentExchange("599" + std::to_string(101 + i));
      q.SetReceivedExchange("579" + std::to_string(11 + i));
      // Points 2, 3 and 4, so the third ADIF record's PTS reads "4".
      q.Points = static_cast<std::int16_t>(2 + i);
      q.DokPart1 = i == 2 ? "" : "V0" + std::to_string(i + 1);
      q.MultiText1 = q.DokPart1;
      q.Prefix = std::string(calls[i]).substr(0, 2);
      q.Locator = "JO6" + std::to_string(i) + "AA";
      q.Continent = "EU";
      q.QsoNumber = i + 1;
      // i / 2 + 1 gives 1, 1, 2: the third QSO is the second on the first band, and QSO 2 is the
      // first on the second band.
      q.BandQsoNumber = i / 2 + 1;
      ClearRecordBuffer(QsoTable);
      q.WriteTo(QsoBuffer);
      AddRecord(QsoTable);
      ASSERT_EQ(ShellStatus, 0);
    }
    CloseContestLog();
  }
};

// EDI read back: the header keys up to [QSORecords;n] and the n QSO lines.
struct Edi {
  std::map<std::string, std::string> keys;
  int declared = -1;
  std::vector<std::string> qsos;
};
// Before "[QSORecords;n]", lines holding '=' that do not start with '[' become header keys. After
// it, every line is a QSO line. substr(12) skips the 12 characters of "[QSORecords;", and stoi
// stops at ']', so "[QSORecords;3]" gives 3. CRs are stripped for CRLF files.
Edi ReadEdi(const std::string& text) {
  Edi edi;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (edi.declared >= 0) {
      edi.qsos.push_back(line);
    } else if (line.rfind("[QSORecords;", 0) == 0) {
      edi.declared = std::stoi(line.substr(12));
    } else if (const std::size_t eq = line.find('='); eq != std::string::npos && line[0] != '[') {
      edi.keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
  }
  return edi;
}

class OutputsEndToEndTest : public ProgramTest, public ::testing::WithParamInterface<KivBuild> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    SetContestWindows(&logging_);
  }

  // In the dialog: every item of the menu once, its answers scripted by its
  // caption; the files written, by caption.
  void ProduceEverything(TEingContestStd& dialog) {
    // Answers by caption: ADIF gets yes, EDI gets OK for its header dialog, and the captions that
    // open a text-file window get cancel. "E-Log Gesamtdatei" opens one only for contest codes 'P'
    // and '5'.
    files_ = ProduceEveryOutput(ui_, *dialog.btnDruck, dir_ / "out", [&](const std::string& caption) {
      if (caption.rfind("ADIF", 0) == 0) ui_.AnswerYesNo(true);
      if (caption.rfind("EDI", 0) == 0) ui_.AnswerModal(mrOk);  // the EDI header
      const bool shown = caption.rfind("STF", 0) == 0 || caption == "E-Log Deckblatt" ||
                         caption == "E-Log QSO-Liste" || caption == "E-Log Band-Liste" ||
                         (caption == "E-Log Gesamtdatei" && (dialog.Code() == 'P' || dialog.Code() == '5'));
      if (shown) ui_.AnswerModal(mrCancel);  // the text-file window
    });
  }

  LoggingWindows logging_;
  std::map<std::string, std::string> files_;
};

TEST_P(OutputsEndToEndTest, EveryOfferedOutputIsWritten) {
  const KivBuild build = GetParam();
  auto produce = [this](ModalDialog& d) {
    ProduceEverything(dynamic_cast<TEingContestStd&>(dynamic_cast<QtModalDialog&>(d).Dialog()));
    return static_cast<int>(mrCancel);
  };
  ui_.AnswerModal(FillAndStart);
  // For Kivnac the after-contest dialog is not answered during the run; instead its answer is
  // queued after Settle() and the dialog is opened through the main window's button.
  if (build != KivBuild::Kivnac) ui_.AnswerModal(produce);  // the after-contest dialog
  Start(build);
  Settle();
  if (build == KivBuild::Kivnac) {
    ui_.AnswerModal(produce);
    Window().btnAendernQz3Click();
  }
  ASSERT_EQ(logging_.stdLogs.size(), 1u);
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
  ASSERT_GE(files_.size(), 6u);
  for (const auto& [caption, file] : files_) {
    EXPECT_TRUE(std::filesystem::exists(file)) << caption;
    // file_size is called only on an existing file, so a missing file fails the expectation
    // instead of throwing.
    EXPECT_GT(std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0u, 0u) << caption;
  }
  for (const auto& [caption, file] : files_) {
    if (caption.rfind("ADIF", 0) == 0) {
      const auto records = ReadAdifBack(FileBytes(file));
      ASSERT_EQ(records.size(), 3u);
      EXPECT_EQ(records[1].at("CALL"), "OK1XYZ");
      EXPECT_EQ(records[2].at("PTS"), "4");
    }
    if (caption.rfind("EDI", 0) == 0 && caption.find("EDI-Datei") == 0) {
      const Edi edi = ReadEdi(FileBytes(file));
      EXPECT_EQ(edi.declared, 3);
      EXPECT_EQ(edi.qsos.size(), 3u);
      EXPECT_EQ(edi.keys.at("CQSOs"), "3;1");
    }
  }
  const auto notes = ui_.Texts(UiEventKind::Information);
  // None of the notes about a file, a QSO file or a setup file may appear while the outputs are
  // written.
  EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                          [](const std::string& n) {
                            return n.rfind("Die Datei ", 0) == 0 || n.rfind("Die QSO-Datei", 0) == 0 ||
                                   n.find("Setup-Datei") != std::string::npos;
                          }),
            0)
      << ::testing::PrintToString(notes);
  EXPECT_TRUE(halts_.empty());
}

INSTANTIATE_TEST_SUITE_P(StandardPrograms, OutputsEndToEndTest,
                         ::testing::Values(KivBuild::Kivagcw, KivBuild::Kivbb, KivBuild::Kivmvp, KivBuild::Kivparty,
                                           KivBuild::Kivnac),
                         [](const auto& info) { return std::string(BuildName(info.param)); });

}  // namespace
