// Enter in the WAG log window with the date and time typed by hand: Enter
// walks the operator through the entry without a word while a field ahead
// still lacks, a box comes only at the Enter that asks to store and names
// the first field on the way that is wrong or missing, which then holds the
// focus with its text selected; a prefilled field is replaced by what is
// typed into it.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "contestqsorecord.h"
#include "contestrecord.h"
#include "contlogwag.h"
#include "datafileopen.h"
#include "datatable.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "prefixfixture.h"
#include "qtmodal.h"
#include "qvedit.h"
#include "shellerror.h"
#include "wagentry.h"
#include "wagwindowfixture.h"

namespace {

class WagEnterTest : public WagWindowTest {
 protected:
  void SetUp() override {
    WagWindowTest::SetUp();
    ASSERT_TRUE(OpenPrefixFile());
    for (const char* prefix : {"DL", "DM"})
      prefixfixture::Add(PrefixTable, PrefixBuffer, prefixfixture::Entry(prefix, "DL", 230, "Germany"));
    ClosePrefixFile();
  }

  // A contest of the category with date and time typed and both RSTs
  // preset, its log empty; runs its window shown and active with `steps`.
  void InLogWindow(char category, const std::function<void(TContestLogWAG&)>& steps) {
    ClearRecordBuffer(ContestTable);
    ContestRecord c;
    c.ContestCode = 'W';
    c.ContestName = "WAG 2013";
    c.WagCategory = category;
    c.Category = 3;
    c.WriteTo(ContestBuffer);
    AddRecord(ContestTable);
    ASSERT_EQ(ShellStatus, 0);
    c.ReadFrom(ContestBuffer);
    bool ran = false;
    ui_.AnswerModal([&](ModalDialog& modal) {
      auto& w = dynamic_cast<TContestLogWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
      w.show();
      w.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
      steps(w);
      ran = true;
      return mrCancel;
    });
    RunWagLog(&mainWindow_, c.RecordId, category);
    EXPECT_TRUE(ran);
    CloseContestLog();
  }

  static std::map<std::string, TqvEdit*> Fields(TContestLogWAG& w) {
    return {{"call", w.eCall}, {"dok", w.eRSTr2}, {"heard", w.eRSTs2}, {"call2", w.eCall2},
            {"time", w.ezeit}, {"date", w.eDatum}};
  }
  static std::string NameOf(TContestLogWAG& w, const QWidget* focused) {
    for (const auto& [name, field] : Fields(w))
      if (field == focused) return name;
    return focused ? focused->metaObject()->className() : "nothing";
  }
  static std::map<std::string, std::string> Texts(TContestLogWAG& w) {
    std::map<std::string, std::string> texts;
    for (const auto& [name, field] : Fields(w)) texts[name] = field->text().toStdString();
    return texts;
  }
  // The caption of the field with the focus is red, no other.
  static void ExpectOnlyTheFocusedCaptionRed(TContestLogWAG& w) {
    const QLabel* focused = w.CaptionOf(QApplication::focusWidget());
    for (const QLabel* caption : {w.leCall, w.leRSTs, w.leRSTr, w.leCall2, w.leDatum, w.leZeit}) {
      EXPECT_EQ(caption->palette().color(QPalette::WindowText) == QColor(255, 0, 0), caption == focused)
          << caption->text().toStdString();
    }
  }
  static std::vector<ContestQsoRecord> Stored() {
    std::vector<ContestQsoRecord> qsos;
    for (FirstRecord(QsoTable, 13); ShellStatus == 0; NextRecord(QsoTable, 13)) {
      ContestQsoRecord q;
      q.ReadFrom(QsoBuffer);
      if (q.BandChangeMark == 0) qsos.push_back(q);
    }
    return qsos;
  }
};

const std::int32_t kDay = DateFromDMY(17, 10, 2013);
constexpr std::int32_t Hhmm(int h, int m) { return h * 3600 + m * 60; }

// Each row is one QSO typed with keys, field after field as Enter leads,
// into the focused field without clearing it; the rows of a category run in
// one window, in order. A row stores its QSO, or gives one box at its last
// Enter and leaves the focus in the field it names with its text selected
// and every field as it was; Esc then starts the next row afresh.
TEST_F(WagEnterTest, EnterLeadsThroughTheEntryAndOnlyTheStoringEnterRefuses) {
  struct Step {
    const char* field;  // where the focus is before the keys
    const char* keys;
  };
  struct Row {
    const char* what;
    char category;
    std::vector<Step> steps;
    const char* box;  // "" when the QSO is stored
    const char* refused;
    // The stored QSO; left out on a refused row.
    const char* call = nullptr;
    const char* received = nullptr;
    const char* sent = nullptr;
    const char* call2 = nullptr;
    std::int32_t time = 0;
  };
  const std::vector<Row> rows = {
      {"D malformed call", 'D', {{"call", "12ABC"}}, "ung\xFCltiges Rufzeichen", "call"},
      {"D first QSO", 'D',
       {{"call", "DL1AAA"}, {"dok", "A01"}, {"time", "1234"}, {"date", "17.10."}},
       "", "", "DL1AAA", "599A01", nullptr, "", Hhmm(12, 34)},
      {"D a number, the date kept", 'D',
       {{"call", "DL2BBB"}, {"dok", "12"}, {"time", "1235"}},
       "", "", "DL2BBB", "599012", nullptr, "", Hhmm(12, 35)},
      {"D one character, stored as typed", 'D', {{"call", "DL3XXX"}, {"dok", "X"}, {"time", "1236"}},
       "", "", "DL3XXX", "599X", nullptr, "", Hhmm(12, 36)},
      {"A first QSO", 'A',
       {{"call", "DL3CCC"}, {"dok", "B36"}, {"time", "1236"}, {"date", "17.10."}},
       "", "", "DL3CCC", "599B36", nullptr, "", Hhmm(12, 36)},
      {"A one-letter DOK", 'A', {{"call", "DL4DDD"}, {"dok", "X"}, {"time", "1237"}}, "DOK zu kurz", "dok"},
      {"A DOK left out", 'A', {{"call", "DL4DDD"}, {"dok", ""}, {"time", "1237"}}, "DOK fehlt", "dok"},
      {"A bad time", 'A', {{"call", "DL4DDD"}, {"dok", "B36"}, {"time", "2570"}}, "Uhrzeit ung\xFCltig", "time"},
      {"E first QSO, the time before the date", 'E',
       {{"call", "DL5EEE"}, {"heard", "C01"}, {"call2", "OK1XY"}, {"time", "1238"}, {"date", "17.10."}},
       "", "", "DL5EEE", "599", "599C01", "OK1XY", Hhmm(12, 38)},
      {"E the date kept", 'E',
       {{"call", "DL6FFF"}, {"heard", "C02"}, {"call2", "OK2XY"}, {"time", "1239"}},
       "", "", "DL6FFF", "599", "599C02", "OK2XY", Hhmm(12, 39)},
      {"E call 2 left out", 'E',
       {{"call", "DL7GGG"}, {"heard", "C03"}, {"call2", ""}, {"time", "1240"}},
       "Call 2 fehlt", "call2"},
  };
  for (const char category : {'D', 'A', 'E'}) {
    InLogWindow(category, [&](TContestLogWAG& w) {
      std::size_t stored = 0;
      for (const Row& row : rows) {
        if (row.category != category) continue;
        SCOPED_TRACE(row.what);
        ui_.ClearEvents();
        std::map<std::string, std::string> before;
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
          const Step& step = row.steps[i];
          ASSERT_EQ(NameOf(w, QApplication::focusWidget()), step.field) << "step " << i;
          QTest::keyClicks(QApplication::focusWidget(), step.keys);
          before = Texts(w);
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
          if (i + 1 < row.steps.size()) {
            ASSERT_EQ(ui_.Texts(UiEventKind::Information).size(), 0u) << "step " << i;
            ExpectOnlyTheFocusedCaptionRed(w);
          }
        }
        if (*row.box) {
          EXPECT_EQ(ui_.Texts(UiEventKind::Information), (std::vector<std::string>{row.box}));
          EXPECT_EQ(Stored().size(), stored);
          TqvEdit* refused = Fields(w)[row.refused];
          EXPECT_EQ(NameOf(w, QApplication::focusWidget()), row.refused);
          EXPECT_EQ(refused->selectedText(), refused->text());
          // Nothing typed is lost: the field the last Enter left only
          // completed (a time "1237" reads "12:37:00"), a bad time kept.
          std::map<std::string, std::string> after = Texts(w);
          const std::string last = row.steps.back().field;
          if (last == "time" && std::string(row.refused) != "time") {
            EXPECT_EQ(after[last], "12:" + std::string(row.steps.back().keys + 2) + ":00");
            after[last] = before[last];
          }
          EXPECT_EQ(after, before);
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
          continue;
        }
        EXPECT_EQ(ui_.Texts(UiEventKind::Information).size(), 0u);
        const std::vector<ContestQsoRecord> qsos = Stored();
        ASSERT_EQ(qsos.size(), ++stored);
        const ContestQsoRecord& q = qsos.back();
        EXPECT_EQ(q.Call, row.call);
        EXPECT_EQ(q.ReceivedExchange1, row.received);
        if (row.sent) {
          EXPECT_EQ(q.SentExchange1, row.sent);
        }
        EXPECT_EQ(q.Call2, row.call2);
        EXPECT_EQ(q.QsoDate, kDay);
        EXPECT_EQ(q.QsoTime, row.time);
        // A fresh entry with the focus on the call, the date kept.
        EXPECT_EQ(QApplication::focusWidget(), w.eCall);
        EXPECT_EQ(w.eDatum->text().toStdString(), "17.10.2013");
        ExpectOnlyTheFocusedCaptionRed(w);
      }
    });
  }
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

// The DOK the callbook knows arrives in the received number after the call
// was left with Enter; typed over, the stored QSO holds the typed DOK once.
TEST_F(WagEnterTest, APrefilledDokTypedOverIsStoredOnce) {
  struct Case {
    char category;
    const char* known;
    const char* typed;
  } const cases[] = {{'A', "Y23", "Y23"}, {'D', "A01", "A01"}, {'A', "Y23", "B36"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.category) + " " + c.typed);
    InLogWindow(c.category, [&](TContestLogWAG& w) {
      ASSERT_TRUE(StoreWagCallbookDok("DM3XY", c.known));
      QTest::keyClicks(w.eCall, "DM3XY");
      QTest::keyClick(w.eCall, Qt::Key_Return);
      ASSERT_EQ(QApplication::focusWidget(), w.eRSTr2);
      EXPECT_EQ(w.eRSTr2->text().toStdString(), c.known);
      EXPECT_EQ(w.eRSTr2->selectedText().toStdString(), c.known);
      for (const char* keys : {c.typed, "1234", "17.10."}) {
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      }
      const std::vector<ContestQsoRecord> qsos = Stored();
      ASSERT_EQ(qsos.size(), 1u);
      EXPECT_EQ(qsos[0].ReceivedExchange1, std::string("599") + c.typed);
    });
  }
  EXPECT_EQ(ui_.Texts(UiEventKind::Information), std::vector<std::string>{});
}

}  // namespace
