// The windows that the standard log window opens, each checked as the
// operator sees it (tests/support/layoutcheck.h): at its default size and on
// a 1366x768 screen, over a log whose texts are as long as they get.
#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include "adifimportdialog.h"
#include "buildprofile.h"
#include "contestruleset.h"
#include "globalsettings.h"
#include "keystr.h"
#include "lookupfiles.h"
#include "prefixfixture.h"
#include "korrekturstd.h"
#include "layoutcheck.h"
#include "logwindowfixture.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvbrow.h"
#include "ruleinputs.h"
#include "screencolour.h"

namespace {

// The log window's default size and the small screen less the window frame.
const QSize kLogWindowSizes[] = {QSize(800, 600),
                                 QSize(kSmallScreen.width(), kSmallScreen.height() - kWindowFrameHeight)};

class StdWindowLayoutTest : public LogWindowTest {
 protected:
  void SetUp() override {
    LogWindowTest::SetUp();
    contest.DateFrom = ParseDatePicture("dd.mm.yyyy", "05.02.2013");
    rules.ExchangeCaptions = {"DOK", "LOC", ""};
    std::ofstream(dir_ / "log.adi", std::ios::binary)
        << "<call:6>DL1ABC <qso_date:8>20130205 <time_on:4>0815 <band:3>80m <mode:2>CW <eor>\r\n";
  }
  void AddLoggedQso(int n, const std::string& call, std::int16_t points, const std::string& prefix = "") {
    ContestQsoRecord q;
    q.Prefix = prefix;
    q.QsoNumber = n;
    q.BandQsoNumber = n;
    q.QsoDate = ParseDatePicture("dd.mm.yyyy", "05.02.2013");
    q.QsoTime = 10 * 3600 + n * 60;
    q.Call = call;
    q.Band = 'b';
    q.Mode = "SSB";
    q.SetSentExchange("59" + std::to_string(1000 + n));
    q.SetReceivedExchange("579WMW36/JO62AB");
    q.MultiText1 = "WMW36";
    q.Points = points;
    q.NameQth = "Hans-Joachim;Neubrandenburg";
    q.Frequency = 3.5321f;
    AddQso(q);
  }
  // Checks each modal window as it opens, under the name of the case.
  ScriptedUi::ModalHandler Checked(const std::string& name) {
    return [name](ModalDialog& modal) {
      CheckWindowLayout(dynamic_cast<QtModalDialog&>(modal).Dialog(), name);
      return mrCancel;
    };
  }
};

// A window's check under the case's name and a suffix for the window.
using CheckAs = std::function<ScriptedUi::ModalHandler(const char* suffix)>;

struct StdWindowCase {
  const char* name;
  std::function<void(TContestLogStd&, ScriptedUi&, const CheckAs&)> open;
};

TEST_F(StdWindowLayoutTest, EveryWindowOfTheLogShowsItsTextsAndControls) {
  StoreContest();
  AddLoggedQso(1, "DL1ABC/P", 2);
  AddLoggedQso(2, "OE/DL2ABCD/MM", 1234);
  const std::string adif = (dir_ / "log.adi").string();
  const StdWindowCase cases[] = {
      {"std_qso_list", [](TContestLogStd& w, ScriptedUi& ui, const CheckAs& check) {
         ui.AnswerModal(check(""));
         w.btnKorrekturClick();
       }},
      {"std_band_log", [](TContestLogStd& w, ScriptedUi& ui, const CheckAs& check) {
         ui.AnswerModal(check("_picker")).AnswerModal(check(""));
         w.btnBandlisteClick();
       }},
      {"std_call_search", [](TContestLogStd& w, ScriptedUi& ui, const CheckAs& check) {
         ui.AnswerModal(check("_search")).AnswerModal(check(""));
         w.btnCallsucheClick();
       }},
      {"std_qso_edit", [](TContestLogStd& w, ScriptedUi& ui, const CheckAs& check) {
         ui.AnswerModal(check(""));
         w.EditQso(w.Brow);
       }},
      {"std_age_overview", [](TContestLogStd& w, ScriptedUi& ui, const CheckAs& check) {
         ui.AnswerModal(check(""));
         w.ShowAgeOverview();
       }},
      {"std_adif_import", [&adif](TContestLogStd& w, ScriptedUi& ui, const CheckAs& check) {
         ui.AnswerModal([&adif, &ui, after = check("")](ModalDialog& modal) {
           auto& d = dynamic_cast<TFormadifimport&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
           ui.AnswerOpenFile(adif);
           d.btndatei->click();
           return after(modal);
         });
         w.btnadifimportClick();
       }},
  };
  auto window = OpenForEntry();
  for (const StdWindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.open(*window, ui_, [this, &c](const char* suffix) { return Checked(std::string(c.name) + suffix); });
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
  }
}

// The log window itself in a contest with per-band multiplier rows: the
// side buttons, the button row, the multiplier grid and the beam heading
// each lie where the operator can see and click them, at the default size
// and on the small screen.
TEST_F(StdWindowLayoutTest, LogWindowKeepsItsButtonsGridAndBeamInReach) {
  const char* watched[] = {"btnadifimport", "btnCallsuche", "btnHilfe", "btnbeenden", "btnauswertung",
                           "panelmulties", "lbeam"};
  auto window = OpenForEntry();
  ASSERT_TRUE(window->lMulti[0]->isVisibleTo(window.get()));
  window->lbeam->setText(QStringLiteral("359\u00B0"));
  for (const QSize size : {QSize(800, 600), QSize(kSmallScreen.width(), kSmallScreen.height() - kWindowFrameHeight)}) {
    window->resize(size);
    window->show();
    QApplication::processEvents();
    std::vector<std::string> faults;
    for (const std::string& fault : LayoutFaults(*window))
      for (const char* name : watched)
        if (fault.find(name) != std::string::npos) {
          faults.push_back(fault);
          break;
        }
    EXPECT_TRUE(faults.empty()) << size.width() << "x" << size.height() << ":" << FaultText(faults);
    // The button row: every caption whole, no button over another.
    const QList<QAbstractButton*> row = window->panelButtons->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    for (QAbstractButton* a : row) {
      if (a->isHidden()) continue;
      EXPECT_GE(a->width(), a->fontMetrics().horizontalAdvance(a->text())) << a->text().toStdString();
      for (QAbstractButton* b : row)
        if (a != b && !b->isHidden()) {
          EXPECT_FALSE(a->geometry().intersects(b->geometry()))
              << a->text().toStdString() << " over " << b->text().toStdString() << " at " << size.width();
        }
    }
    // The import button's caption wraps onto two lines: the button holds both.
    const auto* import = window->btnadifimport;
    EXPECT_GE(import->height(), import->fontMetrics()
                                        .boundingRect(QRect(0, 0, import->width() - 8, 1000), Qt::TextWordWrap,
                                                      import->text())
                                        .height() + 4);
    SaveLayoutShot(*window, "std_log_window_" + std::to_string(size.width()));
  }
  EXPECT_EQ(window->MultiplierGrid.size(), 8u * 14u);
  // The score texts can be read on their panel: contrast of at least 3:1.
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const QColor background = window->panelauswertung->palette().color(window->panelauswertung->backgroundRole());
  for (QLabel* label : {window->lQSO[0], window->lQSO[1]}) {
    const double a = luminance(label->palette().color(QPalette::WindowText));
    const double b = luminance(background);
    EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 3.0) << label->text().toStdString();
  }
  // So can the side menu's entry on the side picture's stripe, as the main
  // window's; under it the button to the other programs holds its whole
  // caption on two lines.
  const double menu = luminance(window->MenueBeenden->palette().color(QPalette::WindowText));
  const double stripe = luminance(ColourOf(StripeColour));
  EXPECT_GE((std::max(menu, stripe) + 0.05) / (std::min(menu, stripe) + 0.05), 4.5);
  EXPECT_TRUE(window->MenueBeenden->font().bold());
  const auto* others = window->btnweitere;
  EXPECT_EQ(others->text().toStdString(), "weitere AFU-Programme");
  EXPECT_GE(others->height(), others->fontMetrics()
                                  .boundingRect(QRect(0, 0, others->width() - 8, 1000), Qt::TextWordWrap, others->text())
                                  .height() + 4);
}

// Each block of the score panel (QSOs, multipliers, points) stands under its
// heading, which begins where its rows begin; that the headings fit their
// texts and cover nothing the layout checks of the whole window find.
TEST_F(StdWindowLayoutTest, ScorePanelHeadsEachOfItsBlocks) {
  auto window = OpenForEntry();
  window->show();
  QApplication::processEvents();
  const struct {
    const char* heading;
    const char* text;
    const QLabel* firstRow;
  } blocks[] = {{"Label10", "QSO", window->lQSO[0]},
                {"Label11", "Multis", window->lMulti[0]},
                {"Label27", "Punkte", window->lPunkteBand[0]}};
  for (const auto& block : blocks) {
    SCOPED_TRACE(block.heading);
    const auto* heading = window->panelauswertung->findChild<QLabel*>(block.heading);
    ASSERT_NE(heading, nullptr);
    ASSERT_TRUE(block.firstRow->isVisible());
    EXPECT_TRUE(heading->isVisible());
    EXPECT_EQ(heading->text().toStdString(), block.text);
    EXPECT_EQ(heading->x(), block.firstRow->x());
    EXPECT_LT(layoutcheck::TextRect(*heading).bottom(), layoutcheck::TextRect(*block.firstRow).top());
  }
}

// The upper panel holds the caption bar and the entry panel, its background
// reaches 5 pixels further down; both, the caption bar, the entry panel and
// the button row take the log panel's width at every window size.
TEST_F(StdWindowLayoutTest, UpperPanelsTakeTheLogPanelsWidth) {
  auto window = OpenForEntry();
  for (const QSize size : kLogWindowSizes) {
    window->resize(size);
    window->show();
    QApplication::processEvents();
    const int width = window->panelContLog->width();
    EXPECT_EQ(window->panelOben->geometry(), QRect(0, 0, width, window->panelEingabe->geometry().bottom() + 1));
    EXPECT_EQ(window->panelObenUntergrund->geometry(), QRect(0, 0, width, window->panelOben->height() + 5));
    const QWidget* const fullWidth[] = {window->PanelDXOben, window->panelEingabe, window->panelButtons};
    for (const QWidget* panel : fullWidth)
      EXPECT_EQ(panel->width(), width) << panel->objectName().toStdString() << " at " << size.width();
    EXPECT_GE(window->panelButtons->y(), window->panelObenUntergrund->height());
  }
}

// Values at their largest: the score line, the score panel's rows and a
// long mode are shown whole, and nothing stands on them, at the default size
// and on the small screen.
TEST_F(StdWindowLayoutTest, LargestValuesShowWhole) {
  rules.ModeNames[2] = "DIGITAL";
  StoreContest();
  auto window = OpenForEntry();
  window->CurrentBandPoints = 99999999;
  window->CurrentMultipliers = 999;
  window->CurrentBandQsos = 99999;
  window->QsoCounter = 99999;
  for (char band : {'b', 'c'}) {
    window->BandTotals.Points[static_cast<unsigned char>(band)] = 99999;
    window->BandTotals.Qsos[static_cast<unsigned char>(band)] = 99999;
    window->BandTotals.Multipliers[static_cast<unsigned char>(band)] = 99999;
  }
  window->ShowBandScore();
  window->lMode->setText("DIGITAL");
  for (const QSize size : kLogWindowSizes) {
    window->resize(size);
    window->show();
    QApplication::processEvents();
    const std::vector<std::string> faults = LayoutFaults(*window);
    EXPECT_TRUE(faults.empty()) << size.width() << "x" << size.height() << ":" << FaultText(faults);
    SaveLayoutShot(*window, "std_log_window_largest_" + std::to_string(size.width()));
  }
}

// The whole log window, for each kind of entry layout (typed or shown
// reports, multiplier grid or the one-row panel without multipliers, a third
// received field, two stations for listeners), at its default size and on
// the small screen.
struct StdEntryLayoutCase {
  const char* name;
  std::function<void(ContestRuleSet&, ContestRecord&)> set;
};

TEST_F(StdWindowLayoutTest, LogWindowShowsEveryTextAndControl) {
  const StdEntryLayoutCase cases[] = {
      {"typed_reports", [](ContestRuleSet&, ContestRecord&) {}},
      {"shown_reports", [](ContestRuleSet&, ContestRecord& c) { c.SentRstFree = c.ReceivedRstFree = 0; }},
      {"no_multipliers", [](ContestRuleSet& r, ContestRecord&) { r.MultiplierKindSet = {}; }},
      {"three_received", [](ContestRuleSet& r, ContestRecord&) {
         r.ReceivedKinds = {ExchangeKind::Dok, ExchangeKind::Locator, ExchangeKind::Name};
       }},
      {"listener", [](ContestRuleSet& r, ContestRecord&) { r.SwlEntryFlag = 1; }},
      {"running_clock", [](ContestRuleSet&, ContestRecord& c) { c.AutoDate = c.AutoTime = 1; }},
      // The free-mode field in the mode label's place, beside the
      // multiplier grid and in the one-row panel.
      {"free_mode", [](ContestRuleSet& r, ContestRecord& c) {
         r.ModeNames[2] = "DIGITAL";
         c.StartPr = 1;
       }},
      {"free_mode_no_multipliers", [](ContestRuleSet& r, ContestRecord& c) {
         r.ModeNames[2] = "DIGITAL";
         r.MultiplierKindSet = {};
         c.StartPr = 1;
       }},
  };
  for (const StdEntryLayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    ContestRuleSet saved = rules;
    ContestRecord savedContest = contest;
    c.set(rules, contest);
    contest.RecordId = 0;
    StoreContest();
    AddLoggedQso(1, "DL1ABC/P", 312);
    auto window = OpenForEntry();
    for (const QSize size : {QSize(800, 600), QSize(kSmallScreen.width(), kSmallScreen.height() - kWindowFrameHeight)}) {
      window->resize(size);
      window->show();
      QApplication::processEvents();
      const std::vector<std::string> faults = LayoutFaults(*window);
      EXPECT_TRUE(faults.empty()) << size.width() << "x" << size.height() << ":" << FaultText(faults);
      SaveLayoutShot(*window, std::string("std_log_window_") + c.name + "_" + std::to_string(size.width()));
    }
    window.reset();
    rules = saved;
    contest = savedContest;
  }
}

// Each program's own contest, in every category it offers, with the rule set
// that the configuration builds for it: the log window in entry and in list
// mode, at its default size and on the small screen. One test per program,
// so that they run side by side.
class ProgramLayoutTest : public StdWindowLayoutTest, public ::testing::WithParamInterface<KivBuild> {
 protected:
  void TearDown() override {
    SetCurrentBuild(saved_);
    StdWindowLayoutTest::TearDown();
  }
  KivBuild saved_ = CurrentBuild();
};

TEST_P(ProgramLayoutTest, LogWindowOfEachCategoryShowsEveryTextAndControl) {
  SetCurrentBuild(GetParam());
  const BuildProfile& profile = CurrentBuildProfile();
  RuleStation station;
  station.Dok = "V01";
  station.PostCode = "17033";
  station.Locator = "JO62AB";
  station.Name = "Hans";
  station.ExtraNumber = 12;
  station.MemberText = "1234";
  station.DateFrom = ParseDatePicture("dd.mm.yyyy", "05.02.2013");
  const auto inputs = [&](int category) {
    ContestRuleInputs in = RuleInputs(profile.ContestCode, category, station);
    in.Variant = profile.RuleData;
    return in;
  };
  const ContestRuleSet first = BuildContestRuleSet(inputs(1)).Rules;
  // A QSO with one of the longest DXCC prefixes, for the multiplier grids.
  ASSERT_TRUE(OpenPrefixFile());
  prefixfixture::Add(PrefixTable, PrefixBuffer, prefixfixture::Entry("UA9", "RA-AS", 15, "Asiatic Russia", "AS"));
  ClosePrefixFile();
  int checked = 0;
  for (int category = 1; category <= 20; ++category) {
    if (first.Categories[category - 1].Text.empty()) continue;
    const std::string name = std::string(profile.ProgramName) + "_" + std::to_string(category);
    SCOPED_TRACE(name);
    rules = BuildContestRuleSet(inputs(category)).Rules;
    contest.RecordId = 0;
    contest.ContestCode = profile.ContestCode;
    contest.Category = static_cast<std::uint8_t>(category);
    contest.StationDok = station.Dok;
    StoreContest();
    AddLoggedQso(1, "OE/DL2ABCD/MM", 1234);
    AddLoggedQso(2, "UA9ABC", 5, "RA-AS");
    auto window = OpenForEntry();
    for (const QSize size : kLogWindowSizes) {
      window->resize(size);
      window->show();
      for (const bool entry : {true, false}) {
        window->SetEntryMode(entry);
        QApplication::processEvents();
        const std::vector<std::string> faults = LayoutFaults(*window);
        EXPECT_TRUE(faults.empty()) << size.width() << "x" << size.height() << (entry ? " entry" : " list")
                                    << ":" << FaultText(faults);
      }
      // The frequency, name and QTH row (F9) open, then closed again.
      if (window->btnNameqth->isVisible()) {
        window->btnNameqthClick();
        QApplication::processEvents();
        const std::vector<std::string> faults = LayoutFaults(*window);
        EXPECT_TRUE(faults.empty()) << size.width() << "x" << size.height() << " F9 row:" << FaultText(faults);
        SaveLayoutShot(*window, "std_program_" + name + "_f9_" + std::to_string(size.width()));
        window->btnNameqthClick();
      }
      // No panel lies over the texts of the QSO number's and the beam
      // heading's captions (left-aligned on their bottom line).
      for (const QLabel* caption : {window->leNummer, window->lebeam}) {
        if (!caption->isVisible()) continue;
        const QPoint text(caption->fontMetrics().horizontalAdvance(caption->text()) / 2, caption->height() - 3);
        EXPECT_EQ(window->childAt(caption->mapTo(window.get(), text)), caption)
            << caption->text().toStdString() << " covered at " << size.width();
      }
      SaveLayoutShot(*window, "std_program_" + name + "_" + std::to_string(size.width()));
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramLayoutTest,
                         ::testing::Values(KivBuild::Kivagcw, KivBuild::Kivoqrp, KivBuild::Kivbb, KivBuild::Kivmvp,
                                           KivBuild::Kivparty, KivBuild::Kivnac),
                         [](const ::testing::TestParamInfo<KivBuild>& info) {
                           return std::string(BuildProfileOf(info.param).ProgramName);
                         });

}  // namespace
