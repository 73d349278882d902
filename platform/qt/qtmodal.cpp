#include "qtmodal.h"

#include "screentext.h"
#include "x11keys.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A key the relay hands to a window carries this bit in its native modifiers,
// which no window system uses: the relay lets it pass where it takes every
// other key.
constexpr quint32 kHanded = 1u << 31;

// How long a window of ours that comes up may take to get the focus, and a
// button to carry out the click a key has begun, before the keys go on.
constexpr int kWaitMs = 1000;

// How long what came after a key the window manager took waits for the
// close it may send for it.
constexpr int kWindowManagerAnswerMs = 250;

// How long a key's release the X server has sent waits for a press of the
// same time behind it (the two halves of a held key's repeat, which may come
// in two reads).
constexpr int kRepeatPairMs = 20;

bool TakesFocus(const QWidget* w) {
  return w && w->isVisible() && !w->isMinimized() && !(w->windowFlags() & Qt::WindowDoesNotAcceptFocus) &&
         w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
}

// A modal window or popup of ours (a dialog, a box, a menu, a combo box's or
// completer's list), whoever opened it: the program or Qt inside one of its
// windows.
bool IsModalOrPopup(const QWidget& w) { return w.isWindow() && (w.windowType() == Qt::Popup || w.isModal()); }

// The window has the input focus: on a desktop once its focus has reached
// it, a moment after it shows; elsewhere once it is exposed.
bool HasFocus(const QWidget& w) {
  const QWindow* handle = w.windowHandle();
  return handle && handle->isExposed() && (!x11::OnDesktop() || QGuiApplication::focusWindow() == handle);
}

// Gives the window the focus at once, for the operator's act of `time`.
void FocusAtOnce(QWidget& window, std::uint32_t time) {
  if (x11::OnDesktop())
    x11::FocusAtOnce(window, time);
  else
    window.activateWindow();
}

// The buttons of the window shown pressed.
std::vector<QAbstractButton*> DownButtons(const QWidget& window) {
  std::vector<QAbstractButton*> down;
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
    if (button->isDown()) down.push_back(button);
  return down;
}

// The key as the window system marks a key held down: auto-repeated.
std::unique_ptr<QKeyEvent> Repeated(const QKeyEvent& e) {
  auto repeated = std::make_unique<QKeyEvent>(e.type(), e.key(), e.modifiers(), e.nativeScanCode(),
                                              e.nativeVirtualKey(), e.nativeModifiers(), e.text(), true,
                                              static_cast<quint16>(e.count()));
  repeated->setTimestamp(e.timestamp());
  return repeated;
}

using WindowSystemEvent = QWindowSystemInterfacePrivate::WindowSystemEvent;
using QWsi = QWindowSystemInterfacePrivate;

bool IsMouse(const WindowSystemEvent& e, QEvent::Type type, QEvent::Type nonClient) {
  if (e.type != QWsi::Mouse) return false;
  const QEvent::Type made = static_cast<const QWsi::MouseEvent&>(e).buttonType;
  return made == type || made == nonClient;
}
bool IsPress(const WindowSystemEvent& e) {
  return IsMouse(e, QEvent::MouseButtonPress, QEvent::NonClientAreaMouseButtonPress);
}
bool IsRelease(const WindowSystemEvent& e) {
  return IsMouse(e, QEvent::MouseButtonRelease, QEvent::NonClientAreaMouseButtonRelease);
}

// A modal window of ours keeps the window from the input (Qt's rules of
// modality: application- and window-modal windows and their transient
// parents).
bool Blocked(const QWidget& w) {
  return w.windowHandle() && QGuiApplicationPrivate::instance()->isWindowBlocked(w.windowHandle());
}

template <typename Event>
std::unique_ptr<WindowSystemEvent> Copy(const WindowSystemEvent& e) {
  return std::make_unique<Event>(static_cast<const Event&>(e));
}

// A copy of an input event of the window system that waits its turn; none
// for a kind that is not copied here (it passes at once).
std::unique_ptr<WindowSystemEvent> CopyOf(const WindowSystemEvent& e) {
  switch (e.type) {
    case QWsi::Mouse:
      return Copy<QWsi::MouseEvent>(e);
    case QWsi::Wheel:
      return Copy<QWsi::WheelEvent>(e);
    case QWsi::Close:
      return Copy<QWsi::CloseEvent>(e);
    case QWsi::Enter:
      return Copy<QWsi::EnterEvent>(e);
    case QWsi::Leave:
      return Copy<QWsi::LeaveEvent>(e);
    case QWsi::Touch:
      return Copy<QWsi::TouchEvent>(e);
    case QWsi::Tablet:
      return Copy<QWsi::TabletEvent>(e);
    case QWsi::ContextMenu:
      return Copy<QWsi::ContextMenuEvent>(e);
    default:
      return nullptr;
  }
}

// The window of ours that shows the Qt window, or nullptr.
QWidget* WidgetOf(const QWindow* handle) {
  if (!handle) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == handle) return w;
  return nullptr;
}

// Everything the operator types or clicks takes one path: the relay takes
// it first and keeps it in one queue in the order it came; the program's
// event loop gets to it one input a turn, as the loop is about to wait (never
// from a busy caller's processEvents), so that whatever an input opens or
// closes is there before the next.
//
// Keys: on X taken from the raw event stream, before Qt sees them, with the
// one compose state of the keyboard map in force (the keys the server repeats
// while a key is held are marked auto-repeated, as Qt marks them); elsewhere as the
// window system hands them to a window. A key goes to the active popup, else
// the active window unless a modal window blocks it, else the topmost modal
// window shown (the window last active while another program has the focus
// and no modal window is shown). It is fed to that window as a window-system
// key, so that its shortcuts, mnemonics and focused widget take it as a key
// typed slowly.
//
// The rest of the operator's input, as Qt marks it (mouse buttons, motion and
// the wheel, the pointer entering or leaving a window, the window manager's
// close request however it was asked for): what comes while inputs wait,
// waits with them and is then delivered as the window system made it, to
// its window at its place. One clock orders them, the X server's time of the
// operator's act (keys and pointer events carry it, the close request where
// the window manager fills it in): an input goes behind every waiting one of
// an earlier or equal time, ahead of those of a later one and of the untimed
// ones behind them; an untimed one (a close without a time, the pointer
// entering or leaving) goes behind all. Nothing is handed while Qt has yet to
// make events of what the server sent. A key the window manager took (its
// keyboard grab ends with the focus back on a window of ours) may ask for a
// close a moment later: the close waits while the grab holds, what came after
// the key waits up to a quarter second for it, and the close goes ahead. A
// click delivered late focuses its window, as the window manager focuses a
// window clicked in. A close delivered late acts on its own window, on none
// where that window has gone, a modal window blocks it or a list or menu
// holds the keyboard. What is no input (exposes, focus changes, geometry,
// pings) passes at once.
//
// Two things make the keys wait, each at most a second: a window of ours that
// has come up and has not yet got the focus while no other program has it
// (its shortcuts act only once it is the active window), and a button whose
// click a key has begun (a box answered by its letter is gone before the next
// key). A key's release from the X server with nothing behind it waits a
// moment for the press of a repeat.
//
// Every focus move the program makes itself (a modal window or popup about
// to close hands the focus to the window below, so that no key typed
// meanwhile falls to the root; a click delivered late focuses its window) is
// dated with the time of the input that asks for it (x11::FocusAtOnce): the
// server refuses it where the operator went to another program after that
// act. The windows the program shows carry the time of the input last handed
// on, by which the window manager gives them the focus or not. Qt's own
// focus requests carry no such date: while the operator has put the focus on
// another program (AwayByChoice), no window of ours takes the focus as a key
// is handed on (a list closed by the key gives its window none), a window
// that comes up takes none until it is mapped, and the Menu key brings up no
// context menu (it would grab the keyboard).
class KeyRelay : public QObject, public QAbstractNativeEventFilter, public QWindowSystemEventHandler {
 public:
  static KeyRelay& Get() {
    static QPointer<KeyRelay> relay;
    if (!relay) {
      relay = new KeyRelay(qApp);
      qApp->installEventFilter(relay);
      qApp->installNativeEventFilter(relay);
      QWindowSystemInterfacePrivate::installWindowSystemEventHandler(relay);
      if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(qApp->thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, relay, [r = relay.data()] { r->Turn(); });
    }
    return *relay;
  }

  bool Waiting() const { return !inputs_.empty(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow()) WindowEvent(*widget, type);
      return false;
    }
    if (!watched->isWindowType()) return false;
    if (type == QEvent::Close) {
      Closing(*static_cast<QWindow*>(watched));
      return false;
    }
    if (type == QEvent::Expose) TakesFocusAgain(*static_cast<QWindow*>(watched));
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->nativeModifiers() & kHanded) return false;
    // A key the window system hands a window: its shortcut is looked for as
    // the relay hands it on.
    if (type == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    QueueKey(std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent*>(key->clone())), false);
    return true;
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    x11::WatchKeyboard(eventType, message);
    switch (x11::GrabChangeOf(eventType, message)) {
      case x11::GrabChange::LostToGrab:
        otherGrab_ = true;
        otherGrabSince_.start();
        closeInGrab_ = false;
        return false;
      case x11::GrabChange::TakenByGrab:  // the grab is ours: a list or menu
        otherGrab_ = false;
        return false;
      case x11::GrabChange::BackFromGrab:
        if (std::exchange(otherGrab_, false) && !std::exchange(closeInGrab_, false)) {
          answerFrom_ = nextSeq_;
          answerSince_.start();
        }
        WakeIn(0);
        return false;
      case x11::GrabChange::None:
        break;
    }
    if (const std::optional<x11::CloseRequest> close = x11::CloseRequestOf(eventType, message)) {
      // The time Qt's close event of it lacks; a window's newest request
      // stands for it.
      std::erase_if(closeTimes_, [&close](const x11::CloseRequest& c) { return c.window == close->window; });
      if (close->time) closeTimes_.push_back(*close);
      if (closeTimes_.size() > kCloseTimesKept) closeTimes_.pop_front();
      return false;
    }
    std::unique_ptr<QKeyEvent> key = x11::KeyOfNativeEvent(eventType, message);
    if (!key) return false;
    QueueKey(std::move(key), true);
    return true;
  }

  // Every event of the window system passes here first: the operator's
  // input waits behind the inputs before it.
  bool sendEvent(WindowSystemEvent* event) override {
    if (Hold(*event)) return true;
    return QWindowSystemEventHandler::sendEvent(event);
  }

 private:
  explicit KeyRelay(QObject* parent) : QObject(parent) { wake_.setSingleShot(true); }

  // A key or another input event of the window system.
  struct Input {
    std::unique_ptr<QKeyEvent> key;
    bool fromServer = false;  // taken from the X event stream: Qt made no context menu of it
    std::unique_ptr<WindowSystemEvent> event;
    std::optional<std::uint32_t> time;  // the time of the operator's act, where known
    std::uint64_t seq = 0;              // the order in which the relay took it
  };

  // The close requests whose times are noted for Qt's events of them.
  static constexpr std::size_t kCloseTimesKept = 8;

  void QueueKey(std::unique_ptr<QKeyEvent> key, bool fromServer) {
    // A key the X server repeats while it is held comes as a release and a
    // press of the same time: both are marked as Qt marks them.
    if (fromServer && key->type() == QEvent::KeyPress && !inputs_.empty()) {
      std::unique_ptr<QKeyEvent>& release = inputs_.back().key;
      if (release && release->type() == QEvent::KeyRelease && release->nativeScanCode() == key->nativeScanCode() &&
          release->timestamp() == key->timestamp()) {
        release = Repeated(*release);
        key = Repeated(*key);
      }
    }
    const ulong time = key->timestamp();
    inputs_.push_back(
        {std::move(key), fromServer, nullptr, time ? std::optional<std::uint32_t>(time) : std::nullopt, nextSeq_++});
    WakeIn(0);
  }

  // Keeps an input event of the window system in its place among the inputs
  // that wait, by its time; false when it passes at once. Keys are no such
  // event here: they come to the relay as their window takes them.
  bool Hold(const WindowSystemEvent& event) {
    if (!(event.type & QWsi::UserInputEvent) || event.type == QWsi::Key) return false;
    const std::optional<std::uint32_t> time = TimeOf(event);
    auto at = inputs_.end();
    if (time)
      for (auto before = at; before != inputs_.begin();) {
        --before;
        if (before->time && !x11::TimeAfter(*before->time, *time)) break;
        at = before;
      }
    // The close the window manager sends for a key it took goes ahead of
    // what came after that key.
    if (event.type == QWsi::Close)
      if (const std::optional<std::uint64_t> from = std::exchange(answerFrom_, std::nullopt))
        for (auto after = inputs_.begin(); after != at; ++after)
          if (after->seq >= *from) {
            at = after;
            break;
          }
    // A close the window manager sends while it holds the keyboard waits
    // for the keys typed behind the key it took: the window that has the
    // focus stays until they have come.
    const bool inGrab = event.type == QWsi::Close && OtherGrab();
    if (inGrab) closeInGrab_ = true;
    if (at == inputs_.begin() && !inGrab) {
      if (time) Handed(*time, IsPress(event));
      return false;
    }
    std::unique_ptr<WindowSystemEvent> copy = CopyOf(event);
    if (!copy) return false;
    inputs_.insert(at, {nullptr, false, std::move(copy), time, nextSeq_++});
    WakeIn(0);
    return true;
  }

  // The time of the operator's act an input event of the window system
  // carries: a pointer event its own, a close the one its request carried.
  std::optional<std::uint32_t> TimeOf(const WindowSystemEvent& event) {
    if (event.type == QWsi::Mouse || event.type == QWsi::Wheel || event.type == QWsi::Touch ||
        event.type == QWsi::Tablet)
      return static_cast<std::uint32_t>(static_cast<const QWsi::UserEvent&>(event).timestamp);
    if (event.type != QWsi::Close) return std::nullopt;
    const QWindow* window = static_cast<const QWsi::CloseEvent&>(event).window;
    if (!window || !window->handle()) return std::nullopt;
    const auto id = static_cast<std::uint32_t>(window->winId());
    const auto noted =
        std::find_if(closeTimes_.begin(), closeTimes_.end(), [id](const x11::CloseRequest& c) { return c.window == id; });
    if (noted == closeTimes_.end()) return std::nullopt;
    const std::uint32_t time = noted->time;
    closeTimes_.erase(noted);
    return time;
  }

  // An input with the time of the operator's act is handed on: the focus
  // moves it asks for and the windows it brings up carry that time.
  void Handed(std::uint32_t time, bool press) {
    lastTime_ = time;
    x11::NoteInputTime(press, time);
  }

  // Another client holds the keyboard by a grab that took it from a window
  // of ours (a window manager's key), for a quarter second at the most.
  bool OtherGrab() const { return otherGrab_ && otherGrabSince_.elapsed() < kWindowManagerAnswerMs; }

  // Makes the event loop go round once more within `ms`.
  void WakeIn(int ms) {
    if (!wake_.isActive() || wake_.remainingTime() > ms) wake_.start(ms);
  }

  void WindowEvent(QWidget& window, QEvent::Type type) {
    if (type == QEvent::WindowActivate) {
      lastActive_ = &window;
      wasActive_ = true;
      leftByChoice_ = false;
    }
    // The focus leaves a window of ours that stays, for another program's.
    if (type == QEvent::WindowDeactivate && window.isVisible() && x11::OnDesktop() && x11::OtherProgramsWindow() != 0)
      leftByChoice_ = true;
    if (type != QEvent::Show && type != QEvent::Hide) return;
    // A window that shows while the operator has put the focus on another
    // program leaves the focus there: Qt asks for it for a modal window as it
    // maps, so the window takes none until it is mapped.
    if (QWindow* handle = window.windowHandle()) {
      if (type == QEvent::Hide) TakesFocusAgain(*handle);
      if (type == QEvent::Show && wasActive_ && window.windowType() != Qt::Popup && x11::OnDesktop() &&
          !(handle->flags() & Qt::WindowDoesNotAcceptFocus) && AwayByChoice()) {
        handle->setFlag(Qt::WindowDoesNotAcceptFocus);
        shownWithoutFocus_.push_back(handle);
      }
    }
    focusWait_.clear();  // a window came or went: the taker is looked at afresh
    if (!window.isModal() || window.windowType() == Qt::Popup) return;
    std::erase_if(modals_, [&window](const QPointer<QWidget>& w) { return !w || w == &window; });
    if (type == QEvent::Show) modals_.push_back(&window);
  }

  // A window shown without the focus is mapped (or hidden again): it takes
  // the focus again when the operator gives it.
  void TakesFocusAgain(QWindow& window) {
    const auto shown = [&window](const QPointer<QWindow>& w) { return w == &window; };
    if (std::find_if(shownWithoutFocus_.begin(), shownWithoutFocus_.end(), shown) == shownWithoutFocus_.end()) return;
    std::erase_if(shownWithoutFocus_, [&shown](const QPointer<QWindow>& w) { return !w || shown(w); });
    window.setFlag(Qt::WindowDoesNotAcceptFocus, false);
  }

  // Another program has the focus because the operator put it there: its
  // window took the focus from a window of ours that stayed, the window that
  // had it last is still shown. Where the window manager handed the focus on
  // because the window of ours that had it went away, it is not the
  // operator's choice. A choice holds until a window of ours has the focus
  // again. Without a desktop: no window of ours has the focus.
  bool AwayByChoice() {
    if (!x11::OnDesktop()) return QGuiApplication::focusWindow() == nullptr;
    if (!wasActive_ || x11::OtherProgramsWindow() == 0) return false;
    if (lastActive_ && lastActive_->isVisible()) leftByChoice_ = true;
    return leftByChoice_;
  }

  // A modal window or popup of ours is about to go: the window below it gets
  // the focus at once, dated with the input last handed on (the one that
  // closes it); off a desktop only while a window of ours has the focus.
  void Closing(QWindow& handle) {
    QWidget* going = WidgetOf(&handle);
    if (!going || !IsModalOrPopup(*going)) return;
    // Another program's window is active while this one is still shown: the
    // operator went there, before the window manager could fall back to it.
    AwayByChoice();
    if (!x11::OnDesktop() && !QGuiApplication::focusWindow()) return;
    if (QWidget* below = WindowBelow(*going)) FocusAtOnce(*below, LastTime());
  }

  // The time of the input last handed on; before any, the earliest time,
  // which the server refuses where another program has the focus.
  std::uint32_t LastTime() const { return lastTime_.value_or(1); }

  // The shown window that gets the input after the window that goes: the
  // modal window shown before it, its owner, or another shown window of ours.
  QWidget* WindowBelow(const QWidget& going) const {
    const auto takes = [&going](const QWidget* w) { return w != &going && TakesFocus(w); };
    for (auto modal = modals_.rbegin(); modal != modals_.rend(); ++modal)
      if (takes(*modal)) return *modal;
    if (QWidget* owner = going.parentWidget() ? going.parentWidget()->window() : nullptr; takes(owner)) return owner;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (takes(w)) return w;
    return nullptr;
  }

  // The window the next key goes to, or nullptr while the keys wait.
  QWidget* Taker() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    const auto takes = [](const QWidget* w) { return w && w->isVisible() && !Blocked(*w); };
    QWidget* window = QApplication::activeWindow();
    if (!takes(window)) window = QApplication::activeModalWidget();
    if (!window && takes(lastActive_)) window = lastActive_;
    if (!window) return nullptr;  // looked at again as a window shows
    if (focusWait_ != window) {
      focusWait_ = window;
      focusWaitSince_.start();
    }
    const qint64 waited = focusWaitSince_.elapsed();
    if (HasFocus(*window) || waited >= kWaitMs || AwayByChoice()) return window;
    WakeIn(static_cast<int>(kWaitMs - waited));
    return nullptr;
  }

  // One input a turn of the event loop, as the loop is about to wait.
  void Turn() {
    if (inputs_.empty()) return;
    // Qt has yet to make events of what the server sent: they take their
    // places first.
    if (QWindowSystemInterface::windowSystemEventsQueued()) {
      WakeIn(0);
      return;
    }
    if (WaitsForWindowManager()) return;
    if (inputs_.front().event)
      HandEvent();
    else if (!HandKey())
      return;
    if (!inputs_.empty()) WakeIn(0);
  }

  // True while the first input waits for the window manager: its close
  // while it holds the keyboard, or what came after a key it took.
  bool WaitsForWindowManager() {
    const Input& first = inputs_.front();
    qint64 waited = -1;
    if (first.event && first.event->type == QWsi::Close && OtherGrab()) waited = otherGrabSince_.elapsed();
    if (answerFrom_ && first.seq >= *answerFrom_) {
      waited = answerSince_.elapsed();
      if (waited >= kWindowManagerAnswerMs) answerFrom_.reset();
    }
    if (waited < 0 || waited >= kWindowManagerAnswerMs) return false;
    WakeIn(static_cast<int>(kWindowManagerAnswerMs - waited));
    return true;
  }

  // Delivers the first input event as the window system made it.
  void HandEvent() {
    const Input input = std::move(inputs_.front());
    inputs_.pop_front();
    WindowSystemEvent& event = *input.event;
    if (event.type == QWsi::Close && !CloseActs(static_cast<const QWsi::CloseEvent&>(event))) return;
    const bool press = IsPress(event);
    // A click or a close is made in a window of ours.
    if (press || IsRelease(event) || event.type == QWsi::Close) leftByChoice_ = false;
    if (input.time) Handed(*input.time, press);
    if (press) FocusClicked(static_cast<const QWsi::MouseEvent&>(event).window, LastTime());
    QGuiApplicationPrivate::processWindowSystemEvent(input.event.get());
  }

  // A close delivered late acts on its own window while it is shown, no
  // modal window of ours blocks it and no list or menu holds the keyboard.
  static bool CloseActs(const QWsi::CloseEvent& close) {
    const QWidget* own = WidgetOf(close.window);
    return own && own->isVisible() && !Blocked(*own) && !QApplication::activePopupWidget();
  }

  // The window clicked in has not the focus (the keys before the click
  // closed the window that had it): it takes the focus, for the click.
  static void FocusClicked(QWindow* handle, std::uint32_t time) {
    QWidget* window = WidgetOf(handle);
    if (window && window->windowType() != Qt::Popup && QGuiApplication::focusWindow() != handle && !Blocked(*window))
      FocusAtOnce(*window, time);
  }

  // Hands the first key on; false while it waits.
  bool HandKey() {
    if (click_ && click_->isDown() && clickSince_.elapsed() < kWaitMs) {
      WakeIn(static_cast<int>(kWaitMs - clickSince_.elapsed()));
      return false;
    }
    click_.clear();
    if (!RepeatKnown()) return false;
    const QPointer<QWidget> taker = Taker();
    if (!taker) return false;
    const Input key = std::move(inputs_.front());
    inputs_.pop_front();
    releaseWait_ = nullptr;
    if (key.fromServer && key.time) Handed(*key.time, key.key->type() == QEvent::KeyPress);
    const std::vector<QAbstractButton*> down = DownButtons(*taker);
    // While the operator is away no window of ours takes the focus as the
    // key is handed on (a list the key closes would give it to its window).
    const bool away = x11::OnDesktop() && AwayByChoice();
    std::vector<QPointer<QWindow>> keptFromFocus;
    if (away)
      for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->type() != Qt::Popup && !(window->flags() & Qt::WindowDoesNotAcceptFocus)) {
          window->setFlag(Qt::WindowDoesNotAcceptFocus);
          keptFromFocus.push_back(window);
        }
    Hand(*taker, key, !away);
    for (const QPointer<QWindow>& window : keptFromFocus)
      if (window) window->setFlag(Qt::WindowDoesNotAcceptFocus, false);
    // A button the key has pressed without a click yet (not a Space held
    // down on it: its release clicks) clicks a moment later, as Qt shows a
    // box's letter or a mnemonic: the next key waits for the click.
    const int code = key.key->key();
    if (taker && key.key->type() == QEvent::KeyPress && code != Qt::Key_Space && code != Qt::Key_Select)
      for (QAbstractButton* button : DownButtons(*taker))
        if (std::find(down.begin(), down.end(), button) == down.end()) {
          click_ = button;
          clickSince_.start();
        }
    return true;
  }

  // False while the first key, a release the X server sent with nothing
  // behind it yet, waits whether it is half of a held key's repeat.
  bool RepeatKnown() {
    const Input& first = inputs_.front();
    if (!first.fromServer || first.key->type() != QEvent::KeyRelease || first.key->isAutoRepeat() ||
        inputs_.size() > 1)
      return true;
    if (releaseWait_ != first.key.get()) {
      releaseWait_ = first.key.get();
      releaseSince_.start();
    }
    if (releaseSince_.elapsed() >= kRepeatPairMs) return true;
    WakeIn(static_cast<int>(kRepeatPairMs - releaseSince_.elapsed()));
    return false;
  }

  // Feeds the key to the window as the window system would; the Menu key
  // first brings up the context menu where `menu` says so.
  static void Hand(QWidget& taker, const Input& key, bool menu) {
    const QPointer<QWindow> window = taker.windowHandle();
    if (!window) return;
    const QKeyEvent& e = *key.key;
    if (menu && key.fromServer && e.type() == QEvent::KeyPress && e.key() == Qt::Key_Menu) {
      QWindowSystemInterfacePrivate::ContextMenuEvent menu(window, false, QPoint(), QCursor::pos(), e.modifiers());
      QGuiApplicationPrivate::processWindowSystemEvent(&menu);
      if (!window) return;
    }
    QWindowSystemInterfacePrivate::KeyEvent handed(window, e.timestamp(), e.type(), e.key(), e.modifiers(),
                                                   e.nativeScanCode(), e.nativeVirtualKey(),
                                                   e.nativeModifiers() | kHanded, e.text(), e.isAutoRepeat(),
                                                   static_cast<ushort>(e.count()));
    QGuiApplicationPrivate::processWindowSystemEvent(&handed);
  }

  std::deque<Input> inputs_;
  std::deque<x11::CloseRequest> closeTimes_;  // close requests of the server Qt has yet to make events of
  std::optional<std::uint32_t> lastTime_;  // the time of the input last handed on
  std::uint64_t nextSeq_ = 0;
  bool otherGrab_ = false;  // a window of ours lost the keyboard to a grab that is not ours (so far)
  QElapsedTimer otherGrabSince_;
  bool closeInGrab_ = false;  // the window manager's close came while it held the keyboard
  std::optional<std::uint64_t> answerFrom_;  // the first input after a key the window manager took
  QElapsedTimer answerSince_;
  std::vector<QPointer<QWidget>> modals_;  // the modal windows shown, in the order they came
  QPointer<QWidget> lastActive_;
  bool wasActive_ = false;  // a window of ours has had the focus
  bool leftByChoice_ = false;  // another program's window took the focus from a window of ours that stayed
  std::vector<QPointer<QWindow>> shownWithoutFocus_;  // shown while another program had the focus, not yet mapped
  QPointer<QWidget> focusWait_;  // the window whose focus the keys wait for
  QElapsedTimer focusWaitSince_;
  const QKeyEvent* releaseWait_ = nullptr;  // the release that waits for a press behind it
  QElapsedTimer releaseSince_;
  QPointer<QAbstractButton> click_;  // the button whose click the keys wait for
  QElapsedTimer clickSince_;
  QTimer wake_{this};
};

// Hides a window once another has become the active window; the second window
// gone first, nothing is hidden.
class HideOnActivation : public QObject {
 public:
  HideOnActivation(QWidget& window, QWidget& other) : QObject(&window), other_(&other) {
    window.installEventFilter(this);
    // A window manager that gives no focus: hidden all the same, a little later.
    QTimer::singleShot(1000, this, [this] { Done(); });
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) Done();
    return false;
  }

 private:
  void Done() {
    if (std::exchange(done_, true)) return;
    auto* window = static_cast<QWidget*>(parent());
    if (other_ && window->isVisible()) other_->hide();
    deleteLater();
  }

  QPointer<QWidget> other_;
  bool done_ = false;
};

// Ends the application's loop once the main window has closed, whichever way
// it was closed; looked at once the close event has been dealt with, since a
// window may refuse it.
class EndOnClose : public QObject {
 public:
  explicit EndOnClose(QWidget& window) : window_(&window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close)
      QTimer::singleShot(0, this, [this] {
        if (window_ && window_->isHidden()) QCoreApplication::exit(0);
      });
    return false;
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

int RunMainWindow(QWidget& window) {
  KeyRelay::Get();
  const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
  QGuiApplication::setQuitOnLastWindowClosed(false);
  EndOnClose end(window);
  window.show();
  const int result = QApplication::exec();
  QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
  return result;
}

bool KeysWaiting() { return KeyRelay::Get().Waiting(); }

int ExecModal(QDialog& dialog) {
  KeyRelay::Get();
  return dialog.exec();
}

QAction* ExecMenu(QMenu& menu, QPoint screenPoint) {
  KeyRelay::Get();
  return menu.exec(screenPoint);
}

void HideOnceActive(QWidget& window, QWidget& other) {
  if (!x11::Present() || window.isActiveWindow()) {
    other.hide();
    return;
  }
  new HideOnActivation(window, other);
}

std::string QtModalDialog::Caption() const { return ToCp1252(dialog_.windowTitle()); }

int QtModalDialog::RunModal() {
  return ExecModal(dialog_);
}

QList<QAction*> QtPopupMenu::Items() const {
  QList<QAction*> items;
  for (QAction* action : menu_.actions())
    if (!action->isSeparator() && action->isVisible() && action->isEnabled()) items << action;
  return items;
}

std::vector<std::string> QtPopupMenu::ItemTexts() const {
  std::vector<std::string> texts;
  for (QAction* action : Items()) texts.push_back(ToCp1252(action->text()));
  return texts;
}

int QtPopupMenu::RunPopup(int screenX, int screenY) {
  // exec() carries out the chosen action itself.
  QAction* chosen = ExecMenu(menu_, QPoint(screenX, screenY));
  return chosen == nullptr ? -1 : static_cast<int>(Items().indexOf(chosen));
}

void QtPopupMenu::Choose(int index) {
  const QList<QAction*> items = Items();
  if (index >= 0 && index < items.size()) items[index]->trigger();
}

int ShowModal(QDialog& dialog) {
  QtModalDialog modal(dialog);
  return Ui().ShowModal(modal);
}

int PopupMenu(QMenu& menu, QPoint screenPoint) {
  QtPopupMenu popup(menu);
  return Ui().PopupMenu(popup, screenPoint.x(), screenPoint.y());
}
