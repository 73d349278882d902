// Contests logged one after another in each kind of program, as the
// operator works them: each created with "Neu", logged and closed (the main
// window, hidden under the log, shows and lays itself out again), its
// after-log dialog closed with "Beenden"; then the first one started again
// with "Starten" while the main window is resized under its configuration
// dialog. Whatever the main window's list reads meanwhile, each close
// changes the records of its own contest alone.
#include <QApplication>
#include <functional>
#include <string>

#include "contestextrarecord.h"
#include "contestlogstd.h"
#include "contestrecord.h"
#include "fillconfigdialog.h"
#include "logtyping.h"
#include "programfixture.h"
#include "qvbitbtn.h"
#include "stdcontestwindows.h"
#include "wagrun.h"
#include "wagwindows.h"

namespace {

const char kStoreRefused[] = "Fehler bei Dateneingabe. Datensatz evtl. schon vorhanden.";

// The QSOs a contest's totals count: in its companion where the contest
// keeps them there.
int TotalQsos(const ContestRecord& contest, const ContestExtraRecord& extra) {
  int total = 0;
  if (contest.TotalsInExtraRecord) {
    for (const std::int32_t n : extra.BandQsos) total += n;
    return total;
  }
  for (const std::uint16_t n : contest.BandQsos) total += n;
  return total + contest.Band6Qsos + contest.Band7Qsos;
}

class ContestCloseTest : public ProgramTest, public ::testing::WithParamInterface<KivBuild> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (BuildProfileOf(GetParam()).WagModule) {
      SetFixedClock({2013, 10, 19, 16, 0, 0, 0});
      InstallWagModule();
    } else {
      SetContestWindows(&stdWindows_);
    }
  }
  bool Wag() const { return BuildProfileOf(GetParam()).WagModule; }

  // The configuration dialog of a new contest, filled under the name.
  int Configure(ModalDialog& modal, const std::string& name) {
    if (Wag()) return FillWagAndStart(modal, {.Name = name.c_str(), .ClockDateAndTime = true});
    return FillNamedAndStart(modal, name);
  }

  // The log window: the QSOs numbered first .. last - 1 logged, then closed.
  int Log(ModalDialog& modal, int first, int last) {
    QDialog& window = dynamic_cast<QtModalDialog&>(modal).Dialog();
    window.show();
    EXPECT_TRUE(Window().isHidden());
    for (int q = first; q < last; ++q) {
      const std::string call = "DL" + std::to_string(q + 1) + "A" + std::string(3, static_cast<char>('A' + q));
      if (Wag()) {
        LogWagQso(dynamic_cast<TContestLogWAG&>(window), call.c_str(), "B01", {2013, 10, 19, 16, 10 + q, 0, 0});
      } else {
        auto& log = dynamic_cast<TContestLogStd&>(window);
        EXPECT_TRUE(TypeQso(log, call, q, QString::asprintf("09%02d", 10 + q))) << call;
      }
    }
    window.hide();
    return mrCancel;
  }

  // The after-log dialog: the contest it shows, and "Beenden" stores it
  // without a box.
  template <class Dialog>
  int CloseAfterLog(ModalDialog& modal, const std::string& name) {
    auto& d = dynamic_cast<Dialog&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
    std::string shown;
    d.eName->GetValue(shown);
    EXPECT_EQ(shown, name);
    const std::size_t boxes = ui_.Texts(UiEventKind::Information).size();
    d.btnOK->click();
    EXPECT_EQ(ui_.Texts(UiEventKind::Information).size(), boxes) << ui_.Texts(UiEventKind::Information).back();
    EXPECT_NE(d.result(), 0) << "the store was refused";
    return d.result();
  }
  int AfterLog(ModalDialog& modal, const std::string& name) {
    return Wag() ? CloseAfterLog<TEingContestWAG>(modal, name) : CloseAfterLog<TEingContestStd>(modal, name);
  }

  // The configuration dialog opened by "Starten": the main window is
  // resized while it is open, then the contest is started.
  int ResizeAndStart(ModalDialog& modal) {
    ResizeMainWindow();
    QDialog& dialog = dynamic_cast<QtModalDialog&>(modal).Dialog();
    if (Wag()) {
      dynamic_cast<TEingContestWAG&>(dialog).btnstartClick();
    } else {
      dynamic_cast<TEingContestStd&>(dialog).btnstartClick();
    }
    return dialog.result();
  }

  // Runs `command` with its dialogs scripted: the contest `name` configured
  // by `configure`, `qsos` logged, closed and its after-log dialog ended.
  // Afterwards only that contest's records differ from before, and its
  // totals count `totalQsos`.
  void Work(const std::string& name, int qsos, int totalQsos, const ScriptedUi::ModalHandler& configure,
            const std::function<void()>& command) {
    SCOPED_TRACE(name);
    const StoredContests before = window_ ? Stored() : StoredContests{};
    ui_.AnswerModal(configure)
        .AnswerModal([this, qsos, totalQsos](ModalDialog& modal) { return Log(modal, totalQsos - qsos, totalQsos); })
        .AnswerModal([this, name](ModalDialog& modal) { return AfterLog(modal, name); });
    command();
    ASSERT_EQ(ui_.PendingAnswers(), 0u) << ::testing::PrintToString(ui_.Texts(UiEventKind::Information));
    const auto texts = ui_.Texts(UiEventKind::Information);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), kStoreRefused), 0);

    const StoredContests after = Stored();
    const std::int32_t id = after.IdOf(name);
    ASSERT_NE(id, 0);
    for (const auto& [other, bytes] : before.contests) {
      if (other == id) continue;
      EXPECT_EQ(after.contests.at(other), bytes) << "QZKK of contest " << other;
    }
    for (const auto& [other, bytes] : before.extras) {
      if (other == id) continue;
      EXPECT_EQ(after.extras.at(other), bytes) << "QZKZ of contest " << other;
    }
    EXPECT_EQ(TotalQsos(after.Contest(id), after.Extra(id)), totalQsos);
    EXPECT_TRUE(halts_.empty());
  }

  int RowOf(const std::string& name) {
    for (int row = 0; row < Rows(); ++row)
      if (RowText(row).rfind(" " + name + " ", 0) == 0) return row;
    ADD_FAILURE() << name << " is not listed";
    return 0;
  }

  StdContestWindows stdWindows_;
};

TEST_P(ContestCloseTest, EachClosedLogChangesOnlyItsOwnContest) {
  // Created in this order; listed Alpha, Mitte, Zulu.
  const auto named = [this](const std::string& name) {
    return [this, name](ModalDialog& modal) { return Configure(modal, name); };
  };
  Work("Zulu", 1, 1, named("Zulu"), [this] {
    Start(GetParam());
    Settle();
  });
  Work("Alpha", 2, 2, named("Alpha"), [this] { Window().btnNeuqz3Click(); });
  Work("Mitte", 1, 1, named("Mitte"), [this] { Window().btnNeuqz3Click(); });
  ASSERT_EQ(Rows(), 3);

  Highlight(RowOf("Alpha"));
  Work("Alpha", 1, 3, [this](ModalDialog& modal) { return ResizeAndStart(modal); },
       [this] { Window().btnAendernQz3Click(); });
}

INSTANTIATE_TEST_SUITE_P(ContestKinds, ContestCloseTest,
                         // Totals in the contest record, in its companion, and the WAG module.
                         ::testing::Values(KivBuild::Kivmvp, KivBuild::Kivbb, KivBuild::Kivwag),
                         [](const auto& info) { return std::string(BuildName(info.param)); });

}  // namespace
