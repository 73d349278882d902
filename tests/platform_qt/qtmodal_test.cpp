#include "helpcontext.h"
#include "qtmodal.h"
#include "qtuiservice.h"
#include "runloop.h"
#include "scriptedui.h"

#include <qpa/qwindowsysteminterface.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QShortcut>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QLineEdit>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(QtModal, ScriptReachesTheQtDialog) {
  ScriptedUi ui;
  QDialog dialog;
  dialog.setWindowTitle(QString::fromUtf8("Zeitangabe \u00DCbersicht"));
  auto* field = new QLineEdit(&dialog);
  ui.AnswerModal([](ModalDialog& d) {
    auto& qt = dynamic_cast<QtModalDialog&>(d).Dialog();
    qt.findChild<QLineEdit*>()->setText("12:00");
    return mrOk;
  });
  EXPECT_EQ(ShowModal(dialog), mrOk);
  EXPECT_EQ(field->text(), "12:00");
  EXPECT_EQ(ui.Texts(UiEventKind::Modal), std::vector<std::string>{"Zeitangabe \xDC" "bersicht"});
}

// Ends the application's loop with 99 unless the test is over first.
struct LoopGuard {
  explicit LoopGuard(int milliseconds) {
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    timer.start(milliseconds);
  }
  QTimer timer;
};

// A modal window run by its own loop: keys still sent to it as it closes
// reach the field that has the focus once the caller is done, in order; its
// close as the last shown window ends nothing, and the main window's close
// ends the loop.
TEST(QtModal, AClosingWindowHandsItsKeysOnAndOnlyTheMainWindowsCloseEndsTheLoop) {
  QWidget owner;
  owner.setWindowModality(Qt::ApplicationModal);
  auto* field = new QLineEdit(&owner);
  field->setFocus();
  QDialog dialog;
  dialog.setModal(true);
  QTimer closeOnceTyped;
  QObject::connect(&closeOnceTyped, &QTimer::timeout, [&] {
    if (field->text() == "DL2XYZ") owner.close();
  });
  QTimer::singleShot(0, [&] {
    owner.hide();  // the dialog is the only window shown
    QTimer::singleShot(0, &dialog, [&dialog] {
      // Closed as by its title bar, the keys typed behind still on their way.
      QWindow* window = dialog.windowHandle();
      for (const QChar c : QStringLiteral("DL2XYZ"))
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, c.unicode(), Qt::NoModifier, c));
      dialog.close();
    });
    EXPECT_EQ(ExecModal(dialog), QDialog::Rejected);
    owner.show();
    field->clear();
    closeOnceTyped.start(5);
  });
  const LoopGuard guard(5000);
  EXPECT_EQ(RunMainWindow(owner), 0);
  EXPECT_EQ(field->text(), "DL2XYZ");
  EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed()) << "put back";
}

// The window manager closes the main window while the box that a key opens
// comes up (its close is queued behind the key), and the box is answered
// later, its "Ja" closing the main window once more: the loop ends, and the
// program never runs on without a window.
TEST(QtModal, TheMainWindowClosedAsABoxComesUpEndsTheLoop) {
  QWidget main;
  QTimer::singleShot(0, [&] {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(main.windowHandle());
    QMessageBox box(QMessageBox::Question, "Best\u00E4tigung", "Programm beenden?",
                    QMessageBox::Yes | QMessageBox::No, &main);
    QTimer::singleShot(1000, &box, [&box] { box.done(QMessageBox::Yes); });
    if (ExecModal(box) == QMessageBox::Yes) main.close();
  });
  const LoopGuard guard(5000);
  EXPECT_EQ(RunMainWindow(main), 0);
  EXPECT_FALSE(main.isVisible());
}

// Keys the window system sends as a modal window closes, keys that come in
// while the held ones are handed on, and keys queued behind a key that opens a
// window reach the window they were typed for whole and in order: an Enter
// handed on that opens a box hands the keys behind it to the box, a key that
// opens a popup menu or a file dialog hands them to the menu or the dialog, a
// box that Qt code opens with its own exec() and a combo box's list take
// theirs alike, and those behind the window's own closing key come back to the
// field. None of them is taken as a shortcut of the field's window.
struct HandOnCase {
  const char* name;
  QString toClosingWindow;  // sent to the dialog's window as it closes
  QString duringHandOn;     // sent to the owner's window once the caller goes on
  QString field;            // the owner's field at the end
  QStringList opened;       // what each window the field opened took
  bool queued = false;      // toClosingWindow is queued by the window system for the owner instead
};

// Characters of the case texts that stand for keys without text.
constexpr QChar kF2 = u'\x02';    // opens a popup menu
constexpr QChar kF3 = u'\x03';    // opens a save dialog
constexpr QChar kF4 = u'\x04';    // opens a question box by its own exec()
constexpr QChar kF5 = u'\x05';    // opens a dialog with a combo box
constexpr QChar kDown = u'\x0e';
constexpr QChar kAltDown = u'\x0f';  // opens a combo box's list
constexpr QChar kEscape = u'\x1b';

// The owner's field: Enter opens a box, F2 a popup menu, F3 a save dialog,
// F4 a question box the way Qt opens its own, F5 a dialog with a combo box;
// each records what it took.
class OpeningField : public QLineEdit {
 public:
  OpeningField(QWidget* parent, QString folder) : QLineEdit(parent), folder_(std::move(folder)) {
    connect(this, &QLineEdit::returnPressed, this, [this] { OpenBox(); });
  }
  QStringList opened;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_F2) return OpenMenu();
    if (event->key() == Qt::Key_F3) return OpenSaveDialog();
    if (event->key() == Qt::Key_F4) return AskAsQtDoes();
    if (event->key() == Qt::Key_F5) return OpenComboDialog();
    QLineEdit::keyPressEvent(event);
  }

 private:
  void OpenBox() {
    QDialog box(window());
    auto* boxField = new QLineEdit(&box);
    QObject::connect(boxField, &QLineEdit::returnPressed, &box, &QDialog::accept);
    QTimer::singleShot(3000, &box, &QDialog::reject);  // a box whose Enter never comes
    ExecModal(box);
    opened << "box:" + boxField->text();
  }
  void OpenMenu() {
    QMenu menu(this);
    QString chosen = "-";
    menu.addAction("eins", [&] { chosen = "eins"; });
    menu.addAction("zwei", [&] { chosen = "zwei"; });
    QTimer::singleShot(3000, &menu, &QMenu::close);
    ExecMenu(menu, mapToGlobal(QPoint(0, height())));
    opened << "menu:" + chosen;
  }
  void OpenSaveDialog() {
    QtUiService ui;
    FileDialogRequest request;
    request.title = "Speichern unter";
    request.initialDirectory = folder_.toStdString();
    request.filter = "Alle Dateien|*.*";
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(5000);
    const std::optional<std::string> file = ui.ChooseSaveFile(request);
    opened << "file:" + (file ? QFileInfo(QString::fromStdString(*file)).fileName() : QString("-"));
  }
  // As a print dialog asks before it overwrites a file: not through ExecModal.
  void AskAsQtDoes() {
    QMessageBox box(QMessageBox::Question, "Drucken", "Datei ersetzen?", QMessageBox::Yes | QMessageBox::No,
                    window());
    box.setDefaultButton(QMessageBox::Yes);
    QTimer::singleShot(3000, &box, &QDialog::reject);
    opened << (box.exec() == QMessageBox::Yes ? "question:yes" : "question:no");
  }
  // The list's Return chooses its item and leaves the dialog open; the
  // dialog's default button would accept it.
  void OpenComboDialog() {
    QDialog dialog(window());
    auto* combo = new QComboBox(&dialog);
    combo->addItems({"eins", "zwei", "drei"});
    auto* ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(combo);
    layout->addWidget(ok);
    combo->setFocus();
    QTimer::singleShot(3000, &dialog, &QDialog::reject);
    const int result = ExecModal(dialog);
    opened << "combo:" + combo->currentText() + (result == QDialog::Accepted ? ":ok" : "");
  }
  QString folder_;
};

class QtModalHandOn : public ::testing::TestWithParam<HandOnCase> {};

TEST_P(QtModalHandOn, KeysReachTheWindowTheyWereTypedFor) {
  const HandOnCase& c = GetParam();
  QTemporaryDir folder;
  QWidget owner;
  owner.setWindowModality(Qt::ApplicationModal);  // as a log window runs
  auto* field = new OpeningField(&owner, folder.path());
  int shortcuts = 0;
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &owner);
  QObject::connect(escape, &QShortcut::activated, [&] { ++shortcuts; });
  owner.show();
  QApplication::setActiveWindow(&owner);
  field->setFocus();
  // The row starts once the relay has let go: a hold left by the row before
  // or begun by the owner's show would take the keys of any row.
  ASSERT_TRUE(RunLoopUntil([] { return !KeysHeld(); }, 5000));

  struct Key {
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  };
  const auto keyOf = [](QChar c) -> Key {
    if (c == QLatin1Char('\r')) return {Qt::Key_Return, "\r"};
    if (c == kF2) return {Qt::Key_F2, {}};
    if (c == kF3) return {Qt::Key_F3, {}};
    if (c == kF4) return {Qt::Key_F4, {}};
    if (c == kF5) return {Qt::Key_F5, {}};
    if (c == kDown) return {Qt::Key_Down, {}};
    if (c == kAltDown) return {Qt::Key_Down, {}, Qt::AltModifier};
    if (c == kEscape) return {Qt::Key_Escape, "\x1b"};
    return {c.toUpper().unicode(), QString(c)};
  };
  const auto send = [&](QWindow* window, const QString& keys) {
    for (const QChar c : keys) {
      const Key key = keyOf(c);
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(window, new QKeyEvent(type, key.key, key.modifiers, key.text));
    }
  };
  QDialog dialog(&owner);  // kept to the end: its window still holds the keys sent to it
  if (c.queued) {
    // Taken from the window system in one go, as after a pause of the program.
    for (const QChar ch : c.toClosingWindow) {
      const Key key = keyOf(ch);
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            owner.windowHandle(), type, key.key, key.modifiers, key.text);
    }
  } else {
    QTimer::singleShot(0, &dialog, [&] {
      send(dialog.windowHandle(), c.toClosingWindow);
      dialog.done(QDialog::Accepted);
    });
    EXPECT_EQ(ExecModal(dialog), QDialog::Accepted);
  }
  send(owner.windowHandle(), c.duringHandOn);
  EXPECT_TRUE(RunLoopUntil([&] { return field->text() == c.field && field->opened == c.opened; }, 8000))
      << "field \"" << field->text().toStdString() << "\", opened \"" << field->opened.join('|').toStdString() << '"';
  EXPECT_EQ(shortcuts, 0);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), &owner);
  EXPECT_TRUE(RunLoopUntil([] { return !KeysHeld(); }, 5000));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QtModalHandOn,
    ::testing::Values(
        HandOnCase{"AfterTheClose", "DL1ABC", "", "DL1ABC", {}},
        HandOnCase{"AfterTheCloseAndDuringTheHandOn", "DL1", "ABC", "DL1ABC", {}},
        HandOnCase{"AnEnterThatOpensABox", "DL1\r599\rAB", "C", "DL1ABC", {"box:599"}},
        HandOnCase{"TwoBoxesInTurn", "A\rB\rC\rD\rE", "", "ACE", {"box:B", "box:D"}},
        HandOnCase{"AKeyThatOpensAMenu", QString("DL1") + kF2 + kDown + kDown + "\rAB", "C", "DL1ABC",
                   {"menu:zwei"}},
        HandOnCase{"AMenuClosedByEscape", QString("DL1") + kF2 + kEscape + "AB", "", "DL1AB", {"menu:-"}},
        HandOnCase{"AKeyThatOpensAFileDialog", QString("DL1") + kF3 + "x.txt\rAB", "", "DL1AB", {"file:x.txt"}},
        HandOnCase{"AFileDialogClosedByEscape", QString("DL1") + kF3 + kEscape + "AB", "", "DL1AB", {"file:-"}},
        HandOnCase{"ABoxQtOpensByItsOwnExec", QString("DL1") + kF4 + "\rAB", "C", "DL1ABC", {"question:yes"}},
        HandOnCase{"AComboBoxListOpenedByAHeldKey", QString("DL1") + kF5 + kAltDown + kDown + "\r" + kEscape + "AB",
                   "", "DL1AB", {"combo:zwei"}},
        HandOnCase{"QueuedBehindTheKeyThatOpensABox", "DL1\r599\rAB", "", "DL1AB", {"box:599"}, true},
        HandOnCase{"QueuedEscapeClosesTheBoxAlone", QString("DL1\r59") + kEscape + "AB", "", "DL1AB", {"box:59"},
                   true}),
    [](const ::testing::TestParamInfo<HandOnCase>& info) { return info.param.name; });

TEST(QtModal, PopupItemsLeaveOutSeparatorsAndDisabledActionsAndTheChoiceRuns) {
  ScriptedUi ui;
  QMenu menu;
  int triggered = 0;
  menu.addAction("Papierlog", [&] { triggered = 1; });
  menu.addSeparator();
  menu.addAction("STF-Datei", [&] { triggered = 2; })->setEnabled(false);
  menu.addAction(QString::fromUtf8("EDI-Datei (empfohlen)"), [&] { triggered = 3; });
  ui.AnswerPopup(1);
  EXPECT_EQ(PopupMenu(menu, QPoint(5, 5)), 1);
  EXPECT_EQ(triggered, 3);
  EXPECT_EQ(ui.Texts(UiEventKind::Popup), std::vector<std::string>{"Papierlog|EDI-Datei (empfohlen)"});
}

TEST(HelpContext, NearestParentWithAContextAnswersAndTheHookShowsIt) {
  QWidget form;
  QWidget panel(&form);
  QWidget button(&panel);
  EXPECT_EQ(InheritedHelpContext(button), 0);
  SetHelpContext(form, 1);
  EXPECT_EQ(InheritedHelpContext(button), 1);
  SetHelpContext(panel, 100200003);
  EXPECT_EQ(InheritedHelpContext(button), 100200003);

  int shown = 0;
  const HelpHook before = SetHelpHook([&](int context) { shown = context; });
  ShowHelpContext(7);
  EXPECT_EQ(shown, 7);
  SetHelpHook(before);
}
