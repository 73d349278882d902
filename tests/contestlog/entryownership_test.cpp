// The QSO being typed belongs to the operator: whatever the window, its
// lists and its dialogs do in between, a QSO typed with keys is stored as
// typed and shown. And every list deletes the row it highlights.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bandtable.h"
#include "callsearchwindow.h"
#include "contestlogstd.h"
#include "datafileopen.h"
#include "datatable.h"
#include "keystr.h"
#include "korrekturstd.h"
#include "logwindowfixture.h"
#include "programbuild.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "recorddoor.h"

namespace {

constexpr int kRecordIdKey = 4;

class EntryOwnershipTest : public LogWindowTest {
 protected:
  void SetUp() override {
    LogWindowTest::SetUp();
    contest.AutoDate = contest.AutoTime = 255;
    ASSERT_TRUE(OpenPrefixFile());
    prefixfixture::Add(PrefixTable, PrefixBuffer, prefixfixture::Entry("OK", "OK", 503, "Czech Republic"));
    prefixfixture::Add(PrefixTable, PrefixBuffer, prefixfixture::Entry("G", "G", 223, "England"));
    ClosePrefixFile();
  }
  void TearDown() override {
    SetCurrentBuild(KivBuild::Kivwag);
    LogWindowTest::TearDown();
  }

  // Fifty QSOs on both bands and both modes, German calls with DOK and
  // locator and foreign calls with a locator only; the last ones on 40 m
  // SSB, so that the window opens there.
  void AddLog() {
    StoreContestIfNeeded();
    for (int n = 1; n <= 50; ++n) {
      ContestQsoRecord q;
      const bool foreign = n % 5 == 0;
      const std::string digits = std::to_string(100 + n).substr(1);
      q.Call = foreign ? "G4" + std::string(1, static_cast<char>('A' + n % 26)) + digits : "DL" + digits + "AB";
      q.Band = n > 40 || n % 2 == 0 ? 'c' : 'b';
      q.Mode = n > 40 || n % 3 == 0 ? "SSB" : "CW";
      q.QsoDate = DateFromDMY(5, 2, 2013);
      q.QsoTime = 9 * 3600 + n * 60;
      q.QsoNumber = q.BandQsoNumber = q.BandSerial = n;
      q.ModeSerial = static_cast<std::uint16_t>(n);
      const std::string dok = foreign ? "" : "A" + digits;
      q.DokPart1 = dok;
      q.Locator = "JO31AA";
      q.Distance = 480;
      q.Prefix = foreign ? "G" : "DL";
      q.PrefixFixed = 1;
      q.QslReceived = 'J';
      q.NotCounted = static_cast<std::uint8_t>(n % 7 == 0);
      q.NameQth = "Hans;Berlin";
      q.Call2 = "DL0XX";
      q.SetSentExchange("599" + digits);
      q.SetReceivedExchange("579" + dok + "/JO31AA");
      AddQso(q);
    }
  }

  // The window as the operator meets it: the entry prepared on 80 m CW,
  // shown and active.
  std::unique_ptr<TContestLogStd> OpenShown() {
    auto w = OpenForEntry();
    w->show();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    w->SwitchBand('b');
    w->SwitchMode("CW");
    w->ShowingExchange = true;
    w->ShowQsoRecordInEntry();
    return w;
  }

  // Moves to the field, types the text over it with keys and presses Enter.
  // The window is active again, as after any dialog on the screen.
  static void TypeInto(TContestLogStd& w, TqvEdit& field, const QString& text) {
    QApplication::setActiveWindow(&w);
    w.SetActiveControl(&field);
    field.selectAll();
    QTest::keyClicks(&field, text);
    QTest::keyClick(&field, Qt::Key_Return);
  }

  // A foreign QSO typed with keys and stored by Enter in the time field;
  // the clock has ticked meanwhile.
  static void TypeQso(TContestLogStd& w, const QString& call) {
    TypeInto(w, *w.eCall, call);
    TypeInto(w, *w.eRSTr1, "579");
    TypeInto(w, *w.eRSTr3, "JO70AA");
    w.timerzeitTimer();
    TypeInto(w, *w.ezeit, w.ezeit->text());
  }

  static ContestQsoRecord LastStored() {
    ContestQsoRecord q;
    LastRecord(QsoTable, kRecordIdKey);
    if (ShellStatus == 0) q = QsoDoor().Load();
    return q;
  }
  static int Stored() { return UsedRecords(QsoTable); }
};

// What the entry showed before the QSO was typed.
struct ShownEntry {
  std::string Band, Mode, Date;
};

ShownEntry ShownOf(const TContestLogStd& w) { return {Shown(*w.lBand), Shown(*w.lMode), ToCp1252(w.eDatum->text())}; }

// The fields that typing and the window decide, by name.
std::vector<std::pair<std::string, std::string>> TypedFields(const ContestQsoRecord& q) {
  return {{"Call", q.Call},
          {"Band", ToBaender::NameOfCode(q.Band, false)},
          {"Mode", q.Mode},
          {"Received", q.GetReceivedExchange()},
          {"Sent", q.GetSentExchange().substr(0, 3)},
          {"DokPart1", q.DokPart1},
          {"DokPart2", q.DokPart2},
          {"Locator", q.Locator},
          {"Distance", std::to_string(q.Distance)},
          {"Prefix", q.Prefix},
          {"PrefixFixed", std::to_string(q.PrefixFixed)},
          {"QslReceived", std::to_string(q.QslReceived)},
          {"NotCounted", std::to_string(q.NotCounted)},
          {"NameQth", q.NameQth},
          {"Call2", q.Call2}};
}

// An action between two QSOs; a null one stands for the first showing of a
// window whose entry was prepared before (as RunStdContestLog does).
struct Action {
  const char* name;
  std::function<void(TContestLogStd&, ScriptedUi&)> run;
};

// Every way the window reads rows or opens a window between two QSOs.
const std::vector<Action>& Actions() {
  static const std::vector<Action> actions = {
      {"nothing", [](TContestLogStd&, ScriptedUi&) {}},
      {"first show", nullptr},
      {"list refresh", [](TContestLogStd& w, ScriptedUi&) { w.Brow->RefreshPage(); }},
      {"resize",
       [](TContestLogStd& w, ScriptedUi&) {
         w.resize(w.width() + 40, w.height() + 120);
         QApplication::processEvents();
       }},
      {"wheel over the list",
       [](TContestLogStd& w, ScriptedUi&) {
         const QPointF at(w.Brow->width() / 2.0, w.Brow->height() / 2.0);
         for (const int delta : {120, 120, -120}) {
           QWheelEvent wheel(at, w.Brow->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
           QApplication::sendEvent(w.Brow, &wheel);
         }
       }},
      {"call search cancelled",
       [](TContestLogStd& w, ScriptedUi& ui) {
         ui.AnswerModal(mrCancel).AnswerModal([](ModalDialog& modal) {
           auto& list = dynamic_cast<TKorrekturstd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
           list.show();
           QApplication::processEvents();
           return mrCancel;
         });
         QTest::keyClick(w.eCall, Qt::Key_F4);
       }},
      {"edit dialog closed",
       [](TContestLogStd& w, ScriptedUi& ui) {
         w.btnListeClick();
         ui.AnswerModal(mrCancel);
         w.EditQso(w.Brow);
       }},
      {"list-window delete",
       [](TContestLogStd& w, ScriptedUi& ui) {
         ui.AnswerModal([&ui](ModalDialog& modal) {
           auto& list = dynamic_cast<TKorrekturstd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
           list.show();
           QApplication::processEvents();
           ui.AnswerYesNo(true).AnswerYesNo(true);
           list.Brow->DeleteCurrent();
           return mrCancel;
         });
         w.btnKorrekturClick();
       }},
      {"import cancelled",
       [](TContestLogStd& w, ScriptedUi& ui) {
         ui.AnswerModal(mrCancel);
         w.btnadifimportClick();
       }},
      {"band list closed",
       [](TContestLogStd& w, ScriptedUi& ui) {
         ui.AnswerModal(mrCancel).AnswerModal(mrCancel);
         w.btnBandlisteClick();
       }},
  };
  return actions;
}

TEST_F(EntryOwnershipTest, AQsoTypedAfterAnyListOrWindowIsStoredAsTypedAndShown) {
  AddLog();
  std::vector<std::pair<std::string, std::string>> reference;
  int n = 0;
  for (const Action& action : Actions()) {
    SCOPED_TRACE(action.name);
    std::unique_ptr<TContestLogStd> w;
    if (action.run) {
      w = OpenShown();
      action.run(*w, ui_);
    } else {
      // Shown only now: FormShow fits and fills the list.
      w = OpenForEntry();
      w->SwitchBand('b');
      w->ShowingExchange = true;
      w->ShowQsoRecordInEntry();
      w->show();
      QApplication::setActiveWindow(w.get());
      QApplication::processEvents();
    }
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
    w->timerzeitTimer();  // the clock's next tick
    const ShownEntry shown = ShownOf(*w);
    EXPECT_EQ(shown.Band, ToBaender::NameOfCode('b', false));
    EXPECT_EQ(shown.Mode, "CW");
    const int before = Stored();
    const std::string call = "OK1A" + std::string(1, static_cast<char>('A' + n++));
    ui_.ClearEvents();
    TypeQso(*w, FromCp1252(call));
    ASSERT_EQ(Stored(), before + 1) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
    EXPECT_TRUE(ui_.Texts(UiEventKind::Information).empty()) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
    const ContestQsoRecord q = LastStored();
    EXPECT_EQ(q.Call, call);
    EXPECT_EQ(ToBaender::NameOfCode(q.Band, false), shown.Band);
    EXPECT_EQ(q.Mode, shown.Mode);
    EXPECT_EQ(FormatDatePicture("dd.mm.yyyy", q.QsoDate), shown.Date);
    EXPECT_EQ(q.GetReceivedExchange(), "579/JO70AA");
    std::vector<std::pair<std::string, std::string>> fields = TypedFields(q);
    fields.erase(fields.begin());  // the call differs by the row
    if (reference.empty())
      reference = fields;
    else
      EXPECT_EQ(fields, reference);
    w->hide();
  }
}

// kivoqrp's edit clears the work record: the entry after it is a prepared
// one on the window's band and mode, whatever the operator does next.
TEST_F(EntryOwnershipTest, InKivoqrpAQsoTypedAfterAnEditIsStoredAsShown) {
  AddLog();
  SetCurrentBuild(KivBuild::Kivoqrp);
  auto w = OpenShown();
  QTest::keyClick(w->eCall, Qt::Key_F5);  // the log list
  ui_.AnswerModal(mrCancel);              // "QSO ändern" closed with Esc
  w->EditQso(w->Brow);
  QTest::mouseClick(w->eCall, Qt::LeftButton);
  const ShownEntry shown = ShownOf(*w);
  const int before = Stored();
  TypeQso(*w, "OK1ZZ");
  ASSERT_EQ(Stored(), before + 1) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
  const ContestQsoRecord q = LastStored();
  EXPECT_EQ(q.Call, "OK1ZZ");
  EXPECT_EQ(ToBaender::NameOfCode(q.Band, false), shown.Band);
  EXPECT_EQ(shown.Band, ToBaender::NameOfCode('b', false));
  EXPECT_EQ(q.Mode, "CW");
  EXPECT_EQ(shown.Mode, "CW");
}

// Every text the window shows in its labels and entry fields, by name (the
// unnamed ones by their place among their kind).
std::vector<std::pair<std::string, std::string>> ShownTexts(const TContestLogStd& w) {
  std::vector<std::pair<std::string, std::string>> texts;
  int n = 0;
  for (const QLabel* label : w.findChildren<QLabel*>())
    texts.emplace_back(label->objectName().toStdString() + "#" + std::to_string(n++), ToCp1252(label->text()));
  for (const TqvEdit* edit : w.EntryEdits()) texts.emplace_back(edit->objectName().toStdString(), ToCp1252(edit->text()));
  return texts;
}

// The import cancelled with a half-typed QSO: every entry field and the
// score panel as before, the typed DOK's multiplier counted once, and the
// QSO is stored as typed when the operator goes on.
TEST_F(EntryOwnershipTest, ACancelledImportLeavesTheHalfTypedEntryAndThePanelAsTheyWere) {
  AddLog();
  auto w = OpenShown();
  const std::string stored = Shown(*w->Label19);
  TypeInto(*w, *w->eCall, "DL9NEW");
  w->SetActiveControl(w->eRSTr2);
  QTest::keyClicks(w->eRSTr2, "Z99");
  EXPECT_NE(Shown(*w->Label19), stored) << "the typed DOK counts as new";
  const std::vector<std::pair<std::string, std::string>> before = ShownTexts(*w);
  ui_.AnswerModal(mrCancel);
  w->btnadifimportClick();
  EXPECT_EQ(ShownTexts(*w), before);
  EXPECT_EQ(w->EntryQso().Call, "DL9NEW");
  EXPECT_EQ(w->EntryQso().Band, 'b');
  EXPECT_EQ(w->EntryQso().Mode, "CW");

  const int count = Stored();
  TypeInto(*w, *w->eRSTr2, "Z99");
  TypeInto(*w, *w->eRSTr3, "JO70AA");
  w->timerzeitTimer();
  TypeInto(*w, *w->ezeit, w->ezeit->text());
  ASSERT_EQ(Stored(), count + 1) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
  EXPECT_EQ(LastStored().Call, "DL9NEW");
  EXPECT_EQ(LastStored().GetReceivedExchange().substr(3), "Z99/JO70AA");
}

// The import button's click leaves the focus in the entry field that had
// it; after a cancelled import Enter moves on from there.
TEST_F(EntryOwnershipTest, ACancelledImportGivesTheFocusBackToTheFieldLeft) {
  auto w = OpenShown();
  TypeInto(*w, *w->eCall, "DL9NEW");
  w->SetActiveControl(w->eRSTr2);
  QTest::keyClicks(w->eRSTr2, "Z99");
  ui_.AnswerModal(mrCancel);
  QTest::mouseClick(w->btnadifimport, Qt::LeftButton);
  ASSERT_EQ(ui_.PendingAnswers(), 0u) << "the import dialog was shown";
  EXPECT_EQ(QApplication::focusWidget(), w->eRSTr2);
  EXPECT_EQ(w->eRSTr2->text().toStdString(), "Z99");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->eRSTr3);
}

// DIGITAL lets the operator type the mode into the field that stands in the
// mode label's place: a click reaches the field, and each QSO is stored and
// listed with the mode typed for it.
TEST_F(EntryOwnershipTest, EachQsoIsStoredAndListedWithTheFreeModeTypedForIt) {
  rules.ModeNames[2] = "DIGITAL";
  auto w = OpenShown();
  QTest::keyClick(w->eCall, Qt::Key_F7);
  ASSERT_TRUE(w->listmode->isVisible());
  QTest::keyClick(w->listmode, Qt::Key_Down);
  QTest::keyClick(w->listmode, Qt::Key_Down);
  QTest::keyClick(w->listmode, Qt::Key_Return);
  ASSERT_TRUE(w->emode->isVisible());
  EXPECT_FALSE(w->lMode->isVisible()) << "the field hides the mode label";
  const QPoint middle = w->emode->mapTo(w.get(), w->emode->rect().center());
  EXPECT_EQ(w->childAt(middle), w->emode) << "nothing stands in front of the field";

  int n = 0;
  for (const char* mode : {"RTTY", "PSK31"}) {
    SCOPED_TRACE(mode);
    QTest::mouseClick(w->emode, Qt::LeftButton);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, w->emode) << "the click gives the field the focus";
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused, mode);
    EXPECT_EQ(w->EntryQso().Mode, mode);
    const std::string call = "OK1F" + std::string(1, static_cast<char>('A' + n++));
    const int count = Stored();
    TypeQso(*w, FromCp1252(call));
    ASSERT_EQ(Stored(), count + 1) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
    const ContestQsoRecord q = LastStored();
    EXPECT_EQ(q.Call, call);
    EXPECT_EQ(q.Mode, mode);
    // The list's row: call, band, mode.
    const std::string row = w->BuildLogRow(q);
    const std::size_t at = row.find("; " + call + "; ");
    ASSERT_NE(at, std::string::npos) << row;
    EXPECT_NE(row.find("; " + std::string(mode) + "; ", at + call.size()), std::string::npos) << row;
  }
}

// Del in each list deletes the highlighted QSO, asks with its call, and the
// log is renumbered and rescored.
TEST_F(EntryOwnershipTest, DelInEachListDeletesTheHighlightedQsoByItsCall) {
  AddLog();
  struct ListCase {
    const char* name;
    std::function<void(TContestLogStd&, ScriptedUi&, const std::function<void(TqvBrow&)>&)> open;
  };
  const ListCase lists[] = {
      {"log list",
       [](TContestLogStd& w, ScriptedUi&, const std::function<void(TqvBrow&)>& del) {
         w.btnListeClick();
         del(*w.Brow);
       }},
      {"QSO list",
       [](TContestLogStd& w, ScriptedUi& ui, const std::function<void(TqvBrow&)>& del) {
         ui.AnswerModal([&](ModalDialog& modal) {
           auto& list = dynamic_cast<TKorrekturstd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
           list.show();
           QApplication::processEvents();
           del(*list.Brow);
           return mrCancel;
         });
         w.btnKorrekturClick();
       }},
      {"call search",
       [](TContestLogStd& w, ScriptedUi& ui, const std::function<void(TqvBrow&)>& del) {
         ui.AnswerModal([](ModalDialog& modal) {
             auto& search = dynamic_cast<TSucheQE&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
             search.eSuche->SetValue("DL02AB");
             search.btnStartClick();
             return mrOk;
           })
             .AnswerModal([&](ModalDialog& modal) {
               auto& list = dynamic_cast<TKorrekturstd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
               list.show();
               QApplication::processEvents();
               del(*list.Brow);
               return mrCancel;
             });
         w.btnCallsucheClick();
       }},
      {"band log",
       [](TContestLogStd& w, ScriptedUi& ui, const std::function<void(TqvBrow&)>& del) {
         ui.AnswerModal(mrCancel).AnswerModal([&](ModalDialog& modal) {
           auto& list = dynamic_cast<TKorrekturstd&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
           list.show();
           QApplication::processEvents();
           del(*list.Brow);
           return mrCancel;
         });
         w.btnBandlisteClick();
       }},
  };
  for (const ListCase& list : lists) {
    SCOPED_TRACE(list.name);
    auto w = OpenShown();
    const int before = Stored();
    std::string highlighted;
    ui_.ClearEvents();
    list.open(*w, ui_, [&](TqvBrow& brow) {
      // A row other than the current one of the table is highlighted.
      brow.LineUp();
      brow.LineUp();
      ASSERT_TRUE(brow.LoadCurrentRecord());
      highlighted = QsoDoor().Load().Call;
      LastRecord(QsoTable, kRecordIdKey);  // another QSO in the record buffer
      ui_.AnswerYesNo(true).AnswerYesNo(true);
      QTest::keyClick(brow.Grid, Qt::Key_Delete);
    });
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
    ASSERT_FALSE(highlighted.empty());
    const std::vector<std::string> questions = ui_.Texts(UiEventKind::Question);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_NE(questions[0].find(highlighted), std::string::npos) << questions[0];
    EXPECT_EQ(questions[1], "Eintrag " + highlighted + " l\xF6schen?");
    EXPECT_EQ(Stored(), before - 1);
    // The QSO numbers run from 1 without a gap, and none is the deleted one.
    std::vector<std::int32_t> numbers;
    for (FirstRecord(QsoTable, 13); ShellStatus == 0; NextRecord(QsoTable, 13)) {
      const ContestQsoRecord q = QsoDoor().Load();
      EXPECT_NE(q.Call, highlighted);
      numbers.push_back(q.QsoNumber);
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<std::int32_t>(i + 1));
    // The log list shows the log without the deleted QSO.
    w->Brow->RefreshPage();
    for (int r = 0; r < w->Brow->VisibleRows(); ++r)
      EXPECT_EQ(ToCp1252(w->Brow->CellText(1, r)).find(highlighted), std::string::npos);
    w->hide();
  }
}

// A DOK prefilled from the callbook, and a time shown by the last QSO, are
// replaced by what is typed over them.
TEST_F(EntryOwnershipTest, TypingOverAPrefilledDokOrAShownTimeReplacesIt) {
  contest.AutoTime = 0;
  AddLog();
  auto w = OpenShown();
  ClearRecordBuffer(CallbookTable);
  w->SetCallbookField(0, "DL7ABC");
  w->SetCallbookField(6, "V01");
  AddRecord(CallbookTable);
  ASSERT_EQ(ShellStatus, 0);
  // A first QSO with its time: the next entry shows that time.
  TypeInto(*w, *w->eCall, "DL6AAA");
  TypeInto(*w, *w->eRSTr1, "579");
  TypeInto(*w, *w->eRSTr2, "V02");
  TypeInto(*w, *w->eRSTr3, "JO62QM");
  ASSERT_EQ(QApplication::focusWidget(), w->ezeit);
  QTest::keyClicks(w->ezeit, "1100");
  QTest::keyClick(w->ezeit, Qt::Key_Return);
  ASSERT_EQ(LastStored().Call, "DL6AAA") << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));

  w->SetActiveControl(w->eCall);
  QTest::keyClicks(w->eCall, "DL7ABC");
  QTest::keyClick(w->eCall, Qt::Key_Tab);
  TypeInto(*w, *w->eRSTr1, "579");
  ASSERT_EQ(w->eRSTr2->text(), "V01") << "prefilled";
  ASSERT_EQ(QApplication::focusWidget(), w->eRSTr2);
  QTest::keyClicks(w->eRSTr2, "B36");
  QTest::keyClick(w->eRSTr2, Qt::Key_Tab);
  TypeInto(*w, *w->eRSTr3, "JO62QM");
  ASSERT_EQ(QApplication::focusWidget(), w->ezeit);
  ASSERT_FALSE(w->ezeit->text().isEmpty()) << "the last QSO's time is shown";
  QTest::keyClicks(w->ezeit, "1122");
  const int before = Stored();
  QTest::keyClick(w->ezeit, Qt::Key_Return);
  ASSERT_EQ(Stored(), before + 1) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
  const ContestQsoRecord q = LastStored();
  EXPECT_EQ(q.DokPart1, "B36");
  EXPECT_EQ(q.GetReceivedExchange(), "579B36/JO62QM");
  EXPECT_EQ(q.QsoTime, 11 * 3600 + 22 * 60);

  // A click places the cursor: the text stays and typing goes in there.
  w->eCall->setText("DL7AB");
  QTest::mouseClick(w->eCall, Qt::LeftButton, Qt::NoModifier, QPoint(w->eCall->width() - 3, w->eCall->height() / 2));
  QTest::keyClicks(w->eCall, "C");
  EXPECT_EQ(w->eCall->text(), "DL7ABC");
}

// An entry that cannot be stored says why when Enter asks to store it.
TEST_F(EntryOwnershipTest, AnEntryThatCannotBeStoredSaysWhy) {
  contest.AutoTime = 0;
  AddLog();
  struct Case {
    const char* call;
    const char* time;
    const char* message;
  } cases[] = {
      {"12ABC", "1122", "Fehler bei Rufzeichen-Angabe"},
      {"DL7XYZ", "22:14:00jo41ab", "Fehler bei Zeit-Angabe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    auto w = OpenShown();
    const int before = Stored();
    TypeInto(*w, *w->eCall, c.call);
    TypeInto(*w, *w->eRSTr1, "579");
    w->SetActiveControl(w->ezeit);
    w->ezeit->setText(c.time);
    ui_.ClearEvents();
    QTest::keyClick(w->ezeit, Qt::Key_Return);
    EXPECT_EQ(Stored(), before);
    const std::vector<std::string> notes = ui_.Texts(UiEventKind::Information);
    EXPECT_NE(std::find(notes.begin(), notes.end(), c.message), notes.end()) << ::testing::PrintToString(notes);
    w->hide();
  }
}

// After a refusal the operator corrects the call and leaves it: the exchange
// typed is shown again, in its edits only; no read-only twin shows its text
// over an edit that is shown.
TEST_F(EntryOwnershipTest, ARefusedEntryShowsNoTwinOverItsEdits) {
  contest.AutoTime = 0;
  AddLog();
  auto w = OpenShown();
  TypeInto(*w, *w->eCall, "12ABC");
  TypeInto(*w, *w->eRSTr1, "579");
  TypeInto(*w, *w->eRSTr2, "B36");
  w->SetActiveControl(w->ezeit);
  w->ezeit->setText("1122");
  const int before = Stored();
  QTest::keyClick(w->ezeit, Qt::Key_Return);
  ASSERT_EQ(Stored(), before);
  ASSERT_EQ(QApplication::focusWidget(), w->eCall) << "the refusal names the call";
  QTest::keyClick(w->eCall, Qt::Key_Return);
  ASSERT_EQ(w->eRSTr2->text(), "B36");
  const std::pair<QLabel*, QWidget*> twins[] = {{w->lCall, w->eCall},   {w->lRSTs1, w->eRSTs1}, {w->lRSTs2, w->eRSTs2},
                                                {w->lRSTr1, w->eRSTr1}, {w->lRSTr2, w->eRSTr2}, {w->lDatum, w->eDatum},
                                                {w->lZeit, w->ezeit}};
  for (const auto& [twin, edit] : twins)
    EXPECT_FALSE(twin->isVisible() && edit->isVisible())
        << twin->objectName().toStdString() << " \"" << twin->text().toStdString() << "\" over its edit";
}

}  // namespace
