// The log list, the list windows, the layout and the label colours of the
// log window, over a log of stored QSOs.
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTableView>
#include <gtest/gtest.h>

#include "buildprofile.h"
#include "callsearchwindow.h"
#include "initcontestruleset.h"
#include "keystr.h"
#include "korrekturstd.h"
#include "language.h"
#include "logwindowfixture.h"
#include "opstring.h"
#include "programbuild.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "recorddoor.h"

namespace {

// Key numbers for FindRecord and the record walks. kRecordIdKey orders the QSOs by record id, so
// renumbering shows up as changed numbers in storing order, and kQsoNumberKey finds a QSO by its
// number.
constexpr int kRecordIdKey = 4;
constexpr int kQsoNumberKey = 13;

// Adds helpers over the log window fixture: they store numbered QSOs, read the rows of a TqvBrow
// list (column 3 holds the call), highlight a QSO and open the list windows of modal calls.
class LogListTest : public LogWindowTest {
 protected:
  // QSO n at 10:0n on the band, numbered n.
  void AddLoggedQso(int n, const std::string& call, char band = 'b') {
    // QSO n is logged on 05.02.2013 at 10:00 plus n minutes with sent "599" followed by n, e.g.
    // "5993" for n = 3, so numbers, times and sent serials agree.
    ContestQsoRecord q;
    q.QsoNumber = n;
    q.BandQsoNumber = n;
    q.QsoDate = ParseDatePicture("dd.mm.yyyy", "05.02.2013");
    q.QsoTime = 10 * 3600 + n * 60;
    q.Call = call;
    q.Band = band;
    q.Mode = "CW";
    q.SetSentExchange("599" + std::to_string(n));
    q.SetReceivedExchange("579B01/JO62AB");
    q.MultiText1 = "B01";
    q.Points = 2;
    AddQso(q);
  }
  // The calls the list shows, top to bottom.
  static std::vector<std::string> Calls(const TqvBrow& list) {
    std::vector<std::string> calls;
    for (int row = 0; row < list.VisibleRows(); ++row) {
      // Blank call cells are skipped, so only rows that show a QSO are returned.
      const std::string call = TrimBlanks(ToCp1252(list.CellText(3, row)));
      if (!call.empty()) calls.push_back(call);
    }
    return calls;
  }
  // The trimmed cell under the caption in the row of the call.
  static std::string Cell(const TqvBrow& list, const std::string& caption, const std::string& call) {
    // The column is found by its trimmed header caption. An unknown caption leaves column at
    // ColumnCount, and when no row shows the call the returned text names it, so the failed
    // expectation says which lookup missed.
    int column = 0;
    while (column < list.ColumnCount() && TrimBlanks(ToCp1252(list.HeaderCaption(column))) != caption) ++column;
    for (int row = 0; row < list.VisibleRows(); ++row)
      if (TrimBlanks(ToCp1252(list.CellText(3, row))) == call) return TrimBlanks(ToCp1252(list.CellText(column, row)));
    return "no row of " + call;
  }
  // Highlights the QSO with this number in the list.
  static void Highlight(TqvBrow& list, int number) {
    // The QSO is first made current in the table by its number; the list then goes to the key
    // built from that current record with its reference.
    FindRecord(QsoTable, kQsoNumberKey, LongToKeyStr(number));
    ASSERT_EQ(ShellStatus, 0);
    list.GotoKey(BuildKey(QsoTable, list.GetKeyNr()), CurrentRef(QsoTable));
  }
  static std::vector<std::int32_t> NumbersByRecordId() {
    std::vector<std::int32_t> numbers;
    // The walk runs while ShellStatus is 0, so it ends at the first NextRecord that fails, past
    // the last record.
    for (FirstRecord(QsoTable, kRecordIdKey); ShellStatus == 0; NextRecord(QsoTable, kRecordIdKey))
      numbers.push_back(QsoDoor().Load().QsoNumber);
    return numbers;
  }
  // The list window of a modal call, shown so that its list has its rows.
  static TKorrekturstd& ListWindowOf(ModalDialog& modal) {
    // The modal answer receives the generic dialog, which is cast to the list window. Showing it
    // and processing events lets the list fill its rows before Calls or Cell read them.
    auto& window = dynamic_cast<TKorrekturstd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
    window.show();
    QApplication::processEvents();
    return window;
  }
  // Takes and returns ownership, so Shown(Open()) opens, shows and lays out the window in one
  // expression.
  static std::unique_ptr<TContestLogStd> Shown(std::unique_ptr<TContestLogStd> window) {
    window->show();
    QApplication::processEvents();
    return window;
  }
};

TEST_F(LogListTest, ShowsTheLogWithItsHeaderAndStoredWidths) {
  // Header column 8 takes its caption from the first multiplier name.
  rules.MultiplierNames[0] = "DOK";
  // The widths stored in the contest record for columns 0 and 3 are the widths the opened list
  // uses.
  contest.LogColumnWidths[0] = 57;
  contest.LogColumnWidths[3] = 91;
  StoreContest();
  AddLoggedQso(1, "DL1ABC");
  AddLoggedQso(2, "OK1XY");
  auto window = Shown(Open());
  TqvBrow& list = *window->Brow;
  EXPECT_EQ(ToCp1252(list.HeaderCaption(0)), "Nr ");
  EXPECT_EQ(TrimBlanks(ToCp1252(list.HeaderCaption(8))), "DOK");
  EXPECT_EQ(list.ColumnWidth(0), 57);
  EXPECT_EQ(list.ColumnWidth(3), 91);
  EXPECT_EQ(Calls(list), (std::vector<std::string>{"DL1ABC", "OK1XY"}));
  // The number column is padded to six characters, "     1"; only the call column is compared
  // trimmed.
  EXPECT_EQ(ToCp1252(list.CellText(0, 0)), "     1");
}

// Deleting asks before it deletes; the note on renumbering comes only when
// numbers will move.
TEST_F(LogListTest, DeleteAsksAndNotesRenumberingOnlyWhenNumbersMove) {
  const std::string note =
      "Durch das L\xF6schen eines Eintrages werden die Nummern aller nachfolgenden Eintr\xE4ge um 1 verringert.";
  // Each case gives the sent kind, the QSO highlighted, the yes/no answer, the information texts
  // expected and the count of QSOs left.
  struct Case {
    ExchangeKind sent;
    int highlighted;
    bool yes;
    std::vector<std::string> infos;
    std::size_t left;
  } const cases[] = {
      {ExchangeKind::Dok, 2, false, {note}, 3},
      {ExchangeKind::Dok, 3, true, {}, 2},               // the last QSO: no number moves
      {ExchangeKind::QsoNumber, 1, true, {}, 2},         // numbers given out on the air stay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highlighted);
    rules.SentKinds = {c.sent, ExchangeKind::None, ExchangeKind::None};
    contest = ContestRecord();
    contest.ContestCode = 'V';
    contest.StationCall = "DL1XYZ";
    StoreContest();
    for (int n = 1; n <= 3; ++n) AddLoggedQso(n, "DL" + std::to_string(n) + "AA");
    auto window = Shown(Open());
    Highlight(*window->Brow, c.highlighted);
    // Old events are cleared so that only this deletion's texts are compared, and the answer is
    // queued before the click that asks.
    ui_.ClearEvents();
    ui_.AnswerYesNo(c.yes);
    window->btnLoeschenClick();
    // In the first case the note comes although the answer is no, and all three QSOs stay.
    EXPECT_EQ(ui_.Texts(UiEventKind::Information), c.infos);
    EXPECT_EQ(ui_.Texts(UiEventKind::Question),
              std::vector<std::string>{"Eintrag DL" + std::to_string(c.highlighted) + "AA l\xF6schen?"});
    // Both the table count and the list rows must match, so the list is refreshed after a
    // deletion.
    EXPECT_EQ(UsedRecords(QsoTable), static_cast<std::int32_t>(c.left));
    EXPECT_EQ(Calls(*window->Brow).size(), c.left);
  }
}

// A QSO deleted in the QSO list leaves the log window's list as well.
TEST_F(LogListTest, DeletingInTheQsoListRefreshesBothLists) {
  StoreContest();
  for (int n = 1; n <= 3; ++n) AddLoggedQso(n, "DL" + std::to_string(n) + "AA");
  auto window = Shown(Open());
  // The first modal is the QSO list window: its second row is deleted there, confirmed by the yes
  // queued after it, and the window is cancelled.
  ui_.AnswerModal([&](ModalDialog& modal) {
       TKorrekturstd& list = ListWindowOf(modal);
       Highlight(*list.Brow, 2);
       list.BrowDatensatz_Loeschen();
       EXPECT_EQ(Calls(*list.Brow), (std::vector<std::string>{"DL1AA", "DL3AA"}));
       return mrCancel;
     })
      .AnswerYesNo(true);
  window->btnKorrekturClick();
  // No answer may be left, so both the list window and the question must have come.
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
  EXPECT_EQ(Calls(*window->Brow), (std::vector<std::string>{"DL1AA", "DL3AA"}));
}

// A deletion makes the next QSO of the square its first: the renumbering
// gives it the square, the rescoring the square's bonus, and the rows of
// both lists show the points stored (NAC on 13 cm: 2 points a km, 500 more
// for the first QSO of a square).
TEST_F(LogListTest, AfterADeletionTheListsShowTheRescoredPoints) {
  // The build is saved here and set back after the loop, so later tests keep the build they had.
  const KivBuild saved = CurrentBuild();
  SetCurrentBuild(KivBuild::Kivnac);
  for (const bool inListWindow : {false, true}) {
    SCOPED_TRACE(inListWindow);
    contest = ContestRecord();
    contest.ContestCode = 'N';
    contest.StationCall = "SM0XYZ";
    contest.Category = 5;
    // Fills the rules for contest 'N' from the own locator JO99AA; the ASSERT checks that the
    // first band letter is 'n', the band of both QSOs.
    InitContestRuleSet(rules, 'N', contest, "JO99AA", "", RuleDataVariant::Kivnac);
    ASSERT_EQ(rules.BandLetters[0], 'n');
    StoreContest();
    const struct {
      const char* call;
      const char* locator;
      std::int32_t km;
      const char* square;
      std::int16_t points;
    } logged[] = {{"ES1AB", "JO60AA", 396, "JO60", 1292}, {"ES1AC", "JO60BB", 392, "", 784}};
    for (int n = 1; n <= 2; ++n) {
      ContestQsoRecord q;
      q.QsoNumber = n;
      q.QsoDate = ParseDatePicture("dd.mm.yyyy", "05.02.2013");
      q.QsoTime = 10 * 3600 + n * 60;
      q.Call = logged[n - 1].call;
      q.Band = 'n';
      q.Mode = "SSB";
      q.SetSentExchange("59001JO99AA");
      q.SetReceivedExchange(std::string("59001") + logged[n - 1].locator);
      q.Locator = logged[n - 1].locator;
      q.Distance = logged[n - 1].km;
      q.MultiText1 = logged[n - 1].square;
      q.Points = logged[n - 1].points;
      AddQso(q);
    }
    auto window = Shown(Open());
    // Before the deletion the second QSO shows its stored 784 points.
    ASSERT_EQ(Cell(*window->Brow, "Pkt", "ES1AC"), "784");
    if (inListWindow) {
      ui_.AnswerModal([&](ModalDialog& modal) {
           TKorrekturstd& list = ListWindowOf(modal);
           Highlight(*list.Brow, 1);
           list.BrowDatensatz_Loeschen();
           // Inside the list window, the remaining QSO already shows the square in the Loc column
           // and the rescored 1284 points.
           EXPECT_EQ(Cell(*list.Brow, "Loc", "ES1AC"), "JO60");
           EXPECT_EQ(Cell(*list.Brow, "Pkt", "ES1AC"), "1284");
           return mrCancel;
         })
          .AnswerYesNo(true);
      window->btnKorrekturClick();
    } else {
      Highlight(*window->Brow, 1);
      ui_.AnswerYesNo(true);
      window->btnLoeschenClick();
    }
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
    // The remaining QSO now has number 1, so it is found under that number, and the points stored
    // in the table are checked, not only the shown ones.
    FindRecord(QsoTable, kQsoNumberKey, LongToKeyStr(1));
    ASSERT_EQ(ShellStatus, 0);
    EXPECT_EQ(QsoDoor().Load().Points, 1284);
    // The log window's own list shows the rescored row in both ways of deleting.
    EXPECT_EQ(Cell(*window->Brow, "Loc", "ES1AC"), "JO60");
    EXPECT_EQ(Cell(*window->Brow, "Pkt", "ES1AC"), "1284");
  }
  SetCurrentBuild(saved);
}

TEST_F(LogListTest, DeletingTheFifthOfTenRenumbersUnlessTheNumberIsSent) {
  struct Case {
    ExchangeKind sent;
    std::vector<std::int32_t> numbers;
  } const cases[] = {
      {ExchangeKind::Dok, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {ExchangeKind::QsoNumber, {1, 2, 3, 4, 6, 7, 8, 9, 10}},
  };
  // Deleting number 5 of ten: with a DOK sent, the later numbers move down to give 1..9; with the
  // QSO number sent, 5 is gone and 6..10 keep theirs.
  for (const Case& c : cases) {
    rules.SentKinds = {c.sent, ExchangeKind::None, ExchangeKind::None};
    contest = ContestRecord();
    contest.ContestCode = 'V';
    StoreContest();
    for (int n = 1; n <= 10; ++n) AddLoggedQso(n, "DL" + std::to_string(n) + "AA");
    auto window = Open();
    Highlight(*window->Brow, 5);
    ui_.AnswerYesNo(true);
    window->btnLoeschenClick();
    EXPECT_EQ(NumbersByRecordId(), c.numbers);
  }
}

// The QSO list opens centred, keeps the place it was closed with for the
// next list window, and stores its column widths with the totals that the
// log window holds in the contest record.
TEST_F(LogListTest, ListWindowsShareBoundsAndStoreWidthsWithTheTotals) {
  // A third band letter gives the band picker three entries.
  rules.BandLetters[2] = 'e';
  StoreContest();
  AddLoggedQso(1, "OK1XY", 'c');
  AddLoggedQso(2, "SP1AA", 'c');
  AddLoggedQso(3, "DL1ABC", 'b');
  auto window = Open();
  // BandQsos[0] is changed in the stored contest behind the open window; the stored total must
  // still be 9 after the list window stores its widths.
  ContestDoor().Change([](ContestRecord& r) { r.BandQsos[0] = 9; });

  ui_.AnswerModal([&](ModalDialog& modal) {
    TKorrekturstd& list = ListWindowOf(modal);
    EXPECT_EQ(list.Brow->GetKeyNr(), kQsoNumberKey);
    EXPECT_EQ(Calls(*list.Brow), (std::vector<std::string>{"OK1XY", "SP1AA", "DL1ABC"}));
    // Width and geometry are changed inside the dialog, then Esc on the grid closes it with
    // mrCancel; the log window keeps these bounds.
    list.Brow->SetColumnWidth(3, 123);
    list.setGeometry(31, 42, 500, 300);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(list.Brow->Grid, &esc);
    EXPECT_EQ(list.result(), mrCancel);
    return list.result();
  });
  window->btnKorrekturClick();
  EXPECT_EQ(window->ListWindowBounds, (std::array<std::int32_t, 4>{31, 42, 500, 300}));
  EXPECT_EQ(ContestDoor().Load().BandQsos[0], 9);

  // The band log: the picker offers the contest's bands on the current one;
  // Esc still takes the band selected in it.
  ui_.AnswerModal([&](ModalDialog& modal) {
       auto& picker = dynamic_cast<Tstdband&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
       EXPECT_EQ(picker.listband->count(), 3);
       EXPECT_EQ(ToCp1252(picker.listband->currentItem()->text()), "80 m");
       // The picker starts on 80 m, and row 1 is chosen before cancelling. The band list still
       // opens for 'c', with the bounds and the width 123 kept from the QSO list.
       picker.listband->setCurrentRow(1);
       return mrCancel;
     })
      .AnswerModal([&](ModalDialog& modal) {
        TKorrekturstd& list = ListWindowOf(modal);
        EXPECT_EQ(list.geometry(), QRect(31, 42, 500, 300));
        EXPECT_EQ(list.Band(), 'c');
        EXPECT_EQ(Calls(*list.Brow), (std::vector<std::string>{"OK1XY", "SP1AA"}));
        EXPECT_EQ(list.Brow->ColumnWidth(3), 123);
        return mrCancel;
      });
  window->btnBandlisteClick();
  EXPECT_EQ(ui_.PendingAnswers(), 0u);

  // Key 3 of the contest table finds the contest by its RecordId, so the widths and totals are
  // read back from the table itself.
  FindRecord(ContestTable, 3, LongToKeyStr(contest.RecordId));
  ASSERT_EQ(ShellStatus, 0);
  const ContestRecord stored = ContestDoor().Load();
  EXPECT_EQ(stored.LogColumnWidths[3], 123);
  EXPECT_EQ(stored.BandQsos[0], 9);
}

TEST_F(LogListTest, CallSearchListsABaseCallOrEveryCallWhenCancelled) {
  StoreContest();
  AddLoggedQso(1, "DL1ABC");
  AddLoggedQso(2, "9A1A");
  AddLoggedQso(3, "DL1ABC/P");
  AddLoggedQso(4, "OK1XY");
  auto window = Open();
  std::vector<std::string> shown;
  const auto listed = [&](ModalDialog& modal) {
    shown = Calls(*ListWindowOf(modal).Brow);
    return mrCancel;
  };
  // A cancelled search still opens the list with every call, in call order: "9A1A" comes before
  // "DL1ABC".
  ui_.AnswerModal(mrCancel).AnswerModal(listed);
  window->btnCallsucheClick();
  EXPECT_EQ(shown, (std::vector<std::string>{"9A1A", "DL1ABC", "DL1ABC/P", "OK1XY"}));

  ui_.AnswerModal([](ModalDialog& modal) {
       auto& search = dynamic_cast<TSucheQE&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
       // The search is typed in lower case and with /P, yet both DL1ABC and DL1ABC/P are listed.
       search.eSuche->SetValue(std::string("dl1abc/p"));
       search.btnStartClick();
       return mrOk;
     })
      .AnswerModal(listed);
  window->btnCallsucheClick();
  EXPECT_EQ(shown, (std::vector<std::string>{"DL1ABC", "DL1ABC/P"}));
}

TEST_F(LogListTest, PanelsFollowTheWindowsWidthAndHeight) {
  auto window = Open();
  TContestLogStd& w = *window;
  w.resize(1200, 800);
  w.FormResize();
  // At 1200 pixels wide the log panel starts at x 220 and is 1200 − 270 = 930 wide; at 900 wide it
  // keeps those 930.
  const int wide = w.panelContLog->width();
  EXPECT_EQ(w.panelContLog->x(), 220);
  EXPECT_EQ(wide, 1200 - 270);
  // From 801 to 950 pixels the panels keep their width.
  w.resize(900, 800);
  w.FormResize();
  EXPECT_EQ(w.panelContLog->width(), wide);
  // Above 700 pixels the log panel starts under the side menu's entry and
  // leaves as much room below.
  const int menuBottom = w.MenueBeenden->y() + w.MenueBeenden->height();
  EXPECT_EQ(w.panelContLog->y(), menuBottom);
  // With a height of 800, the panel's height is 800 minus twice the bottom edge of the menu entry.
  EXPECT_EQ(w.panelContLog->height(), 800 - 2 * menuBottom);
  EXPECT_EQ(w.panelEingabe->width(), wide);
  EXPECT_EQ(w.panelButtons->width(), wide);
}

TEST_F(LogListTest, LabelsShowTheFocusedFieldAndTheFieldUnderTheMouse) {
  auto window = Open();
  TContestLogStd& w = *window;
  // Teal is a label's resting colour, maroon its colour under the mouse, and red the colour of the
  // focused field's label.
  const QColor teal(0, 128, 128), red(255, 0, 0), maroon(128, 0, 0);
  const auto colour = [](const QLabel* label) { return label->palette().color(QPalette::WindowText); };
  const auto hover = [](QWidget* widget) {
    // A move at (2, 2) inside the widget counts as hovering; the label of the field hovered before
    // goes back to teal.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  };
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(w.eRSTr2, &in);
  EXPECT_EQ(colour(w.lRST2Name), red);

  hover(w.eCall);
  EXPECT_EQ(colour(w.leCall), maroon);
  hover(w.eDatum);
  EXPECT_EQ(colour(w.leCall), teal);
  EXPECT_EQ(colour(w.leDatum), maroon);
  hover(w.eRSTr2);  // the focused field's label stays red
  EXPECT_EQ(colour(w.leDatum), teal);
  EXPECT_EQ(colour(w.lRST2Name), red);
  hover(w.leZeit);  // a label under the mouse
  EXPECT_EQ(colour(w.leZeit), maroon);
}

// The log window of three programs with a few QSOs, for a look.
TEST_F(LogListTest, ScreenshotsOfThreeProgramsInUse) {
  // The build and the language flag are set back after the loop, so later tests see the values
  // from before.
  const KivBuild saved = CurrentBuild();
  const std::uint8_t language = LanguageFlag;
  for (KivBuild build : {KivBuild::Kivmvp, KivBuild::Kivagcw, KivBuild::Kivparty}) {
    SetCurrentBuild(build);
    contest = ContestRecord();
    contest.ContestCode = CurrentBuildProfile().ContestCode;
    contest.ContestName = std::string(BuildName(build));
    contest.StationCall = "DL1XYZ";
    contest.SentRstFree = contest.ReceivedRstFree = 255;
    StoreContest();
    InitContestRuleSet(rules, contest.ContestCode);
    AddLoggedQso(1, "DL1ABC", rules.BandLetters[0]);
    AddLoggedQso(2, "OK1XY", rules.BandLetters[0]);
    AddLoggedQso(3, "SP9ZZ", rules.BandLetters[0]);
    auto window = Open();
    window->show();
    window->resize(1000, 720);
    window->FormResize();
    EXPECT_EQ(Calls(*window->Brow).size(), 3u) << BuildName(build);
    EXPECT_TRUE(window->grab().save(
        QString::fromStdString(std::string(KIV_TEST_OUTPUT_DIR "/") + std::string(BuildName(build)) + "_logwindow.png")));
    window->hide();
  }
  SetCurrentBuild(saved);
  LanguageFlag = language;
}

}  // namespace
