#include <gtest/gtest.h>

#include <QMouseEvent>

#include <algorithm>
#include <vector>

#include "contestlogstd.h"
#include "logwindowfixture.h"
#include "qvedit.h"
#include "recorddoor.h"

namespace {

// A points contest: DOKs of district V score 3, others 1; each DOK is a
// multiplier once per band and goes into multiplier column 1.
class ScoringWindowTest : public LogWindowTest {
 protected:
  void SetUp() override {
    LogWindowTest::SetUp();
    rules.ReceivedKinds = {ExchangeKind::Dok, ExchangeKind::None, ExchangeKind::None};
    rules.PointsDokList.DistrictLetters[0] = 'V';
    rules.MultiplierNames[0] = "DOK";
    contest.AutoDate = contest.AutoTime = 255;
  }
  // Types the call and leaves its field, then types the DOK and leaves it.
  void Enter(TContestLogStd& w, const QString& call, const QString& dok) {
    w.SetActiveControl(w.eCall);
    Type(*w.eCall, call);
    Leave(*w.eCall, Qt::TabFocusReason);
    w.SetActiveControl(w.eRSTr2);
    w.eRSTr2->setText(dok);
    Leave(*w.eRSTr2, Qt::TabFocusReason);
  }
  void Log(TContestLogStd& w, const QString& call, const QString& dok) {
    Enter(w, call, dok);
    w.timerzeitTimer();
    w.btnSpeichernClick();
  }
  static ContestQsoRecord At(std::int32_t time, const std::string& call, const std::string& dok) {
    ContestQsoRecord q;
    q.Call = call;
    q.Band = 'b';
    q.Mode = "CW";
    q.QsoDate = DateFromDMY(5, 2, 2013);
    q.QsoTime = time;
    q.DokPart1 = dok;
    return q;
  }
  // The QSO file of the closed window, in record-id order.
  std::vector<ContestQsoRecord> StoredLog() {
    std::vector<ContestQsoRecord> log;
    EXPECT_TRUE(OpenContestLog(contest.RecordId));
    for (FirstRecord(QsoTable, 4); ShellStatus == 0; NextRecord(QsoTable, 4)) log.emplace_back().ReadFrom(QsoBuffer);
    CloseContestLog();
    return log;
  }
};

// Three QSOs on 80 m: points by the contest's rule, the DOK multiplier in
// column 1 of the first QSO with it, the panel's totals, and at closing the
// totals in the contest record or, with its flag, in the extra record.
TEST_F(ScoringWindowTest, LoggedQsosAreScoredAndTheirTotalsStoredAtClosing) {
  for (const bool extraRecord : {false, true}) {
    SCOPED_TRACE(extraRecord);
    contest = {};
    contest.ContestCode = 'V';
    contest.ContestName = extraRecord ? "Extra" : "Test";
    contest.StationCall = "DL1XYZ";
    contest.SentRstFree = contest.ReceivedRstFree = 255;
    contest.AutoDate = contest.AutoTime = 255;
    contest.TotalsInExtraRecord = extraRecord ? 255 : 0;
    auto window = OpenForEntry();
    Log(*window, "DL1ABC", "V01");
    Log(*window, "DL2ABC", "V01");
    Log(*window, "DL3ABC", "A01");

    EXPECT_EQ(window->BandTotals.Points['b'], 7);
    EXPECT_EQ(window->BandTotals.Qsos['b'], 3);
    EXPECT_EQ(window->BandTotals.Multipliers['b'], 2);
    EXPECT_EQ(window->QsoCounter, 4);
    EXPECT_EQ(Shown(*window->lNummer), "    4");
    EXPECT_EQ(Shown(*window->lPunkte), "       7");
    EXPECT_EQ(Shown(*window->Label28), "3 QSO");
    EXPECT_EQ(Shown(*window->Label19), "2 Multi x");
    EXPECT_EQ(Shown(*window->Label20), "7 Punkte =");
    EXPECT_EQ(Shown(*window->Label21), "14 Pkt.");
    // The left panel (light here): 80 m, the band being logged, in amber;
    // 40 m in dark grey.
    EXPECT_EQ(Shown(*window->leQSO[0]), "    3");
    EXPECT_EQ(Shown(*window->lePunkteBand[0]), "    7");
    EXPECT_EQ(Shown(*window->leQSO[1]), "    0");
    EXPECT_EQ(window->leQSO[0]->palette().color(QPalette::WindowText), QColor(160, 96, 0));
    EXPECT_EQ(window->leQSO[1]->palette().color(QPalette::WindowText), QColor(112, 112, 112));
    window.reset();

    const std::vector<ContestQsoRecord> log = StoredLog();
    ASSERT_EQ(log.size(), 3u);
    const struct {
      const char* call;
      std::int16_t points;
      const char* column1;
    } expected[] = {{"DL1ABC", 3, "V01"}, {"DL2ABC", 3, ""}, {"DL3ABC", 1, "A01"}};
    for (std::size_t i = 0; i < log.size(); ++i) {
      SCOPED_TRACE(expected[i].call);
      EXPECT_EQ(log[i].Call, expected[i].call);
      EXPECT_EQ(log[i].Points, expected[i].points);
      EXPECT_EQ(log[i].MultiText1, expected[i].column1);
      EXPECT_EQ(log[i].QsoNumber, static_cast<std::int32_t>(i + 1));
    }

    const ContestRecord stored = ContestDoor().Load();
    const ContestExtraRecord storedExtra = ContestExtraDoor().Load();
    if (extraRecord) {
      EXPECT_EQ(stored.BandQsos[0], 0);
      EXPECT_EQ(storedExtra.BandQsos[0], 3);
      EXPECT_EQ(storedExtra.BandMultipliers[0], 2);
      EXPECT_EQ(storedExtra.BandPoints[0], 7);
      EXPECT_EQ(storedExtra.BandMultipliers2[0], 2);
    } else {
      EXPECT_EQ(stored.BandQsos[0], 3);
      EXPECT_EQ(stored.BandMultipliers[0], 2);
      EXPECT_EQ(stored.BandPoints[0], 7);
      EXPECT_EQ(stored.BandMultipliers2[0], 2);
      EXPECT_EQ(stored.BandQsos[1], 0);
    }
  }
}

// The entry's DOK shows red while it is new and green once it was worked;
// withdrawing the entry's multipliers leaves the totals as before.
TEST_F(ScoringWindowTest, TheEntrysMultiplierIsMarkedAndWithdrawnWithoutATrace) {
  auto window = OpenForEntry();
  Enter(*window, "DL1ABC", "V01");
  ASSERT_FALSE(window->MultiplierGrid.empty());
  QLabel& first = *window->MultiplierGrid[0];
  EXPECT_EQ(Shown(first), "V01");
  EXPECT_EQ(first.palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(window->CurrentMultipliers, 1);
  EXPECT_EQ(Entry().MultiText1, "V01");

  window->WithdrawEntryMultipliers();
  EXPECT_EQ(window->CurrentMultipliers, 0);
  EXPECT_EQ(window->BandTotals.Multipliers['b'], 0);
  ContestQsoRecord copy = Entry();
  window->DetermineMultiplier(copy);
  EXPECT_EQ(copy.MultiText1, "V01");
  EXPECT_EQ(window->CurrentMultipliers, 1);

  window->timerzeitTimer();
  window->btnSpeichernClick();
  EXPECT_EQ(window->CurrentMultipliers, 1);
  Enter(*window, "DL2ABC", "V01");
  EXPECT_EQ(Shown(first), "V01");
  EXPECT_EQ(first.palette().color(QPalette::WindowText), QColor(Qt::darkGreen));
  EXPECT_TRUE(first.font().underline());
  EXPECT_EQ(Shown(*window->MultiplierGrid[1]), ".");
  EXPECT_EQ(window->CurrentMultipliers, 1);
  EXPECT_EQ(Entry().MultiText1, "");
}

// The panels set only what changed: a DOK typed back and forth, a band
// switched and switched back, and the mouse over a field before and after a
// band switch leave every label as a fresh window would show it.
TEST_F(ScoringWindowTest, ThePanelsAndLabelsFollowEveryChangeBackAndForth) {
  auto window = OpenForEntry();
  Log(*window, "DL1ABC", "V01");
  QLabel& first = *window->MultiplierGrid[0];
  QLabel& second = *window->MultiplierGrid[1];
  const QColor grey(128, 128, 128), amber(160, 96, 0), darkGrey(112, 112, 112);
  const auto colour = [](const QLabel& label) { return label.palette().color(QPalette::WindowText); };
  struct Look {
    const char* dok;
    const char* first;
    QColor firstColour;
    bool firstUnderlined;
    const char* second;
  };
  // The entry's DOK sorts before the worked V01 when it is A01.
  const Look looks[] = {
      {"A01", "A01", QColor(Qt::red), false, "V01"},
      {"V01", "V01", QColor(Qt::darkGreen), true, "."},
      {"A01", "A01", QColor(Qt::red), false, "V01"},
      {"V01", "V01", QColor(Qt::darkGreen), true, "."},
  };
  for (const Look& look : looks) {
    SCOPED_TRACE(look.dok);
    Enter(*window, "DL2ABC", look.dok);
    EXPECT_EQ(Shown(first), look.first);
    EXPECT_EQ(colour(first), look.firstColour);
    EXPECT_TRUE(first.font().bold());
    EXPECT_EQ(first.font().underline(), look.firstUnderlined);
    EXPECT_EQ(Shown(second), look.second);
    EXPECT_EQ(colour(second), grey);
    EXPECT_FALSE(second.font().underline());
  }

  // The band being logged is amber in the left panel, the other dark grey.
  for (const char band : {'c', 'b', 'c', 'b'}) {
    SCOPED_TRACE(band);
    window->SwitchBand(band);
    window->ShowQsoRecordInEntry();
    const int current = band == 'b' ? 0 : 1;
    for (int i = 0; i < 2; ++i)
      for (const QLabel* label : {window->lQSO[i], window->leQSO[i], window->lePunkteBand[i]})
        EXPECT_EQ(colour(*label), i == current ? amber : darkGrey) << i;
    // On 40 m the entry's V01 is new; on 80 m it was worked.
    EXPECT_EQ(colour(first), band == 'c' ? QColor(Qt::red) : QColor(Qt::darkGreen));
    EXPECT_EQ(first.font().underline(), band == 'b');
  }

  // The label under the mouse is maroon until a band switch puts the labels
  // back to rest; then it turns maroon again; the focused field's is red.
  const QColor teal(0, 128, 128), maroon(128, 0, 0);
  const auto hover = [](QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  };
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(window->eRSTr2, &in);
  for (const char band : {'c', 'b'}) {
    SCOPED_TRACE(band);
    hover(window->eCall);
    EXPECT_EQ(colour(*window->leCall), maroon);
    window->SwitchBand(band);
    window->ShowQsoRecordInEntry();
    EXPECT_EQ(colour(*window->leCall), teal);
    EXPECT_EQ(colour(*window->lRST2Name), teal) << "at rest after the switch, until the field is entered again";
    QApplication::sendEvent(window->eRSTr2, &in);
    EXPECT_EQ(colour(*window->lRST2Name), QColor(Qt::red));
  }
}

TEST_F(ScoringWindowTest, TheCallFieldFindsThePrefixOrReportsItUnknown) {
  auto window = OpenForEntry();
  Enter(*window, "DL1ABC", "V01");
  EXPECT_EQ(Entry().Prefix, "DL");
  EXPECT_EQ(Entry().Continent, "EU");
  EXPECT_TRUE(ui_.Texts(UiEventKind::Information).empty());

  window->PrepareNextQso();
  Enter(*window, "XX9XYZ", "V01");
  EXPECT_EQ(ui_.Texts(UiEventKind::Information), std::vector<std::string>{"Pr\xE4" "fix unbekannt"});
  EXPECT_EQ(Entry().Prefix, "");
}

// QSOs stored out of time order and not yet numbered are renumbered when the
// window opens: QSO numbers in time order, the DOK in column 1 of the first
// QSO in time with it, and every QSO scored.
TEST_F(ScoringWindowTest, OpeningRenumbersTheLogInTimeOrderAndScoresIt) {
  StoreContest();
  const std::int32_t ten = 10 * 3600;
  AddQso(At(ten + 5 * 60, "DL1AAA", "V01"));
  AddQso(At(ten, "DL2BBB", "V01"));
  AddQso(At(ten + 10 * 60, "DL3CCC", "A01"));

  auto window = Open();
  EXPECT_EQ(window->BandTotals.Points['b'], 7);
  EXPECT_EQ(window->BandTotals.Multipliers['b'], 2);
  EXPECT_EQ(window->QsoCounter, 4);
  window.reset();

  const struct {
    const char* call;
    std::int32_t number;
    const char* column1;
  } expected[] = {{"DL1AAA", 2, ""}, {"DL2BBB", 1, "V01"}, {"DL3CCC", 3, "A01"}};
  std::vector<ContestQsoRecord> log = StoredLog();
  ASSERT_EQ(log.size(), 3u);
  std::sort(log.begin(), log.end(), [](const ContestQsoRecord& a, const ContestQsoRecord& b) { return a.Call < b.Call; });
  for (std::size_t i = 0; i < log.size(); ++i) {
    SCOPED_TRACE(expected[i].call);
    EXPECT_EQ(log[i].Call, expected[i].call);
    EXPECT_EQ(log[i].QsoNumber, expected[i].number);
    EXPECT_EQ(log[i].BandQsoNumber, expected[i].number);
    EXPECT_EQ(log[i].MultiText1, expected[i].column1);
    EXPECT_EQ(log[i].Points, std::string(expected[i].column1) == "A01" ? 1 : 3);
  }
}

}  // namespace
