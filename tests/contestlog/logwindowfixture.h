// The log window over a started database in a fresh folder: a contest of
// band 80 and 40 m, CW and SSB, with DOK and locator received, stored when
// the window opens; the clock stands at 05.02.2013 10:07:00 UTC, and the
// prefix file knows the "DL" calls.
#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <cstring>
#include <memory>

#include "clock.h"
#include "contestextrarecord.h"
#include "contestlogstd.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "databasedir.h"
#include "datafileopen.h"
#include "datatable.h"
#include "globalsettings.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "prefixfixture.h"
#include "prefixrecord.h"
#include "screentext.h"
#include "shellerror.h"

inline void Type(QWidget& widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&widget, &press);
  }
}

inline void Leave(QWidget& widget, Qt::FocusReason reason) {
  QFocusEvent out(QEvent::FocusOut, reason);
  QApplication::sendEvent(&widget, &out);
}

inline std::string Shown(const QLabel& label) { return ToCp1252(label.text()); }

class LogWindowTest : public DatabaseDirTest {
 protected:
  void SetUp() override {
    DatabaseDirTest::SetUp();
    SetFixedClock({2013, 2, 5, 10, 7, 0, 0});
    SetTimeZoneBiasOverride(0);
    UtcHourOffset = 0;
    ASSERT_TRUE(OpenContestFile());
    ASSERT_TRUE(OpenContestExtraFile());
    ASSERT_TRUE(OpenPrefixFile());
    prefixfixture::Add(PrefixTable, PrefixBuffer, prefixfixture::Entry("DL", "DL", 230, "Germany"));
    ClosePrefixFile();
    rules.ModeNames[0] = "CW";
    rules.ModeNames[1] = "SSB";
    rules.BandLetters[0] = 'b';
    rules.BandLetters[1] = 'c';
    rules.ReceivedKinds = {ExchangeKind::Dok, ExchangeKind::Locator, ExchangeKind::None};
    rules.MultiplierKindSet = {MkDok};
    contest.ContestCode = 'V';
    contest.ContestName = "Test";
    contest.StationCall = "DL1XYZ";
    contest.SentRstFree = contest.ReceivedRstFree = 255;
  }
  void TearDown() override {
    ClearFixedClock();
    ClearTimeZoneBiasOverride();
    UtcHourOffset = -2;
    OwnLocator.clear();
    DatabaseDirTest::TearDown();
  }

  // Stores the contest and its extra record; the buffers hold them.
  void StoreContest() {
    ClearRecordBuffer(ContestTable);
    contest.WriteTo(ContestBuffer);
    AddRecord(ContestTable);
    ASSERT_EQ(ShellStatus, 0);
    contest.ReadFrom(ContestBuffer);
    ClearRecordBuffer(ContestExtraTable);
    extra.RecordId = contest.RecordId;
    extra.WriteTo(ContestExtraBuffer);
    AddRecord(ContestExtraTable);
    ASSERT_EQ(ShellStatus, 0);
  }
  void AddQso(ContestQsoRecord qso) {
    ASSERT_TRUE(OpenContestLog(contest.RecordId));
    ClearRecordBuffer(QsoTable);
    qso.WriteTo(QsoBuffer);
    AddRecord(QsoTable);
    ASSERT_EQ(ShellStatus, 0);
    CloseContestLog();
  }
  std::unique_ptr<TContestLogStd> Open() {
    StoreContestIfNeeded();
    auto window = std::make_unique<TContestLogStd>(contest.RecordId, rules);
    opened_ = window.get();
    return window;
  }
  // The window as RunStdContestLog shows it: the first entry prepared.
  std::unique_ptr<TContestLogStd> OpenForEntry() {
    auto window = Open();
    window->PrepareNextQso();
    return window;
  }
  void StoreContestIfNeeded() {
    if (contest.RecordId == 0) StoreContest();
  }
  // The entry of the window opened last.
  ContestQsoRecord Entry() const { return opened_ ? opened_->EntryQso() : ContestQsoRecord(); }

  ContestRuleSet rules;
  ContestRecord contest;
  ContestExtraRecord extra;
  TContestLogStd* opened_ = nullptr;
};

