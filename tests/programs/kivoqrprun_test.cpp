// kivoqrp from "Neu" to the files, with its revised routines installed as
// its program entry installs them: an O-QRP contest is created with the
// DXCC menu option on, QSOs are typed on two bands (a duplicate refused, a
// shared prefix settled in the choice dialog), the log is closed, and the
// after-contest dialog writes every output of its menu. Each written file
// is compared byte for byte with its copy in golden/kivoqrp; with
// KIV_UPDATE_GOLDEN set, the run writes those copies instead.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "contestconfigdialog.h"
#include "dxccchoicedialog.h"
#include "fillconfigdialog.h"
#include "kivoqrprevision.h"
#include "logtyping.h"
#include "lookupfiles.h"
#include "outputmenu.h"
#include "prefixfixture.h"
#include "programfixture.h"
#include "qvbitbtn.h"
#include "stdcontestwindows.h"

namespace {

// The golden file's name: the menu caption in lower case, every run of
// other characters one '-'.
std::string GoldenName(const std::string& caption) {
  std::string name;
  for (const char c : caption) {
    const auto b = static_cast<unsigned char>(c);
    if (std::isalnum(b) && b < 128) {
      name += static_cast<char>(std::tolower(b));
    } else if (!name.empty() && name.back() != '-') {
      name += '-';
    }
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  return name + ".txt";
}

// The first line where two files differ, for the failure message.
std::string FirstDifference(const std::string& written, const std::string& golden) {
  std::size_t at = 0;
  while (at < written.size() && at < golden.size() && written[at] == golden[at]) ++at;
  const std::size_t start = written.rfind('\n', at) == std::string::npos ? 0 : written.rfind('\n', at) + 1;
  const auto lineAt = [start](const std::string& s) { return s.substr(start, s.find('\n', start) - start); };
  return "byte " + std::to_string(at) + ": written \"" + lineAt(written) + "\", golden \"" + lineAt(golden) + "\"";
}

class KivoqrpRunTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    InstallKivoqrpRevision();
    SetContestWindows(&windows_);
    SetDxccChooser(&chooser_);
    // The prefix file knows Germany, the Czech Republic and the shared VP8.
    WithDatabase([] {
      ASSERT_TRUE(OpenPrefixFile());
      for (const PrefixRecord& r : prefixfixture::HandWrittenPrefixes())
        if (r.PrefixKey == "DL" || r.PrefixKey == "VP8") prefixfixture::Add(PrefixTable, PrefixBuffer, r);
      prefixfixture::Add(PrefixTable, PrefixBuffer, prefixfixture::Entry("OK", "OK", 503, "Czech Republic"));
      ClosePrefixFile();
    });
  }
  void TearDown() override {
    ProgramTest::TearDown();
    SetDxccChooser(nullptr);
    AfterOptionsLoadedStep = nullptr;
    AfterDatesReadStep = nullptr;
  }

  // The QSO is logged at 09:mm UTC, the window's clock standing there too.
  void LogQso(TContestLogStd& log, const char* call, const char* number, const char* category, int minute) {
    SetFixedClock({2013, 2, 5, 9, minute, 0, 0});
    log.timerzeitTimer();
    TypeAndEnter(log, *log.eCall, call);
    if (log.eCall->text().isEmpty()) return;  // refused
    TypeAndEnter(log, *log.eRSTr2, number);
    TypeAndEnter(log, *log.eRSTr3, category);
    // Enter in the time field, the entry's last, stores the QSO.
    TypeAndEnter(log, *log.ezeit, QString::asprintf("09%02d", minute));
  }

  StdContestWindows windows_;
  DxccChoiceDialogChooser chooser_;
};

TEST_F(KivoqrpRunTest, AContestFromNeuToItsFiles) {
  std::map<std::string, std::string> files;
  std::vector<std::string> logNotes;
  ui_.AnswerModal([](ModalDialog& modal) {
       auto& d = dynamic_cast<TEingContestStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
       EXPECT_NE(d.cPrefixmenue, nullptr);
       if (d.cPrefixmenue) d.cPrefixmenue->setChecked(true);
       return FillAndStart(modal);
     })
      .AnswerModal([&](ModalDialog& modal) {
        auto& log = dynamic_cast<TContestLogStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
        log.show();
        ui_.ClearEvents();
        LogQso(log, "DL1AAA", "001", "QRP", 1);
        LogQso(log, "OK1CCC", "012", "VLP", 2);
        LogQso(log, "VP8ABC", "003", "MP", 4);
        LogQso(log, "DL1AAA", "004", "QRP", 7);  // a duplicate on 80 m
        log.SwitchBand('c');
        LogQso(log, "DL1AAA", "005", "QRP", 12);
        logNotes = ui_.Texts(UiEventKind::Information);
        log.hide();
        return 0;
      })
      .AnswerModal([](ModalDialog& modal) {  // VP8 settled in the choice dialog: South Georgia
        auto& dialog = dynamic_cast<TPrefAuswahl&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
        dialog.SelectChoiceRow(1);
        dialog.TakeButton()->click();
        return dialog.result();
      })
      .AnswerModal([&](ModalDialog& modal) {
        auto& d = dynamic_cast<TEingContestStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
        files = ProduceEveryOutput(ui_, *d.btnDruck, dir_ / "out", [&](const std::string& caption) {
          if (caption.rfind("ADIF", 0) == 0) ui_.AnswerYesNo(true);
          const bool shown = caption.rfind("STF", 0) == 0 || caption == "E-Log Deckblatt" ||
                             caption == "E-Log QSO-Liste" || caption == "E-Log Band-Liste";
          if (shown) ui_.AnswerModal(mrCancel);  // the text-file window
        });
        return static_cast<int>(mrCancel);
      });
  Start(KivBuild::Kivoqrp);
  Settle();
  ASSERT_EQ(ui_.PendingAnswers(), 0u) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
  const auto modals = ui_.Texts(UiEventKind::Modal);
  EXPECT_EQ(std::count(modals.begin(), modals.end(), "Auswahl DXCC"), 1);
  EXPECT_EQ(logNotes, std::vector<std::string>{"Call DL1AAA bereits auf Band vorhanden"});
  EXPECT_TRUE(halts_.empty());
  ASSERT_EQ(files.size(), 10u);  // seven files and three printed lists

  const bool update = std::getenv("KIV_UPDATE_GOLDEN") != nullptr;
  const std::filesystem::path golden = std::filesystem::path(KIV_GOLDEN_DIR) / "kivoqrp";
  for (const auto& [caption, file] : files) {
    SCOPED_TRACE(caption);
    ASSERT_TRUE(std::filesystem::exists(file));
    if (file.ends_with(".pdf")) {
      EXPECT_GT(std::filesystem::file_size(file), 0u);
      continue;
    }
    const std::string written = FileBytes(file);
    const std::filesystem::path kept = golden / GoldenName(caption);
    if (update) {
      std::filesystem::create_directories(golden);
      std::ofstream(kept, std::ios::binary) << written;
      continue;
    }
    ASSERT_TRUE(std::filesystem::exists(kept)) << kept;
    const std::string expected = FileBytes(kept);
    EXPECT_TRUE(written == expected) << kept.string() << ": " << FirstDifference(written, expected);
  }
}

// A fresh data folder: the start builds the prefix file from the country
// list of hamradio-files, and the log counts the DXCC multipliers of an
// O-QRP contest on each band without a box per QSO.
class KivoqrpFreshFolderTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    InstallKivoqrpRevision();
    SetContestWindows(&windows_);
    UseCountryList("/usr/share/hamradio-files/cty.csv");
  }
  void TearDown() override {
    ProgramTest::TearDown();
    AfterOptionsLoadedStep = nullptr;
    AfterDatesReadStep = nullptr;
  }
  void LogQso(TContestLogStd& log, const char* call, const char* number, int minute) {
    SetFixedClock({2013, 2, 5, 9, minute, 0, 0});
    log.timerzeitTimer();
    TypeAndEnter(log, *log.eCall, call);
    TypeAndEnter(log, *log.eRSTr2, number);
    TypeAndEnter(log, *log.eRSTr3, "QRP");
    TypeAndEnter(log, *log.ezeit, QString::asprintf("09%02d", minute));
  }
  StdContestWindows windows_;
};

TEST_F(KivoqrpFreshFolderTest, DxccMultipliersOfAShortContest) {
  std::vector<std::string> logNotes;
  std::vector<std::string> multipliers;
  ui_.AnswerModal(FillAndStart)
      .AnswerModal([&](ModalDialog& modal) {
        auto& log = dynamic_cast<TContestLogStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
        log.show();
        ui_.ClearEvents();
        LogQso(log, "DL1AAA", "001", 1);
        LogQso(log, "OK1CCC", "002", 2);
        LogQso(log, "F5ABC", "003", 3);
        LogQso(log, "W1XYZ", "004", 4);
        LogQso(log, "DK2BBB", "005", 5);  // Germany again
        LogQso(log, "UA9ABC", "006", 6);
        multipliers.push_back(log.Label19->text().toStdString());
        log.SwitchBand('c');
        LogQso(log, "OK1CCC", "007", 12);
        multipliers.push_back(log.Label19->text().toStdString());
        logNotes = ui_.Texts(UiEventKind::Information);
        log.hide();
        return 0;
      })
      .AnswerModal(mrCancel);  // the after-contest dialog
  Start(KivBuild::Kivoqrp);
  const auto startNotes = ui_.Texts(UiEventKind::Information);
  ASSERT_FALSE(startNotes.empty());
  EXPECT_EQ(startNotes[0].rfind("Die Pr\xE4" "fixdatei QZPREFIX wurde aus der L\xE4nderliste "
                                "/usr/share/hamradio-files/cty.csv erstellt: ", 0),
            0u)
      << startNotes[0];
  Settle();
  ASSERT_EQ(ui_.PendingAnswers(), 0u) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
  EXPECT_TRUE(logNotes.empty()) << ::testing::PrintToString(logNotes);
  // 80 m: DL, OK, F, K and RA-AS; 40 m adds OK.
  EXPECT_EQ(multipliers, (std::vector<std::string>{"5 Multi x", "6 Multi x"}));
  EXPECT_TRUE(halts_.empty());
}

}  // namespace
