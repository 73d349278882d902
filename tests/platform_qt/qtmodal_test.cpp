#include "helpcontext.h"
#include "qtmodal.h"
#include "qtuiservice.h"
#include "runloop.h"
#include "scriptedui.h"

#include <qpa/qwindowsysteminterface.h>

#include <QAbstractEventDispatcher>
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

#include "x11keys.h"

#if KIV_X11_KEYS
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>
#endif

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
    // No window shown for a moment, as between a log window and the main
    // window: the program runs on.
    RunLoopUntil([] { return false; }, 100);
    owner.show();
    field->clear();
    closeOnceTyped.start(5);
  });
  const LoopGuard guard(5000);
  // Qt quits at the close of the last window shown when it is told to: the
  // program never tells it while its main window runs.
  int quitAsked = 0;
  const QMetaObject::Connection lastClosed = QObject::connect(
      qApp, &QGuiApplication::lastWindowClosed, [&] { quitAsked += QGuiApplication::quitOnLastWindowClosed(); });
  EXPECT_EQ(RunMainWindow(owner), 0);
  QObject::disconnect(lastClosed);
  EXPECT_EQ(quitAsked, 0);
  EXPECT_EQ(field->text(), "DL2XYZ");
  EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed()) << "put back";
}

// The window manager's close of the main window comes in behind the key that
// opens "Programm beenden?": the box blocks the main window by then, so the
// close is dropped, as for any window a modal one blocks. The box is
// answered "Ja" a moment later, its answer closes the main window, and the
// loop ends: the program never runs on without a window.
TEST(QtModal, TheMainWindowClosedByItsBoxsAnswerEndsTheLoop) {
  QWidget main;
  bool answered = false;
  QTimer::singleShot(0, [&] {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(main.windowHandle());
    QMessageBox box(QMessageBox::Question, "Best\u00E4tigung", "Programm beenden?",
                    QMessageBox::Yes | QMessageBox::No, &main);
    QTimer::singleShot(200, &box, [&] {
      answered = main.isVisible();
      box.done(QMessageBox::Yes);
    });
    if (ExecModal(box) == QMessageBox::Yes) main.close();
  });
  const LoopGuard guard(5000);
  EXPECT_EQ(RunMainWindow(main), 0);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(main.isVisible());
}

// Keys reach the window they were typed for whole and in order, at any pace:
// keys the window system sends as a modal window closes, keys that come in
// while earlier ones are handed on, and keys queued behind a key that opens a
// window. An Enter that opens a box hands the keys behind it to the box, a key
// that opens a popup menu or a file dialog hands them to the menu or the
// dialog, a box that Qt code opens with its own exec() (inside the owner or
// inside a dialog of the program) and a combo box's list take theirs alike,
// an open list takes its own later keys and nothing else does, a box answered
// by its letter is gone before the next key, dead keys compose in the field
// they were typed for, and the keys behind the window's own closing key come
// back to the field. None of them is taken as a shortcut of the field's window.
enum class Sent {
  AsTheDialogCloses,  // posted to a dialog's window as it closes
  Queued,             // queued by the window system for the owner in one go
  Raw,                // X key codes of a German keyboard, taken from the event stream, and core pointer events
  RawXInput,          // the same with the pointer's events of XInput 2
};

// Which window the desktop calls active while the keys are handed on.
enum class Active {
  NoDesktop,     // no desktop: the focus is Qt's alone
  NoProgram,     // none of another program: the window manager has given the focus to a window of its own
                 // and still calls a window of ours active that is gone
  OtherProgram,  // another program's window
  Root,          // the root window
};

struct HandOnCase {
  const char* name;
  Sent sent;
  QString keys;          // the first keys, sent as `sent` says
  QString duringHandOn;  // sent to the owner's window once the caller goes on
  QString field;         // the owner's field at the end
  QStringList opened;    // what each window the field opened took
  QStringList later = {};  // each sent alone to the focus window once all before are taken
  QString other = {};      // the owner's second field at the end
  Active active = Active::NoDesktop;
};

// Characters of the case texts that stand for keys without text.
constexpr QChar kF2 = u'\x02';    // opens a popup menu
constexpr QChar kF3 = u'\x03';    // opens a save dialog
constexpr QChar kF4 = u'\x04';    // opens a question box by its own exec()
constexpr QChar kF5 = u'\x05';    // opens a dialog with a combo box
constexpr QChar kF6 = u'\x06';    // opens a search dialog
constexpr QChar kF7 = u'\x07';    // opens the box "Programm beenden?"
constexpr QChar kF8 = u'\x18';    // opens a dialog whose Enter asks as Qt does
constexpr QChar kF9 = u'\x19';    // opens a dialog that gets the focus a moment after it shows
constexpr QChar kF10 = u'\x1a';   // the shortcut that accepts that dialog
constexpr QChar kF11 = u'\x1c';   // opens a box, and a second once the first has closed
constexpr QChar kClickOther = u'\x01';   // a mouse click on the owner's second field
constexpr QChar kClickField = u'\x14';   // a mouse click on the owner's first field
constexpr QChar kClickButton = u'\x10';  // a mouse click on the owner's button
constexpr QChar kMove = u'\x11';         // the pointer moved onto an empty spot of the owner
constexpr QChar kWheel = u'\x12';        // the wheel turned there
constexpr QChar kClose = u'\x13';        // the window manager asked the owner to close
constexpr QChar kCloseUndated = u'\x15';  // the same, without the time of the act that asked for it
constexpr QChar kDown = u'\x0e';
constexpr QChar kAltDown = u'\x0f';  // opens a combo box's list
constexpr QChar kEscape = u'\x1b';
constexpr QChar kMenu = u'\x1d';  // the Menu key
constexpr QChar kDeadCircumflex = u'^';
constexpr QChar kDeadAcute = u'\u00B4';
constexpr QChar kDeadGrave = u'`';

// A desktop whose active window and input focus the test sets; it notes
// where the program gives the focus, and a window of ours given the focus
// becomes the active one, as the X server tells it where the focus changes.
// As the server, it refuses a focus move dated before the focus last moved.
class TestDesktop : public x11::Desktop {
 public:
  static constexpr std::uint32_t kRoot = 0x500001;  // none of the small ids the test platform gives windows
  static constexpr std::uint32_t kWindowManagers = 0x700001;  // a window of the window manager's own
  static constexpr std::uint32_t kOtherPrograms = 0x800001;
  static constexpr std::uint32_t kGoneWindowOfOurs = 0x900001;
  // A time after every input a test makes: the operator moved the focus then.
  static constexpr std::uint32_t kLater = 0x40000000;

  TestDesktop(std::optional<std::uint32_t> active, std::uint32_t focus, std::vector<std::uint32_t>& focused)
      : active(active), focus(focus), focused_(focused) {
    current = this;
  }
  ~TestDesktop() override { current = nullptr; }
  std::optional<std::uint32_t> ActiveWindow() override { return active; }
  std::uint32_t FocusWindow() override { return focus; }
  std::uint32_t RootWindow() override { return kRoot; }
  bool MadeHere(std::uint32_t window) override { return window == kGoneWindowOfOurs; }
  // The window given the focus is the active one, as the window manager
  // calls it.
  void SetFocus(std::uint32_t window, std::uint32_t time) override {
    if (time != 0 && x11::TimeAfter(lastChange, time)) return;
    if (time != 0) lastChange = time;
    focused_.push_back(window);
    if (std::exchange(focus, window) == window) return;
    for (QWindow* w : QGuiApplication::allWindows())
      if (w->handle() && w->winId() == window) QWindowSystemInterface::handleWindowActivated(w);
  }

  void NoteInputTime(bool press, std::uint32_t time) override { inputTimes.emplace_back(press, time); }

  static inline TestDesktop* current = nullptr;
  std::optional<std::uint32_t> active;
  std::uint32_t focus;           // the window with the input focus
  std::uint32_t lastChange = 0;  // the time the focus last moved
  std::vector<std::pair<bool, std::uint32_t>> inputTimes;  // press or not, time

 private:
  std::vector<std::uint32_t>& focused_;
};

// Looks at the window's focus as it shows, and does `asItGoes` as it hides.
struct ShowFilter : QObject {
  explicit ShowFilter(QWidget& w, std::function<void()> asItGoes = {}) : asItGoes(std::move(asItGoes)) {
    w.installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      shownWithout = static_cast<QWidget*>(watched)->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus;
    if (event->type() == QEvent::Hide && asItGoes) std::exchange(asItGoes, nullptr)();
    return false;
  }
  std::function<void()> asItGoes;
  bool shownWithout = false;
};

// The owner's field: Enter opens a box, F2 a popup menu, F3 a save dialog,
// F4 a question box the way Qt opens its own, F5 a dialog with a combo box,
// F6 a search dialog, F7 a yes/no box answered by its letters, F8 a dialog
// whose Enter asks as a print dialog does; each records what it took.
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
    if (event->key() == Qt::Key_F4) {
      opened << AskAsQtDoes(window());
      return;
    }
    if (event->key() == Qt::Key_F5) return OpenComboDialog();
    if (event->key() == Qt::Key_F6) return OpenSearch();
    if (event->key() == Qt::Key_F7) return AskToQuit();
    if (event->key() == Qt::Key_F8) return OpenPrintDialog();
    if (event->key() == Qt::Key_F9) return OpenLateDialog();
    if (event->key() == Qt::Key_F11) return OpenTwoBoxes();
    QLineEdit::keyPressEvent(event);
  }

 private:
  // The box says when it showed as a window that takes no focus.
  void OpenBox(std::function<void()> asItGoes = {}) {
    QDialog box(window());
    auto* boxField = new QLineEdit(&box);
    QObject::connect(boxField, &QLineEdit::returnPressed, &box, &QDialog::accept);
    QTimer::singleShot(3000, &box, &QDialog::reject);  // a box whose Enter never comes
    ShowFilter takesNoFocus(box, std::move(asItGoes));
    ExecModal(box);
    opened << "box:" + boxField->text() + (takesNoFocus.shownWithout ? ":nofocus" : "");
  }
  // The first box is the only window shown: as it goes, the window manager
  // gives the focus to another program's window. The owner shows again, and
  // takes the focus where it accepts it; the second box opens.
  void OpenTwoBoxes() {
    window()->hide();
    OpenBox([] {
      if (TestDesktop::current) TestDesktop::current->active = TestDesktop::kOtherPrograms;
    });
    window()->show();
    if (TestDesktop::current && !(window()->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus))
      TestDesktop::current->active = static_cast<std::uint32_t>(window()->winId());
    OpenBox();
  }
  // The window manager gives this dialog the focus 0.2 s after it shows; F10
  // accepts it, once it is the active window.
  struct LateFocus : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() != QEvent::WindowActivate || late) return false;
      late = true;
      QWindowSystemInterface::handleWindowActivated(nullptr);
      QTimer::singleShot(200, this, [window = static_cast<QWidget*>(watched)->windowHandle()] {
        QWindowSystemInterface::handleWindowActivated(window);
      });
      return false;
    }
    bool late = false;
  };
  void OpenLateDialog() {
    QDialog dialog(window());
    new QLineEdit(&dialog);
    auto* accept = new QShortcut(QKeySequence(Qt::Key_F10), &dialog);
    QObject::connect(accept, &QShortcut::activated, &dialog, &QDialog::accept);
    LateFocus late;
    dialog.installEventFilter(&late);
    QTimer::singleShot(3000, &dialog, &QDialog::reject);
    opened << (ExecModal(dialog) == QDialog::Accepted ? "late:ok" : "late:-");
  }
  void OpenMenu() {
    QMenu menu(this);
    QString chosen = "-";
    menu.addAction("eins", [&] { chosen = "eins"; });
    menu.addAction("zwei", [&] { chosen = "zwei"; });
    menu.addAction("drei", [&] {
      chosen = "drei";
      OpenBox();
    });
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
  static QString AskAsQtDoes(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, "Drucken", "Datei ersetzen?", QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::Yes);
    QTimer::singleShot(3000, &box, &QDialog::reject);
    return box.exec() == QMessageBox::Yes ? "question:yes" : "question:no";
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
    QTimer::singleShot(5000, &dialog, &QDialog::reject);
    const int result = ExecModal(dialog);
    opened << "combo:" + combo->currentText() + (result == QDialog::Accepted ? ":ok" : "");
  }
  void OpenSearch() {
    QDialog dialog(window());
    auto* search = new QLineEdit(&dialog);
    QTimer::singleShot(5000, &dialog, &QDialog::reject);
    ExecModal(dialog);
    opened << "search:" + search->text();
  }
  // As the main window asks before the program ends: &Ja (the default) and &Nein.
  void AskToQuit() {
    QMessageBox box(QMessageBox::Question, "Best\u00E4tigung", "Programm beenden?",
                    QMessageBox::Yes | QMessageBox::No, window());
    box.button(QMessageBox::Yes)->setText("&Ja");
    box.button(QMessageBox::No)->setText("&Nein");
    box.setDefaultButton(QMessageBox::Yes);
    QTimer::singleShot(3000, &box, &QDialog::reject);
    opened << (ExecModal(box) == QMessageBox::Yes ? "quit:ja" : "quit:nein");
  }
  // A dialog of the program whose field's Enter brings up Qt's own question;
  // its "yes" closes the dialog.
  void OpenPrintDialog() {
    QDialog dialog(window());
    auto* name = new QLineEdit(&dialog);
    QString answer = "-";
    QObject::connect(name, &QLineEdit::returnPressed, &dialog, [&] {
      answer = AskAsQtDoes(&dialog);
      if (answer == "question:yes") dialog.accept();
    });
    QTimer::singleShot(5000, &dialog, &QDialog::reject);
    ExecModal(dialog);
    opened << "print:" + name->text() + ":" + answer;
  }
  QString folder_;
};

struct Key {
  int key;
  QString text;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Key KeyOf(QChar c) {
  if (c == QLatin1Char('\r')) return {Qt::Key_Return, "\r"};
  if (c == kF2) return {Qt::Key_F2, {}};
  if (c == kF3) return {Qt::Key_F3, {}};
  if (c == kF4) return {Qt::Key_F4, {}};
  if (c == kF5) return {Qt::Key_F5, {}};
  if (c == kF6) return {Qt::Key_F6, {}};
  if (c == kF7) return {Qt::Key_F7, {}};
  if (c == kF8) return {Qt::Key_F8, {}};
  if (c == kF9) return {Qt::Key_F9, {}};
  if (c == kF10) return {Qt::Key_F10, {}};
  if (c == kF11) return {Qt::Key_F11, {}};
  if (c == kDown) return {Qt::Key_Down, {}};
  if (c == kAltDown) return {Qt::Key_Down, {}, Qt::AltModifier};
  if (c == kEscape) return {Qt::Key_Escape, "\x1b"};
  return {c.toUpper().unicode(), QString(c)};
}

bool IsClick(QChar c) { return c == kClickOther || c == kClickField || c == kClickButton; }
bool IsClose(QChar c) { return c == kClose || c == kCloseUndated; }
// The characters that stand for input other than keys.
bool IsPointerOrClose(QChar c) { return IsClick(c) || c == kMove || c == kWheel || IsClose(c); }

// The empty spot of the owner the pointer moves to and the wheel turns at;
// one a point, the next the one beside it (Qt drops a move to where the
// pointer is).
constexpr QRect kEmptySpot(188, 108, 4, 4);
QPoint EmptySpot() {
  static int next = 0;
  return kEmptySpot.center() + QPoint(next ^= 1, 0);
}

// Queues the events the window system makes of a click, a move, a wheel's
// turn or the window manager's close request, at the window's point; with
// `time`, the time the X server gave the act, else Qt's own.
void QueuePointerOrClose(QWindow* window, QChar c, QPoint point, std::optional<std::uint32_t> time = {}) {
  using Wsi = QWindowSystemInterface;
  const QPoint global = window->mapToGlobal(point);
  const auto mouse = [&](Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type) {
    if (time)
      Wsi::handleMouseEvent<Wsi::AsynchronousDelivery>(window, *time, point, global, state, button, type);
    else
      Wsi::handleMouseEvent<Wsi::AsynchronousDelivery>(window, point, global, state, button, type);
  };
  if (IsClose(c)) {
    Wsi::handleCloseEvent<Wsi::AsynchronousDelivery>(window);
  } else if (c == kMove) {
    mouse(Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
  } else if (c == kWheel) {
    if (time)
      Wsi::handleWheelEvent(window, *time, point, global, QPoint(), QPoint(0, -120));  // queued, as by default
    else
      Wsi::handleWheelEvent(window, point, global, QPoint(), QPoint(0, -120));
  } else {
    mouse(Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    if (time) ++*time;
    mouse(Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
  }
}

// Where each click of the keys goes in the window.
using ClickPlaces = std::function<QPoint(QChar)>;

void QueueKeys(QWindow* window, const QString& keys, const ClickPlaces& placeOf = {}) {
  for (const QChar c : keys) {
    if (IsPointerOrClose(c)) {
      QueuePointerOrClose(window, c, IsClick(c) ? placeOf(c) : EmptySpot());
      continue;
    }
    const Key key = KeyOf(c);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, type, key.key,
                                                                                            key.modifiers, key.text);
  }
}

#if KIV_X11_KEYS
// The X key code (evdev + 8) and Shift of each character on a German keyboard.
std::pair<std::uint8_t, bool> GermanKeyOf(QChar c) {
  static const std::pair<QChar, std::uint8_t> codes[] = {
      {u'a', 38}, {u'b', 56}, {u'c', 54}, {u'd', 40}, {u'e', 26}, {u'l', 46}, {u'o', 32}, {u'x', 53},
      {u'1', 10}, {u' ', 65}, {kDeadCircumflex, 49}, {kDeadAcute, 21}, {kF6, 72}, {kEscape, 9}, {u'\r', 36}, {kMenu, 135}};
  if (c == kDeadGrave) return {21, true};
  for (const auto& [character, code] : codes)
    if (character == c.toLower()) return {code, c.isUpper()};
  ADD_FAILURE() << "no key for " << static_cast<int>(c.unicode());
  return {0, false};
}

bool SendNative(const void* event) {
  qintptr result = 0;
  return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", const_cast<void*>(event),
                                                                 &result);
}

// The numbers the test's server gives the XInput extension and the atoms of
// the window manager's close request.
constexpr std::uint8_t kXInputOpcode = 131;
constexpr x11::ServerCodes kCodes{1001, 1002};

// The X server's events of a click, a move or a wheel's turn, each with the
// next time: core events, or XInput 2 device events with `xinput`, each of
// which the server sends twice (the device's copy and the master pointer's).
// The time of the first.
std::uint32_t SendPointer(QChar c, bool xinput, std::uint32_t& time) {
  // type, button
  std::vector<std::pair<int, std::uint32_t>> events;
  if (c == kMove) events = {{XCB_MOTION_NOTIFY, 0}};
  else events = {{XCB_BUTTON_PRESS, c == kWheel ? 4 : 1}, {XCB_BUTTON_RELEASE, c == kWheel ? 4 : 1}};
  const std::uint32_t first = time + 1;
  for (const auto& [type, button] : events) {
    const std::uint32_t eventTime = ++time;
    for (int copy = 0; copy < (xinput ? 2 : 1); ++copy) {
      std::uint8_t event[80] = {};
      if (xinput) {
        constexpr std::uint16_t kXiTypes[] = {0, 0, 0, 0, 4, 5, 6};  // press, release, motion by the core type
        const std::uint16_t xiType = kXiTypes[type];
        const std::uint16_t device = copy == 0 ? 2 : 6;  // the master pointer, a slave device
        event[0] = XCB_GE_GENERIC;
        event[1] = kXInputOpcode;
        std::memcpy(event + 8, &xiType, sizeof xiType);
        std::memcpy(event + 10, &device, sizeof device);
        std::memcpy(event + 12, &eventTime, sizeof eventTime);
        std::memcpy(event + 16, &button, sizeof button);
      } else {
        auto* core = reinterpret_cast<xcb_button_press_event_t*>(event);
        core->response_type = static_cast<std::uint8_t>(type);
        core->detail = static_cast<std::uint8_t>(button);
        core->time = eventTime;
      }
      EXPECT_FALSE(SendNative(event)) << "Qt makes the mouse event";
    }
  }
  return first;
}

// The window manager's close request of the window, with the time of the
// act that asked for it (0: none).
void SendClose(QWindow* window, std::uint32_t time) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = static_cast<std::uint32_t>(window->winId());
  event.type = kCodes.protocols;
  event.data.data32[0] = kCodes.deleteWindow;
  event.data.data32[1] = time;
  EXPECT_FALSE(SendNative(&event));
}

// Hands the keys to the program as the X server sends them, each with the
// next time. A click's button events come in their place; a close request
// has its time in its place but comes behind all the keys, as the window
// manager sends it once it has read the key that asks for it. Qt makes the
// mouse and close events of them once it has read all that came.
void SendRaw(const QString& keys, QWindow* window = nullptr, const ClickPlaces& placeOf = {}, bool xinput = false) {
  static std::uint32_t time = 1;
  struct Made {
    QChar c;
    QPoint point;
    std::uint32_t time;
  };
  std::vector<Made> made;    // what Qt makes once it has read them all
  std::vector<Made> closes;  // what the window manager sends behind them
  for (const QChar c : keys) {
    if (IsClose(c)) {
      closes.push_back({c, {}, c == kClose ? ++time : 0});
      continue;
    }
    if (IsPointerOrClose(c)) {
      const std::uint32_t first = SendPointer(c, xinput, time);
      made.push_back({c, IsClick(c) ? placeOf(c) : EmptySpot(), first});
      continue;
    }
    const auto [code, shift] = GermanKeyOf(c);
    for (const std::uint8_t kind : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
      xcb_key_press_event_t event{};
      event.response_type = kind;
      event.detail = code;
      event.time = ++time;
      event.state = shift ? XCB_MOD_MASK_SHIFT : 0;
      EXPECT_TRUE(SendNative(&event));
    }
  }
  for (const Made& close : closes) SendClose(window, close.time);
  made.insert(made.end(), closes.begin(), closes.end());
  for (const Made& m : made) QueuePointerOrClose(window, m.c, m.point, m.time);
}

// Keys taken from the event stream are read with a German keyboard map and
// the compose table of the locale while it lives.
struct GermanKeyboard {
  GermanKeyboard() {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{"evdev", "pc105", "de", "", ""};
    x11::UseTranslator(std::make_unique<x11::KeyTranslator>(
        xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS),
        xkb_compose_table_new_from_locale(context, "en_US.UTF-8", XKB_COMPOSE_COMPILE_NO_FLAGS)));
    xkb_context_unref(context);
    x11::UseServerCodes(kCodes);
  }
  ~GermanKeyboard() {
    x11::UseTranslator(nullptr);
    x11::UseServerCodes(std::nullopt);
  }
};
#endif

// Puts the desktop in place while it lives.
struct DesktopInPlace {
  DesktopInPlace(Active active, std::vector<std::uint32_t>& focused) {
    if (active == Active::NoProgram)
      x11::UseDesktop(
          std::make_unique<TestDesktop>(TestDesktop::kGoneWindowOfOurs, TestDesktop::kWindowManagers, focused));
    if (active == Active::OtherProgram) {
      // The operator has moved the focus there after every input of the test.
      x11::UseDesktop(std::make_unique<TestDesktop>(TestDesktop::kOtherPrograms, TestDesktop::kOtherPrograms, focused));
      TestDesktop::current->lastChange = TestDesktop::kLater;
    }
    if (active == Active::Root)
      x11::UseDesktop(std::make_unique<TestDesktop>(TestDesktop::kRoot, TestDesktop::kRoot, focused));
  }
  ~DesktopInPlace() { x11::UseDesktop(nullptr); }
};

// Notes in the field's record what the field holds as the pointer moves
// onto the owner's empty spot or the wheel turns there, and as the owner is
// asked to close (it stays).
struct SpotWatch : QObject {
  SpotWatch(QWidget& owner, OpeningField& field) : field(field) {
    owner.setMouseTracking(true);
    owner.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove && kEmptySpot.contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
      field.opened << "move:" + field.text();
    if (event->type() == QEvent::Wheel) field.opened << "wheel:" + field.text();
    if (event->type() == QEvent::Close) {
      field.opened << "close:" + field.text();
      event->ignore();
      return true;
    }
    return false;
  }
  OpeningField& field;
};

// Shows the window, active with the focus in the field, once the relay has
// nothing waiting.
bool ShownWithTheFocusIn(QWidget& window, QWidget& field) {
  window.show();
  QApplication::setActiveWindow(&window);
  field.setFocus();
  return RunLoopUntil(
      [&] { return QGuiApplication::focusWindow() == window.windowHandle() && !KeysWaiting(); }, 5000);
}

class QtModalHandOn : public ::testing::TestWithParam<HandOnCase> {};

TEST_P(QtModalHandOn, KeysReachTheWindowTheyWereTypedFor) {
  const HandOnCase& c = GetParam();
#if KIV_X11_KEYS
  const GermanKeyboard german;
#else
  if (c.sent == Sent::Raw || c.sent == Sent::RawXInput) GTEST_SKIP() << "built without xkbcommon";
#endif
  ASSERT_FALSE(KeysWaiting());  // the relay watches the windows from the first, as in the program
  QTemporaryDir folder;
  QWidget owner;
  owner.setWindowModality(Qt::ApplicationModal);  // as a log window runs
  owner.resize(200, 120);
  auto* field = new OpeningField(&owner, folder.path());
  auto* other = new QLineEdit(&owner);
  other->move(0, 40);
  auto* button = new QPushButton("Liste", &owner);
  button->move(0, 80);
  QObject::connect(button, &QPushButton::clicked, [&] { field->opened << "button:" + field->text(); });
  const SpotWatch spot(owner, *field);
  const ClickPlaces placeOf = [&](QChar click) {
    const QWidget* target = click == kClickOther ? static_cast<QWidget*>(other)
                            : click == kClickField ? static_cast<QWidget*>(field)
                                                   : button;
    return target->mapTo(&owner, target->rect().center());
  };
  const auto send = [&](QWindow* window, const QString& keys) {
#if KIV_X11_KEYS
    if (c.sent == Sent::Raw || c.sent == Sent::RawXInput)
      return SendRaw(keys, window, placeOf, c.sent == Sent::RawXInput);
#endif
    QueueKeys(window, keys, placeOf);
  };
  int shortcuts = 0;
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &owner);
  QObject::connect(escape, &QShortcut::activated, [&] { ++shortcuts; });
  owner.show();
  QApplication::setActiveWindow(&owner);
  field->setFocus();
  ASSERT_TRUE(RunLoopUntil([] { return !KeysWaiting(); }, 5000));

  QDialog dialog(&owner);  // kept to the end: its window still holds the keys sent to it
  if (c.sent == Sent::AsTheDialogCloses) {
    QTimer::singleShot(0, &dialog, [&] {
      for (const QChar ch : c.keys) {
        const Key key = KeyOf(ch);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
          QCoreApplication::postEvent(dialog.windowHandle(), new QKeyEvent(type, key.key, key.modifiers, key.text));
      }
      dialog.done(QDialog::Accepted);
    });
    EXPECT_EQ(ExecModal(dialog), QDialog::Accepted);
  } else {
    send(owner.windowHandle(), c.keys);
  }
  std::vector<std::uint32_t> focused;
  const DesktopInPlace desktop(c.active, focused);
  QueueKeys(owner.windowHandle(), c.duringHandOn);
  // Typed slowly: each once the program has taken all before and waited a
  // moment, whichever window's loop runs then.
  QTimer slowly;
  int idle = 0;
  auto later = c.later.begin();
  QObject::connect(&slowly, &QTimer::timeout, [&] {
    idle = KeysWaiting() ? 0 : idle + 1;
    if (idle < 15 || later == c.later.end()) return;
    idle = 0;
    send(QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : owner.windowHandle(), *later++);
  });
  slowly.start(10);
  EXPECT_TRUE(RunLoopUntil(
      [&] { return field->text() == c.field && field->opened == c.opened && other->text() == c.other; }, 8000))
      << "field \"" << field->text().toStdString() << "\", opened \"" << field->opened.join('|').toStdString()
      << "\", other \"" << other->text().toStdString() << '"';
  EXPECT_EQ(shortcuts, 0);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), &owner);
  EXPECT_TRUE(RunLoopUntil([] { return !KeysWaiting(); }, 5000));
  // A closing window gives the window below the focus unless another program has it.
  const bool ownerFocused = std::find(focused.begin(), focused.end(), owner.winId()) != focused.end();
  if (c.active == Active::NoProgram || c.active == Active::Root) {
    EXPECT_TRUE(ownerFocused);
  }
  if (c.active == Active::OtherProgram) {
    EXPECT_TRUE(focused.empty());
    EXPECT_NE(QGuiApplication::focusWindow(), owner.windowHandle()) << "a window of ours asked for the focus";
  }
}

const QString kDeadKeys = QString("d") + kDeadCircumflex + "el" + kDeadAcute + "e" + kDeadGrave + "ax";

INSTANTIATE_TEST_SUITE_P(
    Keys, QtModalHandOn,
    ::testing::Values(
        HandOnCase{"AfterTheClose", Sent::AsTheDialogCloses, "DL1ABC", "", "DL1ABC", {}},
        HandOnCase{"AfterTheCloseAndDuringTheHandOn", Sent::AsTheDialogCloses, "DL1", "ABC", "DL1ABC", {}},
        HandOnCase{"AnEnterThatOpensABox", Sent::AsTheDialogCloses, "DL1\r599\rAB", "C", "DL1ABC", {"box:599"}},
        HandOnCase{"TwoBoxesInTurn", Sent::AsTheDialogCloses, "A\rB\rC\rD\rE", "", "ACE", {"box:B", "box:D"}},
        HandOnCase{"AKeyThatOpensAMenu", Sent::AsTheDialogCloses, QString("DL1") + kF2 + kDown + kDown + "\rAB", "C",
                   "DL1ABC", {"menu:zwei"}},
        HandOnCase{"AMenuClosedByEscape", Sent::AsTheDialogCloses, QString("DL1") + kF2 + kEscape + "AB", "",
                   "DL1AB", {"menu:-"}},
        HandOnCase{"AKeyThatOpensAFileDialog", Sent::AsTheDialogCloses, QString("DL1") + kF3 + "x.txt\rAB", "",
                   "DL1AB", {"file:x.txt"}},
        HandOnCase{"AFileDialogClosedByEscape", Sent::AsTheDialogCloses, QString("DL1") + kF3 + kEscape + "AB", "",
                   "DL1AB", {"file:-"}},
        HandOnCase{"ABoxQtOpensByItsOwnExec", Sent::AsTheDialogCloses, QString("DL1") + kF4 + "\rAB", "C", "DL1ABC",
                   {"question:yes"}},
        HandOnCase{"AComboBoxListOpenedByAKeyTypedAhead", Sent::AsTheDialogCloses,
                   QString("DL1") + kF5 + kAltDown + kDown + "\r" + kEscape + "AB", "", "DL1AB", {"combo:zwei"}},
        HandOnCase{"QueuedBehindTheKeyThatOpensABox", Sent::Queued, "DL1\r599\rAB", "", "DL1AB", {"box:599"}},
        HandOnCase{"QueuedEscapeClosesTheBoxAlone", Sent::Queued, QString("DL1\r59") + kEscape + "AB", "", "DL1AB",
                   {"box:59"}},
        HandOnCase{"QueuedForABoxQtOpensInsideADialogOfTheProgram", Sent::Queued, QString("DL1") + kF8 + "x\r\rAB",
                   "", "DL1AB", {"print:x:question:yes"}},
        HandOnCase{"AnOpenListTakesItsEscapeAlone", Sent::Queued, QString("DL1") + kF5 + kAltDown, "", "DL1",
                   {"combo:eins"}, {QString(kEscape), QString(kEscape)}},
        HandOnCase{"AnOpenListTakesItsReturnAlone", Sent::Queued, QString("DL1") + kF5 + kAltDown, "", "DL1",
                   {"combo:zwei"}, {QString(kDown), "\r", QString(kEscape)}},
        HandOnCase{"ABoxAnsweredByItsLetterIsGoneBeforeTheNextKey", Sent::Queued,
                   QString("DL1") + kF7 + "n" + kF7 + "\rAB", "", "DL1AB", {"quit:nein", "quit:ja"}},
        HandOnCase{"DeadKeysComposeInTheWindowTheyWereTypedFor", Sent::Raw, QString("dl1") + kF6 + kDeadKeys, "",
                   "dl1", {QString::fromUtf8("search:d\u00EAl\u00E9\u00E0xo")}, {"o", QString(kEscape)}},
        HandOnCase{"AClickWaitsBehindTheKeysQueuedBeforeIt", Sent::Queued, QString("dl1abc") + kClickOther + "xyz",
                   "", "dl1abc", {}, {}, "xyz"},
        HandOnCase{"AClickTakesItsPlaceAmongTheKeysTheServerSent", Sent::Raw, QString("dl1abc") + kClickOther + "xe",
                   "", "dl1abc", {}, {}, "xe"},
        HandOnCase{"AnXInputClickTakesItsPlaceAmongTheKeysTheServerSent", Sent::RawXInput, "dl1", "", "dl1", {},
                   {QString(kClickOther) + "x"}, "x"},
        HandOnCase{"TwoXInputClicksWithKeysBetweenTakeTheirPlaces", Sent::RawXInput,
                   QString(kClickOther) + "dl1" + kClickField + "ae", "", "ae", {}, {}, "dl1"},
        HandOnCase{"AWheelsTurnTakesItsPlaceAndItsReleaseNone", Sent::Raw,
                   QString("dl1") + kWheel + "ae" + kClickOther + "x", "", "dl1ae", {"wheel:dl1"}, {}, "x"},
        HandOnCase{"AMoveTakesItsPlaceAmongTheKeysTheServerSent", Sent::RawXInput, QString("dl1") + kMove + "ae", "",
                   "dl1ae", {"move:dl1"}},
        HandOnCase{"AMoveWaitsBehindTheKeysQueuedBeforeIt", Sent::Queued, QString("DL1") + kMove + "AB", "", "DL1AB",
                   {"move:DL1"}},
        HandOnCase{"ACloseOfAWindowAModalWindowBlocksDoesNothing", Sent::Queued,
                   QString("DL1\r599") + kClose + "\rAB", "", "DL1AB", {"box:599"}},
        HandOnCase{"ACloseComesBeforeTheKeysTypedAfterTheActThatAskedForIt", Sent::Raw,
                   QString("dl1") + kClose + "ae", "", "dl1ae", {"close:dl1"}},
        HandOnCase{"ACloseWithoutATimeComesBehindAllThatWait", Sent::Raw, QString("dl1") + kCloseUndated + "ae", "",
                   "dl1ae", {"close:dl1ae"}},
        HandOnCase{"AQsoQueuedIsStoredBeforeAClickedButtonActs", Sent::Queued,
                   QString("DL1\r599\r") + kClickButton, "", "DL1", {"box:599", "button:DL1"}},
        HandOnCase{"AWindowWaitsForTheFocusBeforeItsKeys", Sent::Queued, QString("DL1") + kF9 + kF10 + "AB", "",
                   "DL1AB", {"late:ok"}, {}, {}, Active::NoProgram},
        HandOnCase{"AWindowShowsWithTheFocusWhileNoProgramHasIt", Sent::Queued, "DL1\r599\rAB", "", "DL1AB",
                   {"box:599"}, {}, {}, Active::NoProgram},
        HandOnCase{"AWindowShowsWithTheFocusWhileTheRootHasIt", Sent::Queued, "DL1\r599\rAB", "", "DL1AB",
                   {"box:599"}, {}, {}, Active::Root},
        HandOnCase{"AWindowTheKeyBringsUpAfterAnotherHasGoneTakesTheFocus", Sent::Queued,
                   QString("DL1") + kF11 + "A\rB\rC", "", "DL1C", {"box:A", "box:B"}, {}, {}, Active::NoProgram},
        HandOnCase{"AListClosedByAKeyWhileAnotherProgramHasTheFocusLeavesItThere", Sent::Queued,
                   QString("DL1") + kF2 + kDown + kDown + "\rAB", "", "DL1AB", {"menu:zwei"}, {}, {},
                   Active::OtherProgram},
        HandOnCase{"AWindowAKeyBringsUpWhileAnotherProgramHasTheFocusTakesNone", Sent::Queued,
                   QString("DL1") + kF2 + kDown + kDown + kDown + "\r599\rAB", "", "DL1AB",
                   {"box:599:nofocus", "menu:drei"}, {}, {}, Active::OtherProgram}),
    [](const ::testing::TestParamInfo<HandOnCase>& info) { return info.param.name; });

#if KIV_X11_KEYS
// A key held down, as the X server repeats it: a release and a press of one
// time, again and again, and the release at the end. With `split`, the
// program's loop runs a moment between the two halves of each repeat, as
// when they come in two reads.
void SendHeld(QChar c, int presses, bool split = false) {
  static std::uint32_t time = 100000;
  const auto [code, shift] = GermanKeyOf(c);
  const auto send = [code = code](std::uint8_t kind) {
    xcb_key_press_event_t event{};
    event.response_type = kind;
    event.detail = code;
    event.time = time;
    EXPECT_TRUE(SendNative(&event));
  };
  send(XCB_KEY_PRESS);
  for (int i = 1; i < presses; ++i) {
    time += 40;
    send(XCB_KEY_RELEASE);
    if (split) RunLoopUntil([] { return false; }, 5);
    send(XCB_KEY_PRESS);
  }
  time += 40;
  send(XCB_KEY_RELEASE);
}

// The Menu key taken from the X server brings up the focused field's context
// menu, as Qt's own X code does; none once the operator has gone to another
// program (the menu would grab the keyboard).
TEST(QtModal, TheMenuKeyAsksForTheContextMenuWhileTheOperatorIsHere) {
  const GermanKeyboard german;
  for (const Active active : {Active::NoDesktop, Active::OtherProgram}) {
    QWidget owner;
    auto* field = new QLineEdit(&owner);
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    int asked = 0;
    QObject::connect(field, &QWidget::customContextMenuRequested, [&] { ++asked; });
    ASSERT_TRUE(ShownWithTheFocusIn(owner, *field));
    std::vector<std::uint32_t> focused;
    const DesktopInPlace desktop(active, focused);
    SendRaw(QString(kMenu));
    EXPECT_TRUE(RunLoopUntil([] { return !KeysWaiting(); }, 5000));
    EXPECT_EQ(asked, active == Active::NoDesktop ? 1 : 0);
  }
}

// The program tells the window system the time of each key it hands on, as
// Qt would have: a window it shows carries the time of the operator's input
// last handed on, and the window manager gives it the focus by that time.
TEST(QtModal, TheKeyTimesReachTheWindowSystem) {
  const GermanKeyboard german;
  ASSERT_FALSE(KeysWaiting());
  QWidget owner;
  auto* field = new QLineEdit(&owner);
  ASSERT_TRUE(ShownWithTheFocusIn(owner, *field));
  std::vector<std::uint32_t> focused;
  const DesktopInPlace desktop(Active::NoProgram, focused);
  SendRaw("ab");
  EXPECT_TRUE(TestDesktop::current->inputTimes.empty()) << "noted as each is handed on, not as it comes";
  EXPECT_TRUE(RunLoopUntil([&] { return field->text() == "ab" && !KeysWaiting(); }, 5000));
  const auto& times = TestDesktop::current->inputTimes;
  ASSERT_EQ(times.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(times[i].first, i % 2 == 0) << "a press, then its release";
    if (i > 0) {
      EXPECT_GT(times[i].second, times[i - 1].second);
    }
  }
}

// The window manager takes Alt+F4 by its keyboard grab and asks for the
// close a moment later, after the keys typed behind it have come: they wait
// for the close, which goes ahead of them though it carries no time.
TEST(QtModal, KeysBehindAKeyTheWindowManagerTookWaitForItsClose) {
  const GermanKeyboard german;
  QWidget owner;
  owner.setWindowModality(Qt::ApplicationModal);
  auto* field = new QLineEdit(&owner);
  QStringList closes;
  struct CloseWatch : QObject {
    CloseWatch(QLineEdit& field, QStringList& closes) : field(field), closes(closes) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() != QEvent::Close) return false;
      closes << field.text();
      event->ignore();
      return true;
    }
    QLineEdit& field;
    QStringList& closes;
  } watch(*field, closes);
  owner.installEventFilter(&watch);
  ASSERT_TRUE(ShownWithTheFocusIn(owner, *field));
  // The focus events of a keyboard grab: the owner loses the keyboard to it,
  // the grab's window gets it where the grab is ours, and the owner gets it
  // back.
  const auto focusEvent = [&](std::uint8_t kind, std::uint8_t mode) {
    xcb_focus_in_event_t event{};
    event.response_type = kind;
    event.event = static_cast<std::uint32_t>(owner.winId());
    event.mode = mode;
    SendNative(&event);
  };
  const auto grab = [&](bool ours) {
    focusEvent(XCB_FOCUS_OUT, XCB_NOTIFY_MODE_GRAB);
    if (ours) focusEvent(XCB_FOCUS_IN, XCB_NOTIFY_MODE_GRAB);
    focusEvent(XCB_FOCUS_IN, XCB_NOTIFY_MODE_UNGRAB);
  };
  SendRaw("dl1");
  grab(false);
  SendRaw("ae");
  RunLoopUntil([] { return false; }, 60);
  SendRaw(QString(kCloseUndated), owner.windowHandle());
  EXPECT_TRUE(RunLoopUntil([&] { return field->text() == "dl1ae" && !KeysWaiting(); }, 5000))
      << field->text().toStdString();
  EXPECT_EQ(closes, QStringList{"dl1"});
  // A grab of ours (a list's or a menu's) holds nothing up.
  grab(true);
  SendRaw("x");
  RunLoopUntil([] { return false; }, 60);
  SendRaw(QString(kCloseUndated), owner.windowHandle());
  EXPECT_TRUE(RunLoopUntil([&] { return closes.size() == 2 && !KeysWaiting(); }, 5000));
  EXPECT_EQ(closes, (QStringList{"dl1", "dl1aex"}));
  // The close comes while the window manager still holds the keyboard: the
  // owner stays until the grab ends, so that the keys typed behind reach it.
  focusEvent(XCB_FOCUS_OUT, XCB_NOTIFY_MODE_GRAB);
  SendRaw(QString(kCloseUndated), owner.windowHandle());
  RunLoopUntil([] { return false; }, 60);
  EXPECT_EQ(closes.size(), 2);
  focusEvent(XCB_FOCUS_IN, XCB_NOTIFY_MODE_UNGRAB);
  SendRaw("o");
  EXPECT_TRUE(RunLoopUntil([&] { return field->text() == "dl1aexo" && !KeysWaiting(); }, 5000));
  EXPECT_EQ(closes, (QStringList{"dl1", "dl1aex", "dl1aex"}));
}

// A held letter repeats in a field; a held Space clicks a button once.
TEST(QtModal, AHeldKeyIsAHeldKey) {
  const GermanKeyboard german;
  QWidget owner;
  owner.setWindowModality(Qt::ApplicationModal);
  auto* field = new QLineEdit(&owner);
  auto* button = new QPushButton("Datum", &owner);
  button->move(0, 40);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  ASSERT_TRUE(ShownWithTheFocusIn(owner, *field));
  SendHeld(u'a', 3);
  EXPECT_TRUE(RunLoopUntil([&] { return !KeysWaiting(); }, 5000));
  EXPECT_EQ(field->text(), "aaa");
  button->setFocus();
  for (const bool split : {false, true}) {
    SendHeld(u' ', 5, split);
    EXPECT_TRUE(RunLoopUntil([&] { return !KeysWaiting(); }, 5000));
  }
  EXPECT_EQ(clicks, 2) << "one a hold";
}
#endif

// The window manager hands the focus to another program's window as the
// only window of ours that is shown goes: the next window of ours takes the
// focus as usual. Where another program's window took the focus from a window
// of ours that stayed, the operator put it there: the next window takes none.
TEST(QtModal, TheFocusTheWindowManagerHandsOnAsAWindowGoesIsNotTheOperatorsChoice) {
  for (const bool operatorMoves : {false, true}) {
    std::vector<std::uint32_t> focused;
    const DesktopInPlace desktop(Active::NoProgram, focused);
    QWidget first;
    auto* field = new QLineEdit(&first);
    ASSERT_TRUE(ShownWithTheFocusIn(first, *field));
    if (operatorMoves) {  // a click on the other program's window
      TestDesktop::current->active = TestDesktop::kOtherPrograms;
      QApplication::setActiveWindow(nullptr);
    }
    first.hide();
    TestDesktop::current->active = TestDesktop::kOtherPrograms;
    RunLoopUntil([] { return false; }, 50);  // the program waits
    QWidget next;
    const ShowFilter shown(next);
    auto* nextField = new QLineEdit(&next);
    ASSERT_TRUE(ShownWithTheFocusIn(next, *nextField));
    EXPECT_EQ(shown.shownWithout, operatorMoves);
  }
}

// The operator goes to another program while a box of ours is still shown
// and busy; the box then closes by the click it took before: the window that
// comes up next takes no focus, though the window manager has not told the
// program yet that the box lost it.
TEST(QtModal, AMoveToAnotherProgramBeforeABoxClosesIsTheOperatorsChoice) {
  std::vector<std::uint32_t> focused;
  const DesktopInPlace desktop(Active::NoProgram, focused);
  QWidget owner;
  auto* field = new QLineEdit(&owner);
  ASSERT_TRUE(ShownWithTheFocusIn(owner, *field));
  owner.hide();
  QDialog box;
  box.setModal(true);
  // On X, Qt tells the box's deactivation only after the box has gone.
  struct NoDeactivation : QObject {
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::WindowDeactivate; }
  } noDeactivation;
  QTimer::singleShot(0, &box, [&] {
    ASSERT_TRUE(RunLoopUntil([&] { return QGuiApplication::focusWindow() == box.windowHandle(); }, 5000));
    TestDesktop::current->active = TestDesktop::kOtherPrograms;
    qApp->installEventFilter(&noDeactivation);
    box.close();
  });
  ExecModal(box);
  qApp->removeEventFilter(&noDeactivation);
  QWidget next;
  const ShowFilter shown(next);
  next.show();
  EXPECT_TRUE(shown.shownWithout);
  EXPECT_TRUE(RunLoopUntil([] { return !KeysWaiting(); }, 5000));
}

// The focus moves the program makes itself carry the time of the operator's
// act that asks for them: a box closed by a click that waited behind a key
// hands the focus to its owner, and a click behind it into the owner gives
// the owner the focus, unless the operator went to another program after
// those acts; the clicked field takes the keys typed before that either way.
TEST(QtModal, TheProgramsFocusMovesCarryTheTimeOfTheActThatAsksForThem) {
  for (const bool movedAfter : {false, true}) {
    QWidget owner;
    owner.setWindowModality(Qt::ApplicationModal);
    owner.resize(200, 120);
    auto* field = new QLineEdit(&owner);
    auto* other = new QLineEdit(&owner);
    other->move(0, 40);
    ASSERT_TRUE(ShownWithTheFocusIn(owner, *field));
    std::vector<std::uint32_t> focused;
    const DesktopInPlace desktop(Active::OtherProgram, focused);
    if (!movedAfter) TestDesktop::current->lastChange = 1;
    QDialog box(&owner);
    auto* ok = new QPushButton("OK", &box);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    QTimer::singleShot(0, &box, [&] {
      const auto centre = [](QWidget* w) { return [w](QChar) { return w->mapTo(w->window(), w->rect().center()); }; };
      // The keys as the window system sends them to the box it calls active.
      QueueKeys(box.windowHandle(), "x" + QString(kClickButton), centre(ok));
      QueueKeys(owner.windowHandle(), QString(kClickOther), centre(other));
      QueueKeys(box.windowHandle(), "yz");
    });
    EXPECT_EQ(ExecModal(box), QDialog::Accepted);
    EXPECT_TRUE(RunLoopUntil([&] { return other->text() == "yz" && !KeysWaiting(); }, 5000))
        << other->text().toStdString();
    EXPECT_EQ(owner.focusWidget(), other);
    EXPECT_EQ(focused.empty(), movedAfter);
    EXPECT_EQ(owner.isActiveWindow(), !movedAfter);
  }
}

// The window manager gave the owner the focus while a box of ours blocked
// it (a click on the owner while the program was busy), and Qt passed that
// on to the box; the box's key closes it: the owner is the active window,
// though the server sends no word of a focus it already has.
TEST(QtModal, AWindowTheServerFocusedWhileABoxBlockedItIsActiveOnceTheBoxGoes) {
  QWidget owner;
  owner.setWindowModality(Qt::ApplicationModal);
  auto* field = new QLineEdit(&owner);
  ASSERT_TRUE(ShownWithTheFocusIn(owner, *field));
  std::vector<std::uint32_t> focused;
  const DesktopInPlace desktop(Active::NoProgram, focused);
  QDialog box(&owner);
  QTimer::singleShot(0, &box, [&] {
    ASSERT_TRUE(RunLoopUntil([&] { return QGuiApplication::focusWindow() == box.windowHandle(); }, 5000));
    TestDesktop::current->focus = static_cast<std::uint32_t>(owner.winId());
    QueueKeys(box.windowHandle(), QString(kEscape) + "DL");
  });
  EXPECT_EQ(ExecModal(box), QDialog::Rejected);
  EXPECT_TRUE(RunLoopUntil([&] { return field->text() == "DL" && owner.isActiveWindow() && !KeysWaiting(); }, 5000))
      << field->text().toStdString();
}

// A close the window manager sent for a window that is gone by the time it
// is handed on (the keys before it closed the box) reaches neither that
// window (its close handler might act again) nor the window that has the
// keys then.
TEST(QtModal, ALateCloseOfAWindowThatHasGoneActsOnNone) {
  QWidget owner;
  owner.setWindowModality(Qt::ApplicationModal);
  auto* field = new QLineEdit(&owner);
  ASSERT_TRUE(ShownWithTheFocusIn(owner, *field));
  int closes = 0;
  struct CloseWatch : QObject {
    explicit CloseWatch(int& closes) : closes(closes) {}
    bool eventFilter(QObject*, QEvent* event) override {
      closes += event->type() == QEvent::Close;
      return false;
    }
    int& closes;
  } watch(closes);
  owner.installEventFilter(&watch);
  QDialog box(&owner);
  box.installEventFilter(&watch);
  QTimer::singleShot(0, &box, [&] {
    QueueKeys(box.windowHandle(), QString(kEscape) + "DL");
    QueuePointerOrClose(box.windowHandle(), kClose, {});
    QueueKeys(box.windowHandle(), "1");
  });
  EXPECT_EQ(ExecModal(box), QDialog::Rejected);
  EXPECT_TRUE(RunLoopUntil([&] { return field->text() == "DL1" && !KeysWaiting(); }, 5000))
      << field->text().toStdString();
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(owner.isVisible());
}

// The operator switches to another program while a box of ours closes: the
// focus stays with that program, and the keys typed for ours before the
// switch still reach the field of the box's owner.
TEST(QtModal, ABoxClosingWhileAnotherProgramHasTheFocusLeavesTheFocusThere) {
  QWidget owner;
  owner.setWindowModality(Qt::ApplicationModal);
  auto* field = new QLineEdit(&owner);
  owner.show();
  QApplication::setActiveWindow(&owner);
  field->setFocus();
  ASSERT_TRUE(RunLoopUntil([] { return !KeysWaiting(); }, 5000));
  QDialog box(&owner);
  QTimer::singleShot(0, &box, [&] {
    ASSERT_TRUE(RunLoopUntil([&] { return QGuiApplication::focusWindow() == box.windowHandle(); }, 5000));
    QueueKeys(box.windowHandle(), "DL2XYZ");
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(nullptr);
    box.done(QDialog::Rejected);
  });
  ExecModal(box);
  EXPECT_TRUE(RunLoopUntil([&] { return field->text() == "DL2XYZ" && !KeysWaiting(); }, 5000))
      << field->text().toStdString();
  EXPECT_EQ(QGuiApplication::focusWindow(), nullptr) << QGuiApplication::focusWindow()->objectName().toStdString();
}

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
