/*
 * Checks the standard contest log window that LogWindowTest's Open() builds. Rules and contest
 * flags choose its layout, and the fields it shows reach the entry record, read back through
 * Entry(), as they are typed. What a field does on exit depends on the focus reason. Escape and
 * Return keep the window open. Resizing spreads the fields out once. Destroying the window, or
 * closing it through RunStdContestLog, closes the shared tables and sets their pointers back to
 * null.
 */
#include "contestlogstd.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "logwindowfixture.h"

#include "clock.h"
#include "contestextrarecord.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "databasedir.h"
#include "datafileopen.h"
#include "datatable.h"
#include "globalsettings.h"
#include "keystr.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "qtmodal.h"
#include "qvedit.h"
#include "screentext.h"
#include "shellerror.h"

namespace {

TEST_F(LogWindowTest, OpensItsFilesWithCaptionAndStartMode) {
  auto window = Open();
  EXPECT_EQ(ToCp1252(window->windowTitle()), "DL1XYZ  Logbuch (Contest : Test )");
  EXPECT_NE(QsoTable, nullptr);
  EXPECT_NE(CallbookTable, nullptr);
  EXPECT_NE(CallDataTable, nullptr);
  EXPECT_NE(PrefixTable, nullptr);
  EXPECT_EQ(window->CurrentMode, "CW");
  EXPECT_EQ(window->CurrentBand, 'b');
  EXPECT_EQ(window->listmode->count(), 2);
  EXPECT_EQ(window->listband->count(), 2);
  EXPECT_EQ(Shown(*window->lRST2Name), "&1 : DOK");
  EXPECT_EQ(Shown(*window->lRST3Name), "&2 : LOC");
  EXPECT_FALSE(window->eRSTr4->isVisibleTo(window.get()));
  EXPECT_FALSE(window->eRSTs2->isVisibleTo(window.get()));  // sent fields locked
  EXPECT_TRUE(window->lRSTs2->isVisibleTo(window.get()));
  EXPECT_TRUE(window->panelmulties->isVisibleTo(window.get()));
  EXPECT_FALSE(window->Panel2->isVisibleTo(window.get()));
  EXPECT_EQ(window->MultiplierGrid.size(), 8u * 14u);
  // A QsoTime of -1 means no time has been entered, and a text that is no time leaves it there.
  EXPECT_EQ(Entry().QsoTime, -1);
  // Destroying the window closes the tables it opened, so the global pointers become null again.
  window.reset();
  EXPECT_EQ(QsoTable, nullptr);
  EXPECT_EQ(CallbookTable, nullptr);
  EXPECT_EQ(PrefixTable, nullptr);
}

TEST_F(LogWindowTest, WithoutMultipliersOneRowHoldsTimeModeBandAndDate) {
  // An empty multiplier set hides panelmulties and moves the time and date edits into Panel2.
  rules.MultiplierKindSet = {};
  auto window = Open();
  EXPECT_TRUE(window->Panel2->isVisibleTo(window.get()));
  EXPECT_FALSE(window->panelmulties->isVisibleTo(window.get()));
  EXPECT_EQ(window->ezeit->parentWidget(), window->Panel2);
  EXPECT_EQ(window->eDatum->parentWidget(), window->Panel2);
  EXPECT_FALSE(window->leqso->isVisibleTo(window.get()));
  EXPECT_FALSE(window->lMulti[0]->isVisibleTo(window.get()));
}

TEST_F(LogWindowTest, OpensOnTheBandOfTheLastQsoAndCleansMarkerRecords) {
  StoreContest();
  ContestQsoRecord qso;
  qso.Call = "DL1ABC";
  qso.Band = 'c';
  qso.MultiText1 = qso.MultiText2 = "x";
  AddQso(qso);
  ContestQsoRecord marker;
  marker.BandChangeMark = 'c';
  marker.Prefix = "DL";
  marker.DokPart1 = "V01";
  AddQso(marker);
  auto window = Open();
  EXPECT_EQ(window->CurrentBand, 'c');
  // Index 4 finds the marker record. The window cleared its prefix and DOK but took its band from
  // the QSO stored before it.
  FindRecord(QsoTable, 4, LongToKeyStr(2));
  ASSERT_EQ(ShellStatus, 0);
  EXPECT_EQ(Entry().Prefix, "");
  EXPECT_EQ(Entry().DokPart1, "");
}

TEST_F(LogWindowTest, BandByTimeChoosesThePeriodsBandAtTheStart) {
  // With BandByTime set, the band comes from the period's band list, so CurrentBand is 'c' rather
  // than the 'b' that the first test opens on.
  contest.BandByTime = 255;
  rules.Periods[0] = {"05.02.2013", "", "10:00:00", "11:00:00", {'c'}};
  auto window = Open();
  EXPECT_EQ(window->CurrentBand, 'c');
}

TEST_F(LogWindowTest, TypedEntriesReachTheRecordAtOnce) {
  auto window = Open();
  ContestQsoRecord record = Entry();
  record.Mode = "CW";
  window->StoreEntry(record);
  // The space typed in the call becomes a slash, so "DL1ABC P" is stored as "DL1ABC/P".
  Type(*window->eCall, "DL1ABC P");
  EXPECT_EQ(Entry().Call, "DL1ABC/P");
  // In CW a two-digit report is completed to three digits, so "57" becomes "579".
  Type(*window->eRSTr1, "57");
  EXPECT_EQ(Entry().GetReceivedExchange(), "579");
  // The DOK field gets the focus first, so the check at EntryToRecord below runs as if the
  // operator were still in it.
  window->SetActiveControl(window->eRSTr2);
  Type(*window->eRSTr2, "V01");
  EXPECT_EQ(Entry().DokPart1, "V01");
  EXPECT_TRUE(ui_.Texts(UiEventKind::Information).empty());

  // J and a digit: refused while the field has the focus, the DOK stays.
  window->eRSTr2->setText("J12");
  // EntryToRecord refuses "J12" with a box and keeps the last valid DOK, V01, in the record.
  window->EntryToRecord();
  EXPECT_EQ(ui_.Texts(UiEventKind::Information), std::vector<std::string>{"Fehler bei DOK-Angabe"});
  EXPECT_EQ(Entry().DokPart1, "V01");

  // Leaving the field for another control is silent.
  ui_.ClearEvents();
  window->SetActiveControl(window->ezeit);
  Leave(*window->eRSTr2, Qt::TabFocusReason);
  EXPECT_TRUE(ui_.Texts(UiEventKind::Information).empty());
}

TEST_F(LogWindowTest, FieldExitsFollowTheFocusReason) {
  auto window = Open();
  window->ezeit->setText("9");
  Leave(*window->ezeit, Qt::ActiveWindowFocusReason);  // a box took the focus
  EXPECT_EQ(window->ezeit->text(), "9");
  // A Tab exit parses "9", which is no time, so QsoTime stays at -1.
  Leave(*window->ezeit, Qt::TabFocusReason);
  EXPECT_EQ(Entry().QsoTime, -1);  // "9" is no time
  window->ezeit->setText("1230");
  // A mouse exit turns "1230" into "12:30:00", that is 12*3600 + 30*60 = 45000 seconds.
  Leave(*window->ezeit, Qt::MouseFocusReason);
  EXPECT_EQ(window->ezeit->text(), "12:30:00");
  EXPECT_EQ(Entry().QsoTime, 12 * 3600 + 30 * 60);
}

TEST_F(LogWindowTest, ReportsFollowTheEntrysMode) {
  auto window = Open();
  ContestQsoRecord record = Entry();
  record.Mode = "SSB";
  window->StoreEntry(record);
  // In SSB the sent report is cut to two digits plus a space, so "599" is stored as "59 ".
  Type(*window->eRSTs1, "599");
  EXPECT_EQ(Entry().GetSentExchange(), "59 ");
}

TEST_F(LogWindowTest, EnterAndEscapeStayWithTheWindow) {
  auto window = Open();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &escape);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  // Neither key sent to the window ends it: the result stays 0.
  EXPECT_EQ(window->result(), 0);
  // Return in the call field is counted in EnterPressed instead.
  QApplication::sendEvent(window->eCall, &enter);
  EXPECT_EQ(window->EnterPressed, 1);
}

TEST_F(LogWindowTest, ClosingWritesTheRecordsBackAndShowsTheMainWindow) {
  StoreContestIfNeeded();
  QWidget mainWindow;
  mainWindow.setGeometry(30, 40, 900, 700);
  mainWindow.show();
  bool hiddenWhileOpen = false;
  QRect geometry;
  // The answer stands in for the dialog's loop. It records whether the main window was hidden and
  // what geometry the log window had.
  ui_.AnswerModal([&](ModalDialog& modal) {
    auto& window = dynamic_cast<TContestLogStd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
    window.show();
    hiddenWhileOpen = !mainWindow.isVisible();
    geometry = window.geometry();
    window.hide();
    return 0;
  });
  // On return the main window is shown again, the QSO table is closed, and ContestBuffer still
  // holds this contest's record.
  RunStdContestLog(&mainWindow, contest.RecordId, rules);
  EXPECT_TRUE(hiddenWhileOpen);
  EXPECT_EQ(geometry, mainWindow.geometry());
  EXPECT_TRUE(mainWindow.isVisible());
  EXPECT_EQ(QsoTable, nullptr);
  ContestRecord after;
  after.ReadFrom(ContestBuffer);
  EXPECT_EQ(after.RecordId, contest.RecordId);
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

}  // namespace

namespace {

TEST_F(LogWindowTest, EntryFieldsSpreadOnceWithTheWindowsWidth) {
  auto window = Open();
  window->resize(800, 600);
  window->FormResize();
  // An 800-pixel-wide window gives the entry panel a width of 630.
  EXPECT_EQ(window->panelEingabe->width(), 630);
  const QRect narrow = window->eCall->geometry();
  window->resize(1200, 800);
  window->FormResize();
  const QRect wide = window->eCall->geometry();
  EXPECT_GT(wide.width(), narrow.width());
  // A second FormResize at the same size leaves the call field where it was, so the spreading is
  // not applied twice.
  window->FormResize();
  EXPECT_EQ(window->eCall->geometry(), wide);
}

}  // namespace

namespace {

TEST_F(LogWindowTest, TwoStationEntryShowsBothRowsAndTheSecondCall) {
  // SwlEntryFlag 1 opens a second call field and the sent row for a two-station entry. The
  // received and sent rows both start at x 216.
  rules.SwlEntryFlag = 1;
  rules.SentKinds = {ExchangeKind::Dok, ExchangeKind::None, ExchangeKind::None};
  auto window = Open();
  TContestLogStd& w = *window;
  EXPECT_TRUE(w.eCall2->isVisibleTo(&w));
  EXPECT_TRUE(w.eRSTs2->isVisibleTo(&w));  // sent fields open for two stations
  EXPECT_EQ(w.eRSTs1->x(), 216);
  EXPECT_EQ(w.eRSTr1->x(), 216);
  EXPECT_EQ(w.eRSTr2->y(), w.eCall2->y());
  EXPECT_FALSE(w.btnNameqth->isVisibleTo(&w));
  // The caption stands above the row beside the call.
  EXPECT_LT(w.lRST2Name->y(), w.eRSTs2->y());

  ContestQsoRecord record = Entry();
  record.Mode = "SSB";
  window->StoreEntry(record);
  // In this mode the sent-row fields feed the received exchange ("57" and "V01" give "57 V01").
  // The received report becomes the sent exchange, with "59" stored as "59 " in SSB.
  Type(*w.eRSTs1, "57");
  Type(*w.eRSTs2, "V01");
  Type(*w.eRSTr1, "59");
  EXPECT_EQ(Entry().GetReceivedExchange(), "57 V01");
  EXPECT_EQ(Entry().GetSentExchange(), "59 ");
}

TEST_F(LogWindowTest, FixedReportsShowAsLabels) {
  // With SentRstFree 0 the sent report can't be edited, so a label takes the edit's place while
  // the received edit stays visible.
  contest.SentRstFree = 0;
  auto window = Open();
  EXPECT_FALSE(window->eRSTs1->isVisibleTo(window.get()));
  EXPECT_TRUE(window->lRSTs1->isVisibleTo(window.get()));
  EXPECT_TRUE(window->eRSTr1->isVisibleTo(window.get()));
}

}  // namespace
